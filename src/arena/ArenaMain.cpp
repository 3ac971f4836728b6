// ArenaMain: the state, the fighters' stats and levels, the fees, the panel's buttons and its per-frame texts.
// The fights are in ArenaFights.cpp.
#include "arena/ArenaMain.h"

#include <algorithm>
#include <cmath>

#include "adventure/MinionMain.h"
#include "adventure/WorldRaidReward.h"
#include "arena/ArenaBonus.h"
#include "arena/ArenaFields.h"
#include "arena/ArenaPanel.h"
#include "arena/ArenaShop.h"
#include "arena/ArenaTexts.h"
#include "arena/SkillsMain.h"
#include "core/DebugWindowManager.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/TributeMain.h"
#include "synergy/TributeShop.h"
#include "towns/PlazaPrestige.h"

namespace vork {

namespace A = content::arena;

ArenaMain::ArenaMain() {
  // A new game's values where zero would not do.
  ArenaTargetPoint = 50;
  // The fighters and their pit stages count from 1, because LevelFactor and the stat formulas
  // treat level 1 as the unboosted base.
  WarriorLevel = DarkShadowLevel = 1;
  WarriorTargetExp = 20;
  DarkShadowTargetExp = 10;
  WarriorCurrentHP = WarriorMaxHP = A::kWarriorHP;
  // Same figures the stat methods give at level 1 with neutral bonuses: 2 * 1 + 98 = 100 here, and
  // 1 + 49 = 50 for the Dark Shadow.
  WarriorAttack = 100;
  DarkShadowAttack = 50;
  WarriorSpeed = DarkShadowSpeed = 2;
  WarriorCritDmg = 0.5;
  WarExpBonus = DSExpBonus = 1;
  DarkShadowCurrentTimer = A::kDarkShadowTimer;
  DarkShadowMaxTimer = A::kDarkShadowMaxTimer;
  DarkShadowFreezeDuration = 2;
  DarkShadowMulti = 1;
  WarriorMonsterPitStage = DarkShadowMonsterPitStage = 1;
  WarriorChampionPitStage = DarkShadowChampionPitStage = 1;
  WarriorChampionPitStageBest = DarkShadowChampionPitStageBest = 1;
  WarriorChampionPitRoundReset = DarkShadowChampionPitRoundReset = 1;
  MonsterPitWarriorLastRound = MonsterPitDarkShadowLastRound = 1;
  WarriorMonsterPitHP = WarriorMonsterPitMaxHP = A::PitOf(Fight::WarriorMonsterPit).firstHP;
  DarkShadowMonsterPitHP = DarkShadowMonsterPitMaxHP = A::PitOf(Fight::DarkShadowMonsterPit).firstHP;
  WarriorChampionPitHP = WarriorChampionPitMaxHP = A::PitOf(Fight::WarriorChampionPit).firstHP;
  DarkShadowChampionPitHP = DarkShadowChampionPitMaxHP = A::PitOf(Fight::DarkShadowChampionPit).firstHP;
}

ArenaMain::~ArenaMain() = default;

// GM may come back null. wired_ records that once, and the methods that reach through GM test it
// first.
void ArenaMain::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  wired_ = GM != nullptr;
}

void ArenaMain::Start() {
  // A generator set before Start is kept. This runs ahead of the wired_ test, so Rand is filled in
  // even without a GameManager.
  if (Rand == nullptr) Rand = services().random;
  if (!wired_) return;
  OCF().Calls.ArenaMain.HideWindows = platform::WeakCall(this, &ArenaMain::HideWindows);
  OCF().Calls.ArenaMain.SetInfoBoxText =
      platform::WeakCall(this, [](ArenaMain& a, std::string_view text) { a.InfoBoxText = std::string(text); });
  // The Terra Scraper's share of the best runs ends in the level-ups.
  WorldRaidReward& wrr = *GM->WRR;
  wrr.Calls.ArenaLevelup = platform::WeakCall(this, &ArenaMain::ArenaLevelup);
  wrr.Calls.WarriorLevelup = platform::WeakCall(this, &ArenaMain::WarriorLevelup);
  wrr.Calls.DarkShadowLevelup = platform::WeakCall(this, &ArenaMain::DarkShadowLevelup);
  BindTab();
}

// Dereferences GM unchecked, so callers must have tested wired_ first, as the window queries below
// do by short-circuit.
OpenCloseFeature& ArenaMain::OCF() const { return *GM->OCF; }

bool ArenaMain::LightSpeed() const { return wired_ && GM->ESS->ArenaLightSpeed >= 1; }

