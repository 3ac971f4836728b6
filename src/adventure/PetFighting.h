// PetFighting (adventure minion and world bosses): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class MonsterMain;

class PetFighting : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  MonsterMain* MM = nullptr;                            // the adventure monster, set in the scene

  // Saved.
  double OfflineMobKilled = 0;
  double Material1 = 0;
  double Material2 = 0;
  double Material3 = 0;
  double Material4 = 0;
  double Material5 = 0;
  double Material6 = 0;
  std::int32_t UnlockSpecial4 = 0;
  std::int32_t UnlockAdvRod1 = 0;
  std::int32_t UnlockAdvBait3 = 0;
  std::int32_t UnlockAdvBait4 = 0;
  std::int32_t UnlockAdvRod7 = 0;
  std::int32_t UnlockAdvRod10 = 0;
  std::int32_t UnlockAdvBait9 = 0;
  std::int32_t UnlockAdvBait11 = 0;
  std::int32_t UnlockAdvBait13 = 0;
  std::int32_t UnlockAdvBait14 = 0;
  std::int32_t UnlockAdvBait19 = 0;
  std::int32_t UnlockAdvBait21 = 0;
  std::int32_t UnlockAdvBait23 = 0;
  double AdvTimeWarp = 0;
  double AdvTimeWarpLimit = 0;
  std::int32_t AdvTimeWarpOnOff = 0;
  std::int32_t EventCandy = 0;
  double BeastBase = 0;
};

}  // namespace vork
