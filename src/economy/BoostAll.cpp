/*
 * Turns the permanent demons into the all-boost's outputs and shows them in one row of the demons
 * tab. Update takes the demon total and multiplier from DemonBoosts, applies the three meditation
 * bonuses and stores the results in the saved fields, or stores neutral values in the Hardest
 * Challenge Ever. The button handlers only move demons in or out of BoostAllCurrentSlaves; the
 * outputs follow at the next Update.
 */
#include "economy/BoostAll.h"

#include "core/GameManager.h"
#include "economy/DemonBoosts.h"
#include "economy/Meditation.h"
#include "game/registry/GameSceneManagers.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {

void BoostAll::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  MED = m.Get<Meditation>();
}

void BoostAll::Start() {
  BoostManaPower = 0;
  BoostManaPower100 = BoostStatsPower = BoostIncomePower = 100;
  // Without GM no row is bound, so Shown stays false and the click handlers, which dereference GM,
  // are not wired.
  if (GM == nullptr) return;
  rows_.Bind<BoostAll>(*this, *GM,
                       {{DemonPanel::Boost::All, &BoostAll::ClickBoostAllAdd, &BoostAll::ClickBoostAllLower,
                         &GameManager::AutoSlavesSelectBoostAll}});
}

void BoostAll::Update(float /*deltaTime*/) {
  if (GM == nullptr) return;
  if (GM->AC->CurrentChallenge == challenges::kHardestChallengeEver) {
    BoostPermaSlave = 0;
    BoostPermaBonus = 1;
    BoostManaPower = 0;
    BoostManaPower100 = BoostStatsPower = BoostIncomePower = 100;
  } else {
    const double P = BoostPermaSlave = DemonBoosts::PermanentDemons(*GM);
    const double M = BoostPermaBonus = DemonBoosts::Multiplier(*GM);
    // A meditation bonus of 100 is a factor of 1. With P = 100 and M and the three factors at 1,
    // the results are 40 mana, 102 mana percent, 110 stats and 101 income.
    const DemonBoosts::AllBoostPowers all = DemonBoosts::AllBoost(
        P, M, MED->ManaMeditationBonus / 100, MED->StatsMeditationBonus / 100, MED->IncomeMeditationBonus / 100);
    BoostManaPower = all.mana;
    BoostManaPower100 = all.mana100;
    BoostStatsPower = all.stats;
    BoostIncomePower = all.income;
  }
  // The outputs are computed with the tab closed too; only the text is skipped.
  if (!rows_.Shown()) return;
  const std::int32_t nf = GM->NumberFormat;
  rows_.Write(0, DemonBoosts::Row(*GM, BoostAllCurrentSlaves, 7,
                                  "Mana " + DemonBoosts::FlatText(BoostManaPower, nf) + " and " +
                                      DemonBoosts::PercentText(BoostManaPower100, nf) + ", stats " +
                                      DemonBoosts::PercentText(BoostStatsPower, nf) + ", income " +
                                      DemonBoosts::PercentText(BoostIncomePower, nf)));
}

void BoostAll::ClickBoostAllAdd() { DemonBoosts::Add(*GM, BoostAllCurrentSlaves); }
void BoostAll::ClickBoostAllLower() { DemonBoosts::Lower(*GM, BoostAllCurrentSlaves); }

}  // namespace vork
