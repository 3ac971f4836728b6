/*
 * Computes the experience and gold percentages from the demons placed in each boost and shows them
 * in two rows of the demons tab. The multiplier, trade factor and income meditation factor are
 * fetched once per Update and shared by both boosts, so only the demon counts make them differ.
 * The click handlers change a count, and the next Update turns it into a new percentage.
 */
#include "economy/BoostIncome.h"

#include "core/GameManager.h"
#include "economy/DemonBoosts.h"
#include "economy/Meditation.h"
#include "game/registry/GameSceneManagers.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {

void BoostIncome::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  MED = m.Get<Meditation>();
}

void BoostIncome::Start() {
  BoostExpPower = BoostGoldPower = 100;
  if (GM == nullptr) return;
  rows_.Bind<BoostIncome>(*this, *GM,
                          {{DemonPanel::Boost::Exp, &BoostIncome::ClickBoostExpAdd, &BoostIncome::ClickBoostExpLower,
                            &GameManager::AutoSlavesSelectBoostExp},
                           {DemonPanel::Boost::Gold, &BoostIncome::ClickBoostGoldAdd, &BoostIncome::ClickBoostGoldLower,
                            &GameManager::AutoSlavesSelectBoostGold}});
}

void BoostIncome::Update(float /*deltaTime*/) {
  if (GM == nullptr) return;
  if (GM->AC->CurrentChallenge == challenges::kHardestChallengeEver) {
    BoostIncomeBonus = 1;
    // The demon counts are left alone here, so the boosts come back by themselves once this
    // challenge is no longer the current one.
    BoostExpPower = BoostGoldPower = 100;
  } else {
    BoostIncomeBonus = DemonBoosts::Multiplier(*GM);
    const double T = DemonBoosts::TradeFactor(*GM);
    const double Fi = MED->IncomeMeditationBonus / 100;
    // With 200 demons, a multiplier of 1.5, T = 2 and Fi = 1: 200 / 20 x 1.5 x 2 + 100 = 130
    // percent.
    BoostExpPower = DemonBoosts::IncomeBoost(BoostExpCurrentSlaves, BoostIncomeBonus, T, Fi);
    BoostGoldPower = DemonBoosts::IncomeBoost(BoostGoldCurrentSlaves, BoostIncomeBonus, T, Fi);
  }
  if (!rows_.Shown()) return;
  const std::int32_t nf = GM->NumberFormat;
  // The row index follows the order of the Bind list, while 6 and 5 are the automatic assignment's
  // choices; the two orders differ here.
  rows_.Write(
      0, DemonBoosts::Row(*GM, BoostExpCurrentSlaves, 6, DemonBoosts::PercentText(BoostExpPower, nf) + " experience"));
  rows_.Write(1,
              DemonBoosts::Row(*GM, BoostGoldCurrentSlaves, 5, DemonBoosts::PercentText(BoostGoldPower, nf) + " gold"));
}

void BoostIncome::ClickBoostExpAdd() { DemonBoosts::Add(*GM, BoostExpCurrentSlaves); }
void BoostIncome::ClickBoostExpLower() { DemonBoosts::Lower(*GM, BoostExpCurrentSlaves); }
void BoostIncome::ClickBoostGoldAdd() { DemonBoosts::Add(*GM, BoostGoldCurrentSlaves); }
void BoostIncome::ClickBoostGoldLower() { DemonBoosts::Lower(*GM, BoostGoldCurrentSlaves); }

}  // namespace vork
