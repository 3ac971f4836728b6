/*
 * Prices and sells the upgrades of the hell mana and Demonic Essence shops. HellManaRows and
 * DemonicRows tie a row number to a level field, a price field and the constants of its price law,
 * so one loop or purchase routine serves a whole shop. Prices are stored, not computed on reading:
 * UpgradePriceStates fills both shops, and a purchase remakes only its own. Update words the hell
 * mana prices while that shop's page is showing.
 */
#include "battlefield/BattlefieldUpgrade.h"

#include <cmath>

#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldPanel.h"
#include "battlefield/UpgradeTable.h"
#include "classes/TalentTreeMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "crafting/Gathering.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"
#include "towns/FarmTown.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"

namespace vork {
namespace {

namespace cb = content::battlefield;
using battlefield::DemonicRows;
using battlefield::HellManaRows;

// The wave-HP and reset-timer upgrades shrink what is running now by 0.98 taken in single precision.
constexpr double kShrink = static_cast<double>(0.98f);
// Indexed by the numeric value of TroopStat, so the order must follow that enum.
constexpr const char* kStatWords[] = {"Attack", "CoD", "Speed"};

std::size_t At(int k) { return static_cast<std::size_t>(k); }

}  // namespace

BattlefieldUpgrade::BattlefieldUpgrade() {
  // The base u.b is the undiscounted price at level 0, since the exponent 1 + 0 / d is 1.
  // UpgradePriceStates later replaces these starting values.
  for (const battlefield::HellManaRow& r : HellManaRows()) this->*r.price = r.upgrade.b;
  for (const battlefield::DemonicRow& r : DemonicRows()) this->*r.cost = r.upgrade.initial;
}
BattlefieldUpgrade::~BattlefieldUpgrade() = default;

void BattlefieldUpgrade::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  OCF = m.Get<OpenCloseFeature>();
  wired_ = GM && OCF && GM->BFM && GM->BFA && GM->PP && GM->PTO && GM->GT && GM->FAT && GM->TTM;
}

void BattlefieldUpgrade::Start() {
  if (!wired_) return;
  // Registers the full recompute with OpenCloseFeature, so it can be run from there.
  OCF->Calls.BattlefieldUpgrade.UpgradePriceStates = platform::WeakCall(this, &BattlefieldUpgrade::UpgradePriceStates);
  if (auto* s = screen::GameScreenDriver::ScreenOf(runtime()))
    binding_ = std::make_unique<BattlefieldPanel::PriceBinding>(s->TabBinder(BattlefieldPanel::kFeature));
}

void BattlefieldUpgrade::Update(float /*deltaTime*/) {
  if (!wired_ || !PricesShown()) return;
  WritePrices();
}

// ---- the laws ----

double BattlefieldUpgrade::Discount() const { return 1 - GM->PP->BFPricePerkI / 100; }

double BattlefieldUpgrade::HellManaPrice(int k, double level, double discount) {
  const cb::HellManaUpgrade& u = HellManaRows()[At(k)].upgrade;
  // The price is raised to a further power of its base every d levels: b 100 and d 50 give 100 at
  // level 0 and 10000 at level 50. The discount applies before rounding, so 0.9 makes that 9000.
  return cs::Round(std::pow(u.b, 1 + level / u.d) * discount);
}

double BattlefieldUpgrade::DemonicCost(int k, double level, double discount, double lo) {
  const cb::DemonicUpgrade& u = DemonicRows()[At(k)].upgrade;
  // Training grows by a factor d a level, unrounded; the others by the power law, rounded.
  if (u.law == cb::DemonicLaw::Training) return std::pow(u.b * std::pow(u.d, level) * discount, 1 - lo);
  // The talent sum lo lowers the exponent after the discount, so it cuts large costs harder: with
  // lo 0.25, 10000 becomes 1000 but 16 becomes 8.
  return cs::Round(std::pow(std::pow(u.b, 1 + level / u.d) * discount, 1 - lo));
}

