// OpenCloseFeature: the tab navigation. It holds the shown state of every feature tab and of the seven bottom
// menus — the only record of which tab is open, which features test to skip display work for closed tabs — and
// one opening per tab. An opening first tests the tab's unlock rule and does nothing at all when it fails;
// otherwise it closes the other tabs, shows its own, asks the feature to refresh its panel (Calls) and may move
// the tutorial on. With a game screen present the screen mirrors this state and its menu buttons call the
// openings.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/HubDisplay.h"
#include "core/OpeningCalls.h"
#include "platform/Component.h"
#include "ui/Element.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class Tutorial;
class AcceptChallenge;
class MonsterPop;
class PlazaPrestige;
class AlchemyLab;
class SettingOnOff;
namespace screen {
class GameScreen;
}

// The display objects of the navigation, in the order of its table. Panels are shown or hidden; the groups
// (Kind::Group) are opened to opacity 1 or closed to 0.
enum class TabObject : std::uint8_t {
  SpellFeature,
  ConjuringFeature,
  DemonFeature,
  BabyDemonFeature,
  TownFeature,
  PlazaFeature,
  MinionFeature,
  MinionLabFeature,
  AdventureFeature,
  WorldBossEntryFeature,
  WorldBossFeature,
  SlimesFeature,
  SlimesAdvFeature,
  SlimesAlchemyFeature,
  SlimesLabFeature,
  GatheringFeature,
  CraftingFeature,
  FishingFeature,
  CookingFeature,
  SynergyFeature,
  TributeFeature,
  GeneratorFeature,
  GeneratorV2Feature,
  DungeonFeature,
  BattlefieldFeature,
  ClassesFeature,
  ClassesTalentFeature,
  ArenaFeature,
  ArenaPitFeature,
  DarknessFeature,
  DumpDumpFeature,
  TrophyFeature,
  ReincarnationFeature,
  ChallengeFeature,
  DailyRewardFeature,
  EventFeature,
  EventShopFeature,
  ExpShopFeature,
  ExpShopMana,
  ExpShopSpecial,
  ExpShopSpecial2,
  ExpShopMisc,
  SoulShopFeature,
  InfoFeature,
  SettingsFeature,
  StatsFeature,
  AchievementsFeature,
  AchievementsMinion,
  ChatFeature,
  Count
};
inline constexpr std::size_t kTabObjectCount = static_cast<std::size_t>(TabObject::Count);

enum class BottomMenu : std::uint8_t {
  None,
  BottomMainMenu,
  BottomArenaMenu,
  BottomMinionMenu,
  BottomUtilityMenu,
  BottomSlimesMenu,
  BottomSkillsMenu,
  BottomMoreMenu
};

class OpenCloseFeature : public platform::Component {
 public:
  enum class Kind : std::uint8_t { Panel, Group };
  struct ObjectInfo {
    std::string_view name;
    Kind kind;
  };
  static std::span<const ObjectInfo> Objects();  // indexed by TabObject
  static std::string_view MenuName(BottomMenu menu);

  // One row per opening: its name, the handler, and the tab it shows when its rule holds (Count for the
  // openings that show something else or nothing of their own: settings, chat, the generator's redirects).
  struct OpeningInfo {
    std::string_view name;
    void (OpenCloseFeature::*open)();
    TabObject shows;
  };
  static std::span<const OpeningInfo> Openings();
  // The opening that a screen button for `feature` (a tab table name, or "SettingsFeature") calls.
  static const OpeningInfo* OpeningFor(std::string_view feature);

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the start-up layout
  void Update(float deltaTime) override;                // the training tick follows the spells tab

  // The shown state: the only record of the open tab.
  bool Shown(TabObject t) const { return shown_[Index(t)] > 0; }
  float Opacity(TabObject t) const { return shown_[Index(t)]; }  // 1 or 0; what the groups' readers compare
  bool Shown(HubTab t) const;
  BottomMenu ShownMenu() const { return menu_; }
  std::int32_t ChatOpen = 0;  // the chat group is open

