/*
 * Lays out the slime adventure tab, connects its controls and shows the state handed to it. Build
 * creates the elements under fixed names, and a Binding then looks them up by those names, so it
 * needs a built tab. SetHandler turns clicks and hovers into an Action with an index, and Write
 * copies a SlimeAdventureDisplay onto the elements. The panel makes no game decisions: input
 * leaves through the handler and results come back in the next display. Element names, the scenery
 * table and the slot numbers tie the building and binding halves together.
 */
#include "companions/SlimeAdventurePanel.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "companions/AlchemyDisplay.h"
#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::SlimeAdventurePanel {
namespace {

// The tab's content is 1352 x 432: the battle and its controls on the left, the rates, the party rows.
constexpr float kBattleW = 820, kBattleH = 250, kInfoX = 828, kInfoW = 200, kRowsX = 1036, kRowsW = 316;
// Rows are placed 53 apart, so an eighth one starts at 4 + 7 * 53 = 375 and ends at 427, inside
// the list's height of 432.
constexpr float kRowH = 52;
// A figure's body at scale 1, in window units.
constexpr float kBodyW = 40, kBodyH = 30, kOutline = 3;
// The figures' bodies by body type: a round blob, a square, a tall block.
constexpr std::array<const char*, 3> kBodySprites = {"SlimeBody", "SlimeBodySquare", "SlimeBodyTall"};
constexpr ui::Color kText = ui::Color::Rgb(0xE8E0D0);
// The bulk buttons' colour blocks: the chosen one bright, the others plain.
constexpr ui::Color kActiveCB = ui::Color::Rgb(0x9CE89C), kInactiveCB = ui::Color::Rgb(0xFFFFFF);
// A caption's position is the index sent with Action::BuyMulti and compared with activeBuyMulti in
// Write, so reordering the captions changes what a button asks for.
constexpr std::array<std::string_view, 6> kBuyCaptions = {"x1", "x10", "x100", "All", "10%", "50%"};
// WriteFigure picks a face with a mask of 3, which relies on there being exactly four.
constexpr std::array<std::string_view, 4> kFaces = {"^_^", "x_x", ">o<", "o_o"};

// Long texts shrink to their rectangle instead of needing a size per value. The label is returned
// so that the caller can set its alignment or hide it.
ui::Label& AddLabel(ui::Element& parent, const std::string& name, ui::Rect rect, std::string text, float size,
                    ui::Color color = kText) {
  auto& label = parent.Add<ui::Label>(name, rect, std::move(text), size);
  label.color = color;
  label.shrinkToFit = true;
  return label;
}

// A label the pointer hovers for its tooltip line.
ui::Label& AddHoverLabel(ui::Element& parent, const std::string& name, ui::Rect rect, float size) {
  auto& label = AddLabel(parent, name, rect, "", size);
  label.pointerTarget = true;
  return label;
}

// The scenery behind the fight, drawn as shapes over the battle's full width: a row of hills, trees and tufts
// of grass on a strip of ground. It scrolls to the left while the party walks between waves; a shape leaving
// on the left comes back in on the right.
struct SceneryShape {
  float x, y, w, h;
  std::uint32_t rgb;
  bool rounded;
};
// clang-format off
constexpr SceneryShape kScenery[] = {
    {0, 165, 220, 70, 0x2A4A2A, true},    {200, 175, 260, 60, 0x243F25, true},   {430, 160, 200, 75, 0x2A4A2A, true},
    {610, 172, 240, 62, 0x243F25, true},
    {95, 160, 8, 48, 0x4A3322, false},    {79, 134, 40, 32, 0x2C6A30, true},     {385, 166, 8, 42, 0x4A3322, false},
    {371, 142, 36, 30, 0x2C6A30, true},   {600, 156, 8, 52, 0x4A3322, false},    {582, 128, 44, 34, 0x2C6A30, true},
    {40, 218, 22, 6, 0x5E9450, true},     {170, 228, 18, 6, 0x5E9450, true},     {300, 220, 24, 6, 0x5E9450, true},
    {450, 232, 20, 6, 0x5E9450, true},    {540, 216, 22, 6, 0x5E9450, true},     {700, 226, 26, 6, 0x5E9450, true},
    {780, 218, 18, 6, 0x5E9450, true},
};
// clang-format on
constexpr float kGroundY = 205;

// The index links three places: BuildScenery creates image k, the Binding stores it at position k,
// and Write moves it using entry k of kScenery.
std::string SceneryName(std::size_t k) { return "SlimeAdvScenery" + std::to_string(k); }

// Gives the shapes their colours and their places at scroll 0; later movement comes from Write.
// The ground strip covers the battle from 205 down to 250 and does not scroll.
void BuildScenery(ui::Element& battle) {
  auto& ground = battle.Add<ui::Image>("SlimeAdvGround", ui::Rect::At(0, kGroundY, kBattleW, kBattleH - kGroundY));
  ground.color = ui::Color::Rgb(0x34562E);
  ground.rounded = false;
  ground.pointerTarget = false;
  for (std::size_t k = 0; k < std::size(kScenery); ++k) {
    const SceneryShape& sh = kScenery[k];
    auto& img = battle.Add<ui::Image>(SceneryName(k), ui::Rect::At(sh.x, sh.y, sh.w, sh.h));
    img.color = ui::Color::Rgb(sh.rgb);
    img.rounded = sh.rounded;
    // Scenery takes no pointer events, so it cannot get in the way of hovering or clicking.
    img.pointerTarget = false;
  }
}

// Where a shape sits with the scenery scrolled by `scroll` (0..1): shifted left and wrapped round the width,
// cut at the battle's edges.
ui::Rect SceneryRect(const SceneryShape& sh, float scroll) {
  // At a scroll of 0.5 everything moves 410 to the left. The trunk at 95, 8 wide, lands at -315,
  // is wholly outside and wraps to 505, while the hill at 430 moves to 20 and needs no wrap.
  float x = sh.x - scroll * kBattleW;
  if (x + sh.w <= 0) x += kBattleW;
  // Cutting changes the width as well as the position: at a scroll of 0.1 the first hill, 220
  // wide, starts at -82 and is drawn from 0 to 138.
  const float left = std::max(0.0f, x), right = std::min(kBattleW, x + sh.w);
  return ui::Rect::At(left, sh.y, std::max(0.0f, right - left), std::min(sh.h, kBattleH - sh.y));
}

// Creates a fixed anchor of 80 x 80 with three hidden parts. The anchor never moves; WriteFigure
// places the parts inside it, and its centre of 40 and floor of 80 come from this size. Outline,
// fill and face are added from back to front.
void AddFigure(ui::Element& battle, const std::string& name, float x, float y) {
  auto& anchor = battle.Add<ui::Element>(name, ui::Rect::At(x, y, 80, 80));
  auto& outline = anchor.Add<ui::Image>(name + "Outline", ui::Rect::At(0, 0, kBodyW, kBodyH));
  outline.active = false;
  auto& fill = anchor.Add<ui::Image>(name + "Fill", ui::Rect::At(0, 0, kBodyW, kBodyH));
  fill.active = false;
  auto& face = anchor.Add<ui::Label>(name + "Face", ui::Rect::At(0, 0, kBodyW, kBodyH), "", 11);
  face.color = ui::Color::Rgb(0x101010);
  face.hAlign = ui::HAlign::Center;
  face.active = false;
}

void BuildBattle(ui::Element& content) {
  auto& battle =
      content.Add<ui::Panel>("SlimeAdvBattle", ui::Rect::At(0, 0, kBattleW, kBattleH), ui::PanelStyle::Inset);
  // Comes before the bars and figures because the scenery lies behind them.
  BuildScenery(battle);
  // Each bar with what it shows before it.
  AddLabel(battle, "SlimeAdvBossHealthCaption", ui::Rect::At(10, 8, 86, 22), "Boss health", 12, screen::kDimText);
  ui::AddBar(battle, "SlimeAdvBossHealthBar", ui::Rect::At(98, 8, 305, 22), screen::kDemonRed);
  // Uses the same rectangle as the health bar so that the number stands on the bar; moving one
  // means moving the other.
  AddLabel(battle, "SlimeAdvBossHealthText", ui::Rect::At(98, 8, 305, 22), "", 13).hAlign = ui::HAlign::Center;
  AddLabel(battle, "SlimeAdvTimeCaption", ui::Rect::At(416, 8, 70, 26), "Time left", 12, screen::kDimText);
  ui::AddBar(battle, "SlimeAdvTimeBar", ui::Rect::At(488, 8, 321, 12), screen::kGold);
  AddLabel(battle, "SlimeAdvTimeLeftText", ui::Rect::At(488, 20, 321, 14), "", 11).hAlign = ui::HAlign::Center;
  for (int k = 0; k < kSlots; ++k) {
    // Both sides take their places from AnchorPosition, so a figure's slot number alone decides
    // where it stands.
    const ui::Vec2 slime = AnchorPosition(false, k), enemy = AnchorPosition(true, k);
    AddFigure(battle, SlimeAnchor(k), slime.x, slime.y);
    AddFigure(battle, EnemyAnchor(k), enemy.x, enemy.y);
  }
}

void BuildControls(ui::Element& content) {
  // The eight stocks are slime juice, each figure in its juice's colour.
  AddLabel(content, "SlimeAdvJuiceCaption", ui::Rect::At(0, 256, 48, 22), "Juice", 12, screen::kDimText);
  // The step is (820 - 52) / 8 = 96. Each label is 92 wide, and the last one runs from 724 to 816,
  // just inside the battle's width.
  constexpr float kJuiceX = 52, kJuiceStep = (kBattleW - kJuiceX) / 8;
  for (int k = 0; k < 8; ++k) {
    const float x = kJuiceX + static_cast<float>(k) * kJuiceStep;
    auto& juice = AddHoverLabel(content, JuiceLabel(k), ui::Rect::At(x, 256, kJuiceStep - 4, 22), 14);
    juice.color = PotionColors[static_cast<std::size_t>(k)];
    // The popup is a child of its juice label, so its -18 is relative to that label: it appears
    // just above the stock and moves along if the label is moved. It stays hidden until Write has
    // a text for it.
    auto& popup = AddLabel(juice, JuiceLabel(k) + "Popup", ui::Rect::At(32, -18, 66, 18), "", 12);
    popup.active = false;
  }
  content.Add<ui::Button>("SlimeAdvPreviousButton", ui::Rect::At(0, 286, 40, 32), "<", ui::ButtonStyle::Secondary);
  AddHoverLabel(content, "SlimeAdvStageText", ui::Rect::At(44, 286, 120, 32), 15).hAlign = ui::HAlign::Center;
  content.Add<ui::Button>("SlimeAdvNextButton", ui::Rect::At(168, 286, 40, 32), ">", ui::ButtonStyle::Secondary);
  // Hover labels are used where SetHandler attaches a tooltip; a plain label is enough for texts
  // that only show a value.
  AddHoverLabel(content, "SlimeAdvPartyLimitText", ui::Rect::At(220, 286, 180, 32), 13);
  content.Add<ui::Button>("SlimeAdvAutoAdvanceButton", ui::Rect::At(410, 286, 130, 32), "Auto advance",
                          ui::ButtonStyle::Secondary);
  content.Add<ui::Button>("SlimeAdvAutoPrestigeButton", ui::Rect::At(546, 286, 130, 32), "Auto prestige",
                          ui::ButtonStyle::Secondary);
  content.Add<ui::Button>("SlimeAdvPauseButton", ui::Rect::At(682, 286, 138, 32), "Play", ui::ButtonStyle::Secondary);
  content.Add<ui::Button>("SlimeAdvPrestigeButton", ui::Rect::At(0, 326, 200, 48), "NO PRESTIGE\n+0");
  content.Add<ui::Button>("SlimeAdvUpgradeButton", ui::Rect::At(208, 326, 160, 48), "Upgrades",
                          ui::ButtonStyle::Secondary);
  AddHoverLabel(content, "SlimeAdvPrestigeCount", ui::Rect::At(376, 326, 200, 22), 13);
  AddLabel(content, "SlimeAdvPrestigePointsLeft", ui::Rect::At(376, 350, 200, 22), "", 13, screen::kGoldText);
  // One line of tooltip text for the whole tab rather than a floating box. It starts at 380 and is
  // 52 high, which ends exactly at the content's 432.
  auto& tip = AddLabel(content, "SlimeAdvTooltipText", ui::Rect::At(0, 380, kBattleW, 52), "", 12, screen::kDimText);
  tip.vAlign = ui::VAlign::Top;
  // This is the size beside a visible party list; Write widens and flattens the panel when there
  // are no rows.
  auto& info = content.Add<ui::Panel>("SlimeAdvInfo", ui::Rect::At(kInfoX, 0, kInfoW, 432), ui::PanelStyle::Card);
  AddLabel(info, "SlimeAdvExtraInfoText", ui::Rect::Fill(10, 10, 10, 10), "", 13).vAlign = ui::VAlign::Top;
}

void BuildParty(ui::Element& content) {
  auto& list = content.Add<ui::Panel>("SlimeAdvPartyList", ui::Rect::At(kRowsX, 0, kRowsW, 432), ui::PanelStyle::Card);
  for (int k = 0; k < kSlots; ++k) {
    const std::string name = PartyRow(k);
    auto& row = list.Add<ui::Panel>(name, ui::Rect::At(4, 4 + static_cast<float>(k) * (kRowH + 1), kRowsW - 8, kRowH),
                                    ui::PanelStyle::Inset);
    // The row itself receives the pointer while its icon and labels do not, so hovering over a
    // text still counts as entering the row.
    row.pointerTarget = true;
    // Rows start hidden and are shown by Write for the slots that have something to display.
    row.active = false;
    row.Add<ui::Image>(name + "Icon", ui::Rect::At(4, 4, 24, 24), "SlimeIcon").pointerTarget = false;
    AddLabel(row, name + "Name", ui::Rect::At(32, 2, 100, 30), "", 11).pointerTarget = false;
    AddLabel(row, name + "Level", ui::Rect::At(4, 32, 110, 16), "", 11).pointerTarget = false;
    AddLabel(row, name + "Text", ui::Rect::At(136, 2, 120, 48), "", 10).pointerTarget = false;
    ui::AddBar(row, name + "XpBar", ui::Rect::At(32, 30, 89.8f, 4), screen::kExpGreen);
    // Starts at 316 - 8 - 50 = 258 and ends at 302, inside the row's width of 308. It has its own
    // click, separate from the row's hover.
    row.Add<ui::Button>(name + "Dismiss", ui::Rect::At(kRowsW - 8 - 50, 10, 44, 32), "Recycle",
                        ui::ButtonStyle::Danger);
  }
}

// Both windows are built once and start hidden; Write only switches them on and off. They are
// added after the rest of the tab because they cover part of it.
void BuildWindows(ui::Element& content) {
  auto& win = content.Add<ui::Panel>("SlimeAdvUpgradesWindow", ui::Rect::At(80, 10, 660, 410), ui::PanelStyle::Window);
  win.active = false;
  AddLabel(win, "SlimeAdvUpgradesTitle", ui::Rect::At(16, 8, 400, 24), "Slime prestige upgrades", 16,
           screen::kGoldText);
  win.Add<ui::Button>("SlimeAdvUpgradesClose", ui::Rect::At(660 - 46, 6, 40, 30), "X", ui::ButtonStyle::Danger);
  for (int k = 0; k < 6; ++k)
    win.Add<ui::Button>(BuyMultiButton(k), ui::Rect::At(16 + static_cast<float>(k) * 80, 40, 74, 30),
                        std::string(kBuyCaptions[static_cast<std::size_t>(k)]), ui::ButtonStyle::Secondary);
  for (int k = 0; k < 6; ++k) {
    // Six rows with a step of 54 end at 80 + 5 * 54 + 50 = 400, which leaves 10 in a window of
    // 410. A seventh row would need a taller window.
    const float y = 80 + static_cast<float>(k) * 54;
    AddLabel(win, UpgradeRow(k) + "Description", ui::Rect::At(16, y, 250, 50), "", 13).vAlign = ui::VAlign::Top;
    AddLabel(win, UpgradeRow(k) + "Text", ui::Rect::At(270, y, 250, 50), "", 12).vAlign = ui::VAlign::Top;
    win.Add<ui::Button>(UpgradeRow(k) + "Buy", ui::Rect::At(530, y + 6, 110, 36), "Buy");
  }
  auto& box = content.Add<ui::Panel>("SlimeAdvConfirmBox", ui::Rect::At(160, 60, 500, 240), ui::PanelStyle::Window);
  box.active = false;
  AddLabel(box, "SlimeAdvConfirmText", ui::Rect::Fill(16, 12, 16, 60), "", 14).vAlign = ui::VAlign::Top;
  // The two button names are what the Binding looks up to send ConfirmYes and ConfirmNo. The box
  // does not know which question it shows; the text comes with the display.
  box.Add<ui::Button>("SlimeAdvConfirmYesButton", ui::Rect::At(16, 240 - 52, 180, 38), "Confirm");
  box.Add<ui::Button>("SlimeAdvConfirmNoButton", ui::Rect::At(500 - 196, 240 - 52, 180, 38), "Cancel",
                      ui::ButtonStyle::Secondary);
}

// Does nothing when the reference no longer leads to an element. The callback is captured by value
// because it outlives this call.
void OnEnter(const ui::ElementRef& ref, std::function<void()> enter) {
  if (ui::Element* e = ref.get()) e->On(ui::PointerEventType::Enter, [enter](const ui::PointerEvent&) { enter(); });
}

// Shows or hides one figure and works out its geometry from body type, scale and offset. It serves
// both sides, and the enemy flag changes only where the feet stand.
void WriteFigure(const auto& f, const SlimeFigureDisplay& d, bool enemy) {
  ui::Show(f.outline, d.shown);
  ui::Show(f.fill, d.shown);
  ui::Show(f.face, d.shown);
  // A hidden figure keeps its last geometry; it is worked out again on the next write that shows
  // it.
  if (!d.shown) return;
  // Body 0 is a wide round blob, 1 a square, 2 a tall block; an enemy stands on its anchor's floor.
  const float w = (d.body == 1 ? kBodyH : d.body == 2 ? kBodyW * 0.6f : kBodyW) * d.sx;
  // At scale 1 the blob is 40 x 30, the square 30 x 30 and the tall block 24 x 48.
  const float h = (d.body == 2 ? kBodyW * 1.2f : kBodyH) * d.sy;
  // A positive y lifts the figure. An unlifted enemy stands on 80, so the tall block reaches from
  // 32 to 80. A party slime is centred on 40 instead, so the blob reaches from 25 to 55.
  const float cx = 40 + d.x, floor = enemy ? 80 - d.y : 40 + h / 2 - d.y;
  const ui::Rect body = ui::Rect::At(cx - w / 2, floor - h, w, h);
  // The body's picture (its own shape in a square box) over a dark copy a little larger, its outline.
  const std::string sprite = kBodySprites[static_cast<std::size_t>(std::clamp(d.body, 0, 2))];
  // The picture goes into a square with the longer side, so a 40 x 30 blob gets a 40 x 40 box.
  // That box shares the body's floor and centre line, which keeps the feet in place.
  const float side = std::max(w, h);
  if (auto* o = ui::As<ui::Image>(f.outline)) {
    // The margin of 3 goes on every side: a 40 x 40 picture gets a 46 x 46 outline behind it. The
    // rotation is copied as well, so that the two turn together.
    o->rect = ui::Rect::At(cx - side / 2 - kOutline, floor - side - kOutline, side + 2 * kOutline, side + 2 * kOutline);
    o->color = ui::Color::Rgb(0x202020);
    // The sprite is set only when it differs, so repeated writes do not set the same picture
    // again.
    if (o->Sprite() != sprite) o->SetSprite(sprite);
    o->rotation = d.rotation;
  }
  if (auto* fi = ui::As<ui::Image>(f.fill)) {
    fi->rect = ui::Rect::At(cx - side / 2, floor - side, side, side);
    // The fill is three quarters opaque, so the dark copy behind it also tones the body's colour.
    fi->color = ui::Color{d.color.r, d.color.g, d.color.b, 0.75f};
    if (fi->Sprite() != sprite) fi->SetSprite(sprite);
    fi->rotation = d.rotation;
  }
  if (auto* face = ui::As<ui::Label>(f.face)) {
    face->rect = body;
    // The mask keeps the index within the four faces: 4 starts again at the first one and 5 gives
    // the second.
    face->SetText(kFaces[static_cast<std::size_t>(d.face & 3)]);
  }
}

}  // namespace

