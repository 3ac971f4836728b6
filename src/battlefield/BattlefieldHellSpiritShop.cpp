/*
 * Sells the hell spirit upgrades through one routine, with a row number that picks both the law in
 * kSpiritUpgrades and the saved level and cost in kFields. SetSceneReferences has to run before
 * Start, because the flag it sets gates the price call, the labels and the purchases. A purchase
 * charges the stored cost, raises the level and stores the next cost. Costs that depend on the
 * necromancer's exponent are also refreshed by BFBuildPriceStates, since that exponent can change
 * between purchases.
 */
#include "battlefield/BattlefieldHellSpiritShop.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "achievements/BattlefieldAchievements.h"
#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldPanel.h"
#include "classes/TalentTreeMain.h"
#include "content/BattlefieldTables.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"

namespace vork {
namespace {

namespace cb = content::battlefield;
using S = BattlefieldHellSpiritShop;

// Pointers to members, so one table serves Level and Cost while each field keeps its own name for
// the save record.
struct RowFields {
  double S::*level;
  double S::*cost;
};
// In selector order, 49 to 64.
constexpr RowFields kFields[] = {
    {&S::Building1SmnLevel, &S::Building1SmnPrice},
    {&S::Building1SmnSpdLevel, &S::Building1SmnSpdPrice},
    {&S::Building2SmnLevel, &S::Building2SmnPrice},
    {&S::Building2SmnSpdLevel, &S::Building2SmnSpdPrice},
    {&S::Building3SmnLevel, &S::Building3SmnPrice},
    {&S::Building3SmnSpdLevel, &S::Building3SmnSpdPrice},
    {&S::Building4SmnLevel, &S::Building4SmnPrice},
    {&S::Building4SmnSpdLevel, &S::Building4SmnSpdPrice},
    {&S::Building5SmnLevel, &S::Building5SmnPrice},
    {&S::Building5SmnSpdLevel, &S::Building5SmnSpdPrice},
    {&S::HellSpiritUpgradeWaveHPLevel, &S::HellSpiritUpgradeWaveHPCost},
    {&S::HellSpiritUpgradeResetTimerLevel, &S::HellSpiritUpgradeResetTimerCost},
    {&S::HellSpiritUpgradeManaCapRateLevel, &S::HellSpiritUpgradeManaCapRateCost},
    {&S::HellSpiritUpgradeTrainingLevel, &S::HellSpiritUpgradeTrainingCost},
    {&S::HellSpiritUpgradeAncestryExpLevel, &S::HellSpiritUpgradeAncestryExpCost},
    {&S::HellSpiritUpgradePlazaPerkLevel, &S::HellSpiritUpgradePlazaPerkCost},
};
// Checks the length only. Two rows in the wrong order would still compile, and would charge one
// upgrade while raising another.
static_assert(std::size(kFields) == cb::kSpiritUpgradeCount);

std::size_t At(int k) { return static_cast<std::size_t>(k); }
const cb::SpiritUpgrade& RowOf(int k) { return cb::kSpiritUpgrades[At(k)]; }

// The wave-HP and reset-timer upgrades shrink what is running now by 0.98 taken in single precision.
constexpr double kShrink = static_cast<double>(0.98f);
// Positions in kFields; they must follow if the rows there are moved.
constexpr int kWaveHPRow = 10, kResetTimerRow = 11;

}  // namespace

BattlefieldHellSpiritShop::BattlefieldHellSpiritShop() {
  // The fields start at 0, and a cost of 0 would pass Buy's price check with an empty pool.
  for (int k = 0; k < kUpgrades; ++k) Cost(k) = RowOf(k).initial;
}
// Defined here because the header only forward-declares the binding, and unique_ptr needs the
// complete type to delete it.
BattlefieldHellSpiritShop::~BattlefieldHellSpiritShop() = default;

void BattlefieldHellSpiritShop::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  // Covers the managers the other methods follow without a check of their own, so they must
  // already be set on GM.
  wired_ = GM && GM->BFM && GM->BFA && GM->TTM && GM->OCF;
}

