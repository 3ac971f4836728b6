// Pointer routing: hover (enter/exit along the element chain), press, release, click and drag, the
// open dropdown's list, text focus and the hover tooltip.
#include "ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "ui/Covers.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"
#include "ui/ScrollView.h"

namespace vork::ui {
namespace {

bool IsAncestorOrSelf(const Element* maybeAncestor, const Element* e) {
  for (; e != nullptr; e = e->Parent()) {
    if (e == maybeAncestor) return true;
  }
  return false;
}

}  // namespace

Canvas::Canvas(Vec2 size) : Element("Canvas", Rect::At(0, 0, size.x, size.y)), size_(size) {}

void Canvas::Resize(Vec2 size) {
  if (!(size.x > 0) || !(size.y > 0)) return;
  size_ = size;
  rect = Rect::At(0, 0, size.x, size.y);
}

void Canvas::Layout() {
  ApplyDestroys();
  Arrange({0, 0, size_.x, size_.y});
}

void Canvas::Destroy(Element& element) {
  if (&element == this || !Contains(&element)) return;
  doomed_.push_back(element.Ref());
}

void Canvas::Forget(const Element& subtree) {
  if (subtree.Contains(hovered_)) hovered_ = subtree.Parent();
  if (subtree.Contains(focused_)) focused_ = nullptr;
  if (subtree.Contains(openDropdown_)) openDropdown_ = nullptr;
  if (subtree.Contains(tooltip_.Owner())) tooltip_.Hide();
  for (Press& p : presses_) {
    if (subtree.Contains(p.press)) p.press = nullptr;
    if (subtree.Contains(p.click)) p.click = nullptr;
    if (subtree.Contains(p.drag)) p.drag = nullptr;
  }
}

void Canvas::ApplyDestroys() {
  while (!doomed_.empty()) {
    std::vector<ElementRef> batch;
    batch.swap(doomed_);
    for (const ElementRef& ref : batch) {
      Element* e = ref.get();
      if (e == nullptr || e->Parent() == nullptr) continue;  // already gone with an ancestor
      Forget(*e);
      e->Parent()->Detach(*e);  // the returned owner frees the subtree here
    }
  }
}

Element* Canvas::HitRec(Element& e, Vec2 p) {
  if (e.Dormant()) return nullptr;
  const VisibilityGroup* group = e.GroupIfAny();
  if (group && !group->blocksPointer) return nullptr;  // the whole subtree lets the pointer through
  const bool inside = e.WorldBox().Contains(p);
  if (e.Scroller() != nullptr && !inside) return nullptr;  // scrolled content is clipped
  const auto& children = e.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (Element* hit = HitRec(**it, p)) return hit;
  }
  return (e.pointerTarget && inside && &e != this) ? &e : nullptr;
}

namespace {
// The front-most element under `p` that takes the pointer, or one above it that lets the pointer through yet has
// a hover text of its own (a lock cover saying what opens what it covers).
Element* TipRec(Element& e, Vec2 p, const Element& canvas) {
  if (e.Dormant()) return nullptr;
  const VisibilityGroup* group = e.GroupIfAny();
  if (group && !group->blocksPointer) return nullptr;
  const bool inside = e.WorldBox().Contains(p);
  if (e.Scroller() != nullptr && !inside) return nullptr;
  const auto& children = e.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (Element* hit = TipRec(**it, p, canvas)) return hit;
  }
  return (inside && &e != &canvas && (e.pointerTarget || !e.Tooltip().empty())) ? &e : nullptr;
}
}  // namespace

Element* Canvas::HitTest(Vec2 p) {
  Layout();
  return HitRec(*this, p);
}

Element* Canvas::FirstWanting(Element* from, PointerEventType type) const {
  for (Element* e = from; e != nullptr; e = e->Parent()) {
    if (e->Wants(type)) return e;
  }
  return nullptr;
}

PointerEvent Canvas::MakeEvent(PointerButton button, Vec2 delta) const { return {pointer_, delta, button}; }

void Canvas::UpdateHover(Element* hit) {
  if (hit == hovered_) return;
  const PointerEvent ev = MakeEvent(PointerButton::Left);
  // Exit the old chain up to (not including) the common ancestor, then enter the new one.
  Element* old = hovered_;
  hovered_ = hit;
  for (Element* e = old; e != nullptr && !IsAncestorOrSelf(e, hit); e = e->Parent()) {
    e->Handle(PointerEventType::Exit, ev);
  }
  for (Element* e = hit; e != nullptr && !IsAncestorOrSelf(e, old); e = e->Parent()) {
    e->Handle(PointerEventType::Enter, ev);
  }
}