ui::Vec2 AnchorPosition(bool enemy, int k) {
  // The party faces right from the left half, the wave faces left from the right half; the first of each nearest.
  const float col = static_cast<float>(k % 4), row = static_cast<float>(k / 4);
  // Slots 0 to 3 form the upper row and 4 to 7 the lower. Slot 5 is column 1, row 1: the party's
  // is at (200, 145), the enemy's at (530, 145). The fourth enemy column ends at 440 + 270 + 80 =
  // 790, still inside 820.
  return enemy ? ui::Vec2{440 + col * 90, 50 + row * 95} : ui::Vec2{290 - col * 90, 50 + row * 95};
}

// These helpers are the one source of the numbered names. The build functions and the Binding both
// call them, so a renamed element is still found; the suffixes such as Outline or XpBar are
// written out on both sides and must be changed together.
std::string EnemyAnchor(int k) { return "SlimeAdvEnemyPosition" + std::to_string(k); }
std::string SlimeAnchor(int k) { return "SlimeAdvSlimePosition" + std::to_string(k); }
std::string PartyRow(int k) { return "SlimeAdvPartyRow" + std::to_string(k); }
std::string JuiceLabel(int k) { return "SlimeAdvJuice" + std::to_string(k); }
std::string BuyMultiButton(int k) { return "SlimeAdvBuyMulti" + std::to_string(k) + "Button"; }
std::string UpgradeRow(int k) { return "SlimeAdvUpgrade" + std::to_string(k); }

