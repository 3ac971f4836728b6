// The achievement pages on the live game scene. A refresh of all eight pages with every statistic levelling
// (goal: under 20 µs for the 96), and the per-frame trophy label while the count stays (goal: under 0.1 µs).
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

#include "BenchScene.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

// Times the achievement pages on a headless game scene that each benchmark builds for itself
// before its timed loop. The first benchmark drives the counters to infinity through FillCounters
// and then refreshes the eight pages in turn, so that one timed round covers the full set of
// statistics. Because levelling moves the targets, it restarts the pages from time to time with
// the clock paused, then fills the counters again. The second benchmark fixes the trophy count,
// writes the label once, and times further writes of the same count.
struct LivePages : BenchScene {
  // The fixed seed gives each scene the same random start. With no screen asked for, the base
  // leaves canvas and screen null.
  LivePages() : BenchScene(5) {}
};

// Every counter at infinity passes every finite target, so each refresh raises all 96 statistics.
void FillCounters(const GameSceneManagers& m) {
  // Fields are set directly through the manager pointers, so a filled counter raises nothing until
  // its page is refreshed. The fields set below number 15 + 14 + 10 + 8 + 17 + 15 + 8 + 9 = 96,
  // manager by manager, with fishing and cooking counted in the second 15.
  const double inf = std::numeric_limits<double>::infinity();
  auto* ab = m.Get<AchievementBattle>();
  for (double* c : {&ab->BattleLevelCurrent, &ab->BattleHitDmgCurrent, &ab->BattleTotalDmgCurrent,
                    &ab->BattleCritSuccessCurrent, &ab->BattleDoubleSuccessCurrent, &ab->BattleDoubleCritCurrent,
                    &ab->BattleHitTakenCurrent, &ab->BattleDmgTakenCurrent, &ab->BattleItemDropCurrent,
                    &ab->BattleRareMobCurrent, &ab->BattleEpicMobCurrent, &ab->BattleLegendMobCurrent,
                    &ab->BattleTotalKillCurrent, &ab->BattlePetFoodCurrent, &ab->BattlePetPointCurrent})
    *c = inf;
  auto* ta = m.Get<TrainingAchievement>();
  // A braced list in a range-for needs elements of one type, so the BigValue counters go in a loop
  // apart from the double ones and take BigValue's own infinity.
  for (BigValue* c : {&ta->TrainingTotalDmgCurrentBD, &ta->TrainingDmgTakenCurrentBD, &ta->TrainingTotalGoldCurrentBD,
                      &ta->TrainingTotalExpCurrentBD, &ta->TrainingTotalEssenceCurrentBD})
    *c = BigValue::PositiveInfinity();
  for (double* c : {&ta->TrainingTotalKillCurrent, &ta->TrainingMaxStageCurrent, &ta->TrainingStrLevelCurrent,
                    &ta->TrainingStrBonusCurrent, &ta->TrainingDefLevelCurrent, &ta->TrainingDefBonusCurrent,
                    &ta->TrainingMaxPowerCurrent, &ta->TrainingChargeUsedCurrent, &ta->TrainingBossKillCurrent})
    *c = inf;
  auto* cst = m.Get<CSTAchievements>();
  for (BigValue* c : {&cst->CSTManaBurnCurrentBD, &cst->CSTTotalExpCurrentBD, &cst->CSTTotalGoldCurrentBD})
    *c = BigValue::PositiveInfinity();
  for (double* c :
       {&cst->CSTLeftLevelCurrent, &cst->CSTRightLevelCurrent, &cst->CSTManaLevelCurrent, &cst->CSTStatsLevelCurrent,
        &cst->CSTIncLevelCurrent, &cst->CSTReproCurrent, &cst->CSTTotalLevelCurrent})
    *c = inf;
  auto* rc = m.Get<RCAchievements>();
  for (double* c : {&rc->RCRebirthCountCurrent, &rc->RCRebirthTime1hCurrent, &rc->RCRebirthTime24hCurrent,
                    &rc->RCRebirthTimeDaysCurrent, &rc->RCChallengeCountCurrent, &rc->RCChallengeTime1hCurrent,
                    &rc->RCChallengeTime2hCurrent, &rc->RCChallengeTimeDaysCurrent})
    *c = inf;
  auto* oa = m.Get<OtherAchievements>();
  for (BigValue* c : {&oa->ManaRefillCurrentBD, &oa->ManaPowerCurrentBD, &oa->ManaCapCurrentBD,
                      &oa->ManaCreatedCurrentBD, &oa->ReincPowerCurrentBD})
    *c = BigValue::PositiveInfinity();
  for (double* c :
       {&oa->PowerRefillCurrent, &oa->PowerCapCurrent, &oa->PowerCreatedCurrent, &oa->SlavesCreatedCurrent,
        &oa->ShadowCreatedCurrent, &oa->WorldBossKillsCurrent, &oa->DullKillsCurrent, &oa->GalgKillsCurrent,
        &oa->KaneKillsCurrent, &oa->AuburnedKillsCurrent, &oa->TerraScraperKillsCurrent, &oa->EndaversKillsCurrent})
    *c = inf;
  auto* gca = m.Get<GathCraftAchievement>();
  for (double* c : {&gca->GatheringTotalRessCurrent, &gca->GatheringTotalLevelCurrent, &gca->GatheringTotalLogCurrent,
                    &gca->GatheringTotalOreCurrent, &gca->GatheringTotalGemCurrent, &gca->CraftingTotalItemCurrent,
                    &gca->CraftingTotalSkillCurrent, &gca->FishingExcellentHitCurrent, &gca->FishingPerfectHitCurrent,
                    &gca->FishingFishEatCurrent, &gca->CookingDoneCurrent})
    *c = inf;
  // Four of the 96 values live in the fishing and cooking managers instead of an achievement
  // manager, so they are set there.
  auto* fm = m.Get<FishingMain>();
  fm->FishingSkill = fm->FishTotalQty = fm->WeightTotal = inf;
  m.Get<CookingMain>()->CookingLevel = inf;
  auto* bfa = m.Get<BattlefieldAchievements>();
  for (double* c :
       {&bfa->BattlefieldHellManaCurrent, &bfa->BattlefieldDemonicEssenceCurrent, &bfa->BattlefieldManaCapBurnedCurrent,
        &bfa->BattlefieldUnitBoughtCurrent, &bfa->BattlefieldAtkDoneCurrent, &bfa->BattlefieldWaveKilledCurrent,
        &bfa->BattlefieldHighestWaveCurrent})
    *c = inf;
  bfa->BattlefieldHighestAtkCurrentBD = BigValue::PositiveInfinity();
  auto* aw = m.Get<AchievementsWaifu>();
  for (double* c : {&aw->WaifuFoundCurrent, &aw->WaifuAgeCurrent, &aw->WaifuHighestLevelCurrent,
                    &aw->GenealogyLevelCurrent, &aw->HighestJPSCurrent, &aw->HighestStageCurrent,
                    &aw->TotalSlimeEssenceCurrent, &aw->AlchemyPrestigesCurrent, &aw->TotalMixesCurrent})
    *c = inf;
}

