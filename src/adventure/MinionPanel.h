// MinionPanel: the minion tab (MinionFeature): the factory's four bars with their incomes, the pet food and
// pet points in hand, the three upgrades, and the minion window with its portrait (and the portrait list),
// level, experience bar and stat sheet. FoodProd fills MinionDisplay and handles the buttons.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "ui/Color.h"
#include "ui/Element.h"

namespace vork {
struct MinionDisplay;
}

namespace vork::ui {
class Binder;
}

namespace vork::MinionPanel {

void Build(ui::Element& content);

// Portrait k's picture and its colour, wherever the minion is drawn (its window, the portrait list, the fight).
std::string PortraitSprite(int k);
ui::Color PortraitColor(int k);
// Shows portrait k in the image.
void WritePortrait(const ui::ElementRef& image, int k);

struct Handlers {
  std::function<void()> upgradeFood, upgradeDrop, upgradeRarity, togglePortraits;
  std::function<void(int)> selectPortrait;
};

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(const Handlers& h) const;
  void Write(const MinionDisplay& d) const;

 private:
  std::array<ui::ElementRef, 4> sliders_, incomes_;
  ui::ElementRef petExp_, foodCurrent_, pointCurrent_, pointProd_;
  std::array<ui::ElementRef, 3> bonus_, level_, price_, upgrade_;
  ui::ElementRef petLevel_, petStats_, portrait_, portraitLabel_, portraitImage_, portraitButton_, portraitList_;
  std::array<ui::ElementRef, 14> tiles_;
};

void Bind(const ui::Binder& tab);

}  // namespace vork::MinionPanel
