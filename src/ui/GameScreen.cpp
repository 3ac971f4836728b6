// The game screen's elements and, until the game scene drives them, its placeholder behaviour.
#include "ui/GameScreen.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Panel.h"
#include "ui/RecyclingList.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

namespace vork::ui {
namespace {

// Dark fantasy palette.
constexpr Color kGoldText = Color::Rgb(0xE8C36A);
// Several of these colours are written again as hex in the color tags of the texts below, such as
// 4FA3FF for mana and D9534F for demons. A change here does not reach those tags.
constexpr Color kDimText = Color::Rgb(0x9A8FA8);
constexpr Color kManaBlue = Color::Rgb(0x4FA3FF);
constexpr Color kSpiritViolet = Color::Rgb(0xB07CFF);
constexpr Color kSoulTeal = Color::Rgb(0x4FD1C5);
constexpr Color kGold = Color::Rgb(0xE8B64C);
constexpr Color kExpGreen = Color::Rgb(0x6CCB5F);
constexpr Color kDemonRed = Color::Rgb(0xD9534F);

constexpr float kHeaderHeight = 64;
constexpr float kMenuRowHeight = 36;
constexpr float kMainBarHeight = 48;
constexpr float kContentTop = kHeaderHeight + 10;
// This comes to 36 + 48 + 22 = 106 from the bottom. The menu row starts 48 + 16 = 64 above the
// bottom edge and is 36 high, so it ends at 100 and a gap of 6 remains below the tab panels.
constexpr float kContentBottom = kMenuRowHeight + kMainBarHeight + 22;
constexpr float kDetailWidth = 340;

// These strings are the element names of the menu rows as well as the keys that the tabs in kTabs
// refer to. A tab whose menu matches none of them gets no button in BuildMenus.
constexpr std::array<std::string_view, 7> kBottomMenus{"BottomMainMenu",   "BottomMinionMenu", "BottomUtilityMenu",
                                                       "BottomSlimesMenu", "BottomSkillsMenu", "BottomArenaMenu",
                                                       "BottomMoreMenu"};

// The tabs, in menu order. Cards are placeholders until each feature fills its own panel.
constexpr std::array<TabInfo, 39> kTabs{{
    {"SpellFeature", "Spells", "BottomMainMenu",
     "Sword|Axe|Bow|Spear|Claymore|Mace|Partisan|Crossbow|Katana|Guisarme|Hammer",
     "Assign <color=#4FA3FF>mana</color> to a spell to train it. Every level makes the hero "
     "<b>stronger</b>."},
    {"ConjuringFeature", "Conjuring", "BottomMainMenu", "",
     "Conjuring <color=#D9534F>spends</color> mana from its own pool. Its bonuses, demons and soul "
     "progress are worth it."},
    {"DemonFeature", "Demons", "BottomMainMenu",
     "Boost Mana|Boost Stats|Boost Income|Boost All|Meditation|Reproduction",
     "Assign <color=#D9534F>demons</color> to boosts, meditation and reproduction."},
    {"BabyDemonFeature", "Baby Demons", "BottomMainMenu", "Boost I|Boost II|Boost III|Boost IV",
     "Baby demons power their own set of boosts."},
    {"TownFeature", "Town", "BottomMainMenu",
     "House|Cottage|School|Temple|Sanctuary|Smithy|Armorer|Pagoda|Essence Altar|Barn|Farm",
     "Spend <color=#E8B64C>gold</color> on the town's buildings."},
    {"PlazaFeature", "Plaza", "BottomMainMenu", "Fountain|Market|Library|Garden|Statue|Tower",
     "The plaza lasts through reincarnation; its prestige pays perks."},
    {"AdventureFeature", "Adventure", "BottomMinionMenu", "Forest|Caves|Swamp|Desert|Ruins|Abyss",
     "The minion explores the maps and brings back items."},
    {"MinionFeature", "Minion", "BottomMinionMenu", "Pet Food|Pet Points|Treats",
     "Pet Food & Pet Points that are made here can be used for various upgrades."},
    {"MinionLabFeature", "Minion Lab", "BottomMinionMenu", "Damage|Defense|Health|Speed",
     "Upgrade the minion with pet points."},
    {"WorldBossEntryFeature", "World Boss", "BottomMinionMenu", "Boss I|Boss II|Boss III|Boss IV|Boss V|Boss VI",
     "Six hourly world bosses with rewards."},
    {"GeneratorFeature", "Generator", "BottomUtilityMenu", "Essence|Charges|Release|Percentages",
     "Invest <color=#B07CFF>spirit</color> in the generator for essence and charges."},
    {"GeneratorV2Feature", "Generator V2", "BottomUtilityMenu", "Essence|Charges|Release", "The second generator."},
    {"DungeonFeature", "Dungeon", "BottomUtilityMenu", "Crypt|Catacombs|Sewers|Mines|Vault|Depths",
     "Send <color=#9A8FA8>shadows</color> into the dungeons to clear floors."},
    {"BattlefieldFeature", "Battlefield", "BottomUtilityMenu", "Imps|Ghouls|Knights|Wraiths|Titans",
     "Hell mana hires troops against growing waves."},
    {"SlimesFeature", "Slimes", "BottomSlimesMenu", "Companion|Pit|Museum|Franken-slime|Auto Feeder",
     "Slime companions with moods and wants."},
    {"SlimesAdvFeature", "Slime Adventure", "BottomSlimesMenu", "Party|Prestige", "Slimes fight their own adventure."},
    {"SlimesAlchemyFeature", "Alchemy", "BottomSlimesMenu", "Juices|Brews", "Brew from the slimes' juices."},
    {"SlimesLabFeature", "Slime Lab", "BottomSlimesMenu", "Food|Upgrades", "Slime Lab Info"},
    {"GatheringFeature", "Gathering", "BottomSkillsMenu", "Logs|Ore|Gems", "Demons gather logs, ore and gems."},
    {"CraftingFeature", "Crafting", "BottomSkillsMenu", "Ruby|Sapphire|Emerald|Topaz|Amethyst|Onyx|Diamond",
     "Craft and level gems in seven families."},
    {"FishingFeature", "Fishing", "BottomSkillsMenu", "Rods|Baits|Mastery|Endurance",
     "Fish idly, or actively with the keys."},
    {"CookingFeature", "Cooking", "BottomSkillsMenu", "Grill|Stew|Soup|Pie", "Cook fish into timed buffs."},
    {"SynergyFeature", "Synergy", "BottomSkillsMenu", "Layer 1|Layer 2|Layer 3",
     "Baby demons work the synergy layers."},
    {"ArenaFeature", "Arena", "BottomArenaMenu", "Warrior|Dark Shadow|Skills|Shop|Bonus",
     "Two fighters enter the pits for arena points."},
    {"ClassesFeature", "Classes", "BottomArenaMenu", "Warrior|Mage|Rogue|Paladin|Ranger|Druid|Monk|Bard|Necromancer",
     "Choose a main and a sub class."},
    {"DarknessFeature", "Darkness", "BottomArenaMenu", "Cloning Lab|Anti-gravity|Black Holes|Shop",
     "Shadows produce dark matter."},
    {"TributeFeature", "Synergy V2", "BottomArenaMenu", "Resources|Refinery|Mechs|Shop",
     "Energies buy resources that train mechs."},
    {"InfoFeature", "Info", "BottomMoreMenu", "", "General information about the game."},
    {"ReincarnationFeature", "Reincarnation", "BottomMoreMenu", "Mana|Spirit|Souls|Demons",
     "Reincarnate to bank the bonuses of this life."},
    {"ChallengeFeature", "Challenges", "BottomMoreMenu", "Challenge 1|Challenge 2|Challenge 3|Challenge 4",
     "Timed challenges with permanent rewards."},
    {"TrophyFeature", "Trophies", "BottomMoreMenu", "Trophy I|Trophy II|Trophy III",
     "Click on a\ntrophy for\nmore details"},
    {"ExpShopFeature", "Exp Shop", "BottomMoreMenu", "Mana|Special|Special 2|Misc", "Experience Shop"},
    {"SoulShopFeature", "Soul Shop", "BottomMoreMenu", "Souls I|Souls II|Souls III",
     "Spend souls on lasting upgrades."},
    {"DumpDumpFeature", "Dump Bump", "BottomMoreMenu", "Tokens|Bonuses", "Dump resources for tokens."},
    {"EventFeature", "Event", "BottomMoreMenu", "Points|Rewards", "The current seasonal event."},
    {"EventShopFeature", "Event Shop", "BottomMoreMenu", "Shop", "Spend event points."},
    {"DailyRewardFeature", "Daily Reward", "", "Day 1|Day 2|Day 3|Day 4|Day 5|Day 6|Day 7",
     "Claim a reward every day. <color=#E8B64C>Day 7</color> pays the most."},
    {"StatsFeature", "Statistics", "", "", "What you have done so far."},
    {"AchievementsFeature", "Achievements", "", "Battle|Gathering|Training|Battlefield|Companions",
     "Every level reached adds a trophy."},
}};

// The tabs shown by a visibility group rather than the active flag.
bool IsGroupTab(std::string_view feature) {
  // BuildTab and OpenTab both ask this, and they have to agree: these panels keep their active
  // flag on and are hidden by closing their group.
  return feature == "AdventureFeature" || feature == "StatsFeature" || feature == "AchievementsFeature";
}

// The main bar: one button per bottom menu, opening its first tab.
struct MainBarEntry {
  // The caption is also part of the button's element name: "Spells" gives "MainSpellsButton".
  // BuildMenus and ShowBottomMenu each put that name together, so the two must use the same
  // pattern.
  std::string_view caption;
  std::string_view feature;
};
// Each feature here must be in kTabs. With an unknown one, OpenTab would refuse the click and
// ShowBottomMenu would skip the highlight.
constexpr std::array<MainBarEntry, 8> kMainBar{{{"Spells", "SpellFeature"},
                                                {"Minion", "AdventureFeature"},
                                                {"Generator", "GeneratorFeature"},
                                                {"Slimes", "SlimesFeature"},
                                                {"Skills", "GatheringFeature"},
                                                {"Arena", "ArenaFeature"},
                                                {"More", "InfoFeature"},
                                                {"Daily", "DailyRewardFeature"}}};

// The result points into a constant table, so it can be kept for the program's run. An unknown
// name gives nullptr, which OpenTab reports as false.
const TabInfo* FindTab(std::string_view feature) {
  for (const TabInfo& t : kTabs) {
    if (t.feature == feature) return &t;
  }
  return nullptr;
}

// A strip across the parent's width at `top`, `inset` from both sides.
Rect TopStrip(float top, float height, float inset) {
  Rect r;
  r.anchorMax = {1, 0};
  r.position = {inset, top};
  // With anchors on both sides the size is added to the parent's width, hence the negative number:
  // an inset of 10 in a parent 200 wide gives 200 - 20 = 180.
  r.size = {-2 * inset, height};
  return r;
}

// A strip across the parent's width whose bottom edge is `fromBottom` above the parent's.
Rect BottomStrip(float fromBottom, float height, float inset) {
  Rect r;
  r.anchorMin = {0, 1};
  r.anchorMax = {1, 1};
  // The pivot puts the strip's own bottom edge on the anchor, and the negative offset then lifts
  // it. With fromBottom 16 and height 38 the strip covers 16 to 54 above the parent's bottom.
  r.pivot = {0, 1};
  r.position = {inset, -fromBottom};
  r.size = {-2 * inset, height};
  return r;
}

// Placeholder display of numbers until the number formatting of the core is wired in.
std::string Grouped(double v) {
  // Infinity and NaN are shown as 0, which also keeps letters out of the digit grouping below.
  if (!std::isfinite(v)) return "0";
  char buf[64];
  // From a thousand million on, the number turns scientific: 1234567890 becomes 1.235e+09. Smaller
  // ones are rounded down and grouped, so 1234567.8 becomes 1,234,567.
  if (std::fabs(v) >= 1e9) {
    std::snprintf(buf, sizeof buf, "%.3e", v);
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.0f", std::floor(v));
  std::string digits = buf;
  std::string out;
  const std::size_t start = digits[0] == '-' ? 1 : 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits left, itself included, are a multiple of three:
    // in 1234567 that is before the 2 and before the 5. The test against start prevents a leading
    // comma, as in 123, or one right after the minus sign, as in -123.
    if (i > start && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

// Splits at the bars and keeps the order. An empty text gives no entries, two bars in a row give
// an empty entry between them, and a bar at the very end adds nothing.
std::vector<std::string> SplitCards(std::string_view cards) {
  std::vector<std::string> out;
  while (!cards.empty()) {
    const std::size_t bar = cards.find('|');
    out.emplace_back(cards.substr(0, bar));
    // The last entry has no bar after it. Without this exit, npos + 1 would wrap to 0, nothing
    // would be removed and the loop would never end.
    if (bar == std::string_view::npos) break;
    cards.remove_prefix(bar + 1);
  }
  return out;
}

// Accent colour of a tab's tiles, by the currency it is about.
Color AccentOf(std::string_view feature, std::string_view menu) {
  // The feature tests must come before the menu tests, because these four tabs belong to
  // BottomMainMenu and would otherwise turn mana blue. The tabs of BottomMoreMenu and those
  // without a menu fall through to the gold text colour.
  if (feature == "TownFeature" || feature == "PlazaFeature") return kGold;
  if (feature == "DemonFeature" || feature == "BabyDemonFeature") return kDemonRed;
  if (menu == "BottomMainMenu") return kManaBlue;
  if (menu == "BottomMinionMenu") return kExpGreen;
  if (menu == "BottomUtilityMenu") return kSpiritViolet;
  if (menu == "BottomSlimesMenu") return kSoulTeal;
  if (menu == "BottomSkillsMenu") return kGold;
  if (menu == "BottomArenaMenu") return kDemonRed;
  return kGoldText;
}

// A resource chip of the header: icon, caption, value text and an optional bar below.
Label& AddChip(Element& row, const std::string& name, std::string_view caption, Color tint, float width,
               Slider** bar = nullptr) {
  // The value label carries the bare name, since WriteHeaderTexts looks it up by that. The other
  // parts add a suffix: "GoldHeader" gives GoldHeaderChip, GoldHeaderIcon and GoldHeaderCaption
  // around the label GoldHeader.
  auto& chip = row.Add<Panel>(name + "Chip", Rect::Sized(width, 48), PanelStyle::Inset);
  chip.Add<Image>(name + "Icon", Rect::At(8, 8, 32, 32), std::string(caption), tint);
  auto& cap = chip.Add<Label>(name + "Caption", Rect::At(48, 4, width - 54, 16), std::string(caption), 12);
  cap.color = kDimText;
  auto& value = chip.Add<Label>(name, Rect::At(48, 20, width - 54, 22), "0", 17);
  value.bold = true;
  value.wrap = false;
  // The chip owns the slider, and the caller just receives a pointer to it. Without a bar argument
  // the chip is made without one.
  if (bar != nullptr) {
    *bar = &chip.Add<Slider>(name + "Slider", Rect::At(48, 41, width - 56, 4));
    (*bar)->interactable = false;
    (*bar)->fillColor = tint;
  }
  return value;
}

// One placeholder entry of a feature panel: icon, name, level, progress and two buttons.
void AddCard(Element& parent, const std::string& name, const std::string& title, Color accent, Label& details) {
  // The click handlers made below hold references to the card's labels and to details. That works
  // because elements are separate heap objects owned by the tree, so adding more cards does not
  // move them, and details has to live as long as the card's buttons.
  auto& card = parent.Add<Panel>(name, Rect::Sized(200, 116), PanelStyle::Card);
  card.Add<Image>(name + "Icon", Rect::At(10, 10, 46, 46), title, accent);
  auto& caption = card.Add<Label>(name + "Name", TopStrip(10, 22, 0), title, 15);
  // The strip is shifted to start right of the icon and made 72 narrower than the card. On a card
  // 200 wide it runs from 64 to 192, and it widens along with the card.
  caption.rect.position.x = 64;
  caption.rect.size.x = -72;
  caption.bold = true;
  caption.wrap = false;
  auto& level = card.Add<Label>(name + "Level", Rect::At(64, 32, 128, 20), "Level 0", 13);
  level.color = kDimText;
  auto& bar = card.Add<Slider>(name + "Bar", TopStrip(64, 8, 10));
  bar.interactable = false;
  bar.fillColor = accent;
  // The two buttons share the card's width.
  Rect left = TopStrip(80, 26, 10);
  // Each button is anchored to one half of the card. On a width of 200 the left one covers 10 to
  // 100 + 10 - 14 = 96, and the right one starts at 100 + 4 = 104 and ends at 190, so the outer
  // margins are 10 and the gap is 8.
  left.anchorMax.x = 0.5f;
  left.size.x = -14;
  Rect right = left;
  right.anchorMin.x = 0.5f;
  right.anchorMax.x = 1;
  right.position.x = 4;
  auto& add = card.Add<Button>(name + "Add", left, "Add");
  auto& lower = card.Add<Button>(name + "Lower", right, "Lower", ButtonStyle::Secondary);
  card.SetTooltip("<b><color=#E8C36A>" + title + "</color></b>\nAdd raises it, Lower takes back.");

  // Both handlers, and the copy of show inside each, share this one counter, and it lives as long
  // as they do. A plain int captured by value would give Add and Lower separate counts.
  auto levelCount = std::make_shared<int>(0);
  auto show = [levelCount, &level, &bar, &details, title] {
    level.SetText("Level " + std::to_string(*levelCount));
    // Ten steps fill the bar. At a count of 13 it stands at 0.3 and the text says 7 steps; at 20
    // it is back at 0 with 10 steps to go.
    bar.SetValue(static_cast<float>(*levelCount % 10) / 10.0f);
    details.SetText("<size=120%><b><color=#E8C36A>" + title +
                    "</color></b></size>\n\nCurrent Level: " + std::to_string(*levelCount) +
                    "\nNext level in <color=#4FA3FF>" + std::to_string(10 - *levelCount % 10) + "</color> steps");
  };
  add.SetOnClick([levelCount, show] { ++*levelCount, show(); });
  // The comma ends the assignment, so show runs in both cases. At level 0 the count stays 0, but
  // the click still puts this card's title into the details.
  lower.SetOnClick([levelCount, show] { *levelCount = *levelCount > 0 ? *levelCount - 1 : 0, show(); });
}

// The twenty conjuring spells, as a virtualised list.
constexpr std::array<std::string_view, 20> kSpells{
    "Bibbidi",       "Wizzy", "Azam",  "Abraca", "Hocus",  "Open",  "Izzy",    "Simsa",   "Alak",        "Happis",
    "Jantar Mantar", "Shaba", "Dabra", "Pocus",  "Sesame", "Labim", "Crappis", "Bobbidi", "Jadu Mantar", "Labala"};

void AddSpellList(Element& parent, float top, Label& details) {
  // A row is named by its slot, not by the spell it shows, so its parts keep their names when the
  // row is reused for another index. The texts and the picture start empty, and bind fills them.
  auto make = [](int slot) {
    const std::string name = "ConjuringRow" + std::to_string(slot);
    // The height of 52 repeats the number passed to RecyclingList below, so the two have to change
    // together.
    auto row = std::make_unique<Panel>(name, Rect::Sized(0, 52), PanelStyle::Card);
    row->Add<Image>(name + "Icon", Rect::At(8, 6, 40, 40), "", kManaBlue);
    auto& title = row->Add<Label>(name + "Name", Rect::At(58, 6, 220, 22), "", 15);
    title.bold = true;
    row->Add<Label>(name + "Level", Rect::At(58, 28, 220, 18), "", 13).color = kDimText;
    // Measured from the right edge, the Conjure button covers 8 to 100 and the bar ends at 112,
    // which leaves a gap of 12 between them.
    auto& bar = row->Add<Slider>(name + "Bar", Rect::Anchored({1, 0.5f}, {1, 0.5f}, -112, 0, 220, 8));
    bar.interactable = false;
    bar.fillColor = kManaBlue;
    row->Add<Button>(name + "Conjure", Rect::Anchored({1, 0.5f}, {1, 0.5f}, -8, 0, 92, 30), "Conjure");
    return std::unique_ptr<Element>(std::move(row));
  };
  auto bind = [&details](Element& row, int index) {
    const std::string spell(kSpells[static_cast<std::size_t>(index)]);
    const std::string& n = row.Name();
    // These casts are unchecked and the result of Find is used directly. Each name must therefore
    // be one that make gave to a widget of exactly this class, and renaming a part there means
    // changing it here too.
    static_cast<Image*>(row.Find(n + "Icon"))->SetSprite(spell);
    static_cast<Label*>(row.Find(n + "Name"))->SetText(spell);
    static_cast<Label*>(row.Find(n + "Level"))->SetText("Level 0  |  Cost " + Grouped(20.0 * (index + 1)) + " mana");
    // Spreads the bars by index instead of showing real progress: index 3 gives 111 % 100 = 11 and
    // a fill of 0.11. The cost above grows by 20 a row, so the same row shows 80.
    static_cast<Slider*>(row.Find(n + "Bar"))->SetValue(static_cast<float>((index * 37) % 100) / 100.0f);
    // The handler keeps its own copy of the spell's name, because the local string ends with this
    // call. The details label is held by reference and must outlast the rows.
    static_cast<Button*>(row.Find(n + "Conjure"))->SetOnClick([&details, spell] {
      details.SetText("<size=120%><b><color=#E8C36A>" + spell + "</color></b></size>\n\nConjured once.");
    });
  };
  // The right margin of 340 + 24 = 364 makes room for the detail panel, which is 340 wide and
  // stands 12 from the edge, and leaves a gap of 12 beside it.
  auto& list = parent.Add<RecyclingList>("ConjuringList", Rect::Fill(12, top, kDetailWidth + 24, 12), 52, make, bind);
  list.spacing = 6;
  // The bind function indexes kSpells without a range check, so the count must not exceed the
  // table's size.
  list.SetItemCount(static_cast<int>(kSpells.size()));
}

// Pool strip of the tabs that show a pool: the text the hub writes and its tick bar.
struct PoolStrip {
  // The label field is the element name of the value text, and it must match the name
  // WriteHeaderTexts writes to. An empty slider name means the strip has no bar. A feature may
  // have several rows, as BabyDemonFeature does, and each row becomes its own strip.
  std::string_view feature, label, slider, caption;
  Color color;
};
constexpr std::array<PoolStrip, 8> kPoolStrips{{
    {"SpellFeature", "Mana", "ManaSlider", "Mana", kManaBlue},
    {"ConjuringFeature", "Mana2", "Mana2Slider", "Mana", kManaBlue},
    {"DemonFeature", "Slaves", "", "Demons", kDemonRed},
    {"BabyDemonFeature", "Slaves2", "", "Demons", kDemonRed},
    {"BabyDemonFeature", "BabyDemons", "", "Baby Demons", kDemonRed},
    {"DungeonFeature", "Shadow", "", "Shadows", kDimText},
    {"GeneratorFeature", "Power", "PowerSlider", "Spirit", kSpiritViolet},
    {"GeneratorV2Feature", "PowerB", "PowerSliderB", "Spirit", kSpiritViolet},
}};

}  // namespace

// The spans view constant tables that exist for the program's run, so a caller may keep them after
// the screen is gone.
std::span<const TabInfo> GameScreen::Tabs() { return kTabs; }
std::span<const std::string_view> GameScreen::BottomMenus() { return kBottomMenus; }

// The parts are built before the first tab is opened, because OpenTab finds panels and buttons by
// name and passes over missing ones silently. Opened earlier, the starting tab would be recorded
// as open while its panel, built afterwards, stayed hidden.
GameScreen::GameScreen(Canvas& canvas) : canvas_(canvas) {
  BuildHeader();
  for (const TabInfo& tab : kTabs) BuildTab(tab);
  BuildMenus();
  BuildSettings();
  BuildLogWindow();
  BuildExitBox();
  // The game starts on the daily-reward panel with no bottom menu.
  ShowBottomMenu("");
  OpenTab("DailyRewardFeature");
  WriteHeaderTexts();
}

void GameScreen::BuildHeader() {
  auto& header = canvas_.Add<Panel>("Header", TopStrip(0, kHeaderHeight, 0), PanelStyle::Bar);
  auto& logo = header.Add<Label>("Logo", Rect::At(18, 8, 120, 48), "VORK", 34);
  logo.bold = true;
  logo.color = kGoldText;
  logo.wrap = false;

  auto& chips = header.Add<LayoutGroup>("HeaderChips", Rect::Fill(140, 8, 420, 8), LayoutKind::Horizontal, 10);
  Slider* soulBar = nullptr;
  // The element called Spirit shows the souls: WriteHeaderTexts puts n.souls into it and the soul
  // progress into SpiritSlider. The spirit pool itself appears in the labels Power and PowerB on
  // the two generator tabs.
  AddChip(chips, "Spirit", "Souls", kSoulTeal, 170, &soulBar);
  soulBar->Rename("SpiritSlider");
  AddChip(chips, "GoldHeader", "Gold", kGold, 150);
  AddChip(chips, "ExpHeader", "Experience", kExpGreen, 150);
  // AddChip returns the value label, so the chip around it is fetched by name. The header already
  // hangs in the canvas at this point, which the unchecked dereference here relies on.
  Lookup("SpiritChip")->SetTooltip("<b><color=#4FD1C5>Souls</color></b>\n1,000 soul progress make one soul.");
  Lookup("GoldHeaderChip")->SetTooltip("<b><color=#E8B64C>Gold</color></b>\nThe hero's spoils of the stage fight.");
  Lookup("ExpHeaderChip")->SetTooltip("<b><color=#6CCB5F>Experience</color></b>\nSpent in the experience shop.");
  auto& stageChip = chips.Add<Panel>("StageChip", Rect::Sized(220, 48), PanelStyle::Inset);
  stageChip.Add<Button>("PreviousStageButton", Rect::At(6, 9, 30, 30), "-", ButtonStyle::Secondary);
  auto& stage = stageChip.Add<Label>("StageText", Rect::At(40, 4, 140, 40), "Stage 1", 18);
  stage.bold = true;
  stage.hAlign = HAlign::Center;
  stageChip.Add<Button>("NextStageButton", Rect::At(184, 9, 30, 30), "+", ButtonStyle::Secondary);
  stageChip.SetTooltip(
      "<b>Stage</b>\nMove through the stages with <color=#E8C36A>-</color> and "
      "<color=#E8C36A>+</color>.");

  // The five buttons take 120 + 80 + 110 + 54 + 84 = 448, and four gaps of 8 bring that to 480 of
  // the 500 available. Aligning to the right leaves the spare 20 on the left. A further button
  // needs a wider group.
  auto& right = header.Add<LayoutGroup>("HeaderButtons", Rect::Anchored({1, 0}, {1, 0}, -12, 10, 500, 44),
                                        LayoutKind::Horizontal, 8);
  right.childAlign = HAlign::Right;
  auto& reinc = right.Add<Button>("ChallengeTimerButton", Rect::Sized(120, 44), "", ButtonStyle::Danger);
  // The caption gets a name of its own, so the text can be looked up and written separately from
  // the button around it.
  reinc.Caption().Rename("ChallengeTimer");
  reinc.Caption().SetText("Reinc &\nChallenge");
  reinc.Caption().SetFontSize(13);
  // This handler and the others that capture this need the screen to keep its address and to exist
  // for as long as the canvas can deliver clicks.
  reinc.SetOnClick([this] { OpenTab("ReincarnationFeature"); });
  auto& stats = right.Add<Button>("StatsButton", Rect::Sized(80, 44), "Stats", ButtonStyle::Secondary);
  stats.SetOnClick([this] { OpenTab("StatsFeature"); });
  auto& ach = right.Add<Button>("AchievementsButton", Rect::Sized(110, 44), "Achievements", ButtonStyle::Secondary);
  ach.SetOnClick([this] { OpenTab("AchievementsFeature"); });
  auto& log = right.Add<Button>("LogButton", Rect::Sized(54, 44), "Log", ButtonStyle::Secondary);
  log.SetOnClick([this] { ToggleLogWindow(); });
  log.SetTooltip("Log window  <color=#9A8FA8>[</color>");
  auto& settings = right.Add<Button>("SettingsButton", Rect::Sized(84, 44), "Settings", ButtonStyle::Secondary);
  settings.SetOnClick([this] { ToggleSettings(); });
}

// The settings overlay: the open tab stays open beneath it.
void GameScreen::BuildSettings() {
  auto& window = canvas_.Add<Panel>("SettingsFeature", Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 600, 360),
                                    PanelStyle::Window, "Settings");
  struct Choice {
    const char* row;
    const char* caption;
    // A nullptr ends a shorter row early. WindowSize fills all four places, so there the size test
    // in the button loop is what stops it.
    std::array<const char*, 4> options;
    // Counts from 0, so the 2 in the NumberFormat row marks Engineering.
    std::size_t chosen;  // shown as chosen at start
  };
  // Each row is a group of buttons; the chosen one is drawn bright, the others dimmed.
  constexpr std::array<Choice, 3> kChoices{
      {{"NumberFormat", "Number format", {"Suffixes", "Scientific", "Engineering", nullptr}, 2},
       {"Notifications", "Notifications", {"Normal", "Fast", "Off", nullptr}, 0},
       {"WindowSize", "Window size", {"1400 x 720", "Half", "70%", "Fit screen"}, 0}}};
  float y = 52;
  for (const Choice& choice : kChoices) {
    window.Add<Label>(std::string(choice.row) + "Caption", Rect::At(20, y, 150, 34), choice.caption, 15).color =
        kDimText;
    auto& row = window.Add<LayoutGroup>(std::string(choice.row) + "Buttons", Rect::At(170, y, 410, 34),
                                        LayoutKind::Horizontal, 8);
    std::vector<Button*> buttons;
    for (std::size_t i = 0; i < choice.options.size() && choice.options[i] != nullptr; ++i) {
      buttons.push_back(&row.Add<Button>(std::string(choice.row) + std::to_string(i), Rect::Sized(96, 34),
                                         choice.options[i], ButtonStyle::Secondary));
    }
    // The window sizes are actions, not a lasting choice: their buttons are all bright from the
    // start, and a click reports its index without repainting the row.
    const bool isWindow = std::string_view(choice.row) == "WindowSize";
    // Needs a loop of its own after the buttons exist, because each handler copies the whole
    // vector. Made in the loop above, the first button's handler would know just itself and could
    // not dim the others.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      buttons[i]->colors.normal =
          (i == choice.chosen || isWindow) ? Color{1, 1, 1, 1} : Color{0.255f, 0.255f, 0.255f, 1};
      buttons[i]->SetOnClick([this, buttons, i, isWindow] {
        if (isWindow) {
          // The index follows the order of the options, so "Half" reports 1. With no callback set,
          // the click does nothing.
          if (onWindowSize) onWindowSize(static_cast<int>(i));
          return;
        }
        // Goes through the full row, so one button ends up bright whichever was bright before.
        for (std::size_t k = 0; k < buttons.size(); ++k) {
          buttons[k]->colors.normal = k == i ? Color{1, 1, 1, 1} : Color{0.255f, 0.255f, 0.255f, 1};
        }
      });
    }
    y += 48;
  }
  // Three rows of 48 starting at 52 leave y at 196, so the caption stands at 196 and the smaller
  // toggle box at 200.
  auto& fancy = window.Add<Toggle>("FancySlidersToggle", Rect::At(170, y + 4, 26, 26), "Fancy progress bars", true);
  fancy.Caption().rect = Rect::At(34, 0, 300, 26);
  window.Add<Label>("FancyCaption", Rect::At(20, y, 150, 34), "Look", 15).color = kDimText;
  // An inset of 200 on both sides of a window 600 wide leaves a centred button of 200.
  window.Add<Button>("CloseSettingsButton", BottomStrip(16, 38, 200), "Close").SetOnClick([this] { ToggleSettings(); });
  // The overlay is hidden by its group, while its active flag stays on. ToggleSettings,
  // SettingsShown and OpenTab all go through the group too, so a change of method must cover all
  // of them.
  window.Group().Close();
}

void GameScreen::ToggleSettings() {
  if (Element* w = Lookup("SettingsFeature")) w->Group().SetOpen(!w->Group().IsOpen());
}

bool GameScreen::SettingsShown() const {
  // This const method goes to the canvas directly, because Lookup may change its cache. It asks
  // GroupIfAny because Group would create a missing group, and a window without one counts as not
  // shown.
  const Element* w = canvas_.Find("SettingsFeature");
  return w != nullptr && w->GroupIfAny() != nullptr && w->GroupIfAny()->IsOpen();
}

// Detail panel on the right: the description text, the game-wide amount field with its presets and
// the buy button. Returns the description label, which the entries write into when chosen.
Label& GameScreen::BuildDetail(Element& panel, const std::string& feature, std::string_view about) {
  auto& detail =
      panel.Add<Panel>(feature + "Detail", Rect::Anchored({1, 0}, {1, 0}, -12, 44, kDetailWidth, 0), PanelStyle::Inset);
  // Anchoring both the top and the bottom edge ties the height to the tab panel. The size of -56
  // is the 44 left free above plus 12 below.
  detail.rect.anchorMax = {1, 1};
  detail.rect.size = {kDetailWidth, -56};
  auto& aboutLabel =
      detail.Add<Label>(feature + "DescriptionText", Rect::Fill(14, 12, 14, 110), std::string(about), 15);
  aboutLabel.vAlign = VAlign::Top;
  // From here on the parts are placed by their distance from the bottom: buy button 12 to 48,
  // presets 58 to 84, amount field 92 to 124, this caption 128 to 146. The bait dropdown of the
  // fishing tab goes above them at 168 to 198.
  auto& amountCaption = detail.Add<Label>(feature + "AmountCaption", BottomStrip(128, 18, 14), "Transfer amount", 12);
  amountCaption.color = kDimText;
  auto& amount = detail.Add<InputField>(feature + "Amount", BottomStrip(92, 32, 14), "Amount");
  amount.contentType = ContentType::DecimalNumber;
  // A preset writes a 64-bit whole number, at most 20 characters with its sign, which fits this
  // limit.
  amount.characterLimit = 24;
  // Four presets, a share of the mana cap each; one is on at a time, or none for a typed amount.
  auto& presets = detail.Add<ToggleGroup>(feature + "Presets", BottomStrip(58, 26, 14), true);
  constexpr std::array<std::pair<const char*, double>, 4> kPresets{
      {{"1%", 0.01}, {"10%", 0.1}, {"50%", 0.5}, {"100%", 1}}};
  for (std::size_t i = 0; i < kPresets.size(); ++i) {
    // The inside width of 340 - 28 = 312 holds four steps of 78. In each, the box takes 24 and the
    // caption runs from 28 to 76.
    auto& t = presets.Add<Toggle>(feature + "Preset" + std::to_string(i + 1),
                                  Rect::At(static_cast<float>(i) * 78, 1, 24, 24), kPresets[i].first);
    t.Caption().rect = Rect::At(28, 0, 48, 24);
    t.SetGroup(&presets);
    const double share = kPresets[i].second;
    // Just the toggle that goes on writes. The one that the group switches off also changes its
    // value, and without the test it could overwrite the new amount. The cap is read at the moment
    // of the click, and the cast drops the fraction: with a cap of 250, 1% is 2.5 and the field
    // gets 2.
    t.onValueChanged = [this, &amount, share](bool on) {
      if (on) amount.SetText(std::to_string(static_cast<long long>(numbers_.manaCap * share)));
    };
  }
  auto& buy = detail.Add<Button>(feature + "BuyButton", BottomStrip(12, 36, 14), "Upgrade");
  // Both elements are held by reference and belong to the same detail panel as the button, so they
  // last as long as it does. An empty field is shown as 0.
  buy.SetOnClick([&aboutLabel, &amount] {
    aboutLabel.SetText("<b>Upgrade</b> with <color=#4FA3FF>" +
                       (amount.Text().empty() ? std::string("0") : amount.Text()) + "</color>");
  });

  return aboutLabel;
}

// A tab without entries: its text, and for the statistics a sheet of named values.
void GameScreen::BuildSheet(Element& panel, const TabInfo& tab, float top) {
  const std::string feature(tab.feature);
  auto& inset = panel.Add<Panel>(feature + "Sheet", Rect::Fill(12, top, 12, 12), PanelStyle::Inset);
  auto& text = inset.Add<Label>(
      feature + "Text", TopStrip(14, 60, 18),
      "<size=130%><b><color=#E8C36A>" + std::string(tab.title) + "</color></b></size>\n" + std::string(tab.about), 16);
  text.vAlign = VAlign::Top;
  // Of the tabs that reach this method, Info is finished here with its text. The statistics go on
  // to a scroll view that starts at 84, which is 10 below the text's end at 14 + 60 = 74.
  if (tab.feature != "StatsFeature") return;
  constexpr std::array<std::string_view, 10> kStats{
      "Time played",   "Mana generated", "Mana spent on spells", "Conjuring levels",  "Souls gained",
      "Highest stage", "Demons owned",   "Quests done",          "Meditation levels", "Town levels"};
  auto& view = inset.Add<ScrollView>(feature + "Scroll", Rect::Fill(18, 84, 18, 14));
  int n = 0;
  for (std::string_view stat : kStats) {
    // The counter is raised before use, so the rows are named from StatsFeatureRow1 to
    // StatsFeatureRow10 in the order of the table.
    const std::string row = feature + "Row" + std::to_string(++n);
    auto& line = view.Content().Add<Panel>(row, Rect::Sized(0, 34), PanelStyle::Card);
    // The name keeps 200 free on the right and the value starts 200 from the left, so in a row
    // wider than 400 the two boxes share the middle. The value is aligned right, away from the
    // name.
    line.Add<Label>(row + "Name", Rect::Fill(14, 0, 200, 0), std::string(stat), 15).color = kDimText;
    auto& value = line.Add<Label>(row + "Value", Rect::Fill(200, 0, 14, 0), "0", 15);
    value.hAlign = HAlign::Right;
    value.bold = true;
  }
}

// Builds one panel under the feature's name, the name OpenTab later looks up, and leaves it
// hidden. Below any pool strips the content takes one of three forms: the spell list for
// conjuring, a text sheet for a tab without cards, or else a scrolling grid of cards.
void GameScreen::BuildTab(const TabInfo& tab) {
  const std::string feature(tab.feature);
  auto& panel = canvas_.Add<Panel>(feature, Rect::Fill(12, kContentTop, 12, kContentBottom), PanelStyle::Window,
                                   std::string(tab.title));
  const Color accent = AccentOf(tab.feature, tab.menu);

  // Pool strip (the texts the hub writes while this tab is open), else the tab's short line.
  float top = 44;
  // Marks where the next strip goes and also records whether there was one. BabyDemonFeature gets
  // strips at 12 and 322, and since x has then moved past 12, the content below starts at 44 + 52
  // = 96. A tab without strips starts its content at 44.
  float x = 12;
  for (const PoolStrip& pool : kPoolStrips) {
    if (pool.feature != tab.feature) continue;
    auto& strip = panel.Add<Panel>(std::string(pool.label) + "Strip", Rect::At(x, top, 300, 40), PanelStyle::Inset);
    strip.Add<Image>(std::string(pool.label) + "Icon", Rect::At(6, 6, 28, 28), std::string(pool.caption), pool.color);
    auto& caption =
        strip.Add<Label>(std::string(pool.label) + "Caption", Rect::At(42, 2, 120, 16), std::string(pool.caption), 12);
    caption.color = kDimText;
    // The names have to differ between tabs, as Mana and Mana2 do though both captions read
    // "Mana", because the lookup searches the whole canvas and would keep returning the same
    // element for a shared name.
    auto& text = strip.Add<Label>(std::string(pool.label), Rect::At(42, 16, 250, 20), "", 15);
    text.bold = true;
    text.wrap = false;
    if (!pool.slider.empty()) {
      auto& bar = strip.Add<Slider>(std::string(pool.slider), Rect::At(42, 35, 250, 3));
      bar.interactable = false;
      bar.fillColor = pool.color;
    }
    x += 310;
  }
  if (tab.feature == "DungeonFeature") {
    // The dungeon's single pool strip has moved x on to 322, so this text stands to the right of
    // it.
    panel.Add<Label>("NextShadow", Rect::At(x, top, 320, 40), "", 14).color = kDimText;
  }
  if (x > 12) top += 52;

  // Conjuring has no cards in the table either, so it is excluded by name here to reach its spell
  // list below.
  if (tab.cards.empty() && tab.feature != "ConjuringFeature") {
    BuildSheet(panel, tab, top);
  } else if (tab.feature == "ConjuringFeature") {
    // BuildDetail runs first because it is an argument, so the label that the Conjure buttons
    // write into exists before the list does.
    AddSpellList(panel, top, BuildDetail(panel, feature, tab.about));
  } else {
    Label& about = BuildDetail(panel, feature, tab.about);
    auto& view = panel.Add<ScrollView>(feature + "Scroll", Rect::Fill(12, top, kDetailWidth + 24, 12));
    LayoutGroup& grid = view.Content();
    grid.kind = LayoutKind::Grid;
    // This is the size AddCard lays its parts out for, so the two must agree. Where stretching
    // widens a cell, the card's anchored strips and buttons follow the new width.
    grid.cellSize = {200, 116};
    grid.stretchCells = true;
    grid.spacing = {12, 12};
    grid.padding = {2, 2, 2, 2};
    int index = 0;
    for (const std::string& card : SplitCards(tab.cards)) {
      // Cards are named by position from 1, as in SpellFeatureCard1, so inserting an entry in the
      // table shifts the names of those after it.
      AddCard(grid, feature + "Card" + std::to_string(++index), card, accent, about);
    }
    if (tab.feature == "FishingFeature") {
      // The label's parent is the detail panel BuildDetail has just made, so the dropdown lands
      // there and not in the grid. If BuildDetail wrapped the label in another element, this would
      // place the dropdown inside that wrapper.
      auto& bait = about.Parent()->Add<Dropdown>("FishingBaitDropdown", BottomStrip(168, 30, 14),
                                                 std::vector<std::string>{"Worm", "Fly", "Spoon", "Golden Lure"});
      // The value is used as an index into the options without a check, so it has to stay between
      // 0 and 3 for the four baits.
      bait.onValueChanged = [&about, &bait](int v) {
        about.SetText("Bait: <b>" + bait.Options()[static_cast<std::size_t>(v)] + "</b>");
      };
    }
  }

  // Each tab is hidden by the same means OpenTab uses to show it. A group tab made inactive here
  // would stay invisible, since OpenTab opens its group and leaves the active flag alone.
  if (IsGroupTab(tab.feature))
    panel.Group().Close();
  else
    panel.active = false;
}

void GameScreen::BuildMenus() {
  for (std::string_view menuName : kBottomMenus) {
    auto& menu = canvas_.Add<LayoutGroup>(std::string(menuName), BottomStrip(kMainBarHeight + 16, kMenuRowHeight, 12),
                                          LayoutKind::Horizontal, 6);
    menu.childAlign = HAlign::Center;
    // The order of kTabs decides the order of the buttons in a row. OpenTab puts the same name
    // together from feature and "Button" to mark the open tab, so the pattern must stay equal in
    // both places.
    for (const TabInfo& tab : kTabs) {
      if (tab.menu != menuName) continue;
      auto& b = menu.Add<Button>(std::string(tab.feature) + "Button", Rect::Sized(126, kMenuRowHeight),
                                 std::string(tab.title), ButtonStyle::Tab);
      const std::string feature(tab.feature);
      b.SetOnClick([this, feature] { OpenTab(feature); });
    }
    // All rows start hidden, and ShowBottomMenu later turns on the one that is wanted.
    menu.active = false;
  }
  // The bar is 48 + 10 = 58 high, and the row inside keeps 5 free above and below, which leaves
  // exactly the 48 of the buttons.
  auto& bar = canvas_.Add<Panel>("MainBar", BottomStrip(0, kMainBarHeight + 10, 0), PanelStyle::Bar);
  auto& row = bar.Add<LayoutGroup>("MainBarButtons", Rect::Fill(12, 5, 12, 5), LayoutKind::Horizontal, 8);
  row.childAlign = HAlign::Center;
  for (const MainBarEntry& entry : kMainBar) {
    auto& b = row.Add<Button>("Main" + std::string(entry.caption) + "Button", Rect::Sized(150, kMainBarHeight),
                              std::string(entry.caption), ButtonStyle::Tab);
    b.Caption().SetFontSize(17);
    const std::string feature(entry.feature);
    b.SetOnClick([this, feature] { OpenTab(feature); });
  }
}

void GameScreen::BuildLogWindow() {
  auto& window = canvas_.Add<Panel>("DebugWindow", Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 760, 420),
                                    PanelStyle::Window, "Log");
  auto& view = window.Add<ScrollView>("DebugScroll", Rect::Fill(12, 44, 12, 84));
  // AppendLog finds this label and the scroll view around it by their names, and passes over
  // either one if it is missing.
  auto& text = view.Content().Add<Label>("textLog", Rect::Sized(0, 20), "", 14);
  text.autoHeight = true;
  text.vAlign = VAlign::Top;
  auto& memory = window.Add<Label>("memoryInfo", BottomStrip(52, 24, 14), "", 12);
  memory.color = kDimText;
  auto& buttons = window.Add<LayoutGroup>("DebugButtons", BottomStrip(12, 34, 12), LayoutKind::Horizontal, 8);
  buttons.childAlign = HAlign::Right;
  buttons.Add<Button>("DebugCopyButton", Rect::Sized(90, 34), "Copy", ButtonStyle::Secondary);
  // The label's text is the log's sole store here: AppendLog reads it back before adding a line,
  // so after clearing, the next line starts an empty log.
  buttons.Add<Button>("DebugClearButton", Rect::Sized(90, 34), "Clear", ButtonStyle::Secondary).SetOnClick([&text] {
    text.SetText("");
  });
  buttons.Add<Button>("DebugCloseButton", Rect::Sized(90, 34), "Close").SetOnClick([this] { ToggleLogWindow(); });
  window.Group().Close();
}

void GameScreen::BuildExitBox() {
  // A shade over the whole screen: while the box is open nothing behind it takes the pointer.
  auto& shade = canvas_.Add<Panel>("ExitBox", Rect::Fill(), PanelStyle::Clear);
  shade.fill = Color{0, 0, 0, 0.55f};
  // The flag lets the shade itself be hit by the pointer, so clicks beside the box end here and do
  // not reach the tabs below.
  shade.pointerTarget = true;
  auto& box = shade.Add<Panel>("ExitBoxWindow", Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 440, 190),
                               PanelStyle::Window, "Quit");
  auto& text = box.Add<Label>("ExitBoxText", Rect::Fill(20, 48, 20, 70), "Do you want to leave the game?", 17);
  text.hAlign = HAlign::Center;
  auto& row = box.Add<LayoutGroup>("ExitBoxButtons", BottomStrip(16, 40, 20), LayoutKind::Horizontal, 16);
  row.childAlign = HAlign::Center;
  row.Add<Button>("ExitQuitButton", Rect::Sized(150, 40), "Quit", ButtonStyle::Danger).SetOnClick([this] {
    // The click just raises a flag and leaves the box open; nothing is shut down at this point.
    quitRequested_ = true;
  });
  row.Add<Button>("ExitStayButton", Rect::Sized(150, 40), "Stay", ButtonStyle::Secondary).SetOnClick([this] {
    ToggleExitBox();
  });
  // The window is a child of the shade, so this one group hides and shows both together.
  shade.Group().Close();
}

