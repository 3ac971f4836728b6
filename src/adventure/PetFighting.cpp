/*
 * Runs the minion's fights, from the timed blows to the pay and the screen. FightTime, on a 0.02
 * second timer, advances two round counters and lets the minion or the foe strike when its counter
 * fills. Update judges each frame whether time, foe or minion has run out, sets the matching flag
 * and pays through EndFight. A set flag turns the timer over to MobTick, which waits, spawns the
 * next foe and clears the flags. Banked offline kills take the timer over until they are gone. On
 * a standing portal, MonsterPop's saved pool stands in for the foe's health.
 */
#include "adventure/PetFighting.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "achievements/AchievementBattle.h"
#include "adventure/AdventurePanel.h"
#include "adventure/FightAction.h"
#include "adventure/FoodProd.h"
#include "adventure/KillExtras.h"
#include "adventure/MinionLab.h"
#include "adventure/MinionMain.h"
#include "adventure/MonsterMain.h"
#include "adventure/MonsterPop.h"
#include "adventure/StageMap.h"
#include "arena/ArenaShop.h"
#include "battle/StageReward.h"
#include "classes/ClassesMain.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/KeptResult.h"
#include "core/base/ManagerLookup.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "fishing/CookingMain.h"
#include "fishing/MasterBaitQuest.h"
#include "game/registry/GameSceneManagers.h"
#include "items/InventoryScript.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "save/SaveManager.h"
#include "towns/PlazaPrestige.h"

namespace vork {
namespace {

constexpr float kStep = 0.02f;       // the respawn wait's step, in single precision
constexpr double kDeath = 0.1f;      // below this a health counts as dead (the single-precision 0.1)
constexpr int kBatch = 500;          // banked kills worked off per fight step
constexpr double kFightTime = 2000;  // hundredths of a second of one fight
// The counter is raised while it is at or below this number, so it comes to rest one higher, at
// 56790.
constexpr std::int32_t kSpecial4Max = 56789;
constexpr double kForever = std::numeric_limits<double>::max();

constexpr const char* kMonsterEvades = "\n<color=#575757>The monster evades your attack</color>";
constexpr const char* kPetEvades = "\n<color=#575757>You evade the monster's attack.</color>";

// The minion's hit kinds: the line of a hit, the line of a hit the defense stops, the counter raised.
struct HitKind {
  // This text leaves its colour tag open, since the damage and the closing tag are appended to it.
  // The zero line is complete as it stands.
  const char* text;
  const char* zero;
  // A pointer to a member lets one statement raise whichever counter belongs to the hit. It is
  // null for a plain hit, which has no counter.
  double AchievementBattle::*counter;
};
constexpr HitKind kDoubleCrit = {"\n<color=#00F7FF>You double critical hit for ",
                                 "\n<color=#00F7FF>You double critical hit for 0 damage.</color>",
                                 &AchievementBattle::BattleDoubleCritCurrent};
constexpr HitKind kCrit = {"\n<color=#00F7FF>You critical hit for ",
                           "\n<color=#00F7FF>You critical hit for 0 damage.</color>",
                           &AchievementBattle::BattleCritSuccessCurrent};
constexpr HitKind kDouble = {"\n<color=#00F7FF>You double hit for ",
                             "\n<color=#00F7FF>You double hit for 0 damage.</color>",
                             &AchievementBattle::BattleDoubleSuccessCurrent};
constexpr HitKind kPlain = {"\n<color=#00F7FF>You hit for ", "\n<color=#FFFFFF>You hit for 0 damage.</color>", nullptr};

// The foe's attack lines, [0] plain and [1] critical.
constexpr const char* kCounter[2] = {"\n<color=#C12200>You counter monster attack, he hit himself for ",
                                     "\n<color=#C12200>You counter monster critical attack, he hit himself for "};
constexpr const char* kAbsorb[2] = {"\n<color=#006F11>You absorb the monster attack healing ",
                                    "\n<color=#006F11>You absorb the monster critical attack healing "};
constexpr const char* kPartial[2] = {"\n<color=#0A0087>You block a part of the monster attack taking ",
                                     "\n<color=#0A0087>You block a part of the monster critical attack taking "};
constexpr const char* kFullBlock[2] = {"\n<color=#0A0087>You fully blocked the monster attack.</color>",
                                       "\n<color=#0A0087>You fully blocked the monster critical attack.</color>"};
constexpr const char* kHit[2] = {"\n<color=#FF0000>Monster hits you for ",
                                 "\n<color=#FF0000>Monster critical hits you for "};
constexpr const char* kZero[2] = {"\n<color=#FF0000>Monster hits you for 0 damage.</color>",
                                  "\n<color=#FF0000>Monster critical hits you for 0 damage.</color>"};

}  // namespace

// Has to run before Start. If one manager is missing, wired_ stays false, Start sets up no timer,
// and the steps that test Locked return at once.
void PetFighting::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  PM = m.Get<MinionMain>();
  MM = m.Get<MonsterMain>();
  MP = m.Get<MonsterPop>();
  FA = m.Get<FightAction>();
  FP = m.Get<FoodProd>();
  SM = m.Get<StageMap>();
  IS = m.Get<InventoryScript>();
  AB = m.Get<AchievementBattle>();
  ML = m.Get<MinionLab>();
  SR = m.Get<StageReward>();
  PP = m.Get<PlazaPrestige>();
  CLM = m.Get<ClassesMain>();
  CM = m.Get<CookingMain>();
  AS = m.Get<ArenaShop>();
  MBQ = m.Get<MasterBaitQuest>();
  NM = m.Get<NotificationManager>();
  OCF = m.Get<OpenCloseFeature>();
  Saves = m.Get<SaveManager>();
  // The one test of the references: the fight's formulas use them plainly.
  wired_ = GM && PM && MM && MP && FA && FP && SM && IS && AB && ML && SR && PP && CLM && CM && AS && MBQ && NM &&
           OCF && Saves;
}

