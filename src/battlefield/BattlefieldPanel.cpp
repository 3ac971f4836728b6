/*
 * Builds the battlefield tab's elements in code, then finds them again by name to write prepared
 * display values into them and to route their clicks. Build lays five pages over one area, with a
 * side column for the wave, the timers and the page and buy buttons. Building and binding meet
 * only in the element names, largely made by the small name functions, so Build has to run before
 * a binding is constructed on the tab. Entry buttons carry a number from 1 to 68 that is part of
 * their name and is handed to the pick handler on a click. The bindings hold element references
 * and no game state: values come in through Write, clicks go out through the handlers.
 */
#include "battlefield/BattlefieldPanel.h"

#include "battlefield/BattlefieldDisplay.h"
#include "content/BattlefieldTables.h"
#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::BattlefieldPanel {
namespace {

std::string Name(std::string_view part) { return "Battlefield" + std::string(part); }
// Troop(3, "Lock") gives "BattlefieldUnit3Lock". The builders and the bindings both go through
// here, so a part's spelling must change on both sides together.
std::string Troop(int n, std::string_view part) { return Name("Unit" + std::to_string(n) + std::string(part)); }

// Five cards at a pitch of 176 + 6 = 182 set the width of the whole tab; the columns of three of
// the pages use the same pitch.
constexpr float kCardW = 176, kCardH = 222, kCardGap = 6;
// The side column starts at 5 × 182 + 10 = 920 and takes what is left of 1352, that is 432. A
// wider card therefore narrows the side column.
constexpr float kSideX = 5 * (kCardW + kCardGap) + 10, kSideW = 1352 - kSideX;
// A page is 920 - 8 = 912 wide and ends at 36 + 396 = 432 from the top of the content.
constexpr float kPageW = kSideX - 8, kPageTop = 36, kPageH = 396;
constexpr const char* kTroopTitles[] = {"Skeletons", "Goblins", "Succubus", "Cyclopes", "Fallen Angels"};
// The order is that of a troop's three upgrades: PriceName picks the part by the upgrade's
// remainder by 3.
constexpr const char* kPriceParts[] = {"AtkText", "CodText", "SpeedText"};
// Indexed by page number, in the order of BattlefieldMain::Page. These parts go into the names of
// the window, the page button and the entries, and kBuilders in Build has to keep the same order.
constexpr const char* kPageParts[] = {"Units", "HellManaShop", "DemonicShop", "Buildings", "HellSpiritShop"};
constexpr const char* kPageCaptions[] = {"Units", "Hell Mana", "Essence", "Buildings", "Hell Spirit"};
constexpr const char* kBuildingTitles[] = {"Graveyard", "Tree Hut", "Whip House", "Cavern", "Heaven Gate"};
// Captions of the entries 21 to 36 by position: "Reset timer" stands at index 5 and so belongs to
// entry 26. Moving a caption would label another entry's number.
constexpr const char* kDemonicCaptions[] = {"Troop damage",  "Plaza cost",      "Hell Mana gain", "Hell Mana speed",
                                            "Wave HP",       "Reset timer",     "Essence",        "Gold",
                                            "Exp",           "Meditation",      "Dungeon",        "Gathering cost",
                                            "Gathering exp", "Gathering speed", "Mana cap rate",  "Training"};
// Captions of the entries 59 to 64, in that order.
constexpr const char* kSpiritCaptions[] = {"Wave HP",  "Reset timer",  "Mana cap rate",
                                           "Training", "Ancestry exp", "Plaza perks"};
constexpr const char* kInfoCaptions[] = {"Unit reset", "Wave reset",  "Wave",       "Counter-attack",
                                         "Time warp",  "Unit switch", "Wave switch"};  // values 37 to 43
// The refill entry's number by page. Page 2 has no refill entry; its 0 only keeps the index
// aligned, and EntriesOf skips it.
constexpr int kRefillEntry[] = {65, 66, 0, 67, 68};

// Adds a label kept on one line and returns it, so that a caller can go on to set bold or hide it
// in the same statement.
ui::Label& Text(ui::Element& parent, const std::string& name, ui::Rect rect, float size, std::string_view text = "") {
  auto& label = parent.Add<ui::Label>(name, rect, std::string(text), size);
  label.wrap = false;
  return label;
}

// A label or bar inside an entry button: the click belongs to the entry.
template <class T>
T& Passive(T& e) {
  e.pointerTarget = false;
  return e;
}

// The number lives on only in the button's name. Because the page is part of the name too, entry
// 37 can stand on three pages as three separate buttons that report the same number.
ui::Button& Entry(ui::Element& page, int p, int value, ui::Rect rect, std::string_view caption = {}) {
  return page.Add<ui::Button>(EntryName(p, value), rect, std::string(caption), ui::ButtonStyle::Secondary);
}

// The page's information label, from `y` to the page's foot.
ui::Label& InfoLabel(ui::Element& page, int p, float y, float size = 13) {
  // The height is what remains below y: at 264 on the units page that is 396 - 264 = 132.
  auto& label = page.Add<ui::Label>(kLabelNames[p], ui::Rect::At(0, y, kPageW, kPageH - y), "", size);
  label.vAlign = ui::VAlign::Top;
  label.shrinkToFit = true;  // a troop's figures take ten lines
  return label;
}

// The wave and timer entries and the refill entry in one row.
void InfoRow(ui::Element& page, int p, float y) {
  // Seven entries at a pitch of 108, so entry 40 starts at 3 × 108 = 324. EntriesOf lists the same
  // range for the pages that call this.
  for (int v = 37; v <= 43; ++v) {
    ui::Label& caption =
        Entry(page, p, v, ui::Rect::At(static_cast<float>(v - 37) * 108, y, 104, 26), kInfoCaptions[v - 37]).Caption();
    caption.wrap = false;
    caption.shrinkToFit = true;  // "Counter-attack" is wider than the entry
  }
  // The eighth place of the row, from 756 to 860, which still fits the page's 912.
  Entry(page, p, kRefillEntry[p], ui::Rect::At(7 * 108, y, 104, 26), "Refill");
}

// `part` keeps the picture on the card and the one in the shop apart by name, as both show the
// same icon of troop n.
ui::Image& TroopPicture(ui::Element& parent, int n, std::string_view part, ui::Rect rect) {
  auto& image = parent.Add<ui::Image>(Troop(n, part), rect, content::battlefield::kTroops[n - 1].icon);
  image.pointerTarget = false;
  return image;
}

// A troop's card; its title is the troop's entry, its picture beside the figures.
void BuildCard(ui::Element& page, int n) {
  // Troop 3's card starts at 2 × 182 = 364.
  const float x = static_cast<float>(n - 1) * (kCardW + kCardGap);
  auto& card = page.Add<ui::Panel>(Troop(n, "Card"), ui::Rect::At(x, 4, kCardW, kCardH), ui::PanelStyle::Card);
  Entry(card, 0, n, ui::Rect::At(4, 4, kCardW - 8, 24), kTroopTitles[n - 1]);
  TroopPicture(card, n, "Icon", ui::Rect::At(kCardW - 66, 34, 58, 58));
  // The figures end at 8 + 94 = 102 and the picture begins at 176 - 66 = 110, so the text can run
  // down the card without meeting it.
  auto& text = card.Add<ui::Label>(CardName(n), ui::Rect::At(8, 32, kCardW - 82, 170), "", 13);
  text.vAlign = ui::VAlign::Top;
  text.shrinkToFit = true;
  ui::AddBar(card, Troop(n, "AttackBar"), ui::Rect::At(8, 204, kCardW - 16, 10));
  // The first troop gets no lock cover. Binding's constructor and Write skip it in the same way; a
  // change here has to be made there too.
  if (n == 1) return;
  screen::LockCover(page, Troop(n, "Lock"), ui::Rect::At(x, 4, kCardW, kCardH), 14);
}

void BuildUnits(ui::Element& page) {
  for (int n = 1; n <= 5; ++n) BuildCard(page, n);
  // The cards end at 4 + 222 = 226, the row fills 232 to 258 and the information label starts at
  // 264.
  InfoRow(page, 0, 232);
  InfoLabel(page, 0, 264, 12);
}

void BuildHellManaShop(ui::Element& page) {
  for (int n = 1; n <= 5; ++n) {
    const float x = static_cast<float>(n - 1) * (kCardW + kCardGap);
    TroopPicture(page, n, "ShopIcon", ui::Rect::At(x, 0, 20, 20));
    Text(page, Troop(n, "ShopTitle"), ui::Rect::At(x + 24, 0, kCardW - 24, 20), 14, kTroopTitles[n - 1]).bold = true;
    for (int k = 0; k < 3; ++k) {
      // Upgrades count 0 to 14 through the troops, three each: troop 3's second is 3 × 2 + 1 = 7,
      // shown on entry 13. PriceName undoes this with a division by 3.
      const int upgrade = 3 * (n - 1) + k;
      auto& cell = Entry(page, 1, 6 + upgrade, ui::Rect::At(x, 22 + static_cast<float>(k) * 60, kCardW, 56));
      // The price is a label of its own over the captionless button, so PriceBinding can rewrite
      // it without touching the entry.
      auto& price = Passive(cell.Add<ui::Label>(PriceName(upgrade), ui::Rect::Fill(4, 2, 4, 2), "", 11));
      price.hAlign = ui::HAlign::Center;
      price.vAlign = ui::VAlign::Middle;
    }
    // One cover lies over the three cells of a column: they run from 22 to 22 + 2 × 60 + 56 = 198,
    // which is 22 + 176. The first troop has none here either.
    if (n > 1) screen::LockCover(page, Troop(n, "UpgradeLock"), ui::Rect::At(x, 22, kCardW, 176));
  }
  InfoRow(page, 1, 206);
  InfoLabel(page, 1, 238);
}

void BuildDemonicShop(ui::Element& page) {
  // Sixteen entries fill four columns row by row. For k = 5, k % 4 = 1 and k / 4 = 1 in whole
  // numbers, so it lies at 226, 34. The division has to happen before the cast to float, or the
  // rows would slant.
  for (int k = 0; k < 16; ++k)
    Entry(page, 2, 21 + k, ui::Rect::At(static_cast<float>(k % 4) * 226, static_cast<float>(k / 4) * 34, 222, 30),
          kDemonicCaptions[k]);
  InfoLabel(page, 2, 142);
}

void BuildBuildings(ui::Element& page) {
  for (int k = 1; k <= 5; ++k) {
    const float x = static_cast<float>(k - 1) * (kCardW + kCardGap);
    // Building k is entry 43 + k, so the five are 44 to 48. The button itself serves as the card,
    // and its texts and bar are its children.
    auto& card = Entry(page, 3, 43 + k, ui::Rect::At(x, 26, kCardW, 150));
    Passive(Text(card, Name("Building" + std::to_string(k) + "Title"), ui::Rect::At(8, 2, kCardW - 16, 20), 14,
                 kBuildingTitles[k - 1]))
        .bold = true;
    auto& text = Passive(card.Add<ui::Label>(BuildingTextName(k), ui::Rect::At(8, 22, kCardW - 16, 108), "", 11));
    text.vAlign = ui::VAlign::Top;
    // The bar starts at 62 to leave room for the word beside it, which covers 8 to 60 of the card.
    // Both are centred on the same height: 26 + 134 + 4 and 156 + 8 are each 164.
    Passive(ui::AddBar(card, Name("Building" + std::to_string(k) + "Bar"), ui::Rect::At(62, 134, kCardW - 70, 8)));
    // The bar is the running summon cycle; the word beside it says so. It lies on the page over the entry, so
    // it reads as the bar's name and not as part of the entry's caption; clicks go through to the entry.
    Passive(Text(page, Name("Building" + std::to_string(k) + "BarCaption"), ui::Rect::At(x + 8, 26 + 130, 52, 16), 11,
                 "Summon"));
  }
  // Covers the fifth building's entry exactly, at 4 × 182 = 728. The name has no "Battlefield"
  // prefix, and BuildingBinding looks it up by the same literal.
  screen::LockCover(page, "Building5Lock", ui::Rect::At(4 * (kCardW + kCardGap), 26, kCardW, 150), 14);
  InfoRow(page, 3, 184);
  InfoLabel(page, 3, 216);
}

void BuildHellSpiritShop(ui::Element& page) {
  for (int k = 1; k <= 5; ++k) {
    const float x = static_cast<float>(k - 1) * (kCardW + kCardGap);
    Text(page, Name("SpiritShopTitle" + std::to_string(k)), ui::Rect::At(x, 0, kCardW, 20), 14, kBuildingTitles[k - 1])
        .bold = true;
    for (int speed = 0; speed < 2; ++speed) {
      // Two entries per building, first the amount and then the speed: building 1 has 49 and 50,
      // building 5 has 57 and 58. The next free number, 59, starts the row of captions below.
      auto& cell = Entry(page, 4, 47 + 2 * k + speed, ui::Rect::At(x, 22 + static_cast<float>(speed) * 48, kCardW, 44));
      auto& price = Passive(cell.Add<ui::Label>(SpiritPriceName(k, speed == 1), ui::Rect::Fill(4, 2, 4, 2), "", 11));
      price.hAlign = ui::HAlign::Center;
      price.vAlign = ui::VAlign::Middle;
    }
  }
  for (int k = 0; k < 6; ++k)
    Entry(page, 4, 59 + k, ui::Rect::At(static_cast<float>(k) * 126, 122, 122, 26), kSpiritCaptions[k]);
  // This page has no wave and timer entries, so it does not call InfoRow and places its refill
  // entry itself, in the seventh place of the row. The 68 must stay equal to kRefillEntry[4], from
  // which EntriesOf takes it for binding.
  Entry(page, 4, 68, ui::Rect::At(6 * 126, 122, 122, 26), "Refill");
  InfoLabel(page, 4, 156);
}

void BuildSide(ui::Element& content) {
  auto& side = content.Add<ui::Panel>(Name("WavePanel"), ui::Rect::At(kSideX, 0, kSideW, 340), ui::PanelStyle::Inset);
  const float w = kSideW - 20;
  auto& wave = Text(side, Name("WaveText"), ui::Rect::At(10, 6, 200, 24), 17, "Wave 1");
  wave.bold = true;
  // Starts hidden; Binding::Write shows it while the display's waveMarkers is set.
  Text(side, Name("WaveReadyMarker"), ui::Rect::At(220, 6, w - 210, 24), 13, "Ready to fight!").active = false;
  ui::AddBar(side, Name("HPBar"), ui::Rect::At(10, 36, w, 12));
  Text(side, Name("HPText"), ui::Rect::At(10, 52, 160, 22), 14);
  Text(side, Name("CounterText"), ui::Rect::At(180, 52, w - 170, 22), 14);
  Text(side, Name("RewardText"), ui::Rect::At(10, 76, w, 22), 14);

  // Each clock has a fixed caption and a separate time label. Only the time is bound and
  // rewritten.
  Text(side, Name("UnitResetCaption"), ui::Rect::At(10, 108, 120, 22), 13, "Unit reset");
  Text(side, Name("UnitResetTime"), ui::Rect::At(130, 108, 150, 22), 13);
  Text(side, Name("WaveResetCaption"), ui::Rect::At(10, 132, 120, 22), 13, "Wave reset");
  Text(side, Name("WaveResetTime"), ui::Rect::At(130, 132, 150, 22), 13);
  Text(side, Name("WarpCaption"), ui::Rect::At(10, 156, 120, 22), 13, "Time warp");
  Text(side, Name("WarpTime"), ui::Rect::At(130, 156, 150, 22), 13);

  side.Add<ui::Button>(kWarpButton, ui::Rect::At(10, 184, 180, 32), "Time Warp");
  Text(side, Name("TimeWarpOff"), ui::Rect::At(200, 184, 60, 32), 13, "Off");

  // The reset buttons, switches and their marker share this panel so that one flag,
  // resetPanelShown, shows or hides them together. It starts hidden, and the marker inside also
  // has a flag of its own.
  auto& resets = side.Add<ui::Panel>(Name("ResetPanel"), ui::Rect::At(0, 222, kSideW, 118), ui::PanelStyle::Clear);
  resets.active = false;
  resets.Add<ui::Button>(kUnitResetButton, ui::Rect::At(10, 0, 130, 30), "Reset prices");
  resets.Add<ui::Button>(kUnitResetSwitch, ui::Rect::At(146, 0, 110, 30), "Manual", ui::ButtonStyle::Secondary);
  Text(resets, Name("UnitResetOff"), ui::Rect::At(262, 0, 60, 30), 13, "Auto");
  resets.Add<ui::Button>(kWaveResetButton, ui::Rect::At(10, 36, 130, 30), "Reset wave");
  resets.Add<ui::Button>(kWaveResetSwitch, ui::Rect::At(146, 36, 110, 30), "Manual", ui::ButtonStyle::Secondary);
  Text(resets, Name("WaveResetOff"), ui::Rect::At(262, 36, 60, 30), 13, "Auto");
  Text(resets, Name("ResetReadyMarker"), ui::Rect::At(10, 72, w, 24), 13, "A reset is ready").active = false;

  // The page buttons and the buy buttons under the wave panel; the buy buttons share one place, since only
  // the showing page's can be shown.
  for (int p = 0; p < kPages; ++p)
    content.Add<ui::Button>(PageButtonName(p), ui::Rect::At(kSideX + static_cast<float>(p) * 86, 346, 84, 30),
                            kPageCaptions[p], ui::ButtonStyle::Tab);
  // The covers take the exact places of the fourth and fifth page buttons, Buildings and Hell
  // Spirit. BuildingBinding shows both from the single flag pageLocks.
  screen::LockCover(content, "BuildingButtonLock", ui::Rect::At(kSideX + 3 * 86, 346, 84, 30), 11);
  screen::LockCover(content, "HSSButtonLock", ui::Rect::At(kSideX + 4 * 86, 346, 84, 30), 11);
  // In the order of kBuyButtonNames, which is also the order of the four flags
  // TooltipBinding::Write takes. The second button serves two shops, so there are four buttons for
  // five pages.
  constexpr const char* kBuyCaptions[] = {"Hire", "Buy", "Build", "Buy"};
  for (int b = 0; b < 4; ++b)
    content.Add<ui::Button>(kBuyButtonNames[b], ui::Rect::At(kSideX, 384, 200, 34), kBuyCaptions[b]).active = false;
  content.Add<ui::Button>(kClosePageButton, ui::Rect::At(kSideX + 4 * 86, 384, 84, 34), "Close",
                          ui::ButtonStyle::Secondary);
}

}  // namespace

