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
    const double Fm = MED->ManaMeditationBonus / 100;
    const double Fs = MED->StatsMeditationBonus / 100;
    const double Fi = MED->IncomeMeditationBonus / 100;
    BoostManaPower = 2 * P * M * Fm / 5;
    BoostManaPower100 = P / 10 * M * Fm / 5 + 100;
    BoostStatsPower = 0.5 * P * M * Fs / 5 + 100;
    BoostIncomePower = P / 20 * M * Fi / 5 + 100;
  }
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
