// The fight: the 0.02 s tick in which each type strikes the wave, the frame's wave check with its reward, and
// the counter-attack that kills troops.
#include <algorithm>
#include <cmath>
#include <functional>

#include "achievements/BattlefieldAchievements.h"
#include "arena/ArenaBonus.h"
#include "battlefield/BattlefieldHellSpiritShop.h"
#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldTexts.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "battlefield/TroopTable.h"
#include "classes/ClassesMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "fishing/CookingMain.h"
#include "platform/CsNumeric.h"
#include "platform/Random.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/DumpResMain.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"

namespace vork {
namespace {

constexpr int kDemonicEssenceBonus = 36;  // the companions' and the alchemy lab's essence bonus id

}  // namespace

// ---- the fight tick ----

void BattlefieldMain::UnitFighting(std::int64_t ticks) {
  if (!wired_) return;
  const bool cards = PageShown(Page::Units);
  for (int n = 1; n <= kTroopCount; ++n) {
    if (!TroopUnlocked(n)) continue;
    const auto i = static_cast<std::size_t>(n - 1);
    if (cards) WriteCard(n);
    double& speed = UnitSpeed[i];
    const double q = Quantity(n);
    if (q < 0.5) {
      speed = 0;
      continue;
    }
    // A call of several ticks (tests, benchmarks) shares the warp bank and the attack across them; the game's
    // timer calls one tick at a time, so other timers can move both in between.
    const bool warp = TimeWarpOnOff != 0;
    TimeWarpPower = warp ? std::min(99.0, BattlefieldTimeWarp / 10) : 0;
    const double step = warp ? 10 : 2;
    const double time = AttackTime(n);
    HitMemo& h = hits_[i];
    const BigValue& attack = Attack(n);
    if (!(h.valid && h.quantity == q && h.warp == TimeWarpPower && h.attack == attack))
      h = HitMemo{true, q, TimeWarpPower, attack, BigValue(q) * attack * BigValue(TimeWarpPower + 1)};
    const BigValue hit = h.hit;
    for (std::int64_t k = 0; k < ticks; ++k) {
      speed += step;
      if (speed < time) continue;
      BattlefieldCurrentHPBD -= hit;
      speed -= time;
      GM->BFA->BattlefieldAtkDoneCurrent += 1;
    }
  }
}

void BattlefieldMain::WriteCard(int troop) {
  const auto i = static_cast<std::size_t>(troop - 1);
  CardInputs& was = cardInputs_[i];
  const CardInputs now{Quantity(troop), Death(troop), Price(troop), Attack(troop), GM->NumberFormat};
  if (now.quantity == was.quantity && now.death == was.death && now.price == was.price && now.attack == was.attack &&
      now.numberFormat == was.numberFormat)
    return;
  was = now;
  Display.cards[i] = BattlefieldTexts::Card(now.quantity, now.attack, now.death, now.price, now.numberFormat);
}

// ---- the wave ----

BigValue BattlefieldMain::WaveHP(double level) const {
  const GameManager& g = *GM;
  BigValue hp = Pow(BigValue(content::battlefield::kFirstWaveHP), level / 60 + 1) /
                BigValue(g.BFU->DemonicUpgradeWaveHPLevel / 50 + 1) /
                BigValue(g.BFHS->HellSpiritUpgradeWaveHPLevel / 50 + 1) / BigValue(g.CM->Line15Buff + 1) /
                BigValue(g.CM->Row5Perma + 1);
  if (g.AC->CurrentChallenge == challenges::kArmyGeneral)
    hp = Pow(hp, std::pow(1.01, static_cast<double>(g.AC->IFChallenge6Completion)));
  return hp;
}

double BattlefieldMain::Reward(double level) const {
  const GameManager& g = *GM;
  const PlazaPrestige& pp = *g.PP;
  const TrophyMain& tm = *g.TM;
  const double angels = pp.AngPerkII >= 1 && Unit5Quantity > 10 ? PlazaPrestige::UnitSkillGain(Unit5Quantity)
                                                                : 1;  // the fallen-angel skill
  return cs::Round(g.SS->SoulDemonicEssenceBonus * level * (g.PTO->CommandoSaveLevel / 10 + 1) *
                   (pp.BFGainPerkI / 40 + 1) * (g.CM->Line25Buff + 1) * (g.CM->Row9Perma + 1) *
                   g.WM->GetBonusMultiMood(kDemonicEssenceBonus, false) *
                   g.AL->GetBonusValue(kDemonicEssenceBonus, false) * (g.SYM->Layer3Bonus + 1) *
                   std::pow(1.0025, g.TRM->PomosDELevel) * (g.AB->ABDEBonus + 1) *
                   (0.01 * Utils::Triangle(pp.DEPerk) + 1) * (g.CLM->NecromancerPerm / 100 + 1) * g.DRM->DEDumpBonus *
                   g.DRM->DEDumpBonusAscend * (1 + tm.BFDE10Bonus + tm.BFDE30Bonus) * angels);
}

void BattlefieldMain::WaveCheck() {
  // The reward's text is for the battlefield's own entries: built only while the tab shows.
  if (OCF->Shown(TabObject::BattlefieldFeature))
    DEReward = StringUtils::ToShortString(Reward(BattlefieldLevel + 1), 9, 3, GM->NumberFormat);
  if (BattlefieldCurrentHPBD > BigValue(0)) return;
  BattlefieldLevel += 1;
  const double level = BattlefieldLevel;
  BattlefieldMaxHPBD = WaveHP(level);
  BattlefieldCurrentHPBD += BattlefieldMaxHPBD;  // the damage beyond 0 carries into the new wave
  BattlefieldAchievements& a = *GM->BFA;
  if (GM->AC->CurrentChallenge != challenges::kArmyGeneral) {
    const double r = Reward(level);
    DELife += r;
    DemonicEssence += r;
    a.BattlefieldDemonicEssenceCurrent += r;
  }
  a.BattlefieldWaveKilledCurrent += 1;
  if (level > a.BattlefieldHighestWaveCurrent) {
    a.BattlefieldHighestWaveCurrent = level;
    GM->ESS->BFWaveOffDefBonus = WaveOffDefBonus(a.BattlefieldHighestWaveCurrent);
  }
}

double BattlefieldMain::WaveOffDefBonus(double highestWave) {
  return std::pow(1.05, std::max(0.0, std::min(highestWave, 2000.0) - 1000)) - 1;
}

// ---- the counter-attack ----

namespace {

// Takes `count` troops from stack `from` (0-based) onward: the first stack alone when it holds enough, else
// its neighbour, else the first later stack that completes the count, which loses `rest(sum before it)`;
// every stack before the one that completes the count empties. Too few troops in all empties all five.
void TakeTroops(std::array<double*, 5> q, int from, double count, const std::function<double(double)>& rest) {
  double sum = 0;
  for (int m = from; m < 5; ++m) {
    const double held = *q[static_cast<std::size_t>(m)];
    if (sum + held >= count) {
      double& stack = *q[static_cast<std::size_t>(m)];
      if (m == from)
        stack -= count;
      else if (m == from + 1)
        stack -= count - sum;
      else
        stack -= rest(sum);
      for (int k = from; k < m; ++k) *q[static_cast<std::size_t>(k)] = 0;
      return;
    }
    sum += held;
  }
  for (double* stack : q) *stack = 0;
}

}  // namespace

void BattlefieldMain::CounterAttack() {
  const double level = BattlefieldLevel;
  const std::array<double*, 5> q{&Unit1Quantity, &Unit2Quantity, &Unit3Quantity, &Unit4Quantity, &Unit5Quantity};
  // The wave's hits, on the first stack that holds troops, if its death roll came up.
  for (int t = 0; t < kTroopCount; ++t) {
    if (*q[static_cast<std::size_t>(t)] <= 0) continue;
    if (DeathRoll(t + 1) == 1)
      TakeTroops(q, t, level + 1, [level](double before) { return cs::Round(level + 1 - before); });
    break;
  }
  // From wave 50 the wave breaks through the defence whatever the rolls.
  if (level >= 49) {
    const double breach = std::ceil((level - 48) / 5);
    TakeTroops(q, 0, breach, [level](double before) { return std::ceil((level - 48) / 5 - before); });
  }
  for (double* stack : q)
    if (*stack < 0.5) *stack = 0;
  for (int n = 1; n <= kTroopCount; ++n) {
    const double r = static_cast<double>(Rand->Range(0.f, 100.f));
    DeathRoll(n) = Death(n) >= r ? 1 : 0;
  }
  BattlefieldAttackTimer = CounterPeriod();
}

double BattlefieldMain::CounterPeriod() const {
  const double level = BattlefieldLevel;
  if (level < 25) return content::battlefield::kCounterPeriod;
  const double shrink = std::max(0.0, (1 - std::pow(level - 24, 0.9) / std::pow(100, 0.9)) * 540);
  return cs::Round((shrink + 60) * (GM->PP->BFCounterPerkI / 40 + 1));
}

}  // namespace vork