PetFighting* PetFighting::i() {
  static platform::Ref<PetFighting> cache;
  return ManagerLookup::GetManager(cache, "PetFighting");
}

void PetFighting::Start() {
  Rand = services().random;
  // Round times are in hundredths of a second. The timer adds 2 every 0.02 seconds, so the foe
  // strikes after 100 steps, or 2 seconds, and the 2000 of a whole fight last 20 seconds.
  MonsterRoundTickTime = 200;
  MonsterDead = PetDead = FightLost = false;
  Display.PetHPHUD = Display.MonsterHPHUD = Display.TimerLeftSlider = 1;
  TimeRemaining = kFightTime;
  AdvTimeWarpLimit = 43200;
  if (!wired_) return;
  // The respawn wait, the reset and the banked batches spawn through these two calls and not
  // through MP directly.
  Calls.MonsterSpawn = platform::WeakCall(MP, &MonsterPop::MonsterSpawn);
  Calls.InstaSpawn = platform::WeakCall(MP, &MonsterPop::InstaSpawn);
  InvokeRepeating("FightTime", 0.05f, 0.02f, [this] { FightTime(); });
  TryBind();
}

// wired_ is tested first because the second test reads through GM.
bool PetFighting::Locked() const { return !wired_ || !MinionMain::Unlocked(GM->PetStage); }

double PetFighting::Roll(float lo, float hi) { return static_cast<double>(Rand->Range(lo, hi)); }

// ---- portals ------------------------------------------------------------------------------------------------

bool PetFighting::OnStandingPortal() const { return PortalPool() != nullptr; }

// A null result means an ordinary foe, and callers choose their target by it. Otherwise the
// pointer leads straight into MonsterPop's saved pool, so damage to a portal outlasts the fight. A
// flag other than 0 counts as not standing.
double* PetFighting::PortalPool() const {
  switch (SM->CurrentMap) {
    case 9: return MP->DimensionalDead == 0 ? &MP->DimensionalHP : nullptr;
    case 18: return MP->DimensionalDead2 == 0 ? &MP->DimensionalHP2 : nullptr;
    case 29: return MP->DimensionalDead3 == 0 ? &MP->DimensionalHP3 : nullptr;
    case 39: return MP->DimensionalDead4 == 0 ? &MP->DimensionalHP4 : nullptr;
    default: return nullptr;
  }
}

// These equal the pools MonsterPop starts with and serve as the full length of the health bar. The
// default can only be map 39, because the test above has ruled out the maps without a standing
// portal.
double PetFighting::PortalFullHP() const {
  if (!OnStandingPortal()) return 0;
  switch (SM->CurrentMap) {
    case 9: return 5e6;
    case 18: return 5e8;
    case 29: return 1e11;
    default: return 8e13;
  }
}

// Unlike PortalPool, this gives the flag whether or not the portal still stands, so LootZone can
// tell the breaking kill from later ones.
std::int32_t* PetFighting::PortalFlag(std::int32_t zone) const {
  switch (zone) {
    case 9: return &MP->DimensionalDead;
    case 18: return &MP->DimensionalDead2;
    case 29: return &MP->DimensionalDead3;
    case 39: return &MP->DimensionalDead4;
    default: return nullptr;
  }
}

