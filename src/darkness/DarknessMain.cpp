#include "darkness/DarknessMain.h"

#include "darkness/DarknessShop.h"
#include "platform/CsNumeric.h"

namespace vork {

void DarknessMain::ClearDarkMatter() {
  CurrentDarkMatter = TotalDarkMatter = 0;
  OffDefCurrentDarkMatter = MeditationCurrentDarkMatter = GoldCurrentDarkMatter = ExpCurrentDarkMatter = 0;
  DungeonCurrentDarkMatter = ManaPowCurrentDarkMatter = ManaRefCurrentDarkMatter = ClassesCurrentDarkMatter = 0;
  SynV2CurrentDarkMatter = EssenceCurrentDarkMatter = 0;
  DemonsBonusCurrentDarkMatterCap = ConjuringBonusCurrentDarkMatterCap = DungeonBonusCurrentDarkMatterCap = 0;
  AlchemyBonusCurrentDarkMatterCap = SlimesBonusCurrentDarkMatterCap = GeneratorBonusCurrentDarkMatterCap = 0;
}

void DarknessMain::ResetAntiGravity(const DarknessShop& shop) {
  struct Slot {
    double DarknessMain::*level;
    double DarknessMain::*exp;
    double DarknessMain::*required;
    double DarknessShop::*upgrade;
    double m;  // the slot's experience scale
  };
  using M = DarknessMain;
  using S = DarknessShop;
  static constexpr Slot kSlots[] = {
      {&M::OffDefAGLevel, &M::OffDefAGCurrentExp, &M::OffDefAGRequiredExp, &S::OffDefDAUpgrade, 1},
      {&M::MeditationAGLevel, &M::MeditationAGCurrentExp, &M::MeditationAGRequiredExp, &S::MeditationDAUpgrade, 2},
      {&M::GoldAGLevel, &M::GoldAGCurrentExp, &M::GoldAGRequiredExp, &S::GoldDAUpgrade, 5},
      {&M::ExpAGLevel, &M::ExpAGCurrentExp, &M::ExpAGRequiredExp, &S::ExpDAUpgrade, 10},
      {&M::DungeonAGLevel, &M::DungeonAGCurrentExp, &M::DungeonAGRequiredExp, &S::DungeonDAUpgrade, 20},
      {&M::ManaPowAGLevel, &M::ManaPowAGCurrentExp, &M::ManaPowAGRequiredExp, &S::ManaPowDAUpgrade, 50},
      {&M::ManaRefAGLevel, &M::ManaRefAGCurrentExp, &M::ManaRefAGRequiredExp, &S::ManaRefDAUpgrade, 100},
      {&M::ClassesAGLevel, &M::ClassesAGCurrentExp, &M::ClassesAGRequiredExp, &S::ClassesExpDAUpgrade, 200},
      {&M::SynV2AGLevel, &M::SynV2AGCurrentExp, &M::SynV2AGRequiredExp, &S::SynergyV2DAUpgrade, 500},
      {&M::EssenceAGLevel, &M::EssenceAGCurrentExp, &M::EssenceAGRequiredExp, &S::EssenceDAUpgrade, 1000},
  };
  for (const Slot& s : kSlots) {
    this->*s.exp = 0;
    this->*s.level = cs::Round(this->*s.level * (shop.*s.upgrade) * 0.1);
    this->*s.required = this->*s.level * s.m + 100 * s.m;
  }
}

}  // namespace vork