// pendingCalls_ can still hold names whose call is no longer scheduled, so each name is checked
// with IsInvoking instead of trusting the list's size.
int ArenaMain::PendingLightSpeedCalls() const {
  return static_cast<int>(std::count_if(pendingCalls_.begin(), pendingCalls_.end(),
                                        [this](const std::string& n) { return IsInvoking(n); }));
}

bool ArenaMain::PitWindowShown() const { return wired_ && OCF().Shown(TabObject::ArenaPitFeature); }
bool ArenaMain::ArenaWindowShown() const { return wired_ && OCF().Shown(TabObject::ArenaFeature); }

// Both panels are set in one call with opposite values, so showing one hides the other.
void ArenaMain::ShowPitWindow(bool shown) {
  if (!wired_) return;
  OCF().SetPanelShown(TabObject::ArenaFeature, !shown);
  OCF().SetPanelShown(TabObject::ArenaPitFeature, shown);
}

// ---- stats and levels ------------------------------------------------------------------------------------------

double ArenaMain::LevelFactor(std::int32_t level) {
  // Adds 1% per level above the first: level 1 gives 1, level 51 gives 1.5. The steps are done in
  // float and widened only at the end, so the result keeps float rounding; doing them in double
  // would slightly shift the attack values.
  const float steps = static_cast<float>(cs::WrapSub(level, 1));
  const float share = steps / 100.0f;
  const float factor = 1.0f + share;
  return static_cast<double>(factor);
}

void ArenaMain::WarriorStats() {
  if (!wired_) return;
  const GameManager& g = *GM;
  const SkillsMain& sm = *g.SM;
  const double L = WarriorLevel;
  // Rebuilt from levels and bonuses, never from the old attack, so repeated calls do not compound.
  // At level 51 with neutral bonuses: (102 + 98) * 1.5 = 300.
  WarriorAttack = (WarriorChampionPitAtkBonus + 2 * L + 98) * LevelFactor(WarriorLevel) *
                  std::pow(1.01, sm.WarAtkLevel) * (1 + g.AB->ABArenaDmgBonus) * (1 + 0.25 * g.AS->SoulDamageBoost) *
                  g.SS->SoulArenaTimeBonus * std::pow(2.0, g.AS->ATWarriorDamage);
  // Compounds 2% per skill level and takes off the starting 1, so level 0 gives 0 and level 10
  // about 0.219. Nothing here caps it: from level 36 the result exceeds 1.
  WarriorCritChance = std::pow(1.02, sm.WarCritChanceLevel) - 1;
  WarriorCritDmg = (1 + 0.02 * sm.WarCritDmgLevel) * 0.5;
  // The skill divides, so a higher skill level makes this number smaller: 2 at level 0, 1 at level
  // 50.
  WarriorSpeed = 2 / (1 + 0.02 * sm.WarSpeedLevel);
  WarExpBonus = (1 + 0.02 * sm.WarExpLevel) * (1 + g.TM->ArenaExp15Bonus + g.TM->ArenaExp35Bonus) *
                std::pow(1.0025, g.TRM->PomosArenaExpLevel);
  // Whole steps of 50 levels: 0 up to level 49, 1 from level 50.
  WarriorPiercing = std::floor(L / 50);
}

void ArenaMain::DarkShadowStats() {
  if (!wired_) return;
  const GameManager& g = *GM;
  const SkillsMain& sm = *g.SM;
  const double L = DarkShadowLevel;
  // No arena-shop doubling for the Dark Shadow: its multiplier grows with the level instead.
  DarkShadowAttack = (DarkShadowChampionPitAtkBonus + L + 49) * LevelFactor(DarkShadowLevel) *
                     std::pow(1.01, sm.DSAtkLevel) * (1 + g.AB->ABArenaDmgBonus) * (1 + 0.25 * g.AS->SoulDamageBoost) *
                     g.SS->SoulArenaTimeBonus;
  DarkShadowFreezeChance = std::pow(1.02, sm.DSFreezeChanceLevel) - 1;
  DarkShadowFreezeDuration = sm.DSFreezeDurationLevel + 2.0;
  DarkShadowSpeed = 2 / (1 + 0.02 * sm.DSSpeedLevel);
  DSExpBonus = (1 + 0.02 * sm.DSExpLevel) * (1 + g.TM->ArenaExp15Bonus + g.TM->ArenaExp35Bonus) *
               std::pow(1.0025, g.TRM->PomosArenaExpLevel);
  // Starts at 1 so that it is neutral as a factor: level 49 still gives 1, level 50 gives 2.
  DarkShadowMulti = std::floor(L / 50) + 1;
}

