// LoadedGame: one save being read and verified. This holds the reader of the save string: it splits the
// string, decodes and checks both parts and keeps the metadata and the record on success. Nothing of the
// game state changes here.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/DateTime.h"
#include "save/format/GameData.h"
#include "save/format/SaveEnums.h"
#include "save/format/SaveMetaData.h"

namespace vork {

class LoadedGame {
 public:
  using Callback = std::function<void(SaveLoadResult)>;

  std::shared_ptr<SaveMetaData> metaData;
  std::shared_ptr<GameData> mainData;
  bool loaded = false;
  SaveLoadResult result = SaveLoadResult::OfflineSaveSuccess;
  Callback callback;
  bool importingSave = true;
  // Set by the save manager: the record went through the version upgrade, and the save was copied into the
  // game. Each happens once per slot, whatever answers arrive later.
  bool upgraded = false;
  bool applied = false;

  bool ValidSave() const { return loaded && mainData != nullptr; }
  // The record's save time, or the earliest date-time when there is no record.
  platform::DateTime GetSaveTime() const { return mainData ? mainData->SaveTime : platform::DateTime{}; }
  const std::shared_ptr<GameData>& Data() const { return mainData; }
  const std::shared_ptr<SaveMetaData>& MetaData() const { return metaData; }
  SaveLoadResult LoadResult() const { return result; }

  // Splits a whole save string at every "_". Exactly two pieces go to Load and give true (the outcome
  // arrives through EndLoad); any other count logs "Combined Failure: " and ends the load with LoadFailure.
  bool LoadCombinedSave(std::string_view combined);

  // Decodes a metadata part; nullptr for an empty text, a Base64 error (logged as a warning) or a stream
  // that holds no SaveMetaData.
  static std::shared_ptr<SaveMetaData> ProcessMetaDataString(std::string_view text);

  // The reader: checks the two parts in a fixed order and ends the load with LoadSuccess or, after one log
  // line naming the failed check, LoadFailure. An empty metaDataString uses the metadata already held.
  void Load(std::string_view metaDataString, std::string_view mainSaveString);

  // Records the outcome, drops metadata and record on anything but LoadSuccess, and calls the callback.
  void EndLoad(SaveLoadResult loadResult);
};

}  // namespace vork