Element* GameScreen::Lookup(std::string_view name) {
  // Answers from the cache where it can, which matters because the header texts ask for several
  // names on each update. A hit is not compared with the element's present name, so an element
  // should get its final name before it is first looked up.
  if (auto it = found_.find(name); it != found_.end()) {
    if (Element* e = it->second.get()) return e;
    // The empty entry has to go, because emplace below does not replace an existing key and the
    // dead reference would stay.
    found_.erase(it);  // destroyed since: look again
  }
  Element* e = canvas_.Find(name);
  // A miss is not stored, so an element added later is found by the next call.
  if (e != nullptr) found_.emplace(std::string(name), e->Ref());
  return e;
}

bool GameScreen::OpenTab(std::string_view feature) {
  const TabInfo* wanted = FindTab(feature);
  // An unknown name is turned away before anything changes, so the open tab and the shown menu
  // stay as they were.
  if (wanted == nullptr) return false;
  // Walks through all tabs and sets each one's state from the comparison, so the old tab closes
  // without having to be remembered and opening the same tab twice is harmless.
  for (const TabInfo& tab : kTabs) {
    Element* panel = Lookup(tab.feature);
    if (panel == nullptr) continue;
    const bool open = tab.feature == feature;
    if (IsGroupTab(tab.feature))
      panel->Group().SetOpen(open);
    else
      panel->active = open;
    // The daily reward, statistics and achievements tabs have no menu, so no button with this name
    // exists for them and the null test passes over them.
    if (auto* b = LookupAs<Button>(std::string(tab.feature) + "Button")) b->selected = open;
  }
  // Opening a tab also closes the settings overlay.
  if (Element* settings = Lookup("SettingsFeature")) settings->Group().Close();
  // Must be set before the two calls below. ShowBottomMenu compares it with the main bar's tabs
  // when there is no menu, and WriteHeaderTexts uses it to choose which pool texts to write.
  openTab_ = std::string(feature);
  if (!wanted->menu.empty())
    ShowBottomMenu(wanted->menu);
  else
    ShowBottomMenu("");
  // Fills the new tab's pool texts at once, so they do not wait for the next Update.
  WriteHeaderTexts();
  return true;
}

