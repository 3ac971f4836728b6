// Recycling list: rows are made on demand up to what the viewport shows and bound only on a change.
#include "ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

namespace vork::ui {

RecyclingList::RecyclingList(std::string name, Rect r, float rowH, RowFactory makeRow, Binder bind)
    : Element(std::move(name), r, ElementKind::RecyclingList),
      rowHeight(std::max(1.0f, rowH)),
      makeRow_(std::move(makeRow)),
      bind_(std::move(bind)) {
  pointerTarget = true;
}

void RecyclingList::SetItemCount(int count) {
  count_ = std::max(0, count);
  dirty_ = true;
}

void RecyclingList::ScrollToIndex(int index) {
  const float target = static_cast<float>(std::clamp(index, 0, std::max(0, count_ - 1))) * Stride();
  scroll_.ScrollBy({0, target - scroll_.Offset().y});
}

void RecyclingList::ArrangeChildren() {
  const Box view = WorldBox();
  // The last row has no gap after it: 10 rows of 30 with spacing 4 take 336.
  const float contentH = count_ > 0 ? static_cast<float>(count_) * Stride() - spacing : 0;
  scroll_.SetExtents({view.w, contentH}, {view.w, view.h});
  const float offset = scroll_.Offset().y;

  first_ = std::clamp(static_cast<int>(std::floor(offset / Stride())), 0, std::max(0, count_ - 1));
  // A part-scrolled view shows a piece of a row at both ends: height 100 at stride 30 needs 4 + 1
  // = 5 rows at offset 29.
  const int fits = static_cast<int>(std::ceil(view.h / Stride())) + 1;
  const int wanted = std::min(fits, count_ - first_);

  while (static_cast<int>(rows_.size()) < wanted && makeRow_) {
    std::unique_ptr<Element> row = makeRow_(static_cast<int>(rows_.size()));
    if (!row) break;
    rows_.push_back(&Adopt(std::move(row)));
    // -1 matches no item, so a new row is bound below even when nothing is dirty.
    boundIndex_.push_back(-1);
  }

  // Item i always sits in slot i % pool, so scrolling by one row binds only the row that came in.
  const int pool = static_cast<int>(rows_.size());
  slotUsed_.assign(rows_.size(), 0);
  // With 5 slots, moving from items 0-4 to 1-5 puts item 5 in slot 0 and leaves the rest bound. An
  // empty pool skips the loop, so the modulo never divides by 0.
  for (int index = first_; index < first_ + std::min(wanted, pool); ++index) {
    const auto slot = static_cast<std::size_t>(index % pool);
    slotUsed_[slot] = 1;
    Element& row = *rows_[slot];
    row.active = true;
    if (dirty_ || boundIndex_[slot] != index) {
      if (bind_) bind_(row, index);
      boundIndex_[slot] = index;
    }
    const float y = view.y + static_cast<float>(index) * Stride() - offset;
    row.Arrange({view.x, y, view.w, rowHeight});
  }
  for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
    if (slotUsed_[slot] != 0) continue;
    rows_[slot]->active = false;
    // Forgetting the item makes a hidden row bind again on its return, since a Refresh() in the
    // meantime binds only the shown rows.
    boundIndex_[slot] = -1;
  }
  dirty_ = false;
}

bool RecyclingList::Wants(PointerEventType type) const {
  return type == PointerEventType::Drag || Element::Wants(type);
}

void RecyclingList::Handle(PointerEventType type, const PointerEvent& event) {
  Element::Handle(type, event);
  // Rows follow the pointer: y grows downwards here, so dragging down by 10 scrolls by -10.
  if (type == PointerEventType::Drag) scroll_.ScrollBy({0, -event.delta.y});
}

}  // namespace vork::ui
