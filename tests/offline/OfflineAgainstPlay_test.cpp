// The time away's products against play's, on the scripted play-through's saves: with every average the time
// away takes (the cooking buffs, the soul pots, the companions and the alchemy lab in their offline forms) at
// play's own value, each product the pass makes is play's but for the factors it leaves out by name. A factor
// added to one copy alone shows here.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "../support/Fixture.h"
#include "OfflineScene.h"
#include "battle/KillRewards.h"
#include "core/GameInfo.h"
#include "offline/OfflineFactors.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/DumpResMain.h"
#include "shops/ExpShop.h"

namespace vork::test {
namespace {

constexpr const char* kFixtures[] = {"mid.txt", "late50.txt", "late.txt"};

// A fixture loaded and played for a frame, its averages then set to play's values.
struct PlayedFixture : OfflineScene {
  explicit PlayedFixture(const char* name) {
    loaded = LoadFixture(*this, name);
    Frames(1, 0.05f);
    AveragesAtPlaysValues();
  }
  void AveragesAtPlaysValues() const {
    CookingMain& cm = *gm->CM;
    cm.Line3Buffb = cm.Line3Buff;
    cm.Line6Buffb = cm.Line6Buff;
    cm.Line13Buffb = cm.Line13Buff;
    cm.SRow1Buffb = cm.SRow1Buff;
    cm.SRow2Buffb = cm.SRow2Buff;
    cm.SRow3Buffb = cm.SRow3Buff;
    // The lab's offline form takes the special row 6 as one averaged factor, play's buff and its permanent part.
    cm.SRow6Buffb = cm.SRow6Buff;
    cm.SRow6Perma = 0;
    gm->WM->currentWaifu = nullptr;  // the companion in hand counts only in play
  }
  // The pass as the frame starts it, the pots' averages then at play's values too.
  OfflinePass Pass(double seconds) {
    const OfflinePass pass = PassOf(seconds);
    SoulShop& sos = *gm->SS;
    sos.SoulRewardTimeBonusb = sos.SoulRewardTimeBonus;
    sos.SoulManaTimeBonusb = sos.SoulManaTimeBonus;
    return pass;
  }
  bool loaded = false;
};

double Ratio(const BigValue& a, const BigValue& b) { return (a / b).ToDouble(); }

// The pass's rate steps and stage rewards over a span too short for a kill: the rewards are set, no kill is
// paid and the stage stays.
void StageRewardsOfThePass(PlayedFixture& s) {
  const OfflinePass pass = s.Pass(0.001);
  offline::ManaRates(pass);
  offline::StageFights(pass);
}

// On each fixture, `raise` giving a row the saves leave at 1 a value: the kill reward the pass set against
// `expected`, play's reward of a kill without the roll, worked out after the pass from play's rows.
template <typename Raise, typename Expected>
void EachFixtureAgainstPlay(Raise raise, Expected expected) {
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    PlayedFixture s(name);
    ASSERT_TRUE(s.loaded);
    raise(*s.gm);
    StageRewardsOfThePass(s);
    const GameManager& gm = *s.gm;
    const auto [pass, play] = expected(gm, KillRewards::Read(gm), KillRewards::ReadChances(gm));
    // The trophy and event rows are single precision over the time away: a few parts in a hundred million.
    EXPECT_NEAR(Ratio(pass, play), 1, 1e-6);
  }
}

TEST(OfflineAgainstPlay, AKillsGoldIsPlaysWithoutTheInfiniteChallengeAndWithThePerksAverage) {
  EachFixtureAgainstPlay([](GameManager& gm) { gm.AC->IFChallenge2Completion = 2; },
                         [](const GameManager& gm, const KillRewards::Rows& play, const KillRewards::Chances& c) {
                           const Fighting& ft = *gm.FT;
                           return std::pair{ft.MonsterGoldRewardDisplayBD,
                                            KillRewards::KillGold(gm, play, ft.MonsterGoldRewardBD, false, c) *
                                                BigValue(c.ag) /
                                                BigValue(play.G[KillRewards::GoldRow::InfiniteChallenge])};
                         });
}

TEST(OfflineAgainstPlay, AKillsExperienceIsPlaysWithoutTheDumpAndWithThePerksAverage) {
  using KillRewards::ExpRow;
  EachFixtureAgainstPlay(
      [](GameManager& gm) {
        gm.DRM->ExpDumpBonus = 1.5;
        gm.DRM->ExpDumpBonusAscend = 1.25;
      },
      [](const GameManager& gm, const KillRewards::Rows& play, const KillRewards::Chances& c) {
        const Fighting& ft = *gm.FT;
        return std::pair{ft.MonsterExpRewardDisplayBD, KillRewards::KillExp(gm, play, ft.MonsterExpRewardBD, false, c) *
                                                           BigValue(c.ae) / BigValue(play.E[ExpRow::Dump]) /
                                                           BigValue(play.E[ExpRow::DumpAscend])};
      });
}

// Play's demon boosts, as the last frame left them, against the pass's rate step and stage fights.
TEST(OfflineAgainstPlay, TheDemonBoostsArePlays) {
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    PlayedFixture s(name);
    ASSERT_TRUE(s.loaded);
    s.gm->BI->BoostExpCurrentSlaves = 1234;  // the saves have none in the income boosts
    s.gm->BI->BoostGoldCurrentSlaves = 567;
    s.Frames(1, 0.05f);  // the boosts again, with the averages at play's values
    const auto boosts = [&s] {
      const BoostMana& bm = *s.gm->BM;
      const BoostAll& ba = *s.gm->BA;
      const BoostIncome& bi = *s.gm->BI;
      return std::array{bm.BoostManaBonus,      bm.BoostManaRefillPower,   bm.BoostManaRefillPower100,
                        bm.BoostManaPowerPower, bm.BoostManaPowerPower100, ba.BoostPermaBonus,
                        ba.BoostManaPower,      ba.BoostManaPower100,      ba.BoostIncomePower,
                        bi.BoostIncomeBonus,    bi.BoostExpPower,          bi.BoostGoldPower};
    };
    const auto play = boosts();
    StageRewardsOfThePass(s);
    EXPECT_EQ(boosts(), play);
  }
}