bool GameScreen::ShowBottomMenu(std::string_view menu) {
  // The empty name is valid and means no row at all: it equals none of the menu names, so the loop
  // below hides each of them. An unknown name returns false and leaves the rows alone.
  bool known = menu.empty();
  for (std::string_view m : kBottomMenus) known = known || m == menu;
  if (!known) return false;
  for (std::string_view m : kBottomMenus) {
    if (Element* e = Lookup(m)) e->active = m == menu;
  }
  for (const MainBarEntry& entry : kMainBar) {
    const TabInfo* tab = FindTab(entry.feature);
    auto* b = LookupAs<Button>("Main" + std::string(entry.caption) + "Button");
    if (tab == nullptr || b == nullptr) continue;
    // With a menu, the button whose first tab lies in it is lit: Minion stays lit for Minion Lab,
    // since Adventure shares BottomMinionMenu. Without one the open tab itself decides, so Daily
    // lights up for the daily reward, while the statistics light none.
    b->selected = menu.empty() ? tab->feature == openTab_ : tab->menu == menu;
  }
  shownMenu_ = std::string(menu);
  return true;
}

void GameScreen::ToggleLogWindow() {
  if (Element* w = Lookup("DebugWindow")) {
    w->Group().SetOpen(!w->Group().IsOpen());
    // Runs on closing as well as on opening, and sets the same scroll position that AppendLog sets
    // after each line.
    if (auto* view = LookupAs<ScrollView>("DebugScroll")) view->Scroll().SetVerticalNormalized(0);
  }
}