  void CloseAll();
  void CloseBottomMenu();
  void ResetDescriptionAll();
  void CloseExpShopPage();
  void CloseSettings();
  void CloseChat();  // the tutorial closes the chat while its message boxes show
  // One panel shown or hidden without an opening: the classes tab's switch between its window and its talent
  // page, which are two panels of one tab.
  void SetPanelShown(TabObject t, bool shown);
  // Shows the bottom menu that holds the button of `t`'s tab on the screen (none for a tab without one).
  void ShowMenuOf(TabObject t);
  // "menu X" of the openings, for a feature's own page switch: the bottom menus closed, then `menu` shown.
  void ShowMenu(BottomMenu menu);
  // The adventure's world map covers the minion menu while it is open; the shown menu itself does not change.
  void SetMinionMenuHidden(bool hidden);
  bool MinionMenuHidden() const { return minionMenuHidden_; }

  // The openings, bound to the menu buttons.
  void SpellOpening();
  void ConjuringOpening();
  void DemonsOpening();
  void BabyDemonsOpening();
  void TownOpening();
  void PlazaOpening();
  void ArenaOpening();
  void GeneratorOpening();
  void DungeonOpening();
  void BattlefieldOpening();
  void GeneratorV2Opening();
  void ClassesOpening();
  void MinionOpening();
  void MinionLabOpening();
  void AdventureOpening();
  void BossOpening();
  void SlimeOpening();
  void SlimeAdventureOpening();
  void SlimeAlchemyOpening();
  void SlimeLabOpening();
  void GatheringOpening();
  void CraftingOpening();
  void FishingOpening();
  void CookingOpening();
  void SynergyOpening();
  void TributeOpening();
  void DarknessOpening();
  void DailyOpening();
  void EventsOpening();
  void EventCurrentOpening();
  void ReincarnationOpening();
  void ExpShopOpening();
  void ExpShopManaOpening();
  void ExpShopSpecialOpening();
  void ExpShopSpecial2Opening();
  void ExpShopMiscOpening();
  void SoulShopOpening();
  void InfoOpening();
  void StatsOpening();
  void AchievementsOpening();
  void SettingOpening();
  void ChatOpening();
  void TrophyOpening();
  void DumpDumpOpening();
  void ChallengeOpening();

  // The refreshes the openings ask of their features, each group set by its feature at its start.
  OpeningCalls Calls;

  // Makes the screen mirror the navigation and routes its menu buttons to the openings.
  void BindScreen(screen::GameScreen& screen);
  // Shows one tab alone with its bottom menu, without its opening, refreshes or unlock rule: the desktop's
  // start option and the tests (GameScreen::OpenTab). Unknown names change nothing.
  void ShowTab(std::string_view feature);

  GameManager* GM = nullptr;
  Tutorial* TT = nullptr;
  AcceptChallenge* AC = nullptr;
  MonsterPop* MP = nullptr;
  PlazaPrestige* PP = nullptr;
  AlchemyLab* AL = nullptr;
  SettingOnOff* SOO = nullptr;

 private:
  static std::size_t Index(TabObject t) { return static_cast<std::size_t>(t); }
  void Set(TabObject t, bool shown) { shown_[Index(t)] = shown ? 1.0f : 0.0f; }
  void Menu(BottomMenu menu);  // "menu X": CloseBottomMenu, then menu X shown
  void Locks() { Calls.Tooltip.BottomMenuMainUnlock(); }
  int Challenge() const;
  // "Tutorial a→b": with StartingPlatform 1, no challenge and the step at a, the step becomes b (true).
  bool TutorialStep(double from, double to, double next = 0.5);
  void Mirror();  // the screen shows the state, when there is one

  std::array<float, kTabObjectCount> shown_{};
  BottomMenu menu_ = BottomMenu::None;
  bool minionMenuHidden_ = false;
  screen::GameScreen* screen_ = nullptr;                          // owned by the front-end, outlives the scene
  ui::ElementRef mainArena_;                                      // the main bar's arena button (its look)
  std::vector<std::pair<std::string_view, TabObject>> mirrored_;  // the screen's tabs and their objects
};

}  // namespace vork
