// The automatic plaza: the half-second tick on the fake clock (an action every 6 − PlazaAuto ticks, the
// maxima, the prestige at the end of a cycle, the Real Estate and challenge gates); the offline cycles (their
// length, levels and perks, the payment, the limits of time, mana and stocks, the short absence and the
// counts that are not numbers); the settings window, its fields and switches, and the reincarnation.
#include <gtest/gtest.h>

#include <limits>

#include "TownScene.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {
namespace {

using test::TownScene;

struct AutoScene : TownScene {
  AutoScene() {
    gm->PetStage = 165;
    Mana(1e60, 1e60);
    Stocks(1e60);
    ac->Challenge12Completion = 1;
    ap->AutoPlazaOn = 1;
    ap->AutoPrestigeOn = 1;
    ap->MaxAncientLib = ap->MaxDemonMarket = 0;
  }
  // The timer's ticks, 1 s after start and then every 0.5 s, run here directly.
  void Ticks(int n) {
    for (int k = 0; k < n; ++k) ap->AutoBuild();
  }
  std::array<double, kPlazaSaveCount> Levels() const {
    std::array<double, kPlazaSaveCount> l{};
    for (int k = 0; k < kPlazaSaveCount; ++k) l[static_cast<std::size_t>(k)] = pt->Level(static_cast<PlazaId>(k));
    return l;
  }
};

constexpr std::array<double, kPlazaSaveCount> kCycle{18, 18, 14, 14, 10, 10, 6, 6, 2, 2};

TEST(AutoPlazaPlay, OnTheClockItActsEverySixTicksBuildsACycleAndPrestiges) {
  AutoScene s;
  // Action k comes at tick 6k, that is 1 + 0.5 × (6k − 1) s after start.
  s.Frames(30 + 15 * 5 + 1);  // 3.5 s: the first action
  EXPECT_EQ(s.pt->HellWellLevel, 1.0);
  EXPECT_EQ(s.pt->ArenaLevel, 0.0);
  s.Frames(3 * 30 * 16);  // 51.5 s: action 17, one short of the cycle
  EXPECT_EQ(s.Levels(), (std::array<double, kPlazaSaveCount>{17, 17, 13, 13, 9, 9, 5, 5, 1, 1}));
  EXPECT_EQ(s.pp->PlazaPrestigeCount, 0.0);
  s.Frames(90);  // action 18 completes the cycle and prestiges at once
  EXPECT_EQ(s.pp->PlazaPrestigeCount, 1.0);
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 284.0);
  EXPECT_EQ(s.Levels(), (std::array<double, kPlazaSaveCount>{}));
  EXPECT_EQ(s.pt->AncientLibraryLevel, 0.0);  // a maximum of 0 builds nothing
}

TEST(AutoPlazaPlay, TheSoulShopUpgradeShortensTheWaitAndAMaximumHoldsThePrestige) {
  AutoScene s;
  s.ss->PlazaAuto = 5;  // every tick
  s.ap->MaxHellWell = 30;
  s.Ticks(18);
  EXPECT_EQ(s.pt->HellWellLevel, 18.0);
  EXPECT_EQ(s.pp->PlazaPrestigeCount, 0.0);  // the Hell Well is below its maximum
  s.Ticks(11);
  EXPECT_EQ(s.pt->HellWellLevel, 29.0);
  s.Ticks(1);
  EXPECT_EQ(s.pp->PlazaPrestigeCount, 1.0);
  // Building only: no prestige.
  s.ap->AutoPrestigeOn = 0;
  s.ap->MaxHellWell = 3;
  s.Ticks(40);
  EXPECT_EQ(s.pt->HellWellLevel, 3.0);
  EXPECT_EQ(s.pp->PlazaPrestigeCount, 1.0);
}

