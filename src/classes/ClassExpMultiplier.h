// The class-experience multiplier: one product of eighteen factors that other features own. The live game
// reads them every 0.1 s (ClassesMain::ClassesStates); the offline pass fills the same inputs with its own
// companion query, potion average and cooking buffs and takes the same product.
#pragma once

#include <cstdint>

namespace vork {

class GameManager;

enum class ClassRole : std::uint8_t { Main, Sub };

// Each input as its owner holds it; the product turns each into its factor.
struct ClassExpInputs {
  ClassRole role = ClassRole::Main;
  double pullClassesExp = 0;  // MinionMain.PullClassesExp, percent
  double cookingBuff = 0;     // CookingMain.Line34Buff for the main class, Line35Buff for the sub
  double row12Perma = 0;      // CookingMain.Row12Perma
  double layer18Bonus = 0;    // SynergyMain.Layer18Bonus
  double arenaBonus = 0;      // ArenaBonus.ABClassesExpBonus
  double companions = 1;      // WaifuMain.GetBonusMultiMood(42, offline): a plain factor
  double generator = 1;       // PowerMana.ClassesBonus: a plain factor
  double trophy10 = 0, trophy25 = 0, trophy50 = 0, trophy150 = 0;  // TrophyMain.ClassesExp...Bonus
  double perkLevel = 0;                                            // PlazaPrestige.ClassesExpPerk
  double dumpBonus = 1;                                            // DumpResMain.ClassesExpDumpBonus: a plain factor
  double dumpAscend = 1;          // DumpResMain.ClassesExpDumpBonusAscend: a plain factor
  double romosLevel = 0;          // TributeMain.RomosClassExpLevel
  double antiGravity = 0;         // DarknessMain.ClassesAGLevel
  double perkUpgrade = 0;         // PlazaPrestige.ClassesExpBonus
  double potion = 1;              // SoulShop.SoulClassesTimeBonus (offline: its average): a plain factor
  double mainClassItem = 0;       // SoulShop.SoulMainClassExp (main only)
  std::int32_t subClassItem = 0;  // SoulShop.SoulSubClassExp (sub only)
};

// The factors multiplied left to right in their fixed order.
double ClassExpProduct(const ClassExpInputs& in);

// The inputs as the features hold them now, in play (the companion query's live form).
ClassExpInputs LiveClassExpInputs(const GameManager& gm, ClassRole role);
// The time away's inputs: the companion query's offline form, the averaged cooking buff and potion.
ClassExpInputs OfflineClassExpInputs(const GameManager& gm, ClassRole role);

}  // namespace vork
