// The cooking window: its labels and time texts, the fish hovers of the lines, the pages, and the tab on the
// headless screen used with the pointer as a player does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FishingScene.h"
#include "arena/ArenaShop.h"
#include "content/Icons.h"
#include "fishing/CookingTables.h"
#include "platform/Services.h"
#include "save/SaveManager.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace vork::test {
namespace {

TEST(CookingWindow, TimeTextsFollowTheLargestUnit) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {
      {90061, "1 Days 1:01:01"},
      {86400, "1 Days 0:00:00"},
      {3725, "1:02:05"},
      {3600, "1:00:00"},
      {125, "02:05"},
      {60, "01:00"},
      {59.7, "59"},
      {0, "0"},
      {-0.5, "0"},  // not cleared by the countdown yet: the buff has run out
  };
  for (const Case& c : cases) EXPECT_EQ(CookingMain::TimeText(c.seconds), c.text) << c.seconds;
}

TEST(CookingWindow, LabelsAtLevelOne) {
  FishingScene s;
  CookingMain& cm = s.Get<CookingMain>();
  cm.Row1Perma = 0.1;
  cm.Row4Perma = 0.001;
  cm.Row2ExpCurrent = 1500;
  cm.Row2ExpMax = 10000;
  cm.RefreshLabels();
  const CookingDisplay& d = cm.Display;
  EXPECT_EQ(d.CookingLevelText, "Cooking level 1");
  EXPECT_EQ(d.CookingExpText, "Exp: 0 / 15");
  struct Case {
    int line;
    const char* text;
  };
  for (const Case& c : {Case{1, "+10% OFF/DEF"}, Case{4, "+2.5% Mana Refill"}, Case{15, "-2.5% Battlefield HP"},
                        Case{18, "+1.0% Bonus Perks"}, Case{20, "+2% Training Exp"}, Case{29, "+3.0% Pet Point"}})
    EXPECT_EQ(d.LineBuffText[static_cast<std::size_t>(c.line)], c.text) << c.line;
  EXPECT_EQ(d.SLineBuffText[1], "+4% Demons Bonuses");
  EXPECT_EQ(d.SLineBuffText[7], "+4% Reserved (Coming soon)");
  EXPECT_EQ(d.SLineBuffText[8], "+4% Reserved (Coming soon)");
  EXPECT_EQ(d.RowPermaText[1], "0.10%");  // rows 1 to 3 are kept in percent
  EXPECT_EQ(d.RowPermaText[4], "0.10%");
  EXPECT_EQ(d.RowLevelText[12], "1");
  EXPECT_EQ(d.RowExpText[2], "1.5k\n/\n10.0k");
  EXPECT_EQ(d.SLinePermaText[8], "0.00%");
}

TEST(CookingWindow, TheTimeTextsChangeOnlyWhileTheWindowShows) {
  FishingScene s;
  CookingMain& cm = s.Get<CookingMain>();
  cm.Line5Timer = 125;
  cm.CookingTimer();
  EXPECT_EQ(cm.LineTime[5], "");  // hidden: nothing built
  s.Get<OpenCloseFeature>().CookingOpening();
  cm.CookingTimer();
  EXPECT_EQ(cm.LineTime[5], "02:05");
  EXPECT_EQ(cm.SLineTime[8], "0");
  s.Get<OpenCloseFeature>().FishingOpening();
  cm.Line5Timer = 0;
  cm.CookingTimer();
  EXPECT_EQ(cm.LineTime[5], "02:05");
}

struct Hovers : FishingScene {
  Hovers() { Get<OpenCloseFeature>().CookingOpening(); }
  const std::string& Names() const { return tip->Display.CookingToolTipText; }
  const std::string& Quantities() const { return tip->Display.CookingToolTip2Text; }
};

int LinesOf(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1; }

