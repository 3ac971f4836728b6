// AcceptReincarnation (reincarnation and challenges): the reincarnation itself. Reincarnate banks the life
// bonuses and then puts every feature that belongs to a life back to its new-game state, one step after the
// other in a fixed order; each step is one line per feature, calling that feature's own reset. It runs from
// the reincarnation tab's confirmation, when a challenge is entered and when Time Loop forces it.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class ReincarnationBonus;
class AcceptChallenge;
class RCAchievements;
class OtherAchievements;
class Gathering;
class BattlefieldUpgrade;
class BattlefieldMain;
class Dungeon;

class AcceptReincarnation : public platform::Component {
 public:
  // Reincarnation opens from best stage 20 of the life: the tab's opening, the timer's dialog, the tutorial's
  // covers and its catch-up ask this.
  static constexpr double kUnlockStage = 20;
  static bool TabUnlocked(double maxStage) { return maxStage >= kUnlockStage; }
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder

  // The whole reincarnation: steps 1 to 8 in this order, nothing between them.
  void Reincarnate();
  // Step 1: banks the life bonuses from the life counters and clears the counters. Under the keep-best
  // rule (in Time Loop, or after three of its completions) a life worth less than the bonus held banks
  // nothing.
  void ReincarnationBonus();
  void TrainingReset();   // 2: the mage tower's modules
  void ConjuringReset();  // 3: the spells (Azam's power back to 100 before step 8 prices the shadows)
  void TownReset();       // 4: the gold town; also run alone when challenge 12 ends
  void Achievements();    // 5: the reincarnation counters and the life clock
  void SlavesReset();     // 6: the demons
  void ArenaReset();      // 7: the arena skills' mana
  void MainReset();       // 8: the hub, the generator input, shadows, darkness and stage

  // Set in the scene.
  GameManager* GM = nullptr;
  vork::ReincarnationBonus* RB = nullptr;
  AcceptChallenge* AC = nullptr;
  RCAchievements* RC = nullptr;
  OtherAchievements* OA = nullptr;
  Gathering* GT = nullptr;
  BattlefieldUpgrade* BFU = nullptr;
  BattlefieldMain* BM = nullptr;
  Dungeon* Dung = nullptr;

  // Saved: the totals of the last banked life, shown on the tab.
  BigValue ConjuringBonusBD;   // saved as RebirthConjuringBonusBD
  BigValue MeditationBonusBD;  // saved as RebirthMeditationBonusBD
  BigValue DEBonusBD;          // saved as RebirthDemEssBonusBD
};

}  // namespace vork