TEST(AutoPlazaPlay, RealEstateOpensItWithTheTicksCountedAndChallengesThirteenAndFourteenStopTheCount) {
  AutoScene s;
  s.ac->Challenge12Completion = 0;
  s.Ticks(9);
  EXPECT_EQ(s.ap->AutoPlazaTime, 9);
  EXPECT_EQ(s.pt->HellWellLevel, 0.0);
  s.ac->Challenge12Completion = 1;
  s.Ticks(1);  // acts at once
  EXPECT_EQ(s.pt->HellWellLevel, 1.0);
  EXPECT_EQ(s.ap->AutoPlazaTime, 0);
  for (const int ch : {challenges::kLearnToWalkAgain, challenges::kHardestChallengeEver}) {
    s.ac->CurrentChallenge = ch;
    s.Ticks(12);
    EXPECT_EQ(s.ap->AutoPlazaTime, 0);
  }
  s.ac->CurrentChallenge = challenges::kNone;
  s.ap->AutoPlazaOn = 2;  // off: the count starts again each tick
  s.Ticks(12);
  EXPECT_EQ(s.ap->AutoPlazaTime, 0);
  EXPECT_EQ(s.pt->HellWellLevel, 1.0);
}

TEST(AutoPlazaOffline, TheCycleOfTheMaxima) {
  struct Case {
    std::int32_t hellWell, blazing;
    std::int32_t plazaAuto;
    double actions, seconds;
    std::array<double, kPlazaSaveCount> levels;
    double perks;
  };
  const Case cases[] = {
      {-1, -1, 0, 18, 54, kCycle, 284},
      {-1, -1, 5, 18, 9, kCycle, 284},
      {30, -1, 0, 30, 90, {30, 30, 26, 26, 22, 22, 18, 18, 14, 14}, 30 + 30 + 2 * 52 + 4 * 44 + 6 * 36 + 10 * 28},
      {-1, 2, 0, 18, 54, kCycle, 284},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    AutoScene s;
    s.ap->MaxHellWell = c.hellWell;
    s.ap->MaxBlazingFields = c.blazing;
    s.ss->PlazaAuto = c.plazaAuto;
    const auto cycle = s.ap->OfflineCycle();
    ASSERT_TRUE(cycle.has_value());
    EXPECT_EQ(cycle->actions, c.actions);
    EXPECT_EQ(s.ap->CycleSeconds(cycle->actions), c.seconds);
    EXPECT_EQ(cycle->levels, c.levels);
    EXPECT_EQ(cycle->perks, c.perks);
  }
  // A maximum that keeps the Hell Well below 5, or Blazing Fields below 2, stops the offline prestige.
  for (const auto& [hellWell, blazing] : {std::pair{0, -1}, std::pair{3, -1}, std::pair{-1, 1}, std::pair{-1, 0}}) {
    AutoScene s;
    s.ap->MaxHellWell = hellWell;
    s.ap->MaxBlazingFields = blazing;
    EXPECT_FALSE(s.ap->OfflineCycle().has_value()) << hellWell << " " << blazing;
    EXPECT_FALSE(s.ap->OfflineAutoPrestige(86400, BigValue(0)).has_value());
  }
}

TEST(AutoPlazaOffline, TwelveCyclesAtBonusTwoPayTheirPerksTheirStocksAndTheirMana) {
  AutoScene s;
  s.Get<DumpResMain>().PerksDumpBonus = 2;
  s.Mana(1e60, 1e60, 1e15);
  s.Stocks(1e12);
  const auto report = s.ap->OfflineAutoPrestige(12 * 54 + 53, BigValue(0));
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(*report, "<b>Offline Plaza Prestiges</b>\n 12 prestiges for 6,816 prestige points.\n\n");
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 6816.0);
  EXPECT_EQ(s.pp->PlazaPrestigeTotalPerks, 6816.0);
  EXPECT_EQ(s.pp->PlazaPrestigeCount, 0.0);  // neither the count nor the levels move
  EXPECT_EQ(s.pt->HellWellLevel, 0.0);
  // Twelve cycles' logs: the Hell Well, the Aqueduct, the Arena and the Commando Post at 0 … n − 1.
  double logs = 0;
  for (int L = 0; L < 18; ++L) logs += s.pt->HellWellResCost(L) + s.pt->AqueductResCost(L);
  for (int L = 0; L < 14; ++L) logs += 2 * s.pt->T2ResCost(L);
  EXPECT_EQ(s.gt->AstralRessource1, 1e12 - 12 * logs);
  // The mana comes from the next life's first, which covers it.
  EXPECT_EQ(s.gm->ManaLimitBD, BigValue(1e60));
  EXPECT_LT(s.gm->NextLifeManaBD, BigValue(1e15));
}

