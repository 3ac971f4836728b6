/*
 * Builds the lab tab's elements and connects them to a handler, holding none of the lab's amounts
 * itself. Build places and names the elements, and a Binding later finds them by those names, so a
 * name changed on one side must change on the other. Input leaves through the function given to
 * SetHandler, as an Action with a number and a text. Output comes back through Write, which copies
 * a SlimeLabDisplay into the elements.
 */
#include "companions/SlimeLabPanel.h"

#include "core/base/StringUtils.h"
#include "core/screen/ScreenStyle.h"
#include "economy/ManaInputPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::SlimeLabPanel {
namespace {

// The tab's content is 1352 x 432: the strip, the conversion card, the six labs in two rows, the tooltip card.
constexpr float kConvertX = ManaInputPanel::kWidth + 8, kConvertW = 260, kLabsX = kConvertX + kConvertW + 8;
constexpr float kTipW = 230, kTipX = 1352 - kTipW, kGap = 6;
// Three columns share the width between the conversion card and the tooltip card, less a margin of
// 8 and two gaps. Two rows of 213 and one gap of 6 fill the height of 432.
constexpr float kCardW = (kTipX - 8 - kLabsX - 2 * kGap) / 3, kCardH = 213;
constexpr ui::Color kText = ui::Color::Rgb(0xE8E0D0);

ui::Label& AddLabel(ui::Element& parent, const std::string& name, ui::Rect rect, std::string text, float size,
                    ui::Color color = kText) {
  auto& label = parent.Add<ui::Label>(name, rect, std::move(text), size);
  label.color = color;
  label.shrinkToFit = true;
  return label;
}

void OnEnter(const ui::ElementRef& ref, std::function<void()> enter) {
  // A ref without an element is skipped; otherwise the listener keeps its own copy of enter.
  if (ui::Element* e = ref.get()) e->On(ui::PointerEventType::Enter, [enter](const ui::PointerEvent&) { enter(); });
}

// The captions are fixed text. The two balances, the two fields and the two buttons are looked up
// again by name in Binding's constructor.
void BuildConvert(ui::Element& content) {
  auto& card =
      content.Add<ui::Panel>("SlimeLabConvertCard", ui::Rect::At(kConvertX, 0, kConvertW, 432), ui::PanelStyle::Card);
  AddLabel(card, "SlimeLabPetFoodCaption", ui::Rect::At(10, 8, 240, 18), "Pet Food", 12, screen::kDimText);
  AddLabel(card, "CurrentPetFoodText", ui::Rect::At(10, 26, 240, 22), "0", 15).bold = true;
  AddLabel(card, "SlimeLabSlimeFoodCaption", ui::Rect::At(10, 54, 240, 18), "Slime Food", 12, screen::kDimText);
  AddLabel(card, "CurrentSlimeFoodText", ui::Rect::At(10, 72, 240, 22), "0", 15).bold = true;
  AddLabel(card, "SlimeLabPetFoodInputCaption", ui::Rect::At(10, 110, 240, 18), "Pet food to convert", 12,
           screen::kDimText);
  card.Add<ui::InputField>("PetFoodInput", ui::Rect::At(10, 128, 240, 32), "0");
  AddLabel(card, "SlimeLabSlimeFoodInputCaption", ui::Rect::At(10, 168, 240, 18), "Slime food to make", 12,
           screen::kDimText);
  card.Add<ui::InputField>("SlimeFoodInput", ui::Rect::At(10, 186, 240, 32), "0");
  card.Add<ui::Button>("SlimeLabMaxButton", ui::Rect::At(10, 230, 116, 36), "Max", ui::ButtonStyle::Secondary);
  card.Add<ui::Button>("SlimeLabConvertButton", ui::Rect::At(134, 230, 116, 36), "Convert");
}

void BuildLabs(ui::Element& content) {
  for (int k = 0; k < 6; ++k) {
    // The remainder picks the column and the quotient the row: lab 4 lands in column 1 of row 1,
    // the middle of the lower row.
    const float x = kLabsX + static_cast<float>(k % 3) * (kCardW + kGap);
    const float y = static_cast<float>(k / 3) * (kCardH + kGap);
    const std::string n = LabCard(k);
    auto& card = content.Add<ui::Panel>(n, ui::Rect::At(x, y, kCardW, kCardH), ui::PanelStyle::Card);
    // SetHandler listens for the pointer entering the card as a whole, so the card itself is made
    // a target.
    card.pointerTarget = true;
    // Lab 0 gets its lasting title here; the others start empty and are named by Write, which
    // skips lab 0.
    auto& title = AddLabel(card, n + "Name", ui::Rect::At(10, 6, kCardW - 20, 24), k == 0 ? "Slime Attack" : "", 15,
                           screen::kGoldText);
    title.bold = true;
    ui::AddBar(card, n + "Slider", ui::Rect::At(10, 38, kCardW - 20, 12), screen::kExpGreen);
    AddLabel(card, n + "FoodCaption", ui::Rect::At(10, 60, 50, 20), "Food", 12, screen::kDimText);
    AddLabel(card, n + "FoodText", ui::Rect::At(62, 60, kCardW - 72, 20), "0", 14);
    AddLabel(card, n + "LevelCaption", ui::Rect::At(10, 84, 50, 20), "Level", 12, screen::kDimText);
    AddLabel(card, n + "LevelText", ui::Rect::At(62, 84, kCardW - 72, 20), "0", 14);
    card.Add<ui::Button>(n + "LowerButton", ui::Rect::At(10, 120, 60, 34), "-", ui::ButtonStyle::Secondary);
    card.Add<ui::Button>(n + "AddButton", ui::Rect::At(kCardW - 70, 120, 60, 34), "+");
  }
}

}  // namespace

