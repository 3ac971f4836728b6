/*
 * Writes values into widgets through references that may have emptied. A destroyed element is
 * skipped, while one of the wrong class ends in FailWrongType by way of As. The text, caption,
 * toggle and tooltip writes compare with the present value first, so a binding can repeat them
 * each frame and the setter runs just on a change.
 */
#include "ui/ElementWrites.h"

#include <string>

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

namespace vork::ui {

void FailWrongType(const Element& found, std::string_view wanted) {
  throw BindError("\"" + found.Name() + "\" is a " + std::string(KindName(found.Kind())) + ", written as a " +
                  std::string(wanted));
}

bool SetText(const ElementRef& label, std::string_view text) {
  auto* l = As<Label>(label);
  if (l == nullptr || l->Text() == text) return false;
  l->SetText(text);
  return true;
}

void SetCaption(const ElementRef& button, std::string_view text) {
  if (auto* b = As<Button>(button); b != nullptr && b->Caption().Text() != text) b->SetCaption(text);
}

void SetBar(const ElementRef& slider, float value) {
  if (auto* s = As<Slider>(slider)) s->SetValueWithoutNotify(value);
}

void Show(const ElementRef& element, bool shown) {
  if (Element* e = element.get()) e->active = shown;
}

void OnClick(const ElementRef& button, std::function<void()> action) {
  if (auto* b = As<Button>(button)) b->SetOnClick(std::move(action));
}

void SetToggle(const ElementRef& toggle, bool on) {
  if (auto* t = As<Toggle>(toggle); t != nullptr && t->IsOn() != on) t->SetIsOnWithoutNotify(on);
}

void SetTooltip(const ElementRef& element, std::string_view text) {
  if (Element* e = element.get(); e != nullptr && e->Tooltip() != text) e->SetTooltip(std::string(text));
}

void SetLive(const ElementRef& button, bool canAct, std::string_view whyNot, std::string_view liveTip) {
  auto* b = As<Button>(button);
  if (b == nullptr) return;
  b->interactable = canAct;
  // The text is replaced in both cases, so a button that turns live with the default empty liveTip
  // also loses the reason it showed while disabled.
  SetTooltip(button, canAct ? liveTip : whyNot);
}

}  // namespace vork::ui
