/*
 * Lays out the talent tab as named elements and later finds them again by those names to fill
 * them. Build creates the tree once; a Binding, made afterwards from the same tab, keeps a
 * reference to each element that changes or is clicked. SetHandlers sends clicks out through two
 * callbacks, and Write copies a TalentDisplay onto the elements. No talent rule lives here:
 * levels, texts and visibility all arrive in that struct. The names are the only link between the
 * two halves, so a name changed in Build must change in the Binding constructor as well.
 */
#include "classes/TalentTreePanel.h"

#include <tuple>

#include "classes/TalentTreeMain.h"
#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::TalentTreePanel {
namespace {

// Indexed by class id with 0 for no class, hence one entry more than there are classes. These
// parts go into element names only; Sprite takes its part from the class table and spells the
// entry for no class differently, so the two are not interchangeable.
constexpr std::array<std::string_view, classes::kCount + 1> kIconParts{
    "Unknow",      "Battlemage", "Druid",     "Conjurer", "Demonist",
    "Beastmaster", "Animist",    "Machinist", "Cultist",  "Necromancer"};

constexpr float kHeadH = 20, kRowH = 45;
// The Active card starts at x 310 and the Perma card at 310 + 420 + 10 = 740. The points line and
// the right-hand column are placed from the same constants and move with them.
constexpr float kSideX = 310, kSideW = 420, kSideH = 340;

// The sprite of a class's talent (0 no class): its emblem marked as an Active or a Perma talent.
std::string Sprite(std::int32_t id, bool perma) {
  const std::string part = id == classes::kNone ? "Unknown" : std::string(classes::Of(id).part);
  return std::string(perma ? "TalentPerma" : "TalentActive") + part;
}

void BuildSide(ui::Element& content, bool perma) {
  const std::string s = perma ? "TalentPerma" : "TalentActive";
  auto& card = content.Add<ui::Panel>(s + "Panel", ui::Rect::At(kSideX + (perma ? kSideW + 10 : 0), 0, kSideW, kSideH),
                                      ui::PanelStyle::Card);
  // All the icons of a side lie on the same spot and start hidden; Write shows the one that
  // matches the selection.
  for (std::int32_t k = 0; k <= classes::kCount; ++k) {
    auto& icon = card.Add<ui::Image>(IconName(k, perma), ui::Rect::At(10, 10, 56, 56), Sprite(k, perma));
    icon.active = false;
  }
  auto& title = screen::LineLabel(card, s + "Title", ui::Rect::At(76, 10, kSideW - 86, 24),
                                  perma ? "Perma Talent" : "Active Talent", 17, true);
  title.color = screen::kGoldText;
  auto& note = screen::LineLabel(card, s + "Note", ui::Rect::At(76, 36, kSideW - 86, 20),
                                 perma ? "Works whatever your classes" : "Works while the class is main or sub", 12);
  note.color = screen::kDimText;
  auto& description = card.Add<ui::Label>(s + "Description", ui::Rect::At(12, 76, kSideW - 24, 150), "", 13);
  description.vAlign = ui::VAlign::Top;
  auto& cost = card.Add<ui::Label>(s + "Cost", ui::Rect::At(12, 228, kSideW - 24, 62), "", 13);
  cost.vAlign = ui::VAlign::Top;
  cost.color = screen::kGoldText;
  // Centred in the card: (420 - 200) / 2 = 110 from its left edge.
  auto& upgrade = card.Add<ui::Button>(s + "UpgradeButton", ui::Rect::At((kSideW - 200) / 2, 292, 200, 38), "UPGRADE");
  // Stays hidden until a Write with the side's button flag set, which TalentTreeMain raises once a
  // class is selected.
  upgrade.active = false;
}

}  // namespace

std::string RowName(std::int32_t id, std::string_view part) {
  return "Talent" + std::string(classes::Of(id).part) + std::string(part);
}
// The suffix 2 marks the Perma icon. The id indexes the table unchecked, so it must lie between 0
// and kCount.
std::string IconName(std::int32_t id, bool perma) {
  return "Talent" + std::string(kIconParts[static_cast<std::size_t>(id)]) + "Icon" + (perma ? "2" : "");
}

void Build(ui::Element& content) {
  screen::LineLabel(content, "TalentActiveCaption", ui::Rect::At(160, 0, 64, kHeadH), "Active", 12).color =
      screen::kDimText;
  screen::LineLabel(content, "TalentPermaCaption", ui::Rect::At(230, 0, 64, kHeadH), "Perma", 12).color =
      screen::kDimText;
  for (const classes::Row& r : classes::Rows()) {
    // Rows follow the class id: id 3 sits at 20 + 2 * 45 = 110.
    const float y = kHeadH + static_cast<float>(r.id - 1) * kRowH;
    content.Add<ui::Button>(RowName(r.id, "Button"), ui::Rect::At(0, y, 150, 40), std::string(r.screen),
                            ui::ButtonStyle::Secondary);
    // The x positions 160 and 230 repeat those of the two captions above, which keeps the columns
    // in line.
    screen::LineLabel(content, RowName(r.id, "ActiveLevel"), ui::Rect::At(160, y + 10, 64, 20), "0", 14, true);
    screen::LineLabel(content, RowName(r.id, "PermaLevel"), ui::Rect::At(230, y + 10, 64, 20), "0", 14, true);
  }
  BuildSide(content, false);
  BuildSide(content, true);
  auto& points =
      content.Add<ui::Label>("TalentPointText", ui::Rect::At(kSideX, kSideH + 10, 2 * kSideW + 10, 78), "", 14);
  points.vAlign = ui::VAlign::Top;
  // 310 + 840 + 20 = 1170, so the right-hand column is 1352 - 1170 = 182 wide.
  constexpr float kRightX = kSideX + 2 * kSideW + 20;
  content.Add<ui::Button>("TalentClassesButton", ui::Rect::At(kRightX, 0, 1352 - kRightX, 36), "Classes");
  content.Add<ui::Button>("TalentResetButton", ui::Rect::At(kRightX, 44, 1352 - kRightX, 36), "Reset Talents",
                          ui::ButtonStyle::Danger);
  auto& resetNote = content.Add<ui::Label>("TalentResetNote", ui::Rect::At(kRightX, 86, 1352 - kRightX, 60),
                                           "Every point back, once the reset countdown has run out", 12);
  resetNote.vAlign = ui::VAlign::Top;
  resetNote.color = screen::kDimText;
}

