/*
 * Lays out the alchemy tab, passes its input on as (Action, index) calls and refreshes it from an
 * AlchemyDisplay. Build creates the fixed elements under string names, and Binding finds them
 * again by the same names, so a rename has to reach both. SetHandler must come before the first
 * Write that brings recipe rows, because rows are made during Write and copy the handler stored by
 * then. No lab state is changed here: input goes out through the handler, and its result comes
 * back with a later Write.
 */
#include "companions/AlchemyPanel.h"

#include <array>
#include <string_view>

#include "companions/AlchemyDisplay.h"
#include "companions/WaifuBonusTable.h"
#include "core/screen/ScreenStyle.h"
#include "economy/ManaInputPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

namespace vork::AlchemyPanel {
namespace {

// The tab's content is 1352 x 432: the amount strip, the lab, the lists and the help text.
constexpr float kLabX = 258, kLabW = 440, kListX = 706, kListW = 400, kHelpX = 1114, kHelpW = 238, kHeight = 432;
// A pot starts 4 below the row's top and is 26 high, which leaves 4 under it: 4 + 26 + 4 = 34.
constexpr float kRowH = 34;
constexpr ui::Color kText = ui::Color::Rgb(0xE8E0D0);
constexpr ui::Color kEmptySlot = ui::Color::Rgb(0x808080, 0);

// The bonus list's row captions: the companions' short names of the ids (the reincarnation id has none of its own).
std::string_view BonusRowName(int id) {
  return id == WaifuBonusIds::REINCARNATIONBONUS ? std::string_view("Reincarnation Bonus") : WaifuBonusTable::Name(id);
}

// The label belongs to its parent. The returned reference lets the caller set alignment or
// shrinking on the spot.
ui::Label& AddLabel(ui::Element& parent, const std::string& name, ui::Rect rect, std::string text, float size,
                    ui::Color color = screen::kDimText) {
  auto& label = parent.Add<ui::Label>(name, rect, std::move(text), size);
  label.color = color;
  return label;
}

// Builds the card with juices, slots, wheel, counters and buttons. Captions and colours given here
// stand only until the first Write, which replaces those that depend on the lab.
void BuildLab(ui::Element& content) {
  auto& lab = content.Add<ui::Panel>("AlchemyLabCard", ui::Rect::At(kLabX, 0, kLabW, kHeight), ui::PanelStyle::Card);
  for (int k = 0; k < 8; ++k) {
    // Two rows of four, 106 apart across and 52 down. Juice 5 is in column 1 of row 1, at x = 10 +
    // 106 = 116 and y = 10 + 52 = 62. The last column ends at 328 + 20 + 80 = 428, inside the
    // card's 440.
    const float x = 10 + static_cast<float>(k % 4) * 106, y = 10 + static_cast<float>(k / 4) * 52;
    auto& swatch = lab.Add<ui::Image>(JuiceButton(k) + "Swatch", ui::Rect::At(x, y, 18, 46), "", PotionColors[k]);
    swatch.color = PotionColors[k];
    lab.Add<ui::Button>(JuiceButton(k), ui::Rect::At(x + 20, y, 80, 46), "0", ui::ButtonStyle::Secondary);
  }
  AddLabel(lab, "AlchemySlotsCaption", ui::Rect::At(10, 118, 200, 18), "Mix (click a slot to empty)", 12);
  for (int k = 0; k < 3; ++k) {
    const float x = 10 + static_cast<float>(k) * 64;
    lab.Add<ui::Button>(SlotButton(k), ui::Rect::At(x, 138, 58, 54), "", ui::ButtonStyle::Secondary);
    // The slot's juice, half see-through over its button; the click goes through to the button.
    auto& swatch = lab.Add<ui::Image>(SlotButton(k) + "Swatch", ui::Rect::At(x + 4, 142, 50, 46));
    swatch.color = kEmptySlot;
    swatch.pointerTarget = false;
  }
  auto& mix = lab.Add<ui::Image>("AlchemyBigMix", ui::Rect::At(206, 138, 54, 54));
  mix.pointerTarget = false;
  mix.color = kEmptySlot;
  // Over the mixed colour: a click tells what is mixing and how fast.
  lab.Add<ui::Button>("AlchemyMixButton", ui::Rect::At(206, 138, 54, 54), "", ui::ButtonStyle::Flat);
  auto& wheel = lab.Add<ui::Image>("AlchemyWheel", ui::Rect::At(370, 130, 60, 60), "AlchemyWheel");
  wheel.color = screen::kGoldText;
  AddLabel(lab, "AlchemyMixingText", ui::Rect::At(10, 198, 420, 20), "", 13, kText).shrinkToFit = true;
  // The bar is looked up as a ui::Slider under this name when the tab is bound.
  ui::AddBar(lab, "AlchemyProgressBar", ui::Rect::At(10, 220, 420, 14), screen::kExpGreen);
  // The order sets the place: even positions go to the left column, odd ones to the right. The
  // queue has to stay first, because the indent for its caption is tied to position 0.
  const std::array<const char*, 5> counters = {"AlchemyQueueText", "AlchemyVatsText", "AlchemyPrestigesText",
                                               "AlchemyExperimentsText", "AlchemyWarpText"};
  // The queue's count is a bare number: a word before it says what it counts, as the other counters' do.
  AddLabel(lab, "AlchemyQueueCaption", ui::Rect::At(10, 240, 44, 20), "Queue:", 13, kText);
  for (std::size_t k = 0; k < counters.size(); ++k) {
    // The queue's label starts at 10 + 46 = 56, clear of its caption, which ends at 54, and is
    // narrowed by the same 46. Position 4 lands at y = 240 + 2 * 22 = 284 and ends at 304, just
    // above the buttons at 310.
    const float x = 10 + static_cast<float>(k % 2) * 214, indent = k == 0 ? 46 : 0;
    AddLabel(lab, counters[k], ui::Rect::At(x + indent, 240 + static_cast<float>(k / 2) * 22, 210 - indent, 20), "", 13,
             kText)
        .shrinkToFit = true;
  }
  lab.Add<ui::Button>("AlchemyExperimentButton", ui::Rect::At(10, 310, 206, 34), "Experiment",
                      ui::ButtonStyle::Primary);
  lab.Add<ui::Button>("AlchemyCancelButton", ui::Rect::At(224, 310, 206, 34), "Cancel", ui::ButtonStyle::Danger);
  // The starting states of the three check boxes are provisional; Write sets them from the
  // display.
  lab.Add<ui::Toggle>("AlchemyAutoExperimentToggle", ui::Rect::At(10, 352, 206, 28), "Auto experiment", false);
  lab.Add<ui::Toggle>("AlchemyColorChangeToggle", ui::Rect::At(224, 352, 206, 28), "Show colour changes", true);
  lab.Add<ui::Toggle>("AlchemyReverseWheelToggle", ui::Rect::At(10, 386, 206, 28), "Reverse wheel", false);
}

// Builds the two lists, which share one area, and the confirmation box.
void BuildLists(ui::Element& content) {
  auto& card =
      content.Add<ui::Panel>("AlchemyListsCard", ui::Rect::At(kListX, 0, kListW, kHeight), ui::PanelStyle::Card);
  card.Add<ui::Button>("AlchemyRecipesButton", ui::Rect::At(8, 6, 120, 30), "Recipes", ui::ButtonStyle::Tab);
  card.Add<ui::Button>("AlchemyBonusesButton", ui::Rect::At(132, 6, 120, 30), "Bonuses", ui::ButtonStyle::Tab);
  // The position of an entry is the sort value. It travels as the index of Action::Sort into
  // SortFilterDD and on to the recipe sorting, so reordering these captions would change what each
  // one does.
  card.Add<ui::Dropdown>("AlchemySortDropdown", ui::Rect::At(260, 6, 132, 30),
                         std::vector<std::string>{"By name", "By mixes", "Doubles first"});
  auto& recipes = card.Add<ui::Panel>("AlchemyRecipePanel", ui::Rect::Fill(0, 42, 0, 0), ui::PanelStyle::Clear);
  recipes.Add<ui::ScrollView>("AlchemyRecipeList", ui::Rect::Fill(6, 0, 6, 6));
  auto& bonuses = card.Add<ui::Panel>("AlchemyBonusPanel", ui::Rect::Fill(0, 42, 0, 0), ui::PanelStyle::Clear);
  // Both panels fill the same area, so one starts hidden. Write later shows exactly one of them.
  bonuses.active = false;
  auto& list = bonuses.Add<ui::ScrollView>("AlchemyBonusList", ui::Rect::Fill(6, 0, 6, 6));
  // Unlike recipe rows, the bonus rows are all made up front and hidden. A row's position is its
  // bonus id, and Write shows those that the display marks.
  for (int id = 0; id < kBonusRows; ++id) {
    auto& row = list.Content().Add<ui::Panel>(BonusRow(id), ui::Rect::Sized(0, 26), ui::PanelStyle::Inset);
    row.active = false;
    // The row names its bonus on the left; the lab writes the value on the right.
    AddLabel(row, BonusRow(id) + "Name", ui::Rect::Fill(8, 0, 120, 0), std::string(BonusRowName(id)), 13, kText)
        .shrinkToFit = true;
    // Spans the whole row and is aligned right, while the name stops 120 short of the right edge
    // to leave room for the value.
    auto& value = AddLabel(row, BonusRow(id) + "Text", ui::Rect::Fill(8, 0, 8, 0), "", 13, kText);
    value.shrinkToFit = true;
    value.hAlign = ui::HAlign::Right;
  }

  // Stands 40 beyond the list card on both sides: from 706 - 40 = 666 to 666 + 480 = 1146. It is a
  // child of the content and not of the card, so switching lists doesn't hide it.
  auto& box = content.Add<ui::Panel>("AlchemyConfirmBox", ui::Rect::At(kListX - 40, 40, kListW + 80, 340),
                                     ui::PanelStyle::Window);
  box.active = false;
  // The bottom margin of 60 ends the text at 340 - 60 = 280, above the buttons, which start at 340
  // - 52 = 288.
  auto& text = AddLabel(box, "AlchemyConfirmText", ui::Rect::Fill(16, 12, 16, 60), "", 15, kText);
  text.vAlign = ui::VAlign::Top;
  text.shrinkToFit = true;
  box.Add<ui::Button>("AlchemyConfirmYesButton", ui::Rect::At(16, 340 - 52, 180, 38), "Confirm",
                      ui::ButtonStyle::Primary);
  // Mirrors the left button's margin of 16: it starts at 480 - 196 = 284 and ends at 464.
  box.Add<ui::Button>("AlchemyConfirmNoButton", ui::Rect::At(kListW + 80 - 196, 340 - 52, 180, 38), "Cancel");
}

// Both callbacks are copied into the element's listeners, so the caller's functions needn't
// outlive the call. A reference to no element is skipped.
void OnHover(const ui::ElementRef& ref, std::function<void()> enter, std::function<void()> leave) {
  if (ui::Element* e = ref.get()) {
    e->On(ui::PointerEventType::Enter, [enter](const ui::PointerEvent&) { enter(); });
    e->On(ui::PointerEventType::Exit, [leave](const ui::PointerEvent&) { leave(); });
  }
}

// Does nothing when the reference doesn't yield an image.
void Tint(const ui::ElementRef& ref, ui::Color color) {
  if (auto* image = ui::As<ui::Image>(ref)) image->color = color;
}

}  // namespace

// These four functions are the single source of the numbered names. Build, the binding and the row
// code use them, adding suffixes such as "Swatch", "Name" or "Text" for the parts.
std::string JuiceButton(int k) { return "AlchemyJuice" + std::to_string(k) + "Button"; }
std::string SlotButton(int k) { return "AlchemySlot" + std::to_string(k) + "Button"; }
std::string RecipeRow(int k) { return "AlchemyRecipeRow" + std::to_string(k); }
std::string BonusRow(int id) { return "AlchemyBonusRow" + std::to_string(id); }

void Build(ui::Element& content) {
  // The amount strip sits at the left edge; the lab's card leaves it the first 258 units.
  ManaInputPanel::Build(content, "SlimesAlchemyFeature", 0, 0);
  BuildLab(content);
  BuildLists(content);
  auto& help = content.Add<ui::Panel>("AlchemyHelp", ui::Rect::At(kHelpX, 0, kHelpW, kHeight), ui::PanelStyle::Inset);
  // Starts empty. Write hides the whole help panel for as long as the tooltip text is empty.
  auto& tip = AddLabel(help, "AlchemyTooltipText", ui::Rect::Fill(10, 10, 10, 10), "", 14, kText);
  tip.vAlign = ui::VAlign::Top;
  tip.shrinkToFit = true;
}

// Needs a tab on which Build has already run. It only collects references; nothing reacts to input
// until SetHandler, and nothing is updated until Write.
Binding::Binding(const ui::Binder& tab) {
  for (int k = 0; k < 8; ++k) {
    juice_[k] = tab.Bind<ui::Button>(JuiceButton(k)).Ref();
    juiceSwatch_[k] = tab.Bind<ui::Image>(JuiceButton(k) + "Swatch").Ref();
  }
  for (int k = 0; k < 3; ++k) {
    slot_[k] = tab.Bind<ui::Button>(SlotButton(k)).Ref();
    slotSwatch_[k] = tab.Bind<ui::Image>(SlotButton(k) + "Swatch").Ref();
  }
  bigMix_ = tab.Bind<ui::Image>("AlchemyBigMix").Ref();
  mixButton_ = tab.Bind<ui::Button>("AlchemyMixButton").Ref();
  wheel_ = tab.Bind<ui::Image>("AlchemyWheel").Ref();
  mixing_ = tab.Bind<ui::Label>("AlchemyMixingText").Ref();
  progress_ = tab.Bind<ui::Slider>("AlchemyProgressBar").Ref();
  queue_ = tab.Bind<ui::Label>("AlchemyQueueText").Ref();
  vats_ = tab.Bind<ui::Label>("AlchemyVatsText").Ref();
  prestiges_ = tab.Bind<ui::Label>("AlchemyPrestigesText").Ref();
  experiments_ = tab.Bind<ui::Label>("AlchemyExperimentsText").Ref();
  warp_ = tab.Bind<ui::Label>("AlchemyWarpText").Ref();
  experiment_ = tab.Bind<ui::Button>("AlchemyExperimentButton").Ref();
  cancel_ = tab.Bind<ui::Button>("AlchemyCancelButton").Ref();
  autoExperiment_ = tab.Bind<ui::Toggle>("AlchemyAutoExperimentToggle").Ref();
  colorChanges_ = tab.Bind<ui::Toggle>("AlchemyColorChangeToggle").Ref();
  reverseWheel_ = tab.Bind<ui::Toggle>("AlchemyReverseWheelToggle").Ref();
  recipesButton_ = tab.Bind<ui::Button>("AlchemyRecipesButton").Ref();
  bonusesButton_ = tab.Bind<ui::Button>("AlchemyBonusesButton").Ref();
  sort_ = tab.Bind<ui::Dropdown>("AlchemySortDropdown").Ref();
  recipePanel_ = tab.Bind<ui::Panel>("AlchemyRecipePanel").Ref();
  bonusPanel_ = tab.Bind<ui::Panel>("AlchemyBonusPanel").Ref();
  // The reference is to the scroll view's content, not to the view, because MakeRow adds its rows
  // there.
  recipeContent_ = tab.Bind<ui::ScrollView>("AlchemyRecipeList").Content().Ref();
  for (int id = 0; id < kBonusRows; ++id) bonusRow_[id] = tab.Bind<ui::Panel>(BonusRow(id)).Ref();
  confirmBox_ = tab.Bind<ui::Panel>("AlchemyConfirmBox").Ref();
  confirmText_ = tab.Bind<ui::Label>("AlchemyConfirmText").Ref();
  confirmYes_ = tab.Bind<ui::Button>("AlchemyConfirmYesButton").Ref();
  confirmNo_ = tab.Bind<ui::Button>("AlchemyConfirmNoButton").Ref();
  tooltip_ = tab.Bind<ui::Label>("AlchemyTooltipText").Ref();
  help_ = tab.Bind<ui::Panel>("AlchemyHelp").Ref();
}

// Stores the handler for rows made later and connects the controls that exist already. Existing
// recipe rows aren't touched: they keep the handler they were made with.
void Binding::SetHandler(std::function<void(Action, int)> handler) {
  handler_ = std::move(handler);
  auto click = [this](const ui::ElementRef& e, Action a, int index = 0) {
    // The listener holds its own copy of the handler instead of reaching through this binding, so
    // a click doesn't depend on the binding still being alive.
    ui::OnClick(e, [h = handler_, a, index] { h(a, index); });
  };
  auto hover = [this](const ui::ElementRef& e, AlchemyLabTT kind) {
    OnHover(
        e, [h = handler_, kind] { h(Action::Hover, static_cast<int>(kind)); }, [h = handler_] { h(Action::Leave, 0); });
  };
  for (int k = 0; k < 8; ++k) {
    click(juice_[k], Action::AddPotion, k);
    hover(juice_[k], AlchemyLabTT::RESOURCES);
  }
  for (int k = 0; k < 3; ++k) {
    click(slot_[k], Action::ClearMix, k);
    // The slots share the progress bar's tooltip, the mixing speed, and have no kind of their own.
    hover(slot_[k], AlchemyLabTT::PROGRESSBAR);
  }
  click(cancel_, Action::Cancel);
  hover(cancel_, AlchemyLabTT::CANCEL);
  click(experiment_, Action::Experiment);
  hover(experiment_, AlchemyLabTT::EXPERIMENT);
  click(recipesButton_, Action::RecipeList);
  click(bonusesButton_, Action::BonusList);
  click(confirmYes_, Action::ConfirmYes);
  click(confirmNo_, Action::ConfirmNo);
  // Connects a check box's change and its tooltip together.
  auto toggle = [this, hover](const ui::ElementRef& e, Action a, AlchemyLabTT kind) {
    // The box's new value is dropped on purpose. The lab flips its own flag, and the next Write
    // sets the box from that flag, so the lab stays the one source of the state.
    if (auto* t = ui::As<ui::Toggle>(e)) t->onValueChanged = [h = handler_, a](bool) { h(a, 0); };
    hover(e, kind);
  };
  toggle(autoExperiment_, Action::AutoExperiment, AlchemyLabTT::AUTOEXPERIMENT);
  // None gives this box no text of its own: pointing at it leaves the last tooltip standing.
  toggle(colorChanges_, Action::ColorChanges, AlchemyLabTT::None);
  toggle(reverseWheel_, Action::ReverseWheel, AlchemyLabTT::REVERSEWHEEL);
  if (auto* d = ui::As<ui::Dropdown>(sort_)) d->onValueChanged = [h = handler_](int v) { h(Action::Sort, v); };
  hover(queue_, AlchemyLabTT::QUEUESIZE);
  hover(vats_, AlchemyLabTT::VATS);
  hover(prestiges_, AlchemyLabTT::PRESTIGECOUNT);
  hover(experiments_, AlchemyLabTT::EXPERIMENTCOUNT);
  hover(warp_, AlchemyLabTT::OFFLINETIME);
  hover(progress_, AlchemyLabTT::PROGRESSBAR);
  // Has a click but no hover. The click's text about the running mix would otherwise be preceded
  // by a hover text from the same spot.
  click(mixButton_, Action::ProgressClick);
  // The id is captured by value, so each row reports its own bonus. Bonus rows have no click.
  for (int id = 0; id < kBonusRows; ++id)
    OnHover(
        bonusRow_[id], [h = handler_, id] { h(Action::BonusHover, id); }, [h = handler_] { h(Action::Leave, 0); });
}

// A recipe row: three pots (colour and letter), the list name; a click is the row's mix or confirmation.
void Binding::MakeRow() {
  auto* content = recipeContent_.get();
  if (content == nullptr) return;
  // Rows are only appended, so the count so far is the new row's fixed position. The same number
  // goes into its name and its click and hover calls, and it matches the position in the display's
  // rows that Write shows there.
  const int k = static_cast<int>(rows_.size());
  const std::string name = RecipeRow(k);
  auto& row = content->Add<ui::Button>(name, ui::Rect::Sized(0, kRowH), "", ui::ButtonStyle::Secondary);
  for (int p = 0; p < 3; ++p) {
    // Write finds the parts by composing the same names, for example "AlchemyRecipeRow3Pot1Letter"
    // for the second pot of the fourth row. A change here has to be made there too.
    const std::string pot = name + "Pot" + std::to_string(p);
    row.Add<ui::Image>(pot, ui::Rect::At(6 + static_cast<float>(p) * 30, 4, 26, 26), "");
    // The letter has the same rectangle as its pot, so it is centred on the colour.
    auto& letter = AddLabel(row, pot + "Letter", ui::Rect::At(6 + static_cast<float>(p) * 30, 4, 26, 26), "", 13,
                            ui::Color::Rgb(0x101010));
    letter.hAlign = ui::HAlign::Center;
    letter.bold = true;
  }
  AddLabel(row, name + "Name", ui::Rect::At(104, 0, 270, kRowH), "", 13, kText).shrinkToFit = true;
  row.SetOnClick([h = handler_, k] { h(Action::Row, k); });
  OnHover(
      row.Ref(), [h = handler_, k] { h(Action::RowHover, k); }, [h = handler_] { h(Action::Leave, 0); });
  // Kept even when the list shrinks. Write hides surplus rows and uses them again when the list
  // grows.
  rows_.push_back(row.Ref());
}

// Brings the elements in line with the display. The lab calls it each frame the panel is shown, so
// several texts are compared first and set only when they differ.
void Binding::Write(const AlchemyDisplay& d) {
  static constexpr std::array<std::string_view, 8> kLetters = {"A", "B", "C", "D", "E", "F", "G", "H"};
  for (int k = 0; k < 8; ++k) {
    // With colour letters on, juice 2 holding 120 reads "C: 120"; with them off, just "120".
    const std::string caption = d.letters ? std::string(kLetters[k]) + ": " + d.juices[k] : d.juices[k];
    ui::SetCaption(juice_[k], caption);
  }
  // Sums the three slots' colours for the mixed colour. The alpha is counted apart, because it
  // tells how many slots are filled and not how strong the colours are.
  ui::Color sum{0, 0, 0, 0};
  float alpha = 0;
  for (int k = 0; k < 3; ++k) {
    const int c = d.slots[k];
    // Empty slots hold -1. Any value outside 0 to 7 is treated the same way, so it never reaches
    // the tables of eight colours and letters.
    const bool filled = c >= 0 && c < 8;
    ui::Color color = filled ? PotionColors[c] : kEmptySlot;
    color.a = filled ? 0.5f : 0;
    Tint(slotSwatch_[k], color);
    // An empty slot adds middle grey, not black, so a half-filled mix isn't darkened by its gaps.
    const ui::Color add = filled ? PotionColors[c] : ui::Color{0.5f, 0.5f, 0.5f, 0};
    sum = {sum.r + add.r, sum.g + add.g, sum.b + add.b, 0};
    if (filled) alpha += 0.3334f;
    const std::string caption = filled && d.letters ? std::string(kLetters[c]) : std::string();
    ui::SetCaption(slot_[k], caption);
  }
  // The factor 0.3334 averages three slots. Two slots with red 1 and green 0 plus an empty one
  // give red 2.5 * 0.3334 = 0.83, green 0.5 * 0.3334 = 0.17 and alpha 0.67. Three empty slots give
  // alpha 0, so the mix is invisible.
  Tint(bigMix_, {sum.r * 0.3334f, sum.g * 0.3334f, sum.b * 0.3334f, alpha});
  if (auto* wheel = ui::As<ui::Image>(wheel_)) {
    wheel->SetSprite(d.reverseWheel ? "AlchemyWheelReversed" : "AlchemyWheel");
    wheel->rotation = d.wheelAngle;
  }
  ui::SetText(mixing_, d.mixing);
  ui::SetBar(progress_, static_cast<float>(d.progress));
  ui::SetText(queue_, d.queue);
  ui::SetText(vats_, d.vats);
  ui::SetText(prestiges_, d.prestiges);
  ui::SetText(experiments_, d.experiments);
  ui::SetText(warp_, d.warp);
  ui::SetToggle(autoExperiment_, d.autoExperiment);
  ui::SetToggle(colorChanges_, d.colorChanges);
  ui::SetToggle(reverseWheel_, d.reverseWheel);
  // Set without notifying: onValueChanged would send Action::Sort back to the lab and rebuild the
  // list because of a mere refresh.
  if (auto* s = ui::As<ui::Dropdown>(sort_); s != nullptr && s->Value() != d.sort) s->SetValueWithoutNotify(d.sort);
  // Both panels and both tab buttons follow the one flag, so the lists can't be shown together.
  ui::Show(recipePanel_, d.recipeList);
  ui::Show(bonusPanel_, !d.recipeList);
  if (auto* b = ui::As<ui::Button>(recipesButton_)) b->selected = d.recipeList;
  if (auto* b = ui::As<ui::Button>(bonusesButton_)) b->selected = !d.recipeList;

  while (rows_.size() < d.rows.size()) MakeRow();
  // Goes through the rows made, not the rows wanted. With 12 made and 9 in the display, rows 9 to
  // 11 are switched off, and the rest of the loop is skipped for them.
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    ui::Element* row = rows_[k].get();
    if (row == nullptr) continue;
    row->active = k < d.rows.size();
    if (!row->active) continue;
    const AlchemyRowDisplay& r = d.rows[k];
    const std::string& name = row->Name();
    if (auto* l = row->FindAs<ui::Label>(name + "Name"); l != nullptr && l->Text() != r.name) l->SetText(r.name);
    // The style is set each time because a position isn't tied to a kind: after a sort, the same
    // row may hold a mix where a prestige recipe stood.
    if (auto* b = ui::As<ui::Button>(rows_[k]))
      b->style =
          r.kind == AlchemyRowDisplay::Kind::Special
              ? ui::ButtonStyle::Primary
              : (r.kind == AlchemyRowDisplay::Kind::Prestige ? ui::ButtonStyle::Danger : ui::ButtonStyle::Secondary);
    for (int p = 0; p < 3; ++p) {
      const std::string pot = name + "Pot" + std::to_string(p);
      const bool special = r.kind == AlchemyRowDisplay::Kind::Special;
      // Special recipes are created with colours 0, 0, 0, which would look like three pots of the
      // first colour; they are drawn white instead. For the others, & 7 keeps the index within the
      // eight colours, so 9 would be read as 1.
      const int c = r.colors[p];
      if (auto* image = row->FindAs<ui::Image>(pot))
        image->color = special ? ui::Color{1, 1, 1, 1} : PotionColors[c & 7];
      if (auto* l = row->FindAs<ui::Label>(pot + "Letter")) {
        // A pot's letter, and a special recipe's "*", show only with the colour letters.
        const std::string letter = !d.letters ? std::string() : special ? "*" : std::string(kLetters[c & 7]);
        if (l->Text() != letter) l->SetText(letter);
      }
    }
  }
  for (int id = 0; id < kBonusRows; ++id) {
    ui::Show(bonusRow_[id], d.bonusShown[id]);
    // The text of a hidden bonus isn't refreshed by the lab, so it isn't written either.
    if (!d.bonusShown[id]) continue;
    if (ui::Element* row = bonusRow_[id].get())
      if (auto* l = row->FindAs<ui::Label>(BonusRow(id) + "Text"); l != nullptr && l->Text() != d.bonusTexts[id])
        l->SetText(d.bonusTexts[id]);
  }
  ui::Show(confirmBox_, d.confirmShown);
  // Written only while the box is open, so the text stays as it was once the box closes.
  if (d.confirmShown) ui::SetText(confirmText_, d.confirm);
  ui::SetText(tooltip_, d.tooltip);
  // The help box stands only once something pointed at has written its text (it keeps the last one).
  ui::Show(help_, !d.tooltip.empty());
}

// Runs the lookups and drops the result. No handler is connected and no value is written.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

}  // namespace vork::AlchemyPanel