TEST(AutoPlazaOffline, TimeManaAndStocksEachLimitTheCycles) {
  // Mana: the cap covers exactly three cycles' cost.
  AutoScene s;
  BigValue cost(0);
  for (int L = 0; L < 18; ++L) cost += s.pt->HellWellManaCost(L) + s.pt->AqueductManaCost(L);
  for (int L = 0; L < 14; ++L) cost += s.pt->T2ManaCost(L) * BigValue(2);
  for (int L = 0; L < 10; ++L) cost += s.pt->T3ManaCost(L) * BigValue(2);
  for (int L = 0; L < 6; ++L) cost += s.pt->T4ManaCost(L) * BigValue(2);
  for (int L = 0; L < 2; ++L) cost += s.pt->T5ManaCost(L) * BigValue(2);
  const BigValue three = cost * BigValue(3.5);
  s.Mana((three + BigValue(5e6)).ToDouble(), three.ToDouble());
  ASSERT_TRUE(s.ap->OfflineAutoPrestige(86400, BigValue(0)).has_value());
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 3 * 284.0);
  // With a refill that covers a cycle's cost in its time, no mana is paid and only time and stocks count.
  AutoScene r;
  r.Mana(1e7, 1e7);  // 5,000,000 free, far below one cycle
  const BigValue before = r.gm->ManaLimitBD;
  ASSERT_TRUE(r.ap->OfflineAutoPrestige(540, cost / BigValue(54) * BigValue(2 * 540)).has_value());
  EXPECT_EQ(r.pp->PlazaPrestigePerks, 10 * 284.0);
  EXPECT_EQ(r.gm->ManaLimitBD, before);
  // Stocks: gems for two cycles of Blazing Fields and Underworld Academy.
  AutoScene g;
  double gems = 0;
  for (int L = 0; L < 2; ++L) gems += 2 * g.pt->T5ResCost(L);
  for (double* stock : g.pt->Stocks(3)) *stock = 2 * gems + 1;
  ASSERT_TRUE(g.ap->OfflineAutoPrestige(86400, BigValue(0)).has_value());
  EXPECT_EQ(g.pp->PlazaPrestigePerks, 2 * 284.0);
  EXPECT_EQ(g.gt->VoidRessource3, 1.0);
}

TEST(AutoPlazaOffline, NoCycleMeansNoReportAndACountThatIsNotANumberIsLogged) {
  AutoScene s;
  EXPECT_FALSE(s.ap->OfflineAutoPrestige(53, BigValue(0)).has_value());  // shorter than one cycle
  EXPECT_FALSE(s.ap->OfflineAutoPrestige(0, BigValue(0)).has_value());
  s.gt->DivineRessource2 = 1;  // not even one cycle's ore
  EXPECT_FALSE(s.ap->OfflineAutoPrestige(86400, BigValue(0)).has_value());
  EXPECT_EQ(s.pp->PlazaPrestigePerks, 0.0);
  EXPECT_EQ(s.gt->VoidRessource1, 1e60);
  // Free prices and empty stocks: 0 / 0 cycles.
  AutoScene z;
  z.pp->PlazaPricePerkI = 100;
  z.Stocks(0);
  EXPECT_FALSE(z.ap->OfflineAutoPrestige(86400, BigValue(0)).has_value());
  EXPECT_NE(z.Get<DebugWindowManager>().LogText().find("Math error in offline auto prestige: max prestiges = NaN "),
            std::string::npos);
  // Switched to building only, during challenge 14 or before Real Estate: nothing.
  for (int k = 0; k < 3; ++k) {
    AutoScene o;
    if (k == 0) o.ap->AutoPrestigeOn = 0;
    if (k == 1) o.ac->CurrentChallenge = challenges::kHardestChallengeEver;
    if (k == 2) o.ac->Challenge12Completion = 0;
    EXPECT_FALSE(o.ap->OfflineAutoPrestige(86400, BigValue(0)).has_value()) << k;
  }
}