bool GameScreen::LogWindowShown() const {
  const Element* w = canvas_.Find("DebugWindow");
  return w != nullptr && w->GroupIfAny() != nullptr && w->GroupIfAny()->IsOpen();
}

void GameScreen::AppendLog(std::string_view line) {
  auto* text = LookupAs<Label>("textLog");
  if (text == nullptr) return;
  std::string all = text->Text();
  all.append(line);
  all.append("      \n");
  // The six spaces and the line break count too. A log of 1,990 with a line of 20 added reaches
  // 2,017, so the first 17 characters go, and the oldest line left may begin in its middle.
  if (all.size() > 2000) all.erase(0, all.size() - 2000);  // the log keeps its last 2,000 characters
  text->SetText(all);
  if (auto* view = LookupAs<ScrollView>("DebugScroll")) view->Scroll().SetVerticalNormalized(0);
}

void GameScreen::ToggleExitBox() {
  if (Element* box = Lookup("ExitBox")) box->Group().SetOpen(!box->Group().IsOpen());
}

bool GameScreen::ExitBoxShown() const {
  const Element* box = canvas_.Find("ExitBox");
  return box != nullptr && box->GroupIfAny() != nullptr && box->GroupIfAny()->IsOpen();
}

void GameScreen::Update(double dt) {
  // Written as a negated comparison so that NaN is refused along with zero and negative steps; a
  // NaN let through would stay in the sums for good.
  if (!placeholders_ || !(dt > 0)) return;
  // Placeholder economy so the screen moves; the hub replaces it.
  Placeholder& n = numbers_;
  n.manaTick += dt * 100;
  // The commas keep both changes under the if. Subtracting 100 instead of resetting carries the
  // remainder over, and one call pays at most one tick: a step of 2.5 s from zero adds 250, pays
  // 50 mana and leaves 150 for later calls.
  if (n.manaTick >= 100) n.manaTick -= 100, n.mana = std::min(n.manaCap, n.mana + 50);
  n.spiritTick += dt * 100;
  // The counter gains 100 a second, so 300 means one spirit every three seconds, up to the cap.
  if (n.spiritTick >= 300) n.spiritTick -= 300, n.spirit = std::min(n.spiritCap, n.spirit + 1);
  n.soulProgress += dt * 120;
  // At 120 a second, 1,000 progress takes about 8.3 seconds. Unlike mana and spirit, the souls
  // have no cap here.
  if (n.soulProgress >= 1000) n.soulProgress -= 1000, n.souls += 1;
  n.gold += dt * 7.5;
  n.exp += dt * 3.25;
  WriteHeaderTexts();
}

