/*
 * Lays out the minion tab and keeps it filled: the factory with its four bars and three upgrades
 * on the left, the minion with its stats and portrait list on the right. Build creates the
 * elements, and a Binding then finds them again by name and keeps references. SetHandlers connects
 * the buttons, and Write copies a MinionDisplay onto the elements. The names are the only link
 * between Build and Binding, so a name changed in one has to change in the other.
 */
#include "adventure/MinionPanel.h"

#include <string>
#include <string_view>

#include "adventure/FoodProd.h"
#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::MinionPanel {
namespace {

// Both the middle part of the element names, as in MinionPetFoodUpgradeButton, and the order of
// the upgrades. The tooltips, handlers and text arrays below follow this order by index, so
// reordering means changing all of them.
constexpr std::array<std::string_view, 3> kUpgrades = {"PetFood", "DropChance", "Rarity"};
// Captions and values are two separate labels matched line by line, so petStatsText has to carry
// its values in this order, one per line.
constexpr std::array<std::string_view, 10> kStatCaptions = {
    "Attack",        "Defense",       "Attack Speed", "Critical Chance", "Critical Damage",
    "Double Chance", "Adventure Exp", "Drop Chance",  "Rarity",          "Respawn Time"};
// The portraits: the minion's picture ("Minion1" ... "Minion14" of the icon table), each in its own colour.
constexpr std::array<std::uint32_t, kPortraitCount> kPortraitColors = {0x6C4FA3, 0x3B6BD6, 0x2AA7C9, 0x00A26B, 0x6CCB5F,
                                                                       0xC9A227, 0xE8B64C, 0xC97A2A, 0xD9534F, 0xB0457A,
                                                                       0x8E3FD0, 0x5C5C8A, 0x8C7FA3, 0x4FD1C5};

// Takes the zero-based portrait number. Build and Binding both call it, which keeps the tile names
// equal; the picture inside a tile adds Image to it.
std::string Tile(int k) { return "MinionPortraitTile" + std::to_string(k); }

}  // namespace

// Sprite names count from 1 while k counts from 0: 0 gives Minion1, 13 gives Minion14, and 14
// wraps back to Minion1.
std::string PortraitSprite(int k) { return "Minion" + std::to_string(k % kPortraitCount + 1); }
// Wraps like PortraitSprite, so picture and colour stay paired. k must not be negative: the
// remainder would keep the sign and the cast would turn it into a huge index.
ui::Color PortraitColor(int k) { return ui::Color::Rgb(kPortraitColors[static_cast<std::size_t>(k % kPortraitCount)]); }

// Does nothing when the reference no longer leads to an image. The sprite is set only when its
// name differs, so repeated writes of the same portrait cost a comparison; the colour is simply
// assigned each time.
void WritePortrait(const ui::ElementRef& image, int k) {
  auto* picture = ui::As<ui::Image>(image);
  if (picture == nullptr) return;
  if (const std::string sprite = PortraitSprite(k); picture->Sprite() != sprite) picture->SetSprite(sprite);
  picture->color = PortraitColor(k);
}

