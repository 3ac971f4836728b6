// The twelve dungeons: damage sources and the damage bonus, the floor law and the clears of the three
// groups, the clock, the panel's texts and toggles, the automatic choice and the shadow buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "BattleScene.h"
#include "battle/DungeonTexts.h"

namespace vork {
namespace {

using test::BattleScene;

double D(const BigValue& v) { return v.ToDouble(); }
constexpr double kMaxDouble = std::numeric_limits<double>::max();

void OpenPanel(BattleScene& s) {
  s.gm->TabShown = [](HubTab tab) { return tab == HubTab::DungeonFeature; };
}

TEST(Dungeons, ANewGameLosesNothingAndCountsTwelveFloors) {
  BattleScene s;
  for (int p = 0; p < Dungeon::kCount; ++p) {
    EXPECT_EQ(s.dg->Floor(p), 1);
    EXPECT_EQ(s.dg->CurrentHP(p), s.dg->MaxHP(p));
    EXPECT_EQ(s.dg->Bonus(p), p < 8 ? 100 : 0) << p;
  }
  EXPECT_EQ(D(s.dg->AttackMaxHPBD), 1e6);
  EXPECT_EQ(D(s.dg->SlimesExpMaxHPBD), 2e14);
  s.dg->AttackShadow = 5;  // placed, but InvestedShadow is 0: nothing is hit
  s.gm->TrainingDamageBD = BigValue(1e10);
  for (int k = 0; k < 40; ++k) s.runtime->Step(0.05f);
  EXPECT_EQ(s.dg->TotalDungeonBeat, 12);
  EXPECT_EQ(D(s.dg->AttackCurrentHPBD), 1e6);
}

TEST(Dungeons, DamageSourcesAreTheFifthRootOfTheirQuantity) {
  BattleScene s;
  s.gm->TrainingDamageBD = BigValue(4e9);
  s.gm->TrainingDefenseBD = BigValue(6e9);
  EXPECT_NEAR(D(s.dg->AttackDGDamage()), std::pow(10.0, 2.7) / 2, 1e-9);                    // 501.19 halved
  EXPECT_NEAR(D(s.dg->ManaDGDamage()), std::pow(10.0, std::log10(65.0) / 5 + 0.7), 1e-12);  // 50 + 15
  EXPECT_TRUE(s.dg->FishingDGDamage().IsZero());                                            // no fish weighed yet
  s.Get<ReincarnationBonus>().ReincarnateBonusBD = BigValue(100);
  EXPECT_TRUE(s.dg->ReincarnationDGDamage().IsZero());
  s.Get<ReincarnationBonus>().ReincarnateBonusBD = BigValue(60);  // below 100: still 0, never NaN
  EXPECT_TRUE(s.dg->ReincarnationDGDamage().IsZero());
}

TEST(Dungeons, TheDamageStepHitsEveryDungeonWithShadows) {
  BattleScene s;
  s.gm->TrainingDamageBD = BigValue(1e10);
  s.dg->AttackShadow = 3;
  s.dg->ManaShadow = 2;
  s.dg->InvestedShadow = 5;
  s.Get<TrophyMain>().Dungeon50Bonus = 0.5;
  s.dg->AttackDamage();
  const double bonus = 1.5;
  EXPECT_NEAR(D(s.dg->DungeonDmgBonusBD), bonus, 1e-15);
  EXPECT_NEAR(1e6 - D(s.dg->AttackCurrentHPBD), 3 * std::pow(10.0, 2.7) / 2 * bonus, 1e-6);
  EXPECT_NEAR(3e6 - D(s.dg->ManaCurrentHPBD), 2 * D(s.dg->ManaDGDamage()) * bonus, 1e-6);
  EXPECT_FLOAT_EQ(s.dg->HPSlider[0], static_cast<float>(D(s.dg->AttackCurrentHPBD) / 1e6));

  s.Get<AcceptChallenge>().CurrentChallenge = 19;  // the Attack hit alone goes down to a power
  s.Get<AcceptChallenge>().IFChallenge5Completion = 1;
  const BigValue attack = s.dg->AttackCurrentHPBD, mana = s.dg->ManaCurrentHPBD;
  s.dg->AttackDamage();
  const double bonus2 = bonus * 1.1;  // the completion also raises the damage bonus by 1.1
  EXPECT_NEAR(D(attack - s.dg->AttackCurrentHPBD), std::pow(3 * std::pow(10.0, 2.7) / 2 * bonus2, 0.99), 1e-6);
  EXPECT_NEAR(D(mana - s.dg->ManaCurrentHPBD), 2 * D(s.dg->ManaDGDamage()) * bonus2, 1e-6);
}

TEST(Dungeons, TheDamageBonusAndItsChallengeFourteenForms) {
  BattleScene s;
  s.Get<AchievementBattle>().AchievementTrophy = 8000;  // /4000 + 1 = 3
  s.Get<TrophyMain>().Dungeon50Bonus = 1;               // not in challenge 14
  s.Get<TrophyMain>().Dungeon15Bonus = 1;               // in every form
  EXPECT_NEAR(D(s.dg->DamageBonus()), 2 * 2 * 3, 1e-12);
  s.Get<AcceptChallenge>().CurrentChallenge = 14;
  EXPECT_NEAR(D(s.dg->DamageBonus()), 2 * (8000.0 / 80000 + 1), 1e-12);
  EXPECT_NEAR(D(s.dg->DamageBonus(true)), 2 * 2 * (8000.0 / 80000 + 1), 1e-12);  // the choice keeps Dungeon50
  s.Get<AcceptChallenge>().CurrentChallenge = 0;
  s.Get<TalentTreeMain>().CultistDungeonBeatBonus = 0.5;  // × (0.5 × 12 + 1)
  s.dg->TotalDungeonBeat = 12;
  EXPECT_NEAR(D(s.dg->DamageBonus()), 12 * 7, 1e-12);
}

TEST(DungeonFloors, TheAttackDungeonsFirstClears) {
  BattleScene s;
  s.dg->AttackCurrentHPBD = BigValue(-10);
  const double souls = s.gm->CurrentSoul();
  s.dg->DungeonStates();
  EXPECT_EQ(s.dg->AttackBonus, 105);
  EXPECT_EQ(s.dg->AttackFloor, 2);
  const double max = std::pow(4e6, 1.008);
  EXPECT_NEAR(D(s.dg->AttackMaxHPBD), max, max * 1e-13);
  EXPECT_NEAR(D(s.dg->AttackCurrentHPBD), max - 10, max * 1e-13);
  EXPECT_EQ(s.gm->CurrentSoul(), souls + 250);
  EXPECT_EQ(s.gm->TotalSoul, 250);
  EXPECT_EQ(s.Get<TrainingAchievement>().TrainingBossKillCurrent, 1);
  EXPECT_FLOAT_EQ(s.dg->HPSlider[0], static_cast<float>((max - 10) / max));
  s.dg->AttackCurrentHPBD = BigValue(0);
  s.dg->DungeonStates();
  EXPECT_EQ(s.dg->AttackBonus, 115);
}

TEST(DungeonFloors, BonusesPerClearSoulsByFloorAndTheLawsThreshold) {
  struct Case {
    int position;
    double floor, bonusGain, souls;
  };
  const Case cases[] = {
      {Dungeon::SLAVESDG, 3, 15, 500},   {Dungeon::MANADG, 3, 5, 500},      {Dungeon::MANADG, 48, 5, 500},
      {Dungeon::MANADG, 49, 5, 50},      {Dungeon::ATTACKDG, 98, 490, 250}, {Dungeon::ATTACKDG, 99, 495, 25},
      {Dungeon::GATHERINGDG, 49, 2, 50}, {Dungeon::GOLDEXPDG, 1, 2.5, 500}, {Dungeon::SPIRITDG, 7, 2, 500},
  };
  for (const Case& c : cases) {
    BattleScene s;
    AcceptChallenge& ac = s.Get<AcceptChallenge>();
    ac.Challenge3Completion = ac.Challenge7Completion = ac.FirstStepCompletion = ac.Challenge8Completion = 1;
    s.Get<AchievementBattle>().AchievementTrophy = 10000;  // souls × 2
    s.dg->Floor(c.position) = c.floor;
    const double bonus = s.dg->Bonus(c.position);
    s.dg->CurrentHP(c.position) = BigValue(0);
    s.dg->DungeonStates();
    EXPECT_EQ(s.dg->Bonus(c.position) - bonus, c.bonusGain) << c.position << " floor " << c.floor;
    EXPECT_EQ(s.gm->TotalSoul, 2 * c.souls) << c.position << " floor " << c.floor;
    EXPECT_EQ(s.dg->Floor(c.position), c.floor + 1);
  }
  // The Attack dungeon's new floor 150 uses B alone, 151 B raised to 1.005.
  for (double f : {150.0, 151.0}) {
    BattleScene s;
    s.dg->AttackFloor = f - 1;
    s.dg->AttackCurrentHPBD = BigValue(0);
    s.Get<TrophyMain>().DungeonHP5Bonus = 0.2;
    s.dg->DungeonStates();
    double b = std::pow((f - 1) * ((f + 2) * 1e6), f / 250 + 1);
    if (f > 150) b = std::pow(b, (f - 150) / 200 + 1);
    EXPECT_NEAR(D(s.dg->AttackMaxHPBD), b * 0.8, b * 1e-12) << f;
  }
}

TEST(DungeonFloors, TheChallengesWithholdSoulsCountsAndMessages) {
  struct Case {
    int challenge, position;
    double souls, count;
  };
  const Case cases[] = {
      {13, Dungeon::MANADG, 0, 0},   {14, Dungeon::MANADG, 0, 0},   {13, Dungeon::GATHERINGDG, 500, 1},
      {19, Dungeon::ATTACKDG, 0, 0}, {19, Dungeon::MANADG, 500, 1}, {13, Dungeon::ATTACKDG, 0, 0},
  };
  for (const Case& c : cases) {
    BattleScene s;
    s.Get<AcceptChallenge>().Challenge7Completion = 1;
    s.Get<AcceptChallenge>().CurrentChallenge = c.challenge;
    s.dg->CurrentHP(c.position) = BigValue(-1);
    s.dg->DungeonStates();
    EXPECT_EQ(s.dg->Floor(c.position), 2);
    EXPECT_EQ(s.gm->TotalSoul, c.souls) << c.challenge << "/" << c.position;
    EXPECT_EQ(s.Get<TrainingAchievement>().TrainingBossKillCurrent, c.count) << c.challenge << "/" << c.position;
  }
}

TEST(DungeonFloors, ALockedDungeonKeepsLosingButNeverClears) {
  BattleScene s;
  s.dg->ConjuringCurrentHPBD = BigValue(-5);
  s.dg->DungeonStates();
  EXPECT_EQ(s.dg->ConjuringFloor, 1);
  s.Get<AcceptChallenge>().Challenge4Completion = 1;
  s.dg->DungeonStates();  // the first refresh after it opens clears one floor
  EXPECT_EQ(s.dg->ConjuringFloor, 2);
  EXPECT_EQ(s.dg->ConjuringBonus, 101);
}

TEST(DungeonClock, APanelOpenClearsUpToFiveRefreshesASecondClosedOneADamageStep) {
  for (bool open : {true, false}) {
    BattleScene s;
    if (open) OpenPanel(s);
    s.dg->AttackCurrentHPBD = BigValue(-1, 300);  // a hit far past many floors
    for (int k = 0; k < 4; ++k) s.runtime->Step(0.25f);
    EXPECT_EQ(s.dg->AttackFloor, open ? 6 : 2) << open;  // 4 refreshes + the damage step's, or the damage step's
    for (int k = 0; k < 16; ++k) s.runtime->Step(0.25f);
    if (!open) {
      EXPECT_EQ(s.dg->AttackFloor, 7);  // five damage steps and one 5-second refresh
    }
  }
}

TEST(DungeonPanelTexts, HealthRewardAndLockTexts) {
  BattleScene s;
  Dungeon& dg = *s.dg;
  dg.AttackFloor = 3;
  EXPECT_EQ(dg.RewardText(Dungeon::ATTACKDG), "+15% Off/Def");
  EXPECT_EQ(dg.RewardText(Dungeon::MANADG), "+5% Mana Refill/Power");
  EXPECT_EQ(dg.RewardText(Dungeon::CONJURINGDG), "");  // locked
  EXPECT_EQ(dg.HealthText(Dungeon::CONJURINGDG), "<size=12>Unlock after beating No Conjuring Challenge</size>");
  EXPECT_EQ(dg.HealthText(Dungeon::SLIMESDG), "<size=12>Unlocked via an Alchemy recipe</size>");
  s.Get<AcceptChallenge>().Challenge3Completion = 1;
  dg.SlaveFloor = 3;
  EXPECT_EQ(dg.RewardText(Dungeon::SLAVESDG), "+15% Meditation");

  s.Get<PlazaTown>().AdventureSaveLevel = 20;  // G = 2
  EXPECT_EQ(dg.BonusMultiplier(), 2);
  EXPECT_EQ(dg.RewardText(Dungeon::ATTACKDG), "+30.00% Off/Def");
  EXPECT_EQ(dg.RewardText(Dungeon::REINCARNATIONDG), "");  // locked still
  s.Get<AcceptChallenge>().Challenge6Completion = 1;
  EXPECT_EQ(dg.RewardText(Dungeon::REINCARNATIONDG), "+5.00% reincarnation");
  EXPECT_EQ(dg.RewardText(Dungeon::GATHERINGDG), "");
  dg.AttackFloor = 200000;
  EXPECT_EQ(dg.RewardText(Dungeon::ATTACKDG), "+2.000e6% Off/Def");
  s.Get<AcceptChallenge>().CurrentChallenge = 14;
  dg.AttackFloor = 3;
  EXPECT_EQ(dg.RewardText(Dungeon::ATTACKDG), "+15% Off/Def");

  dg.AttackCurrentHPBD = BigValue(-3);
  EXPECT_EQ(dg.HealthText(Dungeon::ATTACKDG), "0 HP");
  dg.ManaCurrentHPBD = BigValue(2500000);
  EXPECT_EQ(dg.HealthText(Dungeon::MANADG), "2,500,000 HP");
  s.Get<AcceptChallenge>().Challenge4Completion = 1;
  dg.ConjuringCurrentHPBD = BigValue(-7);
  OpenPanel(s);
  dg.DungeonStates();  // the Conjuring labels come before its clear
  EXPECT_EQ(dg.Display.Dungeons[Dungeon::CONJURINGDG].HealthText, "-7 HP");
  EXPECT_EQ(dg.Display.Dungeons[Dungeon::CONJURINGDG].FloorText, "1");
  EXPECT_EQ(dg.ConjuringFloor, 2);
}

// Golden values of the twelve rows: the first floor's hit points, the maximum after the first clear and after
// the clear that passes the law's threshold, the bonus of a clear from floor 3, the labels before they open
// (Attack and Mana show their hit points), at floor 3, and at floor 3 with the multiplier at 2, and the notice.
TEST(DungeonTable, EveryRowsStartFloorLawBonusAndLabels) {
  struct Case {
    int position;
    double start, afterFirst, pastFloor, afterPast, gain;
    const char *locked, *reward, *multiplied;
  };
  // The notice of a cleared floor 7 (the Attack dungeon posts none).
  const char* const notices[] = {"",
                                 "Mana Refill/Power Dungeon floor 7 cleared!",
                                 "Conjuring Dungeon floor 7 cleared!",
                                 "Gold/Exp Dungeon floor 7 cleared!",
                                 "Meditation Dungeon floor 7 cleared!",
                                 "Essence Dungeon floor 7 cleared!",
                                 "Gathering Dungeon floor 7 cleared!",
                                 "Reincarnation Dungeon floor 7 cleared!",
                                 "Spirit Dungeon floor 7 cleared!",
                                 "Battlefield Dungeon floor 7 cleared!",
                                 "Fishing Dungeon floor 7 cleared!",
                                 "Slimes Dungeon floor 7 cleared!"};
  const Case cases[] = {
      {0, 1e6, 4517274.3880786402, 151, 50325594243378224, 15, "1,000,000 HP", "+15% Off/Def", "+30.00% Off/Def"},
      {1, 3e6, 17119851.338460274, 151, 4.1723742495916339e+17, 5, "3,000,000 HP", "+5% Mana Refill/Power",
       "+10.00% Mana Refill/Power"},
      {2, 1e7, 14913182.388756474, 76, 17341596023943624, 1,
       "<size=12>Unlock after beating No Conjuring Challenge</size>", "-1% Conjuring cost", "-1% Conjuring cost"},
      {3, 1e6, 5656681.9941003919, 101, 178415948243447.25, 2.5,
       "<size=12>Unlock after beating First Step Challenge</size>", "+2.5% Gold/Exp", "+5.00% Gold/Exp"},
      {4, 3e6, 17119851.338460274, 101, 679232310902906.5, 15,
       "<size=12>Unlock after beating Demons Master Challenge</size>", "+15% Meditation", "+30.00% Meditation"},
      {5, 2.5e6, 14245749.163915243, 101, 587284861799043.88, 15, "<size=12>Buy in the exp shop</size>", "+15% Essence",
       "+30.00% Essence"},
      {6, 2e7, 69243093.218996361, 76, 517748733943901.12, 2,
       "<size=12>Unlock after beating Farmer Life Challenge</size>", "+2% Gathering speed", "+2% Gathering speed"},
      {7, 5e7, 174381331.38122383, 76, 1751503834006921.8, 2.5,
       "<size=12>Unlock after beating Time Loop Challenge</size>", "+2.5% Reincarnation", "+5.00% reincarnation"},
      {8, 2.5e7, 86708516.016072676, 76, 1361622336072384.8, 2,
       "<size=12>Unlock after beating In Spiritus Challenge</size>", "+2% Spirit refill speed",
       "+2% Spirit refill speed"},
      {9, 1e8, 86708516.016072676, 101, 14959953288115084, 2, "<size=12>Buy in the Plaza Shop</size>",
       "+2% Battlefield damage", "+4.00% Battlefield damage"},
      {10, 2.5e8, 984907429.66841173, 26, 50145428307753.344, 1, "<size=12>Buy in the exp shop</size>",
       "+1% Fishing Speed (idle/active)", "+1% Fishing Speed (idle/active)"},
      {11, 2e14, 944481089935930.75, 101, 8.8002624634649586e+30, 1, "<size=12>Unlocked via an Alchemy recipe</size>",
       "+1% Slimes exp", "+2.00% Slimes exp"},
  };
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(Dungeon::kCount));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    BattleScene s;
    Dungeon& dg = *s.dg;
    const int p = c.position;
    EXPECT_EQ(dg.HealthText(p), c.locked);
    AcceptChallenge& ac = s.Get<AcceptChallenge>();
    ac.Challenge4Completion = ac.FirstStepCompletion = ac.Challenge3Completion = ac.Challenge7Completion =
        ac.Challenge6Completion = ac.Challenge8Completion = 1;
    s.Get<ExpShopSpecial>().ExpSpecialDungeon1 = s.Get<ExpShopSpecial>().ExpSpecialDungeon2 = 1;
    s.Get<PlazaPrestige>().DunPerkI = 1;
    s.Get<AlchemyLab>().USlimeDungeon = 1;
    EXPECT_EQ(D(dg.MaxHP(p)), c.start);
    dg.CurrentHP(p) = BigValue(0);
    dg.DungeonStates();
    EXPECT_NEAR(D(dg.MaxHP(p)), c.afterFirst, c.afterFirst * 1e-13);
    dg.Floor(p) = c.pastFloor - 1;
    dg.CurrentHP(p) = BigValue(0);
    dg.DungeonStates();
    EXPECT_NEAR(D(dg.MaxHP(p)), c.afterPast, c.afterPast * 1e-13);
    dg.Floor(p) = 3;
    EXPECT_EQ(dg.RewardText(p), c.reward);
    s.Get<PlazaTown>().AdventureSaveLevel = 20;
    EXPECT_EQ(dg.RewardText(p), c.multiplied);
    const double bonus = dg.Bonus(p);
    dg.CurrentHP(p) = BigValue(0);
    dg.DungeonStates();
    EXPECT_EQ(dg.Bonus(p) - bonus, c.gain);
    if (p != Dungeon::ATTACKDG) {
      EXPECT_EQ(DungeonTexts::FloorCleared(p, 7), notices[p]);
    }
  }
}

