// AlchemyPanel: the alchemy tab (SlimesAlchemyFeature). Left, the transfer amount's strip (how many mixes a
// known recipe queues); then the lab: the eight juices (a click puts the colour into the next slot), the three
// slots (a click empties them), the mixed colour, the progress bar and the lab's counters, the experiment and
// cancel buttons and the three check boxes; the wheel. Middle, the recipe list or the bonus list with the sort
// selector. Right, the help text; over the middle the confirmation box. AlchemyLab fills AlchemyDisplay and
// handles every control through one (Action, index) handler; recipe rows are made as the list needs them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/Element.h"

namespace vork {
struct AlchemyDisplay;
enum class AlchemyLabTT;
}  // namespace vork

namespace vork::ui {
class Binder;
}

namespace vork::AlchemyPanel {

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

enum class Action {
  AddPotion,  // index: the colour
  ClearMix,   // index: the slot
  Cancel,
  Experiment,
  AutoExperiment,
  ColorChanges,
  ReverseWheel,
  RecipeList,
  BonusList,
  Sort,  // index: the selector's value
  Row,   // index: the recipe row
  ConfirmYes,
  ConfirmNo,
  Hover,       // index: the tooltip kind
  RowHover,    // index: the recipe row
  BonusHover,  // index: the bonus id
  Leave,
  ProgressClick
};

inline constexpr int kBonusRows = 40;

std::string JuiceButton(int k);
std::string SlotButton(int k);
std::string RecipeRow(int k);
std::string BonusRow(int id);

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandler(std::function<void(Action, int)> handler);
  void Write(const AlchemyDisplay& d);

 private:
  void MakeRow();

  std::function<void(Action, int)> handler_;
  std::array<ui::ElementRef, 8> juice_, juiceSwatch_;
  std::array<ui::ElementRef, 3> slot_, slotSwatch_;
  ui::ElementRef bigMix_, mixButton_, progress_, mixing_, queue_, vats_, prestiges_, experiments_, warp_;
  ui::ElementRef cancel_, experiment_, autoExperiment_, colorChanges_, reverseWheel_, wheel_;
  ui::ElementRef recipesButton_, bonusesButton_, sort_, recipePanel_, bonusPanel_, recipeContent_;
  std::vector<ui::ElementRef> rows_;
  std::array<ui::ElementRef, kBonusRows> bonusRow_;
  ui::ElementRef confirmBox_, confirmText_, confirmYes_, confirmNo_, tooltip_, help_;
};

}  // namespace vork::AlchemyPanel
