// The runner's bounded log: the lines of one moment are found again however many came before, and a save that
// fails at the end of a run prints the game's own reason, with or without --log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunServices.h"
#include "game/GameScene.h"
#include "game/StartUpRun.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/Runtime.h"
#include "save/GameDataManager.h"
#include "save/SaveManager.h"

namespace vork::cli {
namespace {

TEST(RunLog, TheLinesSinceAMarkAreTheKeptOnesWrittenAfterIt) {
  RecentLog log;
  for (int k = 0; k < 1005; ++k) log.Write(platform::LogLevel::Info, "line " + std::to_string(k));
  EXPECT_EQ(log.Lines().size(), RecentLog::kKeptLines);
  EXPECT_EQ(log.Since(1002), (std::vector<std::string>{"line 1002", "line 1003", "line 1004"}));
  EXPECT_EQ(log.Since(log.Written()), std::vector<std::string>{});
  const std::vector<std::string> all = log.Since(0);  // the first five are gone
  ASSERT_EQ(all.size(), RecentLog::kKeptLines);
  EXPECT_EQ(all.front(), "line 5");
}

// The game's reason reaches the bounded log through its log window, as in a run.
TEST(RunLog, AFailedSaveAtTheEndPrintsTheGamesReasonWithOrWithoutTheLog) {
  platform::Runtime runtime(MakeRunServices(1));
  platform::Runtime::SetCurrent(&runtime);
  const auto& log = static_cast<const RecentLog&>(*runtime.services().log);
  RunStartUp(runtime, 1.0f / 30, [] {});
  ASSERT_NE(GameSceneSaves(runtime), nullptr);
  GameSceneManagers partial = GameScene::Find(runtime);
  GameDataManager& data = *partial.Get<GameDataManager>();
  partial.Set(static_cast<Story*>(nullptr));
  data.SetManagers(partial);

  const std::uint64_t mark = log.Written();
  ASSERT_FALSE(GameSceneSaves(runtime)->BuildCurrentSaveString());
  const std::string reason = "the game scene's Story, which is not loaded; nothing was changed\n";
  const std::string without = SaveFailedText(log, mark, false);
  EXPECT_NE(without.find(reason + "save failed: the game could not be saved (see the lines above)\n"),
            std::string::npos)
      << without;
  EXPECT_EQ(SaveFailedText(log, mark, true), "save failed: the game could not be saved (see the lines above)\n");
  EXPECT_EQ(SaveFailedText(log, log.Written(), false),
            "save failed: the game could not be saved and logged no reason\n");
}

}  // namespace
}  // namespace vork::cli