TEST(DungeonPanelTexts, TheTogglesFollowTheAutomation) {
  BattleScene s;
  s.dg->DungeonStates();
  for (const auto& e : s.dg->Display.Dungeons) {
    EXPECT_FALSE(e.ToggleShown);
    EXPECT_TRUE(e.ToggleOff);
  }
  s.soul->DungeonAuto = 1;
  s.dg->ToggleDungeonAuto(Dungeon::GOLDEXPDG);
  for (int p = 0; p < Dungeon::kCount; ++p) {
    EXPECT_TRUE(s.dg->Display.Dungeons[p].ToggleShown);
    EXPECT_EQ(s.dg->Display.Dungeons[p].ToggleOff, p == Dungeon::GOLDEXPDG) << p;
  }
  s.soul->DungeonAuto = 2;
  s.dg->ToggleDungeonAuto(Dungeon::GOLDEXPDG);  // switched off: not even the entry changes
  EXPECT_EQ((*s.dg->DungeonAutoToggle)[Dungeon::GOLDEXPDG], 1);
  s.soul->DungeonAuto = 1;
  s.dg->ToggleDungeonAuto(12);  // outside 0..11: nothing
  s.dg->ToggleDungeonAuto(-1);
}

TEST(AutoDungeon, NothingUnlessSwitchedOnAndNoShadowsMoveNothing) {
  BattleScene s;
  EXPECT_EQ(s.dg->AutoDungeon(), nullptr);
  s.soul->DungeonAuto = 1;
  const auto* times = s.dg->AutoDungeon();
  ASSERT_EQ(times, &s.dg->TargetDungeons);
  EXPECT_EQ(D((*times)[0]), kMaxDouble);  // rate 0: the largest double
  EXPECT_EQ(D((*times)[1]), kMaxDouble);
  for (int p = 2; p < Dungeon::kCount; ++p) EXPECT_EQ((*times)[p], Dungeon::Huge) << p;
  EXPECT_EQ(s.dg->AutoDungeonTarget, 0);
  EXPECT_EQ(s.dg->InvestedShadow, 0);
}