TEST(AutoPlazaOffline, TypedMaximaAtThe32BitEndReturnAtOnce) {
  AutoScene s;
  for (const PlazaInfo& info : PlazaTable()) s.ap->Max(info.id) = std::numeric_limits<std::int32_t>::max();
  s.ss->PlazaAuto = 5;
  EXPECT_FALSE(s.ap->OfflineAutoPrestige(2592000, BigValue(1, 100)).has_value());
  // One long maximum in a month-long absence: the sums stop at the first level no stock can pay.
  AutoScene t;
  t.ss->PlazaAuto = 5;
  t.ap->MaxHellWell = 4000000;
  t.Stocks(1e300);
  EXPECT_FALSE(t.ap->OfflineAutoPrestige(2592000, BigValue(0)).has_value());
}

TEST(AutoPlazaSettings, ParseIntReadsSignedWholeNumbersAndClampsPastTheRange) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  const Case cases[] = {{"12", 12},
                        {"-1", -1},
                        {" 7 ", 7},
                        {"+3", 3},
                        {"2147483647", 2147483647},
                        {"2147483648", 2147483647},
                        {"99999999999999999999999", 2147483647},
                        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
                        {"-99999999999", std::numeric_limits<std::int32_t>::min()},
                        {"", 0},
                        {"-", 0},
                        {"1.5", 0},
                        {"abc", 0},
                        {"1e3", 0}};
  for (const Case& c : cases) EXPECT_EQ(AutoPrestige::ParseInt(c.text), c.value) << c.text;
}

TEST(AutoPlazaSettings, TheWindowOpensAfterThePrestigeWithTheMaximaAndSwitches) {
  AutoScene s;
  s.ap->AutoPrestigeOn = 0;
  s.ap->Open();
  EXPECT_FALSE(s.ap->PanelShown);  // no prestige yet
  s.pp->PlazaPrestigeCount = 1;
  s.pp->ClickPrestige();
  s.ap->MaxArena = 12;
  s.ap->Open();
  EXPECT_TRUE(s.ap->PanelShown);
  EXPECT_FALSE(s.pp->PrestigeBoxShown);
  EXPECT_EQ(s.ap->MaxInputs[2], "12");
  EXPECT_EQ(s.ap->MaxInputs[0], "-1");
  EXPECT_EQ(s.ap->SwitchImagesOn, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(s.Get<Tooltip>().Display.PlazaAutoDescriptionText.rfind("<size=25>Plaza Auto</size>", 0), 0u);
  s.ap->MaxInputs[3] = "8";
  s.ap->MaxInputs[4] = "oops";
  s.ap->UpdatedFields();
  EXPECT_EQ(s.ap->MaxCommando, 8);
  EXPECT_EQ(s.ap->MaxMagicCircle, 0);
  EXPECT_EQ(s.ap->MaxArena, 12);
  s.ap->AutoPlazaContinue = 5;  // any value but 1 turns on
  s.ap->ToggleAutoContinue();
  EXPECT_EQ(s.ap->AutoPlazaContinue, 1);
  s.ap->ToggleAutoContinue();
  EXPECT_EQ(s.ap->AutoPlazaContinue, 0);
  EXPECT_FALSE(s.ap->SwitchImagesOn[2]);
}

TEST(AutoPlazaSettings, ReincarnationStopsItUnlessSetToContinueAndClosesTheWindow) {
  for (const std::int32_t keep : {0, 1}) {
    AutoScene s;
    s.pp->PlazaPrestigeCount = 1;
    s.ap->AutoPlazaContinue = keep;
    s.ap->Open();
    s.Get<AcceptReincarnation>().Reincarnate();
    EXPECT_EQ(s.ap->AutoPlazaOn, keep);
    EXPECT_EQ(s.ap->AutoPrestigeOn, keep);
    EXPECT_FALSE(s.ap->PanelShown);
  }
}

}  // namespace
}  // namespace vork
