/*
 * Builds the gold town's tab as a tree of named elements, then finds them again by name to connect
 * clicks and write values. Build has to run on the tab before a WindowPart or AutoPart is made,
 * because their constructors look the names up, and a name changed on one side must change on the
 * other. Clicks go out through the functions given to SetHandlers, and values come in through the
 * Write methods, which copy what they are given and decide nothing about the game.
 */
#include "towns/TownPanel.h"

#include "core/screen/ScreenStyle.h"
#include "platform/NumberFormat.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::TownPanel {
namespace {

constexpr ui::Color kCoverFill{0.07f, 0.03f, 0.05f, 0.84f};

// The cards: seven a row, two rows, below the strip of the gold and the window's buttons.
constexpr float kTopStrip = 44;
constexpr float kCardW = 128, kCardH = 184, kGap = 7;
constexpr float kCardsRight = 7 * kCardW + 6 * kGap;  // 938
// Comes to 952, which leaves the panel area 1352 - 952 = 400 wide; wider cards or gaps take their
// space from that area.
constexpr float kPanelX = kCardsRight + 14;

// The lock cover over the building at table position k (the first four are always open).
std::string LockName(int lock) { return "TownLock" + std::to_string(lock + 1); }
// Building 4 has lock 0, whose element is named TownLock1, and building 13 has lock 9. The four
// open buildings give a negative number, so test the result before using it as an index.
int LockOf(int k) { return k - kAlwaysOpenTowns; }

// Shared by Build and WindowPart, so the tooltip put back when a building opens is the same as the
// one it was built with.
std::string OpenTip(const TownInfo& info) { return "Show the " + std::string(info.name) + "'s panel"; }

}  // namespace

std::string CardName(TownId id, const char* part) { return "Town" + std::string(InfoOf(id).prefix) + part; }