// The label with the figures, not the card's panel, whose name ends in "Card".
std::string CardName(int troop) { return Troop(troop, "Text"); }
// Upgrade 7 gives 7 / 3 + 1 = 3 and 7 % 3 = 1, so "BattlefieldUnit3CodText". Valid for 0 to 14.
std::string PriceName(int upgrade) { return Troop(upgrade / 3 + 1, kPriceParts[upgrade % 3]); }

std::string PageName(int page) { return Name(std::string(kPageParts[page]) + "Window"); }
std::string PageButtonName(int page) { return Name(std::string(kPageParts[page]) + "PageButton"); }
// EntryName(1, 13) is "BattlefieldHellManaShopEntry13".
std::string EntryName(int page, int value) {
  return Name(std::string(kPageParts[page]) + "Entry" + std::to_string(value));
}
std::string BuildingTextName(int kind) { return Name("Building" + std::to_string(kind) + "Text"); }
// Unlike the other name functions this adds no "Battlefield" prefix: building 2 has "Smn2Text" for
// the amount and "SmnSpd2Text" for the speed.
std::string SpiritPriceName(int kind, bool speed) { return (speed ? "SmnSpd" : "Smn") + std::to_string(kind) + "Text"; }

// The numbers of the entry buttons built on a page, which TooltipBinding uses to find them. It has
// to mirror the page builders: an entry added there but not here gets no click handler. The page
// must be 0 to 4, as it also indexes kRefillEntry.
std::vector<int> EntriesOf(int page) {
  std::vector<int> values;
  auto range = [&](int from, int to) {
    for (int v = from; v <= to; ++v) values.push_back(v);
  };
  switch (page) {
    case 0: range(1, 5); break;
    case 1: range(6, 20); break;
    case 2: range(21, 36); break;
    case 3: range(44, 48); break;
    default: range(49, 64); break;
  }
  // The pages that call InfoRow: units, hell mana shop and buildings. The units page thus yields 1
  // to 5, 37 to 43 and 65.
  if (page != 2 && page != 4) range(37, 43);
  if (page != 2) values.push_back(kRefillEntry[page]);
  return values;
}

