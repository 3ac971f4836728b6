// The tab navigation: the start-up layout, CloseAll and the openings, each testing its tab's unlock rule, which
// the feature that owns the tab holds.
#include "core/OpenCloseFeature.h"

#include <array>
#include <string>

#include "adventure/MinionMain.h"
#include "adventure/MonsterPop.h"
#include "adventure/WorldBoss.h"
#include "arena/ArenaMain.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldMain.h"
#include "classes/ClassesMain.h"
#include "companions/AlchemyLab.h"
#include "companions/SlimeAdventures.h"
#include "companions/SlimeLab.h"
#include "companions/WaifuMain.h"
#include "conjuring/AutoConjuring.h"
#include "core/GameManager.h"
#include "core/SettingOnOff.h"
#include "core/Tutorial.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "core/screen/Tabs.h"
#include "crafting/Gathering.h"
#include "darkness/DarknessMain.h"
#include "economy/BabySlavesBoost.h"
#include "economy/PowerMana.h"
#include "economy/Reproduction.h"
#include "fishing/FishingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/Runtime.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/AcceptReincarnation.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/DumpResMain.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/MobileClickTown.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"

namespace vork {
namespace {

using T = TabObject;
using K = OpenCloseFeature::Kind;

// The rows must stand in the order of TabObject: ObjectNamed casts a row's position to the
// enumerator, and OpeningFor goes from the enumerator back to the row. A row inserted at another
// place than its enumerator would make names and tabs disagree without an error.
constexpr std::array<OpenCloseFeature::ObjectInfo, kTabObjectCount> kObjects{{
    {"SpellFeature", K::Panel},          {"ConjuringFeature", K::Panel},     {"DemonFeature", K::Panel},
    {"BabyDemonFeature", K::Panel},      {"TownFeature", K::Panel},          {"PlazaFeature", K::Panel},
    {"MinionFeature", K::Panel},         {"MinionLabFeature", K::Panel},     {"AdventureFeature", K::Group},
    {"WorldBossEntryFeature", K::Panel}, {"WorldBossFeature", K::Panel},     {"SlimesFeature", K::Panel},
    {"SlimesAdvFeature", K::Panel},      {"SlimesAlchemyFeature", K::Panel}, {"SlimesLabFeature", K::Panel},
    {"GatheringFeature", K::Panel},      {"CraftingFeature", K::Panel},      {"FishingFeature", K::Panel},
    {"CookingFeature", K::Panel},        {"SynergyFeature", K::Panel},       {"TributeFeature", K::Panel},
    {"GeneratorFeature", K::Panel},      {"GeneratorV2Feature", K::Panel},   {"DungeonFeature", K::Panel},
    {"BattlefieldFeature", K::Panel},    {"ClassesFeature", K::Panel},       {"ClassesTalentFeature", K::Panel},
    {"ArenaFeature", K::Panel},          {"ArenaPitFeature", K::Panel},      {"DarknessFeature", K::Panel},
    {"DumpDumpFeature", K::Panel},       {"TrophyFeature", K::Panel},        {"ReincarnationFeature", K::Panel},
    {"ChallengeFeature", K::Panel},      {"DailyRewardFeature", K::Panel},   {"EventFeature", K::Panel},
    {"EventShopFeature", K::Panel},      {"ExpShopFeature", K::Panel},       {"ExpShopMana", K::Panel},
    {"ExpShopSpecial", K::Panel},        {"ExpShopSpecial2", K::Panel},      {"ExpShopMisc", K::Panel},
    {"SoulShopFeature", K::Panel},       {"InfoFeature", K::Panel},          {"SettingsFeature", K::Group},
    {"StatsFeature", K::Group},          {"AchievementsFeature", K::Group},  {"AchievementsMinion", K::Group},
    {"ChatFeature", K::Group},
}};

// Indexed by the value of BottomMenu. MenuName reads the name at that position and ShowMenuOf
// turns a matching position back into a menu, so "BottomSkillsMenu" at position 6 has to be the
// menu with value 6.
constexpr std::array<std::string_view, 8> kMenuNames{"",
                                                     "BottomMainMenu",
                                                     "BottomArenaMenu",
                                                     "BottomMinionMenu",
                                                     "BottomUtilityMenu",
                                                     "BottomSlimesMenu",
                                                     "BottomSkillsMenu",
                                                     "BottomMoreMenu"};

// What CloseAll hides or closes, in its order (the companion sub-panels and the info box are calls).
constexpr std::array<T, 43> kClosedByCloseAll{
    T::TrophyFeature,         T::ArenaFeature,     T::ArenaPitFeature,      T::ClassesTalentFeature,
    T::TributeFeature,        T::DarknessFeature,  T::DumpDumpFeature,      T::SpellFeature,
    T::ConjuringFeature,      T::DemonFeature,     T::TownFeature,          T::PlazaFeature,
    T::BabyDemonFeature,      T::MinionFeature,    T::MinionLabFeature,     T::AdventureFeature,
    T::GatheringFeature,      T::CraftingFeature,  T::FishingFeature,       T::CookingFeature,
    T::SynergyFeature,        T::SlimesFeature,    T::SlimesAdvFeature,     T::SlimesAlchemyFeature,
    T::SlimesLabFeature,      T::GeneratorFeature, T::GeneratorV2Feature,   T::DungeonFeature,
    T::WorldBossEntryFeature, T::WorldBossFeature, T::ClassesFeature,       T::BattlefieldFeature,
    T::EventFeature,          T::EventShopFeature, T::ReincarnationFeature, T::ChallengeFeature,
    T::ExpShopFeature,        T::SoulShopFeature,  T::SettingsFeature,      T::StatsFeature,
    T::AchievementsFeature,   T::InfoFeature,      T::DailyRewardFeature};

using O = OpenCloseFeature;
// Ties each opening to the tab it normally shows, and OpeningFor searches by that tab. The third
// column is not a promise: GeneratorOpening may end on the dungeon or the battlefield, and
// AdventureOpening on the minion tab. Each tab stands in one row, so the search has a single
// answer.
constexpr std::array<O::OpeningInfo, 45> kOpenings{{
    {"SpellOpening", &O::SpellOpening, T::SpellFeature},
    {"ConjuringOpening", &O::ConjuringOpening, T::ConjuringFeature},
    {"DemonsOpening", &O::DemonsOpening, T::DemonFeature},
    {"BabyDemonsOpening", &O::BabyDemonsOpening, T::BabyDemonFeature},
    {"TownOpening", &O::TownOpening, T::TownFeature},
    {"PlazaOpening", &O::PlazaOpening, T::PlazaFeature},
    {"ArenaOpening", &O::ArenaOpening, T::ArenaFeature},
    {"GeneratorOpening", &O::GeneratorOpening, T::GeneratorFeature},
    {"DungeonOpening", &O::DungeonOpening, T::DungeonFeature},
    {"BattlefieldOpening", &O::BattlefieldOpening, T::BattlefieldFeature},
    {"GeneratorV2Opening", &O::GeneratorV2Opening, T::GeneratorV2Feature},
    {"ClassesOpening", &O::ClassesOpening, T::ClassesFeature},
    {"MinionOpening", &O::MinionOpening, T::MinionFeature},
    {"MinionLabOpening", &O::MinionLabOpening, T::MinionLabFeature},
    {"AdventureOpening", &O::AdventureOpening, T::AdventureFeature},
    {"BossOpening", &O::BossOpening, T::WorldBossEntryFeature},
    {"SlimeOpening", &O::SlimeOpening, T::SlimesFeature},
    {"SlimeAdventureOpening", &O::SlimeAdventureOpening, T::SlimesAdvFeature},
    {"SlimeAlchemyOpening", &O::SlimeAlchemyOpening, T::SlimesAlchemyFeature},
    {"SlimeLabOpening", &O::SlimeLabOpening, T::SlimesLabFeature},
    {"GatheringOpening", &O::GatheringOpening, T::GatheringFeature},
    {"CraftingOpening", &O::CraftingOpening, T::CraftingFeature},
    {"FishingOpening", &O::FishingOpening, T::FishingFeature},
    {"CookingOpening", &O::CookingOpening, T::CookingFeature},
    {"SynergyOpening", &O::SynergyOpening, T::SynergyFeature},
    {"TributeOpening", &O::TributeOpening, T::TributeFeature},
    {"DarknessOpening", &O::DarknessOpening, T::DarknessFeature},
    {"DailyOpening", &O::DailyOpening, T::DailyRewardFeature},
    {"EventsOpening", &O::EventsOpening, T::EventShopFeature},
    {"EventCurrentOpening", &O::EventCurrentOpening, T::EventFeature},
    {"ReincarnationOpening", &O::ReincarnationOpening, T::ReincarnationFeature},
    {"ExpShopOpening", &O::ExpShopOpening, T::ExpShopFeature},
    {"ExpShopManaOpening", &O::ExpShopManaOpening, T::ExpShopMana},
    {"ExpShopSpecialOpening", &O::ExpShopSpecialOpening, T::ExpShopSpecial},
    {"ExpShopSpecial2Opening", &O::ExpShopSpecial2Opening, T::ExpShopSpecial2},
    {"ExpShopMiscOpening", &O::ExpShopMiscOpening, T::ExpShopMisc},
    {"SoulShopOpening", &O::SoulShopOpening, T::SoulShopFeature},
    {"InfoOpening", &O::InfoOpening, T::InfoFeature},
    {"StatsOpening", &O::StatsOpening, T::StatsFeature},
    {"AchievementsOpening", &O::AchievementsOpening, T::AchievementsFeature},
    {"SettingOpening", &O::SettingOpening, T::SettingsFeature},
    {"ChatOpening", &O::ChatOpening, T::ChatFeature},
    {"TrophyOpening", &O::TrophyOpening, T::TrophyFeature},
    {"DumpDumpOpening", &O::DumpDumpOpening, T::DumpDumpFeature},
    {"ChallengeOpening", &O::ChallengeOpening, T::ChallengeFeature},
}};

// These names have to match the ones in kObjects, since Shown(HubTab) finds the tab by name; a
// name without a row would make the hub see the tab as hidden.
std::string_view HubTabName(HubTab tab) {
  switch (tab) {
    case HubTab::SpellFeature: return "SpellFeature";
    case HubTab::ConjuringFeature: return "ConjuringFeature";
    case HubTab::DemonFeature: return "DemonFeature";
    case HubTab::BabyDemonFeature: return "BabyDemonFeature";
    case HubTab::DungeonFeature: return "DungeonFeature";
    case HubTab::GeneratorFeature: return "GeneratorFeature";
    case HubTab::GeneratorV2Feature: return "GeneratorV2Feature";
  }
  return {};
}

// T::Count means that no row has the name. It is one past the last row, so callers test for it
// before they use the result as an index.
T ObjectNamed(std::string_view name) {
  for (std::size_t i = 0; i < kObjects.size(); ++i)
    if (kObjects[i].name == name) return static_cast<T>(i);
  return T::Count;
}

}  // namespace

std::span<const OpenCloseFeature::ObjectInfo> OpenCloseFeature::Objects() { return kObjects; }
std::string_view OpenCloseFeature::MenuName(BottomMenu menu) { return kMenuNames[static_cast<std::size_t>(menu)]; }
std::span<const OpenCloseFeature::OpeningInfo> OpenCloseFeature::Openings() { return kOpenings; }

// Null for a tab that no opening shows, such as ArenaPitFeature or WorldBossFeature; the caller
// then ignores the press.
const OpenCloseFeature::OpeningInfo* OpenCloseFeature::OpeningFor(std::string_view feature) {
  // The main bar's generator button is the generator's opening, whose redirects show other tabs.
  for (const OpeningInfo& o : kOpenings)
    if (kObjects[Index(o.shows)].name == feature) return &o;
  return nullptr;
}

void OpenCloseFeature::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  TT = m.Get<Tutorial>();
  AC = m.Get<AcceptChallenge>();
  MP = m.Get<MonsterPop>();
  PP = m.Get<PlazaPrestige>();
  AL = m.Get<AlchemyLab>();
  SOO = m.Get<SettingOnOff>();
}

