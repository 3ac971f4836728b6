// LayoutGroup: places its active children in a row, a column or a grid. One shape for the three
// kinds; what differs is the kind and its few numbers.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Element.h"
#include "ui/RichText.h"

namespace vork::ui {

enum class LayoutKind : std::uint8_t { Horizontal, Vertical, Grid };

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class LayoutGroup final : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::LayoutGroup;
  LayoutGroup(std::string name, Rect rect, LayoutKind kind, float spacing = 0);

  LayoutKind kind;
  Padding padding;
  Vec2 spacing;                      // between children (x for rows and grid columns, y for columns and grid rows)
  Vec2 cellSize{100, 100};           // grid only
  int columns = 0;                   // grid only: fixed column count, 0 to fit as many as the width allows
  bool stretchCells = false;         // grid only: widen the cells so the columns fill the width
  bool expandCross = false;          // rows and columns: stretch children across the other axis
  HAlign childAlign = HAlign::Left;  // where the children sit when they do not fill the group
  // Grow along the layout axis to fit the children (a list inside a scroll view).
  bool fitContent = false;

  Vec2 PreferredSize() const override;
  // Extent of the children including padding, as last laid out.
  Vec2 ContentSize() const { return content_; }

 protected:
  void ArrangeChildren() override;

 private:
  int GridColumns(float width) const;
  Vec2 MeasureContent(float width) const;

  Vec2 content_;
};

}  // namespace vork::ui
