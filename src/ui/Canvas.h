// Canvas: the root of the interface tree. It lays the tree out, hit-tests it and routes pointer and
// text input to the elements, so the game reacts to clicks without any renderer (tests click headless).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "ui/Element.h"
#include "ui/TooltipWindow.h"

namespace vork::ui {

class Dropdown;
class InputField;

inline constexpr Vec2 kReferenceResolution{1400, 720};

class Canvas : public Element {
 public:
  explicit Canvas(Vec2 size = kReferenceResolution);

  // Canvas size in reference pixels (the front-end keeps the height at 720 and widens with the window).
  void Resize(Vec2 size);
  Vec2 Size() const { return size_; }
  void Layout();

  // Topmost pointer target under p (clipped by scroll views), or nullptr.
  Element* HitTest(Vec2 p);

  // Pointer input in canvas pixels. Each call lays the tree out first, so the boxes are current.
  void PointerMove(Vec2 p);
  void PointerDown(PointerButton button);
  void PointerUp(PointerButton button);
  void Wheel(float notches);                                         // positive scrolls up
  void ClickAt(Vec2 p, PointerButton button = PointerButton::Left);  // move, down, up
  // Lets go of every held button without clicking (the window lost the focus mid-press).
  void CancelPointer();
  Vec2 PointerPosition() const { return pointer_; }
  Element* Hovered() const { return hovered_; }

  // Text input goes to the focused field; while one is focused, game keys are suppressed.
  InputField* FocusedField() const { return focused_; }
  bool TextFieldFocused() const { return focused_ != nullptr; }
  void Focus(InputField* field);  // nullptr ends the current edit
  void TextInput(std::string_view utf8);
  enum class EditKey { Backspace, Delete, Left, Right, Home, End, Submit, Cancel };
  void EditKeyPressed(EditKey key);

  // Destroys the element and its subtree at the next layout or pointer call, never in the middle of an
  // event, and forgets every reference the canvas holds into it. The canvas itself cannot be destroyed.
  void Destroy(Element& element);
  void ApplyDestroys();

  Dropdown* OpenDropdown() const { return openDropdown_; }
  // The hover tooltip as it stands now: it shows what the element under the pointer says at this moment, so a
  // text changed, cleared or given while the pointer rests on it is read here, not only when the pointer moves.
  TooltipWindow& Tooltip() {
    UpdateTooltip();
    return tooltip_;
  }
  // The box the tooltip window of `size` is drawn in: beside the element it describes (the one whose hover text it
  // shows, else the one the pointer is on, for a text the game put up) and the boxes it keeps clear of.
  Box TooltipBox(Vec2 size) const;

  static constexpr float kDragThreshold = 5;  // pixels before a press becomes a drag

 private:
  struct Press {
    Element* press = nullptr;  // took Down, gets Up
    Element* click = nullptr;  // gets Click if the pointer is released over it
    Element* drag = nullptr;
    Vec2 downAt;
    bool held = false;
    bool dragging = false;
    int dropdownPick = -1;  // -1 none, -2 outside the open list, else the option
  };

  Element* HitRec(Element& e, Vec2 p);
  void UpdateHover(Element* hit);
  bool UnderCover(const Element& e) const;
  void UpdateTooltip();
  Element* FirstWanting(Element* from, PointerEventType type) const;
  PointerEvent MakeEvent(PointerButton button, Vec2 delta = {}) const;
  bool DropdownDown(Press& press);
  void RememberDropdown(Element* clicked);

  void Forget(const Element& subtree);

  std::vector<ElementRef> doomed_;
  Vec2 size_;
  Vec2 pointer_{-1, -1};
  Element* hovered_ = nullptr;
  InputField* focused_ = nullptr;
  Dropdown* openDropdown_ = nullptr;
  std::array<Press, 3> presses_;
  TooltipWindow tooltip_;
};

}  // namespace vork::ui
