// The heaviest game the offline pass meets, for its benchmark and its tests: every section's gate open, a
// 0.1 s mana tick, the stage push climbing, the automatic dungeons clearing about 10,000 floors, six bosses,
// the three gathering nodes at their speed cap, an idle fisherman landing 2,592,000 fish in 30 days (60 a
// minute), both hero classes earning, the 21 synergy layers at ten cycles a second, a slime party on the
// adventure and the ten arena skills training. A new section opens its gate with one line in
// OpenEveryGate().
#pragma once

#include <cstdint>
#include <memory>

#include "adventure/FightAction.h"
#include "adventure/MinionMain.h"
#include "adventure/MonsterPop.h"
#include "adventure/WorldBoss.h"
#include "arena/SkillsMain.h"
#include "battle/Dungeon.h"
#include "battle/Fighting.h"
#include "companions/SlimeAdventures.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/SpellSet.h"
#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "economy/TrainingManager.h"
#include "game/AllManagers.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/BigValue.h"
#include "synergy/SynergyMain.h"

namespace vork::heavy {

inline constexpr double kFishPerMinute = 60;  // 2,592,000 catches in 30 days

inline void ManaAndStages(const GameSceneManagers& m, GameManager& gm) {
  gm.TT->TutorialCount = 100;
  gm.SS->SoulManaSpeedBonus = 0.01;  // a 0.1 s mana tick
  gm.SS->StageAutoKill = 1;
  gm.MaxStage = 1e6;
  gm.PowerPerTick = 1;
  gm.HellManaPerTick = gm.HellPowerPerTick = 1;
  for (ConjuringSpell* spell : SpellsOf(gm)) spell->Pool() = BigValue(1, 6);
  for (TrainingObject& module : m.Get<TrainingManager>()->trainingTypes) module.SetCurrentManaBD(BigValue(1, 6));
  gm.Stage = 1;
  gm.FT->SetStageMonster(1);
  gm.FT->PlayerDamageBD = gm.FT->PlayerDefenseBD = BigValue(1, 1000000000000);  // strong enough for every stage
}

inline void DemonsToBosses(const GameSceneManagers& m, GameManager& gm) {
  gm.MD->ManaSlaves = gm.MD->StatsSlaves = gm.MD->IncomeSlaves = 100;
  gm.RPD->ReproductionCurrentSlaves = gm.RPD->ReproductionV2CurrentSlaves = 50;
  gm.TotalBabySlaves = 100;
  BabySlavesBoost& bb = *m.Get<BabySlavesBoost>();
  bb.HellSpiritCurrentBaby = bb.DemonicEssenceCurrentBaby = bb.PlazaPerkCurrentBaby = 10;
  bb.FishingEnduranceCurrentBaby = bb.GenealogyExpCurrentBaby = bb.ArenaTokenCurrentBaby = 10;
  bb.DumpTokenCurrentBaby = bb.SynergyEssenceCurrentBaby = 10;
  gm.PU->PowerInvestedCurrent = 1e6;
  gm.SS->DungeonAuto = 1;
  gm.SS->AutoMinionLab = 1;
  gm.AL->USlimeLab = 1;
  gm.PetStage = 900;
  gm.GameVersion = 1410;
  MinionMain& pm = *gm.PM;
  pm.SetPetLevel(600);
  pm.SetPetDamage(1e9);
  pm.SetPetDefense(1e9);
  gm.AL->UWorldBoss3 = 1;
  gm.AC->Challenge13Completion = 3;
  gm.AC->Challenge14Completion = 1;
  gm.AC->IFChallenge1Completion = 35;
  gm.AM->WarriorLevel = gm.AM->DarkShadowLevel = 500;
  gm.SS->DullahanAuto = 1;
  WorldBoss& wb = *gm.WB;
  for (BossId b :
       {BossId::Dullahan, BossId::Galg, BossId::Kane, BossId::Auburned, BossId::TerraScraper, BossId::Endavers})
    wb.HP(b) = wb.MaxHP(b) = wb.RespawnHP(b);
  gm.CurrentShadow = 1e6;
  gm.TrainingDamageBD = BigValue(1, 145000);  // the Attack dungeon's floors: about 10,000 in 30 days
}

inline void GatheringAndPlaza(const GameSceneManagers& m, GameManager& gm) {
  gm.ESS->ExpSpecialAutoPowerInGenerator = 1;
  Gathering& gt = *m.Get<Gathering>();
  gt.VoidSlaves = gt.AstralSlaves = gt.DivineSlaves = 1e9;  // at the speed cap
  gm.AC->Challenge12Completion = 1;
  AutoPrestige& ap = *m.Get<AutoPrestige>();
  ap.AutoPlazaOn = ap.AutoPrestigeOn = 1;
  gm.ManaLimitBD = gm.CurrentManaBD = gm.TotalManaBD = BigValue(1e60);
}

inline void FishingAndBanks(const GameSceneManagers& m, GameManager& gm) {
  FishingMain& fm = *m.Get<FishingMain>();
  gm.SS->SoulFishingSpeedBonus = 1;
  gm.DG->FishingBonus = 0;
  gm.PP->FSIdleSpeedPerkI = 0;
  fm.IdleFishSpeed = kFishPerMinute;
  fm.FishingSkill = 300;  // every kind and every special kind
  fm.FatigueMax = 1000;
  gm.PM->FA->MP->DimensionalDead = 1;
  gm.BFM->BattlefieldTimeWarpLimit = 1e9;
  gm.DR->DailyTotalClaim = 1;
}

inline void Classes(const GameSceneManagers& m, GameManager& /*gm*/) {
  ClassesMain& c = *m.Get<ClassesMain>();
  c.CurrentMainClass = classes::kDruid;
  c.CurrentSubClass = classes::kBattleMage;
  c.DruidLevel = 100;
}

// Every layer at its first level with a billion babies (ten cycles a second, the cap) and pow enough for every
// cost; ten pow a level a cycle from the equipment, so each layer pays the next one's costs.
inline void Synergy(const GameSceneManagers& /*m*/, GameManager& gm) {
  SynergyMain& sm = *gm.SYM;
  gm.PM->PullSynergyPow = 900;
  sm.BabyWorking = 0;
  for (int n = 1; n <= SynergyMain::kLayerCount; ++n) {
    const SynergyLayerFields& f = SynergyMain::FieldsOf(n);
    sm.*f.level = 0;
    sm.LevelUp(n);
    sm.*f.babyCurrent = 1e9;
    sm.*f.powCurrent = 1e12;
    sm.BabyWorking += 1e9;
  }
}

// A party of three slimes gathering at stage 10.
inline void SlimeAdventure(const GameSceneManagers& /*m*/, GameManager& gm) {
  SlimeAdventures& sa = *gm.SA;
  sa.CurrentStage = 10;
  for (const std::int32_t training : {1, 5, 10}) {
    auto slime = std::make_shared<SlimeData>();
    slime->trainingLevel = training;
    sa.SlimeParty.push_back(slime);
  }
}

// All ten arena skills training on a large mana pool each.
inline void ArenaSkills(const GameSceneManagers& /*m*/, GameManager& gm) {
  for (SkillsMain::Skill k = 0; k < SkillsMain::kCount; ++k) gm.SM->Mana(k) = BigValue(1, 50);
}

// Every gate open, in the order of the sections.
inline void OpenEveryGate(const GameSceneManagers& m) {
  GameManager& gm = *m.Get<GameManager>();
  ManaAndStages(m, gm);
  DemonsToBosses(m, gm);
  GatheringAndPlaza(m, gm);
  FishingAndBanks(m, gm);
  Classes(m, gm);
  Synergy(m, gm);
  SlimeAdventure(m, gm);
  ArenaSkills(m, gm);
}

}  // namespace vork::heavy