// Returns a reference to the member itself, so callers can raise the level in place.
double& BattlefieldUpgrade::HellManaLevel(int k) { return this->*HellManaRows()[At(k)].level; }
double& BattlefieldUpgrade::HellManaPriceField(int k) { return this->*HellManaRows()[At(k)].price; }
double& BattlefieldUpgrade::DemonicLevel(int k) { return this->*DemonicRows()[At(k)].level; }
double& BattlefieldUpgrade::DemonicCostField(int k) { return this->*DemonicRows()[At(k)].cost; }

// A change in the perk, the talent sum or a level made elsewhere reaches the stored prices only
// when this runs.
void BattlefieldUpgrade::UpgradePriceStates() {
  if (!wired_) return;
  const double d = Discount(), lo = GM->TTM->NecromancerLowSumBonus;
  for (int k = 0; k < cb::kHellManaUpgradeCount; ++k) HellManaPriceField(k) = HellManaPrice(k, HellManaLevel(k), d);
  for (int k = 0; k < cb::kDemonicUpgradeCount; ++k) DemonicCostField(k) = DemonicCost(k, DemonicLevel(k), d, lo);
}

// ---- buying ----

void BattlefieldUpgrade::BuyHellMana(int k) {
  if (!wired_) return;
  if (!GM->BFM->TroopUnlocked(HellManaRows()[At(k)].upgrade.troop)) return;
  // A reference, so the assignment after the purchase updates the stored price. A balance equal to
  // the price is enough.
  double& price = HellManaPriceField(k);
  if (GM->HellMana < price) return;
  GM->HellMana -= price;
  HellManaLevel(k) += 1;
  // Must follow the level increase, or the next purchase would cost the same again.
  price = HellManaPrice(k, HellManaLevel(k), Discount());
}

void BattlefieldUpgrade::BuyDemonic(int k) {
  if (!wired_) return;
  const cb::DemonicUpgrade& u = DemonicRows()[At(k)].upgrade;
  BattlefieldMain& m = *GM->BFM;
  double& cost = DemonicCostField(k);
  if (m.DemonicEssence < cost) return;
  // Tested before anything is paid, so a capped upgrade takes no essence.
  if (cs::Round(DemonicLevel(k)) >= u.cap) return;
  m.DemonicEssence -= cost;
  DemonicLevel(k) += 1;
  cost = DemonicCost(k, DemonicLevel(k), Discount(), GM->TTM->NecromancerLowSumBonus);
  // Side effects of this one purchase, run after the level has risen because the gathering
  // recompute takes a level as input.
  switch (u.extra) {
    case cb::DemonicExtra::None: break;
    case cb::DemonicExtra::PlazaPrices: GM->PTO->PlazaPrice(); break;
    // Each purchase multiplies what is left, so 1000 hit points drop to about 980 and then to
    // about 960.
    case cb::DemonicExtra::WaveHitPoints: m.BattlefieldCurrentHPBD *= BigValue(kShrink); break;
    case cb::DemonicExtra::ResetTimers:
      m.DailyUnitResetTimer *= kShrink;
      m.WeeklyBattlefieldResetTimer *= kShrink;
      break;
    case cb::DemonicExtra::GatheringCosts:
      GM->GT->RecomputeGatheringCosts(GM->FAT->FarmCurrentLevel, DemonicUpgradeGatheringCostLevel);
      GM->GT->RessourceCount();
      break;
  }
}

// ---- the labels ----

bool BattlefieldUpgrade::PricesShown() const { return GM->BFM->PageShown(BattlefieldMain::Page::HellManaShop); }

void BattlefieldUpgrade::WritePrices() {
  for (int k = 0; k < cb::kHellManaUpgradeCount; ++k) {
    const auto stat = static_cast<std::size_t>(HellManaRows()[At(k)].upgrade.stat);
    // Prices is filled even when no screen is bound; only the write below needs the binding.
    Prices.prices[At(k)] = std::string(kStatWords[stat]) + "\n\nCost\n" +
                           StringUtils::ToShortString(HellManaPriceField(k), 9, 2, GM->NumberFormat);
  }
  if (binding_) binding_->Write(Prices);
}

}  // namespace vork