bool OpenCloseFeature::Shown(HubTab t) const {
  const T object = ObjectNamed(HubTabName(t));
  return object != T::Count && Shown(object);
}

int OpenCloseFeature::Challenge() const { return AC != nullptr ? AC->CurrentChallenge : 0; }

// Moves the guide on only when it stands at exactly `from`, so a step's button works once and
// later presses change nothing. A negative `next` leaves TutorialNext as it is. The result tells
// the caller that the step was taken just now, which is what gifts are tied to, and true also
// implies that GM and TT are set.
bool OpenCloseFeature::TutorialStep(double from, double to, double next) {
  if (TT == nullptr || GM == nullptr) return false;
  if (GM->StartingPlatform != 1 || Challenge() != challenges::kNone || TT->TutorialCount != from) return false;
  TT->TutorialCount = to;
  if (next >= 0) TT->TutorialNext = next;
  return true;
}

// ---- start-up and frame -------------------------------------------------------------------------------

void OpenCloseFeature::Start() {
  menu_ = BottomMenu::None;
  for (T t : kClosedByCloseAll) Set(t, false);
  // Has to follow the loop, because the daily reward is itself in the closed list. It is the tab a
  // loaded game starts on, unless the first tutorial step below replaces it.
  Set(T::DailyRewardFeature, true);
  // Lets the hub ask whether a tab is showing without knowing the navigation.
  if (GM != nullptr) GM->TabShown = [this](HubTab tab) { return Shown(tab); };
  // Binding comes before the first opening, so that the opening's changes reach the screen. If
  // there is no screen, the state is still kept and Mirror does nothing.
  if (auto* s = screen::GameScreenDriver::ScreenOf(runtime())) BindScreen(*s);
  // A new game's first screen is the one its tutorial opens on: the spells tab, whose opening is the
  // tutorial's first step. A save loaded a second later keeps this layout and sets its own step.
  if (TT != nullptr && TT->TutorialCount == -1) SpellOpening();
  Mirror();
}

