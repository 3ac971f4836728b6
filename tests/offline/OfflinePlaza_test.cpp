// The plaza's automatic prestige in the offline pass: its cycles land in the report after the earlier
// sections, paid from the stocks and the mana the load finds.
#include <gtest/gtest.h>

#include <string>

#include "OfflineScene.h"

namespace vork::test {
namespace {

struct PlazaAway : OfflineScene {
  PlazaAway() {
    Get<AcceptChallenge>().Challenge12Completion = 1;
    AutoPrestige& ap = Get<AutoPrestige>();
    ap.AutoPlazaOn = ap.AutoPrestigeOn = 1;
    gm->ManaLimitBD = gm->CurrentManaBD = gm->TotalManaBD = BigValue(1e60);
    for (int kind = 1; kind <= 3; ++kind)
      for (double* stock : Get<PlazaTown>().Stocks(kind)) *stock = 1e12;
  }
};

TEST(OfflinePlaza, ThePassReportsTheWholeCyclesOfTheTimeAwayOnALineOfTheirOwn) {
  PlazaAway s;
  // Twelve 54 s cycles of every maximum open, and 53 s short of a thirteenth; a new game's perk bonus is 1.
  const std::string& report = s.Pass(12 * 54 + 53);
  EXPECT_NE(report.find("\n<b>Offline Plaza Prestiges</b>\n 12 prestiges for 3,408 prestige points.\n\n"),
            std::string::npos)
      << report;
  EXPECT_EQ(s.Get<PlazaPrestige>().PlazaPrestigePerks, 12 * 284.0);
  EXPECT_LT(s.Get<Gathering>().VoidRessource1, 1e12);
}

TEST(OfflinePlaza, WithTheAutomaticPrestigeOffTheSectionWritesOnlyTheGatheringHeading) {
  PlazaAway s;
  s.Get<AutoPrestige>().AutoPrestigeOn = 0;
  offline::GatheringAndPlazaPrestige(s.PassOf(86400));
  EXPECT_EQ(s.report, "\nGathering (work with auto spirit only).\n");
  EXPECT_EQ(s.Get<PlazaPrestige>().PlazaPrestigePerks, 0.0);
}

}  // namespace
}  // namespace vork::test
