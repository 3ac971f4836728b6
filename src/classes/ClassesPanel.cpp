/*
 * Creates the elements of the classes tab, then finds them again by name to fill them and attach
 * clicks. Build lays out two slot cards, the class list, the description card and the popup; a
 * Binding collects references to what changes later, SetHandlers attaches the clicks and Write
 * copies a ClassesDisplay onto the screen. The name strings link the two halves, so a renamed
 * element must change in the Build functions and in the lookups together. Build has to run before
 * a Binding or TooltipLabels is made.
 */
#include "classes/ClassesPanel.h"

#include "classes/ClassesDisplay.h"
#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::ClassesPanel {
namespace {

// The icons' name parts, the empty slot first.
constexpr std::array<std::string_view, classes::kCount + 1> kIconParts{
    "Unknow",      "Battlemage", "Druid",     "Conjurer", "Demonist",
    "Beastmaster", "Animist",    "Machinist", "Cultist",  "Necromancer"};

// Three columns with gaps of 10: slot cards from x 0 to 430, the list from 440 to 910, the side
// column from 920 to 1352.
constexpr float kSlotW = 430, kSlotH = 212;
constexpr float kListX = 440, kListW = 470, kRowH = 46;
constexpr float kSideX = 920, kSideW = 432;

// The sub card sits 8 below the main one, at y 220, and ends at 432, level with the description
// card (44 + 388).
void BuildSlot(ui::Element& content, bool sub) {
  const std::string s = sub ? "ClassesSub" : "ClassesMain";
  auto& card =
      content.Add<ui::Panel>(s + "Panel", ui::Rect::At(0, sub ? kSlotH + 8 : 0, kSlotW, kSlotH), ui::PanelStyle::Card);
  // The icons, the empty slot's included, lie on the same spot, and Write later shows the one
  // whose index matches the slot. Only icon 0 starts active, so a card reads as empty before the
  // first Write.
  for (std::int32_t k = 0; k <= classes::kCount; ++k) {
    auto& icon = card.Add<ui::Image>(IconName(sub, k), ui::Rect::At(10, 10, 56, 56), Emblem(k));
    icon.active = k == 0;
  }
  auto& name =
      screen::LineLabel(card, s + "Name", ui::Rect::At(76, 8, 344, 22), sub ? "Sub Class" : "Main Class", 17, true);
  name.color = screen::kGoldText;
  screen::LineLabel(card, s + "LevelCaption", ui::Rect::At(76, 32, 46, 18), "Level", 12).color = screen::kDimText;
  screen::LineLabel(card, s + "Level", ui::Rect::At(122, 32, 298, 18), "", 13, true);
  ui::AddBar(card, s + "ExpSlider", ui::Rect::At(76, 54, 344, 8), screen::kExpGreen);
  screen::LineLabel(card, s + "ExpReq", ui::Rect::At(76, 64, 344, 18), "", 12).color = screen::kDimText;
  auto& bonus = card.Add<ui::Label>(s + "Bonus", ui::Rect::At(12, 90, kSlotW - 24, kSlotH - 98), "", 12);
  bonus.vAlign = ui::VAlign::Top;
}

// Parts of a row are added straight to the content, so each rectangle carries the list's x and the
// row's y. Ids start at 1: class 1 lies at y 0, class 9 at 8 x 46 = 368.
void BuildRow(ui::Element& content, const classes::Row& row) {
  const float y = static_cast<float>(row.id - 1) * kRowH;
  content.Add<ui::Button>(RowName(row.id, "Button"), ui::Rect::At(kListX, y, 140, 40), std::string(row.screen),
                          ui::ButtonStyle::Secondary);
  screen::LineLabel(content, RowName(row.id, "Level"), ui::Rect::At(kListX + 150, y + 2, 90, 18), "", 13, true);
  // The row's bar is its experience: the caption names it, as "Level" names the slots' bars.
  screen::LineLabel(content, RowName(row.id, "ExpCaption"), ui::Rect::At(kListX + 240, y + 2, 30, 18), "Exp", 12)
      .color = screen::kDimText;
  screen::LineLabel(content, RowName(row.id, "ExpReq"), ui::Rect::At(kListX + 270, y + 2, kListW - 270, 18), "", 12)
      .color = screen::kDimText;
  ui::AddBar(content, RowName(row.id, "ExpSlider"), ui::Rect::At(kListX + 150, y + 24, kListW - 150, 8),
             screen::kExpGreen);
  // The overlay lies over the row, the button too; a click goes through to the button, which then tells
  // what the class needs.
  if (row.needs[0].cls != classes::kNone) {
    // A cover is created only for a class whose first need names a class; the Binding constructor
    // repeats this test and must agree with it, or it would look up a name that was not built. It
    // starts active, so the row looks locked until Write says otherwise.
    screen::LockCover(content, RowName(row.id, "Lock"), ui::Rect::At(kListX, y, kListW, 40)).active = true;
  }
}

void BuildPopup(ui::Element& content) {
  auto& popup =
      content.Add<ui::Panel>("ClassesChangePopup", ui::Rect::At(kListX, 40, kListW, 320), ui::PanelStyle::Window);
  auto& title = screen::LineLabel(popup, "ClassesChangeTitle", ui::Rect::At(16, 10, kListW - 70, 26), "", 18, true);
  title.color = screen::kGoldText;
  popup.Add<ui::Button>("ClassesChangeClose", ui::Rect::At(kListW - 46, 8, 34, 30), "x", ui::ButtonStyle::Secondary);
  const char* buttons[] = {"ClassesChangeFree", "ClassesChangeSoul", "ClassesChangeSub"};
  for (int k = 0; k < 3; ++k) {
    auto& b = popup.Add<ui::Button>(buttons[k], ui::Rect::At(16, 50 + 86 * static_cast<float>(k), kListW - 32, 76), "",
                                    k == 1 ? ui::ButtonStyle::Primary : ui::ButtonStyle::Secondary);
    b.Caption().SetFontSize(14);
  }
  popup.active = false;
}

}  // namespace