void Build(ui::Element& content) {
  // The help button at the far left: the info box it opens lies over the middle of the screen.
  content.Add<ui::Button>("TownInfoButton", ui::Rect::At(0, 0, 40, 38), "?", ui::ButtonStyle::Secondary)
      .SetTooltip("How the town works");
  auto& gold = content.Add<ui::Button>("TownGoldButton", ui::Rect::At(50, 0, 300, 38), "", ui::ButtonStyle::Flat);
  gold.SetTooltip("Your gold");
  screen::LineLabel(gold, "TownGoldCaption", ui::Rect::At(12, 0, 50, 38), "Gold", 12).color = screen::kDimText;
  auto& goldText = screen::LineLabel(gold, "TownCurrentGoldText", ui::Rect::Fill(64, 0, 12, 0), "0", 17, true);
  goldText.color = screen::kGoldText;
  content.Add<ui::Button>("TownOverviewButton", ui::Rect::At(360, 0, 170, 38), "Buildings Level",
                          ui::ButtonStyle::Secondary);

  for (const TownInfo& info : TownTable()) {
    // The id doubles as the card's position and as the index into the arrays of both parts. Id 9
    // lands in column 2 of the second row, at x = 2 * 135 = 270 and y = 44 + 191 = 235.
    const int k = static_cast<int>(info.id);
    const float x = static_cast<float>(k % 7) * (kCardW + kGap);
    const float y = kTopStrip + static_cast<float>(k / 7) * (kCardH + kGap);
    auto& card = content.Add<ui::Panel>(CardName(info.id, "Card"), ui::Rect::At(x, y, kCardW, kCardH));
    card.Add<ui::Button>(CardName(info.id, "Button"), ui::Rect::At(6, 6, kCardW - 12, 44), std::string(info.name),
                         ui::ButtonStyle::Secondary)
        .SetTooltip(OpenTip(info));
    screen::LineLabel(card, CardName(info.id, "CostCaption"), ui::Rect::At(8, 58, kCardW - 16, 16), "Gold Cost", 11)
        .color = screen::kDimText;
    auto& price =
        screen::LineLabel(card, CardName(info.id, "CostText"), ui::Rect::At(8, 74, kCardW - 16, 22), "0", 15, true);
    price.color = screen::kGoldText;
    auto& toggle = card.Add<ui::Button>(CardName(info.id, "Auto"), ui::Rect::At(6, 140, kCardW - 12, 34), "Auto",
                                        ui::ButtonStyle::Secondary);
    toggle.SetTooltip("Auto town: builds a level as soon as the gold allows (soul shop)");
    auto& off =
        screen::LineLabel(toggle, CardName(info.id, "OnOffBox"), ui::Rect::At(kCardW - 48, 0, 30, 34), "off", 12);
    off.color = screen::kDemonRed;
    // The always open buildings get no lock element; the constructor's loop over kLocks therefore
    // looks up just the ten made below.
    if (k < kAlwaysOpenTowns) continue;
    // Covers let the pointer through: a locked building's name still shows its unlock text.
    auto& cover = card.Add<ui::Panel>(LockName(LockOf(k)), ui::Rect::Fill(), ui::PanelStyle::Clear);
    cover.fill = kCoverFill;
    cover.pointerTarget = false;
    auto& text = cover.Add<ui::Label>(LockName(LockOf(k)) + "Text", ui::Rect::Fill(6, 56, 6, 60),
                                      "Locked\nStage " + FormatDouble(info.unlockStage), 13);
    text.hAlign = ui::HAlign::Center;
    text.color = screen::kDimText;
  }

  // The panel area: the overview's title and two columns, or a building's description, and the Build button.
  auto& area =
      content.Add<ui::Panel>("TownPanelArea", ui::Rect::At(kPanelX, 0, 1352 - kPanelX, 420), ui::PanelStyle::Inset);
  auto& title = screen::LineLabel(area, "TownTitleText", screen::TopStrip(8, 30, 14), "", 20, true);
  title.hAlign = ui::HAlign::Center;
  title.color = screen::kGoldText;
  constexpr float kColumnsTop = 44, kColumnsH = 300;
  // Names and levels are two separate labels whose rows line up because top, height and text size
  // are the same; change these in both together.
  auto& names = area.Add<ui::Label>("TownNameText", ui::Rect::At(24, kColumnsTop, 220, kColumnsH), "", 15);
  names.vAlign = ui::VAlign::Top;
  auto& levels = area.Add<ui::Label>("TownLevelText", ui::Rect::At(250, kColumnsTop, 110, kColumnsH), "", 15);
  levels.vAlign = ui::VAlign::Top;
  levels.hAlign = ui::HAlign::Right;
  // Takes up the same space as the title and the two columns, so a page should fill one set and
  // leave the other empty, or the texts overlap.
  auto& description = area.Add<ui::Label>("TownDescriptionText", ui::Rect::Fill(16, 10, 16, 60), "", 15);
  description.vAlign = ui::VAlign::Top;
  description.hAlign = ui::HAlign::Center;
  auto& build = area.Add<ui::Button>("TownBuildButton", screen::BottomStrip(12, 40, 90), "Build");
  build.SetTooltip("Build one level of this building");
  // Matches WindowDisplay's default of buildShown = false, so the button is not offered before the
  // first Write.
  build.active = false;
}

WindowPart::WindowPart(const ui::Binder& tab) {
  gold_ = tab.Bind<ui::Label>("TownCurrentGoldText").Ref();
  goldButton_ = tab.Bind<ui::Button>("TownGoldButton").Ref();
  overview_ = tab.Bind<ui::Button>("TownOverviewButton").Ref();
  info_ = tab.Bind<ui::Button>("TownInfoButton").Ref();
  build_ = tab.Bind<ui::Button>("TownBuildButton").Ref();
  title_ = tab.Bind<ui::Label>("TownTitleText").Ref();
  names_ = tab.Bind<ui::Label>("TownNameText").Ref();
  levels_ = tab.Bind<ui::Label>("TownLevelText").Ref();
  description_ = tab.Bind<ui::Label>("TownDescriptionText").Ref();
  for (const TownInfo& info : TownTable()) {
    const auto k = static_cast<std::size_t>(info.id);
    buttons_[k] = tab.Bind<ui::Button>(CardName(info.id, "Button")).Ref();
    // Kept because Write replaces the button's tooltip while the building is locked and needs this
    // text to put back afterwards.
    openTips_[k] = OpenTip(info);
    prices_[k] = tab.Bind<ui::Label>(CardName(info.id, "CostText")).Ref();
    priceCaptions_[k] = tab.Bind<ui::Label>(CardName(info.id, "CostCaption")).Ref();
  }
  // This array counts locks, not buildings: index 0 belongs to the fifth building.
  for (int lock = 0; lock < kLocks; ++lock)
    locks_[static_cast<std::size_t>(lock)] = tab.Bind<ui::Panel>(LockName(lock)).Ref();
}

