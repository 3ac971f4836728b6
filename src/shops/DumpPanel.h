// DumpPanel: the Dump Bump tab (DumpDumpFeature). The dump window (DumpDumpWindow): the ten resource and ten
// bonus selectors, the tokens and the reset countdown, the selection's title and description, the quantity
// field and the buy and max-buy buttons, and the buttons of the two other windows: the bonus list
// (BonusListWindow: current and permanent bonuses, a back button) and the reset window (ResetWindow:
// the share kept, accept and close). DumpResMain fills DumpDisplay and handles the controls.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "shops/DumpResMain.h"
#include "ui/Element.h"

namespace vork::ui {
class Binder;
}

namespace vork::DumpPanel {

void Build(ui::Element& content);

// The selector button of CurrentPurchase `purchase` (1 to 20): "DumpDRPetFoodButton" ... "DumpDRSynergyExpButton".
std::string SelectorName(int purchase);

struct Handlers {
  std::function<void(int)> select;  // 1 to 20
  std::function<void()> purchase, buyMax, bonusList, back, reset, acceptReset, closeReset;
  std::function<char(const std::string&, int, char)> validate;
  std::function<void(std::string_view, bool)> changed;  // the text, and whether the player is typing it
  std::function<void()> endEdit;
};

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const Handlers& h) const;
  void Write(const DumpDisplay& d) const;
  void ShowQuantity(const std::string& text) const;  // without a change notice
  bool Editing() const;                              // the player is typing in the quantity field

 private:
  std::array<ui::ElementRef, kDumpResourceCount + kDumpBonusCount> selectors_;
  ui::ElementRef tokens_, timer_, title_, description_, field_, purchase_, buyMax_, bonusListButton_, resetButton_;
  ui::ElementRef bonusList_, current_, permanent_, back_, resetWindow_, resetText_, accept_, close_;
};

void Bind(const ui::Binder& tab);

}  // namespace vork::DumpPanel
