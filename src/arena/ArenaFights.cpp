// The four pits' fights: entries and the nuke, the fight calls in normal and light-speed mode, rounds won, the
// Warrior's piercing chain, the next rounds, the loss, the exit and the resume after a load.
#include <algorithm>
#include <cmath>

#include "adventure/MinionMain.h"
#include "arena/ArenaFields.h"
#include "arena/ArenaMain.h"
#include "arena/ArenaShop.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "platform/CsNumeric.h"
#include "platform/UniformDraw.h"
#include "shops/TrophyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {

namespace A = content::arena;
using Kind = A::Kind;

namespace {

// These are the timer names, and starting and cancelling must use the same ones. The order has to
// follow the Fight values from 1 on, because IndexOf subtracts one to find the entry.
constexpr std::string_view kFightNames[] = {"WarriorMonsterPitFight", "DarkShadowMonsterPitFight",
                                            "WarriorChampionPitFight", "DarkShadowChampionPitFight"};
constexpr std::string_view kNextRoundNames[] = {"WarriorMonsterPitFightNextRound", "DarkShadowMonsterPitFightNextRound",
                                                "WarriorChampionPitFightNextRound",
                                                "DarkShadowChampionPitFightNextRound"};
// The piercing chain and its next round run under names of their own, which CancelFightCalls does
// not reach; ArenaFightExit cancels them one by one.
constexpr std::string_view kPiercing = "WarriorPiercingAttack";
constexpr std::string_view kNextRoundPiercing = "WarriorMonsterPitFightNextRoundPiercing";
constexpr std::string_view kFightLost = "ArenaFightLost";

// Needs a real fight: the value 0, which stands for no fight, would index at -1.
int IndexOf(ArenaMain::Fight f) { return static_cast<int>(f) - 1; }
std::string_view FightNameOf(ArenaMain::Fight f) { return kFightNames[IndexOf(f)]; }
std::string_view NextRoundNameOf(ArenaMain::Fight f) { return kNextRoundNames[IndexOf(f)]; }

void RaiseBest(double& best, double run) { best = std::max(best, run); }

}  // namespace

std::string_view ArenaMain::FightName(Fighter who, Kind kind) { return FightNameOf(A::PitOf(who, kind).fight); }

// ---- timers ----------------------------------------------------------------------------------------------------

void ArenaMain::CallFight(Fight f) {
  switch (f) {
    case Fight::WarriorMonsterPit: WarriorMonsterPitFight(); break;
    case Fight::DarkShadowMonsterPit: DarkShadowMonsterPitFight(); break;
    case Fight::WarriorChampionPit: WarriorChampionPitFight(); break;
    case Fight::DarkShadowChampionPit: DarkShadowChampionPitFight(); break;
    case Fight::None: break;
  }
}

// Normal mode: a step every 0.05 s after 0.05 s. Light speed: one call after 0.02 s, or at once (a load).
void ArenaMain::StartFight(Fight f, bool atOnce) {
  // atOnce matters only in this branch. In normal mode the first step waits one interval even when
  // a fight is resumed.
  if (LightSpeed()) {
    if (atOnce) {
      CallFight(f);
    } else {
      ScheduleLightSpeedCall(f);
    }
    return;
  }
  InvokeRepeating(FightNameOf(f), A::kStep, A::kStep, [this, f] { CallFight(f); });
}

void ArenaMain::ScheduleLightSpeedCall(Fight f) {
  // Names whose timer went another way (a cancel of every timer) leave the count.
  std::erase_if(pendingCalls_, [this](const std::string& name) { return !IsInvoking(name); });
  // The serial makes each waiting call distinct, for example "WarriorMonsterPitFight#7", so
  // several calls of one fight can wait side by side and be cancelled separately.
  std::string name = std::string(FightNameOf(f)) + "#" + std::to_string(++callSerial_);
  pendingCalls_.push_back(name);
  Invoke(name, A::kLightSpeedDelay, [this, name, f] {
    // The name leaves the list before the fight runs, because the fight may itself queue or cancel
    // calls and should find only those still waiting.
    std::erase(pendingCalls_, name);
    CallFight(f);
  });
}

void ArenaMain::CancelFightCalls(Fight f) {
  // Clears both the repeating timer and the queued light-speed calls, so it works whichever mode
  // started the fight.
  const std::string_view base = FightNameOf(f);
  CancelInvoke(base);
  std::erase_if(pendingCalls_, [&](const std::string& name) {
    // The length is tested first so that reading the character after the base name stays within
    // the string. The '#' ties the match to a serial name of this very fight.
    if (name.size() <= base.size() || name.compare(0, base.size(), base) != 0 || name[base.size()] != '#') return false;
    CancelInvoke(name);
    return true;
  });
}