TEST(OfflineAgainstPlay, TheHellManaOfATickIsPlays) {
  int withHellMana = 0;
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    PlayedFixture s(name);
    ASSERT_TRUE(s.loaded);
    s.Frames(1, 0.05f);  // play's refresh, with the averages at play's values
    const double play = s.gm->HellManaPerTick;
    if (play > 0.5) ++withHellMana;
    const OfflinePass pass = s.Pass(60);
    offline::ManaRates(pass);
    offline::ManaAndSpirit(pass);
    EXPECT_EQ(s.gm->HellManaPerTick, play);
  }
  EXPECT_GT(withHellMana, 0) << "no fixture makes hell mana: the case shows nothing";
}

// The hardest challenge's mana per tick, as the mana rates and the dungeons' measure take it, against play's
// refresh in that challenge.
TEST(OfflineAgainstPlay, TheHardestChallengesManaPerTickIsPlays) {
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    PlayedFixture s(name);
    ASSERT_TRUE(s.loaded);
    // Play's refresh alone: a frame would take the saves' running challenges through the sudden change.
    s.gm->AC->CurrentChallenge = challenges::kHardestChallengeEver;
    s.Get<GameInfo>().ManaRefresh();
    ASSERT_GT(s.gm->ManaPerTickBD, BigValue(0));
    const BigValue play = s.gm->ManaPerTickBD;
    const OfflinePass pass = s.Pass(60);
    for (const offline::HardestSpell spell : {offline::HardestSpell::Split, offline::HardestSpell::Joined})
      EXPECT_NEAR(Ratio(offline::HardestManaPerTick(pass, spell), play), 1, 1e-12);
  }
}

}  // namespace
}  // namespace vork::test
