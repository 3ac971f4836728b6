/*
 * Cuts a save string in two and lets the metadata judge the record: first the test flag, then the
 * MD5 of the decoded record bytes, then deserialization, then equal save times in both parts. A
 * failed check goes to EndLoad, which drops both objects, so a half-verified save does not stay
 * held.
 */
#include "save/format/LoadedGame.h"

#include <string>

#include "save/format/Base64.h"
#include "save/format/Md5.h"
#include "save/format/SaveError.h"
#include "save/format/SaveLog.h"
#include "save/format/SaveUtilities.h"

namespace vork {

bool LoadedGame::LoadCombinedSave(std::string_view combined) {
  std::size_t pieces = 1;
  // Pieces are separators plus one: "a_b" gives 2, "ab" gives 1, "a_b_c" gives 3. The standard
  // Base64 alphabet has no underscore, so one cannot belong to a part.
  for (const char c : combined) pieces += c == '_' ? 1 : 0;
  if (pieces != 2) {
    SaveLog::Log("Combined Failure: " + std::to_string(pieces) + " != 2");
    EndLoad(SaveLoadResult::LoadFailure);
    return false;
  }
  const std::size_t cut = combined.find('_');
  Load(combined.substr(0, cut), combined.substr(cut + 1));
  return true;
}

std::shared_ptr<SaveMetaData> LoadedGame::ProcessMetaDataString(std::string_view text) {
  if (text.empty()) return nullptr;
  std::vector<std::uint8_t> bytes;
  try {
    bytes = Base64Decode(text);
  } catch (const SaveError& e) {
    SaveLog::LogWarning(SaveLog::Quote(e.what()));
    return nullptr;
  }
  return SaveUtilities::Deserialize<SaveMetaData>(bytes);
}

void LoadedGame::Load(std::string_view metaDataString, std::string_view mainSaveString) {
  if (mainSaveString.empty() || (metaDataString.empty() && !metaData)) {
    SaveLog::Log("metaDataString isNullOrEmtpy : " + SaveLog::Quote(mainSaveString) + " : " +
                 SaveLog::Quote(metaDataString) + " && metaData == " + (metaData ? "SaveMetaData" : ""));
    return EndLoad(SaveLoadResult::LoadFailure);
  }
  // A failed decode replaces metadata already held with null, so older metadata cannot vouch for
  // the new record.
  if (!metaDataString.empty()) metaData = ProcessMetaDataString(metaDataString);
  if (!metaData) {
    SaveLog::Log("metaData == null after process");
    return EndLoad(SaveLoadResult::LoadFailure);
  }
  if (metaData->testSave) {
    SaveLog::Log("Test Build Save not allowed on non-test builds.");
    return EndLoad(SaveLoadResult::LoadFailure);
  }
  std::vector<std::uint8_t> recordBytes;
  try {
    // The digest covers these bytes, not the Base64 text, and must match before Deserialize parses
    // them.
    recordBytes = Base64Decode(mainSaveString);
  } catch (const SaveError& e) {
    SaveLog::Log("exception converting mainSaveBytes: " + SaveLog::Quote(e.what()));
    return EndLoad(SaveLoadResult::LoadFailure);
  }
  // A stored checksum shorter than the digest fails at its first missing byte (shown as 0).
  const auto digest = Md5(recordBytes);
  const auto& stored = metaData->checksum;
  for (std::size_t i = 0; i < digest.size(); ++i) {
    // A null checksum counts as missing from index 0 and so fails on the first pass.
    const bool present = stored && i < stored->size();
    if (present && (*stored)[i] == digest[i]) continue;
    SaveLog::Log("Checksum fail: char " + std::to_string(i) + " " + std::to_string(digest[i]) + " " +
                 std::to_string(present ? (*stored)[i] : 0));
    return EndLoad(SaveLoadResult::LoadFailure);
  }
  mainData = SaveUtilities::Deserialize<GameData>(recordBytes);
  if (!mainData) {
    SaveLog::Log("Deserialize fail: ");
    return EndLoad(SaveLoadResult::LoadFailure);
  }
  // Only the ticks are compared; a differing date-time kind does not fail the load.
  if (mainData->SaveTime.ticks != metaData->saveTime.ticks) {
    SaveLog::Log("data save times do not match: " + mainData->SaveTime.ToDateTimeText() + " vs " +
                 metaData->saveTime.ToDateTimeText());
    return EndLoad(SaveLoadResult::LoadFailure);
  }
  EndLoad(SaveLoadResult::LoadSuccess);
}

void LoadedGame::EndLoad(SaveLoadResult loadResult) {
  result = loadResult;
  if (loadResult != SaveLoadResult::LoadSuccess) {
    metaData.reset();
    mainData.reset();
  }
  loaded = loadResult == SaveLoadResult::LoadSuccess;
  // Called last, so the callback sees the final state: after a failure both pointers are null and
  // ValidSave gives false.
  if (callback) callback(loadResult);
}

}  // namespace vork
