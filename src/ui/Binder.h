// Binder: finds the named elements of one screen (or one tab) for the code that writes them. A name that is
// missing, taken twice, or held by an element of another type is a fault of the program, not of the player:
// Bind throws a BindError that names the screen and the element, and the tests bind every screen once.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/Element.h"

namespace vork::ui {

class BindError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The name a binder's messages use for an element type ("Label", "Button", ...; "element" for any).
std::string_view KindName(ElementKind kind);
template <class T>
constexpr std::string_view TypeName() {
  if constexpr (requires { T::kKind; })
    return KindName(T::kKind);
  else
    return "element";
}

class Binder {
 public:
  // `screen` names the binding code in messages ("HubScreen", "SpellFeature"); `root` is searched.
  Binder(Element& root, std::string screen) : root_(&root), screen_(std::move(screen)) {}

  // The one element called `name` under the root (the root included), as a T.
  template <class T>
  T& Bind(std::string_view name) const {
    Element& e = Unique(name, TypeName<T>());
    if (auto* t = dynamic_cast<T*>(&e)) return *t;
    Fail(name, TypeName<T>(), &e);
  }
  // Refuses a name the screen has: for names the binding knows it leaves unbound on purpose.
  void ExpectAbsent(std::string_view name, std::string_view why) const;

  Element& Root() const { return *root_; }
  const std::string& Screen() const { return screen_; }

 private:
  Element& Unique(std::string_view name, std::string_view wanted) const;
  [[noreturn]] void Fail(std::string_view name, std::string_view wanted, const Element* found) const;

  Element* root_;
  std::string screen_;
};

}  // namespace vork::ui
