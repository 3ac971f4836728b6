/*
 * Runs the minion's twelve fight skills: their cooldowns, their lasting effects, the automatic
 * attacks, and the texts of the skill bar. Update advances a fixed-step clock, writes the bar,
 * fires what is automatic and then reads the keys; buttons and keys both go through Fire, and each
 * skill asks Blocked before it acts. Attacks are carried out by PetFighting's FightingRound, while
 * most other effects are counters set here. Cooldowns and timed effects share one unit, of which a
 * step takes 5.
 */
#include "adventure/FightAction.h"

#include <cstddef>

#include "adventure/MinionMain.h"
#include "adventure/MonsterMain.h"
#include "adventure/MonsterPop.h"
#include "adventure/PetFighting.h"
#include "adventure/SkillBarPanel.h"
#include "adventure/StageMap.h"
#include "classes/TalentTreeMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/Input.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "shops/SoulShop.h"

namespace vork {
namespace {

// The skill keys, in bar order.
constexpr platform::Key kSkillKeys[kFightSkillCount] = {
    platform::Key::Q, platform::Key::W, platform::Key::E, platform::Key::R, platform::Key::A, platform::Key::S,
    platform::Key::D, platform::Key::F, platform::Key::Z, platform::Key::X, platform::Key::C, platform::Key::V};

// Indexed by the number of the FightSkill, as kSkillKeys is, so both tables must keep that enum's
// order.
constexpr const char* kTooltips[kFightSkillCount] = {
    "Throw a basic attack to the monster",
    "Throw two basic attacks in a row\nto the monster",
    "Throw a basic attack that poison\nthe monster. Poison deal 2% of\nmax monster health per seconds",
    "Throw a basic attack that\nparalyze the next monster attack",
    "Block 25% of the next\n2 monster attacks",
    "Absorb the next monster attack,\nhealing you for the amount\nof damage absorbed",
    "Counter the next monster attack,\nhitting monster for the amount\nof damage countered",
    "Parry the next monster attack",
    "Heal for 50% of your maximum HP",
    "Regen 5% of your maximum HP\nevery second for 10 seconds",
    "Increase pet stats by 25%\n(Attack & Defense)",
    "Debuff the monster reducing\nhis stats by 25%",
};

// Each step takes 5 units from a cooldown, so 100 units are one second: 250 is 2.5 s and 600 is 6
// s.
constexpr float kSkillStep = 0.05f;

}  // namespace

void FightAction::SetSceneReferences(const GameSceneManagers& m) {
  MM = m.Get<MonsterMain>();
  MP = m.Get<MonsterPop>();
  SOS = m.Get<SoulShop>();
  SM = m.Get<StageMap>();
  PTF = m.Get<PetFighting>();
  PM = m.Get<MinionMain>();
  TTM = m.Get<TalentTreeMain>();
  OCF = m.Get<OpenCloseFeature>();
  GM = m.Get<GameManager>();
}

void FightAction::Start() {
  // A generator set before Start is kept, so a caller can supply its own.
  if (Rand == nullptr) Rand = services().random;
  TryBind();
}

void FightAction::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // With no screen binding_ stays empty, and Update then skips the bar while the skills go on
  // working.
  if (s == nullptr) return;
  binding_ = std::make_shared<SkillBarPanel::Binding>(s->TabBinder("AdventureFeature"));
  // The screen outlives the scene.
  binding_->SetHandlers(platform::WeakCall(this, &FightAction::Fire),
                        platform::WeakCall(this,
                                           [](FightAction& fa, int skill) {
                                             // A negative index stands for the automatic switch,
                                             // which has no FightSkill. It has to be caught here
                                             // because TooltipText uses its argument as an array
                                             // index without a check.
                                             if (skill < 0)
                                               fa.BABlockAutoInfo();
                                             else
                                               fa.FightSkillText = TooltipText(static_cast<FightSkill>(skill));
                                           }),
                        platform::WeakCall(this, &FightAction::BABlockAutoOnOff),
                        platform::WeakCall(this, &FightAction::TTOnOff));
}

// ---- the frame ---------------------------------------------------------------------------------------------

