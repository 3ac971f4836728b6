// ElementWrites: the writes a screen's binding makes through the references it keeps (a binding binds with
// `Binder::Bind<T>` once and keeps `.Ref()`). A reference whose element was destroyed since (a pooled row, a
// torn-down screen) is skipped. A reference to an element of another type than the write needs is a fault of
// the program, like a wrong binding: it throws BindError naming the element, and the tests find it.
//   ui::SetText(title_, d.title);  ui::SetBar(hp_, d.hp);  ui::Show(lock_, d.locked);  ui::SetCaption(go_, d.go);
//   if (auto* b = ui::As<ui::Button>(toggle_)) b->selected = d.on;
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "ui/Binder.h"
#include "ui/Element.h"

namespace vork::ui {

[[noreturn]] void FailWrongType(const Element& found, std::string_view wanted);

// The element as a T; nullptr once it is destroyed.
template <class T>
T* As(const ElementRef& ref) {
  Element* e = ref.get();
  if (e == nullptr) return nullptr;
  // Only a widget's own class gives an element its kind (the constructor that takes one is protected), and a
  // final widget has no subclass that could carry it, so a matching kind answers the cast without the RTTI
  // walk (these writes run for every shown element every frame).
  if constexpr (std::is_final_v<T> && requires { T::kKind; })
    if (e->Kind() == T::kKind) return static_cast<T*>(e);
  if (auto* t = dynamic_cast<T*>(e)) return t;
  FailWrongType(*e, TypeName<T>());
}

// A label's text, changed only when it differs. True when it changed.
bool SetText(const ElementRef& label, std::string_view text);
// A button's caption, changed only when it differs.
void SetCaption(const ElementRef& button, std::string_view text);
// A display slider's value, without calling its change handler.
void SetBar(const ElementRef& slider, float value);
// Shows or hides an element (its `active`).
void Show(const ElementRef& element, bool shown);
// A button's click handler.
void OnClick(const ElementRef& button, std::function<void()> action);
// A toggle's state, without calling its change handler.
void SetToggle(const ElementRef& toggle, bool on);
// An element's hover text, changed only when it differs.
void SetTooltip(const ElementRef& element, std::string_view text);
// Whether a button can act now: drawn live with `liveTip`, or disabled with `whyNot` as its hover text.
void SetLive(const ElementRef& button, bool canAct, std::string_view whyNot, std::string_view liveTip = {});

}  // namespace vork::ui