// ---- the fight step -----------------------------------------------------------------------------------------

void PetFighting::FightTime() {
  if (Locked()) return;
  // Banked kills come first: while some remain, neither the fight clock nor the round counters
  // move.
  if (OfflineMobKilled > 0) {
    WorkOffBatch();
    return;
  }
  if (MonsterDead || FightLost || PetDead) {
    MobTick();
    return;
  }
  // The clock stands still on a standing portal, so that fight cannot time out.
  if (!OnStandingPortal() && !FightLost) TimeRemaining -= 2;
  RoundTickCurrent += 2;
  // Subtracting the speed, not zeroing the counter, keeps the overshoot. At a speed of 151 the
  // minion strikes at 152 and starts the next round with 1. At most one attack falls in a step.
  if (RoundTickCurrent >= PM->PetAttackSpeed) {
    FightingRound();
    RoundTickCurrent -= PM->PetAttackSpeed;
  }
  MonsterRoundTickCurrent += 2;
  if (MonsterRoundTickCurrent >= MonsterRoundTickTime) {
    MonsterRoundTickCurrent -= MonsterRoundTickTime;
    // Each foe round spends one charge, parry before paralysis. With one of each, the first round
    // is parried, the second is lost to paralysis and the third is a real attack.
    if (FA->ParryAttackOnOff > 0) {
      FA->ParryAttackOnOff -= 1;
      Log("\n<color=#0A0087>You parry the monster attack.</color>");
    } else if (FA->ParalyzeOnOff > 0) {
      FA->ParalyzeOnOff -= 1;
      Log("\n<color=#56008E>Monster is paralyzed.</color>");
    } else {
      MonsterFightingRound();
    }
  }
}

// Banked kills: up to 500 silent kills a step, or on a standing portal hits of the minion's average blow.
void PetFighting::WorkOffBatch() {
  double* pool = PortalPool();
  if (pool == nullptr) {
    for (int k = 0; k < kBatch && OfflineMobKilled > 0; ++k) {
      // The silent spawn sets the tier and the price that the reward pays out, so it has to come
      // first. At 500 a step, 40,000 banked kills take 80 steps.
      Calls.InstaSpawn();
      MonsterInstaReward();
      OfflineMobKilled -= 1;
    }
    // The batch's drops left the equipment sums alone while many kills were pending: count them once now.
    if (!(OfflineMobKilled > 0)) PM->UpdateStats();
    return;
  }
  // H is the average blow, with critical and double hits spread over all blows by their chances.
  // Damage 100, critical damage 50 at 20 percent and a double chance of 10 percent give 100 * 1.1
  // * 1.1 = 121. Against a defense of 21, each banked kill takes 100 off the pool.
  const double H = PM->PetDamage() * (1 + PM->PetCriticalDamage * (PM->PetCriticalChance / 100) / 100) *
                   (1 + PM->PetDoubleChance / 100);
  for (int k = 0; k < kBatch; ++k) {
    // A batch too weak for the machine is dropped whole: banked kills are never kept for a stronger minion.
    if (OfflineMobKilled <= 0 || !(H > MM->MonsterDefense)) {
      OfflineMobKilled = 0;
      break;
    }
    // The remaining kills stay banked. Update sees the empty pool and pays the break, which sets
    // the portal's flag, and the next batch then takes the ordinary branch above.
    if (*pool < kDeath) break;  // broken: the rest are kills of the zone once the break is paid
    *pool -= H - MM->MonsterDefense;
    OfflineMobKilled -= 1;
  }
}

void PetFighting::MobTick() {
  // The wait is read afresh each step, so a changed respawn bonus counts for a wait already begun.
  // The overshoot is carried into the next wait.
  MonsterTick += static_cast<double>(kStep);
  const double wait = static_cast<double>(MM->MonsterRespawn);
  if (!(MonsterTick >= wait)) return;
  MonsterTick -= wait;
  RoundTickCurrent = 0;
  MonsterRoundTickCurrent = 0;
  ClearSkillStates();
  // The spawn comes before the flags are cleared, so the fight resumes only once a new foe and its
  // price are in place.
  Calls.MonsterSpawn();
  PM->PetCurrentHealth = PM->PetMaxHealth;
  Display.MonsterHPHUD = 1;
  MonsterDead = PetDead = FightLost = false;
  TimeRemaining = kFightTime;
}

// Only these three are dropped. Charges of parry, counter, absorb and block are kept and carry
// over into the next fight.
void PetFighting::ClearSkillStates() {
  FA->PoisonOnOff = 0;
  FA->ParalyzeOnOff = 0;
  FA->WeakenMonsterOnOff = 0;
}

