// ClassesMain (hero classes and talents): the nine hero classes. It owns the roster and its unlocks, the main
// and the sub class with the change popup, each class's level, banked experience and target, the grant rule
// every experience source calls, the bonuses of the main and sub class and every class's permanent trait,
// the two class-experience multipliers and the class window (ClassesPanel).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "classes/ClassExpMultiplier.h"
#include "classes/ClassTable.h"
#include "classes/ClassesDisplay.h"
#include "platform/Component.h"
#include "ui/Element.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class MonsterPop;
namespace ClassesPanel {
class Binding;
}

class ClassesMain : public platform::Component {
 public:
  ClassesMain();
  ~ClassesMain() override;

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;  // new-game values, the refresh and level timers, the class window's buttons

  // The classes tab opens at adventure stage 225 outside challenges 13 and 14: its opening, the arena
  // button's way to it before the arena opens, its bottom-menu lock and the tutorial's cover all ask this.
  // The time away grants class experience from the same stage, in challenges too.
  static constexpr double kUnlockPetStage = 225;
  static bool TabUnlocked(double petStage, int challenge);
  // The talent page opens from adventure stage 475 outside challenges 13 and 14: the class window's switch to
  // it and the page's bottom-menu lock ask this.
  static constexpr double kTalentPetStage = 475;
  static bool TalentsUnlocked(double petStage, int challenge);

  // ---- the roster ----
  // Whether a class is open to choose: every level it needs of other classes, each rounded half to even.
  bool Unlocked(std::int32_t id) const;
  double& LevelOf(std::int32_t id) { return this->*classes::Of(id).level; }
  double LevelOf(std::int32_t id) const { return this->*classes::Of(id).level; }
  double& ExpOf(std::int32_t id) { return this->*classes::Of(id).exp; }
  double& TargetOf(std::int32_t id) { return this->*classes::Of(id).target; }
  double TargetOf(std::int32_t id) const { return this->*classes::Of(id).target; }

  // The class buttons: open the change popup for the class when it is unlocked.
  void Choose(std::int32_t id);
  void ChooseBattleMage() { Choose(classes::kBattleMage); }
  void ChooseDruid() { Choose(classes::kDruid); }
  void ChooseConjurer() { Choose(classes::kConjurer); }
  void ChooseDemonist() { Choose(classes::kDemonist); }
  void ChooseBeastmaster() { Choose(classes::kBeastmaster); }
  void ChooseAnimist() { Choose(classes::kAnimist); }
  void ChooseMachinist() { Choose(classes::kMachinist); }
  void ChooseCultist() { Choose(classes::kCultist); }
  void ChooseNecromancer() { Choose(classes::kNecromancer); }
  // The popup: the picked class as main class for a charge or for souls, or as sub class; or no change.
  void MainClassesFree();
  void MainClassesSoul();
  void SubClasses();
  void CloseChangeClass();
  // The button between the class window and the talent page.
  void ClassesTalentOpening();
  void CloseIcon();    // hides the main and sub slots' icons
  void ClassesLock();  // the lock overlays of the class list follow the unlocks

  // ---- experience and levels ----
  void ClassesLeveling();   // the level step: at most one class gains one level
  void RefreshTargetExp();  // every target from the current level (the arena shop's reduction)
  // The experience a class at `level` needs for its next level (a level below 1 counts as 1), with both
  // shop reductions; held at the largest finite double where the curve leaves the double range.
  double TargetExpAt(std::int32_t id, double level) const;
  // The grant rule of every experience source: the raw amount times the main or sub multiplier, +50 % with
  // the class's partner from its partner level, `times` over; nothing for a class that is neither.
  void GrantExp(std::int32_t id, double raw, double times = 1);
  // What the rule gives a class for `raw` with the given multipliers (the offline pass brings its own).
  double GrantAmount(std::int32_t id, double raw, double mainMulti, double subMulti) const;
  // The world boss Auburned: a share of every class's own target, whatever its role, without multipliers.
  void AddShareOfTargets(double share);
  // Adds to a class's bank; a bank never leaves the range of a double and ignores an amount that is no number.
  void BankExp(std::int32_t id, double amount);

  // ---- bonuses and traits ----
  void ClassesBonuses();     // the main class's bonuses, the others' cleared, all traits, the Perma talents
  void SubClassesBonuses();  // the sub class's bonuses, the others' cleared
  // The Conjurer's trait from its level and the Conjurer Perma talent (the talent tree calls it too).
  void RecomputeConjurerPerma();
  // The two traits that challenges 13 and 14 leave on, from their levels.
  std::int32_t BeastmasterTrait() const;
  double NecromancerTrait() const;
  // The Druid's permanent trait as the speed-up of every tick length, in play and over the time away:
  // DruidPerma / 100 + 1, a real division (a trait of 50 shortens the ticks by a third).
  double DruidSpeed() const;