TEST(CookingHovers, ALineListsTheKindsTheMasteryAllowsAndMarksItsOwn) {
  Hovers s;
  s.fm->FishingSkill = 25;  // twelve kinds
  ASSERT_EQ(s.fm->maxFish(), 12);
  s.fm->Fish12 = 1234;
  const std::int32_t recipe[] = {3, 12};
  s.tip->MegaTip(recipe);
  const std::string& names = s.Names();
  EXPECT_EQ(
      names.rfind("FISH QUANTITY\n\nCobalt Jellyfish:\nCrayfish:\n<color=#0000aa><b>Bastore Sardine:</b></color>\n", 0),
      0u);
  EXPECT_NE(names.find("\n<color=#0000aa><b>Giant Catfish:</b></color>\n"), std::string::npos);
  EXPECT_EQ(names.find("Bibikibo"), std::string::npos);
  EXPECT_NE(s.Quantities().find("\n<color=#0000aa><b>1,234</b></color>\n"), std::string::npos);
  EXPECT_EQ(LinesOf(names), LinesOf(s.Quantities()));
  EXPECT_EQ(LinesOf(names), 2 + 12 + 1);  // the heading's two lines, twelve kinds, and the twelfth's line end

  s.fm->FishingSkill = 1000;
  s.tip->MegaTip(CookingMain::Recipe(36));
  const std::string last = "\n<color=#0000aa><b>Grimmonite:</b></color>";
  EXPECT_EQ(s.Names().substr(s.Names().size() - last.size()), last);
  const std::string tail = "\n<color=#0000aa><b>0</b></color>";  // the last line has no line end
  EXPECT_EQ(s.Quantities().substr(s.Quantities().size() - tail.size()), tail);
  EXPECT_EQ(LinesOf(s.Names()), 2 + 32);
}

TEST(CookingHovers, ASpecialLineListsItsFiveKindsWhateverTheMastery) {
  Hovers s;
  s.fm->Fish5 = 1;
  s.fm->Fish37 = 12000;
  s.tip->MouseOverSCook(5);
  EXPECT_EQ(s.Names(), "FISH QUANTITY\n\nGreedie:\nBibikibo:\nIcefish:\nZebra Eel:\nArmored Pisces:");
  EXPECT_EQ(s.Quantities(), "\n\n1\n0\n0\n0\n12,000");
  EXPECT_EQ(s.tip->FishingTT, 49);
}

TEST(CookingHovers, AnOpenHoverFollowsTheStockEachFrameUntilItCloses) {
  Hovers s;
  s.tip->MouseOverLine(19);
  EXPECT_EQ(s.tip->FishingTT, 27);
  EXPECT_TRUE(s.tip->Display.CookingToolTipBox);
  s.fm->Fish1 = 77;
  s.Ticks(1);
  EXPECT_NE(s.Quantities().find("\n\n77"), std::string::npos);
  s.tip->CloseFishingTT();
  s.fm->Fish1 = 78;
  s.Ticks(1);
  EXPECT_EQ(s.Quantities().find("78"), std::string::npos);
  EXPECT_FALSE(s.tip->Display.CookingToolTipBox);
}

// ---- the tab on the screen --------------------------------------------------------------------------------

struct CookingTab : FishingWindowScene {
  CookingTab() {
    Click("FishingCookingButton");
    Frames(2);
  }
};

TEST(CookingTab, TheFishingWindowOpensItAndItsButtonsCookAndTurnPages) {
  CookingTab s;
  ASSERT_TRUE(s.Get<OpenCloseFeature>().Shown(TabObject::CookingFeature));
  EXPECT_TRUE(s.Shown("CookingPage1"));
  EXPECT_FALSE(s.Shown("CookingPage2"));
  EXPECT_EQ(s.TextOf("CookingLevelText"), "Cooking level 1");
  EXPECT_EQ(s.TextOf("CookingLine1BuffText"), "+10% OFF/DEF");
  s.Frames(40);  // the time texts' first second
  EXPECT_EQ(s.TextOf("CookingLine1TimerText"), "0");

  s.fm->Fish1 = 100;
  s.Click("CookingLine1Button");
  s.Frames(1);
  EXPECT_EQ(s.fm->Fish1, 0);
  EXPECT_EQ(s.TextOf("CookingLine1TimerText"), "12:30");  // at once, not a second later
  EXPECT_EQ(s.TextOf("CookingExpText"), "Exp: 1 / 15");

  // A locked line's cover takes the click.
  s.fm->Fish2 = 100;
  ASSERT_TRUE(s.Shown("CookingLine2Lock"));
  s.Click("CookingLine2Button");
  EXPECT_EQ(s.fm->Fish2, 100);

  // A page button refreshes the covers first: a level gained since shows at once.
  s.fm->FishingSkill = 1000;
  s.Click("CookingPage5Button");
  s.Frames(1);
  EXPECT_TRUE(s.Shown("CookingPage5"));
  EXPECT_FALSE(s.Shown("CookingPage1"));
  EXPECT_FALSE(s.Shown("CookingSLine1Lock"));
  EXPECT_EQ(s.TextOf("CookingSLine1BuffText"), "+4% Demons Bonuses");

  s.Hover("CookingSLine2Entry");
  s.Frames(1);
  EXPECT_TRUE(s.Shown("CookingToolTipBox"));
  EXPECT_EQ(s.TextOf("CookingToolTipText").rfind("FISH QUANTITY\n\nCrayfish:", 0), 0u);
  s.Hover("CookingLevelText");
  s.Frames(1);
  EXPECT_FALSE(s.Shown("CookingToolTipBox"));
}