TEST(AutoDungeon, EveryShadowGoesToTheSoonestClearAndTheLabKeepsItsOwn) {
  BattleScene s;
  s.soul->DungeonAuto = 1;
  s.gm->CurrentShadow = 6;
  s.dg->AttackShadow = 4;  // Attack has no source without training: its time is the largest double
  s.Get<DarknessMain>().BabyCreationCurrentShadow = 5;
  s.dg->InvestedShadow = 9;
  const auto* times = s.dg->AutoDungeon();
  EXPECT_EQ(s.dg->AutoDungeonTarget, Dungeon::MANADG);
  EXPECT_NEAR(D((*times)[1]), 3e6 / (D(s.dg->ManaDGDamage()) * 15), 1e-6);  // S counts the lab's five
  EXPECT_EQ(s.dg->ManaShadow, 10);
  EXPECT_EQ(s.dg->AttackShadow, 0);
  EXPECT_EQ(s.gm->CurrentShadow, 0);
  EXPECT_EQ(s.dg->InvestedShadow, 15);
  EXPECT_EQ(s.Get<DarknessMain>().BabyCreationCurrentShadow, 5);
}

// A recount below what the lab holds leaves the free count below zero after the reclaim: those are shadows
// owed, not shadows to place, so the chosen dungeon holds none rather than a count below zero.
TEST(AutoDungeon, AFreeCountBelowZeroPlacesNoShadow) {
  BattleScene s;
  s.soul->DungeonAuto = 1;
  s.Get<DarknessMain>().BabyCreationCurrentShadow = 5;
  s.dg->ManaShadow = 1;
  s.dg->InvestedShadow = 6;
  s.gm->CurrentShadow = -3;  // three shadows made, six placed
  s.dg->AutoDungeon();
  EXPECT_EQ(s.dg->AutoDungeonTarget, Dungeon::MANADG);
  EXPECT_EQ(s.dg->ManaShadow, 0);
  EXPECT_EQ(s.gm->CurrentShadow, -2);
  EXPECT_EQ(s.dg->InvestedShadow, 5);
}