// ---- entries and the nuke --------------------------------------------------------------------------------------

ArenaMain::EntryPress ArenaMain::EntryPressOf(Fight fight) const {
  // Only decides what a press would do and changes nothing; MonsterPitEntry and ChampionPitEntry
  // act on the answer.
  const GameManager& g = *GM;
  const A::Pit& pit = A::PitOf(fight);
  const auto id = static_cast<std::int32_t>(fight);
  const bool nukeView = NukeWindowOn == 1;
  if (pit.kind == Kind::MonsterPit) {
    const bool open = nukeView ? NukeUnlocked(g.PetStage) : Unlocked(g.PetStage);
    const bool paid = nukeView ? NukePrice(pit.fighter) <= g.QuestToken : g.QuestToken >= MonsterPitFee(pit.fighter);
    // The one case that starts something: the stage is reached, the price is covered and no fight
    // runs. The tests below only find the reason for a refusal or offer the running fight.
    if (open && paid && ArenaCurrentFight == 0) return nukeView ? EntryPress::Nuke : EntryPress::Enter;
    if (ArenaCurrentFight == id) return nukeView ? EntryPress::Running : EntryPress::Reopen;
    if (ArenaCurrentFight != 0) return EntryPress::Busy;
    // No fight runs at this point, so either the stage or the tokens are lacking. The stage is
    // reported first when both are.
    return open ? EntryPress::Tokens : EntryPress::Locked;
  }
  // The Champion Pits have no nuke, so in this view a press can only name the running fight or say
  // so.
  if (nukeView) {
    if (ArenaCurrentFight == id) return EntryPress::Running;
    return ArenaCurrentFight != 0 ? EntryPress::Busy : EntryPress::NoChampionNuke;
  }
  // 0 means that the first run is still to come, and 1 or more that it has been entered.
  const std::int32_t reset = this->*Of(pit.fighter).cpReset;
  const bool paid = g.QuestToken >= A::kChampionPitFee;
  if (Unlocked(g.PetStage) && paid && ArenaCurrentFight == 0 && reset == 0) return EntryPress::Enter;
  if (ArenaCurrentFight == id) return EntryPress::Reopen;
  // A further run the same day does not ask for the stage again.
  if (ArenaCurrentFight == 0 && reset >= 1 && paid) return EntryPress::EnterAgain;
  if (ArenaCurrentFight != 0) return EntryPress::Busy;
  if (reset == 0 && !Unlocked(g.PetStage)) return EntryPress::Locked;
  return paid ? EntryPress::Locked : EntryPress::Tokens;  // paid here: a reset flag below 0 opens nothing
}

void ArenaMain::MonsterPitEntry(Fighter who) {
  if (!wired_) return;
  GameManager& g = *GM;
  const Fields& f = Of(who);
  const A::Pit& pit = A::PitOf(who, Kind::MonsterPit);
  switch (EntryPressOf(pit.fight)) {
    case EntryPress::Enter: {
      // Taken before the daily count rises, so the amount charged is the one EntryPressOf has just
      // compared.
      const std::int32_t fee = MonsterPitFee(who);
      ArenaCurrentFight = static_cast<std::int32_t>(pit.fight);
      g.QuestToken = cs::WrapSub(g.QuestToken, fee);
      this->*f.dailyEntry = cs::WrapAdd(this->*f.dailyEntry, 1);
      if (who == Fighter::Warrior) {
        // Full health at the start: an ATWarriorMaxHP of 3 adds 15 to the base value.
        WarriorMaxHP = WarriorCurrentHP = 5 * g.AS->ATWarriorMaxHP + A::kWarriorHP;
        PiercingLeft = cs::Round(WarriorPiercing);
      } else {
        DarkShadowCurrentTimer = A::kDarkShadowTimer;
        // Not the starting time but the limit below which a won round still adds time.
        DarkShadowMaxTimer = 5 * g.AS->ATDSMaxTimeleft + A::kDarkShadowMaxTimer;
      }
      this->*f.mpStage = 1;
      this->*f.mpHP = this->*f.mpMaxHP = pit.firstHP;
      // With atOnce false this only sets a timer, so the resets below are done before the first
      // step runs.
      StartFight(pit.fight, false);
      this->*f.runAP = this->*f.runAT = this->*f.runExp = 0;
      AttackSpeedBase = 0;
      if (who == Fighter::Warrior) PitAttackSpeed = 0;
      LastRound = {};
      ShowPitWindow(true);
      return;
    }
    case EntryPress::Reopen: ShowPitWindow(true); return;  // the fight ran in the background
    case EntryPress::Nuke: {
      // The price is compared as a double but charged in whole tokens.
      g.QuestToken = cs::WrapSub(g.QuestToken, cs::ToInt32Truncate(NukePrice(who)));
      this->*f.dailyEntry = cs::WrapAdd(this->*f.dailyEntry, 1);
      // A nuke fights nothing: it credits the best token, point and experience totals a single run
      // has reached, then checks both level-ups. The run totals and the pit's stage stay as they
      // are.
      ArenaToken += this->*f.bestAT;
      ArenaCurrentPoint += this->*f.bestAP;
      this->*f.currentExp += this->*f.bestExp;
      if (ArenaCurrentPoint >= ArenaTargetPoint) ArenaLevelup();
      if (this->*f.currentExp >= this->*f.targetExp) FighterLevelup(who);
      return;
    }
    default: return;
  }
}