// Spends points level by level up to a fixed number of levels per call; points beyond that stay in
// ArenaCurrentPoint for a later call.
void ArenaMain::ArenaLevelup() {
  for (int n = 0; n < A::kArenaLevelsPerCall && ArenaCurrentPoint >= ArenaTargetPoint; ++n) {
    // The old target must be paid before it is raised. With 160 points at level 0, 50 and then 100
    // are spent, leaving 10 at level 2 with a target of 150.
    ArenaCurrentPoint -= ArenaTargetPoint;
    ArenaLevelS = cs::WrapAdd(ArenaLevelS, 1);
    ArenaTargetPoint = 50.0 * ArenaLevelS + 50;
    Calls.ArenaBonusDisplay();
    Calls.CurrentArenaBonuses();
    // The stats read the arena damage bonus from AB, so they come after the two bonus calls and
    // pick up whatever those change in it.
    WarriorStats();
    DarkShadowStats();
  }
}

// Returns the amount to add to the experience target, not the new target itself.
double ArenaMain::TargetIncrement(Fighter who, std::int32_t oldLevel) {
  const std::int32_t next = cs::WrapAdd(oldLevel, 1);
  // Completed tens of the old level: 25 gives 2, so NextTen yields 3 * factor and Tens 2 * factor.
  // Below level 10 this is 0, and a Tens band would then add nothing.
  const double b = std::floor(oldLevel / 10.0);
  // The table's last row is the fallback when no bounded row matches. The loop takes the first row
  // whose upTo reaches the next level, so the bounded rows must stand in ascending order.
  const A::LevelBand* band = &A::kLevelBands[std::size(A::kLevelBands) - 1];
  for (const A::LevelBand& row : A::kLevelBands) {
    if (row.law != A::BandLaw::TensTimesLevel && next <= row.upTo) {
      band = &row;
      break;
    }
  }
  const double factor = who == Fighter::Warrior ? band->warrior : band->darkShadow;
  switch (band->law) {
    case A::BandLaw::NextTen: return (b + 1) * factor;
    case A::BandLaw::Tens: return b * factor;
    case A::BandLaw::TensTimesLevel: return b * factor * (next - A::kLastBandOffset);
  }
  return 0;
}

// One body serves both fighters: Of(who) supplies member pointers to that fighter's fields.
void ArenaMain::FighterLevelup(Fighter who) {
  const Fields& f = Of(who);
  for (int n = 0;; ++n) {
    // Stats are refreshed here even when no level was gained.
    if (this->*f.currentExp < this->*f.targetExp) {
      Stats(who);
      return;
    }
    // Tested after the experience check and before anything is spent. The stats are already
    // current, since the previous pass ended with Stats.
    if (n == A::kFighterLevelsPerCall) return;  // the rest waits for the next call
    this->*f.currentExp -= this->*f.targetExp;
    const std::int32_t old = this->*f.level;
    this->*f.level = cs::WrapAdd(old, 1);
    // Uses the level before the raise, as TargetIncrement adds the 1 itself.
    this->*f.targetExp += TargetIncrement(who, old);
    Stats(who);
  }
}

// ---- fees ------------------------------------------------------------------------------------------------------

std::int32_t ArenaMain::MonsterPitFee(Fighter who) const {
  // One step for the first entry of the day, three steps when two entries are already counted.
  return cs::WrapAdd(cs::WrapMul(A::kMonsterPitFeeStep, this->*Of(who).dailyEntry), A::kMonsterPitFeeStep);
}

double ArenaMain::NukePrice(Fighter who) const {
  if (!wired_) return 0;
  const GameManager& g = *GM;
  const double E = this->*Of(who).dailyEntry;
  // The first group of reductions adds up, the TSArenaNuke percentage then multiplies, and the PP
  // part is subtracted last. With 10 in both ATArenaNukeReduction and TSArenaNuke alone, 0.9 * 0.9
  // = 81% of the price remains. Both sides grow with E + 1.
  const double price = (1 - (0.075 * g.AC->Challenge14Completion + 0.01 * g.AS->ATArenaNukeReduction +
                             0.05 * g.TM->ArenaNuke5Bonus + 0.15 * g.TM->ArenaNuke15Bonus)) *
                           (A::kNukePriceStep * E + A::kNukePriceStep) * (1 - 0.01 * g.TRS->TSArenaNuke) -
                       2 * g.PP->ArenaNukePrice * (E + 1);
  // Reductions past the whole price make the nuke free; they never pay quest tokens back.
  return std::max(0.0, price);
}

// ---- the panel's buttons ---------------------------------------------------------------------------------------