void FightAction::Update(float deltaTime) {
  // 1. The skill clock: at most one step a frame, the rest carried over.
  DeltaSkill += deltaTime;
  // A frame of 0.12 s makes one step and carries 0.07 s over to the next frame. Long frames
  // therefore delay steps rather than lose them.
  if (DeltaSkill >= kSkillStep) {
    DeltaSkill -= kSkillStep;
    Skill();
  }
  // 2. The bar, only while the adventure screen shows.
  if (AdvScreenOpacity() > 0.2f && binding_) {
    // Filled from scratch for each write, so the bar shows the state after this frame's skill step
    // but before the automatic attacks and keys below.
    FightActionDisplay display;
    FillDisplay(display);
    binding_->Write(display, SkillTooltipOnOff == 1);  // the tooltip line shows while the switch is on
  }
  // 3. The automatic basic attack and block.
  const bool autoBA = SOS != nullptr && SOS->BABlockAuto == 1;
  // Neither this part nor the next looks at the screen's opacity, so the automatic attacks do not
  // depend on the tab being shown. The cooldowns of 250 and 4000 are also written in BasicAttack
  // and BlockAttack and must stay equal to them.
  if (autoBA) {
    if (FightRunning() && BasicAttackCD <= 0) {
      AttackRound();
      BasicAttackCD = 250;
    }
    if (BlockAttackCD <= 0) {  // no test of a dead minion here, unlike the A key
      BlockAttackCD = 4000;
      BlockAttackOnOff = 2;
    }
  }
  // 4. The automatic double attack.
  if (DoubleAttackCD <= 0 && DoubleAttackTime >= 6) {
    // A roll comes once DoubleAttackTime reaches 6, about 120 steps or six seconds. A chance of 25
    // wins roughly one roll in four; a lost roll starts the wait again.
    const double r = static_cast<double>(Rand->Range(0.0f, 100.0f));
    const double chance = TTM != nullptr ? TTM->BeastmasterDoubleAutoBonus : 0;
    if (chance >= r)
      AutoDoubleAttack = 1;  // the time stays, so the next roll comes as soon as the cooldown is over
    else
      DoubleAttackTime = 0;
  }
  // A won roll is held until a fight is running. The cooldown is the one the manual double attack
  // uses, so either use delays the other.
  if (AutoDoubleAttack >= 1 && FightRunning() && DoubleAttackCD <= 0) {
    AttackRound();
    AttackRound();
    DoubleAttackCD = 600;
    AutoDoubleAttack = 0;
  }
  // 5. The keys.
  PressedKeys();
}

void FightAction::PressedKeys() {
  const platform::Input* input = services().input;
  // Keys work only at full opacity, while the bar is already written above 0.2; during a fade the
  // bar can be seen but does not react to keys.
  if (input == nullptr || Utils::IsUIElementActive(*input) || AdvScreenOpacity() != 1.0f) return;
  const bool autoBA = SOS != nullptr && SOS->BABlockAuto == 1;
  for (int k = 0; k < kFightSkillCount; ++k) {
    const auto skill = static_cast<FightSkill>(k);
    // With the automatic switch on, these two skills are tried every frame as if their keys were
    // held. Blocked turns the attempt down while the cooldown runs.
    const bool held = autoBA && (skill == FightSkill::BasicAttack || skill == FightSkill::BlockAttack);
    if (held || input->GetKeyDown(kSkillKeys[k])) Fire(skill);
  }
}

// Without OCF the screen counts as hidden: no bar is written and no key is read.
float FightAction::AdvScreenOpacity() const {
  return OCF != nullptr ? OCF->Opacity(TabObject::AdventureFeature) : 0.0f;
}

bool FightAction::FightRunning() const {
  return PTF != nullptr && !PTF->MonsterDead && !PTF->FightLost && !PTF->PetDead;
}

// False only on the four portal maps while their portal still stands. Without SM or MP it answers
// true, so a missing reference blocks nothing.
bool FightAction::PortalRule() const {
  if (SM == nullptr || MP == nullptr) return true;
  switch (SM->CurrentMap) {
    case 9: return MP->DimensionalDead != 0;
    case 18: return MP->DimensionalDead2 != 0;
    case 29: return MP->DimensionalDead3 != 0;
    case 39: return MP->DimensionalDead4 != 0;
    default: return true;
  }
}