void ArenaMain::ChampionPitEntry(Fighter who) {
  if (!wired_) return;
  GameManager& g = *GM;
  const Fields& f = Of(who);
  const A::Pit& pit = A::PitOf(who, Kind::ChampionPit);
  switch (EntryPressOf(pit.fight)) {
    case EntryPress::Enter:
      ArenaCurrentFight = static_cast<std::int32_t>(pit.fight);
      this->*f.cpReset = 1;
      ChampionPitTimer = A::kChampionSeconds;
      g.QuestToken = cs::WrapSub(g.QuestToken, A::kChampionPitFee);
      // Only the first run starts from stage 1 with the first champion's health. A further run
      // keeps the stage and the health left on its champion, and renews just the timer and the
      // fee.
      this->*f.cpStage = 1;
      this->*f.cpHP = this->*f.cpMaxHP = pit.firstHP;
      ChampionRoundPaid(who) = false;
      StartFight(pit.fight, false);
      break;
    case EntryPress::Reopen: ShowPitWindow(true); return;
    case EntryPress::EnterAgain:
      ArenaCurrentFight = static_cast<std::int32_t>(pit.fight);
      ChampionPitTimer = A::kChampionSeconds;
      g.QuestToken = cs::WrapSub(g.QuestToken, A::kChampionPitFee);
      // A round already paid (left in the pause after its win) is not fought again: its next round starts.
      if (ChampionRoundPaid(who)) {
        ChampionPitFightNextRound(who);
      } else {
        StartFight(pit.fight, false);
      }
      break;
    default: return;
  }
  // Reached by both kinds of entry. Each has only queued its first step so far, so clearing the
  // attack clock here still comes in time.
  LastRound = {};
  AttackSpeedBase = 0;
  ShowPitWindow(true);
}

// ---- a won round's payments ------------------------------------------------------------------------------------

void ArenaMain::PayRound(Fighter who) {
  GameManager& g = *GM;
  const Fields& f = Of(who);
  // Every payment is computed from the stage just won, so this has to run before the next round
  // raises it.
  const double s = this->*f.mpStage;
  const double x = this->*f.expBonus * s;
  this->*f.currentExp += x;
  this->*f.runExp += x;
  // The best is raised after each round, so a run that is abandoned later still counts up to its
  // last paid round.
  RaiseBest(this->*f.bestExp, this->*f.runExp);
  if (who == Fighter::Warrior) {
    // A won round heals the Warrior by 1 and raises his limit by 1, so the gap between the two
    // stays the same.
    WarriorCurrentHP += 1;
    WarriorMaxHP += 1;
  }
  if (this->*f.currentExp >= this->*f.targetExp) FighterLevelup(who);
  // Tokens rise every ten stages before the multipliers: stages 1 to 10 pay 2, 11 to 20 pay 4, and
  // stage 21 pays 6.
  const double t = (1 + 0.25 * g.AS->SoulArenaReward) * (2 * std::floor((s - 1) / 10) + 2) *
                   (1 + g.TM->ArenaTokenReward15Bonus + g.TM->ArenaTokenReward35Bonus) *
                   std::pow(1.0025, g.TRM->AtomosArenaTokenLevel) * (1 + 0.05 * g.PP->ArenaToken);
  ArenaToken += t;
  this->*f.runAT += t;
  RaiseBest(this->*f.bestAT, this->*f.runAT);
  // Points do not depend on the stage, unlike experience and tokens.
  const double p = (1 + g.AS->ATArenaPoint) * std::pow(1.0025, g.TRM->RomosArenaPointLevel) *
                   (1 + 0.02 * g.PP->ArenaPoint) * (1 + g.PM->PullArenaPts / 100);
  ArenaCurrentPoint += p;
  this->*f.runAP += p;
  RaiseBest(this->*f.bestAP, this->*f.runAP);
  if (ArenaCurrentPoint >= ArenaTargetPoint) ArenaLevelup();
  Stats(who);
  LastRound = {true, this->*f.mpStage, x, t, p, 0, false, who == Fighter::Warrior};
}