void OpenCloseFeature::Update(float /*deltaTime*/) {
  // Set again at every update, so none of the many ways to show or hide the spells tab has to
  // report it. The tick time is fifty times longer while the tab is hidden.
  Calls.TrainingManager.SetTickTime(Shown(T::SpellFeature) ? 0.02 : 1.0);
  // The arena's main-bar button has no lock cover: it is drawn disabled, saying why, while its opening's own
  // rule fails (the press then changes nothing).
  static const std::string kArenaLocked =
      "The arena opens from minion stage " + std::to_string(static_cast<int>(ArenaMain::kUnlockPetStage));
  // The button reference is filled by BindScreen, hence the test of screen_ first.
  if (screen_ != nullptr && GM != nullptr) ui::SetLive(mainArena_, ArenaMain::Unlocked(GM->PetStage), kArenaLocked);
}

// ---- closing ------------------------------------------------------------------------------------------

void OpenCloseFeature::CloseAll() {
  for (T t : kClosedByCloseAll) Set(t, false);
  Calls.WaifuMain.CloseSubPanels();
  Set(T::ExpShopMana, true);  // so the shop opens next on its mana page
  for (T t : {T::ExpShopSpecial, T::ExpShopSpecial2, T::ExpShopMisc}) Set(t, false);
  Calls.Tooltip.CloseInfoBox();
  Mirror();
}

// Forgets the current menu and writes that to the screen at once. The open tab is not touched.
void OpenCloseFeature::CloseBottomMenu() {
  menu_ = BottomMenu::None;
  Calls.Tooltip.CloseInfoBox();
  Mirror();
}

// Clears the old menu on the screen but only records the new one: it becomes visible with the
// caller's next Mirror. ShowMenu is the variant that does both.
void OpenCloseFeature::Menu(BottomMenu menu) {
  CloseBottomMenu();
  menu_ = menu;
}

void OpenCloseFeature::ResetDescriptionAll() {
  Calls.Tooltip.ResetDescriptions();
  Calls.MobileClickTown.ResetDescription();
  Calls.Town2Tooltip.ResetDescription();
}