void FightAction::AttackRound() {
  if (PTF != nullptr) PTF->FightingRound();
}

void FightAction::Log(const std::string& line) {
  if (PTF != nullptr) PTF->Log(line);
}

int FightAction::NumberFormat() const { return GM != nullptr ? GM->NumberFormat : StringUtils::DefaultNumberFormat; }

// ---- the twelve skills -------------------------------------------------------------------------------------

float& FightAction::CoolDown(FightSkill skill) {
  // Returns a reference, so SkillCoolDown can count down through the same switch that serves the
  // readers. A new skill needs its case here, in Fire and in both tables.
  switch (skill) {
    case FightSkill::BasicAttack: return BasicAttackCD;
    case FightSkill::DoubleAttack: return DoubleAttackCD;
    case FightSkill::PoisonAttack: return PoisonAttackCD;
    case FightSkill::ParalyzeAttack: return ParalyzeAttackCD;
    case FightSkill::BlockAttack: return BlockAttackCD;
    case FightSkill::AbsorbAttack: return AbsorbAttackCD;
    case FightSkill::CounterAttack: return CounterAttackCD;
    case FightSkill::ParryAttack: return ParryAttackCD;
    case FightSkill::Heal: return HealCD;
    case FightSkill::Regen: return RegenCD;
    case FightSkill::Buff: return IncreaseStatsCD;
    case FightSkill::Debuff: return WeakenMonsterCD;
  }
  return BasicAttackCD;
}

// May be called at any time, since each skill method repeats the Blocked test itself.
void FightAction::Fire(FightSkill skill) {
  switch (skill) {
    case FightSkill::BasicAttack: BasicAttack(); break;
    case FightSkill::DoubleAttack: DoubleAttack(); break;
    case FightSkill::PoisonAttack: PoisonAttack(); break;
    case FightSkill::ParalyzeAttack: ParalyzeAttack(); break;
    case FightSkill::BlockAttack: BlockAttack(); break;
    case FightSkill::AbsorbAttack: AbsorbAttack(); break;
    case FightSkill::CounterAttack: CounterAttack(); break;
    case FightSkill::ParryAttack: ParryAttack(); break;
    case FightSkill::Heal: Heal(); break;
    case FightSkill::Regen: Regen(); break;
    case FightSkill::Buff: Buff(); break;
    case FightSkill::Debuff: Debuff(); break;
  }
}

// Gives the first reason that applies, with the cooldown ahead of all others. The skill methods
// and the bar both use this answer, so what the bar shows and what a press does cannot drift
// apart.
SkillBlock FightAction::Blocked(FightSkill skill) const {
  if (CoolDown(skill) > 0) return SkillBlock::CoolingDown;
  const bool alive = PTF != nullptr && !PTF->PetDead;
  switch (skill) {
    case FightSkill::BasicAttack:
    case FightSkill::DoubleAttack:
    case FightSkill::ParalyzeAttack: break;
    case FightSkill::PoisonAttack:
      // The portal is named only during a fight; otherwise the common test at the end finds the
      // better reason.
      if (FightRunning() && !PortalRule()) return SkillBlock::Portal;
      break;
    case FightSkill::Debuff:
      // A missing MM is refused here as well, which is what lets Debuff use the pointer without a
      // test.
      if (FightRunning() && (!PortalRule() || MM == nullptr)) return SkillBlock::Portal;
      break;
    case FightSkill::BlockAttack:
    case FightSkill::AbsorbAttack:
    case FightSkill::CounterAttack:
    // The four defences need a living minion but no running fight, so they can be readied between
    // two monsters.
    case FightSkill::ParryAttack: return alive ? SkillBlock::None : SkillBlock::MinionDead;
    // A missing PM counts as full health during a fight, so Heal can use PM untested.
    case FightSkill::Heal:
      // Health above the maximum (a stat buff just ended) counts as full: healing it would lower it.
      if (FightRunning() && (PM == nullptr || PM->PetCurrentHealth >= PM->PetMaxHealth)) return SkillBlock::FullHealth;
      break;
    case FightSkill::Regen:
    // Only the cooldown holds these two back; they start without a fight and even with the minion
    // down.
    case FightSkill::Buff: return SkillBlock::None;
  }
  if (FightRunning()) return SkillBlock::None;
  // A living minion without a running fight means the monster is dead or the fight was lost.
  return alive ? SkillBlock::NoFight : SkillBlock::MinionDead;
}