void ArenaMain::MonsterRoundWon(Fighter who, bool light) {
  const Fields& f = Of(who);
  const Fight fight = A::PitOf(who, Kind::MonsterPit).fight;
  // The killing hit leaves the health below zero; this puts it back to an empty bar.
  this->*f.mpHP = 0;
  PayRound(who);
  // Each round begins with the full freeze chance again, since every freeze in a round multiplies
  // it by 0.9.
  if (who == Fighter::DarkShadow) DSFreezeCount = 0;
  if (!light) {
    if (who == Fighter::Warrior) {
      Invoke(NextRoundNameOf(fight), A::kPause, [this] { WarriorMonsterPitFightNextRound(); });
    } else {
      Invoke(NextRoundNameOf(fight), A::kPause, [this] { DarkShadowMonsterPitFightNextRound(); });
    }
    // Stops the steps during the pause; otherwise the fight would go on against a dead monster
    // until the next round starts.
    CancelInvoke(FightNameOf(fight));
    return;
  }
  // Queued calls must go before the next round queues its own, or both would drive the same fight.
  // The loop that called this step keeps running and spends its remaining steps on the new round.
  CancelFightCalls(fight);
  if (who == Fighter::Warrior) {
    WarriorMonsterPitFightNextRound();
  } else {
    DarkShadowMonsterPitFightNextRound();
  }
}

// ---- the Warrior's Monster Pit ---------------------------------------------------------------------------------

void ArenaMain::WarriorMonsterPitFight() {
  const bool light = LightSpeed() && ArenaCurrentFight != 0;
  if (!light) {
    WarriorStep(false);
    return;
  }
  constexpr Fight kThis = Fight::WarriorMonsterPit;
  loopEnded_ = false;
  // One light-speed call works through many steps, across several rounds if they are won, until a
  // lost fight sets loopEnded_.
  for (int i = 0; i < A::PitOf(kThis).lightSpeedSteps && !loopEnded_; ++i) {
    WarriorStep(true);
    // The follow-up call is queued once per pass, at a fixed step. A round won before that step
    // has already queued a call of its own, so two can wait together, told apart by their serials.
    if (i == A::kLightSpeedChainIndex && !loopEnded_ && ArenaCurrentFight == static_cast<std::int32_t>(kThis))
      ScheduleLightSpeedCall(kThis);
  }
}

void ArenaMain::WarriorStep(bool light) {
  if (!wired_) return;
  // Two clocks run side by side: AttackSpeedBase times the Warrior's hits and PitAttackSpeed the
  // monster's.
  AttackSpeedBase += A::kStepSeconds;
  PitAttackSpeed += A::kStepSeconds;
  if (WarriorSpeed <= AttackSpeedBase) {
    // The share of the attack interval that the step overshot: a speed of 0.02 reached at 0.05
    // gives 1.5. It makes up for attacks faster than one step, and for the Warrior it enters
    // critical hits only.
    const double overflow = std::max(0.0, (AttackSpeedBase - WarriorSpeed) / WarriorSpeed);
    AttackSpeedBase = 0;
    // Without a generator the roll is 100, so only a chance above 100 is critical.
    const double r = Rand != nullptr ? platform::UniformDraw(*Rand, 0.f, 100.f) : 100;
    // The chance shrinks with the stage and with the crit count: 0.5 gives 50 at stage 1 and 5 at
    // stage 10, and a count of 2 multiplies that by 0.81.
    const double chance = WarriorCritChance * 100 / WarriorMonsterPitStage * std::pow(0.9, WarCritCount);
    const double damage = chance > r ? (overflow + 1) * WarriorAttack * (1 + WarriorCritDmg) : WarriorAttack;
    WarriorMonsterPitHP -= damage;
    // A monster at exactly 0 still stands; only a negative value wins the round.
    if (WarriorMonsterPitHP >= 0) return;
    // Light speed skips the piercing chain: the overkill is dropped and the next round starts with
    // full health.
    if (light) {
      if (ArenaCurrentFight != 0) MonsterRoundWon(Fighter::Warrior, true);
      return;
    }
    // The health is negative here, so -30 adds 30 to the damage carried over.
    WarriorOverDamage += -WarriorMonsterPitHP;
    if (cs::Round(PiercingLeft) >= 1) {
      // The chain pays this round and every further one the overflow kills.
      CancelInvoke(FightNameOf(Fight::WarriorMonsterPit));
      InvokeRepeating(kPiercing, A::kStep, A::kStep, [this] { WarriorPiercingAttack(); });
      return;
    }
    MonsterRoundWon(Fighter::Warrior, false);
    return;
  }
  if (PitAttackSpeed < 1) return;
  // The monster hits for 1 once a second of fight time, never in a step in which the Warrior hits.
  PitAttackSpeed = 0;
  WarriorCurrentHP -= 1;
  if (WarriorCurrentHP > 0) return;
  WarriorCurrentHP = 0;
  // Recorded before the loss is handled, while the stage is still that of the lost round.
  MonsterPitWarriorLastRound = WarriorMonsterPitStage;
  CancelFightCalls(Fight::WarriorMonsterPit);
  if (light) {
    loopEnded_ = true;
    ArenaFightLost();
  } else {
    // ArenaCurrentFight stays set during this pause, so no other pit can be entered before the
    // loss is settled.
    Invoke(kFightLost, A::kPause, [this] { ArenaFightLost(); });
  }
}

