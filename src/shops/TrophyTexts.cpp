/*
 * Words the trophy shop by looking up templates in one keyed text file and filling in numbers and
 * names. Trophy texts are found through the handler in the trophy table, so renaming a handler
 * there means renaming its keys in the text file.
 */
#include "shops/TrophyTexts.h"

#include "core/base/KeyedTexts.h"
#include "platform/NumberFormat.h"
#include "shops/TrophyTable.h"

namespace vork::TrophyTexts {
namespace {

// The file object is built on the first call and shared afterwards, so no text is looked up before
// it exists.
const content::KeyedTextFile& Texts() {
  static const content::KeyedTextFile texts("shops/trophies.txt");
  return texts;
}
// Index 0 with "title" gives "Spell25.title". The index goes to Trophy unchecked and must be
// valid.
std::string Key(int index, std::string_view part) {
  return std::string(Trophy(index).handler) + "." + std::string(part);
}

}  // namespace

const std::string& Title(int index) { return Texts()[Key(index, "title")]; }
const std::string& Text(int index) { return Texts()[Key(index, "text")]; }

std::string Description(int index) {
  return content::Fill("description", Texts()["description"], {{"title", Title(index)}, {"text", Text(index)}});
}

std::string Cost(int index) {
  const std::int32_t cost = Trophy(index).cost;
  return TrophyPage(index) <= 5 ? std::to_string(cost) : FormatInt(cost, "N0");
}

// Once bought, affordable is ignored.
std::string CostLine(int index, bool bought, bool affordable) {
  if (bought) return Texts()["cost.bought"];
  return content::Fill("cost", Texts()[affordable ? "cost.enough" : "cost.short"], {{"cost", Cost(index)}});
}

const std::string& PurchaseLabel(bool bought) { return Texts()[bought ? "button.bought" : "button.purchase"]; }

const std::string& Hint() { return Texts()["hint"]; }

std::string Current(std::int32_t points) {
  return content::Fill("current", Texts()["current"], {{"points", std::to_string(points)}});
}

std::string Info(std::int32_t divisor, std::int32_t next) {
  return content::Fill("info", Texts()["info"], {{"divisor", std::to_string(divisor)}, {"next", std::to_string(next)}});
}

// Page 1 never shows the locked caption, whatever open says; page 3 locked is filled with stage
// 225.
std::string PageLabel(int page, bool open) {
  if (open || page == 1) return Texts()["page" + std::to_string(page)];
  return content::Fill("page.locked", Texts()["page.locked"], {{"stage", std::to_string(TrophyPageStage(page))}});
}

std::string PageLockedTip(int page) {
  return content::Fill("page.locked.tip", Texts()["page.locked.tip"],
                       {{"stage", std::to_string(TrophyPageStage(page))}});
}

}  // namespace vork::TrophyTexts
