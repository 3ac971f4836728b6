// Tree structure, visibility tests and the default layout of elements.
#include "ui/Element.h"

#include <array>

namespace vork::ui {

// Allocated on first use by GetExtras, so an element with no handler or tooltip pays for one
// pointer only.
struct Element::Extras {
  std::array<PointerHandler, kPointerEventTypes> handlers;
  std::string tooltip;
};

namespace {
std::uint64_t nextElementId = 1;  // the interface runs on the main thread only
}  // namespace

Element::Element(std::string name, Rect r, ElementKind kind)
    : rect(r), name_(std::move(name)), id_(nextElementId++), kind_(kind) {}

Element::~Element() { ++treeEdits_; }

// Takes ownership and appends the child last. The returned reference survives later growth of the
// vector, which moves the pointers and not the elements.
Element& Element::Adopt(std::unique_ptr<Element> child) {
  ++treeEdits_;
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

std::unique_ptr<Element> Element::Detach(Element& child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() != &child) continue;
    ++treeEdits_;
    // Ownership is moved out before the erase, which would otherwise destroy the child.
    std::unique_ptr<Element> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
  }
  return nullptr;
}

// Climbs from e to the root, so an element contains itself, and null is contained by nothing.
bool Element::Contains(const Element* e) const {
  for (; e != nullptr; e = e->parent_) {
    if (e == this) return true;
  }
  return false;
}

bool Element::MoveTo(Element& newParent) {
  // A root has no owner to be taken from, and a move into its own subtree would close a loop of
  // parents.
  if (parent_ == nullptr || Contains(&newParent)) return false;
  newParent.Adopt(parent_->Detach(*this));
  return true;
}

// The token is made on the first call and shared by all refs to this element.
ElementRef Element::Ref() {
  if (!life_) life_ = std::make_shared<char>(0);
  return ElementRef(this, life_);
}

// Depth first, starting with this element; among duplicate names the first one met wins.
Element* Element::Find(std::string_view name) {
  if (name_ == name) return this;
  for (const auto& child : children_) {
    if (Element* found = child->Find(name)) return found;
  }
  return nullptr;
}

const Element* Element::Find(std::string_view name) const { return const_cast<Element*>(this)->Find(name); }

bool Element::ActiveInHierarchy() const {
  for (const Element* e = this; e != nullptr; e = e->parent_) {
    if (!e->active) return false;
  }
  return true;
}

VisibilityGroup& Element::Group() {
  if (!group_) group_ = std::make_unique<VisibilityGroup>();
  return *group_;
}

// Group alphas multiply up to the root: 0.5 inside 0.5 gives 0.25.
float Element::EffectiveAlpha() const {
  float alpha = 1;
  for (const Element* e = this; e != nullptr; e = e->parent_) {
    if (e->group_) alpha *= e->group_->alpha;
  }
  return alpha;
}

bool Element::GroupsInteractable() const {
  for (const Element* e = this; e != nullptr; e = e->parent_) {
    if (e->group_ && !e->group_->interactable) return false;
  }
  return true;
}

// Differs from Hidden for a group faded to 0 that still blocks the pointer: it is not seen, but it
// must still be laid out to be hit.
bool Element::Dormant() const { return !active || (group_ && !group_->blocksPointer && group_->alpha <= 0); }

bool Element::Hidden() const { return !active || (group_ && group_->alpha <= 0); }

void Element::Arrange(const Box& box) {
  // Stored first, because the children resolve their rects against it.
  box_ = box;
  ArrangeChildren();
}

void Element::ArrangeChildren() {
  for (const auto& child : children_) {
    // A dormant child and its subtree keep the boxes of their last layout.
    if (child->Dormant()) continue;
    child->Arrange(child->rect.Resolve(box_));
  }
}

Element::Extras& Element::GetExtras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

void Element::On(PointerEventType type, PointerHandler handler) {
  // Something that listens to the pointer must be hit by it.
  if (handler) pointerTarget = true;
  // There is one slot per event type, so a new handler replaces the old one. An empty handler
  // clears the slot but leaves pointerTarget as it was.
  GetExtras().handlers[static_cast<int>(type)] = std::move(handler);
}

void Element::SetTooltip(std::string text) {
  // Clearing a tooltip that was never set allocates nothing.
  if (text.empty() && !extras_) return;
  if (!text.empty()) pointerTarget = true;
  GetExtras().tooltip = std::move(text);
}

const std::string& Element::Tooltip() const {
  // Static, so that a reference can be returned when there are no extras.
  static const std::string kNone;
  return extras_ ? extras_->tooltip : kNone;
}

bool Element::Wants(PointerEventType type) const {
  return extras_ && static_cast<bool>(extras_->handlers[static_cast<int>(type)]);
}

void Element::Handle(PointerEventType type, const PointerEvent& event) {
  if (!extras_) return;
  // Copy: a handler may replace itself while it runs.
  const PointerHandler handler = extras_->handlers[static_cast<int>(type)];
  if (handler) handler(event);
}

}  // namespace vork::ui