void Build(ui::Element& content) {
  Text(content, Name("HellManaText"), ui::Rect::At(0, 4, 230, 26), 15);
  ui::AddBar(content, Name("HellManaBar"), ui::Rect::At(235, 14, 120, 10));
  Text(content, Name("DemonicEssenceText"), ui::Rect::At(365, 4, 270, 26), 15);
  Text(content, Name("HellSpiritText"), ui::Rect::At(640, 4, 190, 26), 15);
  ui::AddBar(content, Name("HellSpiritBar"), ui::Rect::At(835, 14, 70, 10));
  using PageBuilder = void (*)(ui::Element&);
  // The position is the page number, so this order has to agree with kPageParts; otherwise a
  // page's content would be built under another page's name.
  constexpr PageBuilder kBuilders[] = {BuildUnits, BuildHellManaShop, BuildDemonicShop, BuildBuildings,
                                       BuildHellSpiritShop};
  for (int p = 0; p < kPages; ++p) {
    // The five pages take the same place, and PageBinding::Write later decides which one shows.
    auto& page = content.Add<ui::Panel>(PageName(p), ui::Rect::At(0, kPageTop, kPageW, kPageH), ui::PanelStyle::Clear);
    // The page's panel is only a container and does not take clicks itself.
    page.pointerTarget = false;
    // The units page shows until the first PageBinding::Write.
    page.active = p == 0;
    kBuilders[p](page);
  }
  BuildSide(content);
}