// Starts a new fight at once, without the respawn wait and without paying for the old one.
void PetFighting::ResetFight() {
  RoundTickCurrent = 0;
  MonsterRoundTickCurrent = 0;
  Calls.MonsterSpawn();
  PM->PetCurrentHealth = PM->PetMaxHealth;
  Display.PetHPHUD = Display.MonsterHPHUD = Display.TimerLeftSlider = 1;
  TimeRemaining = kFightTime;
  MonsterDead = PetDead = FightLost = false;
}

// ---- the frame step -----------------------------------------------------------------------------------------

bool PetFighting::ScreenShown() const { return OCF->Opacity(TabObject::AdventureFeature) > 0.2f; }

void PetFighting::Update(float /*deltaTime*/) {
  if (Locked()) return;
  // Being hidden only stops the drawing. The end of a fight is judged and paid below either way.
  const bool shown = ScreenShown();
  const double* pool = PortalPool();
  // In an ordinary zone the banked batches do their own paying, so nothing is judged here. On a
  // standing portal the frame goes on, because the break is paid further down.
  if (OfflineMobKilled > 0 && pool == nullptr) {
    if (shown) {
      const std::int32_t nf = GM->NumberFormat;
      Display.TimeLeftText = "Timeleft: warping";
      Display.PetHPHUD = 1;
      Display.PetHPText = StringUtils::ToShortString(PM->PetMaxHealth, 9, 3, nf) + " HP";
      Display.MonsterHPHUD = 0;
      Display.MonsterHPText = StringUtils::ToShortString(OfflineMobKilled, 9, 3, nf) + " kill left";
      Display.TimerLeftSlider = 1;
      WriteDisplay();
    }
    return;
  }
  // The time-out is judged first: a foe that dies in the step in which the time runs out is a lost fight.
  if (TimeRemaining <= 0) {
    if (!FightLost) {
      Display.MonsterHPText = "Lost";
      // The flag is set before EndFight because MonsterReward reads it to tell a loss from a win.
      // It also keeps the next frame from ending the same fight again.
      FightLost = true;
      EndFight();
    }
    if (shown) WriteDisplay();
    return;
  }
  // The foe is judged before the minion, so if both fall below 0.1 in the same frame, the kill is
  // paid and the minion is not counted as dead.
  if (pool != nullptr ? *pool < kDeath : MM->MonsterCurrentHealth < kDeath) {
    if (!MonsterDead) {
      Display.MonsterHPHUD = 0;
      Display.MonsterHPText = "Dead";
      MonsterDead = true;
      EndFight();
    }
  } else if (pool == nullptr && PM->PetCurrentHealth < kDeath) {
    // Reached only without a standing portal, so the minion cannot die in front of one.
    if (!PetDead) {
      Display.PetHPHUD = 0;
      Display.PetHPText = "Dead";
      PetDead = true;
      EndFight();
    }
  } else if (shown) {
    if (pool != nullptr)
      WriteBars(*pool, PortalFullHP());
    else
      WriteBars(MM->MonsterCurrentHealth, MM->MonsterMaxHealth);
  }
  if (shown) WriteDisplay();
}

// Losses pass through here too: MonsterReward pays them nothing but writes their log line.
void PetFighting::EndFight() {
  ClearSkillStates();
  MonsterReward();
}

void PetFighting::WriteBars(double current, double full) {
  const std::int32_t nf = GM->NumberFormat;
  // Hundredths become seconds with two decimals, so 1234 is shown as 12.34.
  Display.TimeLeftText = "Timeleft: " + FormatDouble(TimeRemaining / 100, "F2");
  Display.PetHPHUD = static_cast<float>(PM->PetCurrentHealth / PM->PetMaxHealth);
  Display.PetHPText = StringUtils::ToShortString(PM->PetCurrentHealth, 9, 3, nf) + " HP";
  Display.MonsterHPHUD = static_cast<float>(current / full);
  Display.MonsterHPText = StringUtils::ToShortString(current, 9, 3, nf) + " HP";
  Display.TimerLeftSlider = static_cast<float>(TimeRemaining / kFightTime);
}

// ---- the attacks --------------------------------------------------------------------------------------------

