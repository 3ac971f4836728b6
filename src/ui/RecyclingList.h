// RecyclingList: a virtualised scrolling list. The game gives an item count and a bind callback; only
// the rows that fit in the viewport (plus one) exist, and scrolling re-binds them to other items.
// The rows belong to the list: move or destroy none of them.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Element.h"
#include "ui/ScrollView.h"

namespace vork::ui {

class RecyclingList final : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::RecyclingList;
  using RowFactory = std::function<std::unique_ptr<Element>(int slot)>;
  using Binder = std::function<void(Element& row, int index)>;

  RecyclingList(std::string name, Rect rect, float rowHeight, RowFactory makeRow, Binder bind);

  // Changing the count re-binds every shown row at the next layout.
  void SetItemCount(int count);
  int ItemCount() const { return count_; }
  // Re-binds the shown rows at the next layout (the items' data changed).
  void Refresh() { dirty_ = true; }
  void ScrollToIndex(int index);

  float rowHeight;
  float spacing = 4;

  int MaterialisedRows() const { return static_cast<int>(rows_.size()); }
  int FirstVisibleIndex() const { return first_; }
  ScrollState& Scroll() { return scroll_; }

  ScrollState* Scroller() override { return &scroll_; }
  bool Wants(PointerEventType type) const override;
  void Handle(PointerEventType type, const PointerEvent& event) override;

 protected:
  void ArrangeChildren() override;

 private:
  // Never below one pixel, whatever the fields were set to.
  float Stride() const { return std::max(1.0f, rowHeight + spacing); }

  RowFactory makeRow_;
  Binder bind_;
  int count_ = 0;
  int first_ = 0;
  bool dirty_ = true;
  std::vector<Element*> rows_;   // children, reused
  std::vector<int> boundIndex_;  // item each row shows, -1 for none
  std::vector<char> slotUsed_;   // scratch of the layout pass, kept to avoid allocating per frame
  ScrollState scroll_;
};

}  // namespace vork::ui