// Under an opaque cover of the whole canvas (the loading cover, the pre-loader): not drawn. Clicks still reach it
// (nothing behind the loading cover waits for it to go), but its tooltip would float over the cover.
bool Canvas::UnderCover(const Element& e) const {
  const Element* top = &e;
  while (top->Parent() != nullptr && top->Parent() != this) top = top->Parent();
  const std::size_t first = FirstUncoveredChild(*this);
  if (first == 0) return false;
  const auto& children = Children();
  for (std::size_t i = 0; i < first && i < children.size(); ++i) {
    if (children[i].get() == top) return true;
  }
  return false;
}

void Canvas::UpdateTooltip() {
  const Element* owner = nullptr;
  if (const Element* top = TipRec(*this, pointer_, *this); top != nullptr && !top->pointerTarget) owner = top;
  for (const Element* e = hovered_; owner == nullptr && e != nullptr; e = e->Parent()) {
    if (!e->Tooltip().empty()) {
      owner = e;
      break;
    }
  }
  if (owner != nullptr && UnderCover(*owner)) owner = nullptr;
  if (owner != nullptr) {
    tooltip_.SetOwner(owner);
    tooltip_.Text(owner->Tooltip());
    tooltip_.Show();
  } else if (tooltip_.Owner() != nullptr) {
    tooltip_.Hide();  // only hide what hovering showed; game-driven tooltips stay
  }
  tooltip_.SetAnchor(pointer_);
}

namespace {

// The shown part of the grid or list `control` is a cell of: the cells beside it of its own size that the pointer
// takes too, three of them at least; none for a control on its own.
std::optional<Box> CellsAround(const Element& control) {
  const Element* parent = control.Parent();
  if (parent == nullptr) return std::nullopt;
  const Box c = control.WorldBox();
  Box all = c;
  int cells = 0;
  for (const auto& sibling : parent->Children()) {
    const Box b = sibling->WorldBox();
    if (!sibling->pointerTarget || sibling->Dormant() || std::abs(b.w - c.w) > 0.5f || std::abs(b.h - c.h) > 0.5f)
      continue;
    ++cells;
    const float right = std::max(all.Right(), b.Right()), bottom = std::max(all.Bottom(), b.Bottom());
    all.x = std::min(all.x, b.x), all.y = std::min(all.y, b.y);
    all.w = right - all.x, all.h = bottom - all.y;
  }
  if (cells < 3) return std::nullopt;
  for (const Element* p = parent; p != nullptr; p = p->Parent()) {
    if (p->Kind() == ElementKind::ScrollView || p->Kind() == ElementKind::RecyclingList)
      all = all.Intersect(p->WorldBox());  // the cells scrolled out of view are not looked at
  }
  return all;
}

}  // namespace

Box Canvas::TooltipBox(Vec2 size) const {
  const Element* control = tooltip_.Owner() != nullptr ? tooltip_.Owner() : hovered_;
  const Vec2 at = tooltip_.Anchor();
  const Box box = control != nullptr ? control->WorldBox() : Box{at.x, at.y, 0, 0};
  std::vector<Box> keepClear = tooltip_.KeepClearBoxes();
  // A cell of a grid (the bags) or a list: the window opens beside the grid where it can, over none of the cells
  // the player looks at next.
  if (control != nullptr)
    if (const std::optional<Box> cells = CellsAround(*control); cells && cells->w > 0 && cells->h > 0)
      keepClear.push_back(*cells);
  return TooltipWindow::Place(size, at, box, keepClear, size_);
}

void Canvas::PointerMove(Vec2 p) {
  Layout();
  const Vec2 delta{p.x - pointer_.x, p.y - pointer_.y};
  const bool moved = delta.x != 0 || delta.y != 0;
  pointer_ = p;
  // What an opaque cover hides is not hovered: its Enter would put up the game's own tooltip over the cover.
  Element* hit = HitRec(*this, p);
  if (hit != nullptr && UnderCover(*hit)) hit = nullptr;
  UpdateHover(hit);
  UpdateTooltip();
  if (!moved) return;
  for (std::size_t b = 0; b < presses_.size(); ++b) {
    Press& press = presses_[b];
    if (!press.held || press.drag == nullptr) continue;
    if (!press.dragging) {
      const float dx = p.x - press.downAt.x, dy = p.y - press.downAt.y;
      if (std::sqrt(dx * dx + dy * dy) < kDragThreshold) continue;
      press.dragging = true;
      // A drag taken by someone else (a scroll view around a button) cancels the press's click.
      if (press.drag != press.press && press.press != nullptr) {
        press.press->Handle(PointerEventType::Up, MakeEvent(static_cast<PointerButton>(b)));
        press.press = nullptr;
        press.click = nullptr;
      }
    }
    press.drag->Handle(PointerEventType::Drag, MakeEvent(static_cast<PointerButton>(b), delta));
  }
}