// Each line shows the fish one cook takes, in the order its hover marks them: a picture and a name each.
TEST(CookingTab, EachLineShowsTheFishItTakes) {
  CookingTab s;
  s.fm->FishingSkill = 1000;  // the hover lists every kind, marking the line's own
  const std::string mark = "<color=#0000aa><b>";
  for (int line = 1; line <= cooking::kLines; ++line) {
    SCOPED_TRACE("line " + std::to_string(line));
    s.tip->MegaTip(CookingMain::Recipe(line));
    const std::string& hover = s.tip->Display.CookingToolTipText;
    std::vector<std::string> marked;
    for (std::size_t at = hover.find(mark); at != std::string::npos; at = hover.find(mark, at + 1)) {
      const std::size_t from = at + mark.size();
      marked.push_back(hover.substr(from, hover.find(':', from) - from));
    }
    ASSERT_FALSE(marked.empty());
    const auto stem = [line](std::size_t k) {
      return "CookingLine" + std::to_string(line) + "Fish" + std::to_string(k + 1);
    };
    for (std::size_t k = 0; k < marked.size(); ++k) {
      const ui::Image* icon = s.canvas.FindAs<ui::Image>(stem(k) + "Icon");
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(s.TextOf(stem(k) + "Name"), marked[k]);
      EXPECT_NE(content::FindIcon(icon->Sprite()), nullptr);
    }
    EXPECT_EQ(s.canvas.Find(stem(marked.size()) + "Icon"), nullptr) << "no more fish than the cook takes";
  }
}

// The texts are built only when what they show moves: each label still follows its own value, one moved
// value leaves the others as they were, and a value read from another manager (the arena's special cooking)
// moves the text that shows it.
TEST(CookingTab, EachLabelFollowsTheValuesItShows) {
  CookingTab s;
  CookingMain& cm = s.Get<CookingMain>();
  ASSERT_EQ(s.TextOf("CookingRow2ExpText"), "0 / 10");  // the row's text on the level's line
  cm.Row2ExpCurrent = 1500;
  cm.Row2ExpMax = 10000;
  s.Frames(1);
  EXPECT_EQ(s.TextOf("CookingRow2ExpText"), "1.5k / 10.0k");
  EXPECT_EQ(s.TextOf("CookingLevelText"), "Cooking level 1");
  EXPECT_EQ(s.TextOf("CookingLine1BuffText"), "+10% OFF/DEF");
  cm.CookingLevel = 41;
  cm.Row4Perma = 0.25;
  s.Frames(1);
  EXPECT_EQ(s.TextOf("CookingLevelText"), "Cooking level 41");
  EXPECT_EQ(s.TextOf("CookingLine1BuffText"), "+210% OFF/DEF");
  EXPECT_EQ(s.TextOf("CookingRow4PermaText"), "25.00%");
  EXPECT_EQ(s.TextOf("CookingRow2ExpText"), "1.5k / 10.0k");
  s.Get<ArenaShop>().ATSpecialCooking = 20;
  s.Frames(1);
  EXPECT_EQ(s.TextOf("CookingSLine1BuffText"), "+8% Demons Bonuses");
  // Back to a value shown before: the text goes back too.
  cm.CookingLevel = 1;
  s.Frames(1);
  EXPECT_EQ(s.TextOf("CookingLevelText"), "Cooking level 1");
}

// A save imported over the running game writes the fields wholesale: the labels show the loaded values, not
// the ones built before the import.
TEST(CookingTab, TheLabelsShowASaveImportedOverTheGame) {
  CookingTab s;
  CookingMain& cm = s.Get<CookingMain>();
  cm.CookingLevel = 41;
  cm.Row2ExpCurrent = 1500;
  cm.Row2ExpMax = 10000;
  s.Frames(1);
  const std::string save = s.Get<SaveManager>().GetExportData();
  cm.CookingLevel = 7;
  cm.Row2ExpCurrent = 0;
  s.Frames(1);
  ASSERT_EQ(s.TextOf("CookingLevelText"), "Cooking level 7");
  s.runtime->services().clipboard->SetText(save);
  s.Get<SaveManager>().ImportFromClipboard();
  ASSERT_EQ(s.Get<CookingMain>().CookingLevel, 41);
  s.Frames(1);
  EXPECT_EQ(s.TextOf("CookingLevelText"), "Cooking level 41");
  EXPECT_EQ(s.TextOf("CookingLine1BuffText"), "+210% OFF/DEF");
  EXPECT_EQ(s.TextOf("CookingRow2ExpText"), "1.5k / 10.0k");
}

}  // namespace
}  // namespace vork::test