// Clears the way for one of the four shop pages. ExpShopFeature, the tab around them, is left as
// it is, and a purchase begun on the previous page is reset so that it does not carry over to the
// next.
void OpenCloseFeature::CloseExpShopPage() {
  for (T t : {T::ExpShopMana, T::ExpShopSpecial, T::ExpShopSpecial2, T::ExpShopMisc}) Set(t, false);
  Calls.ExpShopSpecial.ResetPurchase();
  Calls.ExpShopSpecial.SetDescriptionText("Experience Shop");
  Mirror();
}

// The settings open on top of the current tab, so hiding them is enough to bring that tab back; no
// other tab has to be reopened.
void OpenCloseFeature::CloseSettings() {
  Set(T::SettingsFeature, false);
  Mirror();
}

// ---- openings -----------------------------------------------------------------------------------------

void OpenCloseFeature::SpellOpening() {
  CloseAll();
  Menu(BottomMenu::BottomMainMenu);
  // One completion of challenge 10 is enough to switch to the second spell text. Without an
  // AcceptChallenge the first one is used.
  if (AC == nullptr || AC->Challenge10Completion < 1)
    Calls.Tooltip.ClickSpellLevel();
  else
    Calls.Tooltip.ClickSpellLevel2();
  Calls.Tooltip.SpellLockUI();
  Set(T::SpellFeature, true);
  // At step -1 the first call moves the guide to 0 and the second is not tried. At step 9 the
  // first fails, the second moves to 10 and the gift of 2500 is paid. At step 10 both fail, so
  // pressing again pays nothing.
  if (!TutorialStep(-1, 0) && TutorialStep(9, 10)) Tutorial::GrantGoldAndExp(*GM, BigValue(2500));
  Locks();
  ResetDescriptionAll();
  Mirror();
}

// The step is rounded before the comparison: at 12.6 the tab already opens, yet the advance to 14
// below still needs exactly 13. The stage part of the rule reads MaxStage, which a new life sets
// back to 0.
void OpenCloseFeature::ConjuringOpening() {
  // The guide reaches the conjuring at its step 13; the tab waits for it even past the stage.
  if (!(AutoConjuring::TabUnlocked(GM->MaxStage, Challenge()) && cs::Round(TT->TutorialCount) >= 13)) return;
  CloseAll();
  Set(T::ConjuringFeature, true);
  ResetDescriptionAll();
  Calls.Tooltip.ClickConjuringLevel();
  Calls.Tooltip.ConjuringLockUI();
  Calls.AutoConjuring.AutoConjStates();
  TutorialStep(13, 14);
  Mirror();
}

// Besides the stage and challenge rule this carries two separate guide steps, 21 and 43. Only the
// first one pays a treasure.
void OpenCloseFeature::DemonsOpening() {
  if (!Reproduction::DemonsTabUnlocked(GM->MaxStage, Challenge())) return;
  CloseAll();
  Set(T::DemonFeature, true);
  ResetDescriptionAll();
  Calls.Tooltip.ClickBoostAll();
  Calls.Reproduction.DemonsUnlockUI();
  TT->AutoDemonStates();
  if (TutorialStep(21, 22, 1)) {
    // The treasure of step 22.
    const BigValue treasure(15000);
    // Current and total amounts rise together, so the gift also counts in the totals. It is paid
    // once, because the guide has already moved from 21 to 22 and the condition cannot hold on the
    // next press.
    GM->CurrentManaBD += treasure;
    GM->TotalManaBD += treasure;
    Tutorial::GrantGoldAndExp(*GM, treasure);
    GM->CurrentSlaves += 20;
    GM->TotalSlaves += 20;
  }
  // Cannot fire in the same press as the step above, which leaves the guide at 22.
  TutorialStep(43, 44);
  Mirror();
}

// The rule combines the minion stage, the DimensionalDead2 count and the running challenge.
// PlazaOpening is built the same way but reads DimensionalDead, so the two counters must not be
// swapped.
void OpenCloseFeature::BabyDemonsOpening() {
  if (!BabySlavesBoost::TabUnlocked(GM->PetStage, MP->DimensionalDead2, Challenge())) return;
  CloseAll();
  Set(T::BabyDemonFeature, true);
  ResetDescriptionAll();
  Calls.Tooltip.ClickBabyInfo();
  Mirror();
}

// Here the guide's step alone decides; stage and challenge are not asked.
void OpenCloseFeature::TownOpening() {
  if (!MobileClickTown::TabUnlocked(TT->TutorialCount)) return;
  CloseAll();
  Set(T::TownFeature, true);
  Calls.MobileClickTown.DisplayTownCost();
  ResetDescriptionAll();
  Calls.MobileClickTown.ClickTownLevel();
  Calls.MobileClickTown.TownLockUI();
  Mirror();
}

// The buy button and the prestige box are put away on each opening, so whatever was left open on
// an earlier visit does not show again.
void OpenCloseFeature::PlazaOpening() {
  if (!PlazaTown::Unlocked(GM->PetStage, MP->DimensionalDead, Challenge())) return;
  CloseAll();
  Set(T::PlazaFeature, true);
  Calls.PlazaTown.HidePlazaBuyButton();
  ResetDescriptionAll();
  Calls.Town2Tooltip.GatheringLog();
  Calls.Town2Tooltip.ClickPlazaInfo();
  Calls.PlazaTown.UnlockPlazaBuild();
  Calls.PlazaPrestige.PlazaPrestigeStates();
  Calls.PlazaPrestige.HidePrestigeBoxAndShop();
  Calls.PlazaTown.PlazaPrice();
  Mirror();
}

