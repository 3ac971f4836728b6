/*
 * Looks up the shop's wording by key in two text files, one for the window and the potions and one
 * for the items, and fills in the figures that vary. Fixed texts are returned by reference,
 * composed ones by value. Keys come from the handler, kind and label names in the tables, so a
 * rename there needs the same change in the text files.
 */
#include "shops/SoulShopTexts.h"

#include "core/base/KeyedTexts.h"
#include "platform/NumberFormat.h"
#include "shops/SoulItemTable.h"
#include "shops/SoulPotionTable.h"

namespace vork::SoulShopTexts {
namespace {

// The file object is made on the first call and kept for the rest of the run, so later lookups
// reuse it.
const content::KeyedTextFile& Window() {
  static const content::KeyedTextFile texts("shops/soulshop.txt");
  return texts;
}
const content::KeyedTextFile& Items() {
  static const content::KeyedTextFile texts("shops/soulitems.txt");
  return texts;
}
// Handler "ClickManaPots1h" with part "label" gives "ClickManaPots1h.label".
std::string Key(std::string_view handler, std::string_view part) {
  return std::string(handler) + "." + std::string(part);
}

}  // namespace

const std::string& PageText(Page page) {
  switch (page) {
    case Page::Potion: return Window()["page.potion"];
    case Page::Item: return Window()["page.item"];
    case Page::Idler: return Window()["page.idler"];
    case Page::None: break;
  }
  // Page::None ends up here, as would a value outside the enum.
  return Window()["page.none"];
}

const std::string& InfoText() { return Window()["info"]; }
const std::string& OfflineLabel(bool on) { return Window()[on ? "offline.on.label" : "offline.off.label"]; }
const std::string& OfflineText(bool on) { return Window()[on ? "offline.on.text" : "offline.off.text"]; }

// The panel sets its stock and time words at fixed lines of this text, so the template's line
// order has to match them.
std::string PotionButton(const PotionSizeRow& size, std::int32_t stock, const std::string& timeLeft) {
  return content::Fill(
      "potion.button", Window()["potion.button"],
      {{"label", Window()[Key(size.handler, "label")]}, {"stock", std::to_string(stock)}, {"time", timeLeft}});
}

std::string PotionDescription(const PotionSizeRow& size, const std::string& percent) {
  // The price words are the price the potion charges.
  return content::Fill("potion.description", Window()["potion.description"],
                       {{"title", Window()[Key(size.handler, "title")]},
                        {"percent", percent},
                        {"effect", Window()[Key(PotionKindOf(size.kind).name, "effect")]},
                        {"duration", Window()[Key(size.handler, "duration")]},
                        {"price", FormatDouble(size.price, "N0")}});
}

const std::string& ItemTitle(const SoulItemRow& item) { return Items()[Key(item.handler, "title")]; }

// The hinted text needs both the caller's flag and a hint on the item; an item without one gets
// its plain text even when hinted is true.
const std::string& ItemDescription(const SoulItemRow& item, bool hinted) {
  return Items()[Key(item.handler, hinted && item.hint.Any() ? "hinted" : "text")];
}

// The counter's label is both the text key here and the name of the title label in the panel.
std::string CounterText(const ItemCounter& counter, double count) {
  return content::Fill(counter.label, Items()[counter.label], {{"count", FormatDouble(count, "N0")}});
}

std::string BedPrice(double souls) {
  return content::Fill("SoulWaifuSlotPriceText", Items()["SoulWaifuSlotPriceText"],
                       {{"price", FormatDouble(souls, "N0")}});
}

}  // namespace vork::SoulShopTexts
