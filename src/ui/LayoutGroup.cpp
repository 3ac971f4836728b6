// Row, column and grid placement.
#include "ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace vork::ui {

LayoutGroup::LayoutGroup(std::string name, Rect r, LayoutKind k, float gap)
    : Element(std::move(name), r, ElementKind::LayoutGroup), kind(k), spacing{gap, gap} {}

int LayoutGroup::GridColumns(float width) const {
  if (columns > 0) return columns;
  const float step = cellSize.x + spacing.x;
  if (!(step > 0)) return 1;  // degenerate cells: one column rather than a division by zero
  const float inner = width - padding.left - padding.right;
  // n columns take n * step - spacing.x, so one gap is added before dividing: inner 320, cells of
  // 100 and a gap of 10 give 330 / 110 = 3. The clamp comes before the cast because a float
  // outside int's range cannot be converted.
  const int fit = static_cast<int>(std::clamp(std::floor((inner + spacing.x) / step), 1.0f, 10000.0f));
  return std::max(1, fit);
}

// Sums the sizes along the layout axis and takes the largest across it. Dormant children take
// neither room nor a gap, as in ArrangeChildren.
Vec2 LayoutGroup::MeasureContent(float width) const {
  int count = 0;
  float along = 0, across = 0;
  for (const auto& child : Children()) {
    if (child->Dormant()) continue;
    const Vec2 s = child->PreferredSize();
    if (kind == LayoutKind::Horizontal) along += s.x, across = std::max(across, s.y);
    if (kind == LayoutKind::Vertical) along += s.y, across = std::max(across, s.x);
    ++count;
  }
  const float padX = padding.left + padding.right;
  const float padY = padding.top + padding.bottom;
  if (kind == LayoutKind::Grid) {
    const int cols = GridColumns(width);
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows; no children take 0 rows, which
    // leaves just the padding.
    const int rows = (count + cols - 1) / cols;
    const int usedCols = std::min(count, cols);
    const float w =
        static_cast<float>(usedCols) * cellSize.x + static_cast<float>(std::max(0, usedCols - 1)) * spacing.x;
    const float h = static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing.y;
    return {w + padX, h + padY};
  }
  const float gaps = static_cast<float>(std::max(0, count - 1));
  if (kind == LayoutKind::Horizontal) return {along + gaps * spacing.x + padX, across + padY};
  return {across + padX, along + gaps * spacing.y + padY};
}

Vec2 LayoutGroup::PreferredSize() const {
  if (!fitContent) return rect.size;
  const Vec2 c = MeasureContent(rect.size.x > 0 ? rect.size.x : WorldBox().w);
  // Only the fitted axis is replaced; a grid, like a column, grows in height.
  if (kind == LayoutKind::Horizontal) return {c.x, rect.size.y};
  return {rect.size.x, c.y};
}

void LayoutGroup::ArrangeChildren() {
  Box box = WorldBox();
  // Measured before the box is resized, since a grid's column count follows from the width it was
  // given.
  content_ = MeasureContent(box.w);
  if (fitContent) {
    if (kind == LayoutKind::Horizontal)
      box.w = content_.x;
    else
      box.h = content_.y;
    // Stores the fitted size as the group's own box; the inner area below is cut from the same
    // resized box.
    SetBox(box);
  }
  const Box inner = box.Inset(padding.left, padding.top, padding.right, padding.bottom);
  // Room left over: inner 300 with 200 of children gives 100, so Center shifts by 50 and Right by
  // 100. Overflowing content gives 0 and starts at the left edge.
  const float spareX = std::max(0.0f, inner.w - (content_.x - padding.left - padding.right));
  const float alignShift = childAlign == HAlign::Center ? spareX / 2 : childAlign == HAlign::Right ? spareX : 0;

  int index = 0;
  float cursor = 0;
  const int cols = kind == LayoutKind::Grid ? GridColumns(box.w) : 1;
  for (const auto& child : Children()) {
    if (child->Dormant()) continue;
    const Vec2 s = child->PreferredSize();
    Box placed;
    switch (kind) {
      case LayoutKind::Horizontal: {
        const float h = expandCross ? inner.h : s.y;
        placed = {inner.x + alignShift + cursor, inner.y + (inner.h - h) / 2, s.x, h};
        cursor += s.x + spacing.x;
        break;
      }
      case LayoutKind::Vertical: {
        const float w = expandCross ? inner.w : s.x;
        const float x = expandCross                    ? inner.x
                        : childAlign == HAlign::Center ? inner.x + (inner.w - w) / 2
                        : childAlign == HAlign::Right  ? inner.Right() - w
                                                       : inner.x;
        placed = {x, inner.y + cursor, w, s.y};
        cursor += s.y + spacing.y;
        break;
      }
      case LayoutKind::Grid: {
        const int col = index % cols;
        const int row = index / cols;
        // Stretching only widens: inner 350 with 3 columns and a gap of 10 gives (350 - 20) / 3 =
        // 110 against a cell of 100. The columns then fill the width, so no shift is added.
        const float cellW =
            stretchCells
                ? std::max(cellSize.x, (inner.w - static_cast<float>(cols - 1) * spacing.x) / static_cast<float>(cols))
                : cellSize.x;
        const float shift = stretchCells ? 0 : alignShift;
        placed = {inner.x + shift + static_cast<float>(col) * (cellW + spacing.x),
                  inner.y + static_cast<float>(row) * (cellSize.y + spacing.y), cellW, cellSize.y};
        break;
      }
    }
    child->Arrange(placed);
    ++index;
  }
}

}  // namespace vork::ui