TEST(AutoDungeon, EqualTimesTakeTheLowerPositionAndALeftOutWorldMovesNothing) {
  BattleScene s;
  s.soul->DungeonAuto = 1;
  s.Get<AcceptChallenge>().FirstStepCompletion = 1;
  s.gm->CurrentShadow = 3;
  s.dg->ManaCurrentHPBD = BigValue(0);
  s.dg->GoldExpCurrentHPBD = BigValue(0);
  s.dg->AutoDungeon();
  EXPECT_EQ(s.dg->AutoDungeonTarget, Dungeon::MANADG);
  s.dg->GoldExpCurrentHPBD = BigValue(-1);  // a due floor wins over every positive time
  s.dg->AutoDungeon();
  EXPECT_EQ(s.dg->AutoDungeonTarget, Dungeon::GOLDEXPDG);
  EXPECT_EQ(s.dg->GoldExpShadow, 3);

  // Every dungeon left out or locked: the shadows stay where they are (they used to land in Attack).
  for (int p = 0; p < Dungeon::kCount; ++p) (*s.dg->DungeonAutoToggle)[p] = 1;
  s.dg->AutoDungeon();
  EXPECT_EQ(s.dg->AutoDungeonTarget, 0);
  EXPECT_EQ(s.dg->GoldExpShadow, 3);
  EXPECT_EQ(s.dg->AttackShadow, 0);
  EXPECT_EQ(s.dg->TargetDungeons[0], Dungeon::Huge);
}