// The same ArenaMain rule drives the look of the main-bar button in Update, so the button and the
// opening agree on when the arena is available.
void OpenCloseFeature::ArenaOpening() {
  if (!ArenaMain::Unlocked(GM->PetStage)) return;
  CloseAll();
  Menu(BottomMenu::BottomArenaMenu);
  // CloseAll hides the arena panels but not the windows inside, so these are hidden before the tab
  // appears.
  Calls.ArenaMain.HideWindows();
  Set(T::ArenaFeature, true);
  Calls.ArenaMain.SetInfoBoxText("Info Box");
  Mirror();
}

// Falls back in a fixed order: the generator if its own rule holds, else the dungeon if enough
// shadows exist, else the battlefield. When none applies, the current tab and menu stay.
void OpenCloseFeature::GeneratorOpening() {
  if (PowerMana::TabUnlocked(GM->PowerPerTick)) {
    CloseAll();
    Menu(BottomMenu::BottomUtilityMenu);
    Locks();
    Calls.Tooltip.EmptyGeneratorDescriptionText();
    Calls.Tooltip.GeneratorV1Unlock();
    Set(T::GeneratorFeature, true);
    Calls.PowerMana.GeneratorStates();
  } else if (Dungeon::ShadowsMet(GM->TotalShadow)) {
    // The menu is chosen before the nested opening runs and survives it, because CloseAll does not
    // reset the menu. If the dungeon's rule, which reads PowerPerTick rather than the shadows,
    // refuses, the player keeps the old tab with the utility menu below it.
    Menu(BottomMenu::BottomUtilityMenu);
    Locks();
    DungeonOpening();  // its own rule applies: nothing is closed before
  } else if (BattlefieldMain::TabUnlocked(GM->HellManaPerTick, PP->PlazaPrestigeCount)) {
    Menu(BottomMenu::BottomUtilityMenu);
    Locks();
    BattlefieldOpening();
  }
  // Needed for the refused dungeon: Menu only recorded the utility menu, and DungeonOpening
  // returned before its own Mirror.
  Mirror();
}

// Reached from its own button and as GeneratorOpening's fallback, so it tests its rule itself and
// leaves the bottom menu to the caller.
void OpenCloseFeature::DungeonOpening() {
  if (!Dungeon::TabUnlocked(GM->PowerPerTick)) return;
  CloseAll();
  ResetDescriptionAll();
  Set(T::DungeonFeature, true);
  Calls.Tooltip.ClickDungeonBonuses();
  Calls.Tooltip.DungeonLockUI();
  if (SOO != nullptr) SOO->CurrentStates();
  Mirror();
}

// When GeneratorOpening falls back to this, the same rule has just passed there, so the test here
// passes too; it is for direct presses.
void OpenCloseFeature::BattlefieldOpening() {
  if (!BattlefieldMain::TabUnlocked(GM->HellManaPerTick, PP->PlazaPrestigeCount)) return;
  CloseAll();
  Set(T::BattlefieldFeature, true);
  Calls.BattlefieldUpgrade.UpgradePriceStates();
  Calls.BattlefieldHellSpiritShop.BFBuildPriceStates();
  Mirror();
}

// Keeps whichever bottom menu is showing, unlike the first generator, which selects the utility
// menu.
void OpenCloseFeature::GeneratorV2Opening() {
  if (!PowerMana::V2TabUnlocked(GM->PetStage, Challenge())) return;
  CloseAll();
  Locks();
  Calls.Tooltip.GeneratorV2Unlock();
  Calls.Tooltip.EmptyGeneratorV2DescriptionText();
  Set(T::GeneratorV2Feature, true);
  Calls.PowerMana.GeneratorStates();
  Mirror();
}

// Also the way back from the talents: CloseAll hides ClassesTalentFeature, and the text is set to
// "Talents" again along with it.
void OpenCloseFeature::ClassesOpening() {
  if (!ClassesMain::TabUnlocked(GM->PetStage, Challenge())) return;
  CloseAll();
  Set(T::ClassesFeature, true);
  Calls.ClassesMain.SetClassTalentText("Talents");
  Calls.ClassesMain.ClassesStates();
  Calls.ClassesMain.ClassesBonuses();
  Calls.ClassesMain.SubClassesBonuses();
  Calls.ClassesMain.ClassesLock();
  Mirror();
}

void OpenCloseFeature::MinionOpening() {
  if (!MinionMain::Unlocked(GM->PetStage)) return;
  CloseAll();
  ResetDescriptionAll();
  Locks();
  Set(T::MinionFeature, true);
  Calls.FoodProd.TextRefresh();
  // Moving the guide to 27 here is also what lets MinionLabOpening pass its second condition. The
  // -1 leaves TutorialNext untouched.
  TutorialStep(26, 27, -1);
  Mirror();
}

// Compares the step without rounding, unlike the conjuring: 26.9 would still be refused.
void OpenCloseFeature::MinionLabOpening() {
  // The lab waits for the guide's step 27 as well, where it shows the lab.
  if (!(MinionMain::Unlocked(GM->PetStage) && TT->TutorialCount >= 27)) return;
  CloseAll();
  ResetDescriptionAll();
  Calls.Tooltip.ClickMinionLabInfo();
  Set(T::MinionLabFeature, true);
  Mirror();
}