void BattlefieldHellSpiritShop::Start() {
  if (!wired_) return;
  GM->OCF->Calls.BattlefieldHellSpiritShop.BFBuildPriceStates =
      platform::WeakCall(this, &BattlefieldHellSpiritShop::BFBuildPriceStates);
  // Without a screen the binding stays null; Update then still fills Prices but writes nothing.
  if (auto* s = screen::GameScreenDriver::ScreenOf(runtime()))
    binding_ = std::make_unique<BattlefieldPanel::SpiritPriceBinding>(s->TabBinder(BattlefieldPanel::kFeature));
}

void BattlefieldHellSpiritShop::Update(float /*deltaTime*/) {
  if (!wired_ || !GM->BFM->PageShown(BattlefieldMain::Page::HellSpiritShop)) return;
  const int f = GM->NumberFormat;
  for (int kind = 1; kind <= 5; ++kind) {
    const auto i = static_cast<std::size_t>(kind - 1);
    // Amount and speed rows alternate: kind 3 reads rows 4 and 5.
    Prices.amount[i] = "Smn\n\n" + StringUtils::ToShortString(Cost(2 * (kind - 1)), 9, 3, f);
    Prices.speed[i] = "Smn Speed\n\n" + StringUtils::ToShortString(Cost(2 * (kind - 1) + 1), 9, 3, f);
  }
  if (binding_) binding_->Write(Prices);
}

double& BattlefieldHellSpiritShop::Level(int k) { return this->*kFields[At(k)].level; }
double BattlefieldHellSpiritShop::Level(int k) const { return this->*kFields[At(k)].level; }
double& BattlefieldHellSpiritShop::Cost(int k) { return this->*kFields[At(k)].cost; }

double BattlefieldHellSpiritShop::CostAt(int k, double level, double lo) {
  const cb::SpiritUpgrade& u = RowOf(k);
  const double e = u.lo ? 1 - lo : 1;
  // The exponent reduces the power of 3 but not u.b: at level 2 with lo 0 the cost is 27 times
  // u.b.
  if (u.law == cb::SpiritLaw::Training) return cs::Round(u.b * std::pow(std::pow(3.0, level + 1), e));
  // With b 10 and d 50, level 1 gives 20 to the power 1.02, rounded to 21; a lo of 0.1 on a row
  // that uses it brings that to 16.
  const double power = std::pow((level + 1) * u.b, 1 + level / u.d);
  return cs::Round(u.lo ? std::pow(power, e) : power);
}

void BattlefieldHellSpiritShop::BFBuildPriceStates() {
  if (!wired_) return;
  // Rows without the exponent are skipped, as their cost depends on the level alone and Buy keeps
  // it current.
  const double lo = GM->TTM->NecromancerLowSumBonus;
  for (int k = 0; k < kUpgrades; ++k)
    if (RowOf(k).lo) Cost(k) = CostAt(k, Level(k), lo);
}

void BattlefieldHellSpiritShop::Buy(int k) {
  if (!wired_ || k < 0 || k >= kUpgrades) return;
  const cb::SpiritUpgrade& u = RowOf(k);
  if (u.heavenGate && GM->BFA->BattlefieldHighestWaveCurrent < cb::kHeavenGateWave) return;
  const double h = cs::Round(GM->HellPower), c = cs::Round(Cost(k));
  // Written as a negation so that a NaN pool or cost is refused too.
  if (!(h >= c)) return;
  // With a cap of 100, level 99 can still buy the last one.
  if (!(cs::Round(Level(k)) < u.cap)) return;
  // The pool is compared rounded: one a hair under the cost pays it and keeps 0, never a negative pool.
  GM->HellPower = std::max(0.0, GM->HellPower - c);
  Level(k) += 1;
  // Must follow the level increase, so that the stored cost is that of the next purchase.
  Cost(k) = CostAt(k, Level(k), GM->TTM->NecromancerLowSumBonus);
  BattlefieldMain& m = *GM->BFM;
  // Only the running wave's current hit points shrink, 1000 to about 980; its maximum stays, and
  // later waves get the new level through WaveHP.
  if (k == kWaveHPRow) m.BattlefieldCurrentHPBD *= BigValue(kShrink);
  if (k == kResetTimerRow) {
    // A timer already at or below 0 stays there, so a due reset remains due.
    m.DailyUnitResetTimer *= kShrink;
    m.WeeklyBattlefieldResetTimer *= kShrink;
  }
}

}  // namespace vork