void Build(ui::Element& content) {
  // The factory, on the left.
  auto& factory = content.Add<ui::Panel>("MinionFactoryWindow", ui::Rect::At(0, 0, 660, 380), ui::PanelStyle::Card);
  auto& title = factory.Add<ui::Label>("MinionFactoryTitle", ui::Rect::At(12, 6, 300, 24), "Minion Factory", 16);
  title.bold = true;
  title.color = screen::kGoldText;
  for (int k = 0; k < 4; ++k) {
    // Rows are 34 apart, at 38, 72, 106 and 140. The last one ends at 164, just above the pools at
    // 176.
    const float y = 38 + static_cast<float>(k) * 34;
    const std::string n = std::to_string(k + 1);
    auto& cap = factory.Add<ui::Label>("MinionFoodBarCaption" + n, ui::Rect::At(12, y, 60, 24), "Bar " + n, 13);
    cap.color = screen::kDimText;
    // The 10 high bar sits 7 below the row's top, which centres it in the 24 high row: 7 + 10 + 7.
    ui::AddBar(factory, "MinionFoodSlider" + n, ui::Rect::At(72, y + 7, 400, 10), screen::kExpGreen);
    auto& income = factory.Add<ui::Label>("MinionFoodIncomeText" + n, ui::Rect::At(484, y, 160, 24), "", 13);
    income.wrap = false;
  }
  constexpr float kPoolY = 176;
  auto& foodCap = factory.Add<ui::Label>("MinionFoodCaption", ui::Rect::At(12, kPoolY, 90, 22), "Pet Food", 13);
  foodCap.color = screen::kDimText;
  factory.Add<ui::Label>("MinionFoodCurrentText", ui::Rect::At(102, kPoolY, 120, 22), "0", 14).bold = true;
  auto& pointCap = factory.Add<ui::Label>("MinionPointCaption", ui::Rect::At(230, kPoolY, 90, 22), "Pet Points", 13);
  pointCap.color = screen::kDimText;
  factory.Add<ui::Label>("MinionPointCurrentText", ui::Rect::At(320, kPoolY, 120, 22), "0", 14).bold = true;
  auto& prod = factory.Add<ui::Label>("MinionPointProdText", ui::Rect::At(440, kPoolY - 6, 210, 36), "", 11);
  prod.color = screen::kDimText;
  // The three upgrades.
  constexpr float kCardY = 218, kCardW = 206, kCardH = 150;
  // Indexed like kUpgrades; the price note is added where the tooltip is set.
  const char* tips[3] = {"Pet food of every bar +5% a level", "The minion's drop chance +5% a level",
                         "The monsters' rarity +5% a level"};
  for (int k = 0; k < 3; ++k) {
    const std::string p = "Minion" + std::string(kUpgrades[k]);
    // With a gap of 8 the cards start at 12, 226 and 440, and the last ends at 646 inside the 660
    // wide panel. A fourth card would not fit.
    const float x = 12 + static_cast<float>(k) * (kCardW + 8);
    auto& card = factory.Add<ui::Panel>(p + "Card", ui::Rect::At(x, kCardY, kCardW, kCardH), ui::PanelStyle::Inset);
    auto& bonus = card.Add<ui::Label>(p + "BonusText", ui::Rect::At(8, 4, kCardW - 16, 40), "", 14);
    bonus.hAlign = ui::HAlign::Center;
    bonus.color = screen::kGoldText;
    auto& lvCap = card.Add<ui::Label>(p + "LevelCaption", ui::Rect::At(8, 48, 60, 20), "Level", 12);
    lvCap.color = screen::kDimText;
    card.Add<ui::Label>(p + "LevelText", ui::Rect::At(70, 48, kCardW - 78, 20), "0", 13);
    auto& prCap = card.Add<ui::Label>(p + "PriceCaption", ui::Rect::At(8, 70, 60, 20), "Price", 12);
    prCap.color = screen::kDimText;
    card.Add<ui::Label>(p + "PriceText", ui::Rect::At(70, 70, kCardW - 78, 20), "", 13);
    auto& buy = card.Add<ui::Button>(p + "UpgradeButton", ui::Rect::At(8, 104, kCardW - 16, 34), "Upgrade");
    buy.SetTooltip(std::string(tips[k]) + " (paid in pet points)");
  }

  // The minion, on the right.
  auto& minion = content.Add<ui::Panel>("MinionWindow", ui::Rect::At(670, 0, 682, 380), ui::PanelStyle::Card);
  auto& mTitle = minion.Add<ui::Label>("MinionWindowTitle", ui::Rect::At(12, 6, 300, 24), "Minion", 16);
  mTitle.bold = true;
  mTitle.color = screen::kGoldText;
  auto& portrait = minion.Add<ui::Panel>("MinionPortrait", ui::Rect::At(12, 38, 120, 120), ui::PanelStyle::Inset);
  portrait.Add<ui::Image>("MinionPortraitImage", ui::Rect::At(10, 6, 100, 100), PortraitSprite(0), PortraitColor(0));
  auto& pl = portrait.Add<ui::Label>("MinionPortraitLabel", ui::Rect::At(0, 98, 114, 20), "1", 13);
  pl.hAlign = ui::HAlign::Right;
  pl.color = screen::kDimText;
  minion.Add<ui::Button>("MinionPortraitButton", ui::Rect::At(12, 164, 120, 26), "Portrait", ui::ButtonStyle::Secondary)
      .SetTooltip("Choose the minion's portrait");
  minion.Add<ui::Label>("MinionPetLevelText", ui::Rect::At(150, 38, 330, 52), "", 18).bold = true;
  ui::AddBar(minion, "MinionPetExpSlider", ui::Rect::At(150, 94, 330, 10), screen::kExpGreen);
  std::string captions;
  for (std::size_t k = 0; k < kStatCaptions.size(); ++k) {
    // The break goes before each caption but the first, so no empty line trails and the line count
    // equals the number of captions.
    if (k > 0) captions += "\n";
    captions += kStatCaptions[k];
  }
  auto& statCap = minion.Add<ui::Label>("MinionStatCaptions", ui::Rect::At(150, 116, 150, 250), captions, 13);
  statCap.color = screen::kDimText;
  statCap.vAlign = ui::VAlign::Top;
  // Shares top edge, height, font size and top alignment with the captions label, which is what
  // keeps each value beside its caption. A change to one needs the same change to the other.
  auto& stats = minion.Add<ui::Label>("MinionPetStatsText", ui::Rect::At(300, 116, 180, 250), "", 13);
  stats.vAlign = ui::VAlign::Top;
  // The portrait list: over the minion window while it is open.
  auto& list = minion.Add<ui::Panel>("MinionPortraitList", ui::Rect::At(12, 196, 470, 176), ui::PanelStyle::Window);
  for (int k = 0; k < kPortraitCount; ++k) {
    // Seven tiles a row, by remainder and whole division. Tile 13 lands at x 8 + 6 * 66 = 404 and
    // y 8 + 84 = 92, ending at 464 by 168 within the 470 by 176 list. A third row would start at
    // 176, outside it.
    const float x = 8 + static_cast<float>(k % 7) * 66, y = 8 + static_cast<float>(k / 7) * 84;
    auto& tile =
        list.Add<ui::Button>(Tile(k), ui::Rect::At(x, y, 60, 76), std::to_string(k + 1), ui::ButtonStyle::Secondary);
    tile.Caption().SetFontSize(12);
    // Moves the number under the picture, which ends at 4 + 52 = 56.
    tile.Caption().rect = ui::Rect::At(0, 58, 60, 16);
    auto& picture =
        tile.Add<ui::Image>(Tile(k) + "Image", ui::Rect::At(6, 4, 48, 52), PortraitSprite(k), PortraitColor(k));
    // The picture covers much of the button, so it gives up pointer input and leaves the click to
    // the tile.
    picture.pointerTarget = false;
  }
  // Closed at first; from then on Write opens and closes it from portraitListShown.
  list.active = false;
}