void OpenCloseFeature::AdventureOpening() {
  if (!MinionMain::Unlocked(GM->PetStage)) return;
  CloseAll();
  ResetDescriptionAll();
  CloseBottomMenu();
  Locks();
  Calls.StageMap.CloseMiniMap();
  menu_ = BottomMenu::BottomMinionMenu;  // shown by the map's closing and again here
  // Read once, before anything below changes the guide. At 29 or 30 the factory opens and, if
  // StartingPlatform is 1, the guide is put to 30 with TutorialNext at 0.5. At 31 the factory
  // opens as well but the step stays. Any other step, or a running challenge, leads to the
  // adventure.
  const double step = TT->TutorialCount;
  if ((step == 29 || step == 30 || step == 31) && Challenge() == challenges::kNone) {
    // The tutorial's minion steps need the factory, so the button opens it instead of the adventure.
    Set(T::MinionFeature, true);
    Calls.FoodProd.TextRefresh();
    if (step <= 30 && GM->StartingPlatform == 1) {
      TT->TutorialCount = 30;
      TT->TutorialNext = 0.5;
    }
  } else {
    Calls.Tooltip.HideAdventureMonsterInfo();
    Set(T::AdventureFeature, true);
    // Runs only on the adventure path; the detour to the factory leaves the loadouts unchecked.
    Calls.LoadoutUnlocked.LoadoutUnlockedCheck();
    TutorialStep(32, 33);
  }
  Mirror();
}

// Shows the entry panel. WorldBossFeature is a separate panel that CloseAll hides and that no
// opening here shows.
void OpenCloseFeature::BossOpening() {
  if (!WorldBoss::Unlocked(GM->PetStage)) return;
  CloseAll();
  Set(T::WorldBossEntryFeature, true);
  Mirror();
}

// Selects the slimes menu, which the slime adventure, alchemy and lab openings then leave in
// place, as they set no menu of their own.
void OpenCloseFeature::SlimeOpening() {
  if (!WaifuMain::Unlocked(GM->PetStage)) return;
  CloseAll();
  ResetDescriptionAll();
  Menu(BottomMenu::BottomSlimesMenu);
  Set(T::SlimesFeature, true);
  TutorialStep(40, 41);
  Mirror();
}

void OpenCloseFeature::SlimeAdventureOpening() {
  if (!SlimeAdventures::Unlocked(GM->PetStage)) return;
  CloseAll();
  Set(T::SlimesAdvFeature, true);
  Mirror();
}

void OpenCloseFeature::SlimeAlchemyOpening() {
  if (!SlimeAdventures::Unlocked(GM->PetStage)) return;  // the alchemy lab opens with the slime adventure
  CloseAll();
  Set(T::SlimesAlchemyFeature, true);
  Mirror();
}

// Depends on the alchemy lab's USlimeLab value instead of the minion stage, so passing the slime
// adventure's rule does not imply this one.
void OpenCloseFeature::SlimeLabOpening() {
  if (!SlimeLab::TabUnlocked(AL->USlimeLab)) return;
  CloseAll();
  Calls.SlimeLab.ResetTooltip();
  Set(T::SlimesLabFeature, true);
  Calls.SlimeLab.MaxSlimeFood();
  Calls.SlimeLab.SlimeLabStates();
  Mirror();
}

void OpenCloseFeature::GatheringOpening() {
  if (!Gathering::Unlocked(GM->PetStage)) return;
  CloseAll();
  Menu(BottomMenu::BottomSkillsMenu);
  Locks();
  ResetDescriptionAll();
  Set(T::GatheringFeature, true);
  TutorialStep(59, 60);
  Mirror();
}

void OpenCloseFeature::CraftingOpening() {
  if (!Gathering::Unlocked(GM->PetStage)) return;  // gem crafting opens with the gathering
  CloseAll();
  Menu(BottomMenu::BottomSkillsMenu);
  Locks();
  Set(T::CraftingFeature, true);
  Calls.Crafting.CraftUnlock();
  Calls.Crafting.GemMaxOrNot();
  Mirror();
}

// The menu is set after CloseAll and shown by the final Mirror. The FishingMain calls refresh what
// the tab displays at each opening, so changes made while it was hidden are picked up.
void OpenCloseFeature::FishingOpening() {
  if (!FishingMain::Unlocked(GM->PetStage)) return;
  CloseAll();
  Menu(BottomMenu::BottomSkillsMenu);
  Locks();
  Set(T::FishingFeature, true);
  Calls.FishingMain.FishingUnlock();
  Calls.FishingMain.FishingRodBaitStates();
  Calls.FishingMain.FishingRodBaitText();
  Calls.FishingMain.BulkStates();
  Calls.MasterBaitQuest.MasterBaitQuestStates();
  Mirror();
}

// Makes the same FishingMain calls as the fishing tab, leaving out only the bait quest, so a new
// refresh there may be needed in both.
void OpenCloseFeature::CookingOpening() {
  if (!FishingMain::Unlocked(GM->PetStage)) return;  // cooking opens with the fishing
  CloseAll();
  Menu(BottomMenu::BottomSkillsMenu);
  Locks();
  Set(T::CookingFeature, true);
  Calls.FishingMain.FishingUnlock();
  Calls.FishingMain.FishingRodBaitStates();
  Calls.FishingMain.FishingRodBaitText();
  Calls.FishingMain.BulkStates();
  Mirror();
}

// Unlocked by completions of challenge 13 and not by a stage; the tribute uses challenge 14 in the
// same manner.
void OpenCloseFeature::SynergyOpening() {
  if (!SynergyMain::TabUnlocked(AC->Challenge13Completion)) return;
  CloseAll();
  Menu(BottomMenu::BottomSkillsMenu);
  Locks();
  Set(T::SynergyFeature, true);
  Calls.SynergyMain.DisplayUI();
  Calls.SynergyMain.UnlockCondition();
  Calls.SynergyMain.UnlockUI();
  Mirror();
}

