/*
 * Computes the strength and defence percentages from their demons and looks after the hero's hit
 * point limits. Update refreshes both outputs, writes the two rows while the tab is open, and then
 * clamps the current hit points. Lowering defence differs from the other buttons: it also resets
 * the maximum hit points, so its button can be live with no demons to take back.
 */
#include "economy/BoostStats.h"

#include "battle/Fighting.h"
#include "core/GameManager.h"
#include "economy/DemonBoosts.h"
#include "economy/Meditation.h"
#include "game/registry/GameSceneManagers.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {

void BoostStats::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  MED = m.Get<Meditation>();
}

void BoostStats::Start() {
  BoostStrengthPower = BoostDefensePower = 100;
  if (GM == nullptr) return;
  rows_.Bind<BoostStats>(*this, *GM,
                         {{DemonPanel::Boost::Strength, &BoostStats::ClickBoostStrengthAdd,
                           &BoostStats::ClickBoostStrengthLower, &GameManager::AutoSlavesSelectBoostStrength},
                          {DemonPanel::Boost::Defense, &BoostStats::ClickBoostDefenseAdd,
                           &BoostStats::ClickBoostDefenseLower, &GameManager::AutoSlavesSelectBoostDefense}});
}

void BoostStats::Update(float /*deltaTime*/) {
  if (GM == nullptr) return;
  if (GM->AC->CurrentChallenge == challenges::kHardestChallengeEver) {
    BoostStatsBonus = 1;
    BoostStrengthPower = BoostDefensePower = 100;
  } else {
    BoostStatsBonus = DemonBoosts::Multiplier(*GM);
    const double T = DemonBoosts::TradeFactor(*GM);
    const double Fs = MED->StatsMeditationBonus / 100;
    // With 40 demons and the other factors at 1: 0.5 x 40 + 100 = 120 percent.
    BoostStrengthPower = 0.5 * BoostStrengthCurrentSlaves * BoostStatsBonus * T * Fs + 100;
    BoostDefensePower = 0.5 * BoostDefenseCurrentSlaves * BoostStatsBonus * T * Fs + 100;
  }
  if (rows_.Shown()) {
    const std::int32_t nf = GM->NumberFormat;
    rows_.Write(0, DemonBoosts::Row(*GM, BoostStrengthCurrentSlaves, 3,
                                    DemonBoosts::PercentText(BoostStrengthPower, nf) + " offense"));
    DemonBoostRowDisplay defense = DemonBoosts::Row(*GM, BoostDefenseCurrentSlaves, 4,
                                                    DemonBoosts::PercentText(BoostDefensePower, nf) + " defense");
    // Row judged the button by the demons alone. The wider test replaces that result, and the
    // reason Row may have filled in is cleared when the button is live after all.
    defense.canLower = CanLowerDefense();
    if (defense.canLower) defense.lowerWhy = {};
    rows_.Write(1, defense);
  }
  // Outside the tab check, so the clamp runs with the tab closed too.
  ClampHeroHealth();
}

void BoostStats::ClickBoostStrengthAdd() { DemonBoosts::Add(*GM, BoostStrengthCurrentSlaves); }
void BoostStats::ClickBoostStrengthLower() { DemonBoosts::Lower(*GM, BoostStrengthCurrentSlaves); }
void BoostStats::ClickBoostDefenseAdd() { DemonBoosts::Add(*GM, BoostDefenseCurrentSlaves); }

void BoostStats::ClickBoostDefenseLower() {
  if (!CanLowerDefense()) return;
  // Moves nothing when there are no demons to take back; the maximum is still set below.
  DemonBoosts::Lower(*GM, BoostDefenseCurrentSlaves);
  SetHeroMaxHealth();
}

bool BoostStats::CanLowerDefense() const {
  // With a defence of 200 the expected maximum is 1000; a stored maximum of 900 keeps the button
  // live even at zero demons.
  return DemonBoosts::CanLower(*GM, BoostDefenseCurrentSlaves) || GM->FT->PlayerMaxHPBD != HeroMaxHealth();
}

BigValue BoostStats::HeroMaxHealth() const { return BigValue(5) * GM->FT->PlayerDefenseBD; }

void BoostStats::SetHeroMaxHealth() { GM->FT->PlayerMaxHPBD = HeroMaxHealth(); }

void BoostStats::ClampHeroHealth() {
  Fighting& ft = *GM->FT;
  // Only ever lowers the current hit points; a raised maximum does not heal.
  if (ft.PlayerCurrentHPBD >= ft.PlayerMaxHPBD) ft.PlayerCurrentHPBD = ft.PlayerMaxHPBD;
}

}  // namespace vork