// Constructs each binding once and drops it again at the end. What remains is the name lookup in
// the constructors, which goes through the elements the tab's users will need. A new binding type
// belongs in this list.
void Bind(const ui::Binder& tab) {
  Binding binding(tab);
  PriceBinding prices(tab);
  PageBinding pages(tab);
  TooltipBinding tooltip(tab);
  BuildingBinding buildings(tab);
  SpiritPriceBinding spiritPrices(tab);
}

// Looks the elements up once and keeps references, so that Write needs no search by name each time
// the tab is written.
Binding::Binding(const ui::Binder& tab) {
  for (int n = 1; n <= 5; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    cards_[i] = tab.Bind<ui::Label>(CardName(n)).Ref();
    bars_[i] = tab.Bind<ui::Slider>(Troop(n, "AttackBar")).Ref();
    // The first troop has no covers to find, so its two lock references stay unset.
    if (n == 1) continue;
    locks_[i] = tab.Bind<ui::Panel>(Troop(n, "Lock")).Ref();
    upgradeLocks_[i] = tab.Bind<ui::Panel>(Troop(n, "UpgradeLock")).Ref();
  }
  hellMana_ = tab.Bind<ui::Label>(Name("HellManaText")).Ref();
  hellManaBar_ = tab.Bind<ui::Slider>(Name("HellManaBar")).Ref();
  essence_ = tab.Bind<ui::Label>(Name("DemonicEssenceText")).Ref();
  hellSpirit_ = tab.Bind<ui::Label>(Name("HellSpiritText")).Ref();
  hellSpiritBar_ = tab.Bind<ui::Slider>(Name("HellSpiritBar")).Ref();
  reward_ = tab.Bind<ui::Label>(Name("RewardText")).Ref();
  hitPoints_ = tab.Bind<ui::Label>(Name("HPText")).Ref();
  hitPointBar_ = tab.Bind<ui::Slider>(Name("HPBar")).Ref();
  wave_ = tab.Bind<ui::Label>(Name("WaveText")).Ref();
  counter_ = tab.Bind<ui::Label>(Name("CounterText")).Ref();
  waveMarker_ = tab.Bind<ui::Label>(Name("WaveReadyMarker")).Ref();
  unitTime_ = tab.Bind<ui::Label>(Name("UnitResetTime")).Ref();
  waveTime_ = tab.Bind<ui::Label>(Name("WaveResetTime")).Ref();
  warpTime_ = tab.Bind<ui::Label>(Name("WarpTime")).Ref();
  resetPanel_ = tab.Bind<ui::Panel>(Name("ResetPanel")).Ref();
  resetMarker_ = tab.Bind<ui::Label>(Name("ResetReadyMarker")).Ref();
  unitOff_ = tab.Bind<ui::Label>(Name("UnitResetOff")).Ref();
  waveOff_ = tab.Bind<ui::Label>(Name("WaveResetOff")).Ref();
  warpOff_ = tab.Bind<ui::Label>(Name("TimeWarpOff")).Ref();
  warp_ = tab.Bind<ui::Button>(kWarpButton).Ref();
  unitReset_ = tab.Bind<ui::Button>(kUnitResetButton).Ref();
  waveReset_ = tab.Bind<ui::Button>(kWaveResetButton).Ref();
  unitSwitch_ = tab.Bind<ui::Button>(kUnitResetSwitch).Ref();
  waveSwitch_ = tab.Bind<ui::Button>(kWaveResetSwitch).Ref();
}

