// Binder: finds the named elements of one screen (or one tab) for the code that writes them. A name that is
// missing, taken twice, or held by an element of another type is a fault of the program, not of the player:
// Bind throws a BindError that names the screen and the element, and the tests bind every screen once.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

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
  // The first element of each name under the root, depth first, and whether another follows: one walk of
  // the tree for all of a binding's names instead of one each. Walked again after any tree edit; binders of
  // the same root share it while the tree stays as it was.
  struct Found {
    Element* first = nullptr;
    bool twice = false;
  };
  struct Index {
    std::uint64_t edits = 0;
    std::unordered_map<std::string_view, Found> names;
  };
  static void Collect(Element& e, std::unordered_map<std::string_view, Found>& names);
  // Another binder's index of `root` at this tree state, if one was built lately; with `built`, remembers it.
  static std::shared_ptr<Index> Shared(const Element* root, std::uint64_t edits, const std::shared_ptr<Index>& built);
  Found Lookup(std::string_view name) const;
  Element& Unique(std::string_view name, std::string_view wanted) const;
  [[noreturn]] void Fail(std::string_view name, std::string_view wanted, const Element* found) const;

  Element* root_;
  std::string screen_;
  mutable std::shared_ptr<Index> index_;  // shared by copies of the binder
};

}  // namespace vork::ui