void FightAction::BasicAttack() {
  if (Blocked(FightSkill::BasicAttack) != SkillBlock::None) return;
  BasicAttackCD = 250;
  AttackRound();
}

void FightAction::DoubleAttack() {
  if (Blocked(FightSkill::DoubleAttack) != SkillBlock::None) return;
  DoubleAttackCD = 600;
  AttackRound();
  AttackRound();
}

// The counter is set to 1 after the round, so that round does not yet see the new poison. Casting
// again restarts the count to the next hit.
void FightAction::PoisonAttack() {
  if (Blocked(FightSkill::PoisonAttack) != SkillBlock::None) return;
  PoisonAttackCD = 3000;
  AttackRound();
  PoisonOnOff = 1;
  Log("\n<color=#00A200>You poisoned the monster.</color>");
}

// The mark goes up after this skill's own round, which leaves it for a later one.
void FightAction::ParalyzeAttack() {
  if (Blocked(FightSkill::ParalyzeAttack) != SkillBlock::None) return;
  ParalyzeAttackCD = 2000;
  AttackRound();
  ParalyzeOnOff = 1;
  Log("\n<color=#56008E>You paralyzed the monster.</color>");
}

void FightAction::BlockAttack() {
  if (Blocked(FightSkill::BlockAttack) != SkillBlock::None) return;
  BlockAttackCD = 4000;
  // The counter stands for the two attacks the tooltip promises; absorb, counter and parry set
  // theirs to 1.
  BlockAttackOnOff = 2;
}

void FightAction::AbsorbAttack() {
  if (Blocked(FightSkill::AbsorbAttack) != SkillBlock::None) return;
  AbsorbAttackCD = 3000;
  AbsorbAttackOnOff = 1;
}

void FightAction::CounterAttack() {
  if (Blocked(FightSkill::CounterAttack) != SkillBlock::None) return;
  CounterAttackCD = 5000;
  CounterAttackOnOff = 1;
}

void FightAction::ParryAttack() {
  if (Blocked(FightSkill::ParryAttack) != SkillBlock::None) return;
  ParryAttackCD = 3000;
  ParryAttackOnOff = 1;
}

void FightAction::Heal() {
  if (Blocked(FightSkill::Heal) != SkillBlock::None) return;
  HealCD = 7500;
  // Heals at most half of the maximum. With a maximum of 1000, health of 300 lacks 700 and rises
  // by 500 to 800; health of 800 lacks 200 and is set to exactly 1000, free of rounding. The log
  // names the amount really healed.
  const double missing = PM->PetMaxHealth - PM->PetCurrentHealth;
  double amount;
  if (missing > PM->PetMaxHealth * 0.5) {
    amount = PM->PetMaxHealth * 0.5;
    PM->PetCurrentHealth += amount;
  } else {
    amount = missing;
    PM->PetCurrentHealth = PM->PetMaxHealth;
  }
  Log("\n<color=#00FF00>You heal yourself for " + StringUtils::ToShortString(amount, 9, 3, NumberFormat()) +
      " HP.</color>");
}

void FightAction::Regen() {
  if (Blocked(FightSkill::Regen) != SkillBlock::None) return;
  RegenCD = 9000;
  RegenOnOff = 600;
  // Starting at 1 and rising by 5, the count reaches 101 after 20 steps, so the first heal comes
  // one second after the cast if the fight runs and health is missing.
  RegenCount = 1;
}

void FightAction::Buff() {
  if (Blocked(FightSkill::Buff) != SkillBlock::None) return;
  // The talent shortens the cooldown in the same units: a bonus of 500 turns 80 s into 75 s.
  // Without TTM it stays at 8000.
  const double bonus = TTM != nullptr ? TTM->BeastmasterBuffStatsBonus : 0;
  IncreaseStatsCD = static_cast<float>(8000 - bonus);
  // Starts a counter of 1200 units, 240 steps or 12 s. No stat is changed in this method.
  IncreaseStatsOnOff = 1200;
  Log("\n<color=#004B5E>You buff yourself increasing stats by 25%.</color>");
}