void OpenCloseFeature::TributeOpening() {
  if (!TributeMain::Unlocked(AC->Challenge14Completion)) return;
  CloseAll();
  CloseBottomMenu();
  Calls.TributeMain.OpenCloseInfo();
  Calls.TributeMain.ExitInput();
  Set(T::TributeFeature, true);
  Mirror();
}

void OpenCloseFeature::DarknessOpening() {
  if (!DarknessMain::StageReached(GM->PetStage)) return;
  CloseAll();
  CloseBottomMenu();
  Calls.DarknessMain.OpenCloningLab();
  Set(T::DarknessFeature, true);
  Mirror();
}

// No rule guards it, and neither are the two event openings below guarded: these tabs can be
// opened at any point of the game.
void OpenCloseFeature::DailyOpening() {
  CloseAll();
  CloseBottomMenu();
  Locks();
  ResetDescriptionAll();
  Set(T::DailyRewardFeature, true);
  Mirror();
}

// Despite the similar names this one shows the event shop, while EventCurrentOpening shows
// EventFeature.
void OpenCloseFeature::EventsOpening() {
  CloseAll();
  CloseBottomMenu();
  Set(T::EventShopFeature, true);
  Mirror();
}

void OpenCloseFeature::EventCurrentOpening() {
  CloseAll();
  CloseBottomMenu();
  Set(T::EventFeature, true);
  Mirror();
}

// The rule reads MaxStage, which goes back to 0 with a new life, so having opened the tab once
// does not keep it open for good.
void OpenCloseFeature::ReincarnationOpening() {
  if (!AcceptReincarnation::TabUnlocked(GM->MaxStage)) return;
  CloseAll();
  CloseBottomMenu();
  Locks();
  ResetDescriptionAll();
  Set(T::ReincarnationFeature, true);
  TutorialStep(37, 38);
  Mirror();
}

// Needs no page choice: CloseAll has already selected the mana page and hidden the other three.
// The purchase is reset before the tab shows, so one left pending on an earlier visit is gone.
void OpenCloseFeature::ExpShopOpening() {
  CloseAll();
  CloseBottomMenu();
  Locks();
  ResetDescriptionAll();
  Calls.ExpShopSpecial.ResetPurchase();
  Calls.ExpShopSpecial.SetDescriptionText("Experience Shop");
  Set(T::ExpShopFeature, true);
  Calls.ExpShopSpecial.ExpSpecialStates();
  Calls.ExpShop.ExpShopStates();
  Calls.ExpShop.ExpAutoStates();
  Mirror();
}

// This and the next three openings switch pages inside the shop. They skip CloseAll, which would
// hide the shop around the page.
void OpenCloseFeature::ExpShopManaOpening() {
  CloseExpShopPage();
  Set(T::ExpShopMana, true);
  Mirror();
}

void OpenCloseFeature::ExpShopSpecialOpening() {
  CloseExpShopPage();
  Set(T::ExpShopSpecial, true);
  Mirror();
}

void OpenCloseFeature::ExpShopSpecial2Opening() {
  CloseExpShopPage();
  Set(T::ExpShopSpecial2, true);
  Mirror();
}

void OpenCloseFeature::ExpShopMiscOpening() {
  CloseExpShopPage();
  Set(T::ExpShopMisc, true);
  Mirror();
}

void OpenCloseFeature::SoulShopOpening() {
  CloseAll();
  CloseBottomMenu();
  Set(T::SoulShopFeature, true);
  Calls.SoulShop.SoulShopStates();
  Calls.SoulShop.SoulShopTimer();
  Calls.SoulShop.ResetPurchase();
  Mirror();
}

void OpenCloseFeature::InfoOpening() {
  // Tries the two guide steps that end on this tab, 7 and 54. Being exact matches, at most one of
  // them applies in a press.
  if (!TutorialStep(7, 8)) TutorialStep(54, 55);
  CloseAll();
  CloseBottomMenu();
  Locks();
  // Assigned directly, since CloseBottomMenu has already cleared the old menu a few calls earlier;
  // the Mirror below shows it.
  menu_ = BottomMenu::BottomMoreMenu;
  Set(T::InfoFeature, true);
  Mirror();
}

void OpenCloseFeature::StatsOpening() {
  CloseAll();
  Set(T::StatsFeature, true);
  Mirror();
}

// The minion page is switched on at every opening because it is a separate object. CloseAll does
// not list it, so its own flag stays set while the tab around it is hidden.
void OpenCloseFeature::AchievementsOpening() {
  CloseAll();
  Set(T::AchievementsFeature, true);
  Set(T::AchievementsMinion, true);
  Mirror();
}

// Leaves out CloseAll on purpose of layering: the tab underneath stays shown and is there again
// after CloseSettings. A confirmation box left from the last visit is closed first.
void OpenCloseFeature::SettingOpening() {
  Set(T::SettingsFeature, true);
  if (SOO != nullptr) {
    SOO->CloseConfirmationBox();
    SOO->CurrentStates();
  }
  Mirror();
}

// A toggle: with ChatOpen at 0 a press shows the chat and stores 1, the next hides it and stores
// 0. The chat is not in CloseAll's list, so it stays open while the player changes tabs.
void OpenCloseFeature::ChatOpening() {
  const bool open = ChatOpen == 0;
  Set(T::ChatFeature, open);
  ChatOpen = open ? 1 : 0;
  Mirror();
}