bool Canvas::DropdownDown(Press& press) {
  if (openDropdown_ != nullptr && !openDropdown_->IsExpanded()) openDropdown_ = nullptr;
  if (openDropdown_ == nullptr) return false;
  if (openDropdown_->WorldBox().Contains(pointer_)) return false;  // its own click closes it
  press.dropdownPick = -2;
  const int n = static_cast<int>(openDropdown_->Options().size());
  for (int i = 0; i < n; ++i) {
    if (openDropdown_->OptionBox(i, size_.y).Contains(pointer_)) press.dropdownPick = i;
  }
  press.held = true;
  return true;
}

void Canvas::RememberDropdown(Element* clicked) {
  auto* dd = dynamic_cast<Dropdown*>(clicked);
  if (dd != nullptr && dd->IsExpanded()) {
    if (openDropdown_ != nullptr && openDropdown_ != dd) openDropdown_->Hide();
    openDropdown_ = dd;
  } else if (dd != nullptr && dd == openDropdown_) {
    openDropdown_ = nullptr;
  }
}

void Canvas::PointerDown(PointerButton button) {
  Layout();
  Press& press = presses_[static_cast<std::size_t>(button)];
  press = Press{};
  press.downAt = pointer_;
  if (DropdownDown(press)) return;  // the open list is modal: it takes the press

  Element* hit = HitRec(*this, pointer_);
  UpdateHover(hit);
  press.held = true;
  press.press = FirstWanting(hit, PointerEventType::Down);
  press.click = FirstWanting(hit, PointerEventType::Click);
  press.drag = FirstWanting(hit, PointerEventType::Drag);

  if (button == PointerButton::Left) {
    // Pressing anywhere moves the text focus: to the field pressed, or away from any field.
    auto* field = dynamic_cast<InputField*>(press.click);
    Focus(field != nullptr && field->IsInteractable() ? field : nullptr);
  }
  if (press.press != nullptr) press.press->Handle(PointerEventType::Down, MakeEvent(button));
}

void Canvas::PointerUp(PointerButton button) {
  Layout();
  Press& press = presses_[static_cast<std::size_t>(button)];
  if (!press.held) return;
  press.held = false;
  if (press.dropdownPick != -1) {
    Dropdown* dd = openDropdown_;
    openDropdown_ = nullptr;
    if (dd != nullptr) {
      dd->Hide();
      if (press.dropdownPick >= 0) dd->SetValue(press.dropdownPick);
    }
    press = Press{};
    return;
  }
  const PointerEvent ev = MakeEvent(button);
  Element* const pressed = press.press;
  Element* const clickTarget = press.click;
  press = Press{};
  if (pressed != nullptr) pressed->Handle(PointerEventType::Up, ev);
  if (clickTarget == nullptr) return;
  // Click only when released over the element that took the press.
  Element* hit = HitRec(*this, pointer_);
  if (FirstWanting(hit, PointerEventType::Click) != clickTarget) return;
  clickTarget->Handle(PointerEventType::Click, ev);
  RememberDropdown(clickTarget);
}

void Canvas::Wheel(float notches) {
  Layout();
  for (Element* e = HitRec(*this, pointer_); e != nullptr; e = e->Parent()) {
    if (ScrollState* s = e->Scroller()) {
      s->ScrollBy({0, -notches * s->wheelStep});
      return;
    }
  }
}

void Canvas::CancelPointer() {
  for (std::size_t b = 0; b < presses_.size(); ++b) {
    Press& press = presses_[b];
    Element* pressed = press.held ? press.press : nullptr;
    press = Press{};
    if (pressed != nullptr) pressed->Handle(PointerEventType::Up, MakeEvent(static_cast<PointerButton>(b)));
  }
}

void Canvas::ClickAt(Vec2 p, PointerButton button) {
  PointerMove(p);
  PointerDown(button);
  PointerUp(button);
}

void Canvas::Focus(InputField* field) {
  if (field == focused_) return;
  InputField* old = focused_;
  focused_ = nullptr;
  if (old != nullptr) old->EndEdit();
  if (field != nullptr) {
    field->Focus();
    if (field->IsFocused()) focused_ = field;
  }
}

void Canvas::TextInput(std::string_view utf8) {
  if (focused_ == nullptr) return;
  focused_->Insert(utf8);
}

void Canvas::EditKeyPressed(EditKey key) {
  if (focused_ == nullptr) return;
  switch (key) {
    case EditKey::Backspace: focused_->Backspace(); break;
    case EditKey::Delete: focused_->Delete(); break;
    case EditKey::Left: focused_->MoveCaret(-1); break;
    case EditKey::Right: focused_->MoveCaret(1); break;
    case EditKey::Home: focused_->CaretHome(); break;
    case EditKey::End: focused_->CaretEnd(); break;
    case EditKey::Submit: {
      InputField* field = focused_;
      Focus(nullptr);
      if (field->onSubmit) field->onSubmit(field->Text());
      break;
    }
    case EditKey::Cancel: Focus(nullptr); break;
  }
}

}  // namespace vork::ui