// Runs after Build, since it looks up what Build created. The typed Bind calls have to name the
// same element type that Build added under that name.
Binding::Binding(const ui::Binder& tab) {
  for (int k = 0; k < 4; ++k) {
    const std::string n = std::to_string(k + 1);
    sliders_[k] = tab.Bind<ui::Slider>("MinionFoodSlider" + n).Ref();
    incomes_[k] = tab.Bind<ui::Label>("MinionFoodIncomeText" + n).Ref();
  }
  petExp_ = tab.Bind<ui::Slider>("MinionPetExpSlider").Ref();
  foodCurrent_ = tab.Bind<ui::Label>("MinionFoodCurrentText").Ref();
  pointCurrent_ = tab.Bind<ui::Label>("MinionPointCurrentText").Ref();
  pointProd_ = tab.Bind<ui::Label>("MinionPointProdText").Ref();
  for (int k = 0; k < 3; ++k) {
    const std::string p = "Minion" + std::string(kUpgrades[k]);
    bonus_[k] = tab.Bind<ui::Label>(p + "BonusText").Ref();
    level_[k] = tab.Bind<ui::Label>(p + "LevelText").Ref();
    price_[k] = tab.Bind<ui::Label>(p + "PriceText").Ref();
    upgrade_[k] = tab.Bind<ui::Button>(p + "UpgradeButton").Ref();
  }
  petLevel_ = tab.Bind<ui::Label>("MinionPetLevelText").Ref();
  petStats_ = tab.Bind<ui::Label>("MinionPetStatsText").Ref();
  portrait_ = tab.Bind<ui::Panel>("MinionPortrait").Ref();
  portraitLabel_ = tab.Bind<ui::Label>("MinionPortraitLabel").Ref();
  portraitImage_ = tab.Bind<ui::Image>("MinionPortraitImage").Ref();
  portraitButton_ = tab.Bind<ui::Button>("MinionPortraitButton").Ref();
  portraitList_ = tab.Bind<ui::Panel>("MinionPortraitList").Ref();
  for (int k = 0; k < kPortraitCount; ++k) tiles_[k] = tab.Bind<ui::Button>(Tile(k)).Ref();
}

