// Dungeon (stage battle and dungeons): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/Persisted.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class Dungeon : public platform::Component {
 public:
  // Saved.
  double InvestedShadow = 0;
  BigValue AttackCurrentHPBD;
  BigValue AttackMaxHPBD;
  double AttackFloor = 0;
  double AttackShadow = 0;
  double AttackBonus = 0;
  BigValue ManaCurrentHPBD;
  BigValue ManaMaxHPBD;
  double ManaFloor = 0;
  double ManaShadow = 0;
  double ManaBonus = 100;
  BigValue ConjuringCurrentHPBD;
  BigValue ConjuringMaxHPBD;
  double ConjuringFloor = 0;
  double ConjuringShadow = 0;
  double ConjuringBonus = 0;
  BigValue GoldExpCurrentHPBD;
  BigValue GoldExpMaxHPBD;
  double GoldExpFloor = 0;
  double GoldExpShadow = 0;
  double GoldExpBonus = 0;
  BigValue SlaveCurrentHPBD;
  BigValue SlaveMaxHPBD;
  double SlaveFloor = 0;
  double SlaveShadow = 0;
  double SlaveBonus = 0;
  BigValue EssenceCurrentHPBD;
  BigValue EssenceMaxHPBD;
  double EssenceFloor = 0;
  double EssenceShadow = 0;
  double EssenceBonus = 0;
  BigValue GatheringCurrentHPBD;
  BigValue GatheringMaxHPBD;
  double GatheringFloor = 0;
  double GatheringShadow = 0;
  double GatheringBonus = 0;
  BigValue ReincarnationCurrentHPBD;
  BigValue ReincarnationMaxHPBD;
  double ReincarnationFloor = 0;
  double ReincarnationShadow = 0;
  double ReincarnationBonus = 0;
  BigValue SpiritusCurrentHPBD;
  BigValue SpiritusMaxHPBD;
  double SpiritusFloor = 0;
  double SpiritusShadow = 0;
  double SpiritusBonus = 0;
  BigValue BattlefieldDCurrentHPBD;
  BigValue BattlefieldDMaxHPBD;
  double BattlefieldFloor = 0;
  double BattlefieldShadow = 0;
  double BattlefieldBonus = 0;
  BigValue FishingCurrentHPBD;
  BigValue FishingMaxHPBD;
  double FishingFloor = 0;
  double FishingShadow = 0;
  double FishingBonus = 0;
  BigValue SlimesExpCurrentHPBD;
  BigValue SlimesExpMaxHPBD;
  double SlimesExpFloor = 0;
  double SlimesExpShadow = 0;
  double SlimesExpBonus = 0;
  NetArray<std::int32_t> DungeonAutoToggle =
      MakeNetArray<std::int32_t>(std::vector<std::int32_t>(12));  // saved as DungeonAutoToggles
  double TotalDungeonBeat = 0;
};

}  // namespace vork
