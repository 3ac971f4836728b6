// The adventure tab (AdventureFeature): the fight area (the minion against the current foe, each with its
// picture, the time bar and the combat log), the skill bar below it and the map of locations beside it. Each
// area is built by its own part; this file builds the frame and the fight area, and binds what the fight writes.
#pragma once

#include "adventure/AdventureDisplay.h"
#include "ui/Element.h"

namespace vork::ui {
class Binder;
}

namespace vork::AdventurePanel {

void Build(ui::Element& content);
void Bind(const ui::Binder& tab);

// The fight area's elements that PetFighting writes.
class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void Write(const AdventureDisplay& d);

 private:
  ui::ElementRef petBar_, monsterBar_, timeBar_, minionPicture_, monsterPicture_;
  ui::ElementRef petHP_, monsterHP_, timeLeft_, rarity_, petStats_, monsterStats_, log_, logScroll_;
  std::uint64_t logVersion_ = ~0ull;
};

}  // namespace vork::AdventurePanel
