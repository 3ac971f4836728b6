/*
 * Runs the stage fight in fixed steps of 0.02 seconds and shows its state once per frame. Update()
 * turns frame time into steps; each step trades blows between hero and monster or counts down the
 * pause after a death. A kill advances the quest, rolls the bonus rewards and lets the auto mode
 * choose the next stage. SetStageMonster() loads the values of a stage and of its two neighbours,
 * which the auto modes compare. GameManager holds the state shared with the rest of the game, such
 * as stage, quest and mode, and the fight needs it to run.
 */
#include "battle/Fighting.h"

#include "achievements/TrainingAchievement.h"
#include "adventure/MinionMain.h"
#include "battle/FightPanel.h"
#include "battle/KillRewards.h"
#include "battle/StageLaws.h"
#include "battle/StageReward.h"
#include "classes/ClassesMain.h"
#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"

namespace vork {
namespace {

constexpr float kStep = 0.02f;  // the fight's step, in single precision as the loop compares and subtracts it
// Caps the catching up at 0.2 seconds of fight per frame. Time beyond that is not dropped: after a
// one-second frame about 0.8 seconds stay in FightDelta for the following frames.
constexpr int kMaxStepsPerFrame = 10;

// A ratio of two big values as a bar's value: to a double, then to single precision.
float Bar(const BigValue& part, const BigValue& whole) { return static_cast<float>((part / whole).ToDouble()); }

std::string Short(const BigValue& v, std::int32_t nf) { return StringUtils::ToShortString(v, 9, 3, nf); }

}  // namespace

void Fighting::SetSceneReferences(const GameSceneManagers& m) {
  m_ = m;
  GM = m.Get<GameManager>();
  SR = m.Get<StageReward>();
}

// The numbers are placeholders in the sense of a first fight, valid before any stage is loaded;
// the texts are set before the check of GM so that they exist without it.
void Fighting::Start() {
  GPSbool = false;
  MonsterAlive = PlayerAlive = true;
  MonsterMaxHPBD = MonsterCurrentHPBD = BigValue(178);
  PlayerMaxHPBD = PlayerCurrentHPBD = BigValue(250);
  PlayerDamageBD = BigValue(100);
  MonsterDamageBD = BigValue(49);
  MonsterDefenseBD = BigValue(35);
  PlayerDefenseBD = BigValue(50);
  MonsterGoldRewardBD = BigValue(1);
  MonsterExpRewardBD = BigValue(0.5);
  HeroHPBar = MonsterHPBar = 1;
  HeroText = {TextKind::Start, PlayerCurrentHPBD, PlayerDamageBD, PlayerDefenseBD};
  MonsterText = {TextKind::Start, MonsterCurrentHPBD, MonsterDamageBD, MonsterDefenseBD};
  if (GM == nullptr) return;
  // The repeated call reads the mode afresh, so the markers also follow a mode that was changed
  // outside this class.
  InvokeRepeating("StageAutoStates", 0.5f, 2, [this] { StageAutoStates(); });
  TryBind();
}

void Fighting::Update(float deltaTime) {
  if (GM == nullptr) return;
  FightDelta += deltaTime;
  for (int steps = 0; steps < kMaxStepsPerFrame && FightDelta >= kStep; ++steps) {
    FightDelta -= kStep;
    FightingMet();
  }
  // Without a screen there is no binding, and the fight still runs. The display starts from its
  // defaults each frame, so nothing stale carries over from the last one.
  if (binding_) {
    FightDisplay d;
    FillDisplay(d);
    binding_->Write(d);
  }
}

// ---- the step ---------------------------------------------------------------------------------------------

void Fighting::FightingMet() {
  const AcceptChallenge& ac = *GM->AC;
  const std::int32_t s =
      cs::WrapAdd(cs::WrapAdd(ac.Challenge10Completion, ac.Challenge11Completion), GM->CLM->BattleMagePerma);
  const double f1 = GM->TM->FasterStage1Bonus, f2 = GM->TM->FasterStage2Bonus;
  // The pause between fights in seconds, used by the per-second box. It is the same length as the
  // step threshold below: with s = 4, f1 = 0.2 and f2 = 0 it is 2 - 0.4 - 0.2 = 1.4 seconds, and
  // the threshold is 100 - 20 - 10 = 70 steps of 0.02 seconds. Change both together.
  TimerReduction = 2 - static_cast<double>(s) / 10 - (f1 + f2);
  if (MonsterAlive && PlayerAlive) {
    PlayerAttack();
  } else {
    FightFinish += 1;
    const double threshold = static_cast<double>(cs::WrapSub(100, cs::WrapMul(5, s))) - 50 * f1 - 50 * f2;
    // Whoever fell, both fighters come back with full hit points. A threshold of 1 or less ends
    // the pause on its first step.
    if (FightFinish >= threshold) {
      FightFinish = 0;
      MonsterCurrentHPBD = MonsterMaxHPBD;
      MonsterHPBar = 1;
      PlayerCurrentHPBD = PlayerMaxHPBD;
      HeroHPBar = 1;
      MonsterAlive = PlayerAlive = true;
    }
  }
  // An open box is recomputed on each step. When both flags are set the help comes second, so its
  // text is the one left standing.
  if (GPSbool) GoldExpSec();
  if (StageAutoBool) StageAutoTT();
}

// Applies the monster's blow to the hero, then hands over to MonsterAttack() for the hero's blow.
// One step deals a hundredth of damage minus defense: 60 against 50 takes 0.1 hit points, or 5 per
// second. The texts are taken before the blows, so they show the hit points the step began with.
void Fighting::PlayerAttack() {
  HeroText = {TextKind::Stats, PlayerCurrentHPBD, PlayerDamageBD, PlayerDefenseBD};
  MonsterText = {TextKind::Stats, MonsterCurrentHPBD, MonsterDamageBD, MonsterDefenseBD};
  const BigValue& D = MonsterDamageBD;
  const BigValue& A = PlayerDefenseBD;
  if (A < D) {
    const BigValue h = (D - A) / BigValue(100);
    PlayerCurrentHPBD -= h;
    GM->TA->TrainingDmgTakenCurrentBD += h;
    HeroHPBar = Bar(PlayerCurrentHPBD, PlayerMaxHPBD);
    if (PlayerCurrentHPBD <= BigValue(0)) {
      HeroDeath();
      // A hero who falls does not strike back in the same step, so a monster that was about to
      // fall gives no kill.
      return;
    }
  } else if (A >= D) {
    if (PlayerCurrentHPBD <= BigValue(0)) {  // fallen some other way: no stage is lost
      PlayerAlive = false;
      PlayerCurrentHPBD = BigValue(0);
      HeroText.kind = TextKind::Dead;
      return;
    }
  } else {
    return;  // a value that is not a number: nothing happens in this step
  }
  MonsterAttack();
}

// Losing costs one stage, or ten in Push mode, which also ends and becomes Exp/s. The pause in
// FightingMet() revives the hero afterwards.
void Fighting::HeroDeath() {
  PlayerAlive = false;
  PlayerCurrentHPBD = BigValue(0);
  HeroText.kind = TextKind::Dead;
  if (GM->SS->StageAutoOnOff == 3) {
    GM->Previous10Stages();
    GM->SS->StageAutoOnOff = 1;
    StageAutoStates();
  } else {
    GM->PreviousStage();
  }
  // The kills counted so far belonged to the stage just left.
  CurrentKill = 0;
}

void Fighting::MonsterAttack() {
  const BigValue& P = PlayerDamageBD;
  const BigValue& M = MonsterDefenseBD;
  // Damage must exceed defense; at equal values the monster takes nothing. With the values of
  // Start() a blow is (100 - 35) / 100 = 0.65, so 178 hit points last 274 steps, about 5.5
  // seconds.
  if (!(M < P)) return;
  const BigValue k = (P - M) / BigValue(100);
  MonsterCurrentHPBD -= k;
  GM->TA->TrainingTotalDmgCurrentBD += k;
  // The bar reads full once a hundredth of the hero's damage covers the hit points left: with 100
  // damage, from 1 hit point down, the killing blow included.
  MonsterHPBar = P >= BigValue(100) * MonsterCurrentHPBD ? 1.0f : Bar(MonsterCurrentHPBD, MonsterMaxHPBD);
  if (MonsterCurrentHPBD <= BigValue(0)) Kill();
}

// The order matters: quest and rewards are worked out from the current stage's base values, and
// AutoDecision() comes last because a stage change replaces those values through
// SetStageMonster().
void Fighting::Kill() {
  QuestProgress();
  // A goal of 0 or below would pass the "already reached" test of the quest mode and send the
  // player to that stage, so it becomes 10 before AutoDecision() runs.
  if (GM->QuestStageGoal <= 0) GM->QuestStageGoal = 10;
  MonsterCurrentHPBD = BigValue(0);
  MonsterAlive = false;
  platform::IRandom& random = *services().random;
  // The draws work as percentages: a chance of 5 hits on a draw of 5 or less, and a chance of 0
  // cannot hit because the draws start at 0.01.
  GoldX10Random = static_cast<double>(random.Range(0.01f, 100.0f));
  ExpX5Random = static_cast<double>(random.Range(0.01f, 100.0f));

  const KillRewards::Rows rows = KillRewards::Read(*GM);
  const KillRewards::Chances c = KillRewards::ReadChances(*GM);
  // Hits and multipliers are stored as rolled, so the reward text keeps matching this kill even if
  // the bonuses change while it is shown.
  LastReward.goldHit = GoldX10Random <= c.cg;
  LastReward.expHit = ExpX5Random <= c.ce;
  LastReward.xg = c.xg;
  LastReward.xe = c.xe;
  MonsterGoldRewardDisplayBD = KillRewards::KillGold(*GM, rows, MonsterGoldRewardBD, LastReward.goldHit, c);
  MonsterExpRewardDisplayBD = KillRewards::KillExp(*GM, rows, MonsterExpRewardBD, LastReward.expHit, c);

  GM->TA->TrainingTotalKillCurrent += 1;
  SR->MonsterReward();
  // The reward stays readable through the pause, because PlayerAttack() sets the text back to the
  // stats only when both fighters are alive again.
  MonsterText.kind = TextKind::Reward;
  AutoDecision();
}

// ---- quests -----------------------------------------------------------------------------------------------

void Fighting::QuestProgress() {
  GameManager& gm = *GM;
  // Only kills on the goal stage count, and only from PetStage 10 on.
  if (!(gm.PetStage >= 10) || gm.QuestStageGoal != gm.Stage) return;
  gm.QuestCurrentKill = cs::WrapAdd(gm.QuestCurrentKill, 1);
  if (gm.QuestCurrentKill >= gm.QuestTargetKill) QuestCompletion();
}

void Fighting::QuestCompletion() {
  GameManager& gm = *GM;
  const KillRewards::Rows rows = KillRewards::Read(gm);
  const KillRewards::Chances c = KillRewards::ReadChances(gm);
  QuestGoldRewardBD = KillRewards::QuestGold(gm, rows, MonsterGoldRewardBD, c);
  QuestExpRewardBD = KillRewards::QuestExp(gm, rows, MonsterExpRewardBD, c);
  // The reward is given while the goal and target still describe the finished quest; the next one
  // is drawn afterwards.
  SR->QuestReward();
  gm.QuestCurrentKill = 0;
  // The goal is drawn from [lo, hi). At a best stage of 10 or less that range is empty (hi <= lo); it then
  // collapses to its lower bound, so the next goal is stage 6: at least 1, and never above the stage the
  // completion was made at, which is 6 or more then.
  const KillRewards::GoalRange g = KillRewards::QuestGoalRange(gm.MaxStage);
  platform::IRandom& random = *services().random;
  const std::int32_t drawn = g.hi > g.lo ? random.Range(g.lo, g.hi) : g.lo;
  gm.QuestStageGoal = cs::WrapAdd(drawn, 1);
  // The kill target depends on the new goal, so the goal has to be stored first.
  const KillRewards::GoalRange t = KillRewards::QuestTargetRange(gm.QuestStageGoal);
  gm.QuestTargetKill = random.Range(t.lo, t.hi);
}

// ---- auto modes -------------------------------------------------------------------------------------------

BigValue Fighting::RateOf(const BigValue& reward, const BigValue& hp, const BigValue& defense) const {
  const BigValue hit = (PlayerDamageBD - defense) / BigValue(100);
  return reward / (hp / hit * BigValue(static_cast<double>(kStep)) + BigValue(2));
}

void Fighting::CountTowardsMove(bool up) {
  // With StageAutoKill at 5, four kills are counted and the fifth moves; at 1 or less each call
  // moves. Both directions share the one count, and the direction of the last kill decides.
  if (CurrentKill + 1 < GM->SS->StageAutoKill) {
    CurrentKill += 1;
    return;
  }
  if (up)
    GM->NextStage();
  else
    GM->PreviousStage();
  CurrentKill = 0;
}

void Fighting::AutoDecision() {
  GameManager& gm = *GM;
  switch (gm.SS->StageAutoOnOff) {
    case 1:
    case 2: {
      const bool exp = gm.SS->StageAutoOnOff == 1;
      const BigValue here = RateOf(exp ? MonsterExpRewardBD : MonsterGoldRewardBD, MonsterMaxHPBD, MonsterDefenseBD);
      // The neighbours' hit points are not stored; 5 times defense repeats the rule in
      // SetStageCombat() and must change with it.
      const BigValue above =
          RateOf(exp ? ExpPerSecSP1BD : GoldPerSecSP1BD, BigValue(5) * MonsterDefenseSP1BD, MonsterDefenseSP1BD);
      // The stage above is preferred: the one below is looked at only when going up does not pay
      // more. On a tie the stage stays and the count is kept.
      if (above > here) {
        CountTowardsMove(true);
        break;
      }
      // At stage 1 the values below are all 0, so this rate is 0 and cannot beat a positive one;
      // the mode does not try to leave the first stage downwards.
      const BigValue below =
          RateOf(exp ? ExpPerSecSM1BD : GoldPerSecSM1BD, BigValue(5) * MonsterDefenseSM1BD, MonsterDefenseSM1BD);
      if (below > here) CountTowardsMove(false);
      break;
    }
    case 3: CountTowardsMove(true); break;
    case 4:
      if (gm.AutoQuestCharges < 0) {
        gm.SS->StageAutoOnOff = 1;
        StageAutoStates();
      } else if (gm.Stage == gm.QuestStageGoal) {
      } else if (gm.MaxStage >= gm.QuestStageGoal) {
        // A jump needs a charge: without one the mode falls back to Exp/s instead of jumping into debt.
        if (gm.AutoQuestCharges >= 1) {
          gm.AutoQuestCharges -= 1;
          // ChangeStage() is given a difference, not a stage: from stage 12 to goal 15 it gets 3.
          gm.ChangeStage(cs::WrapSub(gm.QuestStageGoal, gm.Stage));
        } else {
          gm.SS->StageAutoOnOff = 1;
          StageAutoStates();
        }
      }
      break;
    default: break;
  }
}

void Fighting::StageAutoStates() {
  const std::int32_t mode = GM->SS->StageAutoOnOff;
  // Mode 5 means owned but switched off and clears all four markers. Values outside 1 to 5 leave
  // the markers as they were.
  if (mode < 1 || mode > 5) return;
  StageAutoEPSOn = mode == 1;
  StageAutoGPSOn = mode == 2;
  StageAutoPushOn = mode == 3;
  StageAutoQuestOn = mode == 4;
}

// Returns the first reason that applies, so the order decides which hint the player sees. Only the
// Quest button has conditions beyond owning the modes.
Fighting::ModeBlock Fighting::ModeBlocked(bool quest) const {
  const GameManager& gm = *GM;
  if (gm.SS->StageAutoOnOff < 1) return ModeBlock::NotOwned;
  if (quest && !MinionMain::Unlocked(gm.PetStage)) return ModeBlock::Stage12;
  if (quest && !(gm.TT->TutorialCount >= 32)) return ModeBlock::Guide;
  return ModeBlock::None;
}

void Fighting::SelectMode(std::int32_t k) {
  if (!ModePressActs(false)) return;
  CurrentKill = 0;
  std::int32_t& mode = GM->SS->StageAutoOnOff;
  if (ModeBlocked(false) != ModeBlock::None) return;
  // Pressing the active mode switches it off: from mode 1, Gold/s gives 2 and a second press gives
  // 5. `mode` is a reference, so this writes the shared setting itself.
  mode = mode == k ? 5 : k;
  StageAutoStates();
}

void Fighting::StageAutoEPS() { SelectMode(1); }
void Fighting::StageAutoGPS() { SelectMode(2); }
void Fighting::StageAutoPush() { SelectMode(3); }

void Fighting::StageAutoQuest() {
  if (!ModePressActs(true)) return;
  CurrentKill = 0;
  GameManager& gm = *GM;
  std::int32_t& mode = gm.SS->StageAutoOnOff;
  if (ModeBlocked(true) != ModeBlock::None) return;
  if (mode == 4) {
    mode = 5;
  } else {
    mode = 4;
    // Jumps at once when a charge is there, rather than at the next kill. Without one the mode is
    // still set, and the next kill's AutoDecision() turns it to Exp/s if the goal is within reach
    // but not the current stage.
    if (gm.Stage != gm.QuestStageGoal && gm.AutoQuestCharges >= 1 && gm.MaxStage >= gm.QuestStageGoal) {
      gm.AutoQuestCharges -= 1;
      gm.ChangeStage(cs::WrapSub(gm.QuestStageGoal, gm.Stage));
    }
  }
  StageAutoStates();
}

// ---- the per-second box -------------------------------------------------------------------------------------

void Fighting::GoldExpSec() {
  GPSBox.shown = true;
  const std::int32_t challenge = GM->AC->CurrentChallenge;
  if (challenge == challenges::kHardestChallengeEver || challenge == challenges::kTheHangover) {
    GPSBox.text = BoxText::NotNeeded;
    // The flag stays set, so the rates replace this text by themselves once the challenge is over.
    GPSbool = true;
    return;
  }
  // Seconds per kill, the real pause included. Damage below defense makes the first part negative:
  // 30 against 35 with 175 hit points gives -70 + 2 = -68 seconds, the gold rate turns negative
  // and the box shows the "wrong" text.
  const BigValue t = MonsterMaxHPBD / ((PlayerDamageBD - MonsterDefenseBD) / BigValue(100)) * BigValue(0.02) +
                     BigValue(TimerReduction);
  const KillRewards::Rows rows = KillRewards::Read(*GM, true);
  const KillRewards::Chances c = KillRewards::ReadChances(*GM);
  const BigValue g = KillRewards::BoxGold(rows, MonsterGoldRewardBD) / t * BigValue(c.ag);
  if (g >= BigValue(0)) {
    GPSBox.gold = g;
    GPSBox.exp = KillRewards::BoxExp(rows, MonsterExpRewardBD) / t * BigValue(c.ae);
    // The gold of the last kill, not the rate, picks the number form, and for both lines.
    GPSBox.shortForm = MonsterGoldRewardDisplayBD >= BigValue(100000000);
    GPSBox.text = BoxText::Rates;
  } else {
    GPSBox.text = BoxText::Wrong;
  }
  GPSbool = true;
}

void Fighting::StageAutoTT() {
  GPSBox.shown = true;
  GPSBox.kills = GM->SS->StageAutoKill;
  GPSBox.text = BoxText::Help;
  // Keeps the help refreshed on each step, so a changed kill setting shows while it is open.
  StageAutoBool = true;
}

void Fighting::CloseGoldBox() {
  GPSBox.shown = false;
  // Both flags must go, or the next step would open the box again.
  GPSbool = StageAutoBool = false;
}

// ---- the stage monster ----------------------------------------------------------------------------------------

void Fighting::SetStageMonster(std::int32_t s) {
  MonsterGoldRewardBD = StageLaws::Gold(s);
  MonsterExpRewardBD = StageLaws::Exp(s);
  const std::int32_t above = cs::WrapAdd(s, 1);
  GoldPerSecSP1BD = StageLaws::Gold(above);
  ExpPerSecSP1BD = StageLaws::Exp(above);
  if (s == 1) {
    GoldPerSecSM1BD = ExpPerSecSM1BD = BigValue(0);
  } else {
    const std::int32_t below = cs::WrapSub(s, 1);
    GoldPerSecSM1BD = StageLaws::Gold(below);
    ExpPerSecSM1BD = StageLaws::Exp(below);
  }
  // Has to come before the refill below, which copies the maximum it computes. The temple bonus is
  // a percentage, so 25 is passed as 0.25.
  SetStageCombat(s, GM->TempleBonus / 100, Recompute::StageChange);
  MonsterCurrentHPBD = MonsterMaxHPBD;
  MonsterHPBar = 1;
  PlayerCurrentHPBD = PlayerMaxHPBD;
  HeroHPBar = 1;
  MonsterNameDisplay();
}

// The monster's current hit points are left alone; a new maximum fills up at the next respawn or
// stage change.
void Fighting::RecomputeMonsterDefense() { SetStageCombat(GM->Stage, GM->TempleBonus / 100, Recompute::Temple); }

// One law for both callers, so a temple level and a stage change never disagree about a monster.
void Fighting::SetStageCombat(std::int32_t s, double tb, Recompute by) {
  MonsterDefenseBD = StageLaws::Def(s, tb);
  MonsterDamageBD = StageLaws::Dmg(s, tb);
  // Hit points follow from defense: 35 defense gives 175.
  MonsterMaxHPBD = MonsterDefenseBD * BigValue(5);
  const std::int32_t above = cs::WrapAdd(s, 1);
  MonsterDefenseSP1BD = StageLaws::Def(above, tb);
  MonsterDamageSP1BD = StageLaws::Dmg(above, tb);
  if (s == 1) {
    MonsterDefenseSM1BD = MonsterDamageSM1BD = BigValue(0);
  } else if (by == Recompute::Temple && s == 10) {
    // The temple's own rule: at stage 10 its level leaves the stage below's values as they were.
  } else {
    const std::int32_t below = cs::WrapSub(s, 1);
    MonsterDefenseSM1BD = StageLaws::Def(below, tb);
    MonsterDamageSM1BD = StageLaws::Dmg(below, tb);
  }
}

// ---- display ------------------------------------------------------------------------------------------------

std::string Fighting::HeroTextOf(const FighterText& t, std::int32_t nf) {
  switch (t.kind) {
    case TextKind::Start:
      return "HP: " + t.hp.ToString("F1") + "\nOffense: " + t.offense.ToString() + "\nDefense: " + t.defense.ToString();
    case TextKind::Dead: return "Dead";
    case TextKind::Stats:
    case TextKind::Reward: break;
  }
  return "HP: " + Short(t.hp, nf) + "\nOffense: " + Short(t.offense, nf) + "\nDefense: " + Short(t.defense, nf);
}

std::string Fighting::MonsterTextOf(std::int32_t nf) const {
  if (MonsterText.kind != TextKind::Reward) return HeroTextOf(MonsterText, nf);
  // The gold amount chooses the form for exp as well, so the two lines look alike.
  const bool plain = MonsterGoldRewardDisplayBD <= BigValue(100000000);
  auto v = [&](const BigValue& x) { return plain ? x.ToString("N2") : Short(x, nf); };
  std::string text = "Reward:\nGold: +" + v(MonsterGoldRewardDisplayBD);
  text += LastReward.goldHit ? " (X" + FormatDouble(LastReward.xg, "N0") + ")\n" : "\n";
  text += "Exp: +" + v(MonsterExpRewardDisplayBD);
  if (LastReward.expHit) text += " (X" + FormatDouble(LastReward.xe, "N0") + ")";
  return text;
}

std::string Fighting::BoxTextOf(const Box& box, std::int32_t nf) {
  switch (box.text) {
    case BoxText::Empty: return {};
    case BoxText::NotNeeded: return "You don't\nneed that!";
    case BoxText::Wrong: return "Nah nah nah\nThat's wrong!";
    case BoxText::Help: {
      const std::string k = std::to_string(box.kills);
      return "Push go up a stage every " + k +
             " kill\nExp/s go to the best exp per second stage\nGold/s go to the best gold per second stage\n"
             "Exp/s & Gold/s also require " +
             k + " kill to move to the next stage";
    }
    case BoxText::Rates: break;
  }
  auto n = [&](const BigValue& x) { return box.shortForm ? Short(x, nf) : x.ToString("N1"); };
  return "Gold/s: " + n(box.gold) + "\nExp/s: " + n(box.exp);
}

void Fighting::FillDisplay(FightDisplay& d) const {
  // Works without GM too: the default number format is used and the mode buttons keep the
  // display's default state.
  const std::int32_t nf = GM != nullptr ? GM->NumberFormat : StringUtils::DefaultNumberFormat;
  d.HeroHPBar = HeroHPBar;
  d.MonsterHPBar = MonsterHPBar;
  d.HeroHP = HeroTextOf(HeroText, nf);
  d.MonsterHP = MonsterTextOf(nf);
  d.StageAutoEPSOn = StageAutoEPSOn;
  d.StageAutoGPSOn = StageAutoGPSOn;
  d.StageAutoPushOn = StageAutoPushOn;
  d.StageAutoQuestOn = StageAutoQuestOn;
  if (GM != nullptr) {
    static constexpr const char* kWhy[] = {"", "No auto stage mode is yours yet", "Beat Stage 12 to unlock",
                                           "Follow the guide to the stage quests to unlock"};
    // A mode not open yet still takes a press while kills are counted: the count starts again.
    static constexpr const char* kLive[] = {"", "No auto stage mode is yours yet: a press starts the kill count again",
                                            "Beat Stage 12 to unlock: a press starts the kill count again",
                                            "Follow the guide to the stage quests to unlock: a press starts the kill "
                                            "count again"};
    for (int k = 0; k < 4; ++k) {
      // The value indexes both tables above, so their texts must stay in the order of ModeBlock.
      const auto why = static_cast<int>(ModeBlocked(k == 3));
      d.StageAutoLock[k] = kWhy[why];
      d.StageAutoLiveTip[k] = kLive[why];
      d.StageAutoActs[k] = ModePressActs(k == 3);
    }
  }
  d.GPSBox = GPSBox.shown;
  d.GPSEPS = BoxTextOf(GPSBox, nf);
  if (SR != nullptr) {
    d.NewStuffBox = SR->NewStuffBox;
    d.NewStuffText = SR->NewStuffText;
  }
}

void Fighting::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // binding_ stays empty then, and Update() skips the display.
  if (s == nullptr) return;
  binding_ = FightPanel::BindArea(*s);
  // The screen outlives the scene.
  const platform::Ref<StageReward> reward(SR);
  // The screen's buttons can keep this handler after the fight and its StageReward are gone, so
  // neither is held by a plain pointer, and the reward is tested before use.
  binding_->SetHandlers(platform::WeakCall(this, [reward](Fighting& fighting, FightPanel::Action action) {
    switch (action) {
      case FightPanel::Action::ExpPerSecond: fighting.StageAutoEPS(); break;
      case FightPanel::Action::GoldPerSecond: fighting.StageAutoGPS(); break;
      case FightPanel::Action::Push: fighting.StageAutoPush(); break;
      case FightPanel::Action::Quest: fighting.StageAutoQuest(); break;
      case FightPanel::Action::PerSecondBox: fighting.GoldExpSec(); break;
      case FightPanel::Action::ModeHelp: fighting.StageAutoTT(); break;
      case FightPanel::Action::CloseBox: fighting.CloseGoldBox(); break;
      case FightPanel::Action::CloseNewStuff:
        if (reward) reward->CloseNewStuffBox();
        break;
    }
  }));
}

}  // namespace vork
