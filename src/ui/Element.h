// Element: one node of the retained interface tree. The game writes to elements, the front-end draws
// them, and the canvas routes pointer events to them. Elements live as long as their canvas; pooled
// rows are hidden and reused, never freed while the canvas runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/Geometry.h"
#include "ui/VisibilityGroup.h"

namespace vork::ui {

// What an element is; each widget class states its own as `kKind` (a binder checks it by name).
enum class ElementKind : std::uint8_t {
  Container,
  Panel,
  Label,
  Button,
  Image,
  Slider,
  Toggle,
  ToggleGroup,
  Dropdown,
  InputField,
  LayoutGroup,
  ScrollView,
  RecyclingList
};

enum class PointerButton : std::uint8_t { Left, Right, Middle };
enum class PointerEventType : std::uint8_t { Enter, Exit, Down, Up, Click, Drag };
inline constexpr int kPointerEventTypes = 6;

struct PointerEvent {
  Vec2 position;  // canvas pixels
  Vec2 delta;     // movement since the last event (drag)
  PointerButton button = PointerButton::Left;
};

using PointerHandler = std::function<void(const PointerEvent&)>;

class ScrollState;
class Element;

// A reference that turns empty when the element is destroyed (pooled items destroyed elsewhere).
class ElementRef {
 public:
  ElementRef() = default;
  Element* get() const { return alive_.expired() ? nullptr : element_; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  friend class Element;
  ElementRef(Element* e, std::weak_ptr<void> alive) : element_(e), alive_(std::move(alive)) {}
  Element* element_ = nullptr;
  std::weak_ptr<void> alive_;
};

class Element {
 public:
  Element(std::string name, Rect rect) : Element(std::move(name), rect, ElementKind::Container) {}
  virtual ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  const std::string& Name() const { return name_; }
  // Unique for the program's run, never reused (a front-end's caches key on it, not on the address).
  std::uint64_t Id() const { return id_; }
  void Rename(std::string name) {
    name_ = std::move(name);
    ++treeEdits_;
  }
  // Counts every change of any tree's names or shape (an element made, renamed, moved or gone), so a lookup
  // cache knows when it is stale.
  static std::uint64_t TreeEdits() { return treeEdits_; }
  ElementKind Kind() const { return kind_; }
  Element* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Element>>& Children() const { return children_; }

  // Creates a child of type T (constructed with name, rect, args...) and returns it.
  template <class T, class... Args>
  T& Add(std::string name, Rect rect, Args&&... args) {
    auto child = std::make_unique<T>(std::move(name), rect, std::forward<Args>(args)...);
    T& ref = *child;
    Adopt(std::move(child));
    return ref;
  }
  Element& Adopt(std::unique_ptr<Element> child);
  // Moves this element (with its subtree) to the end of `newParent`'s children. Refused (false) for the
  // root, and when `newParent` lies inside this subtree.
  bool MoveTo(Element& newParent);
  bool Contains(const Element* e) const;  // e is this element or below it
  ElementRef Ref();

  // Depth-first search of this subtree (this element included); nullptr when absent.
  Element* Find(std::string_view name);
  const Element* Find(std::string_view name) const;
  template <class T>
  T* FindAs(std::string_view name) {
    return dynamic_cast<T*>(Find(name));
  }

  Rect rect;
  bool active = true;
  bool pointerTarget = false;  // hit by the pointer (a panel background, a button, ...)

  void SetActive(bool on) { active = on; }
  bool ActiveInHierarchy() const;

  // Optional visibility group on this element (created on first use).
  VisibilityGroup& Group();
  const VisibilityGroup* GroupIfAny() const { return group_.get(); }
  float EffectiveAlpha() const;     // product of the groups up to the root
  bool GroupsInteractable() const;  // no group above says not interactable
  // Skipped by layout and hit-testing: inactive, or closed by a group that lets the pointer through.
  bool Dormant() const;
  // Skipped by drawing: inactive or fully transparent.
  bool Hidden() const;

  // The box computed by the last layout pass.
  const Box& WorldBox() const { return box_; }
  // Lays this element out in `box` and then its children.
  void Arrange(const Box& box);
  // Size a layout group uses for this element; layout groups that fit their content override it.
  virtual Vec2 PreferredSize() const { return rect.size; }

  // Handlers set by the game; any element can carry them.
  void On(PointerEventType type, PointerHandler handler);
  // Text shown in the pointer tooltip while the pointer is over this element ("" for none).
  void SetTooltip(std::string text);
  const std::string& Tooltip() const;

  // Event routing (the canvas calls these). Wants: this element takes the event rather than passing it
  // on to its parent. Built-in controls override both and call the base for the game's handlers.
  virtual bool Wants(PointerEventType type) const;
  virtual void Handle(PointerEventType type, const PointerEvent& event);
  virtual ScrollState* Scroller() { return nullptr; }

 protected:
  // A widget's own class states its kind: ui::As trusts a matching kind without a type check.
  Element(std::string name, Rect rect, ElementKind kind);
  // Places the active children; the default resolves each child's rect in this element's box.
  virtual void ArrangeChildren();
  void SetBox(const Box& box) { box_ = box; }

  friend class Canvas;
  std::unique_ptr<Element> Detach(Element& child);

 private:
  struct Extras;  // handlers and tooltip, allocated only for elements that have them
  Extras& GetExtras();

  std::string name_;
  static inline std::uint64_t treeEdits_ = 0;  // the interface runs on the main thread only
  std::uint64_t id_;
  ElementKind kind_;
  Element* parent_ = nullptr;
  std::vector<std::unique_ptr<Element>> children_;
  std::unique_ptr<VisibilityGroup> group_;
  std::unique_ptr<Extras> extras_;
  std::shared_ptr<void> life_;  // made for the first ElementRef; released with the element
  Box box_;
};

}  // namespace vork::ui