// The targets start again from the new-game values every so often, so they stay finite and every statistic
// keeps levelling.
void BM_RefreshAllPagesEveryStatisticLevelling(benchmark::State& state) {
  // Setup before the loop is not timed. The library may call this function again with a larger
  // iteration count, and each call then gets a new scene and k back at 0.
  LivePages p;
  const GameSceneManagers& m = p.m;
  FillCounters(m);
  auto* ab = m.Get<AchievementBattle>();
  ab->DisplayCount = 1;  // the shown statistic's texts too
  std::int64_t k = 0;
  for (auto _ : state) {
    // k is raised before the test, so the first restart comes at the start of round 64, after 63
    // refreshes; later restarts are 64 refreshes apart.
    if (++k % 64 == 0) {
      state.PauseTiming();
      // The eight pointers have different types, so the list's element type is spelled out as the
      // common base; it could not be deduced.
      for (platform::Component* page : std::initializer_list<platform::Component*>{
               m.Get<AchievementBattle>(), m.Get<TrainingAchievement>(), m.Get<CSTAchievements>(),
               m.Get<RCAchievements>(), m.Get<OtherAchievements>(), m.Get<GathCraftAchievement>(),
               m.Get<BattlefieldAchievements>(), m.Get<AchievementsWaifu>()})
        page->Start();
      // Start is called by hand here, so invocations it schedules are dropped again; otherwise
      // they could pile up with each restart.
      for (platform::Component* page : std::initializer_list<platform::Component*>{
               m.Get<AchievementBattle>(), m.Get<TrainingAchievement>(), m.Get<CSTAchievements>(),
               m.Get<RCAchievements>(), m.Get<OtherAchievements>(), m.Get<GathCraftAchievement>(),
               m.Get<BattlefieldAchievements>(), m.Get<AchievementsWaifu>()})
        page->CancelInvoke();
      // Must follow the Start calls, so that the infinite counters and DisplayCount overwrite
      // whatever those calls set.
      FillCounters(m);
      ab->DisplayCount = 1;
      state.ResumeTiming();
    }
    // Taken before the eight refreshes so that the round ends in a difference that depends on
    // them, which DoNotOptimize keeps alive.
    const std::int32_t before = ab->AchievementTrophy;
    m.Get<AchievementBattle>()->RefreshBA();
    m.Get<TrainingAchievement>()->RefreshTA();
    m.Get<CSTAchievements>()->RefreshCSTA();
    m.Get<RCAchievements>()->RefreshRCA();
    m.Get<OtherAchievements>()->RefreshOA();
    m.Get<GathCraftAchievement>()->RefreshGathCraft();
    m.Get<BattlefieldAchievements>()->RefreshBattlefield();
    m.Get<AchievementsWaifu>()->RefreshWA();
    benchmark::DoNotOptimize(ab->AchievementTrophy - before);
  }
  // A plain counter, neither a rate nor an average: the trophy count as it stands after the last
  // round.
  state.counters["trophies"] = ab->AchievementTrophy;
}
BENCHMARK(BM_RefreshAllPagesEveryStatisticLevelling);

void BM_TrophyLabelUnchanged(benchmark::State& state) {
  LivePages p;
  auto* ab = p.m.Get<AchievementBattle>();
  ab->AchievementTrophy = 12345;
  // This untimed write takes the change to 12345. Nothing in the loop alters the count, so the
  // timed calls meet the same number again.
  ab->WriteTrophyCount();
  for (auto _ : state) benchmark::DoNotOptimize(ab->WriteTrophyCount());
}
BENCHMARK(BM_TrophyLabelUnchanged);

}  // namespace
}  // namespace vork
