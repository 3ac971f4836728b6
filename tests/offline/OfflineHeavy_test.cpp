// The heaviest state the pass meets (HeavyState.h, the benchmark's): thirty days write every built section in
// its order, land every idle catch and bank the time.
#include <gtest/gtest.h>

#include <string>

#include "HeavyState.h"
#include "OfflineScene.h"

namespace vork::test {
namespace {

TEST(OfflineHeavy, ThirtyDaysOnTheHeaviestStateWriteEverySectionInItsOrder) {
  OfflineScene s;
  heavy::OpenEveryGate(s.m);
  const std::string& report = s.Pass(30 * 86400.0);
  // Fragments are matched as they stand, line breaks included: the break before "Adventure" keeps
  // that entry from matching inside "Slime Adventure", where a space comes first.
  const char* headings[] = {"Mana & Spirit.",
                            "Spell Gain.\n",
                            "\nDemons meditation.\n",
                            "\nBaby Demons.\n",
                            "\nGenerator.\n",
                            "\nDungeons.\n",
                            "\nMinion Factory.\n",
                            "\nMinion Lab.\n",
                            "\nSlime Lab.\n",
                            "\nAdventure",
                            "\nGathering (work with auto spirit only).\n",
                            "Offline Plaza Prestiges</b>\n",
                            "\nFishing\n",
                            "\nClasses\n",
                            "\nSynergy\n",
                            "\nSlime Adventure\n",
                            "\nArena Skills\n"};
  std::size_t at = 0;
  for (const char* heading : headings) {
    SCOPED_TRACE(heading);
    // Each search starts where the previous heading was found, so a section written too early
    // counts as missing, just like one never written. The assertion then ends the test, and the
    // state checks below don't run.
    const std::size_t found = report.find(heading, at);
    ASSERT_NE(found, std::string::npos) << report;
    at = found;
  }
  // Thirty days are 30 * 1440 = 43,200 minutes; the total of 2,592,000 pinned below therefore
  // means 60 catches a minute, and a change to kFishPerMinute must change that literal too.
  EXPECT_EQ(s.Get<FishingMain>().FishTotalQty, 30 * 1440 * heavy::kFishPerMinute);
  EXPECT_NE(report.find("Total: 2592000\n"), std::string::npos);
  // From here on only lower bounds are checked, so different yields still pass as long as each
  // section credits something.
  EXPECT_GT(s.Get<BattlefieldMain>().BattlefieldTimeWarp, 0);
  EXPECT_GT(s.Get<ClassesMain>().DruidCurrentExp, 0);
  EXPECT_GT(s.gm->SYM->Layer21Level, 1) << "the last layer levels too";
  EXPECT_GT(s.gm->SA->SlimeParty[0]->experience, 0);
  EXPECT_GT(s.gm->SM->WarAtkLevel, 0) << "the arena skills train on their mana";
}

}  // namespace
}  // namespace vork::test
