// The gathering nodes: levels, needs and costs, the node tick with its spirit test and extra demon, a
// gather's draws and yields, the idle levelling, the demon buttons and the even spread, the window's texts,
// the spirit bank with the automatic spirit, and ten scripted minutes on the three nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CraftingScene.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {
namespace {

using test::CraftingScene;

TEST(GatheringLevels, NeedsAndCostsByLevel) {
  CraftingScene s;
  struct Need {
    double level, need;
  };
  for (const Need& n : {Need{1, 10}, Need{2, 30}, Need{10, 550}, Need{5000, 125'025'000}, Need{5001, 125'075'110},
                        Need{25001, 23'128'377'110}}) {
    EXPECT_EQ(Gathering::NeedAt(n.level), n.need) << n.level;
  }
  struct Cost {
    double level, farm, demonic, cost;
  };
  for (const Cost& c : {Cost{1, 0, 0, 500}, Cost{9, 0, 0, 500}, Cost{10, 0, 0, 1000}, Cost{29, 0, 0, 1500},
                        Cost{10, 50, 0, 666}, Cost{10, 0, 25, 666}, Cost{10, 100, 50, 250}}) {
    s.Get<FarmTown>().FarmCurrentLevel = c.farm;
    s.Get<BattlefieldUpgrade>().DemonicUpgradeGatheringCostLevel = c.demonic;
    EXPECT_EQ(s.gt->CostAt(c.level), c.cost) << c.level << " " << c.farm << " " << c.demonic;
  }
}

// Each product with one factor of each kind off its neutral value: which factor enters which product, and how.
TEST(GatheringFactors, EachFactorEntersItsProducts) {
  CraftingScene s;
  s.Frames(31);
  s.Get<SoulShop>().SoulGatheringTimeBonus = 2;  // all three
  s.Get<SoulShop>().SoulGatheringExpBonus = 3;   // the speed only, despite its name
  s.Get<Dungeon>().GatheringBonus = 150;         // a percentage: x 1.5, no + 1
  s.Get<PlazaPrestige>().GatheringResPerk = 2;   // Triangle(2) x 0.025 + 1 = 1.075
  s.Get<TributeMain>().PomosGathResLevel = 2;    // 1.01^2
  s.Get<TributeMain>().RomosGathExpLevel = 2;    // 1.05^2
  s.Get<TrophyMain>().GatheringExp20Bonus = 0.2;
  s.Get<TrophyMain>().GatheringExp100Bonus = 1;
  s.Get<CookingMain>().Row4Perma = 0.5;  // all three
  s.Get<CookingMain>().Line11Buff = 1;   // the speed
  s.Get<BarnTown>().BarnCurrentLevel = 2;
  s.Get<ExpShopSpecial>().ExpSpecialGathering1 = 1;
  s.gt->DeriveBonuses();
  EXPECT_DOUBLE_EQ(s.gt->RessourceBonus, 2 * 1.5 * 1.075 * 1.01 * 1.01);
  EXPECT_DOUBLE_EQ(s.gt->SpeedBonus, 3 * 2 * 1.5 * 2 * 1.5);
  EXPECT_DOUBLE_EQ(s.gt->TotalExp, (2 * 3 + 1) * 2 * 2 * 1.5 * 1.05 * 1.05 * 2.2);
}

TEST(GatheringLevels, ALevelStepTakesFiveLevelsFromFivePointTwoTimesTheNeed) {
  struct Case {
    double exp, level, left, counted;
  };
  // 60 at level 1: 52 buys five levels and 8 is left; just under 52 buys one.
  for (const Case& c : {Case{60, 6, 8, 5}, Case{51.5, 2, 41.5, 1}, Case{10, 2, 0, 1}, Case{9.99, 1, 9.99, 0}}) {
    CraftingScene s;
    s.gt->VoidGatheringCurrentExp = c.exp;
    s.gt->VoidLevel();
    EXPECT_EQ(s.gt->VoidGatheringLevel, c.level) << c.exp;
    EXPECT_DOUBLE_EQ(s.gt->VoidGatheringCurrentExp, c.left) << c.exp;
    EXPECT_EQ(s.gt->VoidGatheringExpToLevel, Gathering::NeedAt(c.level));
    EXPECT_EQ(s.Get<GathCraftAchievement>().GatheringTotalLevelCurrent, c.counted);
  }
}

TEST(GatheringLevels, NodesWithoutDemonsLevelEverySecondFiftyAtATime) {
  CraftingScene s;
  s.gt->AstralGatheringCurrentExp = 52 * 10;  // 52 times the need: fifty levels
  s.gt->DivineGatheringCurrentExp = 25;       // one level
  s.gt->VoidGatheringCurrentExp = 1000;
  s.gt->VoidSlaves = 1;                          // a node with demons levels after its gathers only
  s.Get<ExpShopSpecial>().DemoninGathering = 1;  // ... and the shop's extra demon does not count as one
  s.gt->GatheringLevel();
  EXPECT_EQ(s.gt->AstralGatheringLevel, 51);
  EXPECT_EQ(s.gt->AstralGatheringCurrentExp, 0);
  EXPECT_EQ(s.gt->AstralGatheringCost, 3000);
  EXPECT_EQ(s.gt->DivineGatheringLevel, 2);
  EXPECT_EQ(s.gt->DivineGatheringCurrentExp, 15);
  EXPECT_EQ(s.gt->VoidGatheringLevel, 1);
  s.gt->GatheringLevel();  // one step a node a second
  EXPECT_EQ(s.gt->DivineGatheringLevel, 2);
}

TEST(GatheringRun, ANodeWorksOnlyWithDemonsAndTheBankCoveringItsCost) {
  CraftingScene s;
  s.gt->DeriveBonuses();
  ASSERT_EQ(s.gt->SpeedBonus, 1);  // every factor neutral in a new game
  s.gt->VoidSlaves = 1000;
  s.gt->PowerBank = 499;
  s.gt->VoidGatheringLevel = 10;  // its cost is not recomputed while it stands
  s.gt->GatheringRun();
  EXPECT_EQ(s.gt->VoidTimer, 0);
  EXPECT_EQ(s.gt->VoidGatheringCost, 500);
  s.gt->PowerBank = 500;
  s.gt->GatheringRun();
  EXPECT_EQ(s.gt->VoidTimer, 1000);
  EXPECT_EQ(s.gt->VoidGatheringCost, 1000);

  // The experience shop's demon works a node without demons, and the window counts it.
  s.Get<ExpShopSpecial>().DemoninGathering = 1;
  s.OpenGathering();
  s.gt->GatheringRun();
  EXPECT_EQ(s.gt->AstralTimer, 1);
  EXPECT_EQ(s.gt->Display().nodes[1].slaves, "1");
  EXPECT_EQ(s.gt->DivineTimer, 1);
}

// One gather of the Void node at level 1, its draws scripted: the ×5 roll, ore, gem, the ×10 roll.
TEST(GatheringRun, AGathersDrawsDecideItsYieldsAndExperience) {
  struct Case {
    const char* what;
    float r0, r1, r2, r3;
    double perkRes, perkExp, challenge7Bonus;
    double logs, ore, gems, multi, level, exp;
  };
  const Case cases[] = {
      {"logs only", 100, 10.5f, 1.5f, 100, 0, 0, 0, 1, 0, 0, 1, 1, 1},
      {"ore at its chance", 100, 10, 100, 100, 0, 0, 0, 1, 1, 0, 3, 1, 3},
      {"gem at its chance", 100, 100, 1, 100, 0, 0, 0, 1, 0, 1, 4, 1, 4},
      {"all three", 100, 0, 0, 100, 0, 0, 0, 1, 1, 1, 6, 1, 6},
      {"challenge 7 widens both", 100, 15, 2, 100, 0, 0, 1, 1, 1, 1, 6, 1, 6},
      // 10 x (1.5, 1.2, 1.1) and 6 x 10 experience, which buys five levels at once.
      {"x10 resources, x10 experience", 10, 0, 0, 10, 1, 1, 0, 15, 12, 11, 6, 6, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CraftingScene s;
    s.Frames(31);  // the generator's first pass: its gathering factor is 1 from then on
    s.Get<PlazaPrestige>().GatherResx5PerkI = c.perkRes;  // 10 x 1 >= r0, x (5 x 2^1)
    s.Get<PlazaPrestige>().GatherResx5PerkIII = c.perkRes;
    s.Get<PlazaPrestige>().GatherExpx10PerkI = c.perkExp;
    s.Get<AcceptChallenge>().Challenge7Bonus = static_cast<std::int32_t>(c.challenge7Bonus);
    for (float r : {c.r0, c.r1, c.r2, c.r3}) s.rand.Push(r);
    s.gt->VoidSlaves = 300'000;
    s.gt->PowerBank = 700;
    const double power = s.gm->TotalPower;
    s.gt->GatheringRun();
    EXPECT_EQ(s.rand.Draws(), 4u);  // quest 2 is not at its gathering step: no fifth draw
    EXPECT_EQ(s.gt->VoidRessource1, c.logs);
    EXPECT_EQ(s.gt->VoidRessource2, c.ore);
    EXPECT_EQ(s.gt->VoidRessource3, c.gems);
    EXPECT_EQ(s.gt->VoidExpMulti, c.multi);
    EXPECT_EQ(s.gt->VoidGatheringLevel, c.level);
    EXPECT_DOUBLE_EQ(s.gt->VoidGatheringCurrentExp, c.exp);
    EXPECT_EQ(s.gt->PowerBank, 200);
    EXPECT_EQ(s.gm->TotalPower, power - 500);
    EXPECT_EQ(s.Get<GathCraftAchievement>().GatheringTotalRessCurrent, 1);
  }
}

TEST(GatheringRun, AGatherTakesAtMostOneLevelStepAndOneMorePerPerk) {
  for (double perk : {0.0, 2.0}) {
    CraftingScene s;
    s.Frames(31);
    s.Get<PlazaPrestige>().GatherLevel = perk;
    s.gt->VoidSlaves = 300'000;
    s.gt->PowerBank = 2000;
    s.gt->VoidGatheringLevel = 10;
    s.gt->VoidGatheringExpToLevel = 550;
    s.gt->VoidGatheringCurrentExp = 1994;  // with the gather's 6: 550 + 660 + 780 and 10 over
    s.gt->GatheringRun();
    EXPECT_EQ(s.gt->VoidGatheringLevel, perk == 0 ? 11 : 13) << perk;
    EXPECT_EQ(s.gt->VoidGatheringCurrentExp, perk == 0 ? 1450 : 10) << perk;
  }
}

TEST(GatheringRun, TheVoidNodeDrawsForQuestTwoAtItsGatheringStep) {
  struct Case {
    float r4;
    std::int32_t before, after;
  };
  for (const Case& c : {Case{10, 5, 6}, Case{10.5f, 5, 5}, Case{0, 1000, 1000}}) {
    CraftingScene s;
    s.Frames(31);
    MasterBaitQuest& q = s.Get<MasterBaitQuest>();
    q.Quest2 = 28;
    q.Quest2Item1 = c.before;
    for (float r : {100.0f, 100.0f, 100.0f, 100.0f, c.r4, 0.0f}) s.rand.Push(r);
    s.gt->VoidSlaves = s.gt->AstralSlaves = 300'000;
    s.gt->PowerBank = 1000;
    s.gt->GatheringRun();
    EXPECT_EQ(q.Quest2Item1, c.after) << c.r4;
    EXPECT_EQ(s.rand.Draws(), c.before <= 999 ? 9u : 8u);  // the Astral gather draws four, never a fifth
  }
}

TEST(GatheringDemons, ButtonsMoveTheTransferAmountAndChallengeSevenCapsANodeAtAHundred) {
  CraftingScene s;
  s.gm->CurrentSlaves = 250;
  s.Amount(100);
  s.gt->AddSlavesVoid();
  EXPECT_EQ(s.gt->VoidSlaves, 100);
  EXPECT_EQ(s.gm->CurrentSlaves, 150);
  s.Amount(1000);
  s.gt->AddSlavesAstral();  // more than the pool: the whole pool
  EXPECT_EQ(s.gt->AstralSlaves, 150);
  EXPECT_EQ(s.gm->CurrentSlaves, 0);
  s.gt->LowerSlavesVoid();
  EXPECT_EQ(s.gt->VoidSlaves, 0);
  EXPECT_EQ(s.gm->CurrentSlaves, 100);

  s.Get<AcceptChallenge>().CurrentChallenge = challenges::kFarmerLife;
  s.gm->CurrentSlaves = 500;
  s.gt->DivineSlaves = 30;
  s.gt->AddSlavesDivine();  // the amount and the pool both exceed the room
  EXPECT_EQ(s.gt->DivineSlaves, 100);
  EXPECT_EQ(s.gm->CurrentSlaves, 430);
  s.Amount(50);
  s.gt->VoidSlaves = 80;
  s.gt->AddSlavesVoid();
  EXPECT_EQ(s.gt->VoidSlaves, 100);
  EXPECT_EQ(s.gm->CurrentSlaves, 410);
}

// A press acts where a count changes or the window's refresh would rewrite a text; the look asks the same.
TEST(GatheringDemons, APressActsWhereACountOrAShownTextChanges) {
  CraftingScene s;
  s.gm->CurrentSlaves = 1e17;
  s.Amount(1);  // the pool keeps its value, the node gains the demon
  ASSERT_TRUE(s.gt->CanAddSlaves(Node::Void));
  s.gt->AddSlavesVoid();
  EXPECT_EQ(s.gt->VoidSlaves, 1);
  s.Get<AcceptChallenge>().CurrentChallenge = challenges::kFarmerLife;
  s.gt->VoidSlaves = 100;
  EXPECT_FALSE(s.gt->CanAddSlaves(Node::Void));  // full for the challenge
  s.gt->VoidSlaves = 120;
  EXPECT_TRUE(s.gt->CanAddSlaves(Node::Void));  // an add brings it back to 100
  s.Get<AcceptChallenge>().CurrentChallenge = 0;

  s.OpenGathering();
  s.gt->PowerBank = 0;
  s.gm->CurrentPower = 0;
  s.gt->RessourceCount();
  EXPECT_FALSE(s.gt->CanAddPower());
  EXPECT_FALSE(s.gt->CanLowerPower());
  s.gt->VoidTimer = 777;  // the window shows an old figure: a press refreshes it
  ASSERT_TRUE(s.gt->CanLowerPower());
  s.gt->LowerPower();
  EXPECT_EQ(s.gt->Display().nodes[0].progress, "777 / 300,000");
  EXPECT_FALSE(s.gt->CanLowerPower());
}

TEST(GatheringDemons, TheSpreadFindsTheFastestGatherAllThreeNodesAfford) {
  struct Case {
    const char* what;
    double speed, demons, each, left;
    bool challenge7;
  };
  const Case cases[] = {
      {"one tick each", 1, 1'000'000, 300'000, 100'000, false},
      {"two ticks", 1, 800'000, 150'000, 350'000, false},
      {"too few for 99 ticks: equal parts, remainder 0", 1, 900, 300, 0, false},
      {"remainder 1", 1, 901, 300, 1, false},
      {"remainder 2", 1, 902, 300, 2, false},
      {"no speed", 0, 1'000'000, 333'333, 1, false},
      {"a damaged speed", std::numeric_limits<double>::quiet_NaN(), 1'000'000, 333'333, 1, false},
      {"challenge 7: a hundred each", 1, 1'000'000, 100, 999'700, true},
      {"challenge 7 with fewer", 1, 200, 66, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CraftingScene s;
    if (c.challenge7) s.Get<AcceptChallenge>().CurrentChallenge = challenges::kFarmerLife;
    s.gt->SpeedBonus = c.speed;
    s.gt->VoidSlaves = 10;  // the nodes' demons count
    s.gm->CurrentSlaves = c.demons - 10;
    s.Get<ExpShopSpecial>().DemoninGathering = 1;  // not counted
    s.gt->CapSlaves();
    EXPECT_EQ(s.gt->VoidSlaves, c.each);
    EXPECT_EQ(s.gt->AstralSlaves, c.each);
    EXPECT_EQ(s.gt->DivineSlaves, c.each);
    EXPECT_EQ(s.gm->CurrentSlaves, c.left);
  }
}

TEST(GatheringWindow, TextsWhileTheTabShowsAndTheInfoTexts) {
  CraftingScene s;
  s.Frames(31);
  s.gt->GatheringRun();
  EXPECT_EQ(s.gt->Display().powerBank, "");  // closed: nothing is written
  s.OpenGathering();
  s.gt->VoidGatheringLevel = 20;
  s.gt->VoidRessource1 = 1234;
  s.gt->VoidTimer = 12345;
  s.gt->PowerBank = 5000;
  s.Get<AcceptChallenge>().Challenge7Bonus = 1;
  s.gt->RessourceCount();
  const GatheringNodeDisplay& v = s.gt->Display().nodes[0];
  EXPECT_EQ(v.level, "Void Gathering\nLevel 20");
  EXPECT_EQ(v.gatheringRessource, "11 (100%)\n\n5 (15%)\n\n3 (2%)");  // the window leaves the x5 roll out
  EXPECT_EQ(v.ressource, "1,234\n\n0\n\n0");
  EXPECT_EQ(v.progress, "12,345 / 300,000");
  EXPECT_EQ(v.exp, "0 / 10");
  EXPECT_EQ(v.cost, "500");
  EXPECT_EQ(s.gt->Display().powerBank, "Spirit Bank\n5,000");
  EXPECT_EQ(s.gt->Display().nodes[2].level, "Divine Gathering\nLevel 1");

  s.gt->ClickVoidInfo();
  EXPECT_EQ(s.gt->GatheringInfoText, "Void Log: 1,234\nVoid Ore: 0\nVoid Gem: 0");
  s.gt->ClickGatheringCost();
  EXPECT_EQ(s.gt->GatheringInfoText, "Spirit cost per gather.");
  s.gt->MouseOverAutoPower();
  EXPECT_TRUE(s.gt->AutoSettingTTShown);
  EXPECT_EQ(s.gt->AutoSettingTTText, "You must beat Demons Master Challenge once\nto unlock the auto spirit.");
  s.gt->CloseAutoPowerTT();
  EXPECT_FALSE(s.gt->AutoSettingTTShown);
}

struct BankScene : CraftingScene {
  BankScene(std::int32_t mode, double amount) {
    Get<ExpShopSpecial>().ExpSpecialAutoPowerInGenerator = mode;
    Get<ManaInput>().AutoSpiritInput = amount;
    pu = m.Get<PowerUse>();
  }
  void Tick(double freeSpirit) {
    gm->CurrentPower = freeSpirit;
    gt->AutoPower();
  }
  PowerUse* pu = nullptr;
};

TEST(GatheringBank, TheAutomaticBankTopsUpToItsAmountAndInvestsTheRest) {
  BankScene s(1, 1000);
  s.gt->PowerBank = 300;
  s.Tick(500);  // all of it fits
  EXPECT_EQ(s.gt->PowerBank, 800);
  EXPECT_EQ(s.pu->PowerInvestedCurrent, 0);
  s.Tick(400);
  EXPECT_EQ(s.gt->PowerBank, 1000);
  EXPECT_EQ(s.pu->PowerInvestedCurrent, 200);
  EXPECT_EQ(s.gm->CurrentPower, 0);

  BankScene high(1, 100);  // a bank above the amount gives its excess to the generator
  high.gt->PowerBank = 300;
  high.Tick(1);
  EXPECT_EQ(high.gt->PowerBank, 100);
  EXPECT_EQ(high.pu->PowerInvestedCurrent, 201);

  BankScene off(2, 1000);  // off: everything to the generator, the bank left alone
  off.gt->PowerBank = 300;
  off.Tick(70);
  EXPECT_EQ(off.gt->PowerBank, 300);
  EXPECT_EQ(off.pu->PowerInvestedCurrent, 70);

  BankScene locked(0, 1000);
  locked.Tick(70);
  locked.gt->AutoTurnOnOff();
  locked.gt->AutoPowerInputChanged();
  EXPECT_EQ(locked.gm->CurrentPower, 70);
  EXPECT_EQ(locked.Get<ExpShopSpecial>().ExpSpecialAutoPowerInGenerator, 0);
}

TEST(GatheringBank, TheSwitchReclaimsAllSpiritThenFillsTheBankFirst) {
  BankScene s(2, 1000);
  s.gm->TotalPower = 600;
  s.gt->PowerBank = 100;
  s.pu->PowerInvestedCurrent = 300;
  s.gm->CurrentPower = 200;
  s.gt->AutoTurnOnOff();  // on, with less spirit than the amount: all of it to the bank
  EXPECT_EQ(s.Get<ExpShopSpecial>().ExpSpecialAutoPowerInGenerator, 1);
  EXPECT_FALSE(s.gt->AutoOffShown);
  EXPECT_EQ(s.gt->PowerBank, 600);
  EXPECT_EQ(s.pu->PowerInvestedCurrent, 0);
  EXPECT_EQ(s.gm->CurrentPower, 0);
  s.gm->TotalPower = 1500;
  s.Get<ManaInput>().ChangeAutoSpiritInput("1k");  // a new amount: the same steps
  EXPECT_EQ(s.gt->PowerBank, 1000);
  EXPECT_EQ(s.pu->PowerInvestedCurrent, 500);
  s.gt->AutoTurnOnOff();  // off: everything into the generator
  EXPECT_TRUE(s.gt->AutoOffShown);
  EXPECT_EQ(s.gt->PowerBank, 0);
  EXPECT_EQ(s.pu->PowerInvestedCurrent, 1500);
  s.gt->GatheringRun();  // the markers follow the mode at every tick
  EXPECT_TRUE(s.gt->AutoOnOffShown);
  EXPECT_TRUE(s.gt->AutoOffShown);
}

TEST(GatheringBank, TheHandButtonsAndTheHubsSpiritTick) {
  CraftingScene s;
  s.gm->CurrentPower = 250;
  s.Amount(100);
  s.gt->AddPower();
  EXPECT_EQ(s.gt->PowerBank, 100);
  EXPECT_EQ(s.gm->CurrentPower, 150);
  s.Amount(1e300);
  s.gt->LowerPower();
  EXPECT_EQ(s.gt->PowerBank, 0);
  EXPECT_EQ(s.gm->CurrentPower, 250);

  // Under the limit and at it, the new spirit of a tick is shared out at once.
  s.Get<ExpShopSpecial>().ExpSpecialAutoPowerInGenerator = 2;
  s.gm->PowerPerTick = 40;
  s.gm->SpiritRefMulti = 1;
  for (bool atLimit : {false, true}) {
    s.gm->PowerLimit = atLimit ? s.gm->TotalPower + 10 : 1e9;
    s.gm->PowerReward();
    EXPECT_EQ(s.gm->CurrentPower, 0) << atLimit;
  }
  EXPECT_EQ(s.Get<PowerUse>().PowerInvestedCurrent, 250 + 40 + 10);
}

// Ten minutes of play on the fake clock, every draw at its lower end (each gather finds ore and a gem and
// earns 6 experience): 30,000, 10,000 and 3,000 demons finish a gather every 10, 30 and 100 ticks.
TEST(GatheringScripted, TenMinutesOnThreeNodes) {
  CraftingScene s(false, true);
  s.Frames(31);  // past the generator's first pass; the last gathering tick was at 1.02 s
  s.gt->VoidSlaves = 30'000;
  s.gt->AstralSlaves = 10'000;
  s.gt->DivineSlaves = 3'000;
  s.gt->PowerBank = 1e7;
  s.Frames(1800, 1.0f / 3);
  s.Frames(1);  // to 601.07 s: the ticks 1.12 s ... 601.02 s, 6,000 of them
  struct Want {
    double level, exp, need, logs, ore, gems, cost;
  };
  const Want want[3] = {
      {12, 740, 780, 3230, 1491, 925, 1000}, {9, 0, 450, 782, 366, 200, 500}, {6, 10, 210, 162, 86, 60, 500}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const auto n = static_cast<Node>(k);
    EXPECT_EQ(s.gt->Level(n), want[k].level);
    EXPECT_DOUBLE_EQ(s.gt->CurrentExp(n), want[k].exp);
    EXPECT_EQ(s.gt->ExpToLevel(n), want[k].need);
    EXPECT_EQ(s.gt->Ressource(n, 1), want[k].logs);
    EXPECT_EQ(s.gt->Ressource(n, 2), want[k].ore);
    EXPECT_EQ(s.gt->Ressource(n, 3), want[k].gems);
    EXPECT_EQ(s.gt->Cost(n), want[k].cost);
    EXPECT_EQ(s.gt->Timer(n), 0);
  }
  const GathCraftAchievement& a = s.Get<GathCraftAchievement>();
  EXPECT_EQ(a.GatheringTotalRessCurrent, 600 + 200 + 60);
  EXPECT_EQ(a.GatheringTotalLevelCurrent, 11 + 8 + 5);
  EXPECT_EQ(s.gt->PowerBank, 1e7 - 462'500 - 100'000 - 30'000);
}

}  // namespace
}  // namespace vork