TEST(ShadowButtons, TheTransferAmountOrAllThereIs) {
  BattleScene s;
  GameManager& gm = *s.gm;
  Dungeon& dg = *s.dg;
  struct Case {
    BigValue amount;
    double free, placed, moved;
  };
  const Case cases[] = {{BigValue(0), 5, 0, 0}, {BigValue(5), 5, 0, 5},      {BigValue(3), 5, 0, 3},
                        {BigValue(7), 5, 0, 5}, {BigValue(1, 400), 5, 0, 5}, {BigValue(0.5), 5, 0, 0.5}};
  for (const Case& c : cases) {
    gm.SetManaInputBD(c.amount);
    gm.CurrentShadow = c.free;
    dg.ManaShadow = c.placed;
    dg.InvestedShadow = c.placed;
    dg.ManaAdd();
    EXPECT_EQ(dg.ManaShadow, c.placed + c.moved) << c.amount;
    EXPECT_EQ(gm.CurrentShadow, c.free - c.moved) << c.amount;
    EXPECT_EQ(dg.InvestedShadow, c.placed + c.moved);
    const double back = std::min(dg.ManaShadow, D(c.amount));
    dg.ManaLower();
    EXPECT_EQ(gm.CurrentShadow, c.free - c.moved + back) << c.amount;
  }
  // A locked dungeon's buttons move nothing; Attack's always work.
  gm.SetManaInputBD(BigValue(2));
  gm.CurrentShadow = 4;
  dg.InvestedShadow = 0;
  dg.ManaShadow = 0;
  dg.FishingAdd();
  dg.SlimesExpLower();
  EXPECT_EQ(gm.CurrentShadow, 4);
  EXPECT_EQ(dg.FishingShadow, 0);
  dg.AttackAdd();
  dg.AttackAdd();
  dg.AttackLower();
  EXPECT_EQ(dg.AttackShadow, 2);
  EXPECT_EQ(gm.CurrentShadow + dg.InvestedShadow, 4);
}

