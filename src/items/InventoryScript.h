// InventoryScript (items and inventory): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <memory>

#include "core/base/Persisted.h"
#include "platform/Component.h"
#include "save/format/SaveRecords.h"

namespace vork {

class InventoryScript : public platform::Component {
 public:
  static InventoryScript* MyInstance();  // the scene's InventoryScript, or none; never makes one

  // Saved.
  std::int32_t SortFilter = 0;  // selected index of the sort dropdown

  // The ten loadouts (saved in the wrapper as loadouts); null until first made.
  NetArray<std::shared_ptr<LoadoutData>> _LoadOuts;
};

}  // namespace vork