void PetFighting::FightingRound() {
  if (Locked()) return;
  double* target = PortalPool();
  // Banked kills hold back the minion's blows at an ordinary foe, but a standing portal is still
  // struck live while they are worked off.
  if (target == nullptr) {
    if (OfflineMobKilled > 0) return;
    target = &MM->MonsterCurrentHealth;
  }
  // The target's own health decides: a portal machine that spawned while the last foe lay dead is alive.
  if (!(*target > 0)) return;
  // All three rolls are drawn before the first test, so an evaded attack uses up as many random
  // numbers as a hit.
  Critical = Roll(0, 100);
  Double = Roll(0, 100);
  MonsterEvade = Roll(0, 100);
  // A tie goes to the foe: with an evade chance of 7.5, a roll of exactly 7.5 evades and 7.6 hits.
  if (!(MonsterEvade > MM->MonsterEvadeChance)) {
    Log(kMonsterEvades);
    return;
  }
  const double damage = PM->PetDamage();
  // The comparison is strict, so a chance of 0 never succeeds, even on a roll of 0.
  const bool crit = Critical < PM->PetCriticalChance;
  const bool dbl = Double < PM->PetDoubleChance;
  const HitKind& kind = crit && dbl ? kDoubleCrit : crit ? kCrit : dbl ? kDouble : kPlain;
  // With damage 100 and critical damage 50, a critical hit makes 150, a double 200 and both
  // together 300. Defense is taken off once from the total: against 40, a double deals 160, not
  // 120.
  double D = damage;
  if (crit && dbl)
    D = damage * (1 + PM->PetCriticalDamage / 100) * 2;
  else if (crit)
    D = damage * (1 + PM->PetCriticalDamage / 100);
  else if (dbl)
    D = 2 * damage;
  // One counter at most is raised: a double critical does not also count as a critical or a
  // double. It is raised even if the defense then stops the hit.
  if (kind.counter != nullptr) AB->*kind.counter += 1;
  if (D > MM->MonsterDefense) {
    const double dealt = D - MM->MonsterDefense;
    *target -= dealt;
    // The whole blow is counted, including what goes beyond the health the target had left.
    AB->BattleTotalDmgCurrent += dealt;
    if (dealt > AB->BattleHitDmgCurrent) AB->BattleHitDmgCurrent = dealt;
    Log(kind.text + Short(dealt) + " damage.</color>");
  } else {
    Log(kind.zero);
  }
}

void PetFighting::MonsterFightingRound() {
  if (Locked() || OnStandingPortal() || OfflineMobKilled > 0) return;
  MonsterCritical = Roll(0, 100);
  Evade = Roll(0, 100);
  // A tie favours the defender here too, so a roll equal to the minion's evade chance evades.
  if (!(Evade > PM->PetEvadeChance)) {
    Log(kPetEvades);
    return;
  }
  // Counted once the evade fails, before the skills are looked at, so countered, absorbed and
  // blocked attacks are included.
  AB->BattleHitTakenCurrent += 1;
  const bool crit = MonsterCritical < MM->MonsterCriticalChance;
  const int c = crit ? 1 : 0;
  // An attack of 10 with critical damage of 50 strikes for 15 when critical.
  const double X = crit ? MM->MonsterAttack * (1 + MM->MonsterCriticalDamage / 100) : MM->MonsterAttack;
  const double defense = PM->PetDefense();
  double& health = PM->PetCurrentHealth;
  auto taken = [&](double t) {
    health -= t;
    AB->BattleDmgTakenCurrent += t;
  };
  // The first skill with a charge answers the attack and spends one charge. The order is counter,
  // absorb, block, and the later ones keep theirs.
  if (FA->CounterAttackOnOff >= 1) {
    FA->CounterAttackOnOff -= 1;
    // The foe takes its own full blow, with neither side's defense subtracted. If this kills it,
    // Update finds out and pays.
    MM->MonsterCurrentHealth -= X;
    Log(kCounter[c] + Short(X) + " damage.</color>");
  } else if (FA->AbsorbAttackOnOff >= 1) {
    FA->AbsorbAttackOnOff -= 1;
    // The heal is what would have got past the defense. An attack of 100 against 30 heals 70, but
    // with only 50 health missing it heals, and logs, 50.
    double H = X - defense;
    if (H < 0) H = 0;
    const double missing = PM->PetMaxHealth - health;
    if (H >= missing) {
      health = PM->PetMaxHealth;
      Log(kAbsorb[c] + Short(missing) + " HP.</color>");
    } else {
      health += H;
      Log(kAbsorb[c] + Short(H) + " HP.</color>");
    }
  } else if (FA->BlockAttackOnOff >= 1) {
    FA->BlockAttackOnOff -= 1;
    // The blow is halved before the defense is taken off: 100 against a defense of 30 leaves 20,
    // where an unblocked blow leaves 70.
    const double half = X * 0.5;
    const double T = half - defense;
    // The two tests differ only on a tie. When defense equals the halved blow, a critical is
    // logged as a partial block of 0 and a plain attack as a full block. Health is the same either
    // way.
    if (crit ? defense <= half : defense < half) {
      taken(T);
      Log(kPartial[c] + Short(T) + " damage.</color>");
    } else {
      Log(kFullBlock[c]);
    }
  } else {
    const double T = X - defense;
    // The same tie rule applies: a critical equal to the defense is logged as a hit for 0 through
    // the first text, a plain attack through the zero line.
    if (crit ? defense <= X : X > defense) {
      taken(T);
      Log(kHit[c] + Short(T) + " damage.</color>");
    } else {
      Log(kZero[c]);
    }
  }
}

