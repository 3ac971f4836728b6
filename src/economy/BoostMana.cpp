/*
 * Derives a flat and a percent output for the mana refill and the mana power boost from their
 * demon counts, and shows both in the demons tab. Both boosts go through the same ManaBoost
 * formula with the same factors, taken once per Update. Start sets neutral outputs and binds the
 * rows, Update refreshes the outputs whether or not the tab is open, and WriteRows turns them into
 * text only while it is.
 */
#include "economy/BoostMana.h"

#include "core/GameManager.h"
#include "economy/DemonBoosts.h"
#include "economy/Meditation.h"
#include "game/registry/GameSceneManagers.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {

void BoostMana::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  MED = m.Get<Meditation>();
}

void BoostMana::Start() {
  BoostManaRefillPower = BoostManaPowerPower = 0;
  BoostManaRefillPower100 = BoostManaPowerPower100 = 100;
  if (GM == nullptr) return;
  rows_.Bind<BoostMana>(*this, *GM,
                        {{DemonPanel::Boost::Refill, &BoostMana::ClickBoostRefillAdd, &BoostMana::ClickBoostRefillLower,
                          &GameManager::AutoSlavesSelectBoostRefill},
                         {DemonPanel::Boost::Power, &BoostMana::ClickBoostPowerAdd, &BoostMana::ClickBoostPowerLower,
                          &GameManager::AutoSlavesSelectBoostPower}});
}

void BoostMana::Update(float /*deltaTime*/) {
  if (GM == nullptr) return;
  if (GM->AC->CurrentChallenge == challenges::kHardestChallengeEver) {
    BoostManaBonus = 1;
    // Neutral differs by kind: 0 for a flat output, which is added, and 100 for a percentage.
    BoostManaRefillPower = BoostManaPowerPower = 0;
    BoostManaRefillPower100 = BoostManaPowerPower100 = 100;
  } else {
    BoostManaBonus = DemonBoosts::Multiplier(*GM);
    const double T = DemonBoosts::TradeFactor(*GM);
    const double Fm = MED->ManaMeditationBonus / 100;
    // With 50 demons, a bonus of 2, T = 1 and Fm = 1.5 the flat output is 2 x 50 x 2 x 1.5 = 300
    // and the percentage 50 / 10 x 2 x 1.5 + 100 = 115.
    const DemonBoosts::ManaBoostPowers refill =
        DemonBoosts::ManaBoost(BoostManaRefillCurrentSlaves, BoostManaBonus, T, Fm);
    const DemonBoosts::ManaBoostPowers power =
        DemonBoosts::ManaBoost(BoostManaPowerCurrentSlaves, BoostManaBonus, T, Fm);
    BoostManaRefillPower = refill.flat;
    BoostManaRefillPower100 = refill.percent;
    BoostManaPowerPower = power.flat;
    BoostManaPowerPower100 = power.percent;
  }
  // Shown is true only after Bind found a screen and filled the rows, so WriteRows can index them
  // without a check.
  if (rows_.Shown()) WriteRows();
}

void BoostMana::WriteRows() const {
  const std::int32_t nf = GM->NumberFormat;
  // Row 0 is the first entry bound in Start; 1 is this boost's choice in the automatic assignment.
  rows_.Write(0, DemonBoosts::Row(*GM, BoostManaRefillCurrentSlaves, 1,
                                  DemonBoosts::FlatText(BoostManaRefillPower, nf) + " and " +
                                      DemonBoosts::PercentText(BoostManaRefillPower100, nf) + " mana refill"));
  rows_.Write(1, DemonBoosts::Row(*GM, BoostManaPowerCurrentSlaves, 2,
                                  DemonBoosts::FlatText(BoostManaPowerPower, nf) + " and " +
                                      DemonBoosts::PercentText(BoostManaPowerPower100, nf) + " mana power"));
}

void BoostMana::ClickBoostRefillAdd() { DemonBoosts::Add(*GM, BoostManaRefillCurrentSlaves); }
void BoostMana::ClickBoostRefillLower() { DemonBoosts::Lower(*GM, BoostManaRefillCurrentSlaves); }
void BoostMana::ClickBoostPowerAdd() { DemonBoosts::Add(*GM, BoostManaPowerCurrentSlaves); }
void BoostMana::ClickBoostPowerLower() { DemonBoosts::Lower(*GM, BoostManaPowerCurrentSlaves); }

}  // namespace vork
