#include "shops/SoulShopTexts.h"

#include "platform/NumberFormat.h"
#include "shops/ShopTexts.h"
#include "shops/SoulItemTable.h"
#include "shops/SoulPotionTable.h"

namespace vork::SoulShopTexts {
namespace {

const shops::KeyedFile& Window() {
  static const shops::KeyedFile texts("shops/soulshop.txt");
  return texts;
}
const shops::KeyedFile& Items() {
  static const shops::KeyedFile texts("shops/soulitems.txt");
  return texts;
}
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
  return Window()["page.none"];
}

const std::string& InfoText() { return Window()["info"]; }
const std::string& OfflineLabel(bool on) { return Window()[on ? "offline.on.label" : "offline.off.label"]; }
const std::string& OfflineText(bool on) { return Window()[on ? "offline.on.text" : "offline.off.text"]; }

std::string PotionButton(const PotionSizeRow& size, std::int32_t stock, const std::string& timeLeft) {
  return shops::Fill(
      Window()["potion.button"],
      {{"label", Window()[Key(size.handler, "label")]}, {"stock", std::to_string(stock)}, {"time", timeLeft}});
}

std::string PotionDescription(const PotionSizeRow& size, const std::string& percent) {
  // The price words are the price the potion charges.
  return shops::Fill(Window()["potion.description"], {{"title", Window()[Key(size.handler, "title")]},
                                                      {"percent", percent},
                                                      {"effect", Window()[Key(PotionKindOf(size.kind).name, "effect")]},
                                                      {"duration", Window()[Key(size.handler, "duration")]},
                                                      {"price", FormatDouble(size.price, "N0")}});
}

const std::string& ItemTitle(const SoulItemRow& item) { return Items()[Key(item.handler, "title")]; }

std::string ItemDescription(const SoulItemRow& item, bool hinted) {
  const std::string& text = Items()[Key(item.handler, "text")];
  if (!hinted) return text;
  const std::string whole = Key(item.handler, "hinted");
  if (Items().Has(whole)) return Items()[whole];
  if (item.hint.challenge) return text + Items()["hint.challenge"];
  return text + shops::Fill(Items()["hint.stage"], {{"stage", item.hint.words}});
}

std::string CounterText(const ItemCounter& counter, double count) {
  return shops::Fill(Items()[counter.label], {{"count", FormatDouble(count, "N0")}});
}

std::string BedPrice(double souls) {
  return shops::Fill(Items()["SoulWaifuSlotPriceText"], {{"price", FormatDouble(souls, "N0")}});
}

}  // namespace vork::SoulShopTexts