  // ---- the refresh ----
  // Both multipliers, every call; then, while the class window shows, its texts and one level step.
  void ClassesStates();
  bool WindowShown() const;

  ClassesDisplay Display;

  // Saved; the values are a new game's (the targets are the level-1 targets; the Machinist starts at level 0).
  std::int32_t CurrentMainClass = 0;
  std::int32_t CurrentSubClass = 0;
  std::int32_t ChangeFreeCharge = 1;
  double ChangeSoulCost = 10000;
  double DruidLevel = 1;
  double DruidCurrentExp = 0;
  double DruidTargetExp = 10000;
  double DruidManaRef = 0;
  double DruidSpiritRef = 0;
  double DruidHManaRef = 0;
  double DruidHSpiritRef = 0;
  std::int32_t DruidPerma = 0;
  double BattleMageLevel = 1;
  double BattleMageCurrentExp = 0;
  double BattleMageTargetExp = 100000;
  double BattleMageOffBonus = 0;
  double BattleMageGoldBonus = 0;
  double BattleMageExpBonus = 0;
  std::int32_t BattleMagePerma = 0;
  double ConjurerLevel = 1;
  double ConjurerCurrentExp = 0;
  double ConjurerTargetExp = 750000;
  double ConjurerConjuringBonus = 0;
  double ConjurerConjuringCost = 0;
  std::int32_t ConjurerPerma = 0;
  double DemonistLevel = 1;
  double DemonistCurrentExp = 0;
  double DemonistTargetExp = 250000;
  double DemonistMeditationBonus = 0;
  double DemonistDemonsBoostBonus = 0;
  std::int32_t DemonistPerma = 0;
  double BeastmasterLevel = 1;
  double BeastmasterCurrentExp = 0;
  double BeastmasterTargetExp = 200000;
  double BeastmasterPFBonus = 0;
  double BeastmasterPPBonus = 0;
  double BeastmasterExpBonus = 0;
  std::int32_t BeastmasterPerma = 1;  // 1 in a new game: the levels each adventure item drop gives
  double AnimistLevel = 1;
  double AnimistCurrentExp = 0;
  double AnimistTargetExp = 50000;
  double AnimistSlimeExpBonus = 0;
  double AnimistSlimeAttackBonus = 0;
  double AnimistSlimeJuiceBonus = 0;
  double AnimistSlimeEssenceBonus = 0;
  std::int32_t AnimistPerma = 0;
  double MachinistLevel = 0;
  double MachinistCurrentExp = 0;
  double MachinistTargetExp = 100000;
  double MachinistGenEssenceBonus = 0;
  double MachinistGenBonusBonus = 0;
  double MachinistPerma = 0;
  double CultistLevel = 1;
  double CultistCurrentExp = 0;
  double CultistTargetExp = 2500000;
  double CultistDungeonDmgBonus = 0;
  double CultistDungeonBonusBonus = 0;
  double CultistPerm = 0;
  double NecromancerLevel = 1;
  double NecromancerCurrentExp = 0;
  double NecromancerTargetExp = 5000000;
  double NecromancerDamageBonus = 0;
  double NecromancerSummonBonus = 0;
  double NecromancerSummonCritBonus = 0;
  double NecromancerPerm = 0;

  // Not saved.
  std::int32_t ClassesSelect = 0;  // the class of the open change popup, 0 none
  // The class-experience multipliers of the main and the sub class: 0 until the first refresh, 1 s in.
  double ClassesMulti = 0;
  double SubClassesMulti = 0;
  std::string NextReset;  // the time to the next daily reset, as the window last wrote it

  GameManager* GM = nullptr;
  MonsterPop* MP = nullptr;

 private:
  void MakeSelectedMain();
  void EndChange();
  bool Challenge13Or14() const;
  bool IsPartnerBonus(std::int32_t id, ClassRole role) const;
  bool LevelStep();  // steps 1 to 3 of the level step; true when a class levelled
  void ComputeBonuses(std::int32_t id, ClassRole role);
  void ClearBonuses(std::int32_t id);  // its bonus fields and its Active talent effect
  void ComputeTraits();
  void ChallengeClear();  // challenges 13 and 14: what both bonus operations do
  void FillWindow();      // the texts, bars and icons of the open window
  void FillPopup(std::int32_t id);
  void WriteWindow();  // onto the screen, while the window shows
  void BindWindow();

  bool wired_ = false;
  std::unique_ptr<ClassesPanel::Binding> binding_;
  ui::ElementRef talentSwitch_;  // the talent page's way back, labelled as the window's
};

}  // namespace vork
