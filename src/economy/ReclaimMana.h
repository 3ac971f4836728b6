// ReclaimMana: the four reclaim buttons. Placed mana, demons, spirit and shadows are never spent, so each
// reclaim empties the features holding them and restores the free amount: mana and spirit from the hub's
// totals, demons by recounting, shadows by summing the placements. Other features call the same operations
// (the repair and the offline pass the mana reclaim, auto-conjuring the mana reclaim without clearing the
// goals, the gathering's spirit bank the spirit reclaim, the automatic dungeon choice the shadow reclaim).
#pragma once

#include <array>

#include "platform/BigValue.h"
#include "platform/Component.h"
#include "ui/Element.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class BoostMana;
class BoostStats;
class BoostIncome;
class BoostAll;
class Reproduction;
class Gathering;
class PowerUse;
class Dungeon;
class SkillsMain;

class ReclaimMana : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // binds the reclaim buttons of the screen
  void Update(float deltaTime) override;                // the mana button drawn disabled while it would do nothing

  // Mana placed anywhere the mana button empties, a recorded goal it clears, or free mana short of the total.
  bool ManaToReclaim() const;
  // Whether the mana button would change anything: mana to reclaim, a tick it stops or the arena skills'
  // previews it refreshes. The button is drawn disabled while it is false.
  bool ManaReclaimActs() const;

  // The mana button: ReclaimManaClick(true) when it acts.
  void PressReclaimMana();
  void ReclaimManaClick() { ReclaimManaClick(true); }
  // Empties the training modules, the twenty spell pools and the ten arena-skill pools and makes the free
  // mana the total; with `resetManaManager` also clears the four recorded-goal arrays, which auto-conjuring
  // keeps (it passes false) to place the same mana again.
  void ReclaimManaClick(bool resetManaManager);
  // Every placed demon back, except those in the first reproduction stage.
  void ReclaimSlavesClick();
  void ReclaimSpiritClick();
  void ReclaimShadowClick();

  // Set in the scene: the hub, the twenty spells' mana pools (Abraca ... Labala, the reclaim's order), the
  // four demon boosts, reproduction, gathering, the generator investment, the dungeons, the arena skills.
  GameManager* GM = nullptr;
  std::array<BigValue*, 20> SpellPools{};
  BoostMana* Slaves1 = nullptr;
  BoostStats* Slaves2 = nullptr;
  BoostIncome* Slaves3 = nullptr;
  BoostAll* Slaves4 = nullptr;
  Reproduction* Reprod = nullptr;
  Gathering* GT = nullptr;
  PowerUse* PU = nullptr;
  Dungeon* DG = nullptr;
  SkillsMain* SM = nullptr;

 private:
  ui::ElementRef manaButton_;
  void ReclaimTrainingMana();  // every training module's invested mana (TrainingManager's modules)
  void SpellTicksOnOff();      // the twenty spells' tick switches: a spell with an empty pool stops ticking
  // The arena skills keep placed mana on a switch of their own.
  void SkillTicksOnOff();  // the ten arena skills' tick switches, then SkillsMain.SkillActiveProc()

  bool wired_ = false;
};

}  // namespace vork