// ---- the combat log -----------------------------------------------------------------------------------------

void PetFighting::Log(std::string_view text) {
  // A limit of 0 or less keeps no lines: the new one is added, then removed by the trimming loop.
  // That loop also shortens the list after the limit has been lowered.
  const std::size_t most = MaxLogCount > 0 ? static_cast<std::size_t>(MaxLogCount) : 0;
  if (most > 0 && LogList.size() >= most) {
    std::string reused = std::move(LogList.front());  // the oldest line's buffer takes the new one
    LogList.pop_front();
    reused.assign(text);
    LogList.push_back(std::move(reused));
  } else {
    LogList.emplace_back(text);
  }
  while (LogList.size() > most) LogList.pop_front();
  // Raised on each call, so CombatLog and WriteDisplay can tell by comparing numbers whether their
  // copy is stale.
  ++logVersion_;
}

const std::string& PetFighting::CombatLog() const {
  // The lines are joined only if something was logged since the last join. The returned reference
  // is to the shared buffer, which a later call may rewrite.
  if (joinedVersion_ != logVersion_) {
    joined_.clear();
    for (const std::string& line : LogList) joined_ += line;
    joinedVersion_ = logVersion_;
  }
  return joined_;
}

std::string PetFighting::Short(double v) const { return StringUtils::ToShortString(v, 9, 3, GM->NumberFormat); }

// ---- kill rewards -------------------------------------------------------------------------------------------

PetFighting::ZoneKind PetFighting::KindOf(std::int32_t zone) {
  // Zones not listed count as experience zones, the portal maps among them. What such a kill is
  // worth is settled by ExpReward, which may price it at 0.
  switch (zone) {
    case 6:
    case 7:
    case 8: return ZoneKind::Food;
    case 12:
    case 15:
    case 19:
    case 22:
    case 25:
    case 28:
    case 32:
    case 35:
    case 38:
    case 42:
    case 45:
    case 48: return ZoneKind::Barren;
    default: return ZoneKind::Experience;
  }
}

double PetFighting::SoulProgress() const {
  // 2,500 trophies and a tier 3 foe give 1.25 * 3 = 3.75. The trophy part stops growing at 2,
  // reached with 10,000 trophies.
  const double trophies = static_cast<double>(AB->AchievementTrophy);
  return std::min(trophies / 10000 + 1, 2.0) * static_cast<double>(DropRarity);
}

void PetFighting::PaySoulProgress() {
  const double g = SoulProgress();
  GM->CurrentSpirit += g;
  GM->TotalSpirit += g;
}

void PetFighting::PayExperience() {
  // ExpGained was fixed when the foe spawned, so a level or bonus gained during the fight does not
  // change what this kill pays.
  PM->PetCurrentExp += ExpGained;
  PM->PetTotalExp += ExpGained;
  BeastExpGained();
}

void PetFighting::MonsterReward() {
  if (!FightLost && !PetDead) {
    switch (KindOf(SM->CurrentMap)) {
      case ZoneKind::Barren: Log("\nYou killed the monster gaining ... erf what ?? Nothing..... greedy"); break;
      case ZoneKind::Food: {
        // These figures only fill the log line, and nothing here adds them to a stock. Both are
        // rounded down: an income of 10 with a multiplier of 1.5 gives 7.5, shown as 7.
        const double food = std::floor(FP->FoodIncomeTwo * FP->PetFoodMulti * 0.5);
        const double points = std::floor(FP->PetPointMulti * 0.25);
        Log("\nYou killed the monster gaining " + Short(food) + " pet food & " + Short(points) + " pet point.");
        FP->SpecialMap();
        if (UnlockSpecial4 <= kSpecial4Max) UnlockSpecial4 += 1;
        break;
      }
      case ZoneKind::Experience:
        PayExperience();
        Log("\nYou killed the monster gaining " + Short(ExpGained) + " experience.");
        break;
    }
    // From here on the pay does not depend on the kind of zone, so a barren one still gives soul
    // progress, the kill count, loot and the flake.
    PaySoulProgress();
    AB->BattleTotalKillCurrent += 1;
    Calls.AuburnedAttack();
    MonsterLootZone();
    // The roll runs from 0 to 100, so about 15 kills in 100 give a flake. WrapAdd lets a full
    // counter wrap round instead of overflowing.
    if (Roll(0, 100) <= 15) {
      EventCandy = cs::WrapAdd(EventCandy, 1);
      Log("\n<color=#F17000>You found an event flake on the dead monster.</color>");
    }
  }
  if (PetDead) Log("\n<color=#575757><size=20>You died.... shame!</color></size>");
  if (FightLost) Log("\n<color=#575757>You took too long the monster ran away.</color>");
}