void ArenaMain::WarriorMonsterPitFightNextRound() {
  WarriorMonsterPitStage = cs::WrapAdd(WarriorMonsterPitStage, 1);
  // Compounds on the previous maximum, so stage n has the first health times growth to the power n
  // - 1.
  WarriorMonsterPitMaxHP *= A::PitOf(Fight::WarriorMonsterPit).growth;
  WarriorMonsterPitHP = WarriorMonsterPitMaxHP;
  // The piercing allowance is refilled for every round fought normally; within a chain it only
  // goes down.
  PiercingLeft = cs::Round(WarriorPiercing);
  StartFight(Fight::WarriorMonsterPit, false);
  WarriorOverDamage = AttackSpeedBase = PitAttackSpeed = 0;
}

void ArenaMain::WarriorPiercingAttack() {
  if (!wired_) return;
  // Pays the monster that is already dead, either from the hit that started the chain or from the
  // previous tick, and only then looks at the next one.
  PayRound(Fighter::Warrior);
  const double growth = A::PitOf(Fight::WarriorMonsterPit).growth;
  // With 100 health, growth 1.1, 150 overkill and 2 pierces left, the next monster has 110 and
  // dies. That leaves 40 overkill and 1 pierce. The one after has 121, so the chain ends when the
  // second payment is made.
  if (WarriorOverDamage >= WarriorMonsterPitMaxHP * growth && cs::Round(PiercingLeft) >= 1) {
    WarriorMonsterPitStage = cs::WrapAdd(WarriorMonsterPitStage, 1);
    WarriorMonsterPitMaxHP *= growth;
    WarriorMonsterPitHP = 0;
    // Subtracts the maximum that has just grown, which is the health of the monster killed in this
    // tick.
    WarriorOverDamage -= WarriorMonsterPitMaxHP;
    PiercingLeft -= 1;
    return;  // the next tick pays that round
  }
  CancelInvoke(kPiercing);
  // The remainder carries over only while a pierce is left: in the example above, the 40 go into
  // the next round. Otherwise that round starts with a fresh monster and the remainder is cleared.
  if (cs::Round(PiercingLeft) >= 1 && WarriorOverDamage > 0) {
    Invoke(kNextRoundPiercing, A::kPause, [this] { WarriorMonsterPitFightNextRoundPiercing(); });
  } else {
    Invoke(NextRoundNameOf(Fight::WarriorMonsterPit), A::kPause, [this] { WarriorMonsterPitFightNextRound(); });
  }
}

void ArenaMain::WarriorMonsterPitFightNextRoundPiercing() {
  WarriorMonsterPitStage = cs::WrapAdd(WarriorMonsterPitStage, 1);
  WarriorMonsterPitMaxHP *= A::PitOf(Fight::WarriorMonsterPit).growth;
  // Stays above 0: this path is taken only with a pierce left, so the chain ended because the
  // overkill was less than this monster's full health. With 121 health and 40 overkill the round
  // starts at 81.
  WarriorMonsterPitHP = WarriorMonsterPitMaxHP - WarriorOverDamage;
  WarriorOverDamage = 0;
  PiercingLeft = cs::Round(WarriorPiercing);
  InvokeRepeating(FightNameOf(Fight::WarriorMonsterPit), A::kStep, A::kStep, [this] { WarriorMonsterPitFight(); });
  AttackSpeedBase = PitAttackSpeed = 0;
}

// ---- the Dark Shadow's Monster Pit -----------------------------------------------------------------------------