// The windows come last so that they lie over the tab. A Binding can be made only after this has
// run.
void Build(ui::Element& content) {
  BuildBattle(content);
  BuildControls(content);
  BuildParty(content);
  BuildWindows(content);
}

// Performs all the lookups of a Binding and drops it again, without setting a handler or writing a
// value.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

// Finds every element once, so that Write and SetHandler work from stored references instead of
// searching by name each time.
Binding::Binding(const ui::Binder& tab) {
  // The suffixes here have to match the ones AddFigure appends.
  auto figure = [&tab](const std::string& name) {
    return Figure{tab.Bind<ui::Element>(name).Ref(), tab.Bind<ui::Image>(name + "Outline").Ref(),
                  tab.Bind<ui::Image>(name + "Fill").Ref(), tab.Bind<ui::Label>(name + "Face").Ref()};
  };
  for (int k = 0; k < kSlots; ++k) {
    // The loop runs over kSlots while BuildControls creates eight juice labels, so the two counts
    // must agree.
    juice_[k] = tab.Bind<ui::Label>(JuiceLabel(k)).Ref();
    popup_[k] = tab.Bind<ui::Label>(JuiceLabel(k) + "Popup").Ref();
    party_[k] = figure(SlimeAnchor(k));
    enemies_[k] = figure(EnemyAnchor(k));
    const std::string row = PartyRow(k);
    // The parts are given by position, so their order has to follow the members of the row's
    // struct.
    rows_[k] = {tab.Bind<ui::Panel>(row).Ref(),
                tab.Bind<ui::Label>(row + "Name").Ref(),
                tab.Bind<ui::Label>(row + "Level").Ref(),
                tab.Bind<ui::Label>(row + "Text").Ref(),
                tab.Bind<ui::Slider>(row + "XpBar").Ref(),
                tab.Bind<ui::Button>(row + "Dismiss").Ref(),
                tab.Bind<ui::Image>(row + "Icon").Ref()};
  }
  for (int k = 0; k < 6; ++k) {
    buyMulti_[k] = tab.Bind<ui::Button>(BuyMultiButton(k)).Ref();
    upgradeDescription_[k] = tab.Bind<ui::Label>(UpgradeRow(k) + "Description").Ref();
    upgradeText_[k] = tab.Bind<ui::Label>(UpgradeRow(k) + "Text").Ref();
    upgradeBuy_[k] = tab.Bind<ui::Button>(UpgradeRow(k) + "Buy").Ref();
  }
  // Looked up like the others but not stored, because nothing moves or recolours the ground later.
  tab.Bind<ui::Image>("SlimeAdvGround");
  for (std::size_t k = 0; k < std::size(kScenery); ++k) scenery_.push_back(tab.Bind<ui::Image>(SceneryName(k)).Ref());
  prestigePoints_ = tab.Bind<ui::Label>("SlimeAdvPrestigePointsLeft").Ref();
  prestigeCount_ = tab.Bind<ui::Label>("SlimeAdvPrestigeCount").Ref();
  timeLeft_ = tab.Bind<ui::Label>("SlimeAdvTimeLeftText").Ref();
  bossHealth_ = tab.Bind<ui::Label>("SlimeAdvBossHealthText").Ref();
  stage_ = tab.Bind<ui::Label>("SlimeAdvStageText").Ref();
  partyLimit_ = tab.Bind<ui::Label>("SlimeAdvPartyLimitText").Ref();
  extraInfo_ = tab.Bind<ui::Label>("SlimeAdvExtraInfoText").Ref();
  info_ = tab.Bind<ui::Panel>("SlimeAdvInfo").Ref();
  previous_ = tab.Bind<ui::Button>("SlimeAdvPreviousButton").Ref();
  next_ = tab.Bind<ui::Button>("SlimeAdvNextButton").Ref();
  timeBar_ = tab.Bind<ui::Slider>("SlimeAdvTimeBar").Ref();
  healthBar_ = tab.Bind<ui::Slider>("SlimeAdvBossHealthBar").Ref();
  partyList_ = tab.Bind<ui::Panel>("SlimeAdvPartyList").Ref();
  prestige_ = tab.Bind<ui::Button>("SlimeAdvPrestigeButton").Ref();
  upgrade_ = tab.Bind<ui::Button>("SlimeAdvUpgradeButton").Ref();
  pause_ = tab.Bind<ui::Button>("SlimeAdvPauseButton").Ref();
  autoAdvance_ = tab.Bind<ui::Button>("SlimeAdvAutoAdvanceButton").Ref();
  autoPrestige_ = tab.Bind<ui::Button>("SlimeAdvAutoPrestigeButton").Ref();
  tooltip_ = tab.Bind<ui::Label>("SlimeAdvTooltipText").Ref();
  upgradesWindow_ = tab.Bind<ui::Panel>("SlimeAdvUpgradesWindow").Ref();
  upgradesClose_ = tab.Bind<ui::Button>("SlimeAdvUpgradesClose").Ref();
  confirmBox_ = tab.Bind<ui::Panel>("SlimeAdvConfirmBox").Ref();
  confirmText_ = tab.Bind<ui::Label>("SlimeAdvConfirmText").Ref();
  confirmYes_ = tab.Bind<ui::Button>("SlimeAdvConfirmYesButton").Ref();
  confirmNo_ = tab.Bind<ui::Button>("SlimeAdvConfirmNoButton").Ref();
}