void GameScreen::WriteHeaderTexts() {
  // Once the flag is off nothing below runs, so calls from OpenTab do not overwrite texts that are
  // written from elsewhere.
  if (!placeholders_) return;
  const Placeholder& n = numbers_;
  auto text = [this](std::string_view name, const std::string& value) {
    // A missing name, or one that belongs to another class, is passed over, so a header part can
    // be removed without breaking the update.
    if (auto* l = LookupAs<Label>(name)) l->SetText(value);
  };
  auto bar = [this](std::string_view name, double value) {
    if (auto* s = LookupAs<Slider>(name)) s->SetValue(static_cast<float>(value));
  };
  // Only the open tab's pool texts are written.
  const std::string pool = Grouped(n.mana) + " / " + Grouped(n.manaCap);
  // The comma puts the bar under the same if as the text. The divisors here and below are the
  // thresholds from Update, 100 for mana, 300 for spirit and 1,000 for souls, which turns each
  // counter into a share of one tick; a new threshold there needs the same number here.
  if (openTab_ == "SpellFeature") text("Mana", pool), bar("ManaSlider", n.manaTick / 100);
  if (openTab_ == "ConjuringFeature") text("Mana2", pool), bar("Mana2Slider", n.manaTick / 100);
  if (openTab_ == "DemonFeature") text("Slaves", Grouped(n.demons) + " / " + Grouped(n.totalDemons));
  if (openTab_ == "BabyDemonFeature") {
    text("Slaves2", Grouped(n.demons) + " / " + Grouped(n.totalDemons));
    text("BabyDemons", "0 / 0 (Max 0)");
  }
  if (openTab_ == "DungeonFeature") text("Shadow", "0 / 0");
  const std::string spirit = Grouped(n.spirit) + " / " + Grouped(n.spiritCap);
  if (openTab_ == "GeneratorFeature") text("Power", spirit), bar("PowerSlider", n.spiritTick / 300);
  if (openTab_ == "GeneratorV2Feature") text("PowerB", spirit), bar("PowerSliderB", n.spiritTick / 300);

  // The header stays visible over all tabs, so these values are written whichever tab is open.
  text("Spirit", Grouped(n.souls));
  bar("SpiritSlider", n.soulProgress / 1000);
  text("StageText", "Stage " + std::to_string(n.stage));
  text("GoldHeader", Grouped(n.gold));
  text("ExpHeader", Grouped(n.exp));
}

}  // namespace vork::ui