// A press with no shadow to move still runs the refresh: it acts while a floor waits to be cleared or a label
// to be rewritten, and the look asks the same.
TEST(ShadowButtons, APressThatMovesNothingActsWhileItsRefreshHasSomethingToDo) {
  BattleScene s;
  Dungeon& dg = *s.dg;
  OpenPanel(s);
  s.gm->CurrentShadow = 0;
  s.gm->SetManaInputBD(BigValue(1));
  dg.DungeonStates();
  EXPECT_FALSE(dg.CanAdd(Dungeon::ATTACKDG));
  EXPECT_FALSE(dg.StatesDue());
  EXPECT_EQ(dg.WhyNot(Dungeon::ATTACKDG, true), "No free shadows to send");
  EXPECT_EQ(dg.WhyNot(Dungeon::FISHINGDG, true), "Buy in the exp shop");

  dg.AttackCurrentHPBD = BigValue(-1);  // a floor to clear
  ASSERT_TRUE(dg.CanAdd(Dungeon::ATTACKDG));
  EXPECT_TRUE(dg.CanLower(Dungeon::MANADG));
  EXPECT_FALSE(dg.CanAdd(Dungeon::FISHINGDG));  // locked
  dg.AttackAdd();
  EXPECT_EQ(dg.AttackFloor, 2);
  EXPECT_FALSE(dg.CanAdd(Dungeon::ATTACKDG));

  dg.ManaCurrentHPBD = dg.ManaCurrentHPBD / BigValue(2);  // a label the refresh would rewrite
  ASSERT_TRUE(dg.CanLower(Dungeon::MANADG));
  dg.ManaLower();
  EXPECT_FALSE(dg.StatesDue());

  // 1 beside 1e17 free shadows: the free count keeps its value, the dungeon gains the shadow.
  s.gm->CurrentShadow = 1e17;
  dg.ManaAdd();
  EXPECT_EQ(dg.ManaShadow, 1);
}