void Binding::SetHandlers(const std::function<void(Action)>& handler) const {
  auto click = [&](const ui::ElementRef& ref, Action action) {
    // The lambda holds its own copy of the handler, so the function passed to SetHandlers need not
    // outlive the call.
    ui::OnClick(ref, [handler, action] { handler(action); });
  };
  click(warp_, Action::TimeWarp);
  click(unitReset_, Action::UnitReset);
  click(waveReset_, Action::WaveReset);
  click(unitSwitch_, Action::UnitResetSwitch);
  click(waveSwitch_, Action::WaveResetSwitch);
}

// Copies the whole display onto the tab. The numbers arrive as finished text; only the fixed words
// around them are added here. A field the caller has not refreshed is written again as it stands.
void Binding::Write(const BattlefieldDisplay& d) const {
  for (std::size_t i = 0; i < 5; ++i) {
    ui::SetText(cards_[i], d.cards[i]);
    ui::SetBar(bars_[i], d.attackBars[i]);
    // Index 0 is the first troop, for which the constructor bound no covers.
    if (i == 0) continue;
    ui::Show(locks_[i], d.troopLocks[i]);
    ui::Show(upgradeLocks_[i], d.upgradeLocks[i]);
  }
  ui::SetText(hellMana_, "Hell Mana: " + d.hellMana);
  ui::SetBar(hellManaBar_, d.hellManaBar);
  ui::SetText(essence_, "Demonic Essence: " + d.demonicEssence);
  ui::SetText(hellSpirit_, "Hell Spirit: " + d.hellSpirit);
  ui::SetBar(hellSpiritBar_, d.hellSpiritBar);
  ui::SetText(reward_, "Reward: " + d.reward + " Demonic Essence");
  ui::SetText(hitPoints_, d.hitPoints);
  ui::SetBar(hitPointBar_, d.hitPointBar);
  ui::SetText(wave_, d.wave);
  ui::SetText(counter_, "Counter-attack in " + d.counter);
  ui::Show(waveMarker_, d.waveMarkers);
  ui::SetText(unitTime_, d.unitResetTime);
  ui::SetText(waveTime_, d.waveResetTime);
  ui::SetText(warpTime_, d.warpTime);
  ui::Show(resetPanel_, d.resetPanelShown);
  ui::Show(resetMarker_, d.resetMarkers);
  ui::Show(unitOff_, d.unitResetOff);
  ui::Show(waveOff_, d.waveResetOff);
  ui::Show(warpOff_, d.warpOff);
}