void ArenaMain::ClickArenaPoint() { InfoBoxText = ArenaTexts::Fixed("InfoBox.ArenaPoint"); }
void ArenaMain::ClickQuestToken() { InfoBoxText = ArenaTexts::Fixed("InfoBox.QuestToken"); }
void ArenaMain::ClickArenaLevel() { InfoBoxText = ArenaTexts::Fixed("InfoBox.ArenaLevel"); }
void ArenaMain::ClickArenaToken() { InfoBoxText = ArenaTexts::Fixed("InfoBox.ArenaToken"); }

// Clears only ShownWindow; NukeWindowOn is separate state and stays as it is.
void ArenaMain::HideWindows() { ShownWindow = Window::None; }
// The end of a Monster Pit run or any loss leaves the arena bonus window as it was.
void ArenaMain::HideWindowsButTheBonuses() {
  if (ShownWindow != Window::ArenaBonus) ShownWindow = Window::None;
}

void ArenaMain::WarriorWindowOpening() {
  // Recalculated on opening, so the window includes bonuses that changed since the last level-up.
  WarriorStats();
  ShownWindow = Window::Warrior;
}
void ArenaMain::DarkShadowWindowOpening() {
  DarkShadowStats();
  ShownWindow = Window::DarkShadow;
}
void ArenaMain::SkillsWindowOpening() {
  // Refusing leaves the window that is already shown in place.
  if (!wired_ || GM->AC->CurrentChallenge == challenges::kHardestChallengeEver) return;
  Calls.ResetSkillSelection();
  Calls.SkillActiveProc();
  Calls.SliderUpdate();
  Calls.TextUpdate();
  ShownWindow = Window::Skills;
}
void ArenaMain::ShopWindowOpening() {
  Calls.SoulItemsStates();
  Calls.TokenItemsStates();
  Calls.OpenCloseInfo();
  ShownWindow = Window::Shop;
}
void ArenaMain::ArenaBonusWindowOpening() {
  Calls.ArenaBonusDisplay();
  Calls.CurrentArenaBonuses();
  ShownWindow = Window::ArenaBonus;
}
void ArenaMain::InfoWindowOpening() {
  Info();
  ShownWindow = Window::Info;
}
void ArenaMain::StoryWindowOpening() {
  Story();
  ShownWindow = Window::Story;
}
void ArenaMain::NukeWindowOpening() {
  if (!wired_ || !NukeUnlocked(GM->PetStage)) return;
  // A toggle: 1 becomes 0, and any other value becomes 1.
  NukeWindowOn = NukeWindowOn == 1 ? 0 : 1;
}
void ArenaMain::Info() { InfoText = ArenaTexts::Fixed("Info"); }
void ArenaMain::Story() { StoryText = ArenaTexts::Fixed("Story"); }

// ---- the load --------------------------------------------------------------------------------------------------

void ArenaMain::ResumeFight() {
  // A load can land in a running game: the old fight's timers, pauses and step state must not run on beside
  // (or end) the loaded one.
  CancelInvoke();
  // The names go together with the cancelled timers. This whole reset runs before the saved fight
  // is checked, so a rejected value also leaves no old state behind.
  pendingCalls_.clear();
  championRoundPaid_ = {};
  AttackSpeedBase = PitAttackSpeed = PiercingLeft = WarriorOverDamage = TimerFrozen = Speedatkbonus2 = 0;
  // Checked before the cast because the switch has no default: an unknown number would start
  // nothing yet remain stored as the current fight. Zero passes and simply means no fight.
  if (ArenaCurrentFight < 0 || ArenaCurrentFight > A::kFightCount) {
    DebugWindowManager::i()->LogWarning("Arena: the saved fight " + std::to_string(ArenaCurrentFight) +
                                        " is none of the four pits; no fight runs");
    ArenaCurrentFight = 0;
    return;
  }
  switch (static_cast<Fight>(ArenaCurrentFight)) {
    case Fight::None: break;
    case Fight::WarriorMonsterPit: InvokeWarMonsterPit(); break;
    case Fight::DarkShadowMonsterPit: InvokeDSMonsterPit(); break;
    case Fight::WarriorChampionPit: InvokeWarChampionPit(); break;
    case Fight::DarkShadowChampionPit: InvokeDSChampionPit(); break;
  }
}

// ---- the frame -------------------------------------------------------------------------------------------------

void ArenaMain::Update(float /*deltaTime*/) {
  if (!wired_) return;
  const bool arena = ArenaWindowShown(), pit = PitWindowShown();
  // Repeated each frame, so a bottom menu opened over the pit window is closed again.
  if (pit && OCF().ShownMenu() != BottomMenu::None) OCF().CloseBottomMenu();
  // The texts are built only while one of the two windows shows and a binding exists; otherwise
  // display_ keeps its last contents.
  if (binding_ && (arena || pit)) {
    FillDisplay();
    binding_->Write(display_);
  }
}

}  // namespace vork