void ArenaMain::DarkShadowMonsterPitFight() {
  const bool light = LightSpeed() && ArenaCurrentFight != 0;
  if (!light) {
    DarkShadowStep(false);
    return;
  }
  constexpr Fight kThis = Fight::DarkShadowMonsterPit;
  loopEnded_ = false;
  for (int i = 0; i < A::PitOf(kThis).lightSpeedSteps && !loopEnded_; ++i) {
    DarkShadowStep(true);
    if (i == A::kLightSpeedChainIndex && !loopEnded_ && ArenaCurrentFight == static_cast<std::int32_t>(kThis))
      ScheduleLightSpeedCall(kThis);
  }
}

void ArenaMain::DarkShadowStep(bool light) {
  if (!wired_) return;
  // A chance of 0.4 gives 40 at stage 1 and 20 at stage 2, then 18 after one freeze in that round.
  // Both modes test the remaining freeze before they call this, so no number is drawn while too
  // much of it is left.
  const auto roll = [this] {
    const double r = Rand != nullptr ? platform::UniformDraw(*Rand, 0.f, 100.f) : 100;
    return DarkShadowFreezeChance * 100 / DarkShadowMonsterPitStage * std::pow(0.9, DSFreezeCount) > r;
  };
  bool won = false;
  // Set back on every step so that the freeze bonus strengthens only the hit that rolled it.
  if (light) Speedatkbonus2 = 1;
  AttackSpeedBase += A::kStepSeconds;
  if (DarkShadowSpeed <= AttackSpeedBase) {
    const double overflow = std::max(0.0, (AttackSpeedBase - DarkShadowSpeed) / DarkShadowSpeed);
    AttackSpeedBase = 0;
    if (light) {
      // A light-speed freeze cannot stop a clock that runs a hundred steps a call: it strikes harder instead.
      if (TimerFrozen < A::kFreezeRollBelow && roll()) {
        DSFreezeCount += 1;
        TimerFrozen = A::kLightSpeedFreeze;
        // Turns the freeze time into damage: a duration of 2 with a speed of 0.5 gives 1.5 / 0.5 /
        // 1.5 + 1 = 3, a triple hit. A duration shorter than the speed gives 1, no bonus.
        Speedatkbonus2 = std::max(0.0, (DarkShadowFreezeDuration - DarkShadowSpeed) / DarkShadowSpeed / 1.5) + 1;
      }
      DarkShadowMonsterPitHP -= Speedatkbonus2 * (overflow + 1) * DarkShadowAttack * DarkShadowMulti;
    } else {
      DarkShadowMonsterPitHP -= (overflow + 1) * DarkShadowAttack * DarkShadowMulti;
      if (TimerFrozen < A::kFreezeRollBelow && roll()) {
        TimerFrozen = DarkShadowFreezeDuration;  // a new freeze replaces the rest of the old one
        DSFreezeCount += 1;
      }
    }
    if (DarkShadowMonsterPitHP < 0 && (!light || ArenaCurrentFight != 0)) {
      MonsterRoundWon(Fighter::DarkShadow, light);
      won = true;
    }
  }
  // Either the fight clock or the freeze runs down in a step, not both. As the hit comes first, a
  // freeze rolled in this step already spares the clock.
  if (TimerFrozen <= 0) {
    DarkShadowCurrentTimer -= A::kStepSeconds;
    if (!light) TimerFrozenColour = false;
    if (DarkShadowCurrentTimer < 0) {
      DarkShadowCurrentTimer = 0;
      // A round won in this step stands: its next round (already on its way) adds its time.
      if (won) return;
      MonsterPitDarkShadowLastRound = DarkShadowMonsterPitStage;
      if (light) {
        CancelFightCalls(Fight::DarkShadowMonsterPit);
        loopEnded_ = true;
        ArenaFightLost();
      } else {
        Invoke(kFightLost, A::kPause, [this] { ArenaFightLost(); });
        CancelInvoke(FightNameOf(Fight::DarkShadowMonsterPit));
      }
    }
  } else {
    TimerFrozen -= A::kStepSeconds;
    if (!light) TimerFrozenColour = true;
  }
}

void ArenaMain::DarkShadowMonsterPitFightNextRound() {
  DarkShadowMonsterPitStage = cs::WrapAdd(DarkShadowMonsterPitStage, 1);
  // The limit is tested before the bonus is added and the sum is not cut, so a timer just below
  // the maximum can end above it.
  if (DarkShadowCurrentTimer < DarkShadowMaxTimer) DarkShadowCurrentTimer += A::kDarkShadowRoundBonus;
  DarkShadowMonsterPitMaxHP *= A::PitOf(Fight::DarkShadowMonsterPit).growth;
  DarkShadowMonsterPitHP = DarkShadowMonsterPitMaxHP;
  StartFight(Fight::DarkShadowMonsterPit, false);
  AttackSpeedBase = 0;
}