// Connects the controls to one callback. The index tells repeated controls apart (slot, upgrade or
// amount button) and is 0 for the single buttons.
void Binding::SetHandler(std::function<void(Action, int)> handler) {
  handler_ = std::move(handler);
  auto click = [this](const ui::ElementRef& e, Action a, int index = 0) {
    // Every callback holds its own copy of the handler and nothing of the Binding, so it does not
    // depend on this object staying alive. A changed handler reaches the controls only through
    // another SetHandler call.
    ui::OnClick(e, [h = handler_, a, index] { h(a, index); });
  };
  auto hover = [this](const ui::ElementRef& e, int id) { OnEnter(e, [h = handler_, id] { h(Action::Hover, id); }); };
  click(previous_, Action::PreviousStage);
  click(next_, Action::NextStage);
  click(autoAdvance_, Action::AutoAdvance);
  click(autoPrestige_, Action::AutoPrestige);
  click(pause_, Action::Pause);
  click(prestige_, Action::Prestige);
  click(upgrade_, Action::Upgrades);
  click(upgradesClose_, Action::CloseUpgrades);
  click(confirmYes_, Action::ConfirmYes);
  click(confirmNo_, Action::ConfirmNo);
  for (int k = 0; k < 6; ++k) {
    click(buyMulti_[k], Action::BuyMulti, k);
    click(upgradeBuy_[k], Action::Buy, k);
  }
  for (int k = 0; k < kSlots; ++k) {
    // Juice labels and party rows send their slot under actions of their own, so their numbers
    // cannot be mistaken for the tooltip ids below.
    OnEnter(juice_[k], [h = handler_, k] { h(Action::ResourceHover, k); });
    click(rows_[k].dismiss, Action::Dismiss, k);
    OnEnter(rows_[k].row, [h = handler_, k] { h(Action::RowHover, k); });
  }
  // The tooltip ids of the hovered displays.
  hover(autoAdvance_, 1);
  hover(partyLimit_, 2);
  hover(stage_, 3);
  hover(healthBar_, 4);
  hover(timeBar_, 5);
  hover(prestigeCount_, 6);
  hover(pause_, 7);
  hover(autoPrestige_, 9);
}

