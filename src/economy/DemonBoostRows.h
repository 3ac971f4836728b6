// The demons tab's boost rows as the four boost classes bind them: each class binds the rows of its own
// boosts at its start (when the run has a screen) and writes them while the tab is open.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/GameManager.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/DemonPanel.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/WeakCall.h"
#include "ui/ElementWrites.h"

namespace vork {

class DemonBoostRows {
 public:
  // One boost of a class: its row and the handlers its buttons call.
  template <class T>
  struct Wiring {
    DemonPanel::Boost boost;
    void (T::*add)();
    void (T::*lower)();
    void (GameManager::*select)();  // the automatic assignment's selector of the boost
  };

  template <class T>
  void Bind(T& owner, GameManager& gm, std::initializer_list<Wiring<T>> wirings) {
    screen_ = screen::GameScreenDriver::ScreenOf(owner.runtime());
    if (screen_ == nullptr) return;
    const ui::Binder tab = screen_->TabBinder(DemonPanel::kFeature);
    // The screen outlives the scene; the managers may not.
    for (const Wiring<T>& w : wirings) {
      const DemonPanel::BoostRow& row = rows_.emplace_back(tab, w.boost);
      ui::OnClick(row.add, platform::WeakCall(&owner, w.add));
      ui::OnClick(row.lower, platform::WeakCall(&owner, w.lower));
      ui::OnClick(row.autoSelect, platform::WeakCall(&gm, w.select));
    }
  }

  bool Shown() const { return screen_ != nullptr && screen_->OpenTabName() == DemonPanel::kFeature; }
  // Row k in the order the class bound them.
  void Write(std::size_t k, const DemonBoostRowDisplay& d) const { rows_[k].Write(d); }

 private:
  screen::GameScreen* screen_ = nullptr;
  std::vector<DemonPanel::BoostRow> rows_;
};

}  // namespace vork
