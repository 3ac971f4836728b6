// A scene's game through the save string, as the game writes and reads it: for the tests that save, load and
// go on. A scene is any with its managers in `m` (a HeadlessScene or a folder's own).
#pragma once

#include <memory>
#include <string>

#include "platform/DateTime.h"
#include "save/GameDataManager.h"
#include "save/SaveManager.h"
#include "save/format/GameData.h"
#include "save/format/LoadedGame.h"

namespace vork::test {

// The time a test's save is stamped with unless the test gives its own.
inline const platform::DateTime kTestSaveTime = platform::DateTime::FromParts(2026, 12, 27, 12, 0, 0);

// The scene's save string, stamped `at`; empty when the scene gives no record.
template <class Scene>
std::string SaveStringOf(Scene& s, const platform::DateTime& at = kTestSaveTime) {
  GameDataManager& gdm = *s.m.template Get<GameDataManager>();
  gdm.SetManagers(s.m);
  const std::shared_ptr<GameData> record = gdm.GetDataSnapshot();
  if (!record) return {};
  return SaveManager().BuildSaveString(*record, at);
}

// The record read back from a save string, or none when the game refuses it.
inline std::shared_ptr<GameData> RecordOf(const std::string& saveString) {
  LoadedGame loaded;
  loaded.LoadCombinedSave(saveString);
  return loaded.ValidSave() ? loaded.mainData : nullptr;
}

// The scene's record through its save string stamped `at`, or none.
template <class Scene>
std::shared_ptr<GameData> ThroughASaveString(Scene& s, const platform::DateTime& at = kTestSaveTime) {
  return RecordOf(SaveStringOf(s, at));
}

// Loads a record into the scene as the game's loader copies a save in; false when the game refuses it.
template <class Scene>
bool LoadRecordInto(Scene& into, const GameData& record) {
  GameDataManager& gdm = *into.m.template Get<GameDataManager>();
  gdm.SetManagers(into.m);
  return gdm.LoadDataFromSnapshot(record);
}

}  // namespace vork::test
