// ClassesTooltip (hero classes and talents): the class description of the class window. Picking a class
// writes how it gains experience and what its level gives as main class (trait, experience traits, bonus
// lines); a locked class's button writes the levels it needs instead. It holds no state of its own beyond
// the number texts of the description it last wrote.
#pragma once

#include <cstdint>
#include <string>

#include "classes/ClassTable.h"
#include "platform/Component.h"
#include "ui/Element.h"

namespace vork {

struct GameSceneManagers;
class GameManager;

class ClassesTooltip : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the two labels of the class window

  // Both labels for an unlocked class; nothing for a locked one.
  void Click(std::int32_t id);
  void ClickBattleMage() { Click(classes::kBattleMage); }
  void ClickDruid() { Click(classes::kDruid); }
  void ClickConjurer() { Click(classes::kConjurer); }
  void ClickDemonist() { Click(classes::kDemonist); }
  void ClickBeastmaster() { Click(classes::kBeastmaster); }
  void ClickAnimist() { Click(classes::kAnimist); }
  void ClickMachinist() { Click(classes::kMachinist); }
  void ClickCultist() { Click(classes::kCultist); }
  void ClickNecromancer() { Click(classes::kNecromancer); }
  // The unlock requirement of a class that has one, into the first label.
  void ClickLocked(std::int32_t id);
  void ClickConjurerLocked() { ClickLocked(classes::kConjurer); }
  void ClickDemonistLocked() { ClickLocked(classes::kDemonist); }
  void ClickBeastmasterLocked() { ClickLocked(classes::kBeastmaster); }
  void ClickAnimistLocked() { ClickLocked(classes::kAnimist); }
  void ClickMachinistLocked() { ClickLocked(classes::kMachinist); }
  void ClickCultistLocked() { ClickLocked(classes::kCultist); }
  void ClickNecromancerLocked() { ClickLocked(classes::kNecromancer); }

  // The two labels' texts.
  std::string ClassesInfoText;
  std::string ClassesDescription;
  // The number texts of the last description (two decimals below level 500, else the rounded short form).
  std::string DruidSpiritRef, ConjurerCosts, BeastmasterAdvExp, AnimistSlimeExp, AnimistSlimeJuice, AnimistSlimeEssence,
      MachinistGenBonus, CultistDungeonBonus, NecromancerSummonChance;

  GameManager* GM = nullptr;

 private:
  void Write();  // the labels onto the screen

  ui::ElementRef panel_, info_, description_;
};

}  // namespace vork