void WindowPart::SetHandlers(const std::function<void(Action)>& action,
                             const std::function<void(TownId)>& select) const {
  // The lambdas hold their own copies of the function objects, so the caller's may go out of scope
  // after this call.
  ui::OnClick(goldButton_, [action] { action(Action::Gold); });
  ui::OnClick(overview_, [action] { action(Action::Overview); });
  ui::OnClick(info_, [action] { action(Action::Info); });
  ui::OnClick(build_, [action] { action(Action::Build); });
  for (const TownInfo& info : TownTable()) {
    // Copied into the lambda by value, so the click still knows its building after the loop has
    // ended.
    const TownId id = info.id;
    ui::OnClick(buttons_[static_cast<std::size_t>(id)], [select, id] { select(id); });
  }
}

void WindowPart::Write(const WindowDisplay& d) const {
  ui::SetText(gold_, d.gold);
  // One number covers all three kinds of page: 0 to 13 a building, 14 the gold, 15 the overview
  // and -1 none. So no two of these buttons can be marked as selected at once.
  if (auto* b = ui::As<ui::Button>(goldButton_)) b->selected = d.shown == WindowDisplay::kShownGold;
  if (auto* b = ui::As<ui::Button>(overview_)) b->selected = d.shown == WindowDisplay::kShownOverview;
  ui::SetText(title_, d.title);
  ui::SetText(names_, d.names);
  ui::SetText(levels_, d.levels);
  ui::SetText(description_, d.description);
  ui::Show(build_, d.buildShown);
  for (std::size_t k = 0; k < prices_.size(); ++k) ui::SetText(prices_[k], d.prices[k]);
  for (std::size_t k = 0; k < locks_.size(); ++k) ui::Show(locks_[k], d.locks[k]);
  // A locked building's cover says its stage where the price would be: the price is not drawn under it. Its
  // name still acts (a click writes its unlock text in place of the panel and hides Build), and pointing at it
  // says what opens it.
  for (std::size_t k = 0; k < prices_.size(); ++k) {
    const int lock = LockOf(static_cast<int>(k));
    // The sign test must come first: building 2 gives lock -2, which as an unsigned index would
    // lie far outside the array.
    const bool locked = lock >= 0 && d.locks[static_cast<std::size_t>(lock)];
    ui::Show(prices_[k], !locked);
    ui::Show(priceCaptions_[k], !locked);
    if (auto* b = ui::As<ui::Button>(buttons_[k])) b->selected = d.shown == static_cast<int>(k);
    // Set again on each Write, so the tooltip changes back in the same call that hides the cover.
    ui::SetTooltip(buttons_[k], locked ? d.lockTexts[static_cast<std::size_t>(lock)] : openTips_[k]);
  }
}

// Uses other elements of the same cards than WindowPart does, so the two parts can be written
// independently of each other.
AutoPart::AutoPart(const ui::Binder& tab) {
  for (const TownInfo& info : TownTable()) {
    const auto k = static_cast<std::size_t>(info.id);
    toggles_[k] = tab.Bind<ui::Button>(CardName(info.id, "Auto")).Ref();
    covers_[k] = tab.Bind<ui::Label>(CardName(info.id, "OnOffBox")).Ref();
  }
}

void AutoPart::SetHandlers(const std::function<void(TownId)>& toggle) const {
  for (const TownInfo& info : TownTable()) {
    const TownId id = info.id;
    ui::OnClick(toggles_[static_cast<std::size_t>(id)], [toggle, id] { toggle(id); });
  }
}

void AutoPart::Write(const std::array<bool, kTownCount>& offShown) const {
  for (std::size_t k = 0; k < covers_.size(); ++k) {
    // The flag is the reverse of the toggle's state: true shows the "off" label and leaves the
    // button unmarked, false hides the label and marks the button as chosen.
    ui::Show(covers_[k], offShown[k]);
    if (auto* b = ui::As<ui::Button>(toggles_[k])) b->selected = !offShown[k];
  }
}

// Both parts are locals that end with the function, so what happens here is the constructors'
// lookups of the names. No handler is set and no value is written.
void Bind(const ui::Binder& tab) {
  WindowPart window(tab);
  AutoPart autoPart(tab);
}

}  // namespace vork::TownPanel