// The Binding is dropped at once: what counts here is that each name is looked up, the switch
// button's included. No handler is attached.
void Bind(const ui::Binder& tab) {
  Binding binding(tab);
  SwitchButton(tab);
}

// Kept out of Binding, whose SetHandlers leaves this button alone; its click is attached by
// whoever asks for it here.
ui::Button& SwitchButton(const ui::Binder& tab) { return tab.Bind<ui::Button>("TalentClassesButton"); }

Binding::Binding(const ui::Binder& tab) {
  for (const classes::Row& r : classes::Rows()) {
    const auto k = static_cast<std::size_t>(r.id - 1);
    buttons_[k] = tab.Bind<ui::Button>(RowName(r.id, "Button")).Ref();
    activeLevels_[k] = tab.Bind<ui::Label>(RowName(r.id, "ActiveLevel")).Ref();
    permaLevels_[k] = tab.Bind<ui::Label>(RowName(r.id, "PermaLevel")).Ref();
  }
  for (std::int32_t k = 0; k <= classes::kCount; ++k) {
    icons_[static_cast<std::size_t>(k)] = tab.Bind<ui::Image>(IconName(k, false)).Ref();
    icons2_[static_cast<std::size_t>(k)] = tab.Bind<ui::Image>(IconName(k, true)).Ref();
  }
  activeDescription_ = tab.Bind<ui::Label>("TalentActiveDescription").Ref();
  activeCost_ = tab.Bind<ui::Label>("TalentActiveCost").Ref();
  activeUpgrade_ = tab.Bind<ui::Button>("TalentActiveUpgradeButton").Ref();
  permaDescription_ = tab.Bind<ui::Label>("TalentPermaDescription").Ref();
  permaCost_ = tab.Bind<ui::Label>("TalentPermaCost").Ref();
  permaUpgrade_ = tab.Bind<ui::Button>("TalentPermaUpgradeButton").Ref();
  points_ = tab.Bind<ui::Label>("TalentPointText").Ref();
  reset_ = tab.Bind<ui::Button>("TalentResetButton").Ref();
}

void Binding::SetHandlers(const std::function<void(std::int32_t)>& onClass,
                          const std::function<void(Control)>& onControl) const {
  // Each handler owns a copy of the callback and its class id, because the references passed in
  // may be gone by the time of a click.
  for (const classes::Row& r : classes::Rows())
    ui::OnClick(buttons_[static_cast<std::size_t>(r.id - 1)], [onClass, id = r.id] { onClass(id); });
  ui::OnClick(activeUpgrade_, [onControl] { onControl(Control::UpgradeActive); });
  ui::OnClick(permaUpgrade_, [onControl] { onControl(Control::UpgradePerma); });
  ui::OnClick(reset_, [onControl] { onControl(Control::Reset); });
}

void Binding::Write(const TalentDisplay& d) const {
  for (std::size_t k = 0; k < buttons_.size(); ++k) {
    ui::SetText(activeLevels_[k], d.levels[2 * k]);
    ui::SetText(permaLevels_[k], d.levels[2 * k + 1]);
  }
  for (std::int32_t k = 0; k <= classes::kCount; ++k) {
    // Both sides show the same class. With icons at -1 no k matches, so every pair is hidden.
    ui::Show(icons_[static_cast<std::size_t>(k)], d.icons == k);
    ui::Show(icons2_[static_cast<std::size_t>(k)], d.icons == k);
  }
  ui::SetText(activeDescription_, d.activeDescription);
  ui::SetText(activeCost_, d.activeCost);
  ui::SetText(permaDescription_, d.permaDescription);
  ui::SetText(permaCost_, d.permaCost);
  ui::SetText(points_, d.points);
  // The captions travel as pointers into d, which spares copying the strings and is sound because
  // d outlives the loop.
  for (const auto& [ref, shown, label] : {std::tuple{activeUpgrade_, d.activeButton, &d.activeUpgrade},
                                          std::tuple{permaUpgrade_, d.permaButton, &d.permaUpgrade}}) {
    ui::Show(ref, shown);
    // The caption is written even while the button is hidden, so it is already right when the
    // button appears.
    ui::SetCaption(ref, *label);
  }
}

}  // namespace vork::TalentTreePanel
