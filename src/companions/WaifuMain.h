// WaifuMain (slime companions, slime adventure and alchemy): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/Persisted.h"
#include "platform/Component.h"
#include "save/format/SaveRecords.h"

namespace vork {

struct GameSceneManagers;
class AutoFeeder;

class WaifuMain : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  static WaifuMain* i();                                // the scene's WaifuMain, made on first use when there is none

  AutoFeeder* AutofeederGO = nullptr;  // the auto feeder, set in the scene

  // Saved.
  std::int32_t AncestryLevel = 0;
  double AncestryExp = 0;
  double TotalTickTime = 0;  // saved as TotalAncestryTime
  double OfflineTime = 0;    // saved as WaifuOffline
  NetArray<std::int32_t> frankenSlimeBonuses =
      MakeNetArray<std::int32_t>(std::vector<std::int32_t>(50));  // saved as frankenbonus

  // The current companion, the slime pit and the museum (saved as CurrentWaifu, HaremWaifu, MuseumWaifu).
  std::shared_ptr<WaifuData> currentWaifu;
  std::vector<std::shared_ptr<WaifuData>> harem;
  std::vector<std::shared_ptr<WaifuData>> museum;
  bool waifuMode = false;  // saved as WaifuMode, 1 when set
};

}  // namespace vork