std::string RowName(std::int32_t id, std::string_view part) {
  return "Classes" + std::string(classes::Of(id).part) + std::string(part);
}
// The id is used as an index without a check and must lie in 0 to classes::kCount. The parts come
// from kIconParts because the empty slot needs a name too.
std::string IconName(bool sub, std::int32_t id) {
  return std::string(sub ? "ClassesSub" : "ClassesMain") + std::string(kIconParts[static_cast<std::size_t>(id)]) +
         "Icon";
}
std::string Emblem(std::int32_t id) {
  return id == classes::kNone ? "ClassUnknown" : "Class" + std::string(classes::Of(id).part);
}

void Build(ui::Element& content) {
  BuildSlot(content, false);
  BuildSlot(content, true);
  for (const classes::Row& row : classes::Rows()) BuildRow(content, row);
  content.Add<ui::Button>("ClassesTalentButton", ui::Rect::At(kSideX, 0, kSideW, 36), "Talents");
  auto& side =
      content.Add<ui::Panel>("ClassesDescriptionPanel", ui::Rect::At(kSideX, 44, kSideW, 388), ui::PanelStyle::Card);
  side.active = false;  // an empty card says nothing: it shows once a class has been clicked
  auto& info = side.Add<ui::Label>("ClassesInfoText", ui::Rect::At(12, 8, kSideW - 24, 72), "", 13);
  info.vAlign = ui::VAlign::Top;
  info.color = screen::kGoldText;
  auto& description = side.Add<ui::Label>("ClassesDescription", ui::Rect::At(12, 84, kSideW - 24, 296), "", 12);
  description.vAlign = ui::VAlign::Top;
  BuildPopup(content);  // last: it lies over the list
}

// Both objects are locals: the lookups run and the references are dropped on return.
void Bind(const ui::Binder& tab) {
  Binding binding(tab);
  TooltipLabels labels(tab);
}