// Resets ChatOpen together with the panel. If only the panel were hidden, the next press of the
// chat button would close it again instead of opening it.
void OpenCloseFeature::CloseChat() {
  Set(T::ChatFeature, false);
  ChatOpen = 0;
  Mirror();
}

// Always starts on the first trophy page with the neutral hint text and no pending purchase,
// whatever was selected on the last visit.
void OpenCloseFeature::TrophyOpening() {
  if (!TrophyMain::Unlocked(GM->PetStage)) return;
  CloseAll();
  CloseBottomMenu();
  Calls.TrophyMain.TrophyStates();
  Calls.TrophyMain.OpenTrophyPage1();
  Set(T::TrophyFeature, true);
  Calls.TrophyMain.SetTrophyDescriptionText("Click on a\ntrophy for\nmore details");
  Calls.TrophyMain.ResetPurchase();
  TutorialStep(55, 56);
  Mirror();
}

void OpenCloseFeature::DumpDumpOpening() {
  if (!DumpResMain::Unlocked(GM->PetStage)) return;
  CloseAll();
  Calls.DumpResMain.OpenCloseInfo();
  Calls.DumpResMain.ExitInput();
  Calls.DumpResMain.HideBonusListAndResetWindows();
  Set(T::DumpDumpFeature, true);
  CloseBottomMenu();
  Mirror();
}

// Keeps the current bottom menu. The challenge needs are worked out at opening, before the screen
// is written.
void OpenCloseFeature::ChallengeOpening() {
  if (!AcceptChallenge::TabUnlocked(GM->PetStage)) return;
  CloseAll();
  Set(T::ChallengeFeature, true);
  Calls.AcceptChallenge.ChallengeNeed();
  TutorialStep(50, 51);
  Mirror();
}

// ---- the screen ---------------------------------------------------------------------------------------

void OpenCloseFeature::BindScreen(screen::GameScreen& screen) {
  screen_ = &screen;
  // The buttons outlive a scene change; the navigation may not.
  screen.onTabButton = platform::WeakCall(this, [](OpenCloseFeature& ocf, std::string_view feature) {
    // Goes through the opening, so the unlock rule, the guide and the refresh calls all apply; a
    // press for a tab without an opening has no effect.
    if (const OpeningInfo* o = OpeningFor(feature)) (ocf.*(o->open))();
  });
  screen.onCloseSettings = platform::WeakCall(this, &OpenCloseFeature::CloseSettings);
  mainArena_ = screen.FrameBinder("OpenCloseFeature").Bind<ui::Button>("MainArenaButton").Ref();
  screen.onShowTab = platform::WeakCall(this, &OpenCloseFeature::ShowTab);
  // Emptied first so that binding a second screen does not list tabs twice. Tabs that have no
  // object here are left out, and Mirror then never writes them.
  mirrored_.clear();
  for (const screen::TabInfo& tab : screen::Tabs()) {
    const T object = ObjectNamed(tab.feature);
    if (object != T::Count) mirrored_.emplace_back(tab.feature, object);
  }
  // Brings the new screen up to date with the state set before it was bound, as in Start, where
  // the layout comes first.
  Mirror();
}

// Shows a tab directly, without its unlock rule, guide step or refresh calls. An unknown name
// returns before anything is hidden. The plain loop is used instead of CloseAll, so the shop
// pages, companion sub-panels and info box keep their state.
void OpenCloseFeature::ShowTab(std::string_view feature) {
  const T object = ObjectNamed(feature);
  if (object == T::Count) return;
  for (T t : kClosedByCloseAll) Set(t, false);
  Set(object, true);
  ShowMenuOf(object);
}

void OpenCloseFeature::SetPanelShown(TabObject t, bool shown) {
  Set(t, shown);
  Mirror();
}

void OpenCloseFeature::ShowMenu(BottomMenu menu) {
  Menu(menu);
  Mirror();
}

// Takes the menu from the screen's own tab list. A tab missing there, or one whose menu name
// matches nothing, ends with no menu, because menu_ is cleared first.
void OpenCloseFeature::ShowMenuOf(TabObject t) {
  menu_ = BottomMenu::None;
  if (const screen::TabInfo* tab = screen::FindTab(kObjects[Index(t)].name)) {
    for (std::size_t m = 0; m < kMenuNames.size(); ++m)
      if (kMenuNames[m] == tab->menu) menu_ = static_cast<BottomMenu>(m);
  }
  Mirror();
}

// Keeps menu_ unchanged while the minion menu is suppressed, so clearing the flag brings the menu
// back. Other bottom menus are not affected.
void OpenCloseFeature::SetMinionMenuHidden(bool hidden) {
  minionMenuHidden_ = hidden;
  Mirror();
}

// The step that carries the flags and menu to the screen. Set and a plain change of menu_ only
// alter the state here, so a method that changes either must end with this call or the screen lags
// behind. Before BindScreen it returns at once, and the state waits.
void OpenCloseFeature::Mirror() {
  if (screen_ == nullptr) return;
  for (const auto& [feature, object] : mirrored_) screen_->SetTabShown(feature, Shown(object));
  const bool hidden = minionMenuHidden_ && menu_ == BottomMenu::BottomMinionMenu;
  screen_->ShowBottomMenu(hidden ? MenuName(BottomMenu::None) : MenuName(menu_));
  screen_->SetSettingsShown(Shown(T::SettingsFeature));
}

}  // namespace vork
