// PlazaTown (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>

#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class PlazaTown : public platform::Component {
 public:
  // The twelve levels challenges 13 and 14 set aside (aqueduct, magic circle, genetic laboratory, training
  // dummy, scout camp, ancient library, demon market, then the saved levels of the aqueduct, magic circle,
  // genetic laboratory, training dummy and scout camp): taken at 0 for the run, copied back after it. The
  // hell well, arena, commando post, dwarven workshop and adventurers' guild keep theirs.
  std::array<double, 12> TakeChallengeLevels() {
    std::array<double, 12> kept;
    std::array<double*, 12> l = ChallengeLevels();
    for (std::size_t i = 0; i < l.size(); ++i) {
      kept[i] = *l[i];
      *l[i] = 0;
    }
    return kept;
  }
  void RestoreChallengeLevels(const std::array<double, 12>& kept) {
    std::array<double*, 12> l = ChallengeLevels();
    for (std::size_t i = 0; i < l.size(); ++i) *l[i] = kept[i];
  }
  std::array<double*, 12> ChallengeLevels() {
    return {&AqueductLevel,  &MagicCircleLevel,    &GeneticLaboratoryLevel, &TrainingsDummyLevel,
            &ScoutCampLevel, &AncientLibraryLevel, &DemonMarketLevel,       &AqueductSaveLevel,
            &MagicSaveLevel, &GeneticSaveLevel,    &TrainingSaveLevel,      &ScoutSaveLevel};
  }

  // Saved.
  BigValue HellWellManaLimitCostBD;
  double HellWellGatheringCost = 0;
  double HellWellLevel = 0;
  double HellWellBonus = 0;
  BigValue AqueductManaLimitCostBD;
  double AqueductGatheringCost = 0;
  double AqueductLevel = 0;
  BigValue ArenaManaLimitCostBD;
  double ArenaGatheringCost = 0;
  double ArenaLevel = 0;
  BigValue CommandoPostManaLimitCostBD;
  double CommandoPostGatheringCost = 0;
  double CommandoPostLevel = 0;
  BigValue MagicCircleManaLimitCostBD;
  double MagicCircleGatheringCost = 0;
  double MagicCircleLevel = 0;
  BigValue GeneticLaboratoryManaLimitCostBD;
  double GeneticLaboratoryGatheringCost = 0;
  double GeneticLaboratoryLevel = 0;
  BigValue DwarvenWorkshopManaLimitCostBD;
  double DwarvenWorkshopGatheringCost = 0;
  double DwarvenWorkshopLevel = 0;
  BigValue AdventuresGuildManaLimitCostBD;
  double AdventuresGuildGatheringCost = 0;
  double AdventuresGuildLevel = 0;
  BigValue TrainingsDummyManaLimitCostBD;
  double TrainingsDummyGatheringCost = 0;
  double TrainingsDummyLevel = 0;
  BigValue ScoutCampManaLimitCostBD;
  double ScoutCampGatheringCost = 0;
  double ScoutCampLevel = 0;
  BigValue AncientLibraryManaLimitCostBD;
  double AncientLibraryGatheringCost = 0;
  double AncientLibraryLevel = 0;
  BigValue DemonMarketManaLimitCostBD;
  double DemonMarketGatheringCost = 0;
  double DemonMarketLevel = 0;
  double HellWellSaveLevel = 0;
  double HellWellSaveBonus = 0;
  double AqueductSaveLevel = 0;
  double ArenaSaveLevel = 0;
  double CommandoSaveLevel = 0;
  double MagicSaveLevel = 0;
  double GeneticSaveLevel = 0;
  double DwarvenSaveLevel = 0;
  double AdventureSaveLevel = 0;
  double TrainingSaveLevel = 0;
  double ScoutSaveLevel = 0;
};

}  // namespace vork