// A banked kill counts as won, so no flags are tested, and this method writes no log line of its
// own. The flake is drawn before the loot here and after it in MonsterReward, so the two use the
// random numbers in a different order.
void PetFighting::MonsterInstaReward() {
  switch (KindOf(SM->CurrentMap)) {
    case ZoneKind::Barren: break;
    case ZoneKind::Food:
      FP->SpecialMap();
      if (UnlockSpecial4 <= kSpecial4Max) UnlockSpecial4 += 1;
      break;
    case ZoneKind::Experience: PayExperience(); break;
  }
  if (Roll(0, 100) <= 15) EventCandy = cs::WrapAdd(EventCandy, 1);
  PaySoulProgress();
  AB->BattleTotalKillCurrent += 1;
  Calls.AuburnedAttackb();
  MonsterLootZoneb();
}

void PetFighting::BeastExpGained() {
  // A base of 20 gives 2 * 20^3 = 16,000, and a base of 0 gives 0.
  const double b = BeastBase;
  // The share, 2 b^(b / 10 + 1), kept beside the base it was taken of (its bits: -0 and 0 give different
  // powers): the base moves with the zone, the kills come by the hundred thousand.
  thread_local KeptResult<1, double> kept;
  InputKey<1> key;
  key << b;
  // A null from Find is a miss. Only then is the power worked out and stored for the following
  // kills.
  const double* share = kept.Find(key);
  CLM->GrantExp(classes::kBeastmaster, share != nullptr ? *share : kept.Keep(key, 2 * std::pow(b, b / 10 + 1)));
}

// ---- the zones' kill extras ---------------------------------------------------------------------------------

void PetFighting::MonsterLootZone() { LootZone(false); }
void PetFighting::MonsterLootZoneb() { LootZone(true); }

void PetFighting::LootZone(bool silent) {
  const std::int32_t z = SM->CurrentMap;
  if (z < 0 || z >= KillExtras::kZones) return;
  // The kill that breaks a portal gets nothing else.
  if (const KillExtras::Portal* portal = KillExtras::PortalIn(z)) {
    std::int32_t* flag = PortalFlag(z);
    // A flag already at 1 means an earlier kill broke this portal, and the zone then gives its
    // usual extras.
    if (flag != nullptr && *flag != 1) {
      NM->AddNotification(NM->MinionSprite, portal->title, "Your minion has defeated it!", kForever, 1, 0, false);
      *flag = 1;
      // The flag is raised before these calls, so the save asked for here comes after the break is
      // recorded.
      Calls.CurrentLocation();
      Saves->AutoSave();
      return;
    }
  }
  Calls.ZoneLootRoll(z, silent);

  const KillExtras::ZoneRow& row = KillExtras::Row(z);
  if (row.companion != KillExtras::Companion::None) {
    const double r = Roll(0, 100000);
    const double row7 = CM->Row7Perma;
    // The threshold is out of 100,000. A weight of 20 with Line21Buff at 0.5 and Row7Perma at 1
    // gives 1.5 * 20 * 2 = 60, or 0.06 percent. The last factor stops at 5.
    double T = (CM->Line21Buff + 1) * row.weight * std::min(row7 + 1, 5.0);
    if (row.arenaFactor) T *= AS->ATSlimeDrop / 100 + 1;
    if (r <= T) {
      // The companion goes in one of two argument places, and -1 fills the place that is not used.
      if (row.companion == KillExtras::Companion::Generated)
        Calls.AddCompanion(row.companionArg, -1);
      else
        Calls.AddCompanion(-1, row.companionArg);
    }
  }
  for (const KillExtras::Find& find : KillExtras::FindsIn(z)) {
    // Each find is given once. A flag already set skips the row before its roll, so a finished
    // find uses no random number.
    if (this->*find.flag != 0) continue;
    if (!(Roll(0, 100000) <= find.chance)) continue;
    if (find.rod)
      SR->RodDrop1();
    else
      SR->BaitDrop1();
    NM->AddNotification(find.fishingPicture ? NM->FishingSprite : NM->MinionSprite, find.title, find.text, kForever, 5,
                        0, false);
    // Set before the save is asked for, so that a reward already handed out is not drawn again on
    // later kills.
    this->*find.flag = 1;
    Saves->AutoSave();
  }
  // The bait master's finds: the quest record tests its step and goal and draws the chance.
  const std::string found = MBQ->OnAdventureKill(z, *Rand);
  // An empty string means nothing was found. A find is logged even when the kill was a silent one.
  if (!found.empty()) Log(found);
}

