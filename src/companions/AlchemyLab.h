// AlchemyLab (slime companions, slime adventure and alchemy): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/Persisted.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class RecipeList;

class AlchemyLab : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  static AlchemyLab* i();                               // the scene's AlchemyLab, made on first use when there is none

  RecipeList* KnownRecipes = nullptr;  // the recipe book, set in the scene

  // Saved.
  NetArray<double> SlimeJuices = MakeNetArray<double>(std::vector<double>(8));      // saved as ALabSlimeJuices
  NetArray<std::int32_t> potionMix = MakeNetArray<std::int32_t>({-1, -1, -1});      // saved as ALabpotionMix
  double MixQueueLength = 0;                                                        // saved as ALabMixQueueLength
  double mixProgress = 0;                                                           // saved as ALabmixProgress
  double mixComplete = 0;                                                           // saved as ALabmixComplete
  NetArray<double> completedMixes = MakeNetArray<double>(std::vector<double>(40));  // saved as ALabCompletedMixes
  double making = 0;                                                                // saved as ALabmaking
  double TimeWarp = 0;                                                              // saved as ALabTimeWarp
  bool Mixing = false;                                                              // saved as ALabMixing
  std::int32_t UMuseumBonus = 0;
  bool ReverseColor = false;  // the save holds the value before ToggleWheel negates it back
  std::int32_t PrestigeCount = 0;
  std::int32_t MinorPrestige = 0;  // saved as MinorPrestiges
  std::int32_t USlimePartySlot = 0;
  std::int32_t UFasterMixing = 0;
  std::int32_t USlimeExp = 0;
  std::int32_t UGatherRes = 0;
  std::int32_t USlimeDamage = 0;
  std::int32_t UTrainingExp = 0;
  std::int32_t UBFSkellySum = 0;
  std::int32_t UReincarnation = 0;
  std::int32_t UPerks = 0;
  std::int32_t UBFGoblinSum = 0;
  std::int32_t UDemonEssenceBoost = 0;
  std::int32_t USlimeJuiceGain = 0;
  std::int32_t UBFSuccubiSum = 0;
  std::int32_t USlimeBonusBonus = 0;
  std::int32_t UBFCyclopSum = 0;
  std::int32_t UBFAngelSum = 0;
  std::int32_t UWorldBoss3 = 0;
  std::int32_t USlimeLab = 0;
  std::int32_t USLExp = 0;
  std::int32_t USLJuice = 0;
  std::int32_t USLSlimeEssence = 0;
  std::int32_t USLSlimeBonus = 0;
  std::int32_t USLAlchemyBonus = 0;
  std::int32_t USlimeDungeon = 0;
  std::int32_t UAutoPrestigeSlimes = 0;
  std::int32_t SortFilterDD = 0;  // saved as AlchSortFilter; selected index of the sort dropdown
  bool ShowColorChange = false;   // saved as ShowColorMixes
  std::int32_t ColorBlindMode = 0;
};

}  // namespace vork
