// DarknessMain (darkness): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class DarknessShop;

class DarknessMain : public platform::Component {
 public:
  // Reincarnation: the shadows in the cloning lab go.
  void ClearShadows() { BabyCreationCurrentShadow = DarkMatterCreationCurrentShadow = 0; }
  // Reincarnation: the dark matter, held and invested in the ten anti-gravity and six black-hole slots.
  void ClearDarkMatter();
  // Reincarnation: each anti-gravity slot's experience goes and its level keeps 10 % per level of its
  // darkness-shop upgrade (halves to even); the black-hole slots stay.
  void ResetAntiGravity(const DarknessShop& shop);

  // Saved.
  double CurrentBabyShadow = 0;
  double TotalBabyShadow = 0;
  double CurrentDarkMatter = 0;
  double TotalDarkMatter = 0;
  double DarkMatterCap = 0;
  double DarkMatterCapCreation = 0;
  double DarkMatterCapIncrease = 0;
  double DarkMatterRefill = 0;
  double DarkMatterRefillIncrease = 0;
  double DarkMatterRefillTimer = 0;
  double DarkMatterRefillTimerCurrent = 0;
  std::int32_t BabyCreationLevel = 0;
  double BabyCreationCurrentShadow = 0;
  double BabyCreationCurrentExp = 0;
  double BabyCreationRequiredExp = 0;
  double DarkMatterCreationCurrentShadow = 0;
  double DarkMatterCreationCurrentExp = 0;
  double DarkMatterCreationRequiredExp = 0;
  double BabyDarkMatterRefillCurrentBaby = 0;
  double BabyDarkMatterRefillCurrentExp = 0;
  double BabyDarkMatterRefillRequiredExp = 0;
  double BabyDarkMatterCapCurrentBaby = 0;
  double BabyDarkMatterCapCurrentExp = 0;
  double BabyDarkMatterCapRequiredExp = 0;
  double BabyAntigravityBoostCurrentBaby = 0;
  double BabyAntigravityBoostCurrentExp = 0;
  double BabyAntigravityBoostRequiredExp = 0;
  double AntiGravityBoost = 0;
  float CloningLabTick = 0;
  double TotalBHLevel = 0;
  double AntigravityBonus = 0;
  double OffDefCurrentDarkMatter = 0;
  double OffDefAGCurrentExp = 0;
  double OffDefAGRequiredExp = 0;
  double OffDefAGLevel = 0;
  double MeditationCurrentDarkMatter = 0;
  double MeditationAGCurrentExp = 0;
  double MeditationAGRequiredExp = 0;
  double MeditationAGLevel = 0;
  double GoldCurrentDarkMatter = 0;
  double GoldAGCurrentExp = 0;
  double GoldAGRequiredExp = 0;
  double GoldAGLevel = 0;
  double ExpCurrentDarkMatter = 0;
  double ExpAGCurrentExp = 0;
  double ExpAGRequiredExp = 0;
  double ExpAGLevel = 0;
  double DungeonCurrentDarkMatter = 0;
  double DungeonAGCurrentExp = 0;
  double DungeonAGRequiredExp = 0;
  double DungeonAGLevel = 0;
  double ManaPowCurrentDarkMatter = 0;
  double ManaPowAGCurrentExp = 0;
  double ManaPowAGRequiredExp = 0;
  double ManaPowAGLevel = 0;
  double ManaRefCurrentDarkMatter = 0;
  double ManaRefAGCurrentExp = 0;
  double ManaRefAGRequiredExp = 0;
  double ManaRefAGLevel = 0;
  double ClassesCurrentDarkMatter = 0;
  double ClassesAGCurrentExp = 0;
  double ClassesAGRequiredExp = 0;
  double ClassesAGLevel = 0;
  double SynV2CurrentDarkMatter = 0;
  double SynV2AGCurrentExp = 0;
  double SynV2AGRequiredExp = 0;
  double SynV2AGLevel = 0;
  double EssenceCurrentDarkMatter = 0;
  double EssenceAGCurrentExp = 0;
  double EssenceAGRequiredExp = 0;
  double EssenceAGLevel = 0;
  float AntiGravityTick = 0;
  double DemonsBonusCurrentDarkMatterCap = 0;
  double DemonsBonusRequiredDarkMatterCap = 0;
  double DemonsBonusAGCurrentExp = 0;
  double DemonsBonusAGRequiredExp = 0;
  double DemonsBonusAGLevel = 0;
  double ConjuringBonusCurrentDarkMatterCap = 0;
  double ConjuringBonusRequiredDarkMatterCap = 0;
  double ConjuringBonusAGCurrentExp = 0;
  double ConjuringBonusAGRequiredExp = 0;
  double ConjuringBonusAGLevel = 0;
  double DungeonBonusCurrentDarkMatterCap = 0;
  double DungeonBonusRequiredDarkMatterCap = 0;
  double DungeonBonusAGCurrentExp = 0;
  double DungeonBonusAGRequiredExp = 0;
  double DungeonBonusAGLevel = 0;
  double AlchemyBonusCurrentDarkMatterCap = 0;
  double AlchemyBonusRequiredDarkMatterCap = 0;
  double AlchemyBonusAGCurrentExp = 0;
  double AlchemyBonusAGRequiredExp = 0;
  double AlchemyBonusAGLevel = 0;
  double SlimesBonusCurrentDarkMatterCap = 0;
  double SlimesBonusRequiredDarkMatterCap = 0;
  double SlimesBonusAGCurrentExp = 0;
  double SlimesBonusAGRequiredExp = 0;
  double SlimesBonusAGLevel = 0;
  double GeneratorBonusCurrentDarkMatterCap = 0;
  double GeneratorBonusRequiredDarkMatterCap = 0;
  double GeneratorBonusAGCurrentExp = 0;
  double GeneratorBonusAGRequiredExp = 0;
  double GeneratorBonusAGLevel = 0;
  float BlackHoleTick = 0;
};

}  // namespace vork
