// DumpResMain (shops, trophies, daily reset and events): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class DumpResMain : public platform::Component {
 public:
  // Saved.
  std::int32_t DumpToken = 0;
  std::int32_t PetFoodLevelDump = 0;
  double PetFoodCost = 0;
  std::int32_t PetPointLevel = 0;
  double PetPointCost = 0;
  std::int32_t HellManaLevel = 0;
  double HellManaCost = 0;
  std::int32_t HellSpiritLevel = 0;
  double HellSpiritCost = 0;
  std::int32_t LogLevel = 0;
  double LogCost = 0;
  std::int32_t OreLevel = 0;
  double OreCost = 0;
  std::int32_t GemLevel = 0;
  double GemCost = 0;
  std::int32_t SinLevel = 0;
  double SinCost = 0;
  std::int32_t CosLevel = 0;
  double CosCost = 0;
  std::int32_t TanLevel = 0;
  double TanCost = 0;
  std::int32_t ManaRefillDumpLevel = 0;
  std::int32_t ManaRefillDumpCost = 0;
  double ManaRefillDumpBonus = 1;
  double ManaRefillDumpBonusAscend = 1;
  std::int32_t ManaPowerDumpLevel = 0;
  std::int32_t ManaPowerDumpCost = 0;
  double ManaPowerDumpBonus = 1;
  double ManaPowerDumpBonusAscend = 1;
  std::int32_t GoldDumpLevel = 0;
  std::int32_t GoldDumpCost = 0;
  double GoldDumpBonus = 1;
  double GoldDumpBonusAscend = 1;
  std::int32_t ExpDumpLevel = 0;
  std::int32_t ExpDumpCost = 0;
  double ExpDumpBonus = 1;
  double ExpDumpBonusAscend = 1;
  std::int32_t EssenceDumpLevel = 0;
  std::int32_t EssenceDumpCost = 0;
  double EssenceDumpBonus = 1;
  double EssenceDumpBonusAscend = 1;
  std::int32_t DungeonDamageDumpLevel = 0;
  std::int32_t DungeonDamageDumpCost = 0;
  double DungeonDamageDumpBonus = 1;
  double DungeonDamageDumpBonusAscend = 1;
  std::int32_t PerksDumpLevel = 0;
  std::int32_t PerksDumpCost = 0;
  double PerksDumpBonus = 1;  // multipliers of the plaza's perk gain; 1 until dumped into
  double PerksDumpBonusAscend = 1;
  std::int32_t DEDumpLevel = 0;
  std::int32_t DEDumpCost = 0;
  double DEDumpBonus = 1;  // plain multipliers of the battlefield's Demonic Essence
  double DEDumpBonusAscend = 1;
  std::int32_t ClassesExpDumpLevel = 0;
  std::int32_t ClassesExpDumpCost = 0;
  double ClassesExpDumpBonus = 1;
  double ClassesExpDumpBonusAscend = 1;
  std::int32_t SynergyExpDumpLevel = 0;
  std::int32_t SynergyExpDumpCost = 0;
  double SynergyExpDumpBonus = 1;  // multipliers of the synergy experience; 1 until dumped into
  double SynergyExpDumpBonusAscend = 1;
  double OffDefDumpBonus = 1;
  double OffDefDumpBonusAscend = 1;
  std::int32_t TotalDumpLevel = 0;
  double DumpResetTimer = 0;
  std::int32_t QtyInputAmount = 0;
};

}  // namespace vork
