// The hero classes over the time away: the main and the sub class earn the experience their activity would
// have earned (mana ticks, stage kills, reproductions, seconds), through the classes' own grant rule with
// the time away's multipliers. Levels come in play, from the banked experience.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "achievements/TrainingAchievement.h"
#include "battlefield/BattlefieldMain.h"
#include "classes/ClassExpMultiplier.h"
#include "classes/ClassExpSources.h"
#include "classes/ClassesMain.h"
#include "companions/WaifuMain.h"
#include "conjuring/AutoConjuring.h"
#include "core/GameManager.h"
#include "economy/PowerUse.h"
#include "economy/Reproduction.h"
#include "offline/OfflineFactors.h"
#include "offline/OfflineSections.h"
#include "offline/TimeSpanComponent.h"

namespace vork::offline {
namespace {

constexpr std::string_view kKillGuard = "Something went wrong please reload your save.\n";

// Banks a class's share of `raw` when it is the main or the sub class, and writes its line.
void Grant(const OfflinePass& pass, classes::Id id, double raw) {
  GameManager& gm = pass.gm;
  ClassesMain& c = *gm.CLM;
  if (c.CurrentMainClass != id && c.CurrentSubClass != id) return;
  const double gain = c.GrantAmount(id, raw, pass.tsc.ClassesMult, pass.tsc.SubClassesMult);
  c.BankExp(id, gain);
  pass.Write("Gained " + Short(gm, gain) + " " + std::string(classes::Of(id).screen) + " Exp.\n");
}

}  // namespace

void HeroClasses(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  TimeSpanComponent& tsc = pass.tsc;
  // The classes' own stage; the challenges do not stop their experience, so only the stage gates the time away.
  if (gm.PetStage < ClassesMain::kUnlockPetStage) return;
  const double s = pass.span;
  pass.Write("\nClasses\n");
  tsc.ManaRef = s / (gm.ManaTickTime / 100);
  tsc.ClassesMult = ClassExpProduct(OfflineClassExpInputs(gm, ClassRole::Main));
  tsc.SubClassesMult = ClassExpProduct(OfflineClassExpInputs(gm, ClassRole::Sub));

  Grant(pass, classes::kDruid, tsc.ManaRef * Log10(gm.ManaPerTickBD));
  // The stage kills, with the fight as the stage push left it; the guard line stands whatever the classes.
  const StageKillCount kills = StageKills(gm, s, tsc.FightTimerReduc);
  if (!kills.ok) {
    pass.Write(kKillGuard);
  } else {
    tsc.EnemyKill = kills.kills.ToDouble();
    Grant(pass, classes::kBattleMage, tsc.EnemyKill * classes::StageKillExp(static_cast<double>(gm.Stage)));
  }
  tsc.ReprodV1Count = Reproductions(gm, s);
  Grant(pass, classes::kDemonist, tsc.ReprodV1Count * classes::ReproductionExp(gm.RPD->ReproductionCurrentSlaves));
  // The Beastmaster earns by the adventure's kills, which the time away does not pay here.
  Grant(pass, classes::kConjurer, s * classes::ConjuringExp(gm.ATC->ConjTotalLvl));
  Grant(pass, classes::kAnimist, s * classes::AncestryExp(gm.WM->AncestryLevel));
  Grant(pass, classes::kMachinist, s * classes::EssenceExp(gm.PU->CurrentEssenceBD));
  Grant(pass, classes::kCultist, s * classes::DungeonFloorsExp(gm.TA->TrainingBossKillCurrent));
  Grant(pass, classes::kNecromancer, s * classes::BattlefieldExp(gm.BFM->BattlefieldLevel));

  ClassesMain& c = *gm.CLM;
  c.ClassesBonuses();
  c.SubClassesBonuses();
  c.ClassesLock();
}

}  // namespace vork::offline