Binding::Binding(const ui::Binder& tab) {
  for (bool sub : {false, true}) {
    Slot& slot = sub ? sub_ : main_;
    const std::string s = sub ? "ClassesSub" : "ClassesMain";
    for (std::int32_t k = 0; k <= classes::kCount; ++k)
      slot.icons[static_cast<std::size_t>(k)] = tab.Bind<ui::Image>(IconName(sub, k)).Ref();
    slot.bar = tab.Bind<ui::Slider>(s + "ExpSlider").Ref();
    slot.name = tab.Bind<ui::Label>(s + "Name").Ref();
    slot.level = tab.Bind<ui::Label>(s + "Level").Ref();
    slot.exp = tab.Bind<ui::Label>(s + "ExpReq").Ref();
    slot.bonus = tab.Bind<ui::Label>(s + "Bonus").Ref();
  }
  for (const classes::Row& r : classes::Rows()) {
    // Ids run from 1, the array from 0; SetHandlers uses the same shift, and Write relies on the
    // display's rows being in that order.
    Row& row = rows_[static_cast<std::size_t>(r.id - 1)];
    row.button = tab.Bind<ui::Button>(RowName(r.id, "Button")).Ref();
    row.bar = tab.Bind<ui::Slider>(RowName(r.id, "ExpSlider")).Ref();
    row.level = tab.Bind<ui::Label>(RowName(r.id, "Level")).Ref();
    row.exp = tab.Bind<ui::Label>(RowName(r.id, "ExpReq")).Ref();
    // For a class without needs the reference stays default constructed, which is what Write tests
    // before it touches the lock.
    if (r.needs[0].cls != classes::kNone) row.lock = tab.Bind<ui::Panel>(RowName(r.id, "Lock")).Ref();
  }
  popup_ = tab.Bind<ui::Panel>("ClassesChangePopup").Ref();
  title_ = tab.Bind<ui::Label>("ClassesChangeTitle").Ref();
  free_ = tab.Bind<ui::Button>("ClassesChangeFree").Ref();
  soul_ = tab.Bind<ui::Button>("ClassesChangeSoul").Ref();
  sub_button_ = tab.Bind<ui::Button>("ClassesChangeSub").Ref();
  close_ = tab.Bind<ui::Button>("ClassesChangeClose").Ref();
  switch_ = tab.Bind<ui::Button>("ClassesTalentButton").Ref();
}

// Each click holds its own copy of the callback and of the id or control, so the caller's function
// objects need not outlive this call. A row's button passes its id whether or not the row is
// locked.
void Binding::SetHandlers(const std::function<void(std::int32_t)>& onClass,
                          const std::function<void(Control)>& onControl) const {
  for (const classes::Row& r : classes::Rows())
    ui::OnClick(rows_[static_cast<std::size_t>(r.id - 1)].button, [onClass, id = r.id] { onClass(id); });
  auto set = [&](const ui::ElementRef& ref, Control c) { ui::OnClick(ref, [onControl, c] { onControl(c); }); };
  set(free_, Control::Free);
  set(soul_, Control::Soul);
  set(sub_button_, Control::Sub);
  set(close_, Control::Close);
  set(switch_, Control::Switch);
}

// Pushes the whole display each time, with no comparison against what is shown. An icon value
// outside 0 to classes::kCount would hide every icon of the slot.
void Binding::Write(const ClassesDisplay& d) const {
  for (bool sub : {false, true}) {
    const Slot& slot = sub ? sub_ : main_;
    const ClassSlotDisplay& s = sub ? d.sub : d.main;
    for (std::int32_t k = 0; k <= classes::kCount; ++k) ui::Show(slot.icons[static_cast<std::size_t>(k)], s.icon == k);
    ui::SetBar(slot.bar, s.bar);
    ui::SetText(slot.name, s.name);
    ui::SetText(slot.level, s.level);
    ui::SetText(slot.exp, s.exp);
    ui::SetText(slot.bonus, s.bonus);
  }
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    const Row& row = rows_[k];
    ui::SetBar(row.bar, d.rows[k].bar);
    ui::SetText(row.level, d.rows[k].level);
    ui::SetText(row.exp, d.rows[k].exp);
    if (row.lock) ui::Show(row.lock, d.locked[k]);
  }
  ui::Show(popup_, d.popupShown);
  ui::SetText(title_, d.popupTitle);
  ui::SetCaption(free_, d.changeFree);
  ui::SetCaption(soul_, d.changeSoul);
  ui::SetCaption(sub_button_, d.changeSub);
  ui::SetCaption(switch_, d.talentSwitch);
}

TooltipLabels::TooltipLabels(const ui::Binder& tab)
    : panel(tab.Bind<ui::Panel>("ClassesDescriptionPanel").Ref()),
      info(tab.Bind<ui::Label>("ClassesInfoText").Ref()),
      description(tab.Bind<ui::Label>("ClassesDescription").Ref()) {}

}  // namespace vork::ClassesPanel