void FightAction::Debuff() {
  if (Blocked(FightSkill::Debuff) != SkillBlock::None) return;
  WeakenMonsterCD = 8000;
  // Unlike the buff, this cuts the monster's own figures, once, as they stand at the cast. The
  // maximum health is left alone, so poison hits keep their size.
  MM->MonsterCurrentHealth *= 0.75;
  MM->MonsterAttack *= 0.75;
  MM->MonsterDefense *= 0.75;
  MM->MonsterCriticalChance *= 0.75;
  MM->MonsterCriticalDamage *= 0.75;
  MM->MonsterEvadeChance *= 0.75;
  WeakenMonsterOnOff = 1;
  Log("\n<color=#004B5E>You debuff the monster reducing his stats by 25%.</color>");
}

// ---- the skill step ----------------------------------------------------------------------------------------

void FightAction::Skill() {
  // Cooldowns and the buff's time run down with or without a fight, while poison and regeneration
  // stand still until one is running. The time for the automatic double attack also grows during
  // its cooldown, so a roll can be due the moment that ends.
  SkillCoolDown();
  if (PoisonOnOff >= 1) PoisonTime();
  if (RegenOnOff >= 1) RegenTime();
  if (IncreaseStatsOnOff >= 1) IncreaseStatsOnOff -= 5;
  DoubleAttackTime += 0.05;
}

void FightAction::SkillCoolDown() {
  for (int k = 0; k < kFightSkillCount; ++k) {
    float& cd = CoolDown(static_cast<FightSkill>(k));
    // A cooldown that is no multiple of 5 ends slightly below 0, which is why the tests ask for 0
    // or less rather than exactly 0.
    if (cd > 0) cd -= 5;
  }
}

void FightAction::PoisonTime() {
  if (!FightRunning() || MM == nullptr) return;
  PoisonOnOff += 5;
  // From 1 the counter passes 100 after 20 steps, at 101, and drops back to 1: one hit a second.
  // As it never falls below 1 this way, counting does not end the poison by itself.
  if (PoisonOnOff > 100) {
    PoisonOnOff -= 100;
    // A fiftieth is the tooltip's 2%, taken from the maximum: 5000 gives hits of 100 however low
    // the current health is. The death of the monster is not tested here.
    const double hit = MM->MonsterMaxHealth / 50;
    MM->MonsterCurrentHealth -= hit;
    Log("\n<color=#00A200>The poison damage the monster for " + StringUtils::ToShortString(hit, 9, 3, NumberFormat()) +
        " HP.</color>");
  }
}

void FightAction::RegenTime() {
  if (!FightRunning() || PM == nullptr) return;
  // The remaining time runs down even when full health stops the phase just below, so regeneration
  // spent at full health is lost.
  RegenOnOff -= 5;
  // The phase waits while the health is full (or above the maximum, after a stat buff).
  if (PM->PetCurrentHealth >= PM->PetMaxHealth) return;
  RegenCount += 5;
  if (RegenCount < 100) return;
  // With a maximum of 2000 a beat heals 100; if only 40 is missing, health is set to the maximum
  // and the log says 40.
  const double twentieth = PM->PetMaxHealth / 20;
  const double missing = PM->PetMaxHealth - PM->PetCurrentHealth;
  double healed;
  if (missing > twentieth) {
    healed = twentieth;
    PM->PetCurrentHealth += twentieth;
  } else {
    healed = missing;
    PM->PetCurrentHealth = PM->PetMaxHealth;
  }
  Log("\n<color=#00FF00>Regen heal you for " + StringUtils::ToShortString(healed, 9, 3, NumberFormat()) +
      " HP.</color>");
  // Subtracting rather than clearing keeps the remainder, so 101 goes back to 1 and the beats stay
  // 20 steps apart.
  RegenCount -= 100;
}

void FightAction::BuffTime() { IncreaseStatsOnOff -= 5; }

// ---- switches and tooltips ---------------------------------------------------------------------------------

bool FightAction::BABlockAutoOwned() const {
  // 1 means owned and on, 2 owned and off; every other value counts as not owned, and the switch
  // then does nothing.
  return SOS != nullptr && (SOS->BABlockAuto == 1 || SOS->BABlockAuto == 2);
}

