// The spells tab (SpellFeature): the transfer amount's strip on the left, then the mage tower's modules in
// three cards: the first tier's weapons, the four modules their weapons feed (with the hero's training
// totals), and the second tier. Each module row has its name button (which carries the module's tooltip),
// its level, its mana, its bar and the lower and add buttons. Under the strip, the mana reclaim.
#pragma once

#include <string>
#include <vector>

#include "economy/TrainingDisplay.h"

#include "ui/Element.h"

namespace vork::ui {
class Binder;
}  // namespace vork::ui

namespace vork::TrainingPanel {

inline constexpr const char* kFeature = "SpellFeature";

// The element names of a module's row ("SpellSword" + "Add").
std::string RowName(const std::string& module, const char* part);

void Build(ui::Element& content);

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);  // every module row of the authored list

  struct Row {
    ui::ElementRef name;  // the name's button (its detail page), or a label for a module without one
    ui::ElementRef level, mana, bar, add, lower;
  };
  std::vector<Row> rows;  // in the authored order

  void Write(const TrainingDisplay& d) const;

 private:
  ui::ElementRef offense_, defense_;
};

void Bind(const ui::Binder& tab);
// The mana reclaim under the amount's strip (ReclaimMana binds it).
ui::ElementRef ReclaimButton(const ui::Binder& tab);

}  // namespace vork::TrainingPanel