// ---- the price of a foe -------------------------------------------------------------------------------------

void PetFighting::ExpReward() {
  // The spawners call this after writing MonsterMain's base experience. It stores the price and
  // the beast base, which are paid only if the foe dies.
  if (!wired_) return;  // a spawner's call outside a built scene prices nothing
  const double lab = ML->AdvExpBonus;
  const double beast = CLM->BeastmasterExpBonus;
  const double perk = PP->AdvExpPerk;
  // The three bonuses multiply. A lab bonus of 0.5, a beast bonus of 1 and a perk triangle of 10
  // give 1.5 * 2 * 1.1 = 3.3.
  AdvExpBonus = (lab + 1) * (beast + 1) * (Utils::Triangle(perk) * 0.01 + 1);
  const std::int32_t z = SM->CurrentMap;
  const double reward = MM->ExpReward;
  if (z == KillExtras::kEndavers) {
    // This zone has no level cap and grows with the stage instead: at stage 1000, s is 3, which
    // triples the experience and sets the beast base to 300.
    const double s = (GM->PetStage - 800) / 100 + 1;
    ExpGained = AdvExpBonus * reward * s;
    BeastBase = s * 100;
    return;
  }
  // A negative cap marks a zone without experience. Both results are zeroed, or the previous foe's
  // price would be paid again.
  if (z < 0 || z >= KillExtras::kZones || KillExtras::Row(z).cap < 0) {
    ExpGained = 0;
    BeastBase = 0;
    return;
  }
  const KillExtras::ZoneRow& row = KillExtras::Row(z);
  const double L = PM->PetLevel();
  double E = reward * AdvExpBonus;
  // The full price holds until the level is one above the cap. With a cap of 20, level 30 gives an
  // exponent of -1.5 and leaves about 22 percent, while level 21 still gets about 86 percent.
  if (L >= row.cap + 1) {
    const float x = static_cast<float>((L - row.cap) * -0.15);
    // The falloff kept beside the exponent it was taken of (a float is exact as a double, bits and all): the
    // level moves seldom, the kills by the batch.
    thread_local KeptResult<1, float> kept;
    InputKey<1> key;
    key << static_cast<double>(x);
    const float* falloff = kept.Find(key);
    E *= static_cast<double>(falloff != nullptr ? *falloff
                                                : kept.Keep(key, static_cast<float>(std::exp(static_cast<double>(x)))));
  }
  ExpGained = E;
  // The beast base comes straight from the row, so neither the tier nor the falloff for a high
  // level lowers it.
  BeastBase = row.beastBase;
}

// ---- the screen ---------------------------------------------------------------------------------------------

void PetFighting::WriteDisplay() {
  // Without a bound screen nothing is composed, and the fight runs on unseen.
  if (!binding_) return;
  Display.MonsterRarity = MonsterRarity;
  Display.MonsterRarityColor = MonsterRarityColor;
  Display.Portrait = FP != nullptr ? FP->PortraitShown : 0;
  Display.PetAtkDefText = PM->PetAtkDefText();
  const std::int32_t nf = GM->NumberFormat;
  Display.MonsterStats = "Attack: " + StringUtils::ToShortString(MM->MonsterAttack, 9, 3, nf) +
                         " || Defense: " + StringUtils::ToShortString(MM->MonsterDefense, 9, 3, nf);
  // The log is the long text here, so it is copied only when its version has moved on. The other
  // fields are rewritten on each call.
  if (Display.CombatLogVersion != logVersion_) {
    Display.CombatLog = CombatLog();
    Display.CombatLogVersion = logVersion_;
  }
  binding_->Write(Display);
}

void PetFighting::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // With no screen at Start, binding_ stays empty and WriteDisplay does nothing.
  if (s == nullptr) return;
  binding_ = std::make_shared<AdventurePanel::Binding>(s->TabBinder("AdventureFeature"));
}

}  // namespace vork