void Binding::SetHandlers(const Handlers& h) const {
  // Pointers avoid copying the functions just to index them; the order is that of kUpgrades.
  const std::function<void()>* upgrades[3] = {&h.upgradeFood, &h.upgradeDrop, &h.upgradeRarity};
  for (int k = 0; k < 3; ++k) ui::OnClick(upgrade_[k], *upgrades[k]);
  ui::OnClick(portraitButton_, h.togglePortraits);
  // Each tile holds its own copy of selectPortrait and of k, so the click doesn't depend on h or
  // the loop still existing. It passes the zero-based number, not the caption's. selectPortrait
  // must be set, because calling an empty std::function throws.
  for (int k = 0; k < kPortraitCount; ++k)
    if (auto* b = ui::As<ui::Button>(tiles_[k])) b->SetOnClick([select = h.selectPortrait, k] { select(k); });
}

// Can be called repeatedly: it only overwrites what is shown and keeps no state of its own, which
// is why it can be const.
void Binding::Write(const MinionDisplay& d) const {
  for (int k = 0; k < 4; ++k) {
    SetBar(sliders_[k], d.foodSlider[k]);
    SetText(incomes_[k], "+" + d.foodTextIncome[k] + " Pet Food");
  }
  SetBar(petExp_, d.petExp);
  SetText(foodCurrent_, d.foodCurrentText);
  SetText(pointCurrent_, d.petPointCurrentText);
  SetText(pointProd_, d.petPointProdText);
  // The display has separately named fields, and these arrays line them up with the upgrade cards
  // without copying strings.
  const std::string* bonus[3] = {&d.petFoodBonusText, &d.dropChanceBonusText, &d.rarityBonusText};
  const std::string* level[3] = {&d.petFoodLevelText, &d.dropChanceLevelText, &d.rarityLevelText};
  const std::string* price[3] = {&d.petFoodPriceText, &d.dropChancePriceText, &d.rarityPriceText};
  for (int k = 0; k < 3; ++k) {
    SetText(bonus_[k], *bonus[k]);
    SetText(level_[k], *level[k]);
    SetText(price_[k], *price[k]);
  }
  SetText(petLevel_, d.petLevelText);
  SetText(petStats_, d.petStatsText);
  WritePortrait(portraitImage_, d.portraitShown);
  // Shown one higher than stored, so portrait 4 reads 5 and matches the caption of its tile and
  // its sprite Minion5.
  SetText(portraitLabel_, std::to_string(d.portraitShown + 1));
  ui::Show(portraitList_, d.portraitListShown);
  for (int k = 0; k < kPortraitCount; ++k) {
    auto* b = ui::As<ui::Button>(tiles_[k]);
    if (b == nullptr) continue;
    // A locked portrait shows dimmed: the factory refuses it (FoodProd::PortraitIsAllowed).
    ui::SetLive(tiles_[k], d.portraitAllowed[k], "This portrait is not unlocked yet");
    // Written for each tile on each call, so the mark moves off the old portrait without being
    // cleared separately.
    b->selected = k == d.portraitShown;
  }
}

// Keeps nothing: the Binding is dropped at once, and only the lookups of its constructor take
// place.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

}  // namespace vork::MinionPanel
