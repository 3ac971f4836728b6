// The save system's result and request values are fixed numbers, and log lines print them by name.
#include <gtest/gtest.h>

#include "save/format/SaveEnums.h"

namespace vork {
namespace {

TEST(SaveEnumsTest, ValuesAndNames) {
  // Row order matters here: the loop below takes a row's index as the number its value must have,
  // so LoadSuccess in the seventh row must be 6. A new result belongs at the row matching its
  // number.
  const std::pair<SaveLoadResult, const char*> results[] = {
      {SaveLoadResult::OfflineSaveSuccess, "OfflineSaveSuccess"},
      {SaveLoadResult::OnlineSaveSuccess, "OnlineSaveSuccess"},
      {SaveLoadResult::OfflineSaveFailure, "OfflineSaveFailure"},
      {SaveLoadResult::OnlineSaveFailure, "OnlineSaveFailure"},
      {SaveLoadResult::OnlineSaveThrottle, "OnlineSaveThrottle"},
      {SaveLoadResult::InvalidImportVersion, "InvalidImportVersion"},
      {SaveLoadResult::LoadSuccess, "LoadSuccess"},
      {SaveLoadResult::LoadFailure, "LoadFailure"},
      {SaveLoadResult::NoSaveFound, "NoSaveFound"},
  };
  for (std::size_t i = 0; i < std::size(results); ++i) {
    EXPECT_EQ(static_cast<int>(results[i].first), static_cast<int>(i));
    EXPECT_EQ(ToString(results[i].first), results[i].second);
  }
  // 12 lies past the last named result, NoSaveFound at 8, so the text falls back to the plain
  // number.
  EXPECT_EQ(ToString(static_cast<SaveLoadResult>(12)), "12");
  // 131 is 128 + 2 + 1, the three flags combined in the next check.
  EXPECT_EQ(static_cast<int>(SaveLoadStatus::AutoSave), 131);
  EXPECT_EQ(SaveLoadStatus::AutoSave,
            SaveLoadStatus::IsAutoSave | SaveLoadStatus::WaitingForOnlineSave | SaveLoadStatus::WaitingForOfflineSave);
  EXPECT_EQ(SaveLoadStatus::SaveAndExport, SaveLoadStatus::WaitingForExport | SaveLoadStatus::WaitingForOfflineSave);
  EXPECT_EQ(static_cast<int>(SaveLoadStatus::WaitingForServerTime), 64);
  EXPECT_EQ(ToString(SaveLoadStatus::WaitingForOfflineSave), "WaitingForOfflineSave");
  // A combination with a name of its own prints that name, not the list of its flags.
  EXPECT_EQ(ToString(SaveLoadStatus::SaveAndExport), "SaveAndExport");
  EXPECT_EQ(ToString(SaveLoadStatus::Ready), "Ready");
  // This pair has no name of its own, so its flags are listed. An OR keeps no operand order, so
  // the list's order comes from ToString.
  EXPECT_EQ(ToString(SaveLoadStatus::WaitingForOnlineSave | SaveLoadStatus::WaitingForOfflineSave),
            "WaitingForOfflineSave, WaitingForOnlineSave");
  // 131 does not contain bit 64, so clearing it changes nothing and the combined name still
  // matches.
  EXPECT_EQ(ToString(SaveLoadStatus::AutoSave & ~SaveLoadStatus::WaitingForServerTime), "AutoSave");
  EXPECT_TRUE(HasFlag(SaveLoadStatus::AutoSave, SaveLoadStatus::WaitingForOnlineSave));
  // SaveAndExport shares only the offline flag with AutoSave, so asking for the online one must
  // fail.
  EXPECT_FALSE(HasFlag(SaveLoadStatus::SaveAndExport, SaveLoadStatus::WaitingForOnlineSave));
}

}  // namespace
}  // namespace vork