// Copies a complete display onto the tab. It keeps no state of its own between calls and does not
// compare with the previous display, so each call has to bring every value.
void Binding::Write(const SlimeAdventureDisplay& d) {
  static constexpr std::array<std::string_view, 8> kLetters = {"A", "B", "C", "D", "E", "F", "G", "H"};
  for (std::size_t k = 0; k < scenery_.size(); ++k) {
    // Pairs image and table entry by index, which holds because the constructor fills scenery_ in
    // the table's order.
    const ui::Rect r = SceneryRect(kScenery[k], d.background);
    if (auto* img = ui::As<ui::Image>(scenery_[k])) img->rect = r;
    ui::Show(scenery_[k], r.size.x > 0);
  }
  bool anyRow = false;
  for (int k = 0; k < kSlots; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // With letters on, a stock of 500 in slot 2 reads "C: 500", so the colours can be told apart
    // without seeing them.
    ui::SetText(juice_[i], d.letters ? std::string(kLetters[i]) + ": " + d.juices[i] : d.juices[i]);
    ui::Show(popup_[i], !d.popups[i].empty());
    ui::SetText(popup_[i], d.popups[i]);
    // The popup has the normal text colour with its own alpha, which lets the display fade it out.
    if (auto* p = ui::As<ui::Label>(popup_[i])) p->color = ui::Color{kText.r, kText.g, kText.b, d.popupAlpha[i]};
    WriteFigure(party_[i], d.party[i], false);
    WriteFigure(enemies_[i], d.enemies[i], true);
    const SlimePartyRowDisplay& r = d.rows[i];
    // Collected before the skip below, because the list and the info panel need to know whether
    // any slot was shown.
    anyRow = anyRow || r.shown;
    ui::Show(rows_[i].row, r.shown);
    // A hidden row needs no new texts; they are written in the same pass that shows it again.
    if (!r.shown) continue;
    ui::SetText(rows_[i].name, r.nameRarity);
    ui::SetText(rows_[i].level, r.levelMood);
    ui::SetText(rows_[i].text, r.text);
    ui::SetBar(rows_[i].xp, r.xp);
    if (auto* icon = ui::As<ui::Image>(rows_[i].icon)) {
      if (icon->Sprite() != r.icon) icon->SetSprite(r.icon);
      // The tint is set outside the sprite test, since two slimes may share a picture and differ
      // only in colour.
      icon->color = r.tint;
    }
  }
  ui::Show(partyList_, anyRow);  // no empty list beside the info's "send a slime" line
  // With no party the info holds that one line: it takes the list's width and only its line's height.
  if (ui::Element* info = info_.get())
    info->rect = anyRow ? ui::Rect::At(kInfoX, 0, kInfoW, 432) : ui::Rect::At(kInfoX, 0, kRowsX + kRowsW - kInfoX, 44);
  ui::SetText(prestigePoints_, d.prestigePoints);
  ui::SetText(prestigeCount_, d.prestigeCount);
  ui::SetText(timeLeft_, d.timeLeft);
  ui::SetText(bossHealth_, d.bossHealth);
  ui::SetText(stage_, d.stage);
  ui::SetText(partyLimit_, d.partyLimit);
  ui::SetText(extraInfo_, d.extraInfo);
  ui::SetBar(timeBar_, d.timeBar);
  ui::SetBar(healthBar_, d.healthBar);
  // The text passed along gives the reason why the button cannot be used.
  ui::SetLive(previous_, d.canPrevious, "Stage 1 is the first stage");
  ui::SetLive(next_, d.canNext, "Beat this stage to go further");
  ui::Show(prestige_, d.prestigeShown);
  ui::SetCaption(prestige_, d.prestigeLabel);
  // The button shows the state the figures are in, as its pause and play pictures would.
  ui::SetCaption(pause_, d.paused ? "Pause" : "Play");
  // The value has three meanings: 0 hides the button, 1 shows it selected, and anything else shows
  // it unselected. Auto prestige below follows the same rule.
  ui::Show(autoAdvance_, d.autoAdvance != 0);
  if (auto* b = ui::As<ui::Button>(autoAdvance_)) b->selected = d.autoAdvance == 1;
  ui::Show(autoPrestige_, d.autoPrestige != 0);
  if (auto* b = ui::As<ui::Button>(autoPrestige_)) b->selected = d.autoPrestige == 1;
  ui::SetText(tooltip_, d.tooltip);
  // The upgrade rows are filled even while the window is closed, so it opens with current texts.
  ui::Show(upgradesWindow_, d.upgradesShown);
  for (int k = 0; k < 6; ++k) {
    const auto i = static_cast<std::size_t>(k);
    ui::SetText(upgradeDescription_[i], d.upgradeDescriptions[i]);
    ui::SetText(upgradeText_[i], d.upgradeTexts[i]);
    ui::SetLive(upgradeBuy_[i], d.upgradeBuyable[i], d.upgradeWhy[i]);
    // Exactly the button whose index equals activeBuyMulti is bright; an index outside 0 to 5
    // leaves all six plain.
    if (auto* b = ui::As<ui::Button>(buyMulti_[i])) b->colors.normal = d.activeBuyMulti == k ? kActiveCB : kInactiveCB;
  }
  // Independent of the upgrades window: the display may show either, both or neither.
  ui::Show(confirmBox_, d.confirmShown);
  ui::SetText(confirmText_, d.confirmText);
}

}  // namespace vork::SlimeAdventurePanel
