// The slime adventure's rates: a slime's damage, the party's damage per second, its juice multiplier and the
// juice and experience rates. Each reads its inputs again on every call, so a bonus change shows at once; the
// offline pass calls PotPS and ExpPS with `offline` set.
#include <cmath>

#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "battle/Dungeon.h"
#include "classes/ClassesMain.h"
#include "companions/AlchemyLab.h"
#include "companions/SlimeAdventures.h"
#include "companions/SlimeLab.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/base/Utils.h"
#include "darkness/DarknessMain.h"
#include "economy/PowerMana.h"
#include "fishing/CookingMain.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"

namespace vork {

namespace {
constexpr int kSlimeExpId = 26;     // companion and alchemy id of slime experience
constexpr int kSlimeDamageId = 29;  // ... of slime damage
constexpr int kSlimeJuiceId = 37;   // alchemy id of slime juice
}  // namespace

double SlimeAdventures::RespawnWait() const { return RespawnTime * 50 / (Level(PU_FASTERSPAWN) + 50); }
double SlimeAdventures::HitInterval() const { return 100 / (Level(PU_SPEED) + 100); }

double SlimeAdventures::AttackDamage(const SlimeData& slime) const {
  const double base = 2.5 * slime.level;
  if (GM == nullptr) return base;
  const GameManager& gm = *GM;
  const CookingMain& cm = *gm.CM;
  const double factors = (1 + 0.05 * Utils::Triangle(gm.PP->SlimeAtkPerk)) * (1 + 0.05 * Level(PU_ATTACK)) *
                         gm.WM->GetBonusMultiMood(kSlimeDamageId, false) * (1 + gm.CLM->AnimistSlimeAttackBonus) *
                         (1 + gm.PM->PullSlimeAtk / 100) * (1 + gm.SYM->Layer12Bonus) *
                         std::pow(1.01, gm.TRM->AtomosSlimeAtkLevel) * (1 + 0.1 * gm.AL->PrestigeCount) *
                         gm.AL->GetBonusValue(kSlimeDamageId, false) * (1 + cm.Line31Buff) *
                         (1 + gm.SL->SliAttackBonus) * (1 + cm.Row11Perma);
  return base + slime.AttackBonus * (1 + slime.level / 20.0) * (3.0 * slime.trainingLevel) * factors;
}

double SlimeAdventures::SlimePartyDPS() const {
  const double interval = HitInterval();
  double dps = 0;
  for (const auto& s : SlimeParty)
    if (s) dps += AttackDamage(*s) * s->AttackSpeed() / interval;
  return dps;
}

double SlimeAdventures::PartyResourceBonus(bool offline) const {
  double resources = 0;
  for (const auto& s : SlimeParty)
    if (s) resources += s->ResourceBonus;
  double r = (1 + resources) * (1 + 0.025 * Level(PU_MOREJUICE));
  if (GM == nullptr) return r;
  const GameManager& gm = *GM;
  const SoulShop& ss = *gm.SS;
  const CookingMain& cm = *gm.CM;
  // The soul shop's slime-time pot and the juice meal are averaged over the time away offline.
  const double pot = offline ? ss.SoulSlimesTimeBonusb : ss.SoulSlimesTimeBonus;
  const double meal = offline ? cm.Line32Buffb : cm.Line32Buff;
  return (1 + resources) * (1 + 0.01 * Utils::Triangle(gm.PP->SlimeJuicePerk)) *
         std::pow(1.01, gm.TRM->AtomosSlimeJuiceLevel) * (1 + gm.CLM->AnimistSlimeJuiceBonus) *
         (1 + gm.SL->SliJuiceBonus) * (1 + gm.PM->PullSlimeJuice / 100) * gm.AL->GetBonusValue(kSlimeJuiceId, false) *
         pot * (1 + meal) * (1 + cm.Row11Perma) * (1 + 0.025 * Level(PU_MOREJUICE));
}

double SlimeAdventures::PotPS(std::int32_t Stage, bool offline) const {
  return Stage * 0.05 * PartyResourceBonus(offline);
}

double SlimeAdventures::BaseSlimeXPPerSecond(bool offline) const {
  if (GM == nullptr) return 1;
  const GameManager& gm = *GM;
  const TrophyMain& tm = *gm.TM;
  const CookingMain& cm = *gm.CM;
  const SynergyMain& sym = *gm.SYM;
  const TributeMain& trm = *gm.TRM;
  const SoulShop& ss = *gm.SS;
  const double b = (1 + tm.SlimeExp10Bonus) * (1 + tm.SlimeExp25Bonus) * gm.AL->GetBonusValue(kSlimeExpId, offline) *
                   (1 + sym.Layer19Bonus) * (1 + 0.01 * Utils::Triangle(gm.PP->SlimeExpPerk)) *
                   (1 + gm.CLM->AnimistSlimeExpBonus) * (1 + gm.SL->SliExpBonus) * (1 + gm.PM->PullWaifuExp / 100) *
                   (1 + cm.Row7Perma) * gm.POM->SlimesExpBonus;
  // The slime-experience dungeon's share, scaled like every dungeon bonus.
  const double d = gm.DG->SlimesExpBonus / 100 * (1 + gm.PTO->AdventureSaveLevel / 20) *
                   (1 + gm.POM->PowerV2DungeonBonusesPermanent / 100) * (1 + sym.Layer13Bonus) *
                   (1 + gm.AB->ABDungeonBonuses) * (1 + gm.DAM->DungeonBonusAGLevel / 20) * (1 + cm.SRow3Buff) *
                   (1 + cm.SRow3Perma) * (1 + gm.CLM->CultistDungeonBonusBonus);
  // Offline the pot and the meal are their averages and the companion, who is not there, adds nothing.
  const double w = offline
                       ? ss.SoulSlimesTimeBonusb * (1 + cm.Line19Buffb)
                       : ss.SoulSlimesTimeBonus * gm.WM->GetBonusMultiMood(kSlimeExpId, false) * (1 + cm.Line19Buff);
  return b * (1 + d * std::pow(1.0025, trm.RomosDungeonBonusesLevel) * std::pow(1.01, trm.RomosSlimeExpLevel)) * w;
}

double SlimeAdventures::ExpPS(std::int32_t Stage, bool offline) const {
  if (SlimeParty.empty()) return 0;
  const double h = EnemyHealthAtStage(Stage);
  return h * 2 * BaseSlimeXPPerSecond(offline) * 0.025 * (1 + 0.05 * Level(PU_MOREEXP)) /
         static_cast<double>(SlimeParty.size()) / (h / SlimePartyDPS() + RespawnWait());
}

double SlimeAdventures::EnemyHealthAtStage(std::int32_t Stage) {
  const double s = Stage;
  return 30 * std::pow(s, s / 50 + 3);
}

double SlimeAdventures::SlimeLevelCost(std::int32_t level) {
  const double l = level;
  const double c = (300 * l + 1000) * std::pow(l, l / 100 + 1);
  return level < 500 ? c : std::pow(c, (l - 500) / 1000 + 1);
}

}  // namespace vork
