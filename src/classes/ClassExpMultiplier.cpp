/*
 * Gathers class-experience bonuses from their owners into a plain struct, then multiplies them
 * into one number. Live and offline play differ only in how the struct is filled, so a change to a
 * factor's formula reaches both. The product reads nothing but its inputs.
 */
#include "classes/ClassExpMultiplier.h"

#include <cmath>

#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "companions/WaifuBonusTable.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/base/Utils.h"
#include "darkness/DarknessMain.h"
#include "economy/PowerMana.h"
#include "fishing/CookingMain.h"
#include "platform/CsNumeric.h"
#include "shops/DumpResMain.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {

// Keep the order of the factors: floating-point products can differ in their last digits when
// regrouped.
double ClassExpProduct(const ClassExpInputs& in) {
  // A percentage: 50 gives a factor of 1.5.
  double m = in.pullClassesExp / 100 + 1;
  m *= in.cookingBuff + 1;
  m *= in.row12Perma + 1;
  m *= in.layer18Bonus + 1;
  m *= in.arenaBonus + 1;
  m *= in.companions;
  m *= in.generator;
  // These two bonuses add up inside one factor, so 0.1 and 0.25 would give 1.35, not 1.1 * 1.25 =
  // 1.375.
  m *= in.trophy10 + 1 + in.trophy25;
  m *= in.trophy50 * 0.5 + 1;
  m *= in.trophy150 * 1.5 + 1;
  m *= Utils::Triangle(in.perkLevel) * 0.01 + 1;
  // Used as it stands, so its neutral value is 1; a 0 here would wipe out the whole product.
  m *= in.dumpBonus;
  m *= in.dumpAscend;
  // Compounds by 0.5 % per level: level 0 gives 1, level 100 about 1.65.
  m *= std::pow(1.005, in.romosLevel);
  // Level 200 gives 1.1.
  m *= in.antiGravity / 2000 + 1;
  m *= in.perkUpgrade * 0.1 + 1;
  m *= in.potion;
  // The sub class's item count is whole: one more than it, then a tenth (0.1 without the item, 0.3 with).
  m *= in.role == ClassRole::Main ? in.mainClassItem + 1 : static_cast<double>(cs::WrapAdd(in.subClassItem, 1)) * 0.1;
  return m;
}

// Follows the managers' pointers directly, so they must be set on gm first. Both item fields are
// filled whatever the role, and the product picks one.
ClassExpInputs LiveClassExpInputs(const GameManager& gm, ClassRole role) {
  const TrophyMain& tm = *gm.TM;
  ClassExpInputs in;
  in.role = role;
  in.pullClassesExp = gm.PM->PullClassesExp;
  in.cookingBuff = role == ClassRole::Main ? gm.CM->Line34Buff : gm.CM->Line35Buff;
  in.row12Perma = gm.CM->Row12Perma;
  in.layer18Bonus = gm.SYM->Layer18Bonus;
  in.arenaBonus = gm.AB->ABClassesExpBonus;
  in.companions = gm.WM->GetBonusMultiMood(WaifuBonusIds::CLASSEXP, false);
  in.generator = gm.POM->ClassesBonus;
  in.trophy10 = tm.ClassesExp10Bonus;
  in.trophy25 = tm.ClassesExp25Bonus;
  in.trophy50 = tm.ClassesExp50Bonus;
  in.trophy150 = tm.ClassesExp150Bonus;
  in.perkLevel = gm.PP->ClassesExpPerk;
  in.dumpBonus = gm.DRM->ClassesExpDumpBonus;
  in.dumpAscend = gm.DRM->ClassesExpDumpBonusAscend;
  in.romosLevel = gm.TRM->RomosClassExpLevel;
  in.antiGravity = gm.DAM->ClassesAGLevel;
  in.perkUpgrade = gm.PP->ClassesExpBonus;
  in.potion = gm.SS->SoulClassesTimeBonus;
  in.mainClassItem = gm.SS->SoulMainClassExp;
  in.subClassItem = gm.SS->SoulSubClassExp;
  return in;
}

ClassExpInputs OfflineClassExpInputs(const GameManager& gm, ClassRole role) {
  // Starting from the live inputs means whatever isn't replaced below keeps its value at the
  // moment of the call.
  ClassExpInputs in = LiveClassExpInputs(gm, role);
  in.cookingBuff = role == ClassRole::Main ? gm.CM->Line34Buffb : gm.CM->Line35Buffb;
  in.companions = gm.WM->GetBonusMultiMood(WaifuBonusIds::CLASSEXP, true);
  in.potion = gm.SS->SoulClassesTimeBonusb;
  return in;
}

}  // namespace vork