PriceBinding::PriceBinding(const ui::Binder& tab) {
  // Five troops with three upgrades each; index k is the upgrade number PriceName takes, and Write
  // reads the price from the same index.
  for (int k = 0; k < 15; ++k) prices_[static_cast<std::size_t>(k)] = tab.Bind<ui::Label>(PriceName(k)).Ref();
}

void PriceBinding::Write(const BattlefieldPriceDisplay& d) const {
  for (std::size_t k = 0; k < prices_.size(); ++k) ui::SetText(prices_[k], d.prices[k]);
}

}  // namespace vork::BattlefieldPanel

namespace vork::BattlefieldPanel {

PageBinding::PageBinding(const ui::Binder& tab) {
  for (int p = 0; p < kPages; ++p) {
    pages_[static_cast<std::size_t>(p)] = tab.Bind<ui::Panel>(PageName(p)).Ref();
    buttons_[static_cast<std::size_t>(p)] = tab.Bind<ui::Button>(PageButtonName(p)).Ref();
  }
  close_ = tab.Bind<ui::Button>(kClosePageButton).Ref();
}

void PageBinding::SetHandlers(const std::function<void(int)>& open, const std::function<void()>& close) const {
  // The page number is captured by value: the click comes long after the loop, when its variable
  // is gone.
  for (int p = 0; p < kPages; ++p) ui::OnClick(buttons_[static_cast<std::size_t>(p)], [open, p] { open(p); });
  ui::OnClick(close_, close);
}

// An empty optional equals no page number, so it hides the five pages and leaves no page button
// selected. With 2, only the Demonic Essence page shows.
void PageBinding::Write(std::optional<int> showing) const {
  for (int p = 0; p < kPages; ++p) {
    const auto i = static_cast<std::size_t>(p);
    ui::Show(pages_[i], showing == p);
    // `selected` is a field of the button itself, so the reference is first turned back into a
    // button and tested for null.
    if (auto* b = ui::As<ui::Button>(buttons_[i])) b->selected = showing == p;
  }
}

TooltipBinding::TooltipBinding(const ui::Binder& tab) {
  for (int p = 0; p < kPages; ++p) {
    labels_[static_cast<std::size_t>(p)] = tab.Bind<ui::Label>(kLabelNames[p]).Ref();
    // Keeps each button with its number. The wave and timer numbers 37 to 43 come in three times,
    // once for each page that has the row.
    for (int v : EntriesOf(p)) entries_.emplace_back(tab.Bind<ui::Button>(EntryName(p, v)).Ref(), v);
  }
  for (std::size_t b = 0; b < buys_.size(); ++b) buys_[b] = tab.Bind<ui::Button>(kBuyButtonNames[b]).Ref();
}

// `pick` receives the clicked entry's number. `buys` has five functions for four buttons: 0 goes
// to the first, 1 and 2 together to the second, 3 to the third and 4 to the fourth.
void TooltipBinding::SetHandlers(const std::function<void(int)>& pick,
                                 const std::array<std::function<void()>, 5>& buys) const {
  // The number is copied into the handler, so a click does not depend on the loop's variables or
  // on this binding still being there.
  for (const auto& [entry, value] : entries_) ui::OnClick(entry, [pick, v = value] { pick(v); });
  ui::OnClick(buys_[0], buys[0]);
  // The two shops paid with hell mana and Demonic Essence share one button; each dispatch ignores the
  // other's values.
  ui::OnClick(buys_[1], [upgrade = buys[1], demonic = buys[2]] {
    // Both run on each click, the upgrade's first.
    upgrade();
    demonic();
  });
  ui::OnClick(buys_[2], buys[3]);
  ui::OnClick(buys_[3], buys[4]);
}

// `labels` goes by page and `buttons` by buy button, so the two indexes are not the same thing:
// flag 1 stands for the button that two pages share.
void TooltipBinding::Write(const std::array<std::string, kPages>& labels, const std::array<bool, 4>& buttons) const {
  for (std::size_t p = 0; p < labels_.size(); ++p) ui::SetText(labels_[p], labels[p]);
  for (std::size_t b = 0; b < buys_.size(); ++b) ui::Show(buys_[b], buttons[b]);
}

BuildingBinding::BuildingBinding(const ui::Binder& tab) {
  for (int k = 1; k <= 5; ++k) {
    texts_[static_cast<std::size_t>(k - 1)] = tab.Bind<ui::Label>(BuildingTextName(k)).Ref();
    bars_[static_cast<std::size_t>(k - 1)] = tab.Bind<ui::Slider>(Name("Building" + std::to_string(k) + "Bar")).Ref();
  }
  // These three names are plain literals in the builders as well, without the "Battlefield"
  // prefix, so Name must not be used for them.
  buildingLock_ = tab.Bind<ui::Panel>("BuildingButtonLock").Ref();
  spiritLock_ = tab.Bind<ui::Panel>("HSSButtonLock").Ref();
  gateLock_ = tab.Bind<ui::Panel>("Building5Lock").Ref();
}

void BuildingBinding::Write(const BuildingsDisplay& d) const {
  for (std::size_t i = 0; i < 5; ++i) {
    ui::SetText(texts_[i], d.texts[i]);
    ui::SetBar(bars_[i], d.bars[i]);
  }
  // The two page buttons are locked and opened together by one flag; the fifth building's cover
  // follows its own.
  ui::Show(buildingLock_, d.pageLocks);
  ui::Show(spiritLock_, d.pageLocks);
  ui::Show(gateLock_, d.heavenGateLock);
}

SpiritPriceBinding::SpiritPriceBinding(const ui::Binder& tab) {
  for (int k = 1; k <= 5; ++k) {
    // Index k - 1 holds building k in both arrays, and Write reads the display's amount and speed
    // by that same index.
    amount_[static_cast<std::size_t>(k - 1)] = tab.Bind<ui::Label>(SpiritPriceName(k, false)).Ref();
    speed_[static_cast<std::size_t>(k - 1)] = tab.Bind<ui::Label>(SpiritPriceName(k, true)).Ref();
  }
}

void SpiritPriceBinding::Write(const SpiritPriceDisplay& d) const {
  for (std::size_t i = 0; i < 5; ++i) {
    ui::SetText(amount_[i], d.amount[i]);
    ui::SetText(speed_[i], d.speed[i]);
  }
}

}  // namespace vork::BattlefieldPanel