void FightAction::BABlockAutoOnOff() {
  if (!BABlockAutoOwned()) return;
  SOS->BABlockAuto = SOS->BABlockAuto == 1 ? 2 : 1;
}

void FightAction::TTOnOff() {
  // Only 0 and 1 are swapped; another value stays as it is.
  if (SkillTooltipOnOff == 0)
    SkillTooltipOnOff = 1;
  else if (SkillTooltipOnOff == 1)
    SkillTooltipOnOff = 0;
}

const char* FightAction::TooltipText(FightSkill skill) { return kTooltips[static_cast<std::size_t>(skill)]; }

// The player's sentence for each reason; None gives an empty text.
const char* FightAction::BlockedText(SkillBlock why) {
  switch (why) {
    case SkillBlock::None: break;
    case SkillBlock::CoolingDown: return "Not ready yet: the time below it runs down first";
    case SkillBlock::NoFight: return "No fight is running: wait for the next monster";
    case SkillBlock::MinionDead: return "Your minion is down: wait for the next fight";
    case SkillBlock::Portal: return "The dimensional portal still stands: this skill does nothing to it";
    case SkillBlock::FullHealth: return "Your health is full: there is nothing to heal";
  }
  return "";
}

void FightAction::TTBasicAttack() { FightSkillText = TooltipText(FightSkill::BasicAttack); }
void FightAction::TTDoubleAttack() { FightSkillText = TooltipText(FightSkill::DoubleAttack); }
void FightAction::TTPoisonAttack() { FightSkillText = TooltipText(FightSkill::PoisonAttack); }
void FightAction::TTParalyzeAttack() { FightSkillText = TooltipText(FightSkill::ParalyzeAttack); }
void FightAction::TTBlockAttack() { FightSkillText = TooltipText(FightSkill::BlockAttack); }
void FightAction::TTAbsorb() { FightSkillText = TooltipText(FightSkill::AbsorbAttack); }
void FightAction::TTCounter() { FightSkillText = TooltipText(FightSkill::CounterAttack); }
void FightAction::TTParry() { FightSkillText = TooltipText(FightSkill::ParryAttack); }
void FightAction::TTHeal() { FightSkillText = TooltipText(FightSkill::Heal); }
void FightAction::TTRegen() { FightSkillText = TooltipText(FightSkill::Regen); }
void FightAction::TTBuff() { FightSkillText = TooltipText(FightSkill::Buff); }
void FightAction::TTDebuff() { FightSkillText = TooltipText(FightSkill::Debuff); }
void FightAction::BABlockAutoInfo() { FightSkillText = "Turn ON/OFF Basic attack\n& Block Auto\n(if purchased)"; }

// ---- display -----------------------------------------------------------------------------------------------

void FightAction::FillDisplay(FightActionDisplay& out) const {
  // The off sign shows for every value but 1, so also when the switch is not owned; babBlockOwned
  // tells the two cases apart.
  out.babBlockOffShown = !(SOS != nullptr && SOS->BABlockAuto == 1);
  out.babBlockOwned = BABlockAutoOwned();
  for (int k = 0; k < kFightSkillCount; ++k) {
    const float cd = CoolDown(static_cast<FightSkill>(k));
    // Units become seconds here: 250 reads 2.5 s, and a finished cooldown gives an empty text.
    out.cooldownText[k] = cd > 0 ? FormatFloat(cd / 100, "F1") + " s" : std::string();
    out.blocked[k] = Blocked(static_cast<FightSkill>(k));
  }
  // The position in this list is the index in buffShown, so the order must match what the bar
  // expects. Timed counters and simple marks are treated alike: 1 or more means shown.
  const std::int32_t counters[9] = {PoisonOnOff,       ParalyzeOnOff,      BlockAttackOnOff,
                                    AbsorbAttackOnOff, CounterAttackOnOff, ParryAttackOnOff,
                                    RegenOnOff,        IncreaseStatsOnOff, WeakenMonsterOnOff};
  for (int k = 0; k < 9; ++k) out.buffShown[k] = counters[k] >= 1;
  out.skillText = FightSkillText;
}

}  // namespace vork
