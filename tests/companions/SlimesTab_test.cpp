// The slimes tab on the screen: its number texts are kept between frames and built again only when what they
// show moves. Each test changes what the game holds and reads the labels one frame later.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../support/HeadlessScene.h"
#include "companions/SlimesPanel.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "platform/Clipboard.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "save/SaveManager.h"
#include "ui/Label.h"

namespace vork {
namespace {

struct SlimesTab {
  test::HeadlessScene s{true};
  WaifuMain& wm = s.Get<WaifuMain>();
  GameManager& gm = *s.gm;

  SlimesTab() {
    gm.PetStage = 300;
    wm.AddWaifu(Make(0.9));
    s.Get<OpenCloseFeature>().ShowTab("SlimesFeature");
    s.Frames(2);
  }
  std::shared_ptr<WaifuData> Make(double mood) {
    auto w = wm.CreateWaifu(0, 1, 2, 0);
    EXPECT_TRUE(w);
    w->Mood = mood;
    return w;
  }
  std::string Text(std::string_view name) { return s.canvas.FindAs<ui::Label>(name)->Text(); }
  // The bonus lines as they are built with nothing kept: the current companion's, then the museum's.
  std::string BonusAfresh() const {
    std::string text = wm.currentWaifu ? wm.GetBonusDisplay(*wm.currentWaifu, true, false) + "\n"
                                       : (wm.waifuMode ? "No Active Waifu\n\n" : "No Active Slime\n\n");
    if (!wm.museum.empty()) {
      text += "<size=28>Museum</size>\n\n";
      for (const auto& m : wm.museum)
        if (m) text += wm.GetBonusDisplay(*m, true, true) + "\n";
    }
    return text;
  }
  // The want shop's row of gift kind `kind`, or −1.
  int RowOf(int kind) const {
    for (std::size_t k = 0; k < wm.WBList.size(); ++k)
      if (wm.WBList[k].Wants.WantType == kind && wm.RowVisible(wm.WBList[k])) return static_cast<int>(k);
    return -1;
  }
};

// Each case changes one figure (on top of the cases before it): every label named moves, and the bonus lines
// are what a build from scratch gives.
TEST(SlimesTabKeptTexts, EachTextFollowsEachOfItsFigures) {
  SlimesTab t;
  ASSERT_TRUE(t.wm.currentWaifu);
  ASSERT_EQ(t.Text("SlimesBonusText"), t.BonusAfresh());
  const int souls = t.RowOf(Wants::SOULS), gold = t.RowOf(Wants::GOLD);
  ASSERT_GE(souls, 0);
  ASSERT_GE(gold, 0);
  const std::string soulsCost = SlimesPanel::WantRow(souls, "Cost");
  const std::string goldCost = SlimesPanel::WantRow(gold, "Cost");
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> labels;  // each moves
  };
  std::string mood;  // the mood text, as the companion leaves
  const Case cases[] = {
      {"the mood", [&] { t.wm.currentWaifu->Mood = 0.5; }, {"SlimesMoodText", "SlimesBonusText"}},
      {"a level", [&] { t.wm.currentWaifu->Level += 40; }, {"SlimesBonusText"}},
      {"the souls held", [&] { t.gm.SetCurrentSoul(12345); }, {soulsCost}},
      {"the gold held", [&] { t.gm.GoldCurrentBD = BigValue(1.5e13); }, {goldCost}},
      {"the number format", [&] { t.gm.NumberFormat = StringUtils::NF_SCIENTIFIC; }, {goldCost}},
      {"a companion to the pit", [&] { t.wm.harem.push_back(t.Make(0.7)); }, {"SlimesBedsText"}},
      {"a companion to the museum",
       [&] { t.wm.museum.push_back(t.Make(0.7)); },
       {"SlimesMuseumSpaceText", "SlimesBonusText"}},
      {"the injector's time", [&] { t.wm.OfflineTime = 3725; }, {"SlimesInjectorText"}},
      {"a challenge that sets the companions off",
       [&] { t.s.Get<AcceptChallenge>().CurrentChallenge = challenges::kLearnToWalkAgain; },
       {"SlimesBonusText"}},
      {"a museum companion's mood", [&] { t.wm.museum.back()->Mood = 0.2; }, {"SlimesBonusText"}},
      {"the companion sent away",
       [&] {
         mood = t.Text("SlimesMoodText");
         t.wm.SetCurrentWaifu(nullptr);
       },
       {"SlimesBonusText"}},
      // Nothing else of the window's lines moves with the skin: its heading alone must rebuild them.
      {"the other skin, with no companion",
       [&] {
         t.wm.SetWaifuMode(true);
         t.wm.SetCurrentWaifu(nullptr);
       },
       {"SlimesBonusText"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> before;
    for (const std::string& label : c.labels) before.push_back(t.Text(label));
    c.change();
    t.s.Frames(1);
    for (std::size_t k = 0; k < c.labels.size(); ++k) EXPECT_NE(t.Text(c.labels[k]), before[k]) << c.what;
    EXPECT_EQ(t.Text("SlimesBonusText"), t.BonusAfresh()) << c.what;
  }
  EXPECT_EQ(mood, "50.00%");
  EXPECT_EQ(t.Text(soulsCost).substr(t.Text(soulsCost).find('\n')), "\n12,345");
  EXPECT_EQ(t.Text(goldCost).substr(t.Text(goldCost).find('\n')),
            "\n" + StringUtils::ToShortString(BigValue(1.5e13), 6, 2, StringUtils::NF_SCIENTIFIC));
  EXPECT_EQ(t.Text("SlimesBedsText").rfind("1 of ", 0), 0u);
  EXPECT_EQ(t.Text("SlimesMuseumSpaceText").rfind("Space: 1 / ", 0), 0u);
  EXPECT_NE(t.Text("SlimesBonusText").find("<color=red>"), std::string::npos);
  EXPECT_EQ(t.Text("SlimesBonusText").rfind("No Active Waifu\n\n<size=28>Museum</size>", 0), 0u);
}

// A save imported over the running game writes the companions wholesale (and the number format): the labels
// show the loaded figures, not the ones built before the import.
TEST(SlimesTabKeptTexts, TheTextsShowASaveImportedOverTheGame) {
  SlimesTab t;
  t.wm.currentWaifu->Mood = 0.6;
  t.s.Frames(1);
  const std::string mood = t.Text("SlimesMoodText"), bonus = t.Text("SlimesBonusText");
  const std::string save = t.s.Get<SaveManager>().GetExportData();
  t.wm.currentWaifu->Mood = 0.3;
  t.wm.currentWaifu->Level += 25;
  t.s.Frames(1);
  ASSERT_NE(t.Text("SlimesMoodText"), mood);
  ASSERT_NE(t.Text("SlimesBonusText"), bonus);
  t.s.runtime->services().clipboard->SetText(save);
  t.s.Get<SaveManager>().ImportFromClipboard();
  t.s.Frames(1);
  ASSERT_TRUE(t.wm.currentWaifu);
  EXPECT_EQ(t.Text("SlimesMoodText"), mood);
  EXPECT_EQ(t.Text("SlimesBonusText"), t.BonusAfresh());
}

}  // namespace
}  // namespace vork
