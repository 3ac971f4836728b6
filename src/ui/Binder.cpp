#include "ui/Binder.h"

namespace vork::ui {
namespace {

// Depth-first, this element first; stops at the second match, which is all a binder needs to know.
void Collect(Element& e, std::string_view name, Element*& first, bool& twice) {
  if (e.Name() == name) {
    if (first != nullptr) {
      twice = true;
      return;
    }
    first = &e;
  }
  for (const auto& child : e.Children()) {
    if (twice) return;
    Collect(*child, name, first, twice);
  }
}

}  // namespace

std::string_view KindName(ElementKind kind) {
  switch (kind) {
    case ElementKind::Container: return "Container";
    case ElementKind::Panel: return "Panel";
    case ElementKind::Label: return "Label";
    case ElementKind::Button: return "Button";
    case ElementKind::Image: return "Image";
    case ElementKind::Slider: return "Slider";
    case ElementKind::Toggle: return "Toggle";
    case ElementKind::ToggleGroup: return "ToggleGroup";
    case ElementKind::Dropdown: return "Dropdown";
    case ElementKind::InputField: return "InputField";
    case ElementKind::LayoutGroup: return "LayoutGroup";
    case ElementKind::ScrollView: return "ScrollView";
    case ElementKind::RecyclingList: return "RecyclingList";
  }
  return "element";
}

Element& Binder::Unique(std::string_view name, std::string_view wanted) const {
  Element* first = nullptr;
  bool twice = false;
  Collect(*root_, name, first, twice);
  if (twice) {
    throw BindError(screen_ + ": more than one element named \"" + std::string(name) + "\"; the " +
                    std::string(wanted) + " to bind is ambiguous");
  }
  if (first == nullptr) Fail(name, wanted, nullptr);
  return *first;
}

void Binder::Fail(std::string_view name, std::string_view wanted, const Element* found) const {
  std::string text = screen_ + ": no " + std::string(wanted) + " named \"" + std::string(name) + "\"";
  if (found != nullptr) text += " (the element of that name is a " + std::string(KindName(found->Kind())) + ")";
  throw BindError(text);
}

void Binder::ExpectAbsent(std::string_view name, std::string_view why) const {
  Element* first = nullptr;
  bool twice = false;
  Collect(*root_, name, first, twice);
  if (first != nullptr) {
    throw BindError(screen_ + ": \"" + std::string(name) + "\" is on the screen but left unbound (" + std::string(why) +
                    "): bind it");
  }
}

}  // namespace vork::ui