// Also the prefix of the card's parts: k = 2 gives SlimeLab2Card, whose add button is
// SlimeLab2CardAddButton. BuildLabs and Binding both call this, which keeps their names equal.
std::string LabCard(int k) { return "SlimeLab" + std::to_string(k) + "Card"; }

void Build(ui::Element& content) {
  ManaInputPanel::Build(content, "SlimesLabFeature", 0, 0);
  BuildConvert(content);
  BuildLabs(content);
  auto& help = content.Add<ui::Panel>("SlimeLabHelp", ui::Rect::At(kTipX, 0, kTipW, 432), ui::PanelStyle::Inset);
  AddLabel(help, "SlimeLabTooltipText1", ui::Rect::Fill(10, 10, 10, 10), "", 14).vAlign = ui::VAlign::Top;
}

// The Binding is dropped at once, so this call performs the lookups and sets no handler.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

Binding::Binding(const ui::Binder& tab) {
  for (int k = 0; k < 6; ++k) {
    const std::string n = LabCard(k);
    // The braces fill Card by position, so this order must follow the order of its fields.
    cards_[k] = {tab.Bind<ui::Panel>(n).Ref(),
                 tab.Bind<ui::Label>(n + "Name").Ref(),
                 tab.Bind<ui::Slider>(n + "Slider").Ref(),
                 tab.Bind<ui::Label>(n + "FoodText").Ref(),
                 tab.Bind<ui::Label>(n + "LevelText").Ref(),
                 tab.Bind<ui::Button>(n + "AddButton").Ref(),
                 tab.Bind<ui::Button>(n + "LowerButton").Ref()};
  }
  petFood_ = tab.Bind<ui::Label>("CurrentPetFoodText").Ref();
  slimeFood_ = tab.Bind<ui::Label>("CurrentSlimeFoodText").Ref();
  petInput_ = tab.Bind<ui::InputField>("PetFoodInput").Ref();
  slimeInput_ = tab.Bind<ui::InputField>("SlimeFoodInput").Ref();
  max_ = tab.Bind<ui::Button>("SlimeLabMaxButton").Ref();
  convert_ = tab.Bind<ui::Button>("SlimeLabConvertButton").Ref();
  tooltip_ = tab.Bind<ui::Label>("SlimeLabTooltipText1").Ref();
}

void Binding::SetHandler(std::function<void(Action, int, std::string_view)> handler) {
  // Stored before the lambdas below run, because they copy handler_ into each listener. The
  // listeners then use their own copy and do not reach back into this Binding.
  handler_ = std::move(handler);
  auto click = [this](const ui::ElementRef& e, Action a, int index = 0) {
    ui::OnClick(e, [h = handler_, a, index] { h(a, index, {}); });
  };
  auto hover = [this](const ui::ElementRef& e, int id) {
    OnEnter(e, [h = handler_, id] { h(Action::Hover, id, {}); });
  };
  for (int k = 0; k < 6; ++k) {
    click(cards_[k].add, Action::Add, k);
    click(cards_[k].lower, Action::Lower, k);
    // Hover sends a tooltip id, not a lab: labs 0 to 5 become 2 to 7, the ids SlimeLab::MouseOver
    // expects. The convert button is 1 and the fields are 8 and 9.
    hover(cards_[k].card, 2 + k);
  }
  click(max_, Action::Max);
  click(convert_, Action::Convert);
  hover(convert_, 1);
  hover(petInput_, 8);
  hover(slimeInput_, 9);
  auto field = [this](const ui::ElementRef& ref, Action a) {
    auto* f = ui::As<ui::InputField>(ref);
    if (f == nullptr) return;
    f->onValidateInput = [](const std::string& text, int at, char c) {
      return StringUtils::ValidateInput(text, at, c);
    };
    // The handler receives a view of the field's text, so it must copy what it wants to keep after
    // the call.
    f->onValueChanged = [h = handler_, a](const std::string& text) { h(a, 0, text); };
    f->onEndEdit = [h = handler_](const std::string&) { h(Action::EditEnded, 0, {}); };
  };
  field(petInput_, Action::PetInput);
  field(slimeInput_, Action::SlimeInput);
}

void Binding::Write(const SlimeLabDisplay& d) {
  for (int k = 0; k < 6; ++k) {
    const Card& c = cards_[k];
    if (k > 0) ui::SetText(c.name, d.names[k]);
    ui::SetBar(c.slider, d.progress[k]);
    ui::SetText(c.food, d.food[k]);
    ui::SetText(c.level, d.level[k]);
    // Both buttons follow the lab's one unlock flag and share the locked tip.
    for (const ui::ElementRef* ref : {&c.add, &c.lower}) ui::SetLive(*ref, d.unlocked[k], d.lockedTip);
  }
  ui::SetText(petFood_, d.petFood);
  ui::SetText(slimeFood_, d.slimeFood);
  // The fields take the lab's texts without raising their change handlers again.
  if (auto* f = ui::As<ui::InputField>(petInput_); f != nullptr && f->Text() != d.petInput)
    f->SetTextWithoutNotify(d.petInput);
  // Comparing first leaves a field alone while its text already matches the display.
  if (auto* f = ui::As<ui::InputField>(slimeInput_); f != nullptr && f->Text() != d.slimeInput)
    f->SetTextWithoutNotify(d.slimeInput);
  ui::SetText(tooltip_, d.tooltip);
}

}  // namespace vork::SlimeLabPanel
