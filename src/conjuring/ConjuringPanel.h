// The conjuring tab (ConjuringFeature): the transfer amount's strip on the left, then the two columns of ten
// spells. A spell's row has its name (the spell's auto-conjuring switch while the setup mode is on) with the
// switch's markers, what a level feeds, the level, the pool, the progress bar and the lower and add buttons;
// a column's header has its auto-conjuring switch with its off marker. Each manager binds the part it
// writes or listens to: the spells their buttons, ConjuringUI (and Wizzy and Azam) the texts and bars,
// AutoConjuring the switches and markers.
#pragma once

#include <string>
#include <string_view>

#include "conjuring/ConjuringDisplay.h"
#include "conjuring/SpellTable.h"

#include "ui/Element.h"

namespace vork::ui {
class Binder;
}  // namespace vork::ui

namespace vork::ConjuringPanel {

inline constexpr const char* kFeature = "ConjuringFeature";

// A row's element names: "Conjuring" + the spell's name + the part ("ConjuringAbracaAdd").
std::string RowName(SpellId id, std::string_view part);

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);  // every part, as the managers bind them

class SpellRow {
 public:
  SpellRow(const ui::Binder& tab, SpellId id);
  void WritePool(const SpellRowDisplay& d) const;  // the pool text and the bar
  void WriteLevel(const SpellRowDisplay& d) const;

  ui::ElementRef toggle;  // the spell's name
  ui::ElementRef add, lower, autoOn, autoOff;

 private:
  ui::ElementRef level_, mana_, bar_;
};

class ColumnSwitch {
 public:
  ColumnSwitch(const ui::Binder& tab, SpellColumn column);
  void ShowOff(bool shown) const;
  ui::ElementRef button;

 private:
  ui::ElementRef off_;
};

}  // namespace vork::ConjuringPanel