// ---- the Champion Pit ------------------------------------------------------------------------------------------

void ArenaMain::ChampionPitFight(Fighter who) {
  const bool light = LightSpeed() && ArenaCurrentFight != 0;
  if (!light) {
    ChampionStep(who, false);
    return;
  }
  const Fight fight = A::PitOf(who, Kind::ChampionPit).fight;
  loopEnded_ = false;
  for (int i = 0; i < A::PitOf(fight).lightSpeedSteps && !loopEnded_; ++i) {
    // The step returns false when the time is up or the component is not wired. A won round
    // returns true, so the loop carries on with the next champion.
    if (!ChampionStep(who, true)) break;
    if (i == A::kLightSpeedChainIndex && ArenaCurrentFight == static_cast<std::int32_t>(fight))
      ScheduleLightSpeedCall(fight);
  }
}

bool ArenaMain::ChampionStep(Fighter who, bool light) {
  if (!wired_) return false;
  const Fields& f = Of(who);
  const Fight fight = A::PitOf(who, Kind::ChampionPit).fight;
  AttackSpeedBase += A::kStepSeconds;
  // One clock covers the whole run: a won round does not renew it, only a paid entry does.
  ChampionPitTimer -= A::kStepSeconds;
  const double speed = this->*f.speed;
  if (AttackSpeedBase >= speed) {
    const double overflow = std::max(0.0, (AttackSpeedBase - speed) / speed);
    AttackSpeedBase = 0;
    // Here the overflow strengthens every hit, as for the Dark Shadow.
    this->*f.cpHP -= (overflow + 1) * (this->*f.attack);
    if (this->*f.cpHP < 0) ChampionRoundWon(who, light);
    return true;
  }
  if (ChampionPitTimer > 0) return true;
  // The time runs out only in a step without a hit.
  this->*f.cpBest = std::max(this->*f.cpBest, this->*f.cpStage);
  ChampionPitTimer = 0;
  if (light) {
    // Drops a follow-up call that this pass may already have queued; it would otherwise step a
    // fight that is over.
    CancelFightCalls(fight);
    loopEnded_ = true;
    ArenaFightLost();
    return false;
  }
  Invoke(kFightLost, A::kPause, [this] { ArenaFightLost(); });
  CancelInvoke(FightNameOf(fight));
  return false;
}

void ArenaMain::ChampionRoundWon(Fighter who, bool light) {
  GameManager& g = *GM;
  const Fields& f = Of(who);
  const A::Pit& pit = A::PitOf(who, Kind::ChampionPit);
  const double s = this->*f.cpStage;
  this->*f.cpHP = 0;
  // Marks the pause between the payment and the next round. If the player leaves in that pause,
  // the next entry goes straight to the following round, so this one is not paid twice.
  ChampionRoundPaid(who) = true;
  // Five times the experience of a Monster Pit round at the same stage.
  const double x = this->*f.expBonus * (5 * s);
  this->*f.currentExp += x;
  if (this->*f.currentExp >= this->*f.targetExp) FighterLevelup(who);
  const double tens = std::floor((s - 1) / 10);
  // Stages 1 to 10 pay 10 tokens and 11 to 20 pay 20 before the multipliers, five times the
  // Monster Pit's 2 and 4.
  const double t = (1 + 0.25 * g.AS->SoulArenaReward) * (10 * tens + 10) *
                   (1 + g.TM->ArenaTokenReward15Bonus + g.TM->ArenaTokenReward35Bonus) *
                   std::pow(1.0025, g.TRM->AtomosArenaTokenLevel) * (1 + 0.05 * g.PP->ArenaToken);
  ArenaToken += t;
  const double p = (5 * g.AS->ATArenaPoint + 5) * std::pow(1.0025, g.TRM->RomosArenaPointLevel) *
                   (1 + 0.02 * g.PP->ArenaPoint) * (1 + g.PM->PullArenaPts / 100);
  ArenaCurrentPoint += p;
  // The gain also steps up every ten stages: at stage 25 tens is 2, so the attack bonus grows by
  // three times attackPer10.
  const double a = pit.attackPer10 * (tens + 1);
  this->*f.cpAtkBonus += a;
  LastRound = {true, this->*f.cpStage, x, t, p, a, true, who == Fighter::Warrior};
  if (ArenaCurrentPoint >= ArenaTargetPoint) ArenaLevelup();
  Stats(who);
  if (!light) {
    Invoke(NextRoundNameOf(pit.fight), A::kPause, [this, who] { ChampionPitFightNextRound(who); });
    CancelInvoke(FightNameOf(pit.fight));
    return;
  }
  CancelFightCalls(pit.fight);
  ChampionPitFightNextRound(who);
}

