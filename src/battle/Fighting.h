// Fighting (stage battle and dungeons): the stage fight. The hero and the monster of the current stage
// trade hits in steps of 0.02 s paid out of the frame time (at most ten a frame, the rest carried over);
// a kill pays gold, experience and quest progress, a dead hero costs a stage; both come back at full hit
// points after the respawn wait. The four auto modes move the stage after kills; the per-second box
// estimates the income of the current stage.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/FightDisplay.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class GameManager;
class StageReward;

namespace FightPanel {
class Binding;
}

class Fighting : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder

  // Start: the start values below, the repeating StageAutoStates (first after 0.5 s, then every 2 s) and
  // the strip's binding when there is a screen. Update: spends the frame time on fight steps.
  void Start() override;
  void Update(float deltaTime) override;

  void FightingMet();    // one step of 0.02 s: the exchange, or the respawn wait
  void PlayerAttack();   // the monster's hit on the hero, then MonsterAttack unless the hero fell
  void MonsterAttack();  // the hero's hit on the monster; a kill pays and decides the auto move

  // Auto modes (SoulShop.StageAutoOnOff: 1 Exp/s, 2 Gold/s, 3 Push, 4 Quest, 5 none) and their buttons.
  void StageAutoStates();  // the active mode's marker
  void StageAutoEPS();
  void StageAutoGPS();
  void StageAutoPush();
  void StageAutoQuest();
  // Why a mode is not open now: no mode owned, then (the quest mode) stage 12 not beaten or the guide not yet
  // at the stage quests.
  enum class ModeBlock : std::uint8_t { None, NotOwned, Stage12, Guide };
  ModeBlock ModeBlocked(bool quest) const;
  // Whether a press of a mode button (the quest's or a counting one's) changes anything: every press starts
  // the kill count again, and an open mode is chosen. The buttons are drawn disabled while it is false.
  bool ModePressActs(bool quest) const { return CurrentKill != 0 || ModeBlocked(quest) == ModeBlock::None; }
  // The per-second box: the estimate of the current stage, the modes' help, and its close button.
  void GoldExpSec();
  void StageAutoTT();
  void CloseGoldBox();
  // The monster box has no content; the stage change still calls the name display.
  void MonsterNameDisplay() {}
  void MonsterLoreDisplay() {}
  void CloseMonsterBox() {}

  // The monster of stage s and the neighbour stages' values, by the stage laws at the temple's bonus;
  // both hit-point pools full. The stage change calls it for every real change.
  void SetStageMonster(std::int32_t s);
  // The temple upgrade: the current monster's defense, damage and maximum hit points and the neighbours'
  // defense and damage at the new temple bonus, by the same laws as the stage change; the hit points left
  // and the rewards stay as they are, and so do the stage below's values at stage 10.
  void RecomputeMonsterDefense();

  // rate(W, H, F) of the auto modes: reward W over the hero's time on a monster of hit points H and
  // defense F plus a flat 2 s respawn.
  BigValue RateOf(const BigValue& reward, const BigValue& hp, const BigValue& defense) const;

  // Saved.
  BigValue MonsterGoldRewardDisplayBD;
  BigValue MonsterExpRewardDisplayBD;

  // Not saved: the fight starts from these after every load; the load's stage refresh rebuilds the
  // monster and HeroDamage the hero in the next frame.
  BigValue MonsterMaxHPBD = BigValue(178);
  BigValue MonsterCurrentHPBD = BigValue(178);
  BigValue PlayerDamageBD = BigValue(100);
  BigValue MonsterDefenseBD = BigValue(35);
  BigValue PlayerMaxHPBD = BigValue(250);
  BigValue PlayerCurrentHPBD = BigValue(250);
  BigValue MonsterDamageBD = BigValue(49);
  BigValue PlayerDefenseBD = BigValue(50);
  BigValue MonsterDefenseSP1BD, MonsterDefenseSM1BD;  // the stages above and below
  BigValue MonsterDamageSP1BD, MonsterDamageSM1BD;
  BigValue MonsterGoldRewardBD = BigValue(1);  // base rewards of a kill here, before any factor
  BigValue MonsterExpRewardBD = BigValue(0.5);
  BigValue GoldPerSecSP1BD, GoldPerSecSM1BD, ExpPerSecSP1BD, ExpPerSecSM1BD;  // base rewards per kill
  BigValue QuestGoldRewardBD, QuestExpRewardBD;                               // the last quest's payment
  double FightFinish = 0;                                                     // steps spent in the respawn wait
  double TimerReduction = 0;                                                  // seconds the respawn wait lasts
  double GoldX10Random = 0, ExpX5Random = 0;                                  // the last kill's rolls, 0.01 to 100
  bool MonsterAlive = true, PlayerAlive = true;
  bool GPSbool = false, StageAutoBool = false;  // the box refreshes in every step
  std::int32_t CurrentKill = 0;                 // kills towards the next auto move
  float FightDelta = 0;                         // frame time not yet spent on steps

  // The bars as the fight last set them (0..1).
  float HeroHPBar = 1, MonsterHPBar = 1;
  // What the fighters' texts show. The step records the kind and the values at that moment; the text
  // itself is formatted once a frame for the screen, never in the step.
  enum class TextKind : std::uint8_t { Start, Stats, Dead, Reward };
  struct FighterText {
    TextKind kind = TextKind::Start;
    BigValue hp, offense, defense;
  };
  FighterText HeroText, MonsterText;
  struct RewardText {
    bool goldHit = false, expHit = false;
    double xg = 10, xe = 5;
  };
  RewardText LastReward;  // with MonsterGoldRewardDisplayBD and MonsterExpRewardDisplayBD
  // The four markers and the per-second box.
  bool StageAutoEPSOn = false, StageAutoGPSOn = false, StageAutoPushOn = false, StageAutoQuestOn = false;
  // The per-second box: shown, and what its text says (the last write of the step wins).
  enum class BoxText : std::uint8_t { Empty, NotNeeded, Rates, Wrong, Help };
  struct Box {
    bool shown = false;
    BoxText text = BoxText::Empty;
    BigValue gold, exp;       // per second, for Rates
    bool shortForm = false;   // the last kill's gold was 100,000,000 or more
    std::int32_t kills = 10;  // StageAutoKill, for Help
  };
  Box GPSBox;
  static std::string BoxTextOf(const Box& box, std::int32_t numberFormat);

  // The display values of this moment (texts formatted in the player's number format).
  void FillDisplay(FightDisplay& d) const;
  static std::string HeroTextOf(const FighterText& t, std::int32_t numberFormat);
  std::string MonsterTextOf(std::int32_t numberFormat) const;

 private:
  void HeroDeath();
  void Kill();
  void QuestProgress();
  void QuestCompletion();
  void AutoDecision();
  void CountTowardsMove(bool up);
  void SelectMode(std::int32_t k);
  void TryBind();
  // The monster's defense, damage and maximum hit points and both neighbours' defense and damage at stage
  // s and temple factor tb; below stage 1 there is no stage, so its values are 0.
  enum class Recompute : bool { StageChange, Temple };
  void SetStageCombat(std::int32_t s, double tb, Recompute by);

  GameSceneManagers m_;
  GameManager* GM = nullptr;
  StageReward* SR = nullptr;
  std::shared_ptr<FightPanel::Binding> binding_;
};

}  // namespace vork