// A recount below what the dungeons hold leaves the free count below zero: that is no shadow to send, so an
// add moves none (no dungeon is left holding less than none) and says why; a lower still takes shadows back.
TEST(ShadowButtons, AFreeCountBelowZeroSendsNoShadow) {
  BattleScene s;
  GameManager& gm = *s.gm;
  Dungeon& dg = *s.dg;
  OpenPanel(s);
  gm.SetManaInputBD(BigValue(1));
  dg.AttackShadow = dg.InvestedShadow = 2;
  gm.CurrentShadow = -1;
  dg.DungeonStates();
  EXPECT_FALSE(dg.CanAdd(Dungeon::MANADG));
  EXPECT_EQ(dg.WhyNot(Dungeon::MANADG, true), "No free shadows to send");
  dg.ManaAdd();
  EXPECT_EQ(dg.ManaShadow, 0);
  EXPECT_EQ(gm.CurrentShadow, -1);
  EXPECT_EQ(dg.InvestedShadow, 2);
  ASSERT_TRUE(dg.CanLower(Dungeon::ATTACKDG));
  dg.AttackLower();
  EXPECT_EQ(dg.AttackShadow, 1);
  EXPECT_EQ(gm.CurrentShadow + dg.InvestedShadow, 1);
}

}  // namespace
}  // namespace vork