void ArenaMain::ChampionPitFightNextRound(Fighter who) {
  const Fields& f = Of(who);
  const A::Pit& pit = A::PitOf(who, Kind::ChampionPit);
  // The new champion has not been paid for yet, so an exit from now on resumes this fight.
  ChampionRoundPaid(who) = false;
  if (this->*f.cpReset > 0) this->*f.cpRoundReset = cs::WrapAdd(this->*f.cpRoundReset, 1);
  this->*f.cpStage = cs::WrapAdd(this->*f.cpStage, 1);
  this->*f.cpMaxHP *= pit.growth;
  this->*f.cpHP = this->*f.cpMaxHP;
  StartFight(pit.fight, false);
  AttackSpeedBase = 0;
}

// ---- the end of a fight ----------------------------------------------------------------------------------------

void ArenaMain::ArenaFightLost() {
  ArenaCurrentFight = 0;
  // A fight may end in the background; the windows change only if the pit window is the one on
  // screen.
  if (PitWindowShown()) {
    HideWindowsButTheBonuses();
    ShowPitWindow(false);
  }
}

void ArenaMain::ArenaFightExit() {
  if (!wired_) return;
  switch (ArenaCurrentFight) {
    case static_cast<std::int32_t>(Fight::WarriorChampionPit):
    case static_cast<std::int32_t>(Fight::DarkShadowChampionPit):
      // Both fighters are updated whichever of them fought: each is compared with its own stage,
      // and the maximum cannot lower a record.
      WarriorChampionPitStageBest = std::max(WarriorChampionPitStageBest, WarriorChampionPitStage);
      DarkShadowChampionPitStageBest = std::max(DarkShadowChampionPitStageBest, DarkShadowChampionPitStage);
      ChampionPitTimer = 0;
      for (const Fight f : {Fight::DarkShadowChampionPit, Fight::WarriorChampionPit}) {
        CancelFightCalls(f);
        // An exit during the pause must also stop the waiting next round, which would otherwise
        // start a fight after the player has left.
        CancelInvoke(NextRoundNameOf(f));
      }
      break;
    case static_cast<std::int32_t>(Fight::WarriorMonsterPit):
      WarriorCurrentHP = 0;
      MonsterPitWarriorLastRound = WarriorMonsterPitStage;
      CancelFightCalls(Fight::WarriorMonsterPit);
      // The chain and its next round have their own timer names, so cancelling the fight's calls
      // does not stop them.
      CancelInvoke(kPiercing);
      CancelInvoke(NextRoundNameOf(Fight::WarriorMonsterPit));
      CancelInvoke(kNextRoundPiercing);
      break;
    case static_cast<std::int32_t>(Fight::DarkShadowMonsterPit):
      DarkShadowCurrentTimer = 0;
      MonsterPitDarkShadowLastRound = DarkShadowMonsterPitStage;
      CancelFightCalls(Fight::DarkShadowMonsterPit);
      CancelInvoke(NextRoundNameOf(Fight::DarkShadowMonsterPit));
      break;
    default: return;
  }
  // A loss's call still waiting in its pause would otherwise end the next run.
  CancelInvoke(kFightLost);
  // Worked out before the fight number is cleared, because the choice of windows below still
  // depends on it.
  const bool champion = ArenaCurrentFight == static_cast<std::int32_t>(Fight::WarriorChampionPit) ||
                        ArenaCurrentFight == static_cast<std::int32_t>(Fight::DarkShadowChampionPit);
  ArenaCurrentFight = 0;
  if (champion) {
    HideWindows();
  } else {
    HideWindowsButTheBonuses();
  }
  ShowPitWindow(false);
  OCF().ArenaOpening();
}

// ---- the resume after a load -----------------------------------------------------------------------------------

void ArenaMain::InvokeWarMonsterPit() { StartFight(Fight::WarriorMonsterPit, true); }
// A resume charges nothing and resets neither stage nor health: the fight goes on from the fields
// as they stand. At light speed the first call runs at once instead of after the delay.
void ArenaMain::InvokeDSMonsterPit() { StartFight(Fight::DarkShadowMonsterPit, true); }
void ArenaMain::InvokeChampionPit(Fighter who) { StartFight(A::PitOf(who, Kind::ChampionPit).fight, true); }

}  // namespace vork
