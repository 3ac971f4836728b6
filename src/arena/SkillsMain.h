// SkillsMain (arena): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class SkillsMain : public platform::Component {
 public:
  // Reincarnation: the mana put into the ten arena skills goes; levels and experience stay.
  void EmptySkillPools() {
    WarAtkMana = DSAtkMana = WarCritChanceMana = DSFreezeChanceMana = WarCritDmgMana = DSFreezeDurationMana =
        WarSpeedMana = DSSpeedMana = WarExpMana = DSExpMana = BigValue(0);
  }

  // Saved.
  double SkillActive = 0;
  std::int32_t WarAtkLevel = 0;
  BigValue WarAtkMana;
  double WarAtkCurrentExp = 0;
  double WarAtkExpToLevel = 0;
  std::int32_t DSAtkLevel = 0;
  BigValue DSAtkMana;
  double DSAtkCurrentExp = 0;
  double DSAtkExpToLevel = 0;
  std::int32_t WarCritChanceLevel = 0;
  BigValue WarCritChanceMana;
  double WarCritChanceCurrentExp = 0;
  double WarCritChanceExpToLevel = 0;
  std::int32_t DSFreezeChanceLevel = 0;
  BigValue DSFreezeChanceMana;
  double DSFreezeChanceCurrentExp = 0;
  double DSFreezeChanceExpToLevel = 0;
  std::int32_t WarCritDmgLevel = 0;
  BigValue WarCritDmgMana;
  double WarCritDmgCurrentExp = 0;
  double WarCritDmgExpToLevel = 0;
  std::int32_t DSFreezeDurationLevel = 0;
  BigValue DSFreezeDurationMana;
  double DSFreezeDurationCurrentExp = 0;
  double DSFreezeDurationExpToLevel = 0;
  std::int32_t WarSpeedLevel = 0;
  BigValue WarSpeedMana;
  double WarSpeedCurrentExp = 0;
  double WarSpeedExpToLevel = 0;
  std::int32_t DSSpeedLevel = 0;
  BigValue DSSpeedMana;
  double DSSpeedCurrentExp = 0;
  double DSSpeedExpToLevel = 0;
  std::int32_t WarExpLevel = 0;
  BigValue WarExpMana;
  double WarExpCurrentExp = 0;
  double WarExpExpToLevel = 0;
  std::int32_t DSExpLevel = 0;
  BigValue DSExpMana;
  double DSExpCurrentExp = 0;
  double DSExpExpToLevel = 0;
  std::int32_t MonsterPitRewardLevel = 0;
  BigValue MonsterPitRewardMana;
  double MonsterPitRewardCurrentExp = 0;
  double MonsterPitRewardExpToLevel = 0;
  std::int32_t ChampionPitRewardLevel = 0;
  BigValue ChampionPitRewardMana;
  double ChampionPitRewardCurrentExp = 0;
  double ChampionPitRewardExpToLevel = 0;
  double SkillsExpBonus = 0;
};

}  // namespace vork
