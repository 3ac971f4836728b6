// The info panel: the achievement cups' text for a cup count (with the divider the ticks really use), the
// mana-cap rate body, the general text with its test-build title and joke phrase, the companions' two texts,
// every feature's help, and the two links from their settings.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HubScene.h"
#include "core/PatchNote.h"
#include "platform/Shell.h"

namespace vork {
namespace {

using test::HubScene;

// The tests press the info panel's handlers and read back the title and body they leave in
// Display, either whole or by searching for a phrase. AchievementText is static and builds its
// text from a cup count alone, so the cup tests need no scene. The other texts are built at the
// moment of the press, from the hub's fields and from the hooks in Calls, and stay as they are
// until the next press. The last tests cover the links, which end in the runtime's URL opener, and
// the patch note box.
TEST(InfoCups, NoCupsWholeText) {
  EXPECT_EQ(InfosPanel::AchievementText(0),
            "Achievements earn you Cups. Each Cup applies a permanent boost to your stats:\n\n"
            "For each Cup earned, you get:\n"
            "0.05 % Boost to Mana Refill & Mana Power (Bonus: 0.00%)\n"
            "0.025% Boost to Mana Speed & Spirit Speed (Divider: 1.000)\n"
            "0.1  % Boost to Offense & Defense (Bonus: 0.00%)\n"
            "0.05 % Boost to Gold & Exp Gain (Bonus: 0.00%)\n"
            "0.05 % Boost to Essence & Meditation (Bonus: 0.00%)\n"
            "0.025% Boost to Dungeon Damage (Bonus: 0.00%)\n"
            "0.05 % Boost to Reincarnation Bonus (Bonus: 0.00%)\n"
            "0.01 % Boost to Souls Generated (Bonus: 0.00%)\n\n"
            "There is no limit to how many cups you can have in each achievement, but the requirements grow very "
            "quickly!");
}

// At 0.01 % a cup, 40,000 cups would give 400 % souls, but that line stops at 100 %, reached at
// 10,000 cups. Offense at 0.1 % has no such stop and shows 4,000 %. For 1,234 cups the divider is
// 1,234 / 2,500 + 1 = 1.4936, printed with three decimals.
TEST(InfoCups, TheDividerIsTheTicksAndTheSoulsLineStopsAtAHundred) {
  const std::string t = InfosPanel::AchievementText(40000);
  EXPECT_NE(t.find("(Divider: 17.000)"), std::string::npos);  // 40,000 / 2,500 + 1, as the tick lengths divide
  EXPECT_NE(t.find("Offense & Defense (Bonus: 4,000.00%)"), std::string::npos);
  EXPECT_NE(t.find("Souls Generated (Bonus: 100.00%)"), std::string::npos);
  EXPECT_NE(InfosPanel::AchievementText(1234).find("(Divider: 1.494)"), std::string::npos);
}

// The panel does not work out the tiers itself. It puts the hub's ManaCapLimit1 at the end of the
// body as it stands, so any short string is enough to show that it passes through unchanged.
TEST(InfoTexts, TheManaCapBodyShowsTheTierListTheHubBuiltLast) {
  HubScene s;
  InfosPanel& info = s.Get<InfosPanel>();
  s.gm->ManaCapLimit1 = "tier list";
  info.ManaCapLimit();
  EXPECT_EQ(info.Display.TitleText, "Mana Cap Rate");
  EXPECT_EQ(info.Display.DisplayText,
            "Next Life Cap increases by 1 per [ (NextLifeCap – BaseManaCap) / Rate ] Mana Created.\n\n"
            "BaseManaCap is your Base Mana Limit shown in the Exp Shop (1M + what you purchase with Exp)\n\n"
            "The Rate changes depending on your NextLifeCap and has a limit set at 7500. You will find your Current "
            "Rate in the tier list below:\n\ntier list");
}

TEST(InfoTexts, TheGeneralTextCarriesAJokeAndTheTestBuildMark) {
  HubScene s;
  InfosPanel& info = s.Get<InfosPanel>();
  EXPECT_EQ(info.Display.TitleText, "General Info");  // the panel starts on it
  const std::string& body = info.Display.DisplayText;
  EXPECT_NE(body.find("including the red ? mark"), std::string::npos);
  // The closing sentence is 38 characters long, so a change to its wording needs a new number here
  // too. A body shorter than that would make substr throw.
  EXPECT_EQ(body.substr(body.size() - 38), "Thanks for playing VORK, and have fun!");
  EXPECT_EQ(body.find("{silly}"), std::string::npos);
  // The set keeps one copy of each phrase, so its size is the number of different jokes, and
  // adding or removing one changes the 12. With even, independent picks, the chance that 200 draws
  // miss a phrase is below one in a million.
  std::set<std::string> phrases;
  for (int k = 0; k < 200; ++k) phrases.insert(info.Silly());
  EXPECT_EQ(phrases.size(), 12u);
  // The hook is asked when GeneralInfos runs, so it has to be set before the press. The text the
  // panel started with keeps the plain title.
  info.Calls.TestBuild = [] { return true; };
  info.GeneralInfos();
  EXPECT_EQ(info.Display.TitleText, "General Info (Test Build)");
}

TEST(InfoTexts, TheCompanionsTextFollowsTheirLookAtTheClick) {
  HubScene s;
  InfosPanel& info = s.Get<InfosPanel>();
  // With no WaifuMode hook set by the test, the slime text is the one shown.
  info.WaifuInfos();
  EXPECT_EQ(info.Display.TitleText, "Slime Info");
  EXPECT_NE(info.Display.DisplayText.find("Training"), std::string::npos);
  bool waifu = true;
  // The hook holds a reference to the local flag, so flipping the flag changes what the next press
  // sees. The flag is destroyed before the scene, so nothing may call the hook during the scene's
  // teardown.
  info.Calls.WaifuMode = [&waifu] { return waifu; };
  info.WaifuInfos();
  EXPECT_EQ(info.Display.TitleText, "Waifu Info");
  EXPECT_NE(info.Display.DisplayText.find("Genealogy"), std::string::npos);
  waifu = false;
  EXPECT_EQ(info.Display.TitleText, "Waifu Info");  // unchanged until pressed again
}

// Handlers are looked up by name, so the strings in the table must match the registered names
// exactly.
TEST(InfoTexts, EveryFeatureHasItsTitleAndItsNumbers) {
  HubScene s;
  InfosPanel& info = s.Get<InfosPanel>();
  const std::pair<const char*, const char*> titles[] = {{"TrainingInfos", "Spell Info"},
                                                        {"QuestInfos", "Quests Info"},
                                                        {"ConjuringInfos", "Conjuring Info"},
                                                        {"SlavesworkInfos", "Demons Info"},
                                                        {"TownInfos", "Town & Plaza Info"},
                                                        {"MinionInfos", "Minion Info"},
                                                        {"MinionLabInfos", "Minion Lab Info"},
                                                        {"AdventureInfos", "Adventure Info"},
                                                        {"GatheringInfos", "Gathering Info"},
                                                        {"CraftingInfos", "Crafting Info"},
                                                        {"GeneratorInfos", "Generator Info"},
                                                        {"DungeonInfos", "Dungeon Info"},
                                                        {"BattlefieldInfos", "Battlefield Info"},
                                                        {"ClassesInfos", "Classes Info"},
                                                        {"AlchemyLabInfos", "Alchemy Lab (can scroll)"},
                                                        {"SlimeAdventureInfos", "Slime Adventure (can scroll)"},
                                                        {"WaifuInfos", "Slime Info"},
                                                        {"SynergyInfos", "Synergy Info"},
                                                        {"ReincarnateInfos", "Reincarnation Info"},
                                                        {"ShopInfos", "Shop Info"},
                                                        {"TipsInfos", "Tips (can scroll)"}};
  // A feature added to FeatureHandlers without a row here fails at this point. Only the counts are
  // compared; the loop below checks the names, one press per row.
  ASSERT_EQ(std::size(titles), InfosPanel::FeatureHandlers().size());
  for (const auto& [handler, title] : titles) {
    SCOPED_TRACE(handler);
    info.FeatureInfos(handler);
    EXPECT_EQ(info.Display.TitleText, title);
    EXPECT_FALSE(info.Display.DisplayText.empty());
  }
  // A few of the quoted rules, word for word.
  const std::pair<const char*, const char*> quotes[] = {
      {"TrainingInfos", "(Mana_Power * Mana_Assigned) per second"},
      {"QuestInfos", "Reward = Average per kill * Evil Creatures killed * (2 + Quest Stage / 500)"},
      {"SlavesworkInfos", "if 30 Demons are assigned to Boost All then Mana, Stats and Income will each get 10"},
      {"ClassesInfos",
       "Main Classes gives 100% Bonuses and earns 100% Exp while Sub Classes gives 50% Bonuses and earns 10% Exp"},
      {"BattlefieldInfos", "CoD (Chance of death) is capped at 2% and Speed at 0.1s"},
      {"AlchemyLabInfos", "Red > Blue > Gray > Green > Yellow > Cyan > Orange > Mauve > Red again"},
      {"ReincarnateInfos", "NOT restored upon Challenge completion"}};
  // The search is for an exact substring, so case, spacing and punctuation in the help texts
  // count. The handler is streamed in to tell which quote failed.
  for (const auto& [handler, quote] : quotes) {
    info.FeatureInfos(handler);
    EXPECT_NE(info.Display.DisplayText.find(quote), std::string::npos) << handler;
  }
}

TEST(InfoLinks, BothPanelsOpenTheAddressesOfTheSettings) {
  HubScene s;
  // The cast is unchecked, so the scene's runtime must have been given a RecordingUrlOpener. It
  // keeps the addresses in the order opened, which the list below relies on.
  auto& urls = static_cast<platform::RecordingUrlOpener&>(*s.runtime->services().urls);
  s.Get<InfosPanel>().DiscordLink();
  s.Get<InfosPanel>().WikiLink();
  s.Get<PatchNote>().DiscordLink();
  EXPECT_EQ(urls.opened(),
            (std::vector<std::string>{Links::Get().chatInvite, Links::Get().wiki, Links::Get().chatInvite}));
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(Links::Get().chatInvite.rfind("https://", 0), 0u);
  EXPECT_EQ(Links::Get().wiki.rfind("https://", 0), 0u);
}

TEST(PatchNotes, TheBoxShowsTheNotesNewestFirst) {
  HubScene s;
  PatchNote& notes = s.Get<PatchNote>();
  notes.CheckPatchNote();
  EXPECT_TRUE(notes.PatchBox);
  // The newest update must be the very start of the text, and the one before it follows after a
  // blank line.
  EXPECT_EQ(notes.PatchNoteText.rfind("<size=32>Update 141 (Adventure Final) xx.", 0), 0u);
  EXPECT_NE(notes.PatchNoteText.find("\n\n<size=32>Update 140 (Event) 17.12.21:</size>\n\n- New: "), std::string::npos);
  notes.ClosePatchNote();
  EXPECT_FALSE(notes.PatchBox);
  // The tier of the current value is set in bold. 1.5 lies between 1 and 2, while 2 itself no
  // longer counts, so a value on a border is not marked as part of the tier that ends there.
  EXPECT_EQ(InfosPanel::AppendIfCurTier("x", 1, 2, 1.5), "<b>x</b>");
  EXPECT_EQ(InfosPanel::AppendIfCurTier("x", 1, 2, 2), "x");
}

}  // namespace
}  // namespace vork
