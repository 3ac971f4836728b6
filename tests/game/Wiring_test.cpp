// The wiring table: every control the game binds to an operation (button, toggle, dropdown, slider, field, key),
// one row each: where the player finds it, the element, the operation, and what using it visibly changes. The
// test builds the game scene on the headless screen in a far-progressed game (every gate of the built tabs
// open), goes to each row's tab or window through the game's own navigation, and for each row checks that the
// element is there and reachable by the pointer, that it has a handler, and that using it has the row's effect.
//
// Every new control gets a row (docs/ARCHITECTURE.md, "How to add a control"): add it to its place's section below,
// in the order the player would use the controls; a family of controls (a row per spell, per dungeon) is one
// loop over the feature's own table. Two more checks keep the table honest: every clickable element of the
// built screens has a handler (or is listed with the reason it has none), and every control with a handler has
// a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <tuple>
#include "../support/FarGame.h"
#include "../support/HeadlessScene.h"
#include "../support/ManagerImage.h"
#include "../support/Pointer.h"
#include "../support/SavedNumbers.h"
#include "achievements/AchievementBattle.h"
#include "achievements/AchievementManager.h"
#include "achievements/AchievementsPanel.h"
#include "achievements/BattlefieldAchievements.h"
#include "achievements/GathCraftAchievement.h"
#include "adventure/FightAction.h"
#include "adventure/FoodProd.h"
#include "adventure/MinionLab.h"
#include "adventure/MinionMain.h"
#include "adventure/MonsterPop.h"
#include "adventure/PetFighting.h"
#include "adventure/StageMap.h"
#include "adventure/WorldBoss.h"
#include "adventure/ZoneTable.h"
#include "arena/ArenaPanel.h"
#include "arena/ArenaShopPanel.h"
#include "arena/ArenaShopTexts.h"
#include "arena/ArenaTexts.h"
#include "arena/SkillsPanel.h"
#include "battle/Dungeon.h"
#include "battle/DungeonPanel.h"
#include "battle/Fighting.h"
#include "battle/StageReward.h"
#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldPanel.h"
#include "classes/ClassTable.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "companions/AlchemyLab.h"
#include "companions/AlchemyPanel.h"
#include "companions/AutoFeeder.h"
#include "companions/SlimeAdventurePanel.h"
#include "companions/SlimeAdventures.h"
#include "companions/SlimeLab.h"
#include "companions/SlimeLabPanel.h"
#include "companions/WaifuMain.h"
#include "conjuring/AutoConjuring.h"
#include "conjuring/ConjuringPanel.h"
#include "conjuring/SpellTable.h"
#include "content/AchievementCatalogue.h"
#include "content/SynergyLayers.h"
#include "content/TributePages.h"
#include "core/DebugWindowManager.h"
#include "core/ExportReward.h"
#include "core/FancySlidersOnOff.h"
#include "core/InfosPanel.h"
#include "core/NotificationManager.h"
#include "core/OpenCloseFeature.h"
#include "core/SettingOnOff.h"
#include "core/Story.h"
#include "core/Tutorial.h"
#include "core/screen/Tabs.h"
#include "crafting/Crafting.h"
#include "crafting/CraftingPanel.h"
#include "crafting/Gathering.h"
#include "crafting/GemCatalogue.h"
#include "darkness/DarknessPanel.h"
#include "darkness/DarknessTables.h"
#include "darkness/DarknessTexts.h"
#include "economy/GeneratorPanel.h"
#include "economy/ManaInput.h"
#include "economy/PowerTimer.h"
#include "economy/PowerUse.h"
#include "economy/ReclaimMana.h"
#include "economy/TrainingManager.h"
#include "economy/TrainingModules.h"
#include "economy/TrainingObject.h"
#include "fishing/FishingMain.h"
#include "fishing/FishingTexts.h"
#include "fishing/FishingTooltip.h"
#include "fishing/MasterBaitQuest.h"
#include "items/Armor.h"
#include "items/BagScript.h"
#include "items/InventoryScript.h"
#include "items/Item.h"
#include "items/LoadoutUnlocked.h"
#include "items/SlotScript.h"
#include "offline/TimeSpanComponent.h"
#include "online/ChatPanel.h"
#include "online/ServerLink.h"
#include "panels/DetailPanel.h"
#include "panels/Tooltip.h"
#include "panels/TooltipScreen.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ChooseChallenge.h"
#include "prestige/ReincarnationBonus.h"
#include "save/ExitGame.h"
#include "save/FileDialog.h"
#include "save/SaveHandOver.h"
#include "save/SaveManager.h"
#include "save/format/LoadedGame.h"
#include "save/snapshot/SnapshotCopies.h"
#include "save/snapshot/SnapshotRules.h"
#include "shops/DailyReward.h"
#include "shops/DumpPanel.h"
#include "shops/DumpResMain.h"
#include "shops/EventPanel.h"
#include "shops/ExpShop.h"
#include "shops/ExpShopPanel.h"
#include "shops/ExpShopSpecial.h"
#include "shops/GameEvent.h"
#include "shops/SoulShop.h"
#include "shops/SoulShopPanel.h"
#include "shops/SoulShopSwitchPage.h"
#include "shops/TrophyMain.h"
#include "shops/TrophyPanel.h"
#include "shops/TrophyTexts.h"
#include "synergy/SynergyMain.h"
#include "synergy/SynergyPanel.h"
#include "synergy/TributeMain.h"
#include "synergy/TributePanel.h"
#include "synergy/TributeTables.h"
#include "synergy/TributeTexts.h"
#include "towns/AutoPrestige.h"
#include "towns/MobileClickTown.h"
#include "towns/PerkShopPanel.h"
#include "towns/PerkTable.h"
#include "towns/PerkTexts.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTable.h"
#include "towns/PlazaTown.h"
#include "towns/Town2Tooltip.h"
#include "towns/TownTable.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

namespace vork {
namespace {

using test::HeadlessScene;

// ==== the game of the rows and the player's hand ============================================================
// File dialogs handed over before the scene starts, as the desktop hands over its own; the real drawn dialogs
// are made once the screen exists.
struct LateDialogs final : IFileDialogs {
  // Not owned here: Game sets it right after it has made the dialogs and keeps them alive in its
  // own member. Both methods below use it without a null test, so nothing may ask for a file
  // dialog between the building of the scene and that assignment.
  CanvasFileDialogs* real = nullptr;
  void SaveFile(std::string_view title, std::string_view name, std::string_view ext,
                std::function<void(std::optional<std::string>)> done) override {
    // Title, name and extension pass straight through and the callback is moved on, so the answer
    // comes from the drawn dialog whose buttons the rows press. Nothing is remembered here, which
    // is what lets the target be filled in after the scene already holds this object.
    real->SaveFile(title, name, ext, std::move(done));
  }
  void OpenFile(std::string_view title, std::string_view ext,
                std::function<void(std::optional<std::string>)> done) override {
    real->OpenFile(title, ext, std::move(done));
  }
};

// One running game with its screen, its file dialogs and the hand that presses its controls. The
// members are declared in the order they need each other: the scene is given the address of
// `late`, and the dialogs are made on the scene's canvas, so destruction in reverse order takes
// the dialogs first and `late` last. The scene and the size callback keep addresses inside this
// object, so a Game has to stay where it was built.
struct Game {
  LateDialogs late;
  std::unique_ptr<HeadlessScene> scene;
  std::unique_ptr<CanvasFileDialogs> dialogs;
  // Starts at -1, a size that no settings row waits for. Those rows expect 0 to 3, so the row of
  // WindowSize0 can pass only when the callback really delivered a 0.
  int windowSize = -1;  // the last size the settings asked the window for

  explicit Game(std::uint64_t seed = 5) {
    // The dialogs need a canvas and the scene needs its dialogs, so the scene gets the forwarder
    // first, while its target is still null. The default seed is fixed, so what depends on it
    // repeats from run to run. A screen is needed because the rows look their elements up by name
    // on the canvas.
    scene = std::make_unique<HeadlessScene>(test::SceneOptions{.seed = seed, .withScreen = true, .fileDialogs = &late});
    dialogs = std::make_unique<CanvasFileDialogs>(scene->canvas, *scene->runtime->services().files, "/home/me");
    // From this line on the forwarder can be used. It has to stand before the frames are run and
    // before the first row, since either may lead to a press that opens a dialog.
    late.real = dialogs.get();
    // No real window is resized here: the size asked for is kept in windowSize, where the settings
    // rows read it back after their click.
    scene->screen->onWindowSize = [this](int size) { windowSize = size; };
    // The order counts. OpenEveryGate writes its fields after FarProgress has written its own, so
    // where both touch the same field the value set here stands. The frames run last, so the
    // scene's own updates see the finished state before the first row starts.
    test::FarProgress(*scene);
    OpenEveryGate();
    Frames(40);  // past the start-up of the game scene: the save buttons are usable from then on
  }

  // Every gate of the built tabs open: the records a long game has, and the purchases and completions that
  // open the rows behind their locks.
  void OpenEveryGate() {
    AcceptChallenge& ac = Get<AcceptChallenge>();
    // The completions are written straight into the fields and no completion code runs with them,
    // so whatever a manager derives from them shows after its own update or refresh. The chained
    // assignment gives the same 1 to six fields.
    ac.FirstStepCompletion = ac.Challenge3Completion = ac.Challenge4Completion = ac.Challenge6Completion =
        ac.Challenge7Completion = ac.Challenge8Completion = 1;
    ac.Challenge13Completion = 3;
    ac.IFChallenge1Completion = 35;
    ExpShopSpecial& ess = Get<ExpShopSpecial>();
    ess.ExpSpecialDungeon1 = ess.ExpSpecialDungeon2 = ess.ExpSpecialGenerator1 = ess.ExpSpecialChallenge1 = 1;
    PlazaPrestige& pp = Get<PlazaPrestige>();
    pp.DunPerkI = pp.GenPerkI = pp.ChaPerkI = 1;
    Get<AlchemyLab>().USlimeDungeon = Get<AlchemyLab>().UWorldBoss3 = 1;
    Get<MinionMain>().SetPetLevel(600);
    // The check follows the assignment because it works on the count just written. Ten is what the
    // inventory rows need: they save and wear the loadouts 1 to 10, by button and by digit key.
    Get<LoadoutUnlocked>().LoadoutUnlock = 10;
    Get<LoadoutUnlocked>().LoadoutUnlockedCheck();
    SoulShop& ss = Get<SoulShop>();
    // Several purchases hold a small state number and no boolean. In the rows below DungeonAuto,
    // for example, goes from 2 to 1 when the settings switch turns it on, and BABlockAuto at 0 is
    // not bought. Rows that test such a switch write their starting state themselves; the values
    // here serve the rows that do not.
    ss.AutoConj = 1;
    ss.SoulAutoSlaves = 2;  // owned, no choice made
    ss.DungeonAuto = 2;     // owned, off
  }

  // The windows a row may leave open, closed as the player closes them.
  void CloseWindows(std::string_view keep = {}) {
    // The order is from the window on top to the one beneath. The file dialog opens over the save
    // box, and the save box and the offline report open over the settings. A click goes to the
    // centre of the close button and hits whatever lies there, so a lower window listed first
    // would have its button covered. A new window belongs before those it can lie over.
    const std::pair<const char*, const char*> windows[] = {{CanvasFileDialogs::kWindowName, "FileDialogCancel"},
                                                           {"ExitBox", "ExitStayButton"},
                                                           {"SaveBox", "CloseSaveBoxButton"},
                                                           {"OfflineGain", "OfflineCloseButton"},
                                                           {"SettingsFeature", "CloseSettingsButton"},
                                                           {"StoryBook", "CloseStoryButton"},
                                                           {"DebugWindow", "DebugCloseButton"},
                                                           {"PatchBox", "ClosePatchNoteButton"},
                                                           {"InfoBox", "CloseInfoBoxButton"},
                                                           {"ChatWindow", "ChatHideButton"}};
    // The comparison with `keep` is by content, and the empty default matches no window in the
    // list. The close button is tested as well as the window, so a window that is up without its
    // button is left alone. Each Click steps two frames, so the next pair is tested on the state
    // after the last close.
    for (const auto& [window, close] : windows)
      if (window != keep && Shown(window) && Shown(close)) Click(close);
  }

  GameManager& gm() { return *scene->gm; }
  template <class T>
  T& Get() {
    // A reference to the manager the scene runs with, not a copy: what a row's preparation writes
    // through it is what the game works with in the next frame.
    return scene->Get<T>();
  }
  ui::Canvas& canvas() { return scene->canvas; }
  platform::Input& input() { return *scene->runtime->services().input; }
  void Frames(int n) { scene->Frames(n); }
  // Looks the name up afresh at each call and returns null when there is none. Do not keep the
  // pointer over frames that may rebuild or close a window; the helpers here search again by name
  // instead.
  ui::Element* Find(std::string_view name) { return canvas().Find(name); }
  std::string OpenTab() { return std::string(scene->screen->OpenTabName()); }

  bool Shown(std::string_view name) {
    canvas().ApplyDestroys();  // a window closed this frame is gone
    const ui::Element* e = Find(name);
    // Three things have to hold: the element exists, it is active together with its parents, and
    // its effective alpha is above 0. A fully faded element therefore counts as hidden, and so
    // does one that does not exist, which is what lets Hides accept a window that was destroyed on
    // closing.
    return e != nullptr && e->ActiveInHierarchy() && e->EffectiveAlpha() > 0;
  }
  std::string Text(std::string_view name) {
    // Tries a label, then an input field, then a button's caption, so a row can name any of them.
    // An unknown name gives a marker text with the name in it: it does not equal or contain what
    // the rows expect, so Becomes and Includes fail and print the name, while under Changes both
    // readings are the same marker and the row fails as unchanged.
    auto* label = dynamic_cast<ui::Label*>(Find(name));
    if (label != nullptr) return label->Text();
    if (auto* field = dynamic_cast<ui::InputField*>(Find(name))) return field->Text();
    if (auto* button = dynamic_cast<ui::Button*>(Find(name))) return button->Caption().Text();
    return "<no text element " + std::string(name) + ">";
  }

  ui::Vec2 Centre(ui::Element& e) { return test::Centre(canvas(), e); }
  void BringIntoView(ui::Element& e) { test::BringIntoView(canvas(), e); }
  // What a click at the element's centre reaches (nothing lies over it, it is in its view).
  ui::Element* Reaches(ui::Element& e) { return test::Reaches(canvas(), e); }
  // A click reaches both the interface and the engine's pointer of this frame, as the desktop feeds them.
  void Click(ui::Element& e, ui::PointerButton button = ui::PointerButton::Left) {
    // Presses at the element's centre wherever that lies. It neither scrolls the element into view
    // nor tests that nothing covers it: RunRow does both through Reaches before it comes here. The
    // press and the release fall into one frame, so a control that needs time under the finger
    // goes through Hold.
    const ui::Vec2 at = Centre(e);
    canvas().PointerMove(at);
    canvas().PointerDown(button);
    // Only the left button is passed to the engine's input as well. A right click reaches the
    // canvas alone, so a handler that polls the engine's pointer does not see it.
    if (button == ui::PointerButton::Left) input().PressButton(platform::PointerButton::Left);
    canvas().PointerUp(button);
    if (button == ui::PointerButton::Left) input().ReleaseButton(platform::PointerButton::Left);
  }
  void Click(std::string_view name) {
    // An unknown name is passed over in silence: the row that relied on the click then fails on
    // its own effect or on its own element. Unlike the overload for an element, this one brings
    // the element into view first and runs two frames afterwards, so a preparation can chain
    // clicks and each sees the result of the one before.
    if (ui::Element* e = Find(name)) {
      BringIntoView(*e);
      Click(*e);
      Frames(2);
    }
  }
  // A press of the primary button held for 0.6 s, then released.
  void Hold(ui::Element& e) {
    canvas().PointerMove(Centre(e));
    canvas().PointerDown(ui::PointerButton::Left);
    input().PressButton(platform::PointerButton::Left);
    // Eighteen frames for 0.6 s make a frame a thirtieth of a second. They run while the button is
    // down, so a handler that measures how long the press lasts sees the time pass; with fewer
    // frames the hold would count as a click.
    Frames(18);
    canvas().PointerUp(ui::PointerButton::Left);
    input().ReleaseButton(platform::PointerButton::Left);
  }
  void Hover(ui::Element& e) { canvas().PointerMove(Centre(e)); }
  // The point (-1, -1) lies outside the canvas, so the pointer rests on no element. Elements it
  // was on get their exit event, and a later hover enters them afresh.
  void Leave() { canvas().PointerMove({-1, -1}); }
  bool Type(ui::InputField& field, std::string_view text) {
    // Focus is gained by a real click, so a field that is covered or takes no clicks returns false
    // and RunRow reports it. Typing without this test would send the text to whichever field had
    // the focus before.
    Click(field);
    if (canvas().FocusedField() != &field) return false;
    field.CaretEnd();
    // Clears the old text from its end, one Backspace for each byte it holds. The count is taken
    // once before the loop. For text with characters of several bytes that is more presses than
    // characters, so the field still ends up empty.
    for (std::size_t n = field.Text().size(); n > 0; --n) canvas().EditKeyPressed(ui::Canvas::EditKey::Backspace);
    canvas().TextInput(text);
    // Submit ends the edit. Fields that act on the end of an edit and not on each letter take
    // their value here; without it the typed text would stay in the box and the row would read an
    // unchanged value.
    canvas().EditKeyPressed(ui::Canvas::EditKey::Submit);
    return true;
  }
  void Key(platform::Key key, bool shift = false) {
    // Shift goes down before the key and comes up after it, so the key is seen with shift held
    // during its whole press. One frame runs with the key down, since input that is polled per
    // frame would miss a press and release between two frames, and one runs after the release so
    // that the next press of the same key is a new one.
    if (shift) input().PressKey(platform::Key::LeftShift);
    input().PressKey(key);
    Frames(1);
    input().ReleaseKey(key);
    Frames(1);
    if (shift) input().ReleaseKey(platform::Key::LeftShift);
  }

  // Opens a tab as a player: its menu's main-bar button when the menu does not show, then its own button; the
  // tabs without a menu have their header or main-bar button.
  bool OpenAsPlayer(const std::string& feature) {
    // A tab that is already open gets no click at all, so this can be called before each row. An
    // unknown feature returns false and does not press anything.
    if (OpenTab() == feature) return true;
    const screen::TabInfo* tab = screen::FindTab(feature);
    if (tab == nullptr) return false;
    if (tab->menu.empty()) {
      // The tabs without a menu are opened directly. Two are named here and whatever is left takes
      // the daily button, so a further tab without a menu needs its own case in this chain or it
      // will open the daily tab.
      Click(feature == "StatsFeature"          ? "StatsButton"
            : feature == "AchievementsFeature" ? "AchievementsButton"
                                               : "MainDailyButton");
    } else {
      // When the tab's own button does not show, its menu is closed or another menu is up. A
      // main-bar entry names the tab it opens first, and that tab's menu tells which menu the
      // entry brings up, so the entry whose menu equals the wanted tab's is the one to press. The
      // tab's own button is pressed after that.
      if (!Shown(feature + "Button")) {
        for (const screen::MainBarEntry& entry : screen::MainBar())
          if (const screen::TabInfo* first = screen::FindTab(entry.feature); first && first->menu == tab->menu)
            Click("Main" + std::string(entry.caption) + "Button");
      }
      Click(feature + "Button");
    }
    // The answer is read back from the screen and not assumed from the clicks, so a tab that is
    // locked or whose button is covered gives false and the row reports that the place cannot be
    // reached.
    return OpenTab() == feature;
  }
  // Opens a window through the buttons the player presses, those whose window does not show yet.
  bool OpenWindow(const std::string& window, const std::vector<std::string>& openers) {
    // The openers go from the outer one to the inner one: for the save box first the settings
    // button, then the button inside the settings. The target is tested before each press, so
    // pressing stops once it shows and a button that toggles its window does not close it again.
    for (const std::string& opener : openers)
      if (!Shown(window)) Click(opener);
    return Shown(window);
  }
};

// ==== what a row reads and how it must change ===============================================================

using Reading = std::variant<double, std::string>;
using Read = std::function<Reading(Game&)>;
// Rises and Falls need numbers on both sides, Includes needs text, Becomes takes either. Becomes
// compares the variants whole, so a number never equals a text: an expected value of the wrong
// kind fails even when it prints alike. Only the reading after the use counts for Becomes and
// Includes; the others compare it with the one before.
enum class Change { Changes, Rises, Falls, Becomes, Includes };

// Seventeen significant digits are enough to tell any two different doubles apart, so a message
// does not claim that a value went from 1 to 1. Texts are cut to 160 bytes to keep the report
// readable; the comparison itself uses the full text.
std::string Show(const Reading& r) {
  if (const double* d = std::get_if<double>(&r)) {
    std::ostringstream out;
    out.precision(17);
    out << *d;
    return out.str();
  }
  return "\"" + std::get<std::string>(r).substr(0, 160) + "\"";
}

// What a row promises. RunRow calls `read` twice, once after the row's preparation and once after
// the use, and Judge compares the two readings. `says` opens the failure message, with what was
// found after it. The functions get the game as an argument and must not keep one, because the
// table outlives the games it runs in.
struct Effect {
  std::string says;  // what the player sees change
  Read read;
  Change change = Change::Changes;
  // Left at its default this is the number 0, which Changes, Rises and Falls do not look at. For
  // Includes it has to hold a string.
  Reading value{};  // for Becomes and Includes
};

// Empty when the change is the row's, else what went wrong.
std::string Judge(const Effect& e, const Reading& before, const Reading& after) {
  switch (e.change) {
    case Change::Changes:
      if (after != before) return {};
      return "stays " + Show(after);
    case Change::Rises:
    case Change::Falls: {
      const double* b = std::get_if<double>(&before);
      const double* a = std::get_if<double>(&after);
      if (b == nullptr || a == nullptr) return "not a number";
      // The comparisons are strict, so a value that stays put fails both ways. A reading that is
      // no number at all (NaN) fails as well, since each comparison with it is false. That is how
      // a module that cannot be found shows up.
      if (e.change == Change::Rises ? *a > *b : *a < *b) return {};
      return "goes from " + Show(before) + " to " + Show(after);
    }
    case Change::Becomes:
      if (after == e.value) return {};
      return "is " + Show(after) + ", not " + Show(e.value) + " (was " + Show(before) + ")";
    case Change::Includes: {
      // A number read where text is expected fails here without an exception, because the pointer
      // is tested first. The expected value is taken with std::get, which throws when it is not a
      // string, so an Includes effect must be built with text.
      const std::string* a = std::get_if<std::string>(&after);
      if (a != nullptr && a->find(std::get<std::string>(e.value)) != std::string::npos) return {};
      return "is " + Show(after) + ", without " + Show(e.value);
    }
  }
  return "?";
}

// Yes-or-no readings become 1 or 0, so they share the number side of Reading and can be compared
// with the 1.0 and 0.0 that Shows, Hides and Marked ask for.
double Flag(bool b) { return b ? 1 : 0; }

Effect Shows(std::string element) {
  // Looks at the state after the use and not at a change, so an element that shows beforehand
  // satisfies it too. Rows whose element may still be up from an earlier row therefore hide it in
  // their preparation, as the row of the gold box's tooltip button does with CloseGoldBox.
  return {element + " shows", [element](Game& g) { return Reading(Flag(g.Shown(element))); }, Change::Becomes, 1.0};
}
Effect Hides(std::string element) {
  // An element that no longer exists reads as not shown, so a window that is destroyed on closing
  // passes like one that is only hidden. The preparation, or the row before, has to bring the
  // window up, since RunRow needs the close button to be visible.
  return {element + " closes", [element](Game& g) { return Reading(Flag(g.Shown(element))); }, Change::Becomes, 0.0};
}
Effect OpensTab(std::string feature) {
  // Reads the name of the open tab from the screen, so it also proves that the tab's button led to
  // this tab and not to a neighbour in the same menu.
  return {"the " + feature + " tab shows", [](Game& g) { return Reading(g.OpenTab()); }, Change::Becomes, feature};
}
Effect TextChanges(std::string element) {
  // Needs a text beforehand that the use will not write again. Rows on the cards and info texts
  // therefore put "-" into the box first, and rows on pages open another page first; a second
  // click on the same entry would write the same words and fail.
  return {element + " changes", [element](Game& g) { return Reading(g.Text(element)); }, Change::Changes};
}
Effect TextBecomes(std::string element, std::string text) {
  return {element + " reads " + text, [element](Game& g) { return Reading(g.Text(element)); }, Change::Becomes, text};
}
Effect TextIncludes(std::string element, std::string part) {
  return {element + " says " + part, [element](Game& g) { return Reading(g.Text(element)); }, Change::Includes, part};
}
Effect Number(std::string says, std::function<double(Game&)> read, Change change, double value = 0) {
  // Wraps a plain number reader into a Reading. The expected value matters for Becomes only, and
  // there the match is exact, so a reader whose result may round has to do its own tolerance, as
  // the mana-share rows do.
  return {std::move(says), [read](Game& g) { return Reading(read(g)); }, change, value};
}
Effect Words(std::string says, std::function<std::string(Game&)> read, Change change, std::string value = {}) {
  return {std::move(says), [read](Game& g) { return Reading(read(g)); }, change, std::move(value)};
}
// A saved number, by its member's name in the save record (what the player's screen shows of it).
double SavedNumber(Game& g, std::string_view member) {
  // Searches the save record's list of member names; the index found is the member's id, from
  // which OwnerFieldOf gives the live field in the running game. The value therefore comes from
  // the manager and not from a saved file, and a row sees it change without saving.
  for (std::size_t k = 0; k < snapshot::kMemberCount; ++k) {
    if (snapshot::kMemberNames[k] != member) continue;
    // Starts as NaN, so a member whose number is not filled in does not read as a plausible 0 and
    // cannot satisfy Rises, Falls or Becomes.
    double v = std::nan("");
    test::NumberOf(snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), g.scene->m), v);
    return v;
  }
  // The failure is recorded here and not left to the row's judgement: under Changes two NaN
  // readings count as different, because NaN is unequal to itself, so a misspelt member name would
  // otherwise pass.
  ADD_FAILURE() << "no saved member " << member;
  return std::nan("");
}
Effect Saved(std::string member, Change change, double value = 0) {
  // Composes the sentence for the report from the member's name and the kind of change, for
  // example "Stage1 falls" or "FishBulk becomes 1".
  const std::string says = member + (change == Change::Rises     ? " rises"
                                     : change == Change::Falls   ? " falls"
                                     : change == Change::Becomes ? " becomes " + Show(value)
                                                                 : " changes");
  return {says, [member](Game& g) { return Reading(SavedNumber(g, member)); }, change, value};
}
// The pointer tooltip's text while the pointer rests on the element.
Effect TooltipIncludes(std::string part) {
  // Works only while the pointer rests on the element, so it belongs to hover rows. The layout
  // runs first to bring the tooltip up to date, and a hidden tooltip reads as empty text and not
  // as its last words, which might still be those of another control.
  return {"its tooltip says " + part,
          [](Game& g) {
            g.canvas().Layout();
            return Reading(g.canvas().Tooltip().IsShown() ? g.canvas().Tooltip().Body().Text() : std::string());
          },
          Change::Includes, part};
}

// A control that cannot act now: drawn disabled, and the tooltip shown while the pointer rests on it says why.
Effect DisabledSaying(std::string element, std::string why) {
  return {element + " is drawn disabled and says " + why,
          [element](Game& g) {
            // A control that is gone, is no button, or could act gives a sentence of its own in
            // place of the tooltip. That sentence does not contain the reason asked for, so the
            // row fails and the report says what was wrong. The tooltip part needs the pointer on
            // the control, so these rows use Hover.
            const auto* b = dynamic_cast<const ui::Button*>(g.Find(element));
            if (b == nullptr || b->IsInteractable()) return Reading(std::string("drawn as if it could act"));
            g.canvas().Layout();
            return Reading(g.canvas().Tooltip().IsShown() ? g.canvas().Tooltip().Body().Text() : std::string());
          },
          Change::Includes, why};
}
// A control that cannot act now: drawn disabled, its hover says why, and its handler run past the look (as a
// live button would run it) changes no field of any manager, saved or not.
Effect DisabledInert(std::string element, std::string why) {
  // Pressed at each reading, before the hover and after it: a change at either is the row's failure.
  auto changed = std::make_shared<std::string>();
  // The reader runs twice and is copied along with its row, so what the first press did is kept in
  // a shared string that both runs and all copies see. A local variable or a captured value would
  // forget the first press by the time the second reading is judged.
  return {element + " is drawn disabled, says " + why + ", and a press changes nothing",
          [element, changed](Game& g) {
            auto* b = dynamic_cast<ui::Button*>(g.Find(element));
            if (b == nullptr || b->IsInteractable()) return Reading(std::string("drawn as if it could act"));
            g.canvas().Layout();
            // The tooltip is read before the press, so what the handler may do to the tooltip does
            // not disturb the reading.
            const std::string tip = g.canvas().Tooltip().IsShown() ? g.canvas().Tooltip().Body().Text() : "";
            const test::ManagerImage image(g.scene->m, *g.scene->runtime);
            // Takes a picture of the managers before the press and compares it with one taken
            // afterwards. Nothing may be stepped in between: a frame would let the running game
            // change fields on its own, and that would be blamed on the press.
            const std::string before = image.Take();
            // Calls the handler directly. A click through the canvas would test only that a
            // disabled button passes nothing on; this tests that the handler itself refuses. The
            // action is taken into a local first, so it stays alive if the handler replaces or
            // removes its button.
            if (const ui::Button::Action press = b->OnClick()) press();
            const auto heap = test::ManagerImage::HeapRanges();
            // The first difference found is kept and later ones do not overwrite it. Once it is
            // set it is returned in place of the tooltip, so the Includes test fails and the
            // message names the field that changed.
            if (const std::vector<std::string> now = image.Differences(before, image.Take(), &heap);
                !now.empty() && changed->empty())
              *changed = "a press changed " + now.front();
            return Reading(changed->empty() ? tip : *changed);
          },
          Change::Includes, why};
}
// A control that cannot act now, drawn disabled, whose pointing shows `why` in the label `box`.
Effect DisabledShowing(std::string element, std::string box, std::string why) {
  // The reason is read from a label on the tab and not from the tooltip: used for the fishing
  // poles and the gems, whose hover fills a text box. The button's disabled look is tested first,
  // as in DisabledSaying.
  return {element + " is drawn disabled and " + box + " says " + why,
          [element, box](Game& g) {
            const auto* b = dynamic_cast<const ui::Button*>(g.Find(element));
            if (b == nullptr || b->IsInteractable()) return Reading(std::string("drawn as if it could act"));
            return Reading(g.Text(box));
          },
          Change::Includes, why};
}
// Whether a button is drawn as the current choice.
Effect Marked(std::string element) {
  // Reads the button's own `selected` flag. The rows using it make another choice first, so the
  // mark has to move; a name that belongs to no button reads as not marked.
  return {element + " is marked as the choice",
          [element](Game& g) {
            const auto* b = dynamic_cast<const ui::Button*>(g.Find(element));
            return Reading(Flag(b != nullptr && b->selected));
          },
          Change::Becomes, 1.0};
}
// Nothing to take back: the placed pool emptied, shown for a frame.
template <class F>
std::function<void(Game&)> NothingPlaced(F empty) {
  // Captures the emptying step by value, so the preparation can sit in the static table. The frame
  // afterwards lets the screen draw the button for the emptied state; without it the row would
  // still find the button as it was drawn before.
  return [empty](Game& g) {
    empty(g);
    g.Frames(1);
  };
}

// The arena skills all empty, stored and switched off, their figures fresh: no tick runs, so a press of + or -
// with no free mana has nothing at all to change.
void QuietSkills(Game& g) {
  // The free mana, every skill's mana and, where a skill has one, its remembered amount go to zero
  // first, and the refreshes follow. Run the other way round they would write the figures of the
  // old values, a press would then have something to correct, and the buttons would rightly be
  // drawn live.
  SkillsMain& sm = g.Get<SkillsMain>();
  g.gm().CurrentManaBD = BigValue(0);
  for (int k = 0; k < SkillsMain::kCount; ++k) {
    sm.Mana(k) = BigValue(0);
    if (BigValue* slot = sm.Remembered(k)) *slot = BigValue(0);
  }
  sm.AllTicksOnOff();
  sm.TextUpdate();
  sm.SkillActiveProc();
  g.Frames(1);
}

// A window of the frame that opens and closes by its group (the inventory's windows, the boxes).
bool WindowOpen(Game& g, std::string_view name) {
  // Judges by the window's group and not by its alpha, so it gives an answer for windows that
  // fade. A window without a group reads as closed. The Inventory place and the rows of the bag
  // and character windows rely on this instead of Shown.
  const ui::Element* e = g.Find(name);
  return e != nullptr && e->GroupIfAny() != nullptr && e->GroupIfAny()->IsOpen() && e->ActiveInHierarchy();
}
Effect WindowOpens(std::string name) {
  return {name + " opens", [name](Game& g) { return Reading(Flag(WindowOpen(g, name))); }, Change::Becomes, 1.0};
}
Effect WindowCloses(std::string name) {
  return {name + " closes", [name](Game& g) { return Reading(Flag(WindowOpen(g, name))); }, Change::Becomes, 0.0};
}

// The inventory rows' item: the catalogue's first helm, in the gear bag.
constexpr double kHelmId = 3;
// The item with this id has to be armour: neither the lookup nor the cast is tested for null here.
// The id is kept as a double because the loadout rows compare it with a reading, and is turned
// back into an integer for the lookup.
Armor& Helm(Game& g) { return *g.Get<InventoryScript>().GetByID(static_cast<std::int32_t>(kHelmId))->AsArmor(); }
void WearHelm(Game& g, bool worn) {
  Armor& helm = Helm(g);
  // Puts the helm into the bag when no cell holds it yet. Equip switches between worn and not
  // worn, so it is called only when the state differs from the one asked for; a second call would
  // undo the first. The frame lets the bag and the character window follow.
  if (helm.HeldIn() == nullptr) g.Get<InventoryScript>().AddItem(&helm, 1);
  if (worn != helm.isEquipped()) helm.Equip();  // wears it, or takes it off
  g.Frames(1);
}
// The gear cell that holds the helm, as the bag's layout placed it.
std::string HelmCell(Game& g) {
  // Compares the bag's slots with the one the helm says it lies in and turns the index into the
  // cell's element name, so the third slot gives "GearCell2". Run at the row's use and not when
  // the table is built, since sorting moves items. When no cell matches, the sentence returned
  // names no element and RunRow prints it.
  const BagScript* bag = g.Get<InventoryScript>().GearBag();
  for (std::size_t i = 0; i < bag->slots.size(); ++i)
    if (bag->slots[i].get() == Helm(g).HeldIn()) return "GearCell" + std::to_string(i);
  return "no cell holds the helm";
}

double LoadoutFirstId(Game& g, int n) {
  // Loadouts are counted from 0 here, so button 1 and key 1 are index 0. A loadout that was not
  // saved or holds nothing gives -1, which cannot be taken for the helm's id 3.
  const auto& loadout = (*g.Get<InventoryScript>().LoadOuts())[static_cast<std::size_t>(n)];
  return loadout && loadout->itemIDs && !loadout->itemIDs->empty() ? (*loadout->itemIDs)[0] : -1;
}

// A foe to fight and the skill ready: a skill acts only while the fight runs.
void ReadyToFight(Game& g, FightSkill skill) {
  // Waits up to 600 frames, 20 seconds of game time, for a foe to stand there, and goes on without
  // a word if none does: the row then fails by its own effect. The cooldown is cleared after the
  // wait, so Rises measures from 0 and not from a remainder of an earlier row.
  for (int k = 0; k < 600 && !g.Get<FightAction>().FightRunning(); ++k) g.Frames(1);
  g.Get<FightAction>().CoolDown(skill) = 0;
  MinionMain& minion = g.Get<MinionMain>();
  // A heal at full health does nothing and its button is drawn disabled, so half the health is
  // taken away first. The other skills need no wound.
  if (skill == FightSkill::Heal) minion.PetCurrentHealth = minion.PetMaxHealth / 2;  // something to heal
  g.Frames(1);  // the bar draws the skill enabled once it can fire
}

// A transfer amount of 1 beside 1e17 free demons: the free count does not change by it, the place the saved
// `member` names (emptied first) still gains it.
void OneBeside1e17(Game& g, const std::string& member) {
  // Near 1e17 neighbouring doubles lie 16 apart, so 1e17 - 1 is again 1e17 and the free count
  // cannot show the transfer. Code that judged by the free count whether anything moved would
  // refuse the press; the rows using this ask that the receiving place still goes from 0 to
  // exactly 1.
  for (std::size_t k = 0; k < snapshot::kMemberCount; ++k) {
    if (snapshot::kMemberNames[k] != member) continue;
    const snapshot::OwnerField field = snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), g.scene->m);
    // Only members kept as a double are emptied; for a member of another type the place keeps what
    // it held. The rows that use this helper name members counted as doubles.
    if (auto* d = std::get_if<double*>(&field)) **d = 0;
  }
  g.gm().CurrentSlaves = 1e17;
  g.gm().SetManaInputBD(BigValue(1));
  g.Frames(1);
}

double ModuleMana(Game& g, const std::string& name) {
  // A name that belongs to no module gives NaN, which fails Rises, Falls and Becomes alike, so a
  // wrong name is reported by the row and does not crash the run.
  TrainingObject* m = g.Get<TrainingManager>().GetModule(name);
  return m != nullptr ? m->currentManaBD().ToDouble() : std::nan("");
}

// A regular challenge run no time yet: its completion count, by its saved member.
void NoCompletions(Game& g, int id) {
  // The first two ids have member names of their own and the rest follow the number, so id 7
  // becomes "Challenge7Completion". Only 32-bit counters are reset. The caller passes regular
  // challenges only; an id whose name is not in the save record changes nothing.
  const std::string member = id == 1   ? "FirstStepCompletion"
                             : id == 2 ? "SecondChallengeCompletion"
                                       : "Challenge" + std::to_string(id) + "Completion";
  for (std::size_t k = 0; k < snapshot::kMemberCount; ++k)
    if (snapshot::kMemberNames[k] == member) {
      const snapshot::OwnerField field = snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), g.scene->m);
      if (auto* v = std::get_if<std::int32_t*>(&field)) **v = 0;
    }
}

// ==== the rows ==============================================================================================

enum class Use { Click, RightClick, ShiftClick, Hover, Leave, Type, Pick, Key, ShiftKey, Hold };

// One line of the table. The rows are written as positional initialisers, so the order of these
// members is part of the table's format: a new one belongs at the end and needs a default, or the
// existing rows would put their values into the wrong fields.
struct Row {
  std::string place;      // the tab or window the control is on ("SpellFeature", "SaveBox", "Frame", "Keys")
  std::string element;    // the element's name (a key row: the key's)
  std::string operation;  // the operation it is bound to
  Effect effect;
  Use use = Use::Click;
  // Runs after the place has been opened and before the element is looked up. It may create the
  // element, scroll to it or leave the place for a while; RunRow checks afterwards that the player
  // is back. It has to step a frame itself when the control must be redrawn to be usable.
  std::function<void(Game&)> arrange = nullptr;  // what must hold first
  // For a pick this is the option's index in decimal digits, counted from 0, and it goes through
  // std::stoi: text that is no number would throw.
  std::string input = {};                        // the text typed, the option picked
  platform::Key key = platform::Key::None;       // the key rows' key
  // For a family member found at run time (the cell that holds the item): its name, else `element`.
  std::function<std::string(Game&)> locate = nullptr;
};

// The places the rows run in, each reached as the player reaches it.
struct Place {
  // Also serves as the parameter name of the place's test, so it may hold letters, digits and
  // underscores only and must be unique. Rows refer to it by this exact spelling.
  std::string name;
  // Called before each row, and again when the row's preparation led away, so it has to work from
  // any state and do little when the player is already there. It returns false when the place
  // cannot be reached.
  std::function<bool(Game&)> open;  // goes there from wherever the last row left the player
  std::function<bool(Game&)> here;  // the player is there (a row's preparation may have gone elsewhere)
};

// The tab's detail card lies over its left column; the rows that want it open it.
void CloseCard(Game& g, const std::string& feature) {
  // Goes through the detail cards and hides the one whose tab is `feature`; a tab without a card
  // is left as it is. The screen is tested for null because the tooltip manager may have none.
  for (int t = 0; t < DetailPanel::kTabs; ++t) {
    const auto tab = static_cast<DetailPanel::Tab>(t);
    if (DetailPanel::Feature(tab) == feature && g.Get<Tooltip>().Screen) g.Get<Tooltip>().Screen->ShowCard(tab, false);
  }
}

// Builds a place for an ordinary tab. Since opening runs before each row, the listed windows and
// the tab's card are closed again each time: a row that needs its card or a box must open it in
// its own preparation and cannot count on the row before. Boxes drawn inside the tab itself are
// not touched and do carry over.
Place Tab(const std::string& feature) {
  return {feature,
          [feature](Game& g) {
            g.CloseWindows();
            if (!g.OpenAsPlayer(feature)) return false;
            CloseCard(g, feature);
            g.Frames(1);
            return true;
          },
          [feature](Game& g) { return g.OpenTab() == feature; }};
}
// Builds a place for a window over a tab. A window that already shows is left exactly as it is,
// dialogs on top included, so rows that follow each other can continue where the last one stopped.
// When it does not show, everything else is closed, the tab beneath is opened and the openers are
// pressed in order.
Place Window(const std::string& window, std::vector<std::string> openers, std::string tab = "SpellFeature") {
  return {window,
          [=](Game& g) {
            if (g.Shown(window)) return true;
            // The save box is reached from inside the settings, so the settings window is spared
            // when the others are closed.
            g.CloseWindows(window == "SaveBox" ? "SettingsFeature" : "");
            return g.OpenAsPlayer(tab) && g.OpenWindow(window, openers);
          },
          [window](Game& g) { return g.Shown(window); }};
}

// Built once on first use and then fixed, so the pointers FindPlace hands out stay valid. The
// order here is the order of the tests and of the printed row counts, not an order the places
// depend on: each runs in a Game of its own.
const std::vector<Place>& Places() {
  static const std::vector<Place> places = {
      {"Frame",
       [](Game& g) {
         // Starts each frame row from the spells tab with the windows closed. The player counts as
         // being there wherever a preparation goes, since the header, the bars and the menus can
         // be used from any tab.
         g.CloseWindows();
         return g.OpenAsPlayer("SpellFeature");
       },
       [](Game&) { return true; }},
      {"Keys",
       [](Game& g) {
         // The exit box is spared, because the second Escape row has to find the box that the
         // first one opened. The place also accepts any tab afterwards, so the fight keys can move
         // to the adventure tab in their preparation and stay there.
         g.CloseWindows("ExitBox");
         return g.OpenAsPlayer("SpellFeature");
       },
       [](Game&) { return true; }},
      Tab("SpellFeature"),
      Tab("ConjuringFeature"),
      Tab("DemonFeature"),
      Tab("BabyDemonFeature"),
      Tab("TownFeature"),
      Tab("PlazaFeature"),
      Tab("AdventureFeature"),
      Tab("MinionFeature"),
      Tab("MinionLabFeature"),
      Tab("WorldBossEntryFeature"),
      Tab("GeneratorFeature"),
      Tab("GeneratorV2Feature"),
      Tab("DungeonFeature"),
      Tab("FishingFeature"),
      Tab("CookingFeature"),
      Tab("GatheringFeature"),
      Tab("CraftingFeature"),
      Tab("SynergyFeature"),
      Tab("TributeFeature"),
      Tab("BattlefieldFeature"),
      Tab("DarknessFeature"),
      Tab("ArenaFeature"),
      // The pit window has no menu button: a pit's entry button shows it.
      {"ArenaPitFeature",
       [](Game& g) {
         g.CloseWindows();
         if (g.OpenTab() == "ArenaPitFeature") return true;
         if (!g.OpenAsPlayer("ArenaFeature")) return false;
         // The tokens are refilled each time the pit has to be entered, as an entry costs some and
         // the button is drawn disabled without them. The frame after that gives the screen time
         // to draw the entry as payable before the click.
         g.gm().QuestToken = 100000;
         g.Get<ArenaMain>().NukeWindowOn = 0;
         g.Frames(1);  // the entries show they can be paid
         g.Click(ArenaPanel::Name("WarriorMonsterPitButton"));
         g.Frames(1);
         return g.OpenTab() == "ArenaPitFeature";
       },
       [](Game& g) { return g.OpenTab() == "ArenaPitFeature"; }},
      // The skills window: the arena's Skills button.
      {"ArenaSkills",
       [](Game& g) {
         g.CloseWindows();
         // Both the tab and the window inside it have to match: the arena tab can be open with
         // another of its windows shown. The lambda refers to the local `g` and is used within
         // this call only.
         auto skillsShown = [&g] {
           return g.OpenTab() == "ArenaFeature" && g.Get<ArenaMain>().ShownWindow == ArenaMain::Window::Skills;
         };
         if (skillsShown()) return true;
         // A fight still under way from an earlier row is left first, so the arena tab comes up
         // with its windows and not with the pit.
         if (g.Get<ArenaMain>().ArenaCurrentFight != 0) g.Get<ArenaMain>().ArenaFightExit();
         if (!g.OpenAsPlayer("ArenaFeature")) return false;
         g.Click(ArenaPanel::Name("SkillsButton"));
         g.Frames(1);
         return skillsShown();
       },
       [](Game& g) {
         return g.OpenTab() == "ArenaFeature" && g.Get<ArenaMain>().ShownWindow == ArenaMain::Window::Skills;
       }},
      Tab("SlimesFeature"),
      Tab("SlimesAlchemyFeature"),
      Tab("SlimesAdvFeature"),
      // The lab's tab opens with the alchemy's lab recipe.
      {"SlimesLabFeature",
       [](Game& g) {
         // The flag is written at each visit and not once, because rows of this tab change the
         // lab's upgrades themselves. The rest is the ordinary opening, borrowed from a place
         // built on the spot.
         g.Get<AlchemyLab>().USlimeLab = 1;
         return Tab("SlimesLabFeature").open(g);
       },
       [](Game& g) { return g.OpenTab() == "SlimesLabFeature"; }},
      Tab("AchievementsFeature"),
      Tab("InfoFeature"),
      Tab("ReincarnationFeature"),
      Tab("ChallengeFeature"),
      Tab("ClassesFeature"),
      // The talent page has no menu button: the class window's switch shows it.
      {"ClassesTalentFeature",
       [](Game& g) {
         g.CloseWindows();
         if (g.OpenTab() == "ClassesTalentFeature") return true;
         if (!g.OpenAsPlayer("ClassesFeature")) return false;
         g.Click("ClassesTalentButton");
         return g.OpenTab() == "ClassesTalentFeature";
       },
       [](Game& g) { return g.OpenTab() == "ClassesTalentFeature"; }},
      Tab("SoulShopFeature"),
      Tab("TrophyFeature"),
      Tab("DailyRewardFeature"),
      Tab("ExpShopFeature"),
      Tab("DumpDumpFeature"),
      Tab("EventFeature"),
      Window("SettingsFeature", {"SettingsButton"}),
      Window("SaveBox", {"SettingsButton", "SavesButton"}),
      Window("OfflineGain", {"SettingsButton", "OfflineGainButton"}),
      Window("StoryBook", {"StoryButton"}),
      Window("ChatWindow", {"ChatButton"}),
      Window("DebugWindow", {"LogButton"}),
      Window("PatchBox", {"PatchNotesButton"}, "InfoFeature"),
      {"Inventory",
       [](Game& g) {
         // Returns at once while the bag is open, so the item, loadout and character rows work on
         // what the one before left. The inventory has no tab of its own and is reached through
         // the dock button on the adventure tab.
         if (WindowOpen(g, "BagWindow")) return true;
         g.CloseWindows();
         if (!g.OpenAsPlayer("AdventureFeature")) return false;
         g.Click("InventoryDockButton");
         return WindowOpen(g, "BagWindow");
       },
       [](Game& g) { return WindowOpen(g, "BagWindow") || WindowOpen(g, "CharacterWindow"); }},
      {"ExitBox",
       [](Game& g) {
         // The box is not opened here: the three rows show it themselves, since two of them end in
         // a request to quit and the third closes it. An exit box that is already up is spared.
         g.CloseWindows("ExitBox");
         return g.OpenAsPlayer("SpellFeature");
       },
       [](Game&) { return true; }},
  };
  return places;
}

// Every card's body text, run together (a pick writes one of them).
std::string CardText(Game& g) {
  // Gives the first of the eight bodies that no longer reads "-". Pick writes "-" into all eight
  // beforehand, so whatever comes back was written by the row's own click, and "-" means that no
  // card was written to.
  const TooltipDisplay& d = g.Get<Tooltip>().Display;
  for (const std::string* t : {&d.SpellDescriptionText, &d.ConjuringDescriptionText, &d.DemonsDescriptionText,
                               &d.DungeonDescriptionText, &d.BabyDescriptionText, &d.MinionLabDescriptionText,
                               &d.GeneratorDescriptionText, &d.GeneratorV2DescriptionText})
    if (*t != "-") return *t;
  return "-";
}

// A fisherman who owns every pole and bait and both bulk tiers, with every kind open (mastery 240) and the
// master bait's first quest done (or not), the window's locks refreshed, `box` shown and the pointer away.
void Fisherman(Game& g, FishingBox box, bool firstQuestDone = true) {
  g.Leave();  // a hover row enters its control afresh
  FishingMain& fm = g.Get<FishingMain>();
  fm.FishingSkill = 240;
  fm.FishingBulkTier = 2;
  ExpShopSpecial& ess = g.Get<ExpShopSpecial>();
  ess.ExpSpecialFishingRod1 = ess.ExpSpecialFishingRod9 = ess.ExpSpecialFishingBait1 = ess.ExpSpecialFishingBait7 =
      ess.ExpSpecialFishingBait10 = ess.ExpSpecialFishingBait12 = ess.ExpSpecialFishingBait17 =
          ess.ExpSpecialFishingBait20 = 1;
  PetFighting& p = g.Get<PetFighting>();
  p.UnlockAdvRod1 = p.UnlockAdvRod7 = p.UnlockAdvRod10 = p.UnlockAdvBait3 = p.UnlockAdvBait4 = p.UnlockAdvBait9 =
      p.UnlockAdvBait11 = p.UnlockAdvBait13 = p.UnlockAdvBait14 = p.UnlockAdvBait19 = p.UnlockAdvBait21 =
          p.UnlockAdvBait23 = 1;
  PlazaPrestige& pp = g.Get<PlazaPrestige>();
  pp.RodPerkI = pp.RodPerk2 = pp.RodPerk3 = pp.BaitPerkI = pp.BaitPerkII = pp.BaitPerk3 = pp.BaitPerk15 =
      pp.BaitPerk16 = pp.BaitPerk18 = pp.BaitPerk22 = 1;
  g.Get<AcceptChallenge>().UnlockFishingRod4 = 1;
  g.Get<MasterBaitQuest>().Quest1Done = firstQuestDone ? 1 : 0;
  // The popup and the tooltip are closed and the states are worked out again after the unlocks
  // above have been written. A row that wants something locked has to take the unlock away after
  // calling this and open the box once more, or the cover would still show the open state.
  g.Get<FishingTooltip>().ClickNo();
  g.Get<FishingTooltip>().CloseFishingTT();
  fm.BulkStates();
  fm.OpenBox(box);  // the locks, texts and covers of now
  g.Frames(1);
}

// The fish box that holds kind `kind`, the rod box of pole `rod`, the bait box of bait `bait`.
FishingBox FishBoxOf(int kind) { return kind <= 20 ? FishingBox::FishInventory : FishingBox::FishInventory2; }
// Five poles to a box: pole 5 is in the first, pole 6 in the second.
FishingBox RodBoxOf(int rod) { return rod <= 5 ? FishingBox::RodInventory : FishingBox::RodInventory2; }
FishingBox BaitBoxOf(int bait) {
  // Six baits to a box, counted from 1: bait 6 gives 5 / 6 = 0 and stays in the first box, bait 7
  // gives 6 / 6 = 1 and is in the second, bait 24 gives 23 / 6 = 3 and is in the fourth. This
  // relies on the four bait boxes following each other in the enumeration.
  return static_cast<FishingBox>(static_cast<int>(FishingBox::BaitInventory) + (bait - 1) / 6);
}

// Active fishing with prompt `p` (0 up, 1 down, 2 left, 3 right) waiting for its answer.
void PromptWaits(Game& g, int p) {
  FishingMain& fm = g.Get<FishingMain>();
  fm.FatigueCurrent = 5000;
  // StartFishing is a switch: called while the active box is up it would stop the fishing, so it
  // runs only when nothing is going on. The endurance is filled before it, so there is some to
  // spend.
  if (!fm.Display.FishingActiveBox) fm.StartFishing();
  // Takes the pending step of the active fishing off the clock, so it cannot replace the prompt
  // between this preparation and the answer.
  fm.CancelInvoke("FishingActionTime");
  // A stamina this large keeps one good answer from ending the catch, so the row sees the effect
  // of the answer alone.
  fm.FishStamina = 1e9;
  fm.FishingRound = 4;
  // All four flags are cleared before one is set. With two prompts up an answer to the other would
  // count as right, and the row for a wrong key would prove nothing.
  fm.Display.PromptButtons = {};
  fm.Display.PromptButtons[static_cast<std::size_t>(p)] = true;
  g.Frames(1);
}

double LastFishingLine(Game& g, const std::string& line) {
  // True only when the newest entry is exactly this line, with its leading line break. An older
  // entry with the same words does not count, and an empty log reads as 0.
  const auto& log = g.Get<FishingMain>().LogList;
  return Flag(!log.empty() && log.back() == line);
}

// ---- families shared by several tabs ----

// The transfer amount's strip on a tab: the field, the four presets, the percent button and the shares of the
// mana cap.
void StripRows(std::vector<Row>& rows, const std::string& place, const std::string& p) {
  // Adds the strip's rows for one tab. `p` is the prefix that makes the element names differ from
  // tab to tab, while the amount behind them is one shared number in the game manager. That is why
  // nearly each row writes the amount it starts from: the one before has left its own.
  auto amount = [](Game& g) { return g.gm().ManaInputBD().ToDouble(); };
  rows.push_back({place, p + "ManaField", "ManaInput.ChangeInput",
                  Number("the transfer amount becomes 5,000", amount, Change::Becomes, 5000), Use::Type, nullptr,
                  "5000"});
  // The field shows the amount in the game's number form; the amount stays exact.
  const std::string field = p + "ManaField";
  // Here the button is pressed for the sake of the field. The reader compares what the field shows
  // with the text ManaInput makes of the amount, and returns the shown text itself when they
  // differ, so a failure prints what the player would see.
  rows.push_back({place, p + "Mana100Button", "ManaInput.Mana100: the field's number form",
                  Words(
                      "the field shows the amount in the player's number form",
                      [field](Game& g) {
                        const std::string& shown = g.Text(field);
                        return shown == g.Get<ManaInput>().AmountText() ? std::string("number form") : shown;
                      },
                      Change::Becomes, "number form"),
                  Use::Click, [](Game& g) { g.gm().SetManaInputBD(BigValue(2.00121792103221, -491)); }});
  // A preset not bought recalls nothing (nor does its hover show anything); it stays live, since a right click
  // still saves into it.
  rows.push_back(
      {place, p + "SoulInput3Button", "ManaInput.RecallPreset(3): not bought",
       Number(
           "the transfer amount stays", [](Game& g) { return g.gm().ManaInputBD().ToDouble(); }, Change::Becomes, 1),
       Use::Click, [](Game& g) {
         // Two presets are bought, so the third is the first one that is not. It is filled with
         // 700 while the amount is 1: should the press recall it after all, the amount would
         // become 700 and the row would fail.
         g.Get<SoulShop>().SoulCustomInput = 2;
         g.gm().SetSoulManaInput3BD(BigValue(700));
         g.gm().SetManaInputBD(BigValue(1));
         g.Frames(1);
       }});
  // The same unbought preset with the other button. The strip's message is read and not the
  // preset, because the message is what tells the player that the right click did something.
  rows.push_back({place, p + "SoulInput3Button", "ManaInput.RightSoulInput(3): not bought",
                  Words(
                      "the strip says the amount is saved into the preset",
                      [](Game& g) { return g.Get<ManaInput>().InputSavedText; }, Change::Becomes,
                      "New value\nsaved into\ninput 3"),
                  Use::RightClick, [](Game& g) {
                    g.Get<SoulShop>().SoulCustomInput = 2;
                    g.gm().SetManaInputBD(BigValue(700));
                    g.Frames(1);
                  }});
  // For each of the four presets first the right click that saves, then the left click that
  // recalls. The second row does not rely on the first: it writes 700 into the preset by its own
  // setter, so a fault in saving shows in one row and not in both.
  for (int n = 1; n <= 4; ++n) {
    const std::string b = p + "SoulInput" + std::to_string(n) + "Button";
    rows.push_back({place, b, "ManaInput.RightSoulInput(" + std::to_string(n) + ")",
                    Words(
                        "the strip says the amount is saved into the preset",
                        [](Game& g) { return g.Get<ManaInput>().InputSavedText; }, Change::Becomes,
                        "New value\nsaved into\ninput " + std::to_string(n)),
                    Use::RightClick, [](Game& g) { g.gm().SetManaInputBD(BigValue(700)); }});
    rows.push_back({place, b, "ManaInput.RecallPreset(" + std::to_string(n) + ")",
                    Number("the transfer amount becomes the preset's", amount, Change::Becomes, 700), Use::Click,
                    [n](Game& g) {
                      g.Get<SoulShop>().SoulCustomInput = 4;
                      g.Frames(1);  // the bought presets are drawn live
                      const BigValue preset(700);
                      // The presets are four separate fields with a setter each, so the number
                      // picks one of four calls. The amount is set to 1 afterwards, which makes
                      // the recall a real change from 1 to 700.
                      if (n == 1) g.gm().SetSoulManaInput1BD(preset);
                      if (n == 2) g.gm().SetSoulManaInput2BD(preset);
                      if (n == 3) g.gm().SetSoulManaInput3BD(preset);
                      if (n == 4) g.gm().SetSoulManaInput4BD(preset);
                      g.gm().SetManaInputBD(BigValue(1));
                    }});
  }
  // Mode 0 is the tenth: with 1e30 mana in hand the amount has to be exactly 1e29. The mode is
  // written first because the next row moves it on and it would stay there for the next tab's
  // strip.
  rows.push_back({place, p + "InputPercentButton", "ManaInput.ManaInput10C",
                  Number("the transfer amount becomes a tenth of the mana", amount, Change::Becomes, 1e29), Use::Click,
                  [](Game& g) {
                    g.gm().InputPercent = 0;
                    g.gm().CurrentManaBD = BigValue(1e30);
                  }});
  rows.push_back(
      {place, p + "InputPercentButton", "ManaInput.IncreasePercent",
       Number(
           "the percent button's mode moves on", [](Game& g) { return g.gm().InputPercent; }, Change::Becomes, 1),
       Use::RightClick, [](Game& g) { g.gm().InputPercent = 0; }});
  // The divisor is the inverse of the share: 25% of the cap is the cap divided by 4.
  const std::pair<const char*, double> shares[] = {{"10", 10}, {"25", 4}, {"50", 2}, {"100", 1}};
  for (const auto& [share, divisor] : shares) {
    rows.push_back(
        {place, p + "Mana" + share + "Button", std::string("ManaInput.Mana") + share,
         Number(std::string("the transfer amount becomes ") + share + "% of the mana cap", amount, Change::Becomes, 0),
         Use::Click, nullptr});
    // The expected number depends on the mana cap of the moment, which is not known when the table
    // is built. So the row is added with a plain effect, and its reader is then replaced by one
    // that works out the wanted amount itself and answers 1 or 0. Both parts have to be patched
    // together, the reader here and the value below.
    rows.back().effect.read = [divisor = divisor](Game& g) {
      // The share is rounded up: a cap of 1001 with divisor 4 gives 250.25 and so 251. The
      // comparison allows one part in 1e12, because the game's big number and this double may
      // round the last digits differently.
      const double want = std::ceil(g.gm().ManaCapBD().ToDouble() / divisor);
      return Reading(std::fabs(g.gm().ManaInputBD().ToDouble() - want) <= want * 1e-12 ? 1.0 : 0.0);
    };
    rows.back().effect.value = 1.0;
    // From 1 the amount has to jump to the share; left at the share by the row before, the button
    // would have nothing to prove.
    rows.back().arrange = [](Game& g) { g.gm().SetManaInputBD(BigValue(1)); };
  }
}

// A detail card's controls on a tab: the title strip's "Details" and "?", the card's close button.
void CardRows(std::vector<Row>& rows, const std::string& place, const std::string& prefix, const std::string& info) {
  // The card's name and its buttons come from one prefix: "Spell" gives SpellDetail,
  // SpellDetailButton and SpellDetailClose. `info` is only the handler's name for the report.
  const std::string card = prefix + "Detail";
  rows.push_back(
      {place, prefix + "DetailButton", "DetailPanel: show the card", Shows(card), Use::Click, [prefix, card](Game& g) {
         if (g.Shown(card)) g.Click(prefix + "DetailClose");
       }});
  // The place's opening hides the card before each row, so this one presses the Details button
  // first; otherwise the close button would not show and RunRow would stop before the click.
  rows.push_back(
      {place, prefix + "DetailClose", "DetailPanel: hide the card", Hides(card), Use::Click, [card, prefix](Game& g) {
         if (!g.Shown(card)) g.Click(prefix + "DetailButton");
       }});
  rows.push_back({place, prefix + "InfoButton", "Tooltip." + info, Shows("InfoBox")});
  // The place closes the info box before the row, so the preparation opens it with a first press
  // and the row's own press is the second, which has to close it again.
  rows.push_back({place, prefix + "InfoButton", "Tooltip." + info + ", once more: the box closes", Hides("InfoBox"),
                  Use::Click, [prefix](Game& g) { g.Click(prefix + "InfoButton"); }});
}

// A pick that opens a page on the tab's card: the card shows with the page's title or text.
// A locked row's page writes what opens it instead, and selects nothing.
Row Pick(const std::string& place, const std::string& element, const std::string& op, const std::string& card,
         std::function<double(Game&)> selection, double page, bool onTheCard = false) {
  // The reader turns the state into words: no card, the right page, a locked row's text, or
  // another page by its number. Before the click it finds no card or page -7, and after it the
  // words have to differ. The empty Includes set up here is replaced just below by Changes.
  Row r{place, element, "Tooltip." + op,
        Words(
            card + " shows page " + Show(page) + ", or what opens it",
            [selection, page, card](Game& g) {
              const double s = selection(g);
              if (!g.Shown(card)) return std::string("no card");
              if (s == page) return std::string("its page");
              // A locked row leaves the selection at 0 but writes a text into the card, and that
              // counts as an answer too. A selection of 0 with the text still "-" is reported as
              // page 0.
              return s == 0 && CardText(g) != "-" ? std::string("what opens it") : "page " + Show(s);
            },
            Change::Includes, "")};
  r.effect.change = Change::Changes;
  // Both traces of an earlier pick are wiped: the selections go to -7 and the texts to "-", so an
  // old page cannot pass for a new one. For a button on the card itself the card is opened first:
  // its name without the six letters of "Detail" gives the prefix, so "SpellDetail" leads to
  // SpellDetailButton.
  r.arrange = [onTheCard, card](Game& g) {
    // The card's own buttons: the card is open first.
    if (onTheCard && !g.Shown(card)) g.Click(card.substr(0, card.size() - 6) + "DetailButton");
    Tooltip& t = g.Get<Tooltip>();
    t.CurrentSpell = t.CurrentConjuring = t.CurrentDemons = t.CurrentBaby = t.CurrentDungeon = t.CurrentMinionLab =
        t.CurrentGeneratorV1 = t.CurrentGeneratorV2 = -7;  // none of the pages
    TooltipDisplay& d = t.Display;
    d.SpellDescriptionText = d.ConjuringDescriptionText = d.DemonsDescriptionText = d.DungeonDescriptionText =
        d.BabyDescriptionText = d.MinionLabDescriptionText = d.GeneratorDescriptionText = d.GeneratorV2DescriptionText =
            "-";
  };
  return r;
}

// ---- the slimes tab: a current companion at half mood, boxes and lists closed, everything paid for ----

WaifuMain& Slimes(Game& g) { return g.Get<WaifuMain>(); }
WaifuData& Companion(Game& g) {
  WaifuMain& wm = Slimes(g);
  // Makes a companion only when there is none, so a preparation may call this again without piling
  // up slimes. Mood, training and goal are reset each time, since the rows raise the mood, take
  // the training and change the goal.
  if (!wm.currentWaifu) wm.AddWaifu(wm.CreateWaifu(0, 1, 2, 0));
  WaifuData& w = *wm.currentWaifu;
  w.Mood = 0.5;
  w.AggressiveTrainingLevel = 0;
  w.PersonalityGoal = 0;
  return w;
}
void SlimesReady(Game& g) {
  // Boxes and panels are closed before anything else, so none of them covers the card. The two
  // lists are emptied as well: the list rows address their entry as row 0, which has to be the one
  // slime that Kept adds.
  WaifuMain& wm = Slimes(g);
  wm.CancelDismiss();
  wm.CancelRecycle();
  wm.CloseSubPanels();
  wm.harem.clear();
  wm.museum.clear();
  wm.AncestryLevel = 250;
  Companion(g);
  // BigValue(1, 60) is 1e60, given as mantissa and exponent. The price a row meets can grow with
  // each purchase, so the stocks are refilled at each call to amounts no row can use up.
  g.gm().GoldCurrentBD = BigValue(1, 60);
  g.gm().SetCurrentSoul(1e15);
  Gathering& gt = g.Get<Gathering>();
  for (double* stock :
       {&gt.AstralRessource1, &gt.VoidRessource1, &gt.DivineRessource1, &gt.AstralRessource2, &gt.VoidRessource2,
        &gt.DivineRessource2, &gt.AstralRessource3, &gt.VoidRessource3, &gt.DivineRessource3})
    *stock = 1e12;
  FishingMain& fm = g.Get<FishingMain>();
  fm.FishingSkill = 20;
  fm.Fish3 = fm.Fish5 = 1e12;
  // A reference to the lab's own list: assigning keeps its length and changes only the values, so
  // code that counts on the number of colours is not disturbed.
  std::vector<double>& juices = *g.Get<AlchemyLab>().SlimeJuices;
  juices.assign(juices.size(), 1e12);
  // 1 is owned and on. The feeder's switch row starts from here and expects 2, owned and off,
  // after its press.
  g.Get<SoulShop>().AutoSlimeFeeder = 1;
  g.Frames(1);
}
// A second companion in the pit (or the museum), its list open.
WaifuData& Kept(Game& g, bool museum) {
  // SlimesReady has to come first: it empties the lists and closes the panels. Only then does the
  // new slime become row 0, and only then does a toggle open the panel; on an open panel it would
  // close it.
  SlimesReady(g);
  WaifuMain& wm = Slimes(g);
  auto w = wm.CreateWaifu(0, 1, 2, 0);
  (museum ? wm.museum : wm.harem).push_back(w);
  if (museum)
    wm.ToggleMuseum();
  else
    wm.ToggleHarem();
  g.Frames(1);
  // The reference stays good as long as the slime is in its list, which shares its ownership. The
  // next SlimesReady empties the list, so do not hold on to it past the row.
  return *w;
}
// -1 when no companion is in the card, which the recycle row expects after its press. The list
// rows compare ids and not pointers, so an exchange with another slime of the same kind still
// counts as a change.
double CurrentId(Game& g) { return Slimes(g).currentWaifu ? Slimes(g).currentWaifu->WaifuID : -1; }
Effect MoodRises() {
  // Without a companion the mood reads -1, so a slime that got lost during the use gives a fall
  // and not a crash.
  return Number(
      "the companion's mood rises", [](Game& g) { return CurrentId(g) < 0 ? -1 : Slimes(g).currentWaifu->Mood; },
      Change::Rises);
}

// The alchemy lab idle: no mix, no box, the list of recipes shown, plenty of every juice.
// A slime party of `n` (the party limit raised to hold it), no box or window open.
SlimeAdventures& AdventureParty(Game& g, int n) {
  // Builds the slimes by hand and tells the manager with PartyRestored once the list is complete,
  // as it has to work on the finished party. The limit is raised before that. No frame is run
  // here: callers set their own stage, windows or points on the returned manager first and then
  // step one.
  SlimeAdventures& sa = g.Get<SlimeAdventures>();
  g.Get<SoulShop>().SoulPartyLimit = 8;
  sa.ClearParty();
  for (int k = 0; k < n; ++k) {
    auto slime = std::make_shared<SlimeData>();
    slime->SlimeID = k;
    slime->AttackBonus = slime->SpeedBonus = 1;
    sa.SlimeParty.push_back(std::move(slime));
  }
  sa.PartyRestored();
  sa.ConfirmBoxShown = sa.UpgradesWindowShown = false;
  return sa;
}

AlchemyLab& AlchemyReady(Game& g) {
  // Brings the lab back to its resting state, whatever a row left running: the mix is dropped, the
  // confirmation is closed and the list goes back to the recipes. The returned reference lets a
  // row add its one difference in the same line.
  AlchemyLab& lab = g.Get<AlchemyLab>();
  lab.CancelMix();
  lab.CancelPrestige();
  lab.OpenRecipesList();
  // Sized to eight, the number of colours the juice rows press, and not to the old length.
  lab.SlimeJuices->assign(8, 1e6);
  g.gm().SetManaInputBD(BigValue(5));
  g.Frames(1);
  return lab;
}

// ---- the table ----

std::vector<Row> MakeRows() {
  // All rows of a place run one after the other in a single Game, in the order they are added
  // here. Some build on the one before (a box opened, then closed), and a few lower a stage, a
  // level or a purchase for good; those have to stay at the end of their place, marked "last".
  // Moving a row can therefore break its neighbours although nothing in it changed. Rows of
  // different places do not affect each other.
  std::vector<Row> rows;
  auto add = [&rows](Row r) { rows.push_back(std::move(r)); };

  // ---- the frame: header, fight strip, menus, main bar, notices ----
  add({"Frame", "PreviousStageButton", "GameManager.ClickPreviousStage", Saved("Stage1", Change::Falls), Use::Click,
       [](Game& g) {
         // Stage 50 has room on both sides: the place's Game is far progressed, so neither end of
         // the stages is near and the arrow is free to move.
         g.gm().Stage = 50;
         g.Frames(1);  // the arrow is drawn enabled once a stage lies below
       }});
  add({"Frame", "PreviousStageButton", "GameManager.ClickPreviousStage: on stage 1, no kills counted",
       DisabledSaying("PreviousStageButton", "no stage below it"), Use::Hover, [](Game& g) {
         // Three things make the button idle here: no lower stage, no automatic mode, and no kills
         // counted. With a kill counted the press would still restart the count, as the rows below
         // show, and the button would be live.
         g.gm().Stage = 1;
         g.gm().SS->StageAutoOnOff = 5;
         g.gm().FT->CurrentKill = 0;
         g.Frames(1);
       }});
  // At an end of the stages a press still starts the kill count again.
  auto killsCounted = [](std::int32_t stage) {
    return [stage](Game& g) {
      // 0 asks for the stage after the best one, worked out when the row runs because the best
      // stage is not known here. With a best stage of 100 the row stands on 101, and 1 is used as
      // it is.
      g.gm().Stage = stage >= 1 ? stage : static_cast<std::int32_t>(g.gm().MaxStage) + 1;
      g.gm().SS->StageAutoOnOff = 5;  // no auto mode counts or moves meanwhile
      g.gm().FT->CurrentKill = 5;
      g.Frames(1);
    };
  };
  auto killCount = [](Game& g) { return static_cast<double>(g.gm().FT->CurrentKill); };
  add({"Frame", "PreviousStageButton", "GameManager.ClickPreviousStage: on stage 1 with kills counted",
       Number("the kill count", killCount, Change::Becomes, 0), Use::Click, killsCounted(1)});
  add({"Frame", "PreviousStageButton", "GameManager.ClickPreviousStage: on stage 1 with kills counted (hover)",
       TooltipIncludes("the kill count starts again"), Use::Hover, killsCounted(1)});
  add({"Frame", "NextStageButton", "GameManager.ClickNextStage: past the best stage with kills counted",
       Number("the kill count", killCount, Change::Becomes, 0), Use::Click, killsCounted(0)});
  add({"Frame", "NextStageButton", "GameManager.ClickNextStage", Saved("Stage1", Change::Rises), Use::Click,
       [](Game& g) {
         g.gm().Stage = 50;
         g.Frames(1);
       }});
  add({"Frame", "NextStageButton", "GameManager.ClickNextStage: past the best stage",
       DisabledSaying("NextStageButton", "Beat this stage"), Use::Hover, [](Game& g) {
         // Going on is allowed up to the stage after the best one, so standing on that one leaves
         // nothing further until it is beaten. The kill count is 0 for the same reason as on stage
         // 1.
         g.gm().Stage = static_cast<std::int32_t>(g.gm().MaxStage) + 1;
         g.gm().SS->StageAutoOnOff = 5;
         g.gm().FT->CurrentKill = 0;
         g.Frames(1);
       }});
  add({"Frame", "ChallengeTimerButton", "OpenCloseFeature.ReincarnationOpening", OpensTab("ReincarnationFeature")});
  add({"Frame", "StatsButton", "OpenCloseFeature.StatsOpening", OpensTab("StatsFeature")});
  add({"Frame", "AchievementsButton", "OpenCloseFeature.AchievementsOpening", OpensTab("AchievementsFeature")});
  add({"Frame", "SettingsButton", "OpenCloseFeature.SettingsOpening", Shows("SettingsFeature")});
  add({"Frame", "LogButton", "DebugWindowManager.ToggleVisible", Shows("DebugWindow")});
  add({"Frame", "StoryButton", "Story.OpenStoryBook", Shows("StoryBook")});
  // Each button with the mode number it stores. The handler names in the next list are matched by
  // position, so both lists have to keep the same order.
  const std::pair<const char*, int> autos[] = {
      {"StageAutoEPSButton", 1}, {"StageAutoGPSButton", 2}, {"StageAutoPushButton", 3}, {"StageAutoQuestButton", 4}};
  const char* autoOps[] = {"Fighting.StageAutoEPS", "Fighting.StageAutoGPS", "Fighting.StageAutoPush",
                           "Fighting.StageAutoQuest"};
  for (std::size_t k = 0; k < std::size(autos); ++k)
    add({"Frame", autos[k].first, autoOps[k], Saved("StageAutoOnOff", Change::Becomes, autos[k].second), Use::Click,
         [](Game& g) {
           // The press has to bring the mode from 5 to the button's own number. Starting from the
           // mode of the row before would do as well, but the first row would then depend on what
           // the save held.
           g.Get<SoulShop>().StageAutoOnOff = 5;  // owned, no mode chosen
           // A finished guide: while it runs, the quest mode is still locked, as the rows at the
           // end of this section show.
           g.Get<Tutorial>().TutorialCount = 100;
         }});
  add({"Frame", "GoldExpSecButton", "Fighting.GoldExpSec", Shows("GPSBox")});
  add({"Frame", "CloseGoldBoxButton", "Fighting.CloseGoldBox", Hides("GPSBox")});
  // The same box as the income button's, opened by another control, so it is closed first; left
  // open it would satisfy Shows before the press.
  add({"Frame", "StageAutoTTButton", "Fighting.StageAutoTT", Shows("GPSBox"), Use::Click,
       [](Game& g) { g.Get<Fighting>().CloseGoldBox(), g.Frames(1); }});
  // The box shows when something new was gained, so a pole is handed over through the reward
  // manager to bring it up, and the row then closes it.
  add({"Frame", "CloseNewStuffBoxButton", "StageReward.CloseNewStuffBox", Hides("NewStuffBox"), Use::Click,
       [](Game& g) { g.Get<StageReward>().RodDrop1(), g.Frames(1); }});
  // One row for each tab that sits in a menu, taken from the screen's own list, so a new tab is
  // covered without a line here. The preparation opens the tab's menu through the main bar,
  // because the tab's button shows only while its menu is up.
  for (const screen::TabInfo& tab : screen::Tabs())
    if (!tab.menu.empty())
      add({"Frame", std::string(tab.feature) + "Button", "OpenCloseFeature opening of " + std::string(tab.feature),
           OpensTab(std::string(tab.feature)), Use::Click, [menu = std::string(tab.menu)](Game& g) {
             for (const screen::MainBarEntry& entry : screen::MainBar())
               if (const screen::TabInfo* first = screen::FindTab(entry.feature); first && first->menu == menu)
                 g.Click("Main" + std::string(entry.caption) + "Button");
           }});
  for (const screen::MainBarEntry& entry : screen::MainBar()) {
    // The entry's tab has to be in the list of tabs: the result is used without a null test. Its
    // menu decides what the entry does. Without a menu it opens the tab itself; with one it brings
    // the menu up, and the row then looks for the menu.
    const screen::TabInfo* first = screen::FindTab(entry.feature);
    const std::string name = "Main" + std::string(entry.caption) + "Button";
    if (first->menu.empty()) {
      add({"Frame", name, "OpenCloseFeature opening of " + std::string(entry.feature),
           OpensTab(std::string(entry.feature))});
    } else {
      // The daily tab belongs to no menu, so going there first takes the menu away. From a tab
      // within the same menu, Shows would be satisfied before the press.
      add({"Frame", name, "OpenCloseFeature: show " + std::string(first->menu), Shows(std::string(first->menu)),
           Use::Click, [](Game& g) { g.OpenAsPlayer("DailyRewardFeature"); }});
    }
  }
  add({"Frame", "CloseRateGameButton", "GameManager.CloseRateGame", Hides("RateTheDamnGame"), Use::Click,
       [](Game& g) { g.gm().Display.RateTheDamnGame = true, g.Frames(1); }});
  // The notice appears when a save is written, so the preparation writes one.
  add({"Frame", "CloseGameSavedButton", "GameManager.CloseGameSaved", Hides("GameSave"), Use::Click,
       [](Game& g) { g.Get<SaveManager>().LocalNotExportSave(), g.Frames(1); }});
  add({"Frame", "CloseInfoBoxButton", "Tooltip.CloseInfoBox", Hides("InfoBox"), Use::Click,
       [](Game& g) { g.Get<Tooltip>().ClickSpellInfo(), g.Frames(1); }});
  // The guide's boxes: the skip, its confirmation and its way back.
  auto guideAt = [](double step) {
    // Puts the guide at a given step on the spells tab, with no next step pending, and gives it
    // two frames to draw its box. The steps used, 2 and 11, bring up the two different skip
    // buttons.
    return [step](Game& g) {
      g.OpenAsPlayer("SpellFeature");
      g.Get<Tutorial>().TutorialCount = step;
      g.Get<Tutorial>().TutorialNext = 0;
      g.Frames(2);
    };
  };
  add({"Frame", "TutorialSkipButton", "Tutorial.OpenSkip", Shows("TutorialSkipBox"), Use::Click, guideAt(2)});
  // No preparation: the box is the one the row before opened, and it lies outside the windows that
  // the place closes between rows. The confirm row further down depends on the second skip button
  // in the same way.
  add({"Frame", "SkipCancelButton", "Tutorial.CancelSkip", Hides("TutorialSkipBox")});
  add({"Frame", "TutorialSkipButton2", "Tutorial.OpenSkip", Shows("TutorialSkipBox"), Use::Click, guideAt(11)});
  // After the skip the guide's counter stands at 100, which the other rows treat as finished.
  add({"Frame", "SkipConfirmButton", "Tutorial: skip the guide", Saved("TutorialCount", Change::Becomes, 100)});
  // The quest mode before its quests open (last: the game stays below them).
  add({"Frame", "StageAutoQuestButton", "Fighting.StageAutoQuest: the guide not at the quests yet",
       DisabledInert("StageAutoQuestButton", "Follow the guide to the stage quests"), Use::Hover, [](Game& g) {
         // Step 31 is before the quests. The reason shown depends on which condition fails first,
         // so the guide is set back while the stage still is far up, and the next row does the
         // opposite.
         g.Get<Tutorial>().TutorialCount = 31;
         g.Get<Fighting>().CurrentKill = 0;
         g.Frames(1);
       }});
  add({"Frame", "StageAutoQuestButton", "Fighting.StageAutoQuest: stage 12 not beaten",
       DisabledInert("StageAutoQuestButton", "Beat Stage 12 to unlock"), Use::Hover, [](Game& g) {
         g.Get<Tutorial>().TutorialCount = 100;
         // The minion stage is not raised again, so rows that need a high one must stand before
         // this one.
         g.gm().PetStage = 1;
         g.Get<Fighting>().CurrentKill = 0;
         g.Frames(1);
       }});
  // Still locked, the press restarts the kill count: of the mode in use, or kills a save brought with none.
  for (const std::pair<int, const char*>& m :
       {std::pair{1, "the Exp/s mode counting"}, std::pair{5, "kills kept, no mode"}})
    add({"Frame", "StageAutoQuestButton", std::string("Fighting.StageAutoQuest: locked, ") + m.second,
         Number(
             "the kill count restarts", [](Game& g) { return static_cast<double>(g.Get<Fighting>().CurrentKill); },
             Change::Becomes, 0),
         Use::Click, [mode = m.first](Game& g) {
           g.Get<SoulShop>().StageAutoOnOff = mode;
           g.Get<Fighting>().CurrentKill = 3;
           g.Frames(1);
         }});
  // Below the arena's stage its main-bar button does nothing and has no cover: drawn disabled, saying why.
  add({"Frame", "MainArenaButton", "OpenCloseFeature.ArenaOpening: below minion stage 550",
       DisabledSaying("MainArenaButton", "opens from minion stage 550"), Use::Hover, [](Game& g) {
         // Stage 300 is below the 550 the arena needs but above the stages other main-bar entries
         // ask about, so it is this one lock that is tested.
         g.gm().PetStage = 300;
         g.Frames(1);
       }});

  // ---- keys ----
  auto key = [&add](std::string name, platform::Key k, std::string op, Effect e, std::function<void(Game&)> arrange,
                    Use use = Use::Key) {
    // A key row has no element: the name is the key's label for the report, and RunRow skips the
    // lookup, the visibility and the handler tests for it. The effect alone proves that the key is
    // bound.
    Row r{"Keys", std::move(name), std::move(op), std::move(e), use, std::move(arrange)};
    r.key = k;
    add(std::move(r));
  };
  key("Escape", platform::Key::Escape, "ExitGame: show the exit box", Shows("ExitBox"), nullptr);
  // Pressed again on the box that the row before opened; the place leaves the exit box alone
  // between the two.
  key("Escape", platform::Key::Escape, "ExitGame.CloseExitBox", Hides("ExitBox"), nullptr);
  // The key switches the window over, so the window is hidden beforehand. An open one would be
  // closed by the press and the row would fail.
  key("[", platform::Key::LeftBracket, "DebugWindowManager.ToggleVisible", Shows("DebugWindow"),
      [](Game& g) { g.Get<DebugWindowManager>().SetVisible(false); });
  // The clipboard is emptied first, so the text found afterwards can only come from the key.
  // Twenty characters are enough to recognise the start of a JSON object with a quoted name.
  key("F7", platform::Key::F7, "SaveManager.ExportToJson",
      Words(
          "the clipboard holds the record as JSON",
          [](Game& g) { return g.scene->runtime->services().clipboard->GetText().substr(0, 20); }, Change::Includes,
          "{\""),
      [](Game& g) { g.scene->runtime->services().clipboard->SetText(""); });
  key("B", platform::Key::B, "InventoryScript.OpenClose", WindowOpens("BagWindow"), [](Game& g) {
    if (WindowOpen(g, "BagWindow")) g.Get<InventoryScript>().OpenClose();
  });
  const platform::Key digits[] = {platform::Key::Digit1, platform::Key::Digit2, platform::Key::Digit3,
                                  platform::Key::Digit4, platform::Key::Digit5, platform::Key::Digit6,
                                  platform::Key::Digit7, platform::Key::Digit8, platform::Key::Digit9,
                                  platform::Key::Digit0};
  // The keys run 1 to 9 and then 0, the loadouts 0 to 9: index 0 is key 1, index 8 is key 9 and
  // index 9 is key 0, because (9 + 1) % 10 is 0.
  for (int n = 0; n < 10; ++n) {
    key(
        "Left Shift+" + std::to_string((n + 1) % 10), digits[n],
        "InventoryScript.SaveLoadout(" + std::to_string(n) + ")",
        Number(
            "the loadout holds the worn helm", [n](Game& g) { return LoadoutFirstId(g, n); }, Change::Becomes, kHelmId),
        [](Game& g) { WearHelm(g, true); }, Use::ShiftKey);
    // The loadout is saved with the helm on and the helm is then taken off, so the key has
    // something to put back on. The row saves it through the manager and not by the shifted key,
    // so it does not depend on the row before.
    key(std::to_string((n + 1) % 10), digits[n], "InventoryScript.EquipLoadout(" + std::to_string(n) + ")",
        Number(
            "the loadout's helm is worn", [](Game& g) { return Flag(Helm(g).isEquipped()); }, Change::Becomes, 1),
        [n](Game& g) {
          WearHelm(g, true);
          g.Get<InventoryScript>().SaveLoadout(n);
          WearHelm(g, false);
        });
  }
  const platform::Key skillKeys[] = {platform::Key::Q, platform::Key::W, platform::Key::E, platform::Key::R,
                                     platform::Key::A, platform::Key::S, platform::Key::D, platform::Key::F,
                                     platform::Key::Z, platform::Key::X, platform::Key::C, platform::Key::V};
  // The position in this list is the skill's number, in the same order as the skill bar's names
  // further down. Inserting a key would shift the skills behind it.
  for (int k = 0; k < kFightSkillCount; ++k) {
    const auto skill = static_cast<FightSkill>(k);
    key(std::string(platform::KeyName(skillKeys[k])), skillKeys[k], "FightAction.Fire(" + std::to_string(k) + ")",
        Number(
            "the skill's cooldown starts", [skill](Game& g) { return g.Get<FightAction>().CoolDown(skill); },
            Change::Rises),
        [skill](Game& g) {
          // Fights run on the adventure tab. The place accepts any tab after the preparation, so
          // the player stays here for the key press and is taken back to the spells before the
          // next row.
          g.OpenAsPlayer("AdventureFeature");
          g.Frames(30);  // the tab fades in
          ReadyToFight(g, skill);
        });
  }

  // ---- the spells tab: the strip, the mana reclaim, the training modules, the card ----
  StripRows(rows, "SpellFeature", "Spell");
  // The module is filled through the manager with whatever amount the strip rows left, so that the
  // reclaim has something to return; the amount itself does not matter, as the row asks for 0.
  add({"SpellFeature", "ReclaimManaButton", "ReclaimMana.PressReclaimMana",
       Number(
           "the Sword module's mana goes back", [](Game& g) { return ModuleMana(g, "Sword"); }, Change::Becomes, 0),
       Use::Click, [](Game& g) {
         g.Get<TrainingManager>().ClickAdd("Sword");
         g.Frames(1);  // drawn enabled once mana is placed
       }});
  // Everything is taken back first, so the button has nothing left to do and has to say so. The
  // press inside DisabledInert then proves that a second reclaim changes no field.
  add({"SpellFeature", "ReclaimManaButton", "ReclaimMana: nothing placed, all the mana free",
       DisabledInert("ReclaimManaButton", "No mana placed anywhere"), Use::Hover,
       NothingPlaced([](Game& g) { g.Get<ReclaimMana>().ReclaimManaClick(); })});
  int page = 0;
  for (const TrainingModuleRow& m : TrainingModules::All()) {
    const std::string name = m.name;
    // The pages of the card are numbered from 1 in the order of the module table, and not all
    // modules have one. The counter therefore moves on only when the next page belongs to this
    // module; otherwise the row tests the figures shown on hover. Reordering the table without the
    // pages would turn the remaining modules into hover rows.
    const bool hasPage = !Tooltip::SpellModule(page + 1).empty() && Tooltip::SpellModule(page + 1) == name;
    if (hasPage) {
      ++page;
      rows.push_back(Pick(
          "SpellFeature", "Spell" + name + "Button", "Click" + name + "Training", "SpellDetail",
          [](Game& g) { return g.Get<Tooltip>().CurrentSpell; }, page));
    } else {
      add({"SpellFeature", "Spell" + name + "Name", "TooltipManager: the module's figures on hover",
           TooltipIncludes("per level"), Use::Hover});
    }
    // An amount of 1,000 with 5,000 free leaves the button live and lets the module gain the full
    // amount, whatever the rows before did to the pool.
    add({"SpellFeature", "Spell" + name + "Add", "TrainingManager.ClickAdd(" + name + ")",
         Number(
             name + "'s mana rises", [name](Game& g) { return ModuleMana(g, name); }, Change::Rises),
         // Free mana to add, and a frame: the button is drawn enabled once the amount moves something.
         Use::Click, [](Game& g) {
           g.gm().SetManaInputBD(BigValue(1000));
           g.gm().CurrentManaBD = BigValue(5000);
           g.Frames(1);
         }});
    add({"SpellFeature", "Spell" + name + "Lower", "TrainingManager.ClickLower(" + name + ")",
         Number(
             name + "'s mana falls", [name](Game& g) { return ModuleMana(g, name); }, Change::Falls),
         Use::Click, [name](Game& g) {
           // The module is filled with the same amount first, so a lower finds at least 1,000 to
           // take back. The free mana comes from the row before, which left enough of its 5,000.
           g.gm().SetManaInputBD(BigValue(1000));
           g.Get<TrainingManager>().ClickAdd(name);
           g.Frames(1);
         }});
  }
  // A press on an empty module may still have something to record, and then the button is rightly
  // live. Calling ClickLower in the preparation records it, and only after that is the button idle
  // and able to say so.
  add({"SpellFeature", "SpellSwordLower", "TrainingManager: an empty module, its goal recorded",
       DisabledSaying("SpellSwordLower", "This module holds no mana"), Use::Hover, NothingPlaced([](Game& g) {
         g.Get<TrainingManager>().GetModule("Sword")->SetCurrentManaBD(BigValue(0));
         g.Get<TrainingManager>().ClickLower("Sword");  // records the empty module as its goal
       })});
  // The amount moves in full beside a pool some 17 orders larger.
  add({"SpellFeature", "SpellSwordAdd", "TrainingManager.ClickAdd: 1,000 beside 1e20 free mana",
       Number(
           "the Sword module's mana becomes 1,000", [](Game& g) { return ModuleMana(g, "Sword"); }, Change::Becomes,
           1000),
       Use::Click, [](Game& g) {
         g.Get<TrainingManager>().GetModule("Sword")->SetCurrentManaBD(BigValue(0));
         g.gm().CurrentManaBD = BigValue(1e20);
         g.gm().SetManaInputBD(BigValue(1000));
         g.Frames(1);
       }});
  // The counterpart of the empty module: with no free mana an add can still record the module's
  // goal, so the preparation makes one add itself and leaves the press nothing to do.
  add({"SpellFeature", "SpellSwordAdd", "TrainingManager: no free mana, the goal recorded",
       DisabledSaying("SpellSwordAdd", "No free mana to add"), Use::Hover, NothingPlaced([](Game& g) {
         g.gm().CurrentManaBD = BigValue(0);
         g.Get<TrainingManager>().ClickAdd("Sword");  // records the goal
       })});
  add({"SpellFeature", "AutoSpellButton", "Tooltip.AutoSpellFunc", Saved("AutoSpellOn", Change::Changes)});
  rows.push_back(Pick(
      "SpellFeature", "ManaIcon", "ClickManaInfo", "SpellDetail", [](Game& g) { return g.Get<Tooltip>().CurrentSpell; },
      23));
  // The last argument says that the button sits on the card itself. Pick then opens the card
  // before the click, as the place has closed it.
  rows.push_back(Pick(
      "SpellFeature", "SpellManaInfoButton", "ClickManaInfo", "SpellDetail",
      [](Game& g) { return g.Get<Tooltip>().CurrentSpell; }, 23, true));
  rows.push_back(Pick(
      "SpellFeature", "SpellLevelButton", "ClickSpellLevel", "SpellDetail",
      [](Game& g) { return g.Get<Tooltip>().CurrentSpell; }, 24, true));
  rows.push_back(Pick(
      "SpellFeature", "SpellLevel2Button", "ClickSpellLevel2", "SpellDetail",
      [](Game& g) { return g.Get<Tooltip>().CurrentSpell; }, 25, true));
  CardRows(rows, "SpellFeature", "Spell", "ClickSpellInfo");

  // ---- the conjuring tab ----
  StripRows(rows, "ConjuringFeature", "Conjuring");
  for (SpellColumn column : {SpellColumn::Left, SpellColumn::Right}) {
    // The two columns share one handler shape and differ in name and saved member only. The
    // purchase is written each time, since without it the switches do not act.
    const bool left = column == SpellColumn::Left;
    add({"ConjuringFeature", left ? "ConjuringAutoLeftButton" : "ConjuringAutoRightButton",
         left ? "AutoConjuring.AutoLeftOnOff" : "AutoConjuring.AutoRightOnOff",
         Saved(left ? "AutoLeft" : "AutoRight", Change::Changes), Use::Click,
         [](Game& g) { g.Get<SoulShop>().AutoConj = 1; }});
  }
  // Two facts in one number: the mode counts ten and its marker on the card counts one, so 11
  // means both. A mode without its marker reads 10 and a marker without the mode reads 1, and the
  // report tells them apart.
  add({"ConjuringFeature", "AutoConjSettingButton", "Tooltip.AutoConjSettingFunc",
       Number(
           "the setup mode switches on, its marker and text on the card",
           [](Game& g) { return g.Get<Tooltip>().AutoConjSetting * 10.0 + Flag(g.Shown("AutoConjOn")); },
           Change::Becomes, 11),
       Use::Click, [](Game& g) { g.Get<Tooltip>().AutoConjSetting = 0; }});
  for (const SpellInfo& spell : Spells()) {
    const std::string stem = spell.name;
    // The same button opens the spell's page or, in the setup mode, switches the spell for the
    // automatic conjuring. The row sets the setup mode, so it is the switch that is tested.
    add({"ConjuringFeature", ConjuringPanel::RowName(spell.id, "Button"),
         "AutoConjuring." + stem + "OnOffClick, Tooltip.Click" + stem, Saved(stem + "OnOff", Change::Changes),
         Use::Click, [](Game& g) {
           g.Get<SoulShop>().AutoConj = 1;
           g.Get<Tooltip>().AutoConjSetting = 1;
         }});
    add({"ConjuringFeature", ConjuringPanel::RowName(spell.id, "Add"), stem + "Spell.ClickAdd",
         Saved(stem + "CurrentManaBD", Change::Rises), Use::Click,
         [](Game& g) { g.gm().SetManaInputBD(BigValue(1e25)); }});
    // The spell is filled by its own button in the preparation, with the same amount the row then
    // takes back, so the fall does not depend on what other rows left.
    add({"ConjuringFeature", ConjuringPanel::RowName(spell.id, "Lower"), stem + "Spell.ClickLower",
         Saved(stem + "CurrentManaBD", Change::Falls), Use::Click, [id = spell.id](Game& g) {
           g.gm().SetManaInputBD(BigValue(1e25));
           g.Click(ConjuringPanel::RowName(id, "Add"));
           g.Frames(1);  // drawn enabled once the spell holds mana
         }});
    // The amount of 1e30 is larger than what the rows before put in, 1e25 at a time, so one lower
    // takes out all the spell holds. The button then has nothing left and has to be idle.
    add({"ConjuringFeature", ConjuringPanel::RowName(spell.id, "Lower"), stem + "Spell.ClickLower: an empty spell",
         DisabledInert(ConjuringPanel::RowName(spell.id, "Lower"), "Nothing in this spell"), Use::Hover,
         [id = spell.id](Game& g) {
           g.gm().SetManaInputBD(BigValue(1e30));
           g.Click(ConjuringPanel::RowName(id, "Lower"));  // all it held taken back
           g.Frames(1);
         }});
  }
  rows.push_back(Pick(
      "ConjuringFeature", "ConjuringLevelButton", "ClickConjuringLevel", "ConjuringDetail",
      [](Game& g) { return g.Get<Tooltip>().CurrentConjuring; }, 1, true));
  rows.push_back(Pick(
      "ConjuringFeature", "ConjuringLevel2Button", "ClickConjuringLevel2", "ConjuringDetail",
      [](Game& g) { return g.Get<Tooltip>().CurrentConjuring; }, 2, true));
  rows.push_back(Pick(
      "ConjuringFeature", "ConjuringManaInfoButton", "ClickManaInfo2", "ConjuringDetail",
      [](Game& g) { return g.Get<Tooltip>().CurrentConjuring; }, 23, true));
  CardRows(rows, "ConjuringFeature", "Conjuring", "ClickConjuringInfo");

  // ---- the demons tab ----
  StripRows(rows, "DemonFeature", "Demon");
  add({"DemonFeature", "BoostRefillLowerButton", "DemonBoosts: a lower that would move nothing",
       DisabledSaying("BoostRefillLowerButton", "No demons in this boost to take back"), Use::Hover,
       NothingPlaced([](Game& g) { g.Get<BoostMana>().BoostManaRefillCurrentSlaves = 0; })});
  add({"DemonFeature", "BoostRefillAddButton", "DemonBoosts: an add with no free demons",
       DisabledSaying("BoostRefillAddButton", "No free demons to add"), Use::Hover,
       NothingPlaced([](Game& g) { g.gm().CurrentSlaves = 0; })});
  // Demons are assigned through the first boost's own button, so there is something to call back;
  // the row then asks for exactly 0.
  add({"DemonFeature", "ReclaimSlavesButton", "ReclaimMana.ReclaimSlavesClick",
       Saved("BoostManaRefillCurrentSlaves", Change::Becomes, 0), Use::Click,
       [](Game& g) { g.Click("BoostRefillAddButton"); }});
  // Each row: its stem, the demons it holds, the automatic assignment's choice it makes.
  const std::tuple<const char*, const char*, int> boosts[] = {{"BoostRefill", "BoostManaRefillCurrentSlaves", 1},
                                                              {"BoostPower", "BoostManaPowerCurrentSlaves", 2},
                                                              {"BoostStrength", "BoostStrengthCurrentSlaves", 3},
                                                              {"BoostDefense", "BoostDefenseCurrentSlaves", 4},
                                                              {"BoostExp", "BoostExpCurrentSlaves", 6},
                                                              {"BoostGold", "BoostGoldCurrentSlaves", 5},
                                                              {"BoostAll", "BoostAllCurrentSlaves", 7}};
  // The third value is the number the automatic assignment stores for the boost. It does not
  // follow the order on the screen: the experience boost is fifth in the list and has 6, the gold
  // boost is sixth and has 5. The card's page, in contrast, is the position counted from 1.
  for (std::size_t k = 0; k < std::size(boosts); ++k) {
    const std::string stem = std::get<0>(boosts[k]), member = std::get<1>(boosts[k]);
    const int choice = std::get<2>(boosts[k]);
    rows.push_back(Pick(
        "DemonFeature", stem + "Caption", "ClickDemons(" + std::to_string(k + 1) + ")", "DemonsDetail",
        [](Game& g) { return g.Get<Tooltip>().CurrentDemons; }, static_cast<double>(k + 1)));
    add({"DemonFeature", stem + "AddButton", "DemonBoosts: add demons", Saved(member, Change::Rises), Use::Click,
         [](Game& g) {
           g.gm().SetManaInputBD(BigValue(100));
           g.Frames(1);  // drawn enabled once the amount moves demons
         }});
    add({"DemonFeature", stem + "AddButton", "DemonBoosts: 1 beside 1e17 free demons",
         Saved(member, Change::Becomes, 1), Use::Click, [member](Game& g) { OneBeside1e17(g, member); }});
    // The boost's own add button places 100 first, and the row takes them back with the same
    // amount. The button is drawn live after the two frames that a click by name runs.
    add({"DemonFeature", stem + "LowerButton", "DemonBoosts: take demons back", Saved(member, Change::Falls),
         Use::Click, [stem](Game& g) {
           g.gm().SetManaInputBD(BigValue(100));
           g.Click(stem + "AddButton");
         }});
    add({"DemonFeature", stem + "AutoButton", "DemonBoosts: the automatic assignment's choice",
         Saved("AutoSlavesSelect", Change::Becomes, choice), Use::Click, [](Game& g) {
           // The automatic assignment has to be bought for the choice to be taken. It starts from
           // 0, no choice, so each boost's number is a change.
           g.Get<SoulShop>().SoulAutoSlaves = 1;
           g.gm().AutoSlavesSelect = 0;
         }});
  }
  // Takes the purchase away that the rows above relied on, so it stands after them. The markers
  // are refreshed by hand because the tab is already open and would otherwise keep the drawing of
  // the last choice.
  add({"DemonFeature", "BoostRefillAutoButton", "DemonBoosts: the automatic assignment not bought",
       DisabledInert("BoostRefillAutoButton", "Buy Demons Auto in the soul shop"), Use::Hover, [](Game& g) {
         g.Get<SoulShop>().SoulAutoSlaves = 0;
         g.gm().AutoSlavesSelect = 0;
         g.Get<Tutorial>().AutoDemonStates();  // as the tab's opening leaves the markers
         g.Frames(1);
       }});
  const char* meditations[] = {"MeditationManaCaption", "MeditationStatsCaption", "MeditationIncomeCaption"};
  // The card's pages go on after the seven boosts: the meditations are 8, 9 and 10, the two
  // reproductions below 11 and 12.
  for (int k = 0; k < 3; ++k)
    rows.push_back(Pick(
        "DemonFeature", meditations[k], "ClickDemons(" + std::to_string(k + 8) + ")", "DemonsDetail",
        [](Game& g) { return g.Get<Tooltip>().CurrentDemons; }, k + 8));
  const std::pair<const char*, const char*> reproductions[] = {{"Reproduction", "ReproductionCurrentSlaves"},
                                                               {"ReproductionV2", "ReproductionV2CurrentSlaves"}};
  // The two rows share their shape; the saved members carry the stem with "CurrentSlaves" behind
  // it. An amount of 1 is enough here, as the rows ask for a rise or a fall and not for a size.
  for (int k = 0; k < 2; ++k) {
    const std::string stem = reproductions[k].first, member = reproductions[k].second;
    rows.push_back(Pick(
        "DemonFeature", stem + "Caption", "ClickDemons(" + std::to_string(k + 11) + ")", "DemonsDetail",
        [](Game& g) { return g.Get<Tooltip>().CurrentDemons; }, k + 11));
    add({"DemonFeature", stem + "AddButton", "Reproduction." + stem + "Add", Saved(member, Change::Rises), Use::Click,
         [](Game& g) { g.gm().SetManaInputBD(BigValue(1)); }});
    add({"DemonFeature", stem + "AddButton", "Reproduction." + stem + "Add: 1 beside 1e17 free demons",
         Saved(member, Change::Becomes, 1), Use::Click, [member](Game& g) { OneBeside1e17(g, member); }});
    add({"DemonFeature", stem + "LowerButton", "Reproduction." + stem + "Lower", Saved(member, Change::Falls),
         Use::Click, [stem](Game& g) {
           g.gm().SetManaInputBD(BigValue(1));
           g.Click(stem + "AddButton");
         }});
  }
  // The pointer may still lie on the button from an earlier row, and then moving it there again
  // would not count as entering. It is taken away first.
  add({"DemonFeature", "DemonTTButton", "Tooltip.TTDemonOnOff (hover)", Shows("SlavesWorkTooltip"), Use::Hover,
       [](Game& g) { g.Leave(), g.Frames(1); }});
  // Needs no preparation: for a Leave use RunRow points at the element and steps a frame before
  // the first reading, so the tooltip is up and has to go.
  add({"DemonFeature", "DemonTTButton", "Tooltip.HideToolTipSlavesWork (pointer leaves)", Hides("SlavesWorkTooltip"),
       Use::Leave});
  add({"DemonFeature", "DemonTTButton", "Tooltip.DemonTTOnOff", Saved("DemonToolTipOnOff", Change::Becomes, 1),
       Use::Click, [](Game& g) { g.Get<Tooltip>().DemonToolTipOnOff = 0; }});
  CardRows(rows, "DemonFeature", "Demons", "ClickDemonsInfo");

  // ---- the baby-demons tab ----
  StripRows(rows, "BabyDemonFeature", "BabyDemon");
  // The third value is the page of the card, which does not follow the order of the rows: the
  // plaza perk boost is third here and has page 4, the fishing boost is fourth and has page 3.
  const std::tuple<const char*, const char*, int> babies[] = {
      {"HellSpiritBoost", "HellSpiritCurrentBaby", 1},
      {"DemonicEssenceBoost", "DemonicEssenceCurrentBaby", 2},
      {"PlazaPerkBoost", "PlazaPerkCurrentBaby", 4},
      {"FishingEnduranceBoost", "FishingEnduranceCurrentBaby", 3},
      {"GenealogyExpBoost", "GenealogyExpCurrentBaby", 5},
      {"ArenaTokenBoost", "ArenaTokenCurrentBaby", 6},
      {"SynergyEssenceBoost", "SynergyEssenceCurrentBaby", 8},
      {"DumpTokenBoost", "DumpTokenCurrentBaby", 7}};
  for (const auto& [stemC, memberC, babyPage] : babies) {
    const std::string stem = stemC, member = memberC;
    rows.push_back(Pick(
        "BabyDemonFeature", stem + "Caption", "ClickBaby(" + std::to_string(babyPage) + ")", "BabyDetail",
        [](Game& g) { return g.Get<Tooltip>().CurrentBaby; }, babyPage));
    add({"BabyDemonFeature", stem + "AddButton", "BabySlavesBoost.BoostAdd", Saved(member, Change::Rises), Use::Click,
         [](Game& g) { g.gm().SetManaInputBD(BigValue(1)); }});
    // Without free baby demons an add can move nothing whatever the amount is, and the button has
    // to say that and not just look grey.
    add({"BabyDemonFeature", stem + "AddButton", "BabySlavesBoost.BoostAdd: no free baby demons",
         DisabledSaying(stem + "AddButton", "No free baby demons to add"), Use::Hover,
         NothingPlaced([](Game& g) { g.gm().CurrentBabySlaves = 0; })});
    add({"BabyDemonFeature", stem + "LowerButton", "BabySlavesBoost.BoostLower", Saved(member, Change::Falls),
         Use::Click, [stem](Game& g) {
           g.gm().SetManaInputBD(BigValue(1));
           g.Click(stem + "AddButton");
         }});
  }
  // The text is set to "-" so that the icon's words are a change even when the page was written by
  // an earlier row.
  add({"BabyDemonFeature", "BabyDemonsIcon", "Tooltip.ClickBabyIcon", TextChanges("BabyDescriptionText"), Use::Click,
       [](Game& g) { g.Get<Tooltip>().Display.BabyDescriptionText = "-", g.Frames(1); }});
  CardRows(rows, "BabyDemonFeature", "Baby", "ClickBabyDemonsInfo");

  // ---- the adventure tab: the skill bar, the map, the monster info ----
  const char* skillNames[] = {"BasicAttack", "DoubleAttack", "PoisonAttack",  "ParalyzeAttack",
                              "BlockAttack", "AbsorbAttack", "CounterAttack", "ParryAttack",
                              "Heal",        "Regen",        "Buff",          "Debuff"};
  // Skill, button and saved cooldown go by the same number, so the names above have to keep the
  // order of the FightSkill enumeration.
  for (int k = 0; k < kFightSkillCount; ++k) {
    const auto skill = static_cast<FightSkill>(k);
    add({"AdventureFeature", std::string("SkillBar") + skillNames[k] + "Button",
         "FightAction.Fire(" + std::string(skillNames[k]) + ")",
         Number(
             "the skill's cooldown starts", [skill](Game& g) { return g.Get<FightAction>().CoolDown(skill); },
             Change::Rises),
         Use::Click, [skill](Game& g) { ReadyToFight(g, skill); }});
  }
  add({"AdventureFeature", "SkillBarAutoButton", "FightAction.BABlockAutoOnOff", Saved("BABlockAuto", Change::Changes),
       Use::Click, [](Game& g) {
         // Bought but off is 2, so a switch that is not bought is lifted to that state and any
         // other is left as it is. The row asks for a change only and accepts either direction.
         if (g.Get<SoulShop>().BABlockAuto == 0) g.Get<SoulShop>().BABlockAuto = 2;
         g.Frames(1);  // drawn enabled once the item is bought
       }});
  // 0 is not bought. The row after the working one takes the purchase away again; nothing later in
  // this tab needs it.
  add({"AdventureFeature", "SkillBarAutoButton", "FightAction.BABlockAutoOnOff: not bought",
       DisabledInert("SkillBarAutoButton", "Buy Basic Attack & Block Auto"), Use::Hover, [](Game& g) {
         g.Get<SoulShop>().BABlockAuto = 0;
         g.Frames(1);
       }});
  // A skill that would do nothing now: cooling down, or a heal at full health.
  const std::tuple<FightSkill, const char*, const char*, std::function<void(Game&)>> blockedSkills[] = {
      {FightSkill::BasicAttack, "BasicAttack", "Not ready yet",
       [](Game& g) { g.Get<FightAction>().CoolDown(FightSkill::BasicAttack) = 250; }},
      {FightSkill::Heal, "Heal", "Your health is full",
       [](Game& g) { g.Get<MinionMain>().PetCurrentHealth = g.Get<MinionMain>().PetMaxHealth; }},
  };
  for (const auto& [skill, name, why, block] : blockedSkills) {
    add({"AdventureFeature", std::string("SkillBar") + name + "Button",
         "FightAction.Fire(" + std::string(name) + "): blocked",
         DisabledInert(std::string("SkillBar") + name + "Button", why), Use::Hover, [skill, block](Game& g) {
           ReadyToFight(g, skill);
           block(g);
           g.Frames(1);
         }});
  }
  add({"AdventureFeature", "SkillBarTipButton", "FightAction.SkillTooltipOnOff",
       Saved("SkillTooltipOnOff", Change::Changes)});
  add({"AdventureFeature", "AdventureMonsterInfoButton", "Tooltip.ClickOpenMonsterInfo", Shows("AdventureMonsterInfo"),
       Use::Click, [](Game& g) {
         // The button switches the box over, so a box left open is closed first.
         if (g.Get<Tooltip>().Display.AdventureMonsterInfo) g.Get<Tooltip>().ClickOpenMonsterInfo();
         g.Frames(1);
       }});
  // Closes the box that the row before opened. The box is part of the tab and is not closed by the
  // place between rows.
  add({"AdventureFeature", "AdventureMonsterInfoClose", "Tooltip.ClickOpenMonsterInfo", Hides("AdventureMonsterInfo")});
  add({"AdventureFeature", "AdventureMapOpen", "StageMap.OpenMiniMap", Shows("AdventureMapMain"), Use::Click,
       [](Game& g) { g.Get<StageMap>().CloseMiniMap(), g.Frames(1); }});
  auto area = [](Game& g) { return static_cast<double>(g.Get<StageMap>().SelectArea); };
  // Starts on area 0 so that there is a next one; the row for the other arrow starts on 1 so that
  // there is one before it. CurrentArea has to follow the assignment, as it brings the shown map
  // in line with the number.
  add({"AdventureFeature", "AdventureMapNext", "StageMap.ArrowNext", Number("the next map shows", area, Change::Rises),
       Use::Click, [](Game& g) { g.Get<StageMap>().SelectArea = 0, g.Get<StageMap>().CurrentArea(); }});
  add({"AdventureFeature", "AdventureMapPrevious", "StageMap.ArrowPrevious",
       Number("the previous map shows", area, Change::Falls), Use::Click,
       [](Game& g) { g.Get<StageMap>().SelectArea = 1, g.Get<StageMap>().CurrentArea(); }});
  auto mapPlace = [](std::string element) {
    return [element](Game& g) {
      if (!g.Get<StageMap>().MainMapShown) g.Get<StageMap>().OpenMiniMap();
      // Which area holds a place is not written in the table, so the areas 0 to 2 are shown in
      // turn until the element is visible. If none shows it, the row fails on the element and
      // names it.
      for (int area = 0; area < 3 && !g.Shown(element); ++area) {
        g.Get<StageMap>().SelectArea = area;
        g.Get<StageMap>().CurrentArea();
        g.Frames(1);
      }
      // The selection and the text are made invalid on purpose: if the place were already
      // selected, pointing at it again would write the same text and the change would not be seen.
      g.Get<StageMap>().SelectMap = -7;
      g.Get<StageMap>().ZoneDescription = "-";
    };
  };
  // The element and the handler share the hover name of the zone table, so a new zone is covered
  // without a line here. The five places after this loop are no zones and are listed by hand.
  for (const Zones::Location& l : Zones::All()) {
    const std::string element = "AdventureMap" + std::string(l.hover);
    add({"AdventureFeature", element, "StageMap." + std::string(l.hover),
         Words(
             "the map's text tells of the place", [](Game& g) { return g.Get<StageMap>().ZoneDescription; },
             Change::Changes),
         Use::Hover, mapPlace(element)});
  }
  for (const char* place : {"MouseOverGatheringZone", "MouseOverCraftingZone", "MouseOverCooking", "MouseOverFishing",
                            "MouseOverComingSoon"}) {
    const std::string element = "AdventureMap" + std::string(place);
    add({"AdventureFeature", element, std::string("StageMap.") + place,
         Words(
             "the map's text tells of the place", [](Game& g) { return g.Get<StageMap>().ZoneDescription; },
             Change::Changes),
         Use::Hover, mapPlace(element)});
  }
  add({"AdventureFeature", "AdventureMapJoin", "StageMap.ClickJoin", Saved("CurrentMap", Change::Becomes, 1),
       Use::Click, [](Game& g) {
         // The destination is the place last pointed at, so the preparation hovers over the second
         // zone before the pointer goes to the join button. The current map is set to 0 first, so
         // arriving at 1 is a change.
         g.Get<StageMap>().OpenMiniMap();
         g.Get<StageMap>().SelectArea = 0;
         g.Get<StageMap>().CurrentArea();
         g.Get<StageMap>().CurrentMap = 0;
         g.Frames(1);
         g.Hover(*g.Find("AdventureMapMouseOverZone2"));
         g.Frames(1);
       }});
  add({"AdventureFeature", "AdventureMapClose", "StageMap.CloseMiniMap", Hides("AdventureMapMain"), Use::Click,
       [](Game& g) { g.Get<StageMap>().OpenMiniMap(), g.Frames(1); }});

  // ---- the minion factory ----
  const std::tuple<const char*, const char*, const char*> upgrades[] = {
      {"MinionPetFoodUpgradeButton", "FoodProd.UpgradeDamage", "PetFoodLevel"},
      {"MinionDropChanceUpgradeButton", "FoodProd.UpgradeSpeed", "DropChanceLevel"},
      {"MinionRarityUpgradeButton", "FoodProd.UpgradeCritical", "RarityFoodLevel"}};
  // Each upgrade spends one or both of the minion's currencies, so both are filled before each
  // press. The level is read by its saved name, which differs from the handler's name:
  // UpgradeSpeed raises the drop chance.
  for (const auto& [button, op, member] : upgrades)
    add({"MinionFeature", button, op, Saved(member, Change::Rises), Use::Click,
         [](Game& g) { g.Get<FoodProd>().CurrentPetFood = g.Get<FoodProd>().CurrentPetPoint = 1e12; }});
  add({"MinionFeature", "MinionPortraitButton", "FoodProd.TogglePortraits", Shows("MinionPortraitList"), Use::Click,
       [](Game& g) {
         // The list is toggled by its button, so it is closed first when an earlier row left it
         // open.
         if (g.Get<FoodProd>().PortraitListShown) g.Get<FoodProd>().TogglePortraits();
         g.Frames(1);
       }});
  for (int k = 0; k < kPortraitCount; ++k)
    add({"MinionFeature", "MinionPortraitTile" + std::to_string(k),
         "FoodProd.SelectPortrait(" + std::to_string(k) + ")", Saved("PortraitSelected", Change::Becomes, k),
         Use::Click, [k](Game& g) {
           FoodProd& f = g.Get<FoodProd>();
           f.PortraitAllowed[static_cast<std::size_t>(k)] = 1;
           // Another portrait is chosen beforehand: tile 0 for the others and tile 1 for tile 0
           // itself. Both are allowed, so the state is one a player could be in and the click is a
           // true change.
           f.portraitSelected = k == 0 ? 1 : 0;
           f.PortraitAllowed[static_cast<std::size_t>(f.portraitSelected)] = 1;
           if (!f.PortraitListShown) f.TogglePortraits();
           g.Frames(1);
         }});
  add({"MinionFeature", "MinionPortraitTile3", "FoodProd.SelectPortrait(3): a portrait not unlocked",
       DisabledInert("MinionPortraitTile3", "This portrait is not unlocked yet"), Use::Hover, [](Game& g) {
         FoodProd& f = g.Get<FoodProd>();
         // The rows above allowed this tile when they chose it, so the permission is taken away
         // here. The tile keeps its place in the list and must refuse the press.
         f.PortraitAllowed[3] = 0;
         if (!f.PortraitListShown) f.TogglePortraits();
         g.Frames(1);
       }});

  // ---- the minion lab ----
  StripRows(rows, "MinionLabFeature", "MinionLab");
  // Name, the food it holds and its automatic switch. The order is also the order of the card's
  // pages, which the counter below numbers from 1.
  const std::tuple<const char*, const char*, const char*> labs[] = {
      {"Attack", "AttackCurrentFood", "AutoAtk"},    {"Defense", "DefenseCurrentFood", "AutoDef"},
      {"CritDmg", "CritDmgCurrentFood", "AutoCrit"}, {"Speed", "SpeedCurrentFood", "AutoSpeed"},
      {"AdvExp", "AdvExpCurrentFood", "AutoExp"},    {"Drop", "DropCurrentFood", "AutoDrop"},
      {"Rarity", "RarityCurrentFood", "AutoRarity"}, {"Respawn", "RespawnCurrentFood", "AutoRespawn"}};
  int lab = 0;
  // Food and points are full and no slot is in use, with room for 8, so neither the price nor the
  // limit stops an add. The counters are reset at each call because each lab that is filled takes
  // a slot.
  auto labReady = [](Game& g) {
    FoodProd& f = g.Get<FoodProd>();
    f.CurrentPetFood = f.CurrentPetPoint = 1e12;
    MinionLab& m = g.Get<MinionLab>();
    m.FoodChargeCurrent = m.PointChargeCurrent = 0;  // the slots in use
    m.FoodChargeMax = m.PointChargeMax = 8;
    g.gm().SetManaInputBD(BigValue(10));
    g.Frames(1);  // the add and lower buttons are drawn enabled once they would move something
  };
  add({"MinionLabFeature", "MinionLabAttackLowerButton", "MinionLab: a lower that would move nothing",
       DisabledSaying("MinionLabAttackLowerButton", "Nothing in this lab to take back"), Use::Hover,
       NothingPlaced([](Game& g) { g.Get<MinionLab>().AttackCurrentFood = 0; })});
  add({"MinionLabFeature", "MinionLabAttackAddButton", "MinionLab: an add with no pet food",
       DisabledSaying("MinionLabAttackAddButton", "No pet food to add"), Use::Hover,
       NothingPlaced([](Game& g) { g.Get<FoodProd>().CurrentPetFood = 0; })});
  for (const auto& [stemC, pool, autoFlag] : labs) {
    ++lab;
    const std::string stem = stemC;
    rows.push_back(Pick(
        "MinionLabFeature", "MinionLab" + stem + "Title", "ClickMinionLab(" + std::to_string(lab) + ")",
        "MinionLabDetail", [](Game& g) { return g.Get<Tooltip>().CurrentMinionLab; }, lab));
    add({"MinionLabFeature", "MinionLab" + stem + "AddButton", "MinionLab.Add", Saved(pool, Change::Rises), Use::Click,
         labReady});
    add({"MinionLabFeature", "MinionLab" + stem + "LowerButton", "MinionLab.Lower", Saved(pool, Change::Falls),
         Use::Click, [labReady, stem](Game& g) {
           labReady(g);
           g.Click("MinionLab" + stem + "AddButton");
         }});
    // The switch is tried on a lab that holds food, placed by its own button just before. The row
    // asks for a change of the flag and so works from either state.
    add({"MinionLabFeature", "MinionLab" + stem + "AutoButton", "MinionLab.AutoOnOff", Saved(autoFlag, Change::Changes),
         Use::Click, [labReady, stem](Game& g) {
           labReady(g);
           g.Click("MinionLab" + stem + "AddButton");
         }});
  }
  add({"MinionLabFeature", "MinionLabCurrentFoodCaption", "Tooltip.ClickMinionLabPetFood",
       TextChanges("MinionLabDescriptionText"), Use::Click,
       [](Game& g) { g.Get<Tooltip>().Display.MinionLabDescriptionText = "-", g.Frames(1); }});
  add({"MinionLabFeature", "MinionLabCurrentPointCaption", "Tooltip.ClickMinionLabPetPoint",
       TextChanges("MinionLabDescriptionText"), Use::Click,
       [](Game& g) { g.Get<Tooltip>().Display.MinionLabDescriptionText = "-", g.Frames(1); }});
  CardRows(rows, "MinionLabFeature", "MinionLab", "ClickMinionLabInfo2");

  // ---- the gold town ----
  add({"TownFeature", "TownGoldButton", "MobileClickTown.ClickGold",
       TextIncludes("TownDescriptionText", "It's The Wizard's Gold")});
  // Another page is opened first, so the title has to be written anew. The row after it looks at
  // the button's mark from the same start.
  add({"TownFeature", "TownOverviewButton", "MobileClickTown.ClickTownLevel",
       TextBecomes("TownTitleText", "Buildings Level"), Use::Click, [](Game& g) { g.Click("TownGoldButton"); }});
  add({"TownFeature", "TownOverviewButton", "MobileClickTown.ClickTownLevel: the page shown",
       Marked("TownOverviewButton"), Use::Click, [](Game& g) { g.Click("TownGoldButton"); }});
  add({"TownFeature", "TownInfoButton", "MobileClickTown.ClickTownInfo", Shows("InfoBox")});
  add({"TownFeature", "TownInfoButton", "MobileClickTown.ClickTownInfo, once more: the box closes", Hides("InfoBox"),
       Use::Click, [](Game& g) { g.Click("TownInfoButton"); }});
  // The auto town's toggles, by their saved names (the Demons Quarters and Pens keep the old "Slaves" ones).
  const char* toggles[] = {"HouseOnOff",   "CottageOnOff",        "SchoolOnOff",     "TempleOnOff", "SanctuaryOnOff",
                           "BrothelOnOff", "SlavesQuartersOnOff", "SlavesPensOnOff", "SmithyOnOff", "ArmorerOnOff",
                           "PagodaOnOff",  "EssenceAltarOnOff",   "BarnOnOff",       "FarmOnOff"};
  for (const TownInfo& info : TownTable()) {
    // The building's prefix gives the name of its button, its toggle and its handler, while the
    // shown name is used for the text, and both come from the town table.
    const std::string prefix = "Town" + std::string(info.prefix);
    add({"TownFeature", prefix + "Button", "MobileClickTown.Click" + std::string(info.prefix),
         TextIncludes("TownDescriptionText", "<size=28>" + std::string(info.name) + "</size>"), Use::Click,
         [](Game& g) { g.Click("TownGoldButton"); }});
    // The saved names are found by the building's id and not by its place in the loop, so the list
    // above has to follow the ids.
    add({"TownFeature", prefix + "Auto", "AutoTown toggle of the " + std::string(info.name),
         Saved(toggles[static_cast<std::size_t>(info.id)], Change::Changes)});
  }
  // The build button acts on the building whose page is open, so the school is chosen first and
  // its level has to rise.
  add({"TownFeature", "TownBuildButton", "MobileClickTown.ClickBuild", Saved("SchoolCurrentLevel", Change::Rises),
       Use::Click, [](Game& g) { g.Click("TownSchoolButton"); }});
  // Below their stage the ten later buildings show their unlock text in place of their panel, and pointing at
  // them says it too (last: the town stays below every stage).
  for (const TownInfo& info : TownTable()) {
    // Buildings without a stage of their own are open from the start and have no locked page, so
    // they are passed over.
    if (info.unlockStage <= 0) continue;
    const std::string prefix = "Town" + std::string(info.prefix);
    const std::string unlock = "Beat Stage " + std::to_string(static_cast<int>(info.unlockStage)) + " to unlock";
    auto belowItsStage = [](Game& g) {
      // The town's locks are worked out from the best stage by TownLockUI, so the call has to
      // follow the assignment. The gold page is opened after that, so the text of the lock has to
      // replace other words. The stage is not restored.
      g.gm().MaxStage = 1;
      g.Get<MobileClickTown>().TownLockUI();
      g.Click("TownGoldButton");
    };
    add({"TownFeature", prefix + "Button", "MobileClickTown.Click" + std::string(info.prefix) + ": below its stage",
         TextBecomes("TownDescriptionText", unlock), Use::Click, belowItsStage});
    add({"TownFeature", prefix + "Button", "MobileClickTown.Click" + std::string(info.prefix) + ": its lock's hover",
         TooltipIncludes(unlock), Use::Hover, belowItsStage});
  }

  // ---- the plaza: its buildings, counters, prestige, perk shop and automatic plaza ----
  // Every building open and affordable, and no window of the plaza over the tab.
  auto plazaReady = [](Game& g) {
    // Funds the three kinds of stock, lifts the levels, has the prices worked out again and closes
    // the plaza's windows. The prices come after the levels they depend on; worked out earlier
    // they would belong to the old levels.
    PlazaTown& pt = g.Get<PlazaTown>();
    for (int kind = 1; kind <= 3; ++kind)
      for (double* stock : pt.Stocks(kind)) *stock = 1e12;
    // Levels above 5 are kept and lower ones raised, so calling this before each row does not undo
    // what a purchase added.
    for (int k = 0; k < kPlazaSaveCount; ++k)
      pt.Level(static_cast<PlazaId>(k)) = std::max(pt.Level(static_cast<PlazaId>(k)), 5.0);
    g.Get<PlazaPrestige>().PlazaPrestigeCount = 5;
    pt.PlazaPrice();
    g.Get<PlazaPrestige>().ClickNo();
    g.Get<PlazaPrestige>().ClosePlazaShop();
    g.Get<AutoPrestige>().Close();
    g.Frames(1);
  };
  for (const PlazaInfo& info : PlazaTable())
    add({"PlazaFeature", "Plaza" + std::string(info.prefix) + "Button",
         "Town2Tooltip entry of the " + std::string(info.name),
         TextIncludes("PlazaDescriptionText", "<size=28>" + std::string(info.name) + "</size>"), Use::Click,
         plazaReady});
  // The purchase goes to the building last chosen, so the row picks one first and then watches
  // that building's level.
  add({"PlazaFeature", "PlazaBuyButton", "Town2Tooltip.ClickPlazaBuild", Saved("HellWellLevel", Change::Rises),
       Use::Click, [plazaReady](Game& g) {
         plazaReady(g);
         g.Click("PlazaHellWellButton");
       }});
  // Three of the counters lead to the same text about the gathering resources, so for them the row
  // proves that the click is bound and not which of them was pressed.
  const std::tuple<const char*, const char*, const char*> chips[] = {
      {"PlazaPerksButton", "Town2Tooltip.ClickPerksQtyUI", "Your current Perks"},
      {"PlazaManaCapButton", "Town2Tooltip.ClickManaCapUI", "The amount of free Mana Cap"},
      {"PlazaLogButton", "Town2Tooltip.ClickGatheringResUI", "The lowest of the 3 Gathering"},
      {"PlazaOreButton", "Town2Tooltip.ClickGatheringResUI", "The lowest of the 3 Gathering"},
      {"PlazaGemButton", "Town2Tooltip.ClickGatheringResUI", "The lowest of the 3 Gathering"},
      {"PlazaInfoButton", "Town2Tooltip.ClickPlazaInfo", "Plaza Info"}};
  for (const auto& [chip, op, text] : chips)
    add({"PlazaFeature", chip, op, TextIncludes("PlazaDescriptionText", text), Use::Click, plazaReady});
  add({"PlazaFeature", "PlazaPrestigeButton", "Town2Tooltip.ClickPrestige", Shows("PlazaPrestigeBox"), Use::Click,
       plazaReady});
  // One press of yes only counts as a first confirmation and does not yet prestige; the row looks
  // at the counter for that reason. plazaReady closes the box beforehand and the preparation opens
  // it anew, so the count has to start again from 0.
  add({"PlazaFeature", "PlazaPrestigeYesButton", "PlazaPrestige.ClickYes",
       Number(
           "one confirmation counts", [](Game& g) { return g.Get<PlazaPrestige>().PrestigeConfirmationCount; },
           Change::Becomes, 1),
       Use::Click, [plazaReady](Game& g) {
         plazaReady(g);
         g.Click("PlazaPrestigeButton");
       }});
  add({"PlazaFeature", "PlazaPrestigeNoButton", "PlazaPrestige.ClickNo", Hides("PlazaPrestigeBox"), Use::Click,
       [plazaReady](Game& g) {
         plazaReady(g);
         g.Click("PlazaPrestigeButton");
       }});
  add({"PlazaFeature", "PlazaShopButton", "Town2Tooltip.ClickPlazaShop", Shows("PlazaShop"), Use::Click, plazaReady});
  add({"PlazaFeature", "PlazaShopCloseButton", "PlazaPrestige.ClosePlazaShop", Hides("PlazaShop"), Use::Click,
       [plazaReady](Game& g) {
         plazaReady(g);
         g.Click("PlazaShopButton");
       }});
  // The perk shop: the five page tabs, a button per perk (one family over the perk table), buy and the tooltip.
  auto perkShopOn = [plazaReady](PerkPage page) {
    return [plazaReady, page](Game& g) {
      plazaReady(g);
      g.Get<PlazaPrestige>().PlazaPrestigePerks = 1e80;
      g.Click("PlazaShopButton");
      g.Get<PlazaPrestige>().OpenPlazaShopPage(page);
      g.Frames(1);
    };
  };
  const char* perkPageOps[kPerkPageCount] = {"OpenPlazaShopPage1", "OpenPlazaShopPage1a", "OpenPlazaShopPage2",
                                             "OpenPlazaShopPage3", "OpenPlazaShopPage4"};
  for (int p = 0; p < kPerkPageCount; ++p) {
    const auto page = static_cast<PerkPage>(p);
    // A page's tab button is there to be pressed while another page is up, so the first page is
    // approached from the last and the others from the first.
    add({"PlazaFeature", PerkShopPanel::PageName(page) + "InactiveButton",
         std::string("PlazaPrestige.") + perkPageOps[p], Shows(PerkShopPanel::PageName(page)), Use::Click,
         perkShopOn(page == PerkPage::P1 ? PerkPage::P4 : PerkPage::P1)});
  }
  // One row per perk from the table that also builds the shop. The perk's own page is opened
  // first, because a button on another page does not show.
  for (const PerkRow& row : PerkTable())
    add({"PlazaFeature", PerkShopPanel::ButtonName(row), "Town2Tooltip." + PanelName(row),
         TextBecomes("PlazaShopTitleText", PerkTexts::Title(row)), Use::Click, perkShopOn(row.page)});
  add({"PlazaFeature", "PlazaShopBuyButton", "Town2Tooltip.ClickBuyPerks", Saved("BFAtkPerkI", Change::Rises),
       Use::Click, [perkShopOn](Game& g) {
         // The page is opened by calling the preparation as a function, after which the perk is
         // chosen. The purchase acts on the perk chosen last, and its level has to rise.
         perkShopOn(PerkPage::P1)(g);
         g.Click("PlazaShopBFAtkPerkIButton");
       }});
  // The tooltip box is brought up through the player's own steps, choosing a perk and pressing
  // buy, and the row then closes it.
  add({"PlazaFeature", "PlazaShopTTCloseButton", "Town2Tooltip.ClosePlazaShopTT", Hides("PlazaShopTT"), Use::Click,
       [perkShopOn](Game& g) {
         perkShopOn(PerkPage::P3)(g);
         g.Click("PlazaShopOffDefPerkButton");
         g.Click("PlazaShopBuyButton");
         g.Frames(1);
       }});
  add({"PlazaFeature", "PlazaAutoButton", "AutoPrestige.Open", Shows("PlazaAutoPanel"), Use::Click, plazaReady});
  auto autoOpen = [plazaReady](Game& g) {
    plazaReady(g);
    g.Click("PlazaAutoButton");
  };
  add({"PlazaFeature", "PlazaAutoCloseButton", "AutoPrestige.Close", Hides("PlazaAutoPanel"), Use::Click, autoOpen});
  // Stem of the elements, handler, saved flag and the words of the help text. The switches need
  // the automatic plaza's panel open, which plazaReady closes before each row.
  const std::tuple<const char*, const char*, const char*, const char*> switches[] = {
      {"PlazaAutoBuild", "AutoPrestige.ToggleAutoTown", "AutoPlazaOn", "Auto Build"},
      {"PlazaAutoPrestige", "AutoPrestige.ToggleAutoPrestige", "AutoPrestigeOn", "Auto Prestige"},
      {"PlazaAutoContinue", "AutoPrestige.ToggleAutoContinue", "AutoPlazaContinue", "Reincarnation Stop"}};
  for (const auto& [stem, op, member, help] : switches) {
    add({"PlazaFeature", std::string(stem) + "Button", op, Saved(member, Change::Changes), Use::Click, autoOpen});
    add({"PlazaFeature", std::string(stem) + "Help", "Tooltip help of " + std::string(help),
         TextIncludes("PlazaAutoDescriptionText", help), Use::Click, autoOpen});
  }
  // Ordered by the plaza buildings' ids, as the loop below looks the saved name up by id. The
  // names do not all repeat the building's prefix, so they cannot be put together from it.
  const char* maxima[] = {"MaxHellWell",      "MaxAqueduct",          "MaxArena",           "MaxCommando",
                          "MaxMagicCircle",   "MaxGeneticLab",        "MaxDwarvenWorkshop", "MaxAdventureGuild",
                          "MaxBlazingFields", "MaxUnderworldAcademy", "MaxAncientLib",      "MaxDemonMarket"};
  for (const PlazaInfo& info : PlazaTable())
    add({"PlazaFeature", "PlazaMax" + std::string(info.prefix) + "Input", "AutoPrestige.UpdatedFields",
         Saved(maxima[static_cast<std::size_t>(info.id)], Change::Becomes, 7), Use::Type, autoOpen, "7"});
  // Last: the plaza's menu button explains the tab's lock while the pet has not reached the plaza.
  add({"PlazaFeature", "PlazaFeatureButton", "Town2Tooltip.MouseOverPlazaLock",
       TooltipIncludes("Reach Stage 165 and explore the new adventure zone"), Use::Hover, [plazaReady](Game& g) {
         plazaReady(g);
         g.gm().PetStage = 100;
       }});
  // Pointing and leaving are done by RunRow; the row reads the flag of the lock's own tooltip,
  // which is not the canvas tooltip used by the row above.
  add({"PlazaFeature", "PlazaFeatureButton", "Town2Tooltip.CloseTown2TT",
       Number(
           "the lock's tooltip closes", [](Game& g) { return Flag(g.Get<Town2Tooltip>().Display.lockTipShown); },
           Change::Becomes, 0),
       Use::Leave, [plazaReady](Game& g) {
         plazaReady(g);
         g.gm().PetStage = 100;
       }});

  // ---- the world bosses ----
  const char* bosses[] = {"Dulla", "Galg", "Kane", "Auburned", "TerraScraper", "Endavers"};
  // The bosses are numbered from 1 in the order of this list, and 0 means that no fight view is
  // open. Each row goes back to the entry first, because the join buttons are on the entry window.
  for (int k = 0; k < 6; ++k)
    add({"WorldBossEntryFeature", std::string("WorldBoss") + bosses[k] + "JoinButton",
         std::string("WorldBoss.Join") + bosses[k],
         Number(
             "the boss's fight view shows", [](Game& g) { return g.Get<WorldBoss>().BossWindowOpen; }, Change::Becomes,
             k + 1),
         Use::Click, [](Game& g) { g.Get<WorldBoss>().BackToEntry(), g.Frames(1); }});
  add({"WorldBossEntryFeature", "WorldBossBackButton", "WorldBoss.BackToEntry", Shows("WorldBossEntryWindow"),
       Use::Click, [](Game& g) { g.Get<WorldBoss>().JoinDulla(), g.Frames(1); }});
  add({"WorldBossEntryFeature", "WorldBossReplayEndingButton", "WorldBoss.ReplayEnding",
       Number(
           "the ending plays", [](Game& g) { return Flag(g.Get<WorldBoss>().EndaversEndingAnimation); },
           Change::Becomes, 1),
       Use::Click, [](Game& g) {
         // The button shows once the last boss has been beaten and his window is open, so both are
         // arranged. Two frames let the window and the button appear.
         g.Get<WorldBoss>().EndaversFirstKill = 1;
         g.Get<WorldBoss>().JoinEndavers();
         g.Frames(2);
       }});
  // Brings up the confirmation without playing the ending: the animation flag is cleared and the
  // background that takes the click is shown. The saved mark is reset, so the press has to set it.
  add({"WorldBossEntryFeature", "WorldBossEndingConfirmButton", "WorldBoss.ClickEndaversCSBG",
       Saved("EndaversAnimSeen", Change::Becomes, 1), Use::Click, [](Game& g) {
         g.Get<WorldBoss>().EndaversAnimSeen = 0;
         g.Get<WorldBoss>().EndaversEndingAnimation = false;
         g.Get<WorldBoss>().EndaversAnimConfirmationBG = true;
         g.Frames(1);
       }});

  // ---- the fishing tab ----
  const char* boxes[] = {"FishInventory",  "FishInventory2", "RodInventory",   "RodInventory2",      "BaitInventory",
                         "BaitInventory2", "BaitInventory3", "BaitInventory4", "MasterBaitInventory"};
  // The position in the list is the box's number in the enumeration. Another box is shown first,
  // the second one for the first box and the first one for the rest, so Shows proves the change.
  for (int k = 0; k < 9; ++k)
    add({"FishingFeature", std::string("Fishing") + boxes[k] + "Button", std::string("FishingMain.Open") + boxes[k],
         Shows(std::string("Fishing") + boxes[k]), Use::Click,
         [k](Game& g) { Fisherman(g, static_cast<FishingBox>(k == 0 ? 1 : 0)); }});
  add({"FishingFeature", "FishingStartStopButton", "FishingMain.StartFishing", Shows("FishingActiveBox"), Use::Click,
       [](Game& g) {
         // The start button is a switch, so any fishing left over from an earlier row is stopped
         // first. Endurance is filled, since an empty one could refuse the start.
         g.Get<FishingMain>().StopFishing();
         g.Get<FishingMain>().FatigueCurrent = 5000;
         g.Frames(1);
       }});
  add({"FishingFeature", "FishingStartStopButton", "FishingMain.StartFishing, once more: it stops",
       Hides("FishingActiveBox"), Use::Click, [](Game& g) { PromptWaits(g, 0); }});
  const char* prompts[] = {"FishingUpButton", "FishingDownButton", "FishingLeftButton", "FishingRightButton"};
  // The prompt that waits has the same number as the button pressed, 0 to 3 for up, down, left and
  // right. A right answer costs endurance, which is the fall the row looks for.
  for (int p = 0; p < 4; ++p)
    add({"FishingFeature", prompts[p], "FishingMain.ClickActionButton", Saved("FatigueCurrent", Change::Falls),
         Use::Click, [p](Game& g) { PromptWaits(g, p); }});
  // A key row on a tab of its own: the empty string and the key at the end fill the later members
  // of Row by position.
  add({"FishingFeature", "F", "FishingMain: the F key starts fishing", Shows("FishingActiveBox"), Use::Key,
       [](Game& g) {
         g.Get<FishingMain>().StopFishing();
         g.Frames(1);
       },
       "", platform::Key::F});
  // Up answers to W and to Z and left to A and to Q, since these keys lie in the same spots on
  // QWERTY and AZERTY keyboards. Both layouts therefore work without a setting, and each key has
  // its row.
  const std::pair<platform::Key, int> answers[] = {{platform::Key::W, 0}, {platform::Key::Z, 0}, {platform::Key::S, 1},
                                                   {platform::Key::A, 2}, {platform::Key::Q, 2}, {platform::Key::D, 3}};
  for (const auto& [key, p] : answers)
    add({"FishingFeature", std::string(platform::KeyName(key)), "FishingMain.SuccessHit by the prompt's key",
         Saved("FatigueCurrent", Change::Falls), Use::Key, [p = p](Game& g) { PromptWaits(g, p); }, "", key});
  // S answers "down" while "up" waits, so this is the miss. The text of the log is compared whole,
  // with its leading line break.
  add({"FishingFeature", "S", "FishingMain.MissedHit by another prompt's key",
       Number(
           "the log says the fish is escaping",
           [](Game& g) { return LastFishingLine(g, "\nWhat are you doing !? It is going to escape!!."); },
           Change::Becomes, 1),
       Use::Key, [](Game& g) { PromptWaits(g, 0); }, "", platform::Key::S});
  const char* modes[] = {"Normal fishing", "Net fishing", "Dynamite fishing"};
  const char* modeOps[] = {"FishingTooltip.BulkFishingOneTT", "FishingTooltip.BulkFishingTwoTT",
                           "FishingTooltip.BulkFishingThreeTT"};
  for (int m = 0; m < 3; ++m)
    add({"FishingFeature", "FishingBulk" + std::to_string(m + 1) + "Button", modeOps[m],
         TextIncludes("FishingBulkDescriptionText", modes[m]), Use::Click, [m](Game& g) {
           Fisherman(g, FishingBox::FishInventory);
           g.Get<FishingMain>().StopFishing();
           // The popup of a mode offers Yes only when another mode is in use, so the row chooses
           // normal fishing for the other two and the net for normal fishing.
           g.Get<FishingMain>().ChooseBulk(m == 0 ? 1 : 0);  // another mode chosen: the popup offers Yes
           g.Frames(1);
         }});
  add({"FishingFeature", "FishingNukeButton", "FishingTooltip.NukeFishingTT",
       TextIncludes("FishingBulkDescriptionText", "Nuke fishing use all endurance"), Use::Click, [](Game& g) {
         Fisherman(g, FishingBox::FishInventory);
         g.Get<FishingMain>().StopFishing();
         g.Frames(1);
       }});
  add({"FishingFeature", "FishingNukeLock", "FishingTooltip.NukeFishingLockedTT",
       TextBecomes("FishingBulkDescriptionText", "Require Fishing Skill 100"), Use::Click, [](Game& g) {
         Fisherman(g, FishingBox::FishInventory);
         g.Get<FishingMain>().StopFishing();
         // The skill is lowered after Fisherman has set it to 240, and BulkStates works the lock
         // out again from 50, below the 100 the text names. In the other order the lock would not
         // show.
         g.Get<FishingMain>().FishingSkill = 50;
         g.Get<FishingMain>().BulkStates();
         g.Frames(1);
       }});
  // The popup remembers which mode it was opened for, so the net's popup is opened while normal
  // fishing is on; Yes then has to store 1, the second mode counted from 0.
  add({"FishingFeature", "FishingBulkYesButton", "FishingTooltip.ClickYes", Saved("FishBulk", Change::Becomes, 1),
       Use::Click, [](Game& g) {
         Fisherman(g, FishingBox::FishInventory);
         g.Get<FishingMain>().ChooseBulk0();
         g.Get<FishingTooltip>().BulkFishingTwoTT();
         g.Frames(1);
       }});
  add({"FishingFeature", "FishingBulkNoButton", "FishingTooltip.ClickNo", Hides("FishingBulkPopup"), Use::Click,
       [](Game& g) {
         Fisherman(g, FishingBox::FishInventory);
         g.Get<FishingMain>().ChooseBulk0();
         g.Get<FishingTooltip>().BulkFishingThreeTT();
         g.Frames(1);
       }});
  add({"FishingFeature", "FishingBulkCloseButton", "FishingTooltip.CloseBulkPopup", Hides("FishingBulkPopup"),
       Use::Click, [](Game& g) {
         Fisherman(g, FishingBox::FishInventory);
         g.Get<FishingMain>().ChooseBulk0();
         g.Get<FishingTooltip>().BulkFishingOneTT();  // normal is chosen: only the close button
         g.Frames(1);
       }});
  // The kinds 1 to 32 can be eaten and give five endurance for each step of their number: kind 1
  // gives 5 and kind 32 gives 160. The kinds 33 to 40 go through another handler and tell that
  // they cannot be eaten.
  for (int kind = 1; kind <= 40; ++kind) {
    const std::string text =
        kind <= 32 ? FishingTexts::WindowFishName(kind) + "\n\nEat to gain " + std::to_string(5 * kind) + " Endurance"
                   : "You can't eat a Legendary fish sorry...";
    add({"FishingFeature", "FishingFishSlot" + std::to_string(kind),
         kind <= 32 ? "FishingMain.SelectFish(" + std::to_string(kind) + ")" : "FishingMain.SelectSpecialFish",
         TextBecomes("FishingInfoText", text), Use::Click, [kind](Game& g) { Fisherman(g, FishBoxOf(kind)); }});
  }
  // Two stock groups to a box. Within a box the first group uses one tooltip and the second the
  // other, so groups 1 and 3 share a box name and 2 and 4 share the second.
  for (int group = 1; group <= 4; ++group) {
    const FishingBox box = group <= 2 ? FishingBox::FishInventory : FishingBox::FishInventory2;
    const std::string tip = group % 2 == 1 ? "FishingToolTipBox" : "FishingToolTipBox2";
    add({"FishingFeature", "FishingStockGroup" + std::to_string(group), "FishingTooltip: the stock hover", Shows(tip),
         Use::Hover, [box](Game& g) { Fisherman(g, box); }});
    add({"FishingFeature", "FishingEat" + std::to_string(group) + "Button", "FishingTooltip: the eating hover",
         Shows(tip), Use::Hover, [box](Game& g) { Fisherman(g, box); }});
    add({"FishingFeature", "FishingEat" + std::to_string(group) + "Button", "FishingMain.ClickEatButton",
         Saved("FishEatCurrent", Change::Falls), Use::Click, [box](Game& g) {
           Fisherman(g, box);
           FishingMain& fm = g.Get<FishingMain>();
           // All four eat buttons act on the fish selected last, so the same kind serves for each.
           // Ten of it are in stock, and the endurance is set low, at 100, so there is room for
           // what the meal gives.
           fm.SelectFish(2);
           fm.Fish2 = 10;
           fm.FatigueCurrent = 100;
           fm.FishEatCurrent = 100;
         }});
  }
  for (int rod = 1; rod <= 10; ++rod) {
    const std::string b = "FishingRod" + std::to_string(rod) + "Button";
    // The buttons count the poles from 1 and the save from 0, so pole 10 is stored as 9. A
    // different pole is in hand before the press, the second for pole 1 and the first for the
    // rest.
    add({"FishingFeature", b, "FishingMain.EquipFishingRod(" + std::to_string(rod) + ")",
         Saved("FishingRod", Change::Becomes, rod - 1), Use::Click, [rod](Game& g) {
           Fisherman(g, RodBoxOf(rod));
           g.Get<FishingMain>().EquipFishingRod(rod == 1 ? 2 : 1);
         }});
    add({"FishingFeature", b, "FishingTooltip.RodHover(" + std::to_string(rod) + ")",
         TextIncludes("FishingRodToolTipText", "POLE " + std::to_string(rod)), Use::Hover,
         [rod](Game& g) { Fisherman(g, RodBoxOf(rod)); }});
  }
  // The purchase is taken away after Fisherman has granted it, and the box is opened again so that
  // its cover and the button follow. The reason appears in the pole's own text box and not in the
  // tooltip.
  add({"FishingFeature", "FishingRod2Button", "FishingTooltip.RodHover(2): a rod not owned",
       DisabledShowing("FishingRod2Button", "FishingRodToolTipText", "Buy in the Exp Shop"), Use::Hover, [](Game& g) {
         Fisherman(g, RodBoxOf(2));
         g.Get<ExpShopSpecial>().ExpSpecialFishingRod1 = 0;  // pole 2's unlock
         g.Get<FishingMain>().OpenBox(RodBoxOf(2));
         g.Frames(1);
       }});
  // A pole found while its box is open: its cover still shows the box's last refresh, yet the pole is owned and
  // the press reaches it through the cover.
  add({"FishingFeature", "FishingRod2Button", "FishingMain.EquipFishingRod(2): found while its box is open",
       Saved("FishingRod", Change::Becomes, 1), Use::Click, [](Game& g) {
         Fisherman(g, RodBoxOf(2));
         g.Get<FishingMain>().EquipFishingRod(1);
         g.Get<ExpShopSpecial>().ExpSpecialFishingRod1 = 0;
         g.Get<FishingMain>().OpenBox(RodBoxOf(2));  // the cover shows
         g.Get<ExpShopSpecial>().ExpSpecialFishingRod1 = 1;
         g.Frames(1);
       }});
  // The box is the one that RunRow's pointing brings up; the pointer then leaves and it has to go.
  add({"FishingFeature", "FishingRod1Button", "FishingTooltip.CloseFishingTT", Hides("FishingRodToolTipBox"),
       Use::Leave, [](Game& g) { Fisherman(g, FishingBox::RodInventory); }});
  for (int bait = 1; bait <= 24; ++bait) {
    const std::string b = "FishingBait" + std::to_string(bait) + "Button";
    // Baits too are counted from 1 on the buttons and from 0 in the save. Bait 1 starts from the
    // second bait and the others from the first, so each press is a change.
    add({"FishingFeature", b, "FishingMain.SetBait(" + std::to_string(bait - 1) + ")",
         Saved("CurrentBait", Change::Becomes, bait - 1), Use::Click, [bait](Game& g) {
           Fisherman(g, BaitBoxOf(bait));
           g.Get<FishingMain>().SetBait(bait == 1 ? 1 : 0);
         }});
    // The last bait is a secret until the master bait's first quest is done, so its row leaves the
    // quest undone and expects the secret's text. For the rest the quest is done and the text
    // names the bait's number.
    add({"FishingFeature", b, "FishingTooltip.BaitHover(" + std::to_string(bait) + ")",
         bait < 24 ? TextIncludes("FishingRodToolTipText", "BAIT " + std::to_string(bait))
                   : TextBecomes("FishingRodToolTipText", "SECRET UNLOCK"),
         Use::Hover, [bait](Game& g) { Fisherman(g, BaitBoxOf(bait), bait < 24); }});
  }
  // A bait not found yet is refused, but the press still ends the idle cast under way, which starts again.
  add({"FishingFeature", "FishingBait10Button", "FishingMain.SetBait(9): not found yet",
       Number(
           "the idle cast under way ends", [](Game& g) { return double(g.Get<FishingMain>().IdleRound); },
           Change::Becomes, 0),
       Use::Click, [](Game& g) {
         Fisherman(g, BaitBoxOf(10));
         FishingMain& fm = g.Get<FishingMain>();
         fm.SetBait(0);
         g.Get<ExpShopSpecial>().ExpSpecialFishingBait10 = 0;
         fm.OpenBox(BaitBoxOf(10));  // its cover shows
         g.Frames(1);
         fm.IdleRound = 1;  // cast, the fish not near yet
         fm.IdleFishingTimer = 120;
       }});
  // The second dropdown opens with the second quest and the first is tested without it. The quest
  // is written before Fisherman opens the box, because opening works the locks out.
  for (int slot = 1; slot <= 2; ++slot)
    add({"FishingFeature", "FishingMasterBaitDropdown" + std::to_string(slot),
         "FishingMain.OnValueChanged" + std::to_string(slot),
         Saved("MasterBaitDropdown" + std::to_string(slot), Change::Becomes, 5), Use::Pick,
         [slot](Game& g) {
           MasterBaitQuest& q = g.Get<MasterBaitQuest>();
           q.Quest2Done = slot == 2 ? 1 : 0;
           Fisherman(g, FishingBox::MasterBaitInventory);
         },
         "5"});
  // The quest's own marks are cleared and Fisherman is told that the first quest is not done;
  // otherwise the quest would count as finished and the button would have nothing to start.
  add({"FishingFeature", "FishingFirstQuestButton", "MasterBaitQuest.FirstQuestStart", Saved("Quest1", Change::Rises),
       Use::Click, [](Game& g) {
         MasterBaitQuest& q = g.Get<MasterBaitQuest>();
         q.Quest1 = q.Quest1Ready = 0;
         Fisherman(g, FishingBox::MasterBaitInventory, false);
       }});
  // Here the first quest has to be done, which is Fisherman's default, and only the second one is
  // reset.
  add({"FishingFeature", "FishingSecondQuestButton", "MasterBaitQuest.SecondQuestStart", Saved("Quest2", Change::Rises),
       Use::Click, [](Game& g) {
         MasterBaitQuest& q = g.Get<MasterBaitQuest>();
         q.Quest2 = q.Quest2Ready = q.Quest2Done = 0;
         Fisherman(g, FishingBox::MasterBaitInventory);
       }});
  add({"FishingFeature", "FishingCookingButton", "FishingMain.OpenCookInventory", OpensTab("CookingFeature")});

  // ---- the cooking tab ----
  // Every cover open, fish of every kind, and the page that holds what the row uses shown.
  auto cookingPage = [](int page) {
    // Gives a page's rows all they need: a skill above the recipes' gates, a large stock of each
    // of the 40 kinds and the page itself, opened through its button. The tooltip is closed, so a
    // hover row cannot find it up from the row before.
    return [page](Game& g) {
      FishingMain& fm = g.Get<FishingMain>();
      fm.FishingSkill = 1000;
      for (int kind = 1; kind <= 40; ++kind) *fm.Stock(kind) = 1e6;
      g.Get<FishingTooltip>().CloseFishingTT();
      g.Click("CookingPage" + std::to_string(page) + "Button");
      g.Frames(1);
    };
  };
  // Each page is approached from another one, the first from the second and the rest from the
  // first. The second row does the same and looks at the button's mark in place of the page.
  for (int page = 1; page <= 6; ++page) {
    add({"CookingFeature", "CookingPage" + std::to_string(page) + "Button", "CookingMain.OpenPage",
         Shows("CookingPage" + std::to_string(page)), Use::Click, cookingPage(page == 1 ? 2 : 1)});
    add({"CookingFeature", "CookingPage" + std::to_string(page) + "Button", "CookingMain.OpenPage: the page shown",
         Marked("CookingPage" + std::to_string(page) + "Button"), Use::Click, cookingPage(page == 1 ? 2 : 1)});
  }
  for (int line = 1; line <= 36; ++line) {
    const std::string n = std::to_string(line);
    add({"CookingFeature", "CookingLine" + n + "Button", "CookingMain.CookLine" + n,
         Saved("Line" + n + "Timer", Change::Rises), Use::Click, cookingPage((line - 1) / 9 + 1)});
    add({"CookingFeature", "CookingLine" + n + "Entry", "FishingTooltip.MouseOverLine" + n, Shows("CookingToolTipBox"),
         Use::Hover, cookingPage((line - 1) / 9 + 1)});
  }
  // The specials 1 to 4 are on page 5 and 5 to 8 on page 6. Only the first six get a row for a
  // button of their own; 7 and 8 are tested for their hover text alone.
  for (int special = 1; special <= 8; ++special) {
    const std::string n = std::to_string(special);
    if (special <= 6)
      add({"CookingFeature", "CookingSLine" + n + "Button", "CookingMain.SCookLine" + n,
           Saved("SRow" + n + "Timer", Change::Rises), Use::Click, cookingPage(special <= 4 ? 5 : 6)});
    add({"CookingFeature", "CookingSLine" + n + "Entry", "FishingTooltip.MouseOverSCook" + n,
         TextIncludes("CookingToolTipText", "FISH QUANTITY"), Use::Hover, cookingPage(special <= 4 ? 5 : 6)});
  }
  add({"CookingFeature", "CookingLine1Entry", "FishingTooltip.CloseFishingTT", Hides("CookingToolTipBox"), Use::Leave,
       cookingPage(1)});

  // ---- the generator tabs ----
  StripRows(rows, "GeneratorFeature", "Generator");
  // Both generators get charges at once and a large store of essence, so the same preparation
  // serves the release buttons of either tab.
  auto charged = [](Game& g) {
    g.Get<PowerTimer>().CurrentCharge = g.Get<PowerTimer>().CurrentV2Charge = 5;
    g.Get<PowerUse>().CurrentEssenceBD = BigValue(1e40);
  };
  add({"GeneratorFeature", "PowerLower", "PowerUse: a lower that would move nothing",
       DisabledSaying("PowerLower", "No spirit invested to take back"), Use::Hover,
       NothingPlaced([](Game& g) { g.Get<PowerUse>().PowerInvestedCurrent = 0; })});
  // The automatic spirit bank is switched off first, since it could move spirit between the
  // preparation and the reading and so give the button something to do.
  add({"GeneratorFeature", "PowerAdd", "PowerUse: an add with no free spirit",
       DisabledSaying("PowerAdd", "No free spirit to invest"), Use::Hover, NothingPlaced([](Game& g) {
         g.Get<ExpShopSpecial>().ExpSpecialAutoPowerInGenerator = 0;  // no spirit banked or invested meanwhile
         g.gm().CurrentPower = 0;
       })});
  // The same case as with the demons: 1e17 less 1 is still 1e17 in a double, so the free spirit
  // does not show the transfer and the invested amount has to become 1 by itself.
  add({"GeneratorFeature", "PowerAdd", "PowerUse.AddPower: 1 beside 1e17 free spirit",
       Saved("PowerInvestedCurrent", Change::Becomes, 1), Use::Click, [](Game& g) {
         g.Get<ExpShopSpecial>().ExpSpecialAutoPowerInGenerator = 0;
         g.gm().CurrentPower = 1e17;
         g.Get<PowerUse>().PowerInvestedCurrent = 0;
         g.gm().SetManaInputBD(BigValue(1));
         g.Frames(1);
       }});
  // The free spirit is what the row above left, 1e17, so an amount of 100 can be paid.
  add({"GeneratorFeature", "PowerAdd", "PowerUse.AddPower", Saved("PowerInvestedCurrent", Change::Rises), Use::Click,
       [](Game& g) { g.gm().SetManaInputBD(BigValue(100)); }});
  add({"GeneratorFeature", "PowerLower", "PowerUse.LowerPower", Saved("PowerInvestedCurrent", Change::Falls),
       Use::Click, [](Game& g) {
         g.gm().SetManaInputBD(BigValue(100));
         g.Click("PowerAdd");
       }});
  add({"GeneratorFeature", "ReclaimSpiritButton", "ReclaimMana.ReclaimSpiritClick",
       Saved("PowerInvestedCurrent", Change::Becomes, 0), Use::Click, [](Game& g) {
         g.gm().SetManaInputBD(BigValue(100));
         g.Click("PowerAdd");
       }});
  for (int k = 0; k < GeneratorPanel::kStats; ++k) {
    const std::string prefix = GeneratorPanel::kStatNames[static_cast<std::size_t>(k)].prefix;
    // The saved name is the prefix with "EssenceBD" behind it, but for the fishing stat, whose
    // member has "Essences". A stat with a third form would need a case here, or SavedNumber
    // reports an unknown member.
    const std::string member = prefix == "PowerFishing" ? "PowerFishingEssencesBD" : prefix + "EssenceBD";
    rows.push_back(Pick(
        "GeneratorFeature", prefix + "Title", "ClickGenerator row " + std::to_string(k), "GeneratorDetail",
        [](Game& g) { return g.Get<Tooltip>().CurrentGeneratorV1; }, Tooltip::GeneratorRowOfStat(k)));
    add({"GeneratorFeature", prefix + "ReleaseButton", "PowerMana.ReleaseV1(" + std::to_string(k) + ")",
         Saved(member, Change::Rises), Use::Click, charged});
  }
  rows.push_back(Pick(
      "GeneratorFeature", "PowerIcon", "TTPowerInfo", "GeneratorDetail",
      [](Game& g) { return g.Get<Tooltip>().CurrentGeneratorV1; }, 16));
  add({"GeneratorFeature", "PowerInvestedText", "Tooltip.ClickingSpiritInvest", TextChanges("GeneratorDescriptionText"),
       Use::Click, [](Game& g) { g.Get<Tooltip>().Display.GeneratorDescriptionText = "-", g.Frames(1); }});
  add({"GeneratorFeature", "EssenceGeneratedText", "Tooltip.ClickingEssenceGenerated",
       TextChanges("GeneratorDescriptionText"), Use::Click,
       [](Game& g) { g.Get<Tooltip>().Display.GeneratorDescriptionText = "-", g.Frames(1); }});
  // The button on the card spends a charge on the stat whose page is open, so the page is opened
  // by its title before the press and the essence of that stat is watched.
  add({"GeneratorFeature", "GenV1SpendCharge", "Tooltip.ClickGeneratorV1SpendCharge",
       Saved("ManaRefillEssenceBD", Change::Rises), Use::Click, [charged](Game& g) {
         charged(g);
         g.Click("ManaRefillTitle");
       }});
  CardRows(rows, "GeneratorFeature", "Generator", "ClickGeneratorInfo");

  for (int k = 0; k < GeneratorPanel::kBonuses; ++k) {
    const std::string prefix = GeneratorPanel::kBonusNames[static_cast<std::size_t>(k)].prefix;
    rows.push_back(Pick(
        "GeneratorV2Feature", prefix + "Title", "ClickGenerator family " + std::to_string(k + 1), "GeneratorV2Detail",
        [](Game& g) { return g.Get<Tooltip>().CurrentGeneratorV2; }, k + 1));
    add({"GeneratorV2Feature", prefix + "ReleaseButton", "PowerMana.ReleaseV2(" + std::to_string(k) + ")",
         Saved(prefix + "Permanent", Change::Rises), Use::Click, charged});
    // The open page is set to 0 before the release. The handler has to open the family's page
    // again, numbered from 1, so that the card shows the new bonus without another click.
    add({"GeneratorV2Feature", prefix + "ReleaseButton", "PowerMana.ReleaseV2: the family's page again",
         Number(
             "the card shows the family's new bonus at once",
             [](Game& g) { return static_cast<double>(g.Get<Tooltip>().CurrentGeneratorV2); }, Change::Becomes, k + 1),
         Use::Click, [charged](Game& g) {
           charged(g);
           g.Get<Tooltip>().CurrentGeneratorV2 = 0;
         }});
  }
  rows.push_back(Pick(
      "GeneratorV2Feature", "PowerBIcon", "TTPowerInfo2", "GeneratorV2Detail",
      [](Game& g) { return g.Get<Tooltip>().CurrentGeneratorV2; }, 7));
  // As on the first generator tab, the card's button acts on the page that is open; here the
  // demons' bonus is opened first.
  add({"GeneratorV2Feature", "GenV2SpendCharge", "Tooltip.ClickGeneratorV2SpendCharge",
       Saved("PowerV2DemonsBonusesPermanent", Change::Rises), Use::Click, [charged](Game& g) {
         charged(g);
         g.Click("PowerV2DemonsBonusesTitle");
       }});
  CardRows(rows, "GeneratorV2Feature", "GeneratorV2", "ClickGeneratorV2Info");

  // ---- the dungeons ----
  StripRows(rows, "DungeonFeature", "Dungeon");
  for (int p = 0; p < 12; ++p) {
    const std::string prefix(DungeonPanel::kPrefixes[static_cast<std::size_t>(p)]);
    // Page 1 of the card belongs to the bonuses button, so the dungeons start at page 2: index 0
    // is page 2 and index 11 is page 13.
    rows.push_back(Pick(
        "DungeonFeature", prefix + "Title", "ClickDungeon(" + std::to_string(p + 2) + ")", "DungeonDetail",
        [](Game& g) { return g.Get<Tooltip>().CurrentDungeon; }, p + 2));
    add({"DungeonFeature", prefix + "ToggleButton", "Dungeon.ToggleDungeonAuto(" + std::to_string(p) + ")",
         Number(
             "the dungeon's automatic switch flips",
             [p](Game& g) {
               // The list of switches may not exist yet or be shorter than the dungeons, and then
               // the reading is -1. It stays -1 before and after a press that does nothing, so the
               // row fails and does not read past the end.
               const auto& t = g.Get<Dungeon>().DungeonAutoToggle;
               return t && static_cast<int>(t->size()) > p ? (*t)[static_cast<std::size_t>(p)] : -1.0;
             },
             Change::Changes),
         Use::Click, [](Game& g) {
           // With the automatic mode bought and on, the states are worked out again so that the
           // toggle buttons can be used. The 1e17 row below turns it off, because the automatic
           // mode would move the shadows about.
           g.Get<SoulShop>().DungeonAuto = 1;
           g.Get<Dungeon>().DungeonStates();
           g.Frames(1);
         }});
    add({"DungeonFeature", prefix + "AddButton", "Dungeon.AddShadow(" + std::to_string(p) + ")",
         Saved(prefix + "Shadow", Change::Rises), Use::Click, [](Game& g) {
           g.gm().SetManaInputBD(BigValue(1));
           g.gm().CurrentShadow = 5;
           g.Frames(1);  // drawn enabled once there are shadows to add
         }});
    // The idle buttons and the transfer beside a huge pool are tried on one dungeon only, as all
    // twelve share the same code behind an index. It is the one whose shadows are kept in
    // ManaShadow.
    if (p == 1) {
      add({"DungeonFeature", prefix + "LowerButton", "Dungeon: a lower that would move nothing",
           DisabledSaying(prefix + "LowerButton", "No shadows in this dungeon"), Use::Hover, NothingPlaced([](Game& g) {
             Dungeon& d = g.Get<Dungeon>();
             // The total of the invested shadows has to agree with the single dungeons, so what is
             // removed from one is taken off the total first. The subtraction must precede the
             // zero, which would otherwise leave nothing to subtract.
             d.InvestedShadow -= d.ManaShadow;  // taken back, as a lower of all of it would
             d.ManaShadow = 0;
           })});
      add({"DungeonFeature", prefix + "AddButton", "Dungeon: an add with no free shadows",
           DisabledSaying(prefix + "AddButton", "No free shadows to send"), Use::Hover,
           NothingPlaced([](Game& g) { g.gm().CurrentShadow = 0; })});
      add({"DungeonFeature", prefix + "AddButton", "Dungeon.AddShadow: 1 beside 1e17 free shadows",
           Saved(prefix + "Shadow", Change::Becomes, 1), Use::Click, [](Game& g) {
             g.Get<SoulShop>().DungeonAuto = 0;  // the shadows stay where the press puts them
             Dungeon& d = g.Get<Dungeon>();
             d.InvestedShadow -= d.ManaShadow;
             d.ManaShadow = 0;
             g.gm().CurrentShadow = 1e17;
             g.gm().SetManaInputBD(BigValue(1));
             g.Frames(1);
           }});
    }
    add({"DungeonFeature", prefix + "LowerButton", "Dungeon.LowerShadow(" + std::to_string(p) + ")",
         Saved(prefix + "Shadow", Change::Falls), Use::Click, [prefix](Game& g) {
           g.gm().SetManaInputBD(BigValue(1));
           g.gm().CurrentShadow = 5;
           g.Click(prefix + "AddButton");
         }});
  }
  // One shadow is sent through a button first. The reclaim has to bring the total over all
  // dungeons to 0, including what the rows above left in others.
  add({"DungeonFeature", "ReclaimShadowButton", "ReclaimMana.ReclaimShadowClick",
       Saved("InvestedShadow", Change::Becomes, 0), Use::Click, [](Game& g) {
         g.gm().SetManaInputBD(BigValue(1));
         g.gm().CurrentShadow = 5;
         g.Click("AttackAddButton");
       }});
  rows.push_back(Pick(
      "DungeonFeature", "DungeonBonusesButton", "ClickDungeonBonuses", "DungeonDetail",
      [](Game& g) { return g.Get<Tooltip>().CurrentDungeon; }, 1, true));
  add({"DungeonFeature", "ShadowIcon", "Tooltip.ClickShadowIcon", TextChanges("DungeonDescriptionText"), Use::Click,
       [](Game& g) { g.Get<Tooltip>().Display.DungeonDescriptionText = "-", g.Frames(1); }});
  CardRows(rows, "DungeonFeature", "Dungeon", "ClickDungeonInfo");

  // ---- gathering ----
  StripRows(rows, "GatheringFeature", "Gathering");
  // The info texts share one box, so "-" is written there before each row. The frame lets the box
  // follow.
  auto info = [](Game& g) {
    g.Get<Gathering>().GatheringInfoText = "-";
    g.Frames(1);
  };
  for (int n = 0; n < kNodeCount; ++n) {
    // The node's name is in the elements, the handlers and the saved members alike, so the whole
    // family is put together from the table of node names.
    const std::string node(kNodeNames[static_cast<std::size_t>(n)]);
    const std::string p = "Gathering" + node;
    auto someDemons = [](Game& g) {
      g.gm().SetManaInputBD(BigValue(10));
      g.gm().CurrentSlaves = 1000;
    };
    add({"GatheringFeature", p + "AddSlaves", "Gathering.AddSlaves" + node, Saved(node + "Slaves", Change::Rises),
         Use::Click, someDemons});
    add({"GatheringFeature", p + "AddSlaves", "Gathering.AddSlaves" + node + ": 1 beside 1e17 free demons",
         Saved(node + "Slaves", Change::Becomes, 1), Use::Click,
         [member = node + "Slaves"](Game& g) { OneBeside1e17(g, member); }});
    // Nothing is free after the emptying, so the add has to be drawn disabled. The other rows of
    // the node give themselves demons again.
    add({"GatheringFeature", p + "AddSlaves", "Gathering.AddSlaves" + node + ": no free demons",
         DisabledSaying(p + "AddSlaves", "No free demons to send"), Use::Hover,
         NothingPlaced([](Game& g) { g.gm().CurrentSlaves = 0; })});
    add({"GatheringFeature", p + "LowerSlaves", "Gathering.LowerSlaves" + node, Saved(node + "Slaves", Change::Falls),
         Use::Click, [someDemons, p](Game& g) {
           someDemons(g);
           g.Click(p + "AddSlaves");
         }});
    add({"GatheringFeature", p + "Info", "Gathering.Click" + node + "Info",
         TextIncludes("GatheringInfoText", node + " Log: "), Use::Click, info});
    add({"GatheringFeature", p + "Chance", "Gathering.ClickGatheringChance",
         TextIncludes("GatheringInfoText", "The chances to get each of the resources"), Use::Click, info});
    add({"GatheringFeature", p + "CostInfo", "Gathering.ClickGatheringCost",
         TextBecomes("GatheringInfoText", "Spirit cost per gather."), Use::Click, info});
  }
  auto someSpirit = [](Game& g) {
    g.gm().SetManaInputBD(BigValue(10));
    g.gm().CurrentPower = 1000;
  };
  add({"GatheringFeature", "GatheringAddPower", "Gathering.AddPower", Saved("PowerBank", Change::Rises), Use::Click,
       someSpirit});
  add({"GatheringFeature", "GatheringLowerPower", "Gathering: a lower that would move nothing",
       DisabledSaying("GatheringLowerPower", "No spirit in the bank to take back"), Use::Hover,
       NothingPlaced([](Game& g) {
         // The count of the resources is refreshed by hand because the bank was emptied behind the
         // manager's back; the lower button is drawn from the refreshed state.
         g.Get<Gathering>().PowerBank = 0;
         g.Get<Gathering>().RessourceCount();  // as every change of the bank is shown at once
       })});
  add({"GatheringFeature", "GatheringLowerPower", "Gathering.LowerPower", Saved("PowerBank", Change::Falls), Use::Click,
       [someSpirit](Game& g) {
         someSpirit(g);
         g.Click("GatheringAddPower");
       }});
  // The button spreads the free demons over the nodes up to their caps. One node is emptied and
  // 3,000 are free, so its count has to rise from 0.
  add({"GatheringFeature", "GatheringCapSlaves", "Gathering.CapSlaves", Saved("DivineSlaves", Change::Rises),
       Use::Click, [](Game& g) {
         g.Get<Gathering>().DivineSlaves = 0;
         g.gm().CurrentSlaves = 3000;
       }});
  add({"GatheringFeature", "GatheringDemonsIcon", "Gathering.ClickDemonsIcon",
       TextIncludes("GatheringInfoText", "Demons free"), Use::Click, info});
  add({"GatheringFeature", "GatheringSpiritIcon", "Gathering.ClickSpiritIcon",
       TextIncludes("GatheringInfoText", "Spirit not invested"), Use::Click, info});
  add({"GatheringFeature", "GatheringSpiritIcon", "Gathering.ClickSpiritIcon: the info box opens",
       Shows("GatheringInfoCard"), Use::Click, [info](Game& g) {
         // The box is closed by an empty text and opens with the icon's words. The row looks at
         // the box, the one before it at the words.
         info(g);
         g.Get<Gathering>().GatheringInfoText.clear();
         g.Frames(1);
       }});
  add({"GatheringFeature", "GatheringSpiritBank", "Gathering.ClickSpiritBank",
       TextIncludes("GatheringInfoText", "Assign Spirit in the Bank"), Use::Click, info});
  add({"GatheringFeature", "GatheringAutoSpiritField", "ManaInput.ChangeAutoSpiritInput",
       Saved("AutoSpiritInput", Change::Becomes, 300), Use::Type, nullptr, "300"});
  // The first of a pair: pointing opens the setting's tooltip, and the next row, which leaves the
  // field, closes it.
  add({"GatheringFeature", "GatheringAutoSpiritField", "Gathering.MouseOverAutoPower", Shows("GatheringAutoSettingTT"),
       Use::Hover});
  add({"GatheringFeature", "GatheringAutoSpiritField", "Gathering.CloseAutoPowerTT", Hides("GatheringAutoSettingTT"),
       Use::Leave});
  // The automatic bank, last: once it runs, every spirit tick shares the free spirit out.
  auto autoUnlocked = [](Game& g) {
    // 2 is owned but off, from which the click goes to 1. The state is written in each of the
    // three rows, as the click of the first leaves the bank running.
    g.Get<ExpShopSpecial>().ExpSpecialAutoPowerInGenerator = 2;
    g.Frames(4);  // the next gathering tick shows the switch
  };
  add({"GatheringFeature", "GatheringAutoOnOff", "Gathering.AutoTurnOnOff",
       Saved("ExpSpecialAutoPowerInGenerator", Change::Becomes, 1), Use::Click, autoUnlocked});
  add({"GatheringFeature", "GatheringAutoOnOff", "Gathering.MouseOverAuto",
       TextIncludes("GatheringInfoText", "Turn ON/OFF Auto Spirit Bank"), Use::Hover, [info, autoUnlocked](Game& g) {
         autoUnlocked(g);
         info(g);
         g.Leave();  // the click before left the pointer on the switch
       }});
  add({"GatheringFeature", "GatheringAutoOnOff", "Gathering.CloseMouseOver",
       Number(
           "the automatic bank's tooltip closes", [](Game& g) { return Flag(g.Get<Gathering>().AutoTooltipShown); },
           Change::Becomes, 0),
       Use::Leave, [autoUnlocked](Game& g) {
         autoUnlocked(g);
         g.Get<Gathering>().AutoTooltipShown = true;
       }});

  // ---- crafting ----
  // Every gate open: the skills far up and every gem at its maximum, every gem shown.
  auto allOpen = [](Game& g) {
    // Calls the real item and gem functions where they keep more than one field in step, and
    // writes plain numbers elsewhere.
    Crafting& cr = g.Get<Crafting>();
    cr.VoidCraftingSkill = cr.AstralCraftingSkill = cr.DivineCraftingSkill = 100;
    InventoryScript& inv = g.Get<InventoryScript>();
    for (const gems::Gem& gem : gems::All()) {
      Item* item = inv.GetByID(gem.itemId);
      // Adds only what is still lacking: a gem at 3 of 10 gets 7 and one at its maximum gets none,
      // so repeated calls do not overfill it.
      if (item->Count() < gem.maxLevel) inv.AddItem(item, gem.maxLevel - item->Count());
    }
    // With this switch on, gems at their maximum leave the list, and here all are at the maximum.
    // It is turned off through its own function, which also redraws the list, and only when it is
    // on, as it would otherwise be turned on.
    if (cr.GemMaxOnOff == 1) cr.TurnGemMaxOnOff();
    cr.CraftUnlock();  // the gates hold now: the locks open, as a skill up opens them
    g.Frames(1);
  };
  for (int n = 1; n <= gems::kGemCount; ++n) {
    const std::string button = CraftingPanel::GemButtonName(n);
    // Pointing at a gem makes it the one that the select button acts on. The selection starts from
    // 0, no gem, so the first gem is a change as well.
    add({"CraftingFeature", button, "Crafting." + gems::HoverName(n),
         Number(
             "the select button now acts on gem " + std::to_string(n),
             [](Game& g) { return static_cast<double>(g.Get<Crafting>().CurrentSelect); }, Change::Becomes, n),
         Use::Hover, [allOpen](Game& g) {
           allOpen(g);
           g.Get<Crafting>().CurrentSelect = 0;
         }});
    // The click stores the gem as the one to craft. RunRow's click moves the pointer onto the gem
    // first, so the hover's selection comes before the press, as with a real mouse.
    add({"CraftingFeature", button, "Crafting.Select: " + gems::SelectName(n),
         Saved("CraftingItem", Change::Becomes, n), Use::Click, [allOpen](Game& g) {
           allOpen(g);
           g.Get<Crafting>().CraftingItem = 0;
         }});
  }
  // The second gem's lock is entry 1, since the locks are counted from 0. Skills at 0 keep its
  // gate from holding, and the lock is shown by hand because CraftUnlock had opened it just
  // before.
  add({"CraftingFeature", CraftingPanel::GemButtonName(2), "Crafting.MouseOver: a locked gem",
       DisabledShowing(CraftingPanel::GemButtonName(2), "CraftingItemDescription", "Require"), Use::Hover,
       [allOpen](Game& g) {
         allOpen(g);
         Crafting& cr = g.Get<Crafting>();
         cr.VoidCraftingSkill = cr.AstralCraftingSkill = cr.DivineCraftingSkill = 0;  // its gate does not hold
         cr.LockShown[1] = true;
         g.Leave();
         g.Frames(1);
       }});
  // The first gem is pointed at beforehand, so a selection exists. A press on the locked gem that
  // fell back on the remembered selection would queue the first gem, and DisabledInert would find
  // the changed field.
  add({"CraftingFeature", CraftingPanel::GemButtonName(2), "Crafting.Select: a locked gem, another pointed at before",
       DisabledInert(CraftingPanel::GemButtonName(2), "Locked"), Use::Hover, [allOpen](Game& g) {
         allOpen(g);
         Crafting& cr = g.Get<Crafting>();
         cr.MouseOver(1);  // what a press of the locked gem must not queue
         cr.VoidCraftingSkill = cr.AstralCraftingSkill = cr.DivineCraftingSkill = 0;
         cr.LockShown[1] = true;
         g.Leave();
         g.Frames(1);
       }});
  add({"CraftingFeature", "CraftingVoid1", "Crafting.MouseExit", TextBecomes("CraftingItemRequierementAstral", ""),
       Use::Leave, allOpen});
  // The gem is pointed at through the manager, so that the pointer is free to press the button;
  // gem 15 then has to be the one queued.
  add({"CraftingFeature", "CraftingSelectButton", "Crafting.ClickSelect", Saved("CraftingItem", Change::Becomes, 15),
       Use::Click, [allOpen](Game& g) {
         allOpen(g);
         g.Get<Crafting>().CraftingItem = 0;
         g.Get<Crafting>().MouseOver(15);
         g.Frames(1);  // drawn enabled once a gem has been pointed at
       }});
  // The counterpart with no selection: all gems are open, so the button is idle for one reason
  // only.
  add({"CraftingFeature", "CraftingSelectButton", "Crafting.ClickSelect: no gem pointed at yet",
       DisabledInert("CraftingSelectButton", "Point at a gem first"), Use::Hover, [allOpen](Game& g) {
         allOpen(g);
         g.Get<Crafting>().CurrentSelect = 0;
         g.Frames(1);
       }});
  add({"CraftingFeature", "CraftingCraftOnOffButton", "Crafting.CraftOnOffB", Saved("CraftOnOff", Change::Changes)});
  // The pointer already lies on the button after the click of the row before; the place closes no
  // tooltip of the tab itself. The leaving row after it closes what pointing has opened.
  add({"CraftingFeature", "CraftingCraftOnOffButton", "Crafting.MouseOverCraftOnOff", Shows("CraftingTooltipBox"),
       Use::Hover});
  add({"CraftingFeature", "CraftingCraftOnOffButton", "Crafting.CloseToolTip", Hides("CraftingTooltipBox"),
       Use::Leave});
  add({"CraftingFeature", "CraftingGemMaxOnOffButton", "Crafting.TurnGemMaxOnOff",
       Saved("GemMaxOnOff", Change::Changes)});
  add({"CraftingFeature", "CraftingGemMaxOnOffButton", "Crafting.MouseOverGemMaxOnOff",
       TextIncludes("CraftingItemDescription", "Toggle ON/OFF"), Use::Hover});
  add({"CraftingFeature", "CraftingItemRequierement", "Crafting.ClickItemRequierement",
       TextIncludes("CraftingItemDescription", "Current Resources that you own")});

  // ---- synergy: the layers' buttons, the pages and the layouts ----
  StripRows(rows, "SynergyFeature", "Synergy");
  // Every layer unlocked and the layouts bought, free baby demons and an amount of 1, the layer's page shown.
  auto synergyOpen = [](Game& g, int page) {
    SynergyMain& sym = g.Get<SynergyMain>();
    // Not all layers have a lock of their own, so the pointer to the unlock field is tested first.
    // The total of the unlocked layers is written beside the single flags, as the manager keeps
    // both.
    for (int n = 1; n <= SynergyMain::kLayerCount; ++n)
      if (auto unlock = SynergyMain::FieldsOf(n).unlock) sym.*unlock = 1;
    sym.TotalLayerUnlocked = SynergyMain::kUnlockPairs;
    g.Get<SoulShop>().SynergyAuto = 1;
    g.gm().CurrentBabySlaves = 100;
    g.gm().SetManaInputBD(BigValue(1));
    // Has to come after the flags and before the click: the page button and the layers on the page
    // are drawn from what it works out.
    sym.UnlockUI();
    g.Click(SynergyPanel::PageButtonName(page));
  };
  // The baby demons of a layer and the total at work have to agree, so both get the same five. The
  // numbers are added and not set, which keeps the total right for the other layers.
  auto synergyWorking = [](Game& g, int n) {
    SynergyMain& sym = g.Get<SynergyMain>();
    sym.*SynergyMain::FieldsOf(n).babyCurrent += 5;
    sym.BabyWorking += 5;
  };
  for (int n = 1; n <= SynergyMain::kLayerCount; ++n) {
    const int page = content::synergy::PageOf(n);
    const std::string layer = "Layer" + std::to_string(n);
    add({"SynergyFeature", SynergyPanel::LayerName(n, "AddButton"), "SynergyMain." + layer + "AddBaby",
         Saved(layer + "BabyCurrent", Change::Rises), Use::Click,
         [synergyOpen, page](Game& g) { synergyOpen(g, page); }});
    // One layer stands for the family here: the reason for the idle button is the shared pool of
    // free baby demons and not the layer.
    if (n == 1)
      add({"SynergyFeature", SynergyPanel::LayerName(n, "AddButton"), "SynergyMain." + layer + "AddBaby: none free",
           DisabledSaying(SynergyPanel::LayerName(n, "AddButton"), "No free baby demons to add"), Use::Hover,
           [synergyOpen, page](Game& g) {
             synergyOpen(g, page);
             g.gm().CurrentBabySlaves = 0;
             g.Frames(1);
           }});
    add({"SynergyFeature", SynergyPanel::LayerName(n, "LowerButton"), "SynergyMain." + layer + "LowerBaby",
         Saved(layer + "BabyCurrent", Change::Falls), Use::Click, [synergyOpen, synergyWorking, page, n](Game& g) {
           synergyOpen(g, page);
           synergyWorking(g, n);
         }});
  }
  for (int page = 1; page <= SynergyMain::kPageCount; ++page) {
    // The next page, with the first after the last: on four pages, page 4 gives 4 % 4 + 1 = 1. The
    // row's page is thus approached from another.
    const int other = page % SynergyMain::kPageCount + 1;
    add({"SynergyFeature", SynergyPanel::PageButtonName(page), "SynergyMain.Page" + std::to_string(page) + "Open",
         Shows(SynergyPanel::PageName(page)), Use::Click, [synergyOpen, other](Game& g) { synergyOpen(g, other); }});
  }
  add({"SynergyFeature", std::string(SynergyPanel::kSaveButton), "SynergyMain.SaveBaby",
       Saved("Layer1SavedBaby", Change::Becomes, 5), Use::Click, [synergyOpen, synergyWorking](Game& g) {
         synergyOpen(g, 1);
         // All layers are emptied first and the saved number is cleared, so the save has to store
         // exactly the five that are put to work afterwards.
         g.Get<SynergyMain>().ReclaimBaby();
         g.Get<SynergyMain>().Layer1SavedBaby = 0;
         synergyWorking(g, 1);
       }});
  add({"SynergyFeature", std::string(SynergyPanel::kAssignButton), "SynergyMain.AssignBaby",
       Saved("Layer2BabyCurrent", Change::Rises), Use::Click, [synergyOpen](Game& g) {
         synergyOpen(g, 1);
         // Three are saved for the second layer, and assigning has to raise the number at work
         // there. The free baby demons come from the opening step.
         g.Get<SynergyMain>().Layer2SavedBaby = 3;
       }});
  add({"SynergyFeature", std::string(SynergyPanel::kReclaimButton), "SynergyMain.ReclaimBaby",
       Saved("BabyWorking", Change::Falls), Use::Click, [synergyOpen, synergyWorking](Game& g) {
         synergyOpen(g, 1);
         synergyWorking(g, 4);
       }});

  // ---- synergy V2: the page bar, the exchange, the converter, the mech windows and the shop ----
  StripRows(rows, "TributeFeature", "Tribute");
  namespace ctr = content::tribute;
  // Every mech at level 100 (every lock open), an amount of 5, a page opened through its own opener.
  auto tributeOpen = [](Game& g, ctr::OpenerId page) {
    // Sets every mech to level 100 before the page is opened, so the locks are worked out from the
    // high levels when the page is drawn. The amount of 5 serves all buttons that add or remove.
    TributeMain& t = g.Get<TributeMain>();
    for (int k = 0; k < tribute::kMechCount; ++k) t.MechLevel(tribute::MechAt(k)) = 100;
    g.gm().SetManaInputBD(BigValue(5));
    t.Open(page);
    g.Frames(1);
  };
  constexpr std::array<ctr::OpenerId, 7> kTributePages{
      ctr::OpenerId::Exchange,   ctr::OpenerId::Converter, ctr::OpenerId::ComosMech, ctr::OpenerId::RomosMech,
      ctr::OpenerId::AtomosMech, ctr::OpenerId::PomosMech, ctr::OpenerId::Shop};
  for (std::size_t k = 0; k < kTributePages.size(); ++k) {
    // The page after this one, and the first after the last, so the row's button always has
    // another page to replace. With seven pages, index 6 leads to index 0.
    const ctr::OpenerId other = kTributePages[(k + 1) % kTributePages.size()];
    // The windows are named by their number in the same order as the list of pages above, so a
    // page inserted there shifts the windows behind it.
    add({"TributeFeature", TributePanel::PageButtonName(kTributePages[k]),
         "TributeMain." + std::string(ctr::OpenerOf(kTributePages[k]).name),
         Shows(TributePanel::WindowName(static_cast<int>(k))), Use::Click,
         [tributeOpen, other](Game& g) { tributeOpen(g, other); }});
    add({"TributeFeature", TributePanel::PageButtonName(kTributePages[k]),
         "TributeMain." + std::string(ctr::OpenerOf(kTributePages[k]).name) + ": the page shown",
         Marked(TributePanel::PageButtonName(kTributePages[k])), Use::Click,
         [tributeOpen, other](Game& g) { tributeOpen(g, other); }});
  }
  for (int r = 0; r < tribute::kResourceCount; ++r) {
    const std::string name(ctr::kResourceNames[static_cast<std::size_t>(r)]);
    add({"TributeFeature", TributePanel::ResourceButtonName(r), "TributeMain.Click" + name,
         Shows("Tribute" + name + "Selected"), Use::Click,
         [tributeOpen](Game& g) { tributeOpen(g, ctr::OpenerId::Exchange); }});
  }
  // The energies are numbered from 1 in the game and from 0 in the list of names, so energy 1 has
  // the first name. The resources in the loop above count from 0 in both.
  for (int e = 1; e <= 3; ++e) {
    const std::string name(ctr::kEnergyNames[static_cast<std::size_t>(e - 1)]);
    add({"TributeFeature", TributePanel::EnergyButtonName(e), "TributeMain.Click" + name,
         Shows("Tribute" + name + "Selected"), Use::Click,
         [tributeOpen](Game& g) { tributeOpen(g, ctr::OpenerId::Exchange); }});
  }
  // The exchange needs an energy to pay with and a resource to receive. The third energy and the
  // first resource are chosen, and the store filled here is that energy's, so a change of the
  // choice has to change the store too.
  auto tributeChosen = [tributeOpen](Game& g) {
    tributeOpen(g, ctr::OpenerId::Exchange);
    g.Get<SynergyMain>().TanEnergyCurrent = 1e12;
    g.Click(TributePanel::ResourceButtonName(0));
    g.Click(TributePanel::EnergyButtonName(3));
    g.Frames(1);
  };
  add({"TributeFeature", std::string(TributePanel::kExchangeInput), "TributeMain.ChangeInput",
       Saved("ExchangeInputAmount", Change::Becomes, 25), Use::Type, tributeChosen, "25"});
  add({"TributeFeature", std::string(TributePanel::kExchangeButton), "TributeMain.ClickExchange",
       Saved("ComosCurrent", Change::Rises), Use::Click, tributeChosen});
  for (const ctr::ConverterPanel& panel : ctr::kConverterPanelTable) {
    add({"TributeFeature", TributePanel::ConverterPanelName(panel.code), "TributeMain." + std::string(panel.handler),
         TextIncludes("TributeConverterTitleText", std::string(panel.title)), Use::Click,
         [tributeOpen](Game& g) { tributeOpen(g, ctr::OpenerId::Converter); }});
  }
  for (int r = 0; r < tribute::kResourceCount; ++r) {
    const std::string name(ctr::kResourceNames[static_cast<std::size_t>(r)]);
    add({"TributeFeature", TributePanel::RawButtonName(true, r), "TributeMain.Add" + name,
         Saved(name + "Invested", Change::Rises), Use::Click, [tributeOpen, r](Game& g) {
           tributeOpen(g, ctr::OpenerId::Converter);
           // The raw stock is a member of its own for each resource, so the index chooses among
           // four addresses. Their order has to be that of the resource names.
           double* const stocks[] = {&g.Get<TributeMain>().ComosCurrent, &g.Get<TributeMain>().RomosCurrent,
                                     &g.Get<TributeMain>().AtomosCurrent, &g.Get<TributeMain>().PomosCurrent};
           *stocks[r] = 100;
         }});
    // Each resource has two converter stages next to each other: the even number 2r is the raw
    // one, to which Remove applies, and 2r + 1 is the one whose output the mechs use further down.
    add({"TributeFeature", TributePanel::RawButtonName(false, r), "TributeMain.Remove" + name,
         Saved(name + "Invested", Change::Falls), Use::Click, [tributeOpen, r](Game& g) {
           tributeOpen(g, ctr::OpenerId::Converter);
           g.Get<TributeMain>().*tribute::StageOf(tribute::StageAt(2 * r)).invested = 100;
         }});
  }
  // The upgrade button acts on the converter panel that is open, here panel 2, and spends the
  // first resource, which is filled beforehand.
  add({"TributeFeature", std::string(TributePanel::kUpgradeButton), "TributeMain.ClickTieringUp",
       Saved("ComosTier", Change::Rises), Use::Click, [tributeOpen](Game& g) {
         tributeOpen(g, ctr::OpenerId::Converter);
         g.Get<TributeMain>().ComosCurrent = 1e9;
         g.Click(TributePanel::ConverterPanelName(2));
         g.Frames(1);
       }});
  for (int k = 0; k < tribute::kMechCount; ++k) {
    const tribute::MechId m = tribute::MechAt(k);
    const ctr::MechPanel& row = ctr::kMechPanels[static_cast<std::size_t>(k)];
    const int r = static_cast<int>(tribute::ResourceOf(m));
    // The four mech windows follow each other in the enumeration of the openers, so the resource's
    // index added to the first of them gives the right window.
    const auto window = static_cast<ctr::OpenerId>(static_cast<int>(ctr::OpenerId::ComosMech) + r);
    const std::string stem(row.stem),
        title = "Tribute" + std::string(ctr::kResourceNames[static_cast<std::size_t>(r)]) + "MechTitle";
    add({"TributeFeature", TributePanel::MechName(m, "Button"), "TributeMain.Click" + stem,
         TextIncludes(title, std::string(row.title)), Use::Click,
         [tributeOpen, window](Game& g) { tributeOpen(g, window); }});
    // A mech is built from the output of the resource's second stage, so that is filled. The
    // remove row below needs mechs to take away instead and writes their number.
    add({"TributeFeature", TributePanel::MechName(m, "AddButton"), "TributeMain." + std::string(row.adder),
         Saved(stem + "Qty", Change::Rises), Use::Click, [tributeOpen, window, r](Game& g) {
           tributeOpen(g, window);
           g.Get<TributeMain>().*tribute::StageOf(tribute::StageAt(2 * r + 1)).output = 100;
         }});
    add({"TributeFeature", TributePanel::MechName(m, "RemoveButton"), "TributeMain." + std::string(row.remover),
         Saved(stem + "Qty", Change::Falls), Use::Click, [tributeOpen, window, m](Game& g) {
           tributeOpen(g, window);
           g.Get<TributeMain>().MechQty(m) = 100;
         }});
  }
  // The pages of the shop are approached from the next one, with the first after the last. The
  // second row has the same start and looks at the mark of the button.
  for (int page = 1; page <= tribute::kShopPageCount; ++page) {
    const int other = page % tribute::kShopPageCount + 1;
    add({"TributeFeature", TributePanel::ShopPageButtonName(page),
         page == 1 ? std::string("TributeMain.OpenTributeShop")
                   : "TributeMain.OpenTributeShopPage" + std::to_string(page),
         Shows("TributeTSPage" + std::to_string(page) + "Window"), Use::Click, [tributeOpen, other](Game& g) {
           tributeOpen(g, ctr::OpenerId::Shop);
           g.Click(TributePanel::ShopPageButtonName(other));
         }});
    add({"TributeFeature", TributePanel::ShopPageButtonName(page), "TributeMain.OpenTributeShopPage: the page shown",
         Marked(TributePanel::ShopPageButtonName(page)), Use::Click, [tributeOpen, other](Game& g) {
           tributeOpen(g, ctr::OpenerId::Shop);
           g.Click(TributePanel::ShopPageButtonName(other));
         }});
  }
  // The item's page is looked up and opened first, as its button shows on that page only. The
  // title is compared with the game's own text table and not with a copy here.
  for (int n = 1; n <= tribute::kShopItemCount; ++n) {
    const tribute::ShopRow& row = tribute::ShopRowOf(n);
    add({"TributeFeature", TributePanel::ItemButtonName(n), "TributeShop." + std::string(row.handler),
         TextIncludes("TributeMainTitleText", TributeTexts::Title(n)), Use::Click, [tributeOpen, n](Game& g) {
           tributeOpen(g, ctr::OpenerId::Shop);
           g.Click(TributePanel::ShopPageButtonName(tribute::ShopPageOf(n)));
         }});
  }
  // Item 4 is chosen before the purchase, because the button buys what was chosen last, and the
  // currency it costs is filled.
  add({"TributeFeature", "TributePurchaseButton", "TributeShop.ClickPurchase", Saved("TSDailyTrophy", Change::Rises),
       Use::Click, [tributeOpen](Game& g) {
         tributeOpen(g, ctr::OpenerId::Shop);
         g.Get<TributeMain>().PureComosCurrent = 1e9;
         g.Click(TributePanel::ItemButtonName(4));
         g.Frames(1);
       }});

  // ---- the battlefield: the warp and the two resets with their switches ----
  auto battlefieldResets = [](Game& g) {
    BattlefieldMain& b = g.Get<BattlefieldMain>();
    g.Get<SoulShop>().BattlefieldReset = 1;
    b.UnitResetOn = b.WaveResetOn = 1;
    // A reset can be used again when its timer has run out, so both stand below 0. The press
    // starts the timer anew, and that is the rise the rows wait for.
    b.DailyUnitResetTimer = b.WeeklyBattlefieldResetTimer = -1;
    b.TroopUnlock();
    g.Frames(1);
  };
  add({"BattlefieldFeature", BattlefieldPanel::kWarpButton, "BattlefieldMain.TimeWarpStart",
       Saved("TimeWarpOnOff", Change::Rises), Use::Click, [](Game& g) {
         // The warp must be off to be started, and some warp time has to be left to spend.
         g.Get<BattlefieldMain>().TimeWarpOnOff = 0;
         g.Get<BattlefieldMain>().BattlefieldTimeWarp = 5000;
       }});
  add({"BattlefieldFeature", BattlefieldPanel::kUnitResetButton, "BattlefieldMain.ClickUnitReset",
       Saved("DailyUnitResetTimer", Change::Rises), Use::Click, battlefieldResets});
  add({"BattlefieldFeature", BattlefieldPanel::kWaveResetButton, "BattlefieldMain.ClickWaveReset",
       Saved("WeeklyBattlefieldResetTimer", Change::Rises), Use::Click, battlefieldResets});
  add({"BattlefieldFeature", BattlefieldPanel::kUnitResetSwitch, "BattlefieldMain.UnitResetSwitch",
       Saved("UnitResetOn", Change::Falls), Use::Click, battlefieldResets});
  add({"BattlefieldFeature", BattlefieldPanel::kWaveResetSwitch, "BattlefieldMain.WaveResetSwitch",
       Saved("WaveResetOn", Change::Falls), Use::Click, battlefieldResets});

  // ---- the battlefield window: its five pages, every entry of each, and the four buy buttons ----
  {
    using BattlefieldPanel::EntryName;
    using BattlefieldPanel::PageButtonName;
    // The late pages and the Heaven Gate open, the page of the row showing with its hint.
    auto onPage = [](int page) {
      // The later pages and entries open with a boss, a wave and a number of bought units, all set
      // well above what the table needs. The page itself is opened through its button last, when
      // these hold.
      return [page](Game& g) {
        g.Get<MonsterPop>().DimensionalDead2 = 1;
        g.Get<BattlefieldAchievements>().BattlefieldHighestWaveCurrent = 150;
        g.Get<BattlefieldAchievements>().BattlefieldUnitBoughtCurrent = 500;
        g.Get<BattlefieldMain>().Unit2Bought = 1000;
        g.Click(PageButtonName(page));
      };
    };
    const char* openers[] = {"OpenUnits", "OpenUpgradeWindow", "OpenDemonicShop", "OpenBuilding",
                             "OpenHellSpiritWindow"};
    // Each page is approached from the next one, the last from the first. The entries of a page
    // then share one preparation, which opens their page and so puts its hint into the label that
    // a pick has to replace.
    for (int p = 0; p < BattlefieldPanel::kPages; ++p) {
      add({"BattlefieldFeature", PageButtonName(p), std::string("OpenUpgrade.") + openers[p],
           Shows(BattlefieldPanel::PageName(p)), Use::Click, onPage((p + 1) % BattlefieldPanel::kPages)});
      for (int v : BattlefieldPanel::EntriesOf(p))
        add({"BattlefieldFeature", EntryName(p, v), "BattlefieldTooltip.Pick(" + std::to_string(v) + ")",
             TextChanges(BattlefieldPanel::kLabelNames[p]), Use::Click, onPage(p)});
    }
    add({"BattlefieldFeature", BattlefieldPanel::kClosePageButton, "OpenUpgrade.CloseUpgrade",
         Hides(BattlefieldPanel::PageName(2)), Use::Click, onPage(2)});
    auto picked = [onPage](int page, int value, std::function<void(Game&)> funds) {
      // The funds are filled before the entry is chosen, so the buy button is drawn for a price
      // that can be paid. The parameters are captured by value, as the row runs long after this
      // call has ended.
      return [=](Game& g) {
        onPage(page)(g);
        funds(g);
        g.Click(EntryName(page, value));
      };
    };
    add({"BattlefieldFeature", "UnitBuyButton", "BattlefieldTooltip.ClickBuyUnits",
         Saved("Unit1Quantity", Change::Rises), Use::Click, picked(0, 1, [](Game& g) {
           g.gm().HellMana = 1e15;
           g.gm().SetManaInputBD(BigValue(1));
         })});
    // One button serves the upgrade page and the demonic shop and acts by the entry chosen. The
    // row goes through the shop's page, with the essence that this page spends.
    add({"BattlefieldFeature", "HellManaBuyButton", "BattlefieldTooltip.ClickUpgradeUnits / ClickBuyDemonicShop",
         Saved("DemonicUpgradeUnitsAtkLevel", Change::Rises), Use::Click,
         picked(2, 21, [](Game& g) { g.Get<BattlefieldMain>().DemonicEssence = 1e15; })});
    add({"BattlefieldFeature", "BuildingBuyButton", "BattlefieldTooltip.ClickBuyBuilding",
         Saved("Building1Quantity", Change::Rises), Use::Click,
         picked(3, 44, [](Game& g) { g.gm().HellPower = 1e15; })});
    add({"BattlefieldFeature", "HellSpiritBuyButton", "BattlefieldTooltip.ClickBuyHellSpiritShop",
         Saved("Building1SmnLevel", Change::Rises), Use::Click,
         picked(4, 49, [](Game& g) { g.gm().HellPower = 1e15; })});
  }

  // ---- the darkness ----
  StripRows(rows, "DarknessFeature", "Darkness");
  {
    using DarknessPanel::Name;
    // Every slot uncovered, something to move each way, and the window of the row's control open.
    auto darknessOpen = [](const std::string& window) {
      return [window](Game& g) {
        // Minion stage 820 uncovers all slots. The amounts are well above the 10 that a press
        // moves, so neither adding nor removing comes to an end of the stock.
        g.gm().PetStage = 820;
        g.gm().SetManaInputBD(BigValue(10));
        g.gm().CurrentShadow = 1000;
        DarknessMain& d = g.Get<DarknessMain>();
        d.CurrentBabyShadow = d.CurrentDarkMatter = 1000;
        d.DarkMatterRefill = 1e6;
        if (window == "DarknessShopButton") d.OpenCloningLab();  // so the opener's click changes the window
        g.Click(window);
      };
    };
    const std::pair<const char*, const char*> darknessWindows[] = {
        {"CloningLabButton", "CloningLabWindow"}, {"AntiGravityButton", "AntigravityWindow"},
        {"BlackHoleButton", "BlackHoleWindow"},   {"ShopButton", "UpgradeWindow"},
        {"UpgradeButton", "UpgradeWindow"},       {"FeederButton", "TalvekFeederWindow"}};
    const char* darknessOps[] = {"OpenCloningLab", "OpenAntiGravity", "OpenBlackHole",
                                 "OpenShopWindow", "OpenUpgrade",     "OpenTalvekFeeder"};
    for (std::size_t k = 0; k < std::size(darknessWindows); ++k) {
      const auto [button, window] = darknessWindows[k];
      // The last two entries are views inside the shop, so the shop has to be open before their
      // buttons show. The first four are the tab's own windows.
      const bool inShop = k >= 4;
      // Each window is approached from a different one: the cloning lab from the black hole, the
      // other three from the cloning lab, and within the shop each of the two views from the
      // other. The mark of the button and the window can then be seen to move.
      const std::string before = inShop ? (k == 4 ? Name("FeederButton") : Name("UpgradeButton"))
                                        : (k == 0 ? Name("BlackHoleButton") : Name("CloningLabButton"));
      auto from = [darknessOpen, inShop, before](Game& g) {
        if (inShop) darknessOpen(Name("ShopButton"))(g);
        g.Click(before);
      };
      add({"DarknessFeature", Name(button), "DarknessMain." + std::string(darknessOps[k]), Shows(Name(window)),
           Use::Click, from});
      add({"DarknessFeature", Name(button), "DarknessMain." + std::string(darknessOps[k]) + ": the window shown",
           Marked(Name(button)), Use::Click, from});
    }
    const std::pair<const char*, const char*> darknessCounters[] = {
        {"Shadow", "ClickShadow"}, {"BabyShadow", "ClickBabyShadow"}, {"DarkMatter", "ClickDarkMatterRefill"}};
    for (const auto& [counter, op] : darknessCounters) {
      add({"DarknessFeature", Name(std::string(counter) + "Button"), "DarknessInfo." + std::string(op),
           TextBecomes(Name("CloningLabTitleText"), DarknessTexts::CounterTitle(counter)), Use::Click,
           darknessOpen(Name("CloningLabButton"))});
    }
    for (const darkness::LabRow& r : darkness::LabRows()) {
      const std::string stem(r.stem);
      // The saved names of the lab's slots follow no common pattern and name the helper used,
      // shadows or baby shadows, so they are listed slot by slot. The last name is taken for
      // whatever slot is left: a new slot needs a case before it.
      const std::string field = r.slot == darkness::LabSlot::BabyCreation     ? "BabyCreationCurrentShadow"
                                : r.slot == darkness::LabSlot::CapCreation    ? "DarkMatterCreationCurrentShadow"
                                : r.slot == darkness::LabSlot::RefillCreation ? "BabyDarkMatterRefillCurrentBaby"
                                : r.slot == darkness::LabSlot::CapBoost       ? "BabyDarkMatterCapCurrentBaby"
                                                                              : "BabyAntigravityBoostCurrentBaby";
      const auto open = darknessOpen(Name("CloningLabButton"));
      add({"DarknessFeature", DarknessPanel::LabName(r, "Button"), "DarknessInfo.Click" + stem,
           TextBecomes(Name("CloningLabTitleText"), DarknessTexts::Title(r)), Use::Click, open});
      add({"DarknessFeature", DarknessPanel::LabName(r, "AddButton"), "DarknessMain.LabAdd: " + stem,
           Saved(field, Change::Rises), Use::Click, open});
      // Something is added through the slot's own button first, with the same amount of 10 that
      // the row then takes out again.
      add({"DarknessFeature", DarknessPanel::LabName(r, "RemoveButton"), "DarknessMain.LabRemove: " + stem,
           Saved(field, Change::Falls), Use::Click, [open, r](Game& g) {
             open(g);
             g.Click(DarknessPanel::LabName(r, "AddButton"));
           }});
    }
    for (const darkness::AGRow& r : darkness::AGRows()) {
      const std::string stem(r.stem);
      const auto open = darknessOpen(Name("AntiGravityButton"));
      add({"DarknessFeature", DarknessPanel::AGName(r, "Button"), "DarknessInfo.Click" + stem,
           TextBecomes(Name("CloningLabTitleText"), DarknessTexts::Title(r)), Use::Click, open});
      // Here the saved name can be made from the stem, unlike in the lab; the black hole's below
      // has "Bonus" in the middle and "Cap" at the end.
      add({"DarknessFeature", DarknessPanel::AGName(r, "AddButton"), "DarknessMain." + stem + "AddDarkMatter",
           Saved(stem + "CurrentDarkMatter", Change::Rises), Use::Click, open});
      add({"DarknessFeature", DarknessPanel::AGName(r, "RemoveButton"), "DarknessMain." + stem + "RemoveDarkMatter",
           Saved(stem + "CurrentDarkMatter", Change::Falls), Use::Click, [open, r](Game& g) {
             open(g);
             g.Click(DarknessPanel::AGName(r, "AddButton"));
           }});
    }
    for (const darkness::BHRow& r : darkness::BHRows()) {
      const std::string stem(r.stem);
      const auto open = darknessOpen(Name("BlackHoleButton"));
      add({"DarknessFeature", DarknessPanel::BHName(r, "Button"), "DarknessInfo.Click" + stem + "Bonus",
           TextBecomes(Name("CloningLabTitleText"), DarknessTexts::Title(r)), Use::Click, open});
      add({"DarknessFeature", DarknessPanel::BHName(r, "AddButton"), "DarknessMain." + stem + "BonusAddDarkMatter",
           Saved(stem + "BonusCurrentDarkMatterCap", Change::Rises), Use::Click, open});
      add({"DarknessFeature", DarknessPanel::BHName(r, "RemoveButton"),
           "DarknessMain." + stem + "BonusRemoveDarkMatter", Saved(stem + "BonusCurrentDarkMatterCap", Change::Falls),
           Use::Click, [open, r](Game& g) {
             open(g);
             g.Click(DarknessPanel::BHName(r, "AddButton"));
           }});
    }
    for (const darkness::ShopRow& r : darkness::ShopRows()) {
      add({"DarknessFeature", DarknessPanel::ShopItemName(r, "Button"),
           "DarknessShop.Click" + std::string(r.stem) + "Upgrade",
           TextBecomes(Name("ShopTitleText"), DarknessTexts::Title(r)), Use::Click, darknessOpen(Name("ShopButton"))});
    }
    // The purchase goes to the item chosen last. The first item is chosen, and its own level has
    // to rise.
    add({"DarknessFeature", Name("PurchaseButton"), "DarknessShop.ClickPurchase",
         Saved("OffDefDAUpgrade", Change::Rises), Use::Click, [darknessOpen](Game& g) {
           darknessOpen(Name("ShopButton"))(g);
           g.Click(DarknessPanel::ShopItemName(darkness::ShopRowOf(1), "Button"));
         }});
  }

  // ---- the arena ----
  {
    using ArenaPanel::Name;
    using W = ArenaMain::Window;
    // A common start for the arena's rows: no fight under way, tokens to pay an entry, no window
    // shown and the pits' switch at 0. The entries are drawn live or idle from the tokens, which
    // is why a frame follows.
    auto arena = [](Game& g) {
      if (g.Get<ArenaMain>().ArenaCurrentFight != 0) g.Get<ArenaMain>().ArenaFightExit();
      g.gm().QuestToken = 100000;
      g.Get<ArenaMain>().ShownWindow = W::None;
      g.Get<ArenaMain>().NukeWindowOn = 0;
      g.Frames(1);  // the entries show they can be paid
    };
    const std::pair<const char*, const char*> counters[] = {{"PointButton", "ArenaPoint"},
                                                            {"LevelButton", "ArenaLevel"},
                                                            {"QuestTokenButton", "QuestToken"},
                                                            {"TokenButton", "ArenaToken"}};
    for (const auto& [button, op] : counters)
      add({"ArenaFeature", Name(button), "ArenaMain.Click" + std::string(op),
           TextBecomes(Name("InfoBoxText"), ArenaTexts::Fixed("InfoBox." + std::string(op))), Use::Click, arena});
    // Button, handler and the window value it has to show. No window is shown beforehand, so each
    // press is a change.
    const std::tuple<const char*, const char*, W> windows[] = {
        {"WarriorButton", "WarriorWindowOpening", W::Warrior},
        {"DarkShadowButton", "DarkShadowWindowOpening", W::DarkShadow},
        {"SkillsButton", "SkillsWindowOpening", W::Skills},
        {"ShopButton", "ShopWindowOpening", W::Shop},
        {"BonusButton", "ArenaBonusWindowOpening", W::ArenaBonus},
        {"InfoButton", "InfoWindowOpening", W::Info},
        {"StoryButton", "StoryWindowOpening", W::Story}};
    for (const auto& [button, op, window] : windows) {
      const W w = window;
      add({"ArenaFeature", Name(button), "ArenaMain." + std::string(op),
           Number(
               "its window shows", [](Game& g) { return static_cast<double>(g.Get<ArenaMain>().ShownWindow); },
               Change::Becomes, static_cast<double>(w)),
           Use::Click, arena});
    }
    add({"ArenaFeature", Name("SkillsButton"), "ArenaMain.SkillsWindowOpening: the window shown",
         Marked(Name("SkillsButton")), Use::Click, arena});
    // The switch changes its own caption: from 0, one press has to leave the button reading "Pit".
    // arena() sets the 0, since a second press would switch back.
    add({"ArenaFeature", Name("NukeButton"), "ArenaMain.NukeWindowOpening", TextBecomes(Name("NukeButton"), "Pit"),
         Use::Click, arena});
    for (int i = 0; i < 4; ++i) {
      const std::string stem(ArenaPanel::kPitStems[i]);
      add({"ArenaFeature", Name(stem + "Button"), "ArenaMain." + stem + "Entry", OpensTab("ArenaPitFeature"),
           Use::Click, arena});
      // The tokens are taken away after the common start has filled them. The idle button must
      // also refuse a direct call, as an entry that ran would change the fight and the tokens.
      add({"ArenaFeature", Name(stem + "Button"), "ArenaMain." + stem + "Entry: no quest tokens",
           DisabledInert(Name(stem + "Button"), "Not enough Quest Tokens"), Use::Hover, [arena](Game& g) {
             arena(g);
             g.gm().QuestToken = 0;
             g.Frames(1);
           }});
    }
    // Runs in the pit's own place, which enters a fight before the row. Leaving has to bring the
    // player back to the arena tab and not to the tab open before it.
    add({"ArenaPitFeature", Name("ExitButton"), "ArenaMain.ArenaFightExit", OpensTab("ArenaFeature"), Use::Click,
         nullptr});

    // The arena shop, in the arena window's side panel: `window` 0 the soul shop, 1 to 4 the token pages.
    namespace P = ArenaShopPanel;
    auto shop = [arena](int window) {
      return [arena, window](Game& g) {
        arena(g);
        g.Click(Name("ShopButton"));
        g.Frames(1);
        // Window 1 gets no further click and takes the page that the shop button brings up. The
        // soul shop and the later token pages each take one click more.
        if (window == 0) g.Click(P::Name("SoulShopButton"));
        if (window > 1) g.Click(P::PageButtonName(window));
        g.Frames(1);
      };
    };
    add({"ArenaFeature", P::Name("SoulShopButton"), "ArenaShop.OpenSoulShopWindow", Shows(P::Name("SoulWindow")),
         Use::Click, shop(1)});
    add({"ArenaFeature", P::Name("TokenShopButton"), "ArenaShop.OpenTokenShopWindow", Shows(P::Name("TokenWindow")),
         Use::Click, shop(0)});
    for (int p = 1; p <= arenashop::kTokenPages; ++p)
      add({"ArenaFeature", P::PageButtonName(p), "ArenaShop.OpenTokenShopPage" + std::to_string(p),
           Shows(P::PageName(p)), Use::Click, shop(p == 1 ? 2 : 1)});
    for (const arenashop::Item& item : arenashop::Items())
      add({"ArenaFeature", P::ItemName(item, "Button"), "ArenaShop." + item.handler,
           TextBecomes(P::Name("TitleText"), ArenaShopTexts::Title(item)), Use::Click, shop(item.page)});
    add({"ArenaFeature", P::Name("PurchaseButton"), "ArenaShop.ClickPurchase", Saved("ATOffDefLevel", Change::Rises),
         Use::Click, [shop](Game& g) {
           // The page is opened first and the tokens are filled after it, since the common start
           // does not touch them. Item 31 is on page 4, and its level is the one that has to rise.
           shop(4)(g);
           g.Get<ArenaMain>().ArenaToken = 1e9;
           g.Click(ArenaShopPanel::ItemName(*arenashop::ItemOf(31), "Button"));
         }});
  }

  // ---- the arena's skills window ----
  StripRows(rows, "ArenaSkills", "Arena");
  for (int k = 0; k < SkillsMain::kCount; ++k) {
    const std::string stem = content::arena::kSkills[k].button;
    auto mana = [k](Game& g) { return g.Get<SkillsMain>().Mana(k).ToDouble(); };
    // The game numbers the selected skill from 1, with 0 for none, and the table from 0, so index
    // 0 has to give 1.
    add({"ArenaSkills", SkillsPanel::DescribeButton(k), "SkillsMain.Click" + stem,
         Number(
             "the skill is selected", [](Game& g) { return g.Get<SkillsMain>().SkillSelected; }, Change::Becomes,
             k + 1),
         Use::Click, [](Game& g) { g.Get<SkillsMain>().SkillSelected = 0; }});
    add({"ArenaSkills", SkillsPanel::AddButton(k), "SkillsMain." + stem + "AddMana",
         Number("the skill's mana rises", mana, Change::Rises), Use::Click, [](Game& g) {
           g.gm().CurrentManaBD = BigValue(1e9);
           g.gm().SetManaInputBD(BigValue(1000));
           g.Frames(1);  // drawn enabled once there is free mana
         }});
    add({"ArenaSkills", SkillsPanel::AddButton(k), "SkillsMain." + stem + "AddMana: no free mana, all up to date",
         DisabledSaying(SkillsPanel::AddButton(k), "No free mana"), Use::Hover, QuietSkills});
    // The pool is written directly with 5,000, so the amount of 1,000 can be taken back in full,
    // whether or not the row for adding has worked.
    add({"ArenaSkills", SkillsPanel::LowerButton(k), "SkillsMain." + stem + "LowerMana",
         Number("the skill's mana falls", mana, Change::Falls), Use::Click, [k](Game& g) {
           g.Get<SkillsMain>().Mana(k) = BigValue(5000);
           g.gm().SetManaInputBD(BigValue(1000));
           g.Frames(1);  // drawn enabled once its pool holds something
         }});
    add({"ArenaSkills", SkillsPanel::LowerButton(k), "SkillsMain." + stem + "LowerMana: nothing in it, all up to date",
         DisabledSaying(SkillsPanel::LowerButton(k), "Nothing in this skill"), Use::Hover, QuietSkills});
    // Nothing to move either way, but a time left gone stale since: the press writes it afresh.
    for (const bool plus : {true, false})
      add({"ArenaSkills", plus ? SkillsPanel::AddButton(k) : SkillsPanel::LowerButton(k),
           "SkillsMain.SkillActiveProc: " + stem + (plus ? "AddMana" : "LowerMana") + " with nothing to move",
           TextChanges(SkillsPanel::TimeleftText(k)), Use::Click, [k](Game& g) {
             QuietSkills(g);
             SkillsMain& sm = g.Get<SkillsMain>();
             // Half a level of experience is added without a refresh, so the time left on the
             // screen no longer fits. The press has to write the right one, and the text changes
             // although no mana moved.
             sm.CurrentExp(k) += sm.ExpToLevel(k) / 2;
             g.Frames(1);
           }});
  }

  // ---- the achievements ----
  for (const auto& page : content::achievements::kPages) {
    const int item = page.item;
    // The first page is approached from the second and the others from the first, as a page that
    // already shows would prove nothing.
    add({"AchievementsFeature", AchievementsPanel::PageButtonName(item), "AchievementManager.ShowPage",
         Shows(AchievementsPanel::PageName(item)), Use::Click,
         [item](Game& g) { g.Get<AchievementManager>().ShowPage(item == 1 ? 2 : 1); }});
    // One row per achievement from the catalogue that also builds the pages. The expected text is
    // the task in that catalogue, and the text is cleared by PointerReleased first.
    for (const auto& r : page.rows) {
      add({"AchievementsFeature", AchievementsPanel::StatName(r.number),
           std::string("AchievementManager.Select ") + r.stem, TextBecomes("AchievementsTasksText", r.task), Use::Click,
           [item](Game& g) {
             g.Get<AchievementManager>().ShowPage(item);
             g.Get<AchievementBattle>().PointerReleased();
             g.Frames(1);
           }});
    }
  }
  // Here the element is the page itself: a press beside the achievements clears the task text.
  // BattleLevel writes a text beforehand, so there is something to clear.
  add({"AchievementsFeature", AchievementsPanel::PageName(1), "AchievementBattle.PointerReleased",
       TextBecomes("AchievementsTasksText", ""), Use::Click, [](Game& g) {
         g.Get<AchievementManager>().ShowPage(1);
         g.Get<AchievementBattle>().BattleLevel();
         g.Frames(1);
       }});

  // ---- the info tab ----
  const char* helps[] = {"GeneralInfos",  "AchievementInfos", "ManaCapLimit",        "TrainingInfos",
                         "QuestInfos",    "ConjuringInfos",   "SlavesworkInfos",     "TownInfos",
                         "MinionInfos",   "MinionLabInfos",   "AdventureInfos",      "GatheringInfos",
                         "CraftingInfos", "GeneratorInfos",   "DungeonInfos",        "BattlefieldInfos",
                         "ClassesInfos",  "AlchemyLabInfos",  "SlimeAdventureInfos", "WaifuInfos",
                         "SynergyInfos",  "ReincarnateInfos", "ShopInfos",           "TipsInfos"};
  for (std::size_t k = 0; k < std::size(helps); ++k) {
    // The next help in the list, and the first after the last, is opened beforehand, so the title
    // that the button writes differs from the one shown.
    const std::string other = std::string("Info") + helps[(k + 1) % std::size(helps)] + "Button";
    add({"InfoFeature", std::string("Info") + helps[k] + "Button", std::string("InfosPanel.") + helps[k],
         TextChanges("InfoTitleText"), Use::Click, [other](Game& g) { g.Click(other); }});
  }
  // The headless services record the addresses that would be opened and start no browser. The cast
  // depends on that: with other services it would be wrong. The rows count the entries and do not
  // look at the address.
  auto opened = [](Game& g) {
    return static_cast<double>(
        static_cast<platform::RecordingUrlOpener*>(g.scene->runtime->services().urls)->opened().size());
  };
  add({"InfoFeature", "InfoDiscordButton", "InfosPanel: the community chat's address",
       Number("the address opens", opened, Change::Rises)});
  add({"InfoFeature", "InfoWikiButton", "InfosPanel: the wiki's address",
       Number("the address opens", opened, Change::Rises)});
  add({"InfoFeature", "PatchNotesButton", "PatchNote.OpenPatchNote", Shows("PatchBox")});

  // ---- the reincarnation tab ----
  add({"ReincarnationFeature", "ReincarnationInfoButton", "Tooltip.ClickReincarnationInfo", Shows("InfoBox"),
       Use::Click, [](Game& g) { g.Get<Tooltip>().CloseInfoBox(), g.Frames(1); }});
  add({"ReincarnationFeature", "ReincarnationInfoButton", "Tooltip.ClickReincarnationInfo: the guide's step 38",
       Saved("TutorialCount", Change::Rises), Use::Click, [](Game& g) {
         // The box is closed and the guide is put at the step that waits for this very press, so
         // the counter has to move on from 38.
         g.Get<Tooltip>().CloseInfoBox();
         g.Get<Tutorial>().TutorialCount = 38;
         g.Frames(1);
         g.Get<Tutorial>().CloseAllTutorial();  // its box would lie over the tab
       }});
  add({"ReincarnationFeature", "ReincarnationButton", "Reincarnation.ToggleVisibility",
       Shows("ReincarnationConfirmBox"), Use::Click, [](Game& g) {
         g.Get<Tooltip>().CloseInfoBox();
         // The guide is set to finished again, because the row before moved it on and its boxes
         // could lie over the button.
         g.Get<Tutorial>().TutorialCount = 100;
         g.Frames(1);
       }});
  // Cancels the confirmation that the row before opened; the box is part of the tab and stays up
  // between the rows.
  add({"ReincarnationFeature", "ReincarnationCancel", "CancelReincarnation.ToggleVisibility",
       Hides("ReincarnationConfirmBox")});
  // Last of the tab: the reincarnation sets the game's progress back, and the best stage falls
  // with it.
  add({"ReincarnationFeature", "ReincarnationAccept", "AcceptReincarnation.Reincarnate",
       Saved("MaxStage", Change::Falls), Use::Click, [](Game& g) { g.Click("ReincarnationButton"); }});

  // ---- the challenges ----
  auto gatesOpen = [](Game& g) {
    // Opens each gate that can keep a challenge from being chosen and makes sure that none is
    // running. It is called before each tile, since rows further down start a challenge and quit
    // it.
    ChooseChallenge& c = g.Get<ChooseChallenge>();
    c.SlavesMasterCondition = c.InSpiritusCondition = c.OPMCondition = c.NoReincCondition = c.RealEstateCondition = 1;
    g.Get<ExpShopSpecial>().ExpSpecialChallenge1 = 1;
    g.gm().ConjuringTotalLevel = 4000;
    g.Get<AcceptChallenge>().SecondChallengeCompletion = 1;
    g.Get<ReincarnationBonus>().TimeLoopCondition = 1;
    g.Get<PlazaPrestige>().ChaPerkI = 1;
    g.Get<GathCraftAchievement>().GatheringTotalLevelCurrent = 200;
    g.Get<AcceptChallenge>().CurrentChallenge = 0;
  };
  add({"ChallengeFeature", "ChallengeInfoButton", "Tooltip.ClickChallengeInfo", Shows("InfoBox"), Use::Click,
       [](Game& g) { g.Get<Tooltip>().CloseInfoBox(), g.Frames(1); }});
  add({"ChallengeFeature", "ChallengePage2Button", "ChooseChallenge.OpenPage2", Shows("ChallengePage2"), Use::Click,
       [](Game& g) { g.Get<Tooltip>().CloseInfoBox(), g.Frames(1); }});
  add({"ChallengeFeature", "ChallengePage1Button", "ChooseChallenge.OpenPage1", Shows("ChallengePage1")});
  for (const challenges::Row& c : challenges::Rows()) {
    const int id = c.id;
    const std::string tile = "Challenge" + std::string(c.select);
    auto onItsPage = [gatesOpen, tile](Game& g) {
      gatesOpen(g);
      g.Get<ChooseChallenge>().Dialog.shown = false;
      g.Frames(1);
      // The tiles are spread over two pages. When the tile does not show, the button of the other
      // page is the one to press, so the table does not say which page a challenge is on.
      if (!g.Shown(tile)) g.Click(g.Shown("ChallengePage1") ? "ChallengePage2Button" : "ChallengePage1Button");
    };
    add({"ChallengeFeature", tile, "ChooseChallenge.MouseOver(" + std::to_string(id) + ")",
         Words(
             "the details tell of the challenge", [](Game& g) { return g.Get<ChooseChallenge>().ChallengeText; },
             Change::Changes),
         Use::Hover, [onItsPage](Game& g) {
           onItsPage(g);
           g.Leave();
           // The pointer is taken off the tile and the text is set to "-", so pointing at it
           // enters it afresh and has to write the details.
           g.Get<ChooseChallenge>().ChallengeText = "-";
         }});
    add({"ChallengeFeature", tile, "ChooseChallenge.Select(" + std::to_string(id) + ")",
         Saved("ChallengeNumber", Change::Becomes, id), Use::Click, [onItsPage, id](Game& g) {
           onItsPage(g);
           // The challenges that count completions are set back to none, so a finished one is not
           // refused; the others have no such counter and are left as they are.
           if (challenges::IsRegular(id)) NoCompletions(g, id);
           g.Get<AcceptChallenge>().ChallengeNumber = 0;
         }});
  }
  add({"ChallengeFeature", "ChallengeStartButton", "ChooseChallenge.ClickStart", Shows("ChallengeDialogPanel"),
       Use::Click, [gatesOpen](Game& g) {
         gatesOpen(g);
         g.Get<ChooseChallenge>().Dialog.shown = false;
         // Start acts on the challenge last pointed at, so the first one is pointed at through the
         // manager. The dialog is closed beforehand, so the button has to open it.
         g.Get<ChooseChallenge>().MouseOver(1);
         g.Frames(1);
       }});
  add({"ChallengeFeature", "ChallengeCancel", "CancelChallenge.ToggleVisibility", Hides("ChallengeDialogPanel")});
  // From here the rows follow one course: the challenge is started, quitting is asked for,
  // cancelled, asked for again and confirmed. They have to stay together and in this order, as the
  // quit button needs a challenge under way.
  add({"ChallengeFeature", "ChallengeConfirm", "AcceptChallenge.GoInChallenge",
       Saved("CurrentChallenge", Change::Becomes, 1), Use::Click, [gatesOpen](Game& g) {
         gatesOpen(g);
         g.Get<ChooseChallenge>().Select(1);
         g.Frames(1);
       }});
  add({"ChallengeFeature", "ChallengeQuitButton", "AcceptChallenge.QuitChallenge", Shows("ChallengeQuitDialog")});
  add({"ChallengeFeature", "ChallengeQuitCancel", "AcceptChallenge.CancelQuitChallenge", Hides("ChallengeQuitDialog")});
  add({"ChallengeFeature", "ChallengeQuitConfirm", "AcceptChallenge.ConfirmQuitChallenge",
       Saved("CurrentChallenge", Change::Becomes, 0), Use::Click, [](Game& g) { g.Click("ChallengeQuitButton"); }});
  add({"ChallengeFeature", "ChallengeBoxClose", "AcceptChallenge.CloseChallengeBox", Hides("ChallengeBox"), Use::Click,
       [](Game& g) { g.Get<AcceptChallenge>().ChallengeBoxShown = true, g.Frames(1); }});
  // The retry is bought and off. Two frames pass before the button is used, so the purchase and
  // the state reach the screen.
  add({"ChallengeFeature", "ChallengeRetryButton", "AcceptChallenge.TurnIFRetryOnOff",
       Saved("IFRetryOnOff", Change::Becomes, 1), Use::Click, [](Game& g) {
         g.Get<SoulShop>().SoulIFChallengeRetry = 1;
         g.Get<AcceptChallenge>().IFRetryOnOff = 0;
         g.Frames(2);
       }});

  // ---- the classes and their talents ----
  // Every class open: each class at level 400, no class chosen, the popup closed.
  auto classesOpen = [](Game& g) {
    // Sets all classes to level 400, above the needs of each, and then has the locks worked out.
    // The popup is closed and the free change refilled, because the rows use up both.
    ClassesMain& c = g.Get<ClassesMain>();
    for (const classes::Row& r : classes::Rows()) c.LevelOf(r.id) = 400;
    c.CurrentMainClass = c.CurrentSubClass = 0;
    c.ChangeFreeCharge = 1;
    c.CloseChangeClass();
    c.ClassesLock();
    g.Frames(1);
  };
  for (const classes::Row& r : classes::Rows()) {
    const std::string button = "Classes" + std::string(r.part) + "Button";
    add({"ClassesFeature", button, "ClassesMain.Choose" + std::string(r.part), Shows("ClassesChangePopup"), Use::Click,
         classesOpen});
  }
  // A locked class's button tells the levels it needs: its first need one level short.
  const std::pair<classes::Id, const char*> lockedTexts[] = {
      {classes::kConjurer, "Battle Mage 50 & Druid 25"},
      {classes::kDemonist, "Battle Mage 100 & Druid 50 & Conjurer 35"},
      {classes::kBeastmaster, "Battle Mage 150 & Conjurer 100"},
      {classes::kAnimist, "Druid 75 & Demonist 225"},
      {classes::kMachinist, "Battlemage 250 & Conjurer 225 & Beastmaster 150"},
      {classes::kCultist, "Druid 150 & Demonist 250 & Animist 125"},
      {classes::kNecromancer, "Conjurer 250 & Beastmaster 325 & Machinist 175"},
  };
  for (const auto& [id, text] : lockedTexts) {
    const std::string part(classes::Of(id).part);
    // The first need is enough to lock the class. Its level is set one below what is asked, so a
    // need of 50 becomes 49: this also proves that the limit itself is where the table says.
    const classes::Need need = classes::Of(id).needs[0];
    add({"ClassesFeature", "Classes" + part + "Button", "ClassesTooltip.Click" + part + "Locked",
         TextBecomes("ClassesInfoText", text), Use::Click, [classesOpen, need](Game& g) {
           classesOpen(g);
           g.Get<ClassesMain>().LevelOf(need.cls) = need.level - 1;
           g.Get<ClassesMain>().ClassesLock();
           g.Frames(1);
         }});
  }
  // Returns a preparation that opens the popup through a class's button. The popup's own buttons
  // act on the class chosen there, so the class differs from row to row.
  auto picked = [classesOpen](std::string button) {
    return [classesOpen, button](Game& g) {
      classesOpen(g);
      g.Click(button);
    };
  };
  // The classes are stored by number from 1, with 0 for none: the conjurer is 3 and the demonist,
  // used for the second class below, 4.
  add({"ClassesFeature", "ClassesChangeFree", "ClassesMain.MainClassesFree",
       Saved("CurrentMainClass", Change::Becomes, 3), Use::Click, picked("ClassesConjurerButton")});
  add({"ClassesFeature", "ClassesChangeSoul", "ClassesMain.MainClassesSoul", Saved("ChangeSoulCost", Change::Rises),
       Use::Click, picked("ClassesDruidButton")});
  add({"ClassesFeature", "ClassesChangeSub", "ClassesMain.SubClasses", Saved("CurrentSubClass", Change::Becomes, 4),
       Use::Click, picked("ClassesDemonistButton")});
  add({"ClassesFeature", "ClassesChangeClose", "ClassesMain.CloseChangeClass", Hides("ClassesChangePopup"), Use::Click,
       picked("ClassesBattleMageButton")});
  add({"ClassesFeature", "ClassesTalentButton", "ClassesMain.ClassesTalentOpening", OpensTab("ClassesTalentFeature"),
       Use::Click, classesOpen});
  for (const classes::Row& r : classes::Rows()) {
    // No class is selected beforehand, so the button of each class has to bring its own number up.
    add({"ClassesTalentFeature", "Talent" + std::string(r.part) + "Button",
         "TalentTreeMain.Select" + std::string(r.part),
         Number(
             "the page shows the class's talents", [](Game& g) { return g.Get<TalentTreeMain>().CurrentClasses; },
             Change::Becomes, r.id),
         Use::Click, [](Game& g) { g.Get<TalentTreeMain>().CurrentClasses = 0; }});
  }
  // Points to spend: the nine classes at 400 give 36.
  auto talentsReady = [classesOpen](Game& g) {
    classesOpen(g);
    // The points are worked out again after the levels were raised, since they are derived from
    // them, and a class is then opened for the two upgrade buttons to act on.
    g.Get<TalentTreeMain>().TalentPointRefresh();
    g.Click("TalentConjurerButton");
  };
  add({"ClassesTalentFeature", "TalentActiveUpgradeButton", "TalentTreeMain.UpgradeActiveTalent",
       Saved("ConjurerActiveLevel", Change::Rises), Use::Click, talentsReady});
  add({"ClassesTalentFeature", "TalentPermaUpgradeButton", "TalentTreeMain.UpgradePermaTalent",
       Saved("ConjurerPermaLevel", Change::Rises), Use::Click, talentsReady});
  // The reset is possible once its timer stands at 0, and the press has to start it at its full
  // length.
  add({"ClassesTalentFeature", "TalentResetButton", "TalentTreeMain.ResetTalent",
       Saved("TalentTreeResetTime", Change::Becomes, 518400), Use::Click,
       [](Game& g) { g.Get<TalentTreeMain>().TalentTreeResetTime = 0; }});
  add({"ClassesTalentFeature", "TalentClassesButton", "ClassesMain.ClassesTalentOpening", OpensTab("ClassesFeature")});
  add({"ClassesTalentFeature", "TalentClassesButton", "ClassesMain.ClassesTalentOpening: the classes' own menu",
       Shows("BottomUtilityMenu")});

  // ---- the soul shop: the pages and their arrows, the 24 potion sizes and 47 items, the buy buttons ----
  // Shows the entry's sub-page: its page opened, then its sub-page stepped to from the first.
  auto showEntry = [](const std::string& entry, const char* pageButton) {
    return [entry, pageButton](Game& g) {
      SoulShopSwitchPage& sw = g.Get<SoulShopSwitchPage>();
      g.Click(pageButton);
      // The arrows of all three pages are pressed back to the first sub-page, those of the items
      // twice because they have three. Pressing an arrow at its end does no harm. From there the
      // loop goes forward, at most twice, until the entry shows.
      sw.ClickPotionLeftArrow(), sw.ClickItemLeftArrow(), sw.ClickItemLeftArrow(), sw.ClickIdlerLeftArrow();
      g.Frames(1);
      for (int k = 0; k < 2 && !g.Shown(entry); ++k) {
        sw.ClickPotionRightArrow(), sw.ClickItemRightArrow(), sw.ClickIdlerRightArrow();
        g.Frames(1);
      }
    };
  };
  auto selection = [](Game& g) { return static_cast<double>(g.Get<SoulShop>().CurrentBuy); };
  // The three page buttons follow each other in this order, so each opens from a page that is not
  // its own.
  add({"SoulShopFeature", "SoulShopItemPageButton", "SoulShopSwitchPage.OpenItem", Shows("MainItem")});
  add({"SoulShopFeature", "SoulShopIdlerPageButton", "SoulShopSwitchPage.OpenIdler", Shows("MainIdler")});
  add({"SoulShopFeature", "SoulShopPotionPageButton", "SoulShopSwitchPage.OpenPotion", Shows("MainPotion")});
  const std::tuple<const char*, const char*, const char*, const char*> arrows[] = {
      {"SoulShopPotionPageButton", "PotionRightArrow", "PotionLeftArrow", "SoulPotion"},
      {"SoulShopItemPageButton", "ItemRightArrow", "ItemLeftArrow", "SoulItem"},
      {"SoulShopIdlerPageButton", "IdlerRightArrow", "IdlerLeftArrow", "SoulIdler"}};
  for (const auto& [page, right, left, sub] : arrows) {
    // The left arrow shows only when there is a sub-page before the current one, so pressing it
    // until it is gone leads to the first. The row for the left arrow does the same and then goes
    // one to the right.
    add({"SoulShopFeature", right, std::string("SoulShopSwitchPage.Click") + right, Shows(std::string(sub) + "Two"),
         Use::Click, [page = std::string(page), left = std::string(left)](Game& g) {
           g.Click(page);
           while (g.Shown(left)) g.Click(left);
         }});
    add({"SoulShopFeature", left, std::string("SoulShopSwitchPage.Click") + left, Shows(std::string(sub) + "One"),
         Use::Click, [page = std::string(page), left = std::string(left), right = std::string(right)](Game& g) {
           g.Click(page);
           while (g.Shown(left)) g.Click(left);
           g.Click(right);  // on the second sub-page
         }});
  }
  for (const PotionSizeRow& size : PotionSizes()) {
    const std::string entry = SoulShopPanel::EntryName(size.handler);
    add({"SoulShopFeature", entry, "SoulShopTime." + std::string(size.handler),
         Number("the potion size is selected", selection, Change::Becomes, size.code), Use::Click,
         showEntry(entry, "SoulShopPotionPageButton")});
  }
  // The codes below 54 belong to the items' page and the rest to the idlers', which decides the
  // page button to press.
  for (const SoulItemRow& item : SoulItems()) {
    const std::string entry = SoulShopPanel::EntryName(item.handler);
    add({"SoulShopFeature", entry, "SoulShopTime." + std::string(item.handler),
         Number("the item is selected", selection, Change::Becomes, item.code), Use::Click,
         showEntry(entry, item.code < 54 ? "SoulShopItemPageButton" : "SoulShopIdlerPageButton")});
  }
  add({"SoulShopFeature", "BuyPotionButton", "SoulShopTime.ClickBuyPotion",
       Saved("SoulManaTimeQuantity1h", Change::Rises), Use::Click, [](Game& g) {
         // The potion page is opened first, since the buy and the use buttons sit on it. The size
         // is chosen through the manager, so these rows do not depend on the entries above.
         g.Click("SoulShopPotionPageButton");
         g.Get<SoulShop>().SST.Select(1);
         g.Frames(1);
       }});
  add({"SoulShopFeature", "UsePotionButton", "SoulShopTime.ClickUsePotion", Saved("SoulManaTime", Change::Rises),
       Use::Click, [](Game& g) {
         g.Click("SoulShopPotionPageButton");
         // One potion is put in stock, so using it does not rely on the purchase tested just
         // before.
         g.Get<SoulShop>().SoulManaTimeQuantity1h = 1;
         g.Get<SoulShop>().SST.Select(1);
         g.Frames(1);
       }});
  add({"SoulShopFeature", "BuyOthersButton", "SoulShopTime.ClickBuyOthers",
       Saved("BattlefieldTimeWarpLimit", Change::Rises), Use::Click, [](Game& g) {
         // An item that is bought once would leave its button idle at the next run; this one can
         // be bought again and again, so its limit rises whatever was bought before.
         g.Get<SoulShop>().SST.Select(60);  // Battlefield Time Warp sells without end
         g.Frames(1);
       }});
  add({"SoulShopFeature", "SoulShopInfoButton", "SoulShopTime.ClickSoulShopInfo",
       TextIncludes("SoulShopDescriptionText", "Souls are gained playing the game")});
  add({"SoulShopFeature", "SoulShopOfflinePotsButton", "SoulShopTime.ClickUseOffPots",
       Saved("OfflinePots", Change::Changes)});

  // ---- the trophy shop: the ten page buttons, the 158 trophies, the purchase ----
  for (int page = 1; page <= kTrophyPageCount; ++page) {
    add({"TrophyFeature", TrophyPanel::PageButtonName(page), "TrophyMain.OpenTrophyPage" + std::to_string(page),
         Shows(TrophyPanel::PageName(page)), Use::Click, [page](Game& g) {
           g.Get<TrophyMain>().OpenTrophyPage(page == 1 ? 2 : 1);
           g.Frames(1);
         }});
  }
  for (int k = 0; k < kTrophyCount; ++k) {
    const std::string title = TrophyTexts::Title(k);
    // The trophies' titles come from the game's own text table. Each trophy's page is opened
    // first, because its button shows there only.
    add({"TrophyFeature", TrophyPanel::ButtonName(k), "TrophyMain." + std::string(Trophy(k).handler),
         TextIncludes("TrophyDescriptionText", title), Use::Click, [k](Game& g) {
           g.Get<TrophyMain>().OpenTrophyPage(TrophyPage(k));
           g.Frames(1);
         }});
  }
  // The trophy's bonus is cleared and points are given, so the purchase has to bring it to 0.25.
  // The trophy is chosen through the manager and the page opened for the button's sake.
  add({"TrophyFeature", "TrophyPurchaseButton", "TrophyMain.ClickPurchase",
       Saved("Spell25Bonus", Change::Becomes, 0.25), Use::Click, [](Game& g) {
         TrophyMain& t = g.Get<TrophyMain>();
         t.TrophyPoint = 100;
         t.Spell25Bonus = 0;
         t.OpenTrophyPage(1);
         t.Select(0);
         g.Frames(1);
       }});
  // Last: the minion stays below the page's stage.
  add({"TrophyFeature", TrophyPanel::PageButtonName(10), "TrophyMain.OpenTrophyPage10: its stage not reached",
       DisabledInert(TrophyPanel::PageButtonName(10), "Opens at minion stage"), Use::Hover, [](Game& g) {
         // One stage below what the page asks for, worked out from the game's own table. It also
         // blocks a page opened through a direct call, which DisabledInert makes.
         g.gm().PetStage = TrophyPageStage(10) - 1;
         g.Frames(1);
       }});

  // ---- the daily tab and the event window ----
  auto dailyReady = [](Game& g) {
    // Puts the daily reward into the state of a new day. The count is set back and the timer has
    // run out; the two steps that follow do what the game does over two ticks, and the box is
    // closed so that it does not cover the button.
    DailyReward& d = g.Get<DailyReward>();
    d.DailyCount = d.DailyCountPlusOne = 0;
    d.DailyTimer = 0;
    d.DailyTime();  // the reset unlocks a day; the next step lifts the cover
    d.DailyTime();
    d.CloseDailyBox();
    g.Frames(1);
  };
  // The claim is tested twice from the same start: once for the count that rises and once for the
  // button that gives way to the cover.
  add({"DailyRewardFeature", "DailyClaimButton", "DailyReward.DailyClaim", Saved("DailyTotalClaim", Change::Rises),
       Use::Click, dailyReady});
  // Claimed, the cover's word takes the button's place.
  add({"DailyRewardFeature", "DailyClaimButton", "DailyReward.DailyClaim: the claimed cover in its place",
       Hides("DailyClaimButton"), Use::Click, dailyReady});
  add({"DailyRewardFeature", "DailyBoxOpenButton", "DailyReward.OpenDailyBox", Shows("DailyBox"), Use::Click,
       [](Game& g) {
         g.Get<DailyReward>().CloseDailyBox();
         g.Frames(1);
       }});
  add({"DailyRewardFeature", "DailyBoxCloseButton", "DailyReward.CloseDailyBox", Hides("DailyBox"), Use::Click,
       [](Game& g) {
         g.Get<DailyReward>().OpenDailyBox();
         g.Frames(1);
       }});
  const std::pair<const char*, const char*> eventBars[] = {{"CandyBarOneIncome", "UpgradeCandyOne"},
                                                           {"CandyBarTwoIncome", "UpgradeCandyTwo"},
                                                           {"CandyBarThreeIncome", "UpgradeCandyThree"}};
  // The bars are numbered from 0, their saved members and handlers by words, so both are listed in
  // the order of the bars.
  for (int bar = 0; bar < 3; ++bar) {
    add({"EventFeature", EventPanel::UpgradeName(bar), std::string("GameEvent.") + eventBars[bar].second,
         Saved(eventBars[bar].first, Change::Rises), Use::Click, [](Game& g) {
           g.Get<PetFighting>().EventCandy = 1000;
           g.Get<GameEvent>().CloseRewardBox();
           g.Frames(1);
         }});
  }
  // The candy is taken away, so no price can be paid. The reward box is closed too, as it would
  // lie over the button and the pointer could not reach it.
  add({"EventFeature", EventPanel::UpgradeName(0), "GameEvent.UpgradeCandyOne: a price the candy does not pay",
       DisabledInert(EventPanel::UpgradeName(0), "Not enough flakes"), Use::Hover, NothingPlaced([](Game& g) {
         g.Get<PetFighting>().EventCandy = 0;
         g.Get<GameEvent>().CloseRewardBox();
       })});
  add({"EventFeature", "EventRewardBoxOpenButton", "GameEvent.OpenRewardBox", Shows("RewardBox"), Use::Click,
       [](Game& g) {
         g.Get<GameEvent>().CloseRewardBox();
         g.Frames(1);
       }});
  add({"EventFeature", "EventRewardBoxCloseButton", "GameEvent.CloseRewardBox", Hides("RewardBox"), Use::Click,
       [](Game& g) {
         g.Get<GameEvent>().OpenRewardBox();
         g.Frames(1);
       }});

  // ---- the experience shop: the four pages, 27 buy buttons and their auto switches (a right click or a hold),
  // thirty specials and their buy button, ten unique upgrades ----
  add({"ExpShopFeature", "ExpShopMiscPageButton", "OpenCloseFeature.ExpShopMiscOpening", Shows("ExpShopMiscPage")});
  add({"ExpShopFeature", "ExpShopManaPageButton", "OpenCloseFeature.ExpShopManaOpening", Shows("ExpShopManaPage"),
       Use::Click, [](Game& g) {
         g.Get<OpenCloseFeature>().ExpShopMiscOpening();
         g.Frames(1);
       }});
  const char* expBonus[kExpLineCount] = {"ExpManaLimitBD", "ExpRefillBonusBD", "ExpPowerBonusBD"};
  const char* expAuto[kExpLineCount] = {"AutoCap", "AutoRef", "AutoPow"};
  for (int l = 0; l < kExpLineCount; ++l) {
    // The line's number finds its bonus and its automatic choice in the two lists above, so these
    // have to follow the order of the ExpLine enumeration.
    const auto line = static_cast<ExpLine>(l);
    for (int c = 1; c <= kAutoChoices; ++c) {
      const std::string button = ExpShopPanel::BuyName(line, c);
      auto mana = [](Game& g) {
        g.gm().CurrentExpBD = BigValue(1e30);
        g.Get<OpenCloseFeature>().ExpShopManaOpening();
        g.Frames(1);
      };
      add({"ExpShopFeature", button, "ExpShop.BuyChoice(" + std::to_string(l) + ", " + std::to_string(c) + ")",
           Saved(expBonus[l], Change::Rises), Use::Click, mana});
      // A right click and a long press lead to the same switch, the second being the way without a
      // right button. Both rows start with all three lines off, and the choice has to become the
      // number of the button pressed.
      add({"ExpShopFeature", button, "ExpShop.AutoSwitch(" + std::to_string(l) + ", " + std::to_string(c) + ")",
           Saved(expAuto[l], Change::Becomes, c), Use::RightClick, [mana](Game& g) {
             ExpShop& es = g.Get<ExpShop>();
             g.Get<SoulShop>().ExpAuto = 1;
             es.AutoCap = es.AutoRef = es.AutoPow = 0;
             mana(g);
           }});
      add({"ExpShopFeature", button, "ExpShop.AutoSwitch(" + std::to_string(l) + ", " + std::to_string(c) + ")",
           Saved(expAuto[l], Change::Becomes, c), Use::Hold, [mana](Game& g) {
             ExpShop& es = g.Get<ExpShop>();
             g.Get<SoulShop>().ExpAuto = 1;
             es.AutoCap = es.AutoRef = es.AutoPow = 0;
             mana(g);
           }});
    }
  }
  add({"ExpShopFeature", "ExpShopSpecialPageButton", "OpenCloseFeature.ExpShopSpecialOpening",
       Shows("ExpShopSpecialPage")});
  add({"ExpShopFeature", "ExpShopSpecial2PageButton", "OpenCloseFeature.ExpShopSpecial2Opening",
       Shows("ExpShopSpecial2Page")});
  for (const ExpSpecialRow& row : ExpSpecials()) {
    const int k = row.number;
    add({"ExpShopFeature", row.selector, "ExpShopSpecial.Select(" + std::to_string(k) + ")",
         Number(
             "the special is selected", [](Game& g) { return g.Get<ExpShopSpecial>().CurrentBuy; }, Change::Becomes, k),
         Use::Click, [page = row.page](Game& g) {
           // The specials are on two pages, and the row opens the one that the table gives.
           if (page == 1)
             g.Get<OpenCloseFeature>().ExpShopSpecialOpening();
           else
             g.Get<OpenCloseFeature>().ExpShopSpecial2Opening();
           g.Frames(1);
         }});
  }
  // The twenty-fifth special is chosen before the purchase, and its member has to rise. The
  // experience is set so high that no price the purchases before may have raised matters.
  add({"ExpShopFeature", "ExpShopBuyButton", "ExpShopSpecial.ClickBuyButton", Saved("SlimesVatsSlot", Change::Rises),
       Use::Click, [](Game& g) {
         g.gm().CurrentExpBD = BigValue(1e300);
         g.Get<OpenCloseFeature>().ExpShopSpecial2Opening();
         g.Get<ExpShopSpecial>().Select(25);
         g.Frames(1);
       }});
  for (int k = 1; k <= kUniqueCount; ++k) {
    add({"ExpShopFeature", ExpShopPanel::UniqueName(k), "ExpShop.BuyUnique(" + std::to_string(k) + ")",
         Saved("UniqueBought", Change::Becomes, k), Use::Click, [k](Game& g) {
           // The unique upgrades are bought in their order: number k can be bought when k - 1 are,
           // and the count then has to be k. Writing the count makes each row independent of the
           // others.
           g.Get<ExpShop>().UniqueBought = k - 1;
           g.gm().CurrentExpBD = BigValue(1e30);
           g.Get<OpenCloseFeature>().ExpShopMiscOpening();
           g.Frames(1);
         }});
  }

  // ---- the Dump Bump: twenty selectors, the quantity, buy and max buy, the bonus list and the reset window ----
  auto dumpWindow = [](Game& g) {
    g.Get<DumpResMain>().OpenDumpDump();
    g.Frames(1);
  };
  for (int p = 1; p <= kDumpResourceCount + kDumpBonusCount; ++p) {
    // The selectors run through both tables in one count from 1: below kFirstDumpBonus they are
    // resources, found at p - 1, and from there on bonuses, found at p - kFirstDumpBonus.
    const std::string& title = p < kFirstDumpBonus ? DumpResources()[static_cast<std::size_t>(p - 1)].title
                                                   : DumpBonuses()[static_cast<std::size_t>(p - kFirstDumpBonus)].title;
    add({"DumpDumpFeature", DumpPanel::SelectorName(p), "DumpResMain.Select(" + std::to_string(p) + ")",
         TextBecomes("MainTitleText", "<color=#FF3F39>" + title + "</color>"), Use::Click, dumpWindow});
  }
  add({"DumpDumpFeature", "QtyField", "DumpResMain.ChangeInput", Saved("QtyInputAmount", Change::Becomes, 3), Use::Type,
       dumpWindow, "3"});
  // Choosing comes after opening, since opening the window shows its first state again, and the
  // tokens are there to pay one step.
  add({"DumpDumpFeature", "DumpPurchaseButton", "DumpResMain.ClickDRPurchase", Saved("GoldDumpLevel", Change::Rises),
       Use::Click, [](Game& g) {
         DumpResMain& d = g.Get<DumpResMain>();
         d.OpenDumpDump();
         d.DumpToken = 100;
         d.Select(13);
         g.Frames(1);
       }});
  add({"DumpDumpFeature", "DumpBuyMaxButton", "DumpResMain.ClickDRBuyMax", Saved("ManaPowerDumpLevel", Change::Rises),
       Use::Click, [](Game& g) {
         DumpResMain& d = g.Get<DumpResMain>();
         d.OpenDumpDump();
         d.QtyInputAmount = 1;
         // Buying the maximum goes on step by step until the tokens no longer suffice, so a small
         // number of them keeps the loop short and shows that it ends.
         d.DumpToken = 10;  // four steps, then it stops
         d.Select(12);
         g.Frames(1);
       }});
  add({"DumpDumpFeature", "DumpBonusListButton", "DumpResMain.OpenBonusList", Shows("BonusListWindow"), Use::Click,
       dumpWindow});
  add({"DumpDumpFeature", "DumpBackButton", "DumpResMain.OpenDumpDump", Hides("BonusListWindow"), Use::Click,
       [](Game& g) {
         // The list is opened through the manager, so the back button has a window to close.
         g.Get<DumpResMain>().OpenBonusList();
         g.Frames(1);
       }});
  add({"DumpDumpFeature", "DumpResetButton", "DumpResMain.OpenReset", Shows("ResetWindow"), Use::Click, dumpWindow});
  add({"DumpDumpFeature", "DumpCloseResetButton", "DumpResMain.CloseReset", Hides("ResetWindow"), Use::Click,
       [](Game& g) {
         g.Get<DumpResMain>().OpenReset();
         g.Frames(1);
       }});
  add({"DumpDumpFeature", "DumpAcceptResetButton", "DumpResMain.AcceptReset", Saved("DumpResetTimer", Change::Rises),
       Use::Click, [](Game& g) {
         DumpResMain& d = g.Get<DumpResMain>();
         // The reset's timer is at 0, which allows it, and the press has to start it. Last of the
         // tab, as it sets the levels bought above back.
         d.DumpResetTimer = 0;
         d.OpenReset();
         g.Frames(1);
       }});

  // ---- the settings ----
  for (int i = 0; i < 4; ++i)
    add({"SettingsFeature", "WindowSize" + std::to_string(i), "SettingOnOff.SetResolution(" + std::to_string(i) + ")",
         Number(
             "the window takes the size", [](Game& g) { return g.windowSize; }, Change::Becomes, i)});
  for (int i = 0; i < 4; ++i) {
    // Another size is clicked first, so the mark has to move to this one. The row reads the
    // button's own mark; the rows before read the size that reached the window.
    const std::string other = "WindowSize" + std::to_string((i + 1) % 4);
    add({"SettingsFeature", "WindowSize" + std::to_string(i), "GameScreen.MarkWindowSize",
         Marked("WindowSize" + std::to_string(i)), Use::Click, [other](Game& g) { g.Click(other); }});
  }
  // The next format is chosen beforehand, with the first after the last. The saved number is then
  // asked to change and not to become i, as the stored value need not be the button's index.
  for (int i = 0; i < 3; ++i) {
    const std::string button = "NumberFormatButton" + std::to_string(i);
    const std::string other = "NumberFormatButton" + std::to_string((i + 1) % 3);
    add({"SettingsFeature", button, "SettingNumberFormat.SetFormat", Saved("NumberFormat", Change::Changes), Use::Click,
         [other](Game& g) { g.Click(other); }});
    add({"SettingsFeature", button, "SettingNumberFormat.Recolor: the chosen format", Marked(button), Use::Click,
         [other](Game& g) { g.Click(other); }});
  }
  for (int i = 0; i < 3; ++i) {
    const std::string button = "NotificationButton" + std::to_string(i);
    const std::string other = "NotificationButton" + std::to_string((i + 1) % 3);
    add({"SettingsFeature", button, "SettingNotifications.SetFormat", Saved("NotificationSpeed", Change::Changes),
         Use::Click, [other](Game& g) { g.Click(other); }});
    add({"SettingsFeature", button, "SettingNotifications.Recolor: the chosen speed", Marked(button), Use::Click,
         [other](Game& g) { g.Click(other); }});
  }
  add({"SettingsFeature", "FancyButton", "SettingOnOff.FancyOnOff", Saved("FancyOnOff", Change::Changes)});
  // From 2, owned and off, the switch has to go to 1. The settings' texts are refreshed after the
  // assignment, because the window is already open.
  add({"SettingsFeature", "DungeonAuto", "SettingOnOff.DungeonAutoOnOff", Saved("DungeonAuto", Change::Becomes, 1),
       Use::Click,
       [](Game& g) { g.Get<SoulShop>().DungeonAuto = 2, g.Get<SettingOnOff>().CurrentStates(), g.Frames(1); }});
  // The confirmation box stays open from this row to the next, which cancels it. The confirming
  // row therefore opens it once more.
  add({"SettingsFeature", "LoadOnlineButton", "SettingOnOff.LoadOnline", Shows("LoadOnlineConfirmationBox")});
  add({"SettingsFeature", "LoadOnlineCancelButton", "SettingOnOff.CloseConfirmationBox",
       Hides("LoadOnlineConfirmationBox")});
  add({"SettingsFeature", "LoadOnlineConfirmButton", "SettingOnOff.ConfirmLoadOnline (SaveManager.CloudLoad)",
       Hides("LoadOnlineConfirmationBox"), Use::Click, [](Game& g) { g.Click("LoadOnlineButton"); }});
  add({"SettingsFeature", "LoadOfflineButton", "SettingOnOff.LoadOffline", Shows("LoadOfflineConfirmationBox")});
  add({"SettingsFeature", "LoadOfflineCancelButton", "SettingOnOff.CloseConfirmationBox",
       Hides("LoadOfflineConfirmationBox")});
  add({"SettingsFeature", "LoadOfflineConfirmButton", "SettingOnOff.ConfirmLoadOffline (SaveManager.OfflineLoading)",
       Saved("TotalSoul", Change::Becomes, 1234), Use::Click, [](Game& g) {
         // The souls are saved as 1234 and then changed to 1 in memory. Loading has to bring 1234
         // back, which only the file written in between can supply.
         g.gm().TotalSoul = 1234;
         g.Get<SaveManager>().LocalNotExportSave();
         g.gm().TotalSoul = 1;
         g.Click("LoadOfflineButton");
       }});
  add({"SettingsFeature", "SavesButton", "the save box", Shows("SaveBox"), Use::Click, [](Game& g) {
         g.Frames(30);  // the reload's offline pass: its report window is closed as the player closes it
         g.CloseWindows("SettingsFeature");
       }});
  add({"SettingsFeature", "CloseSettingsButton", "OpenCloseFeature: close the settings", Hides("SettingsFeature"),
       Use::Click, [](Game& g) { g.Click("CloseSaveBoxButton"); }});
  add({"SettingsFeature", "ColorBlindButton", "AlchemyLab.ToggleColorBlindMode",
       Saved("ColorBlindMode", Change::Becomes, 1), Use::Click,
       [](Game& g) { g.Get<AlchemyLab>().ColorBlindMode = 0; }});
  // Below stage 50 the report is closed and the button says from when it opens. The row after it
  // needs the stage again and lifts it to at least 50.
  add({"SettingsFeature", "OfflineGainButton", "TimeSpanComponent.OpenOfflineGain: below minion stage 50",
       DisabledSaying("OfflineGainButton", "opens from minion stage 50"), Use::Hover, [](Game& g) {
         g.gm().PetStage = 10;
         g.Frames(1);
       }});
  // Last of the settings: the report opens over them, from stage 50 with no other test.
  add({"SettingsFeature", "OfflineGainButton", "TimeSpanComponent.OpenOfflineGain", Shows("OfflineGain"), Use::Click,
       [](Game& g) {
         g.gm().PetStage = std::max(g.gm().PetStage, 50.0);
         g.Frames(1);  // drawn enabled from the stage on
       }});

  // ---- the offline report ----
  add({"OfflineGain", "OfflineCloseButton", "TimeSpanComponent.CloseOfflineGain", Hides("OfflineGain")});

  // ---- the save box ----
  auto saveFiles = [](Game& g) { return static_cast<double>(g.Get<SaveManager>().localSavesWritten); };
  add({"SaveBox", "ManualSaveButton", "SaveManager.ManualSave (LocalNotExportSave)",
       Number("the save file is written", saveFiles, Change::Rises)});
  add({"SaveBox", "ExportButton",
       "SaveManager.ManualExport (LocalSave): the save file, then the \"Export File\" dialog",
       Shows(CanvasFileDialogs::kWindowName)});
  // Answers the dialog that the row before opened. It is still up, because the place returns at
  // once while the save box shows and closes nothing. The text is compared up to the file's name,
  // whose ending varies.
  add({"SaveBox", "FileDialogConfirm", "the export dialog's answer: SaveManager.RequestExport writes the file",
       TextIncludes("SaveBoxText", "Exported the save to /home/me/VORKSave-")});
  add({"SaveBox", "ManualSaveButton2", "SaveManager.ForceExportToClipBoard",
       TextBecomes("SaveBoxText", "The save string is on the clipboard.")});
  add({"SaveBox", "ImportClipboardButton", "SaveManager.ImportFromClipboard", Saved("TotalSoul", Change::Becomes, 4321),
       Use::Click, [](Game& g) {
         // The record is exported with 4321 souls and the game then set to 1, so the number can
         // only return through the import from the clipboard.
         g.gm().TotalSoul = 4321;
         g.scene->runtime->services().clipboard->SetText(g.Get<SaveManager>().GetExportData());
         g.gm().TotalSoul = 1;
       }});
  // Thirty frames let the import before it finish, as its offline pass would write over the
  // message. The pasted text is no save, so the box has to say why nothing was imported.
  add({"SaveBox", "ImportClipboardButton", "SaveManager.ImportFromClipboard: a pasted text that is no save",
       TextIncludes("SaveBoxText", "Not imported: "), Use::Click, [](Game& g) {
         g.Frames(30);  // the earlier import's offline pass
         g.scene->runtime->services().clipboard->SetText("no save at all");
       }});
  add({"SaveBox", "ImportFileButton", "SaveManager.LocalLoad: the \"Import File\" dialog",
       Shows(CanvasFileDialogs::kWindowName)});
  // The import dialog of the row before is still up and is closed through its own button. The
  // answer is then empty and nothing is loaded.
  add({"SaveBox", "FileDialogCancel", "the import dialog's cancel", Hides(CanvasFileDialogs::kWindowName)});
  // The reward can be claimed when its countdown is at 0; the next row sets it to 600 seconds and
  // expects the button to be idle.
  add({"SaveBox", "ExportRewardButton", "ExportReward.ClaimExportReward", Saved("TotalSoul", Change::Rises), Use::Click,
       [](Game& g) { g.Get<ExportReward>().SecToNextReward = 0, g.Frames(1); }});
  add({"SaveBox", "ExportRewardButton", "ExportReward.ClaimExportReward: the countdown running",
       DisabledInert("ExportRewardButton", "The next export reward comes in"), Use::Hover,
       [](Game& g) { g.Get<ExportReward>().SecToNextReward = 600, g.Frames(1); }});
  // Before a load has finished (its offline pass): drawn disabled, and a press writes nothing.
  for (const char* button : {"ManualSaveButton", "ExportButton", "ManualSaveButton2"})
    add({"SaveBox", button, std::string("SaveManager: ") + button + " while a load runs",
         DisabledInert(button, "The game is still loading"), Use::Hover, [](Game& g) {
           // The flag is what the manager clears during a load. It is set by hand here and stays
           // off, so the row that needs the buttons again turns it on itself.
           g.Get<SaveManager>().SaveButtonsInteractable = false;
           g.Frames(1);
         }});
  add({"SaveBox", "CloseSaveBoxButton", "the save box closes", Hides("SaveBox")});
  // Last of the box: the files stay unwritable.
  add({"SaveBox", "ManualSaveButton", "SaveManager.ManualSave: a save file that cannot be written says why",
       TextIncludes("SaveBoxText", "Not saved: Cannot write "), Use::Click, [](Game& g) {
         g.Get<SaveManager>().SaveButtonsInteractable = true;  // the load is over
         g.Frames(1);
         // The headless services keep their files in memory and can be told to refuse writing. The
         // cast is to a reference, so with another kind of file system it throws and does not go
         // on with real files. The refusal is not taken back, hence the place at the end.
         dynamic_cast<platform::MemoryFileSystem&>(*g.scene->runtime->services().files).FailWrites(true);
       }});

  // ---- the story book ----
  add({"StoryBook", "NextPageOn", "Story.StoryNextPage", Saved("CurrentStory", Change::Rises), Use::Click,
       [](Game& g) { g.Get<Story>().StoryLimit = 200, g.Get<Story>().StoryRefresh(), g.Frames(1); }});
  // Turns back the page that the row before turned on.
  add({"StoryBook", "PrevPageOn", "Story.StoryPreviousPage", Saved("CurrentStory", Change::Falls)});
  const char* numerals[] = {"I",  "II", "III", "IV",  "V",    "VI",  "VII", "VIII",
                            "IX", "X",  "XI",  "XII", "XIII", "XIV", "XV",  "XVI"};
  for (int k = 0; k < 16; ++k)
    add({"StoryBook", std::string("Chapter") + numerals[k], "Story.StoryChapter" + std::string(numerals[k]),
         Saved("CurrentStory", Change::Becomes, Story::Chapters()[static_cast<std::size_t>(k)].firstPage), Use::Click,
         [k](Game& g) {
           g.Get<Story>().StoryLimit = 200;
           g.Get<Story>().CurrentStory = k == 0 ? Story::Chapters()[1].firstPage : 1;
           g.Get<Story>().StoryRefresh();
           g.Frames(1);
         }});
  add({"StoryBook", "CloseStoryButton", "Story.CloseStoryBook", Hides("StoryBook")});

  // ---- the log window ----
  add({"DebugWindow", "DebugCopyButton", "DebugWindowManager.CopyButton",
       Words(
           "the clipboard holds the log", [](Game& g) { return g.scene->runtime->services().clipboard->GetText(); },
           Change::Includes, "a line of the log"),
       Use::Click, [](Game& g) { g.Get<DebugWindowManager>().Log("a line of the log"); }});
  // The log holds at least the line written for the copy row above, so emptying it is a change.
  add({"DebugWindow", "DebugClearButton", "DebugWindowManager.Clear",
       Words(
           "the log empties", [](Game& g) { return g.Get<DebugWindowManager>().LogText(); }, Change::Becomes, "")});
  add({"DebugWindow", "DebugCloseButton", "DebugWindowManager.ToggleVisible", Hides("DebugWindow")});

  // ---- the patch notes ----
  add({"PatchBox", "PatchDiscordButton", "PatchNote.DiscordLink", Number("the address opens", opened, Change::Rises)});
  add({"PatchBox", "PatchWikiButton", "PatchNote.WikiLink", Number("the address opens", opened, Change::Rises)});
  add({"PatchBox", "ClosePatchNoteButton", "PatchNote.ClosePatchNote", Hides("PatchBox")});

  // ---- the inventory ----
  add({"Inventory", "CharacterButton", "CharacterPanel.OpenClose", WindowOpens("CharacterWindow"), Use::Click,
       [](Game& g) {
         if (WindowOpen(g, "CharacterWindow")) g.Click("CloseCharacterButton");
       }});
  // The gem bag is shown first and the gear bag after it, so each is a change. The order also
  // leaves the gear bag open, which the cells of the next rows are in.
  add({"Inventory", "GemBagButton", "BagButton.OnPointerClick (the gem bag)", Shows("GemBagGrid")});
  add({"Inventory", "GearBagButton", "BagButton.OnPointerClick (the gear bag)", Shows("GearBagGrid")});
  // Option 1 sorts by zone. The caption is read from the manager, and the bags are laid out anew,
  // which is why the cell rows look for the helm's cell when they run.
  add({"Inventory", "InventorySortFilter", "InventoryScript.SelectSortFilter",
       Words(
           "the bags are laid out by zone", [](Game& g) { return g.Get<InventoryScript>().SortCaption(); },
           Change::Becomes, "Zone"),
       Use::Pick, nullptr, "1"});
  // The element's name here is only an example of the family; the cell that is clicked is the one
  // HelmCell finds after the preparation. The helm lies in the bag and nothing is selected, so the
  // first click can only select.
  add({"Inventory", "GearCell0", "SlotScript.OnPointerClick: the first click selects",
       Number(
           "the item is selected", [](Game& g) { return Flag(g.Get<InventoryScript>().selectedItem == &Helm(g)); },
           Change::Becomes, 1),
       Use::Click,
       [](Game& g) {
         WearHelm(g, false);
         g.Get<InventoryScript>().selectedItem = nullptr;
         g.Frames(1);  // the bags laid out
       },
       "", platform::Key::None, HelmCell});
  // The second click on the same cell. It has no preparation, as it needs the selection that the
  // row before made, and the cell is looked up anew.
  add({"Inventory", "GearCell0", "SlotScript.OnPointerClick: the second click wears",
       Number(
           "the helm is worn", [](Game& g) { return Flag(Helm(g).isEquipped()); }, Change::Becomes, 1),
       Use::Click, nullptr, "", platform::Key::None, HelmCell});
  add({"Inventory", "CharacterHead", "CharButton.OnPointerClick: takes the worn item off",
       Number(
           "the helm is taken off", [](Game& g) { return Flag(Helm(g).isEquipped()); }, Change::Becomes, 0),
       Use::RightClick, [](Game& g) {
         WearHelm(g, true);
         g.Get<InventoryScript>().selectedItem = &Helm(g);
       }});
  // A right click saves what is worn into the loadout, a left click wears it. The second row takes
  // the helm off first and so depends on the loadout saved by the first.
  add({"Inventory", "Loadout1Button", "InventoryScript.SaveLoadout(0)",
       Number(
           "the loadout holds the worn helm", [](Game& g) { return LoadoutFirstId(g, 0); }, Change::Becomes, kHelmId),
       Use::RightClick, [](Game& g) { WearHelm(g, true); }});
  add({"Inventory", "Loadout1Button", "InventoryScript.EquipLoadout(0)",
       Number(
           "the loadout's helm is worn", [](Game& g) { return Flag(Helm(g).isEquipped()); }, Change::Becomes, 1),
       Use::Click, [](Game& g) { WearHelm(g, false); }});
  add({"Inventory", "Loadout1Button", "LoadoutUnlocked.ShowLoadoutTooltip", Shows("LoadoutTooltipBox"), Use::Hover});
  for (int n = 2; n <= 10; ++n) {
    // The buttons count from 1 and the loadouts from 0, so the button of loadout 10 saves index 9.
    // Ten are unlocked by OpenEveryGate.
    const std::string b = "Loadout" + std::to_string(n) + "Button";
    add({"Inventory", b, "InventoryScript.SaveLoadout(" + std::to_string(n - 1) + ")",
         Number(
             "the loadout holds the worn helm", [n](Game& g) { return LoadoutFirstId(g, n - 1); }, Change::Becomes,
             kHelmId),
         Use::RightClick, [](Game& g) { WearHelm(g, true); }});
    add({"Inventory", b, "InventoryScript.EquipLoadout(" + std::to_string(n - 1) + ")",
         Number(
             "the loadout's helm is worn", [](Game& g) { return Flag(Helm(g).isEquipped()); }, Change::Becomes, 1),
         Use::Click, [](Game& g) { WearHelm(g, false); }});
  }
  add({"Inventory", "LoadoutNameField", "InventoryScript: the loadout's name",
       Words(
           "the loadout name is taken", [](Game& g) { return g.Get<InventoryScript>().LoadoutName.value_or("?"); },
           Change::Becomes, "Boss gear"),
       Use::Type, nullptr, "Boss gear"});
  // The character window is closed before the bag: the place still counts the player as there
  // while either of the two is open.
  add({"Inventory", "CloseCharacterButton", "CharacterPanel.OpenClose", WindowCloses("CharacterWindow")});
  add({"Inventory", "CloseBagButton", "InventoryScript.OpenClose", WindowCloses("BagWindow")});
  // Belongs to the adventure tab, where the dock button is, and so runs in that tab's Game. The
  // bag is closed first, because the button switches it over.
  add({"AdventureFeature", "InventoryDockButton", "InventoryScript.OpenClose", WindowOpens("BagWindow"), Use::Click,
       [](Game& g) {
         if (WindowOpen(g, "BagWindow")) g.Get<InventoryScript>().OpenClose();
       }});

  // ---- the slimes tab ----
  const std::string sl = "SlimesFeature";
  auto confirmShows = Shows("SlimesConfirmBox");
  add({sl, "SlimesToHaremButton", "WaifuMain.ToHarem(false)",
       Number(
           "the pit holds the companion", [](Game& g) { return double(Slimes(g).harem.size()); }, Change::Rises),
       Use::Click, SlimesReady});
  add({sl, "SlimesToMuseumButton", "WaifuMain.ToMuseum", confirmShows, Use::Click, SlimesReady});
  add({sl, "SlimesToAdventureButton", "WaifuMain.ToAdventure()", confirmShows, Use::Click, SlimesReady});
  // At the far stage of these rows the dismiss button leads to the recycle box and not to the
  // plain question that the museum and adventure buttons ask.
  add({sl, "SlimesDismissButton", "WaifuMain.DismissWaifu(): the recycle box from pet stage 625",
       Shows("SlimesRecycleBox"), Use::Click, SlimesReady});
  for (int k = 1; k <= 3; ++k)
    add({sl, "SlimesTraining" + std::to_string(k) + "Button", "WaifuMain.SetTraining(" + std::to_string(k) + ")",
         TextIncludes("SlimesConfirmText", "Permanent setting."), Use::Click, SlimesReady});
  // The goal is 1 for loyal, -1 for wild and 0 for none. Companion sets it to 0 before each row.
  add({sl, "SlimesLoyalButton", "WaifuMain.ToggleAngel",
       Number(
           "the goal becomes loyal", [](Game& g) { return double(Slimes(g).currentWaifu->PersonalityGoal); },
           Change::Becomes, 1),
       Use::Click, SlimesReady});
  add({sl, "SlimesAggressiveButton", "WaifuMain.ToggleDevil",
       Number(
           "the goal becomes wild", [](Game& g) { return double(Slimes(g).currentWaifu->PersonalityGoal); },
           Change::Becomes, -1),
       Use::Click, SlimesReady});
  add({sl, "SlimesInjectorButton", "WaifuMain.ExpInjection",
       Number(
           "the banked time is spent", [](Game& g) { return Slimes(g).OfflineTime; }, Change::Falls),
       Use::Click, [](Game& g) {
         SlimesReady(g);
         // The injector spends the time that was banked while the player was away, so some is put
         // there and has to fall.
         Slimes(g).OfflineTime = 100;
         g.Frames(1);
       }});
  // No time banked: the press still takes the levels the experience already covers (with no mood left the
  // companion's clock takes none).
  add({sl, "SlimesInjectorButton", "WaifuMain.ExpInjection: no time banked, levels earned",
       Number(
           "the slime reaches level 4", [](Game& g) { return static_cast<double>(Slimes(g).currentWaifu->Level); },
           Change::Becomes, 4),
       Use::Click, [](Game& g) {
         SlimesReady(g);
         WaifuMain& wm = Slimes(g);
         wm.OfflineTime = 0;
         wm.currentWaifu->Mood = 0;
         wm.currentWaifu->Level = 1;
         // Ten times the first level's cost is enough for several levels at once. The mood is 0,
         // so the companion's own clock adds nothing and the levels come from the press alone.
         wm.currentWaifu->Exp = 10 * WaifuMain::WaifuLevelCost(1);
         g.Frames(1);
       }});
  // Neither time nor experience is left, so the press could do nothing at all; both have to be
  // taken away, as either alone keeps the button live.
  add({sl, "SlimesInjectorButton", "WaifuMain.InjectionActs: no time banked, no level earned",
       DisabledSaying("SlimesInjectorButton", "No time away is banked"), Use::Hover, [](Game& g) {
         SlimesReady(g);
         WaifuMain& wm = Slimes(g);
         wm.OfflineTime = 0;
         wm.currentWaifu->Exp = 0;
         g.Frames(1);
       }});
  add({sl, "SlimesWant", "WaifuTooltip: the want's help", TextChanges("SlimesTooltipText"), Use::Hover, [](Game& g) {
         SlimesReady(g);
         g.Click("SlimesBedsTextBox");
       }});
  const std::pair<const char*, const char*> helpBoxes[] = {{"SlimesBedsTextBox", "SlimesPartyTextBox"},
                                                           {"SlimesPartyTextBox", "SlimesBedsTextBox"},
                                                           {"SlimesMuseumPercentTextBox", "SlimesBedsTextBox"},
                                                           {"SlimesMuseumSpaceTextBox", "SlimesBedsTextBox"}};
  for (const auto& [box, before] : helpBoxes)
    add({sl, box, "WaifuTooltip.OnClick", TextChanges("SlimesTooltipText"), Use::Click, [before = before](Game& g) {
           SlimesReady(g);
           g.Click(before);
         }});
  // The first seven wants are bought with one press and raise the mood from a half. The eighth
  // costs souls and opens a question first, which the two rows after this loop ask and answer.
  for (int k = 0; k < 7; ++k)
    add({sl, "SlimesWant" + std::to_string(k) + "Buy", "WantsButton.Buy (row " + std::to_string(k + 1) + ")",
         MoodRises(), Use::Click, SlimesReady});
  add({sl, "SlimesWant7Buy", "WantsButton.Buy: souls ask first", TextIncludes("SlimesConfirmText", "Spend Souls?"),
       Use::Click, SlimesReady});
  // Answers the question of the row before, whose box is still open. The mood has to rise only
  // now.
  add({sl, "SlimesConfirmYesButton", "WaifuMain.DismissWaifuConfirmed: the souls restore the mood", MoodRises()});
  add({sl, "SlimesConfirmNoButton", "WaifuMain.CancelDismiss", Hides("SlimesConfirmBox"), Use::Click, [](Game& g) {
         SlimesReady(g);
         Slimes(g).ToMuseum();
         g.Frames(1);
       }});
  add({sl, "SlimesPitButton", "WaifuMain.ToggleHarem", Shows("SlimesPitPanel"), Use::Click, SlimesReady});
  add({sl, "SlimesMuseumButton", "WaifuMain.ToggleMuseum", Shows("SlimesMuseumPanel"), Use::Click, SlimesReady});
  add({sl, "SlimesFrankenButton", "WaifuMain.ToggleFrankenSlime", Shows("SlimesPickerPanel"), Use::Click, SlimesReady});
  add({sl, "SlimesFeederButton", "WaifuMain.ToggleAutoFeederVisible", Shows("SlimesFeederPanel"), Use::Click,
       SlimesReady});
  add({sl, "SlimesFeederSwitch", "WaifuMain.ToggleAutoFeeder",
       Number(
           "the feeder is off", [](Game& g) { return double(g.Get<SoulShop>().AutoSlimeFeeder); }, Change::Becomes, 2),
       Use::Click, SlimesReady});
  // The feeder's fields, on its open panel: seven limits, the soul limit (asks first) and the trigger.
  auto feederOpen = [](Game& g) {
    SlimesReady(g);
    Slimes(g).ShowAutoFeeder(true);
    g.Frames(1);
  };
  // The limit's number in the enumeration is also the number of its field, so the element's name
  // is made from it. The soul limit and the trigger are the fields 7 and 8 and have rows of their
  // own.
  const AutoFeeder::Limit limits[] = {AutoFeeder::Gold,    AutoFeeder::Log,     AutoFeeder::Ore,  AutoFeeder::Gem,
                                      AutoFeeder::Sardine, AutoFeeder::Greedie, AutoFeeder::Slime};
  // Typed as "5k", which has to be read as 5,000: the row tests the field's reading of short forms
  // along with the storing.
  for (AutoFeeder::Limit l : limits)
    add({sl, "SlimesFeederField" + std::to_string(int(l)), "AutoFeeder.Set...Limit",
         Number(
             "the limit becomes 5,000", [l](Game& g) { return g.Get<AutoFeeder>().ValueOf(l); }, Change::Becomes, 5000),
         Use::Type, feederOpen, "5k"});
  add({sl, "SlimesFeederField7", "AutoFeeder.SetSoulLimit: asks first",
       TextIncludes("SlimesConfirmText", "Confirm Soul Use?"), Use::Type, feederOpen, "5000"});
  // 80 is typed and 0.75 has to come out, so the percentage is turned into a share and held to
  // what the feeder accepts.
  add({sl, "SlimesFeederField8", "AutoFeeder.SetSoulTriggerLimit",
       Number(
           "the trigger becomes 0.75", [](Game& g) { return g.Get<AutoFeeder>().soultriggerpercent; }, Change::Becomes,
           0.75),
       Use::Type, feederOpen, "80"});
  add({sl, "SlimesFeederCloseButton", "WaifuMain.ShowAutoFeeder(false)", Hides("SlimesFeederPanel"), Use::Click,
       feederOpen});
  // The pit's row: its click and its buttons.
  add({sl, "SlimesPitRow0", "WaifuDisplayItem: the row's click equips",
       Number("another companion is current", CurrentId, Change::Changes), Use::Click,
       [](Game& g) { Kept(g, false); }});
  add({sl, "SlimesPitRow0Equip", "WaifuDisplayItem.EquipSlime",
       Number("another companion is current", CurrentId, Change::Changes), Use::Click,
       [](Game& g) { Kept(g, false); }});
  add({sl, "SlimesPitRow0Dismiss", "WaifuDisplayItem.Dismiss", Shows("SlimesRecycleBox"), Use::Click,
       [](Game& g) { Kept(g, false); }});
  add({sl, "SlimesPitRow0Adventure", "WaifuDisplayItem.ToAdventure", confirmShows, Use::Click,
       [](Game& g) { Kept(g, false); }});
  add({sl, "SlimesMuseumRow0Dismiss", "WaifuMuseumItem.Dismiss", TextIncludes("SlimesConfirmText", "Recycle Slime?"),
       Use::Click, [](Game& g) { Kept(g, true); }});
  // The recycle box: the essence row, a bonus row each, yes and no.
  auto recycling = [](Game& g) {
    SlimesReady(g);
    WaifuData& w = *Slimes(g).currentWaifu;
    // Six bonuses with the ids 1 to 6, so all six choices of the box are filled and can be
    // pressed. The arrays are replaced whole, and the box is opened after that for this slime.
    w.BonusIDs = MakeNetArray(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6});
    w.BonusValue = MakeNetArray(std::vector<double>(6, 1.0));
    Slimes(g).RecycleV2(w.WaifuID);
    g.Frames(1);
  };
  auto recycleChoice = [](Game& g) { return double(Slimes(g).recycleSelection); };
  for (int j = 0; j < 6; ++j)
    add({sl, "SlimesRecycleChoice" + std::to_string(j), "SelectedBoxID.Selected",
         Number("the choice is the slot's", recycleChoice, Change::Becomes, j), Use::Click, recycling});
  // The essence is the choice -1, which may be the box's starting choice, so another one is
  // clicked first.
  add({sl, "SlimesRecycleEssence", "SelectedBoxID.Selected: the essence",
       Number("the choice is the essence", recycleChoice, Change::Becomes, -1), Use::Click, [recycling](Game& g) {
         recycling(g);
         g.Click("SlimesRecycleChoice2");
       }});
  add({sl, "SlimesRecycleYesButton", "WaifuMain.RecycleV2Confirmed",
       Number("the companion is recycled", CurrentId, Change::Becomes, -1), Use::Click, recycling});
  add({sl, "SlimesRecycleNoButton", "WaifuMain.CancelRecycle", Hides("SlimesRecycleBox"), Use::Click, recycling});
  // The franken-slime: a base from the picker, three points of one id and one of another for its four slots.
  auto picker = [](Game& g) {
    WaifuData& base = Kept(g, false);
    // A base for the franken-slime needs ancestry levels; 120 is enough for the four slots of
    // these rows. The points are three of one bonus and one of another, four in all.
    base.AncestryLevels = 120;
    WaifuMain& wm = Slimes(g);
    (*wm.frankenSlimeBonuses)[WaifuMain::GOLDDROP] = 3;
    (*wm.frankenSlimeBonuses)[WaifuMain::EXPGAIN] = 1;
    wm.ToggleFrankenSlime();
    g.Frames(1);
  };
  add({sl, "SlimesPickerRow0", "FrankenSlimeDisplayItem: the base", Shows("SlimesFrankenPanel"), Use::Click, picker});
  auto basePicked = [picker](Game& g) {
    picker(g);
    WaifuMain& wm = Slimes(g);
    wm.PickFrankenSlimeBase(wm.harem[0]->WaifuID);
    g.Frames(1);
  };
  auto points = [](Game& g) { return double(Slimes(g).FrankenPointsChosen()); };
  // A box per point: three for the first bonus and one for the second. Nothing is chosen when the
  // base is picked, so each box adds one.
  for (int k = 0; k < 2; ++k)
    for (int b = 1; b <= (k == 0 ? 3 : 1); ++b)
      add({sl, "SlimesFrankenPick" + std::to_string(k) + "Box" + std::to_string(b), "PickFrankenBonus.Toggled",
           Number("a point more is chosen", points, Change::Rises), Use::Click, basePicked});
  auto chosen = [basePicked](Game& g) {
    basePicked(g);
    WaifuMain& wm = Slimes(g);
    // Chooses all four points, 0 to 2 of the first bonus and 0 of the second, and fills the
    // essence that the creation costs, so the create button can be used.
    for (int b = 0; b < 3; ++b) wm.ToggleFrankenPick(0, b);
    wm.ToggleFrankenPick(1, 0);
    g.Get<SlimeAdventures>().SetPrestigePoints(1e30);
    g.Frames(1);
  };
  add({sl, "SlimesFrankenCreateButton", "WaifuMain.CreateButtonClicked", Shows("SlimesFrankenConfirmButton"),
       Use::Click, chosen});
  add({sl, "SlimesFrankenConfirmButton", "WaifuMain.CreateSlimeConfirmed",
       Number(
           "the base becomes a franken-slime", [](Game& g) { return double(Slimes(g).harem[0]->WaifuSOID); },
           Change::Becomes, 29),
       Use::Click, [chosen](Game& g) {
         chosen(g);
         Slimes(g).CreateButtonClicked();
         g.Frames(1);
       }});
  add({sl, "SlimesFrankenCloseButton", "WaifuMain.CloseFrankenslimeBonus", Hides("SlimesFrankenPanel"), Use::Click,
       basePicked});
  // The card's buttons without a companion in it, a training already done, and the adventure below its stage
  // (last: the minion stays below it): drawn disabled, and a press changes nothing.
  for (const char* button :
       {"SlimesToHaremButton", "SlimesToMuseumButton", "SlimesToAdventureButton", "SlimesDismissButton"})
    add({sl, button, std::string("WaifuMain: the card's ") + button + " without a companion",
         DisabledInert(button, "Choose one from the pit first"), Use::Hover, [](Game& g) {
           SlimesReady(g);
           Slimes(g).SetCurrentWaifu(nullptr);
           g.Frames(1);
         }});
  add({sl, "SlimesTraining1Button", "WaifuMain.SetTraining(1): a level already taken",
       DisabledInert("SlimesTraining1Button", "This training is done already"), Use::Hover, [](Game& g) {
         SlimesReady(g);
         // At level 2 the training of level 1 is already behind the slime, so taking it again is
         // refused.
         Slimes(g).currentWaifu->AggressiveTrainingLevel = 2;
         g.Frames(1);
       }});
  add({sl, "SlimesPitRow0Adventure", "WaifuDisplayItem.ToAdventure: below pet stage 275",
       DisabledInert("SlimesPitRow0Adventure", "The slime adventure opens at minion stage 275"), Use::Hover,
       [](Game& g) {
         Kept(g, false);
         // Stage 200 is under the 275 that the slime adventure asks for, and it is not raised
         // again, so this row closes the section.
         g.gm().PetStage = 200;
         g.Frames(1);
       }});

  // ---- the alchemy tab ----
  const std::string alch = "SlimesAlchemyFeature";
  StripRows(rows, alch, "SlimesAlchemy");
  auto alchemyReady = [](Game& g) { AlchemyReady(g); };
  auto alchemySlot = [](int k) {
    // The slots hold a colour's number, and -1 when empty. The first slot is read after each juice
    // button, as the mix is empty at the start.
    return [k](Game& g) { return double((*g.Get<AlchemyLab>().potionMix)[static_cast<std::size_t>(k)]); };
  };
  auto alchemyMixing = [](Game& g) { return double(g.Get<AlchemyLab>().Mixing); };
  for (int k = 0; k < 8; ++k)
    add({alch, AlchemyPanel::JuiceButton(k), "AlchemyLab.AddPotion(" + std::to_string(k) + ")",
         Number("the first slot takes the colour", alchemySlot(0), Change::Becomes, k), Use::Click, alchemyReady});
  for (int k = 0; k < 3; ++k)
    add({alch, AlchemyPanel::SlotButton(k), "AlchemyLab.ClearMix(" + std::to_string(k) + ")",
         Number("the slot empties", alchemySlot(k), Change::Becomes, -1), Use::Click, [](Game& g) {
           AlchemyReady(g).AddPotion(1);
           g.Get<AlchemyLab>().AddPotion(2);
         }});
  add({alch, "AlchemyExperimentButton", "AlchemyLab.Experiment",
       Number("an experiment runs", alchemyMixing, Change::Becomes, 1), Use::Click, alchemyReady});
  add({alch, "AlchemyCancelButton", "AlchemyLab.CancelMix", Number("the mix stops", alchemyMixing, Change::Becomes, 0),
       Use::Click, [](Game& g) { AlchemyReady(g).Experiment(); }});
  // 2 is owned and off; the press has to make it 1. The toggles below write the opposite state
  // first in the same way.
  add({alch, "AlchemyAutoExperimentToggle", "AlchemyLab.ToggleAutoExperiment",
       Number(
           "the lab assistant experiments", [](Game& g) { return double(g.Get<SoulShop>().SoulAutoExperiment); },
           Change::Becomes, 1),
       Use::Click, [](Game& g) {
         g.Get<SoulShop>().SoulAutoExperiment = 2;
         AlchemyReady(g);
       }});
  add({alch, "AlchemyColorChangeToggle", "AlchemyLab.ToggleHideColorChange",
       Number(
           "the colour changes leave the list", [](Game& g) { return double(g.Get<AlchemyLab>().ShowColorChange); },
           Change::Becomes, 0),
       Use::Click, [](Game& g) { AlchemyReady(g).ShowColorChange = true; }});
  add({alch, "AlchemyReverseWheelToggle", "AlchemyLab.ToggleWheel",
       Number(
           "the wheel turns the other way", [](Game& g) { return double(g.Get<AlchemyLab>().ReverseColor); },
           Change::Becomes, 1),
       Use::Click, [](Game& g) { AlchemyReady(g).ReverseColor = false; }});
  add({alch, "AlchemyBonusesButton", "AlchemyLab.OpenBonusesList", Shows("AlchemyBonusPanel"), Use::Click,
       alchemyReady});
  add({alch, "AlchemyRecipesButton", "AlchemyLab.OpenRecipesList", Shows("AlchemyRecipePanel"), Use::Click,
       [](Game& g) {
         AlchemyReady(g).OpenBonusesList();
         g.Frames(1);
       }});
  add({alch, "AlchemySortDropdown", "AlchemyLab.SortRecipes", Saved("AlchSortFilter", Change::Becomes, 1), Use::Pick,
       [](Game& g) { AlchemyReady(g).SortFilterDD = 0; }, "1"});
  add({alch, "AlchemyRecipeRow0", "RecipeListItem: the first colour change mixes",
       Number("a mix runs", alchemyMixing, Change::Becomes, 1), Use::Click, [](Game& g) {
         // The colour changes are shown and the list is rebuilt, so the first entry is such a
         // change, for which the juices are in stock. Its click has to start the mix.
         AlchemyReady(g).ShowColorChange = true;
         g.Get<AlchemyLab>().RebuildRecipeList();
         g.Frames(1);
       }});
  // Opens the question of a single upgrade, with the upgrade taken away first, so yes has
  // something to grant and no has a box to close.
  auto alchemyBox = [](Game& g) {
    AlchemyLab& lab = AlchemyReady(g);
    lab.UMuseumBonus = 0;
    lab.PrestigeWarningSpecial(SlimeRecipe(0, 0, 0, WaifuMain::UMUSEUM1, SlimeRecipe::RT_SPECIAL, 1, 5000));
    g.Frames(1);
  };
  add({alch, "AlchemyConfirmYesButton", "AlchemyLab.PrestigeConfirmed: the museum upgrade",
       Saved("UMuseumBonus", Change::Becomes, 1), Use::Click, alchemyBox});
  add({alch, "AlchemyConfirmNoButton", "AlchemyLab.CancelPrestige", Hides("AlchemyConfirmBox"), Use::Click,
       alchemyBox});
  add({alch, "AlchemyQueueText", "AlchemyLabTooltip.MouseOverQueue", TextIncludes("AlchemyTooltipText", "input box"),
       Use::Hover, alchemyReady});
  add({alch, "AlchemyMixButton", "AlchemyLabTooltip.ClickColorsVats",
       TextIncludes("AlchemyTooltipText", "current mixing progress"), Use::Click, alchemyReady});

  // ---- the slime adventure tab ----
  const std::string adv = "SlimesAdvFeature";
  auto advStage = [](Game& g) { return double(g.Get<SlimeAdventures>().CurrentStage); };
  // Stage 5 of 10 has room on both sides, so one preparation serves both arrows: down leads to 4
  // and up to 6.
  auto midStage = [](Game& g) {
    SlimeAdventures& sa = AdventureParty(g, 1);
    sa.MaxStage = 10;
    sa.CurrentStage = 5;
    g.Frames(1);
  };
  add({adv, "SlimeAdvPreviousButton", "SlimeAdventures.PreviousStage",
       Number("the stage goes down", advStage, Change::Becomes, 4), Use::Click, midStage});
  add({adv, "SlimeAdvNextButton", "SlimeAdventures.NextStage",
       Number("the stage goes up", advStage, Change::Becomes, 6), Use::Click, midStage});
  // The arrows' ends: the first stage, and the frontier not yet beaten.
  auto stageAt = [](std::int32_t current, std::int32_t max) {
    // Takes the current stage and the furthest one. At 1 of 10 there is nothing before and at 10
    // of 10 nothing beyond, so each call makes one arrow idle.
    return [current, max](Game& g) {
      SlimeAdventures& sa = AdventureParty(g, 1);
      sa.MaxStage = max;
      sa.CurrentStage = current;
      g.Frames(1);
    };
  };
  add({adv, "SlimeAdvPreviousButton", "SlimeAdventures.PreviousStage: at the first stage",
       DisabledInert("SlimeAdvPreviousButton", "Stage 1 is the first stage"), Use::Hover, stageAt(1, 10)});
  add({adv, "SlimeAdvNextButton", "SlimeAdventures.NextStage: at the frontier",
       DisabledInert("SlimeAdvNextButton", "Beat this stage to go further"), Use::Hover, stageAt(10, 10)});
  add({adv, "SlimeAdvAutoAdvanceButton", "SlimeAdventures.ToggleAdvance",
       Number(
           "auto advance is on", [](Game& g) { return double(g.Get<SoulShop>().SoulAutoAdvance); }, Change::Becomes, 1),
       Use::Click, [](Game& g) { AdventureParty(g, 1), g.Get<SoulShop>().SoulAutoAdvance = 2, g.Frames(1); }});
  add({adv, "SlimeAdvAutoPrestigeButton", "SlimeAdventures.ToggleAutoPrestige",
       Number(
           "auto prestige is on", [](Game& g) { return Flag(g.Get<SlimeAdventures>().AutoPrestige); }, Change::Becomes,
           1),
       Use::Click, [](Game& g) {
         AdventureParty(g, 1).PrestigesLeft = 3;
         // The automatic prestige is an upgrade of the alchemy lab and needs prestiges left for
         // the day, so both are given before the switch is pressed.
         g.Get<AlchemyLab>().UAutoPrestigeSlimes = 1;
         g.Frames(1);
       }});
  add({adv, "SlimeAdvPauseButton", "SlimeAdventures.TogglePause",
       Number(
           "the figures stop", [](Game& g) { return Flag(g.Get<SlimeAdventures>().PauseAnimation); }, Change::Becomes,
           1),
       Use::Click, [](Game& g) { AdventureParty(g, 1).PauseAnimation = false; }});
  add({adv, "SlimeAdvPauseButton", "SlimeAdventures.TogglePause: the button shows the paused state",
       TextBecomes("SlimeAdvPauseButton", "Pause"), Use::Click, [](Game& g) {
         AdventureParty(g, 1).PauseAnimation = false;
         g.Frames(1);
       }});
  auto prestigeReady = [](Game& g) {
    SlimeAdventures& sa = AdventureParty(g, 1);
    sa.PrestigesLeft = 3;
    // Some essence has to be waiting and some prestiges left, or the button would have nothing to
    // offer. The rows of the confirmation box go on from here.
    sa.SetNextPrestigePoints(50);
    g.Frames(1);
  };
  add({adv, "SlimeAdvPrestigeButton", "SlimeAdventures.SlimePrestige", Shows("SlimeAdvConfirmBox"), Use::Click,
       prestigeReady});
  auto prestigeBox = [prestigeReady](Game& g) {
    prestigeReady(g);
    g.Get<SlimeAdventures>().SlimePrestige();
    g.Frames(1);
  };
  add({adv, "SlimeAdvConfirmYesButton", "SlimeAdventures.DismissSlimeConfirmed: the prestige banks its essence",
       Number(
           "the essence rises", [](Game& g) { return g.Get<SlimeAdventures>().PrestigePoints(); }, Change::Rises),
       Use::Click, prestigeBox});
  add({adv, "SlimeAdvConfirmNoButton", "SlimeAdventures.CancelDismiss", Hides("SlimeAdvConfirmBox"), Use::Click,
       prestigeBox});
  auto upgradesOpen = [](bool open) {
    return [open](Game& g) {
      AdventureParty(g, 1).UpgradesWindowShown = open;
      g.Frames(1);
    };
  };
  add({adv, "SlimeAdvUpgradeButton", "SlimeAdventures.ToggleUpgradesWindow", Shows("SlimeAdvUpgradesWindow"),
       Use::Click, upgradesOpen(false)});
  add({adv, "SlimeAdvUpgradeButton", "SlimeAdventureTooltip.ClickUpgradeButton",
       TextIncludes("SlimeAdvTooltipText", "Gain Slime Essence"), Use::Click, upgradesOpen(false)});
  add({adv, "SlimeAdvUpgradesClose", "SlimeAdventures.HideUpgradesWindow", Hides("SlimeAdvUpgradesWindow"), Use::Click,
       upgradesOpen(true)});
  for (int k = 0; k < 6; ++k) {
    const int multi = SlimeAdventurePanel::kBuyMultis[static_cast<std::size_t>(k)];
    add({adv, SlimeAdventurePanel::BuyMultiButton(k), "SlimeAdventures.SetBuyMulti(" + std::to_string(multi) + ")",
         Saved("SlimeUpgradeBuyMulti", Change::Becomes, multi), Use::Click, [k, upgradesOpen](Game& g) {
           upgradesOpen(true)(g);
           // Another multiplier is set beforehand: 10 for the first button and 1 for the rest, so
           // the saved number has to change to the button's own.
           g.Get<SlimeAdventures>().BuyMulti = k == 0 ? 10 : 1;
         }});
    add({adv, SlimeAdventurePanel::UpgradeRow(k) + "Buy",
         "SlimePrestigeUpgrades.IncreaseLevel(" + std::to_string(k) + ")",
         Number(
             "the upgrade's level rises", [k](Game& g) { return g.Get<SlimeAdventures>().Level(k); }, Change::Rises),
         Use::Click, [upgradesOpen](Game& g) {
           upgradesOpen(true)(g);
           g.Get<SlimeAdventures>().BuyMulti = 1;
           g.Get<SlimeAdventures>().SetPrestigePoints(1e6);
           g.Frames(1);
         }});
    // The essence is taken away before the window is opened, so the upgrades are drawn for a price
    // that cannot be paid.
    add({adv, SlimeAdventurePanel::UpgradeRow(k) + "Buy",
         "SlimePrestigeUpgrades.IncreaseLevel(" + std::to_string(k) + "): no essence",
         DisabledInert(SlimeAdventurePanel::UpgradeRow(k) + "Buy", "Not enough Slime Essence"), Use::Hover,
         [upgradesOpen](Game& g) {
           g.Get<SlimeAdventures>().SetPrestigePoints(0);
           upgradesOpen(true)(g);
         }});
  }
  for (int k = 0; k < SlimeAdventurePanel::kSlots; ++k) {
    add({adv, SlimeAdventurePanel::PartyRow(k) + "Dismiss", "SlimePartyDisplayItem.Dismiss",
         TextIncludes("SlimeAdvConfirmText", "Recycle Slime?"), Use::Click,
         [k](Game& g) { AdventureParty(g, k + 1), g.Frames(1); }});
  }
  const std::array<std::string, 3> hovers[] = {
      {SlimeAdventurePanel::JuiceLabel(0), "MouseOverResources(0)", "slime juices"},
      {SlimeAdventurePanel::JuiceLabel(7), "MouseOverResources(7)", "slime juices"},
      {"SlimeAdvAutoAdvanceButton", "MouseOverAutoAdvance", "Auto Advance will move you"},
      {"SlimeAdvPartyLimitText", "MouseOverPartyLimit", "maximum size of your slime party"},
      {"SlimeAdvStageText", "MouseOverStage", "Higher stages have more health"},
      {"SlimeAdvBossHealthBar", "MouseOverBossHealth", "Boss health display"},
      {"SlimeAdvTimeBar", "MouseOverTimer", "how long you have to defeat"},
      {"SlimeAdvPrestigeCount", "MouseOverPrestigeLimit", "Number of prestiges left for today"},
      {"SlimeAdvPauseButton", "MouseOverPause", "Pause the animations"},
      {SlimeAdventurePanel::PartyRow(0), "MouseOverSlimeParty", "experience to level up"},
      {"SlimeAdvAutoPrestigeButton", "MouseOverAutoPrestige", "Automatically prestige"}};
  // All of them write into one text box, so the pointer is taken away first and has to enter the
  // element. The switches that the texts depend on are on, so the elements show.
  for (const auto& [element, handler, text] : hovers)
    add({adv, element, "SlimeAdventureTooltip." + handler, TextIncludes("SlimeAdvTooltipText", text), Use::Hover,
         [](Game& g) {
           AdventureParty(g, 1).PauseAnimation = false;
           g.Get<AlchemyLab>().UAutoPrestigeSlimes = 1;
           g.Get<SoulShop>().SoulAutoAdvance = 1;
           g.Leave();
           g.Frames(1);
         }});

  // ---- the slime lab tab ----
  const std::string slab = "SlimesLabFeature";
  StripRows(rows, slab, "SlimesLab");
  // Returns the lab so that a row can add its difference in the same line. It runs no frame: rows
  // whose button must be redrawn step one afterwards.
  auto slimeLabReady = [](Game& g) -> SlimeLab& {
    AlchemyLab& al = g.Get<AlchemyLab>();
    al.USlimeLab = al.USLExp = al.USLJuice = al.USLSlimeEssence = al.USLSlimeBonus = al.USLAlchemyBonus = 1;
    g.gm().SetManaInputBD(BigValue(10));
    SlimeLab& lab = g.Get<SlimeLab>();
    lab.CurrentSlimeFood = 1000;
    g.Get<FoodProd>().CurrentPetFood = 5e7;
    return lab;
  };
  static constexpr std::array<const char*, SlimeLab::kLabs> kLabNames = {
      "SliAttack", "SliExp", "SliJuice", "SliEssence", "SliSlimeBonus", "SliAlchemyBonus"};
  for (int k = 0; k < SlimeLab::kLabs; ++k) {
    auto food = [k](Game& g) { return g.Get<SlimeLab>().*SlimeLab::Labs()[static_cast<std::size_t>(k)].food; };
    const std::string card = SlimeLabPanel::LabCard(k);
    const std::string lab = kLabNames[static_cast<std::size_t>(k)];
    add({slab, card + "AddButton", "SlimeLab." + lab + "Add", Number("the lab's food rises", food, Change::Rises),
         Use::Click, [slimeLabReady](Game& g) {
           slimeLabReady(g);
           g.Frames(1);
         }});
    // The first lab opens with the tab itself and has no lock of its own here, so it is passed
    // over. The others lose their flag after slimeLabReady has set it.
    if (k > 0) {
      add({slab, card + "AddButton", "SlimeLab." + lab + "Add: a locked lab",
           DisabledInert(card + "AddButton", "Locked"), Use::Hover, [slimeLabReady, k](Game& g) {
             slimeLabReady(g);
             g.Get<AlchemyLab>().*SlimeLab::Labs()[static_cast<std::size_t>(k)].flag = 0;
             g.Frames(1);
           }});
    }
    add({slab, card + "LowerButton", "SlimeLab." + lab + "Lower", Number("the lab's food falls", food, Change::Falls),
         Use::Click, [slimeLabReady, k](Game& g) {
           slimeLabReady(g).*SlimeLab::Labs()[static_cast<std::size_t>(k)].food = 100;
           g.Frames(1);
         }});
    add({slab, card, "SlimeLab.MouseOver" + lab, TextIncludes("SlimeLabTooltipText1", "Current Bonus"), Use::Hover,
         [slimeLabReady](Game& g) {
           slimeLabReady(g).ResetTooltip();
           g.Leave();
           g.Frames(1);
         }});
  }
  auto slimeToMake = [](Game& g) { return g.Get<SlimeLab>().SlimeFoodInputValue; };
  // One slime food costs 10,000,000 pet food, and 5e7 are in stock, so the maximum is 5. The input
  // starts at 0.
  add({slab, "SlimeLabMaxButton", "SlimeLab.MaxSlimeFood",
       Number("the conversion takes all the pet food buys", slimeToMake, Change::Becomes, 5), Use::Click,
       [slimeLabReady](Game& g) { slimeLabReady(g).SlimeFoodInputValue = 0; }});
  add({slab, "SlimeLabConvertButton", "SlimeLab.ConvertFood", Saved("CurrentSlimeFood", Change::Rises), Use::Click,
       [slimeLabReady](Game& g) { slimeLabReady(g).MaxSlimeFood(); }});
  // 25,000,000 would make 2.5, and the field gives 2: from this side the conversion rounds down to
  // whole slime food. The other field, typed as 1.5, keeps the half and asks for 15,000,000.
  add({slab, "PetFoodInput", "SlimeLab.ModifyPetFoodInput",
       Number("25,000,000 pet food makes 2 slime food", slimeToMake, Change::Becomes, 2), Use::Type,
       [slimeLabReady](Game& g) { slimeLabReady(g); }, "25000000"});
  add({slab, "SlimeFoodInput", "SlimeLab.ModifySlimeFoodInput",
       Number(
           "1.5 slime food costs 15,000,000 pet food", [](Game& g) { return g.Get<SlimeLab>().PetFoodInputValue; },
           Change::Becomes, 15e6),
       Use::Type, [slimeLabReady](Game& g) { slimeLabReady(g); }, "1.5"});
  const std::array<std::string, 3> labHovers[] = {
      {"SlimeLabConvertButton", "MouseOverConvertButton", "Press the convert button"},
      {"PetFoodInput", "MouseOverPetFoodInput", "Enter how much pet food"},
      {"SlimeFoodInput", "MouseOverSlimeFoodInput", "Enter how much slime food"}};
  for (const auto& [element, handler, text] : labHovers)
    add({slab, element, "SlimeLab." + handler, TextIncludes("SlimeLabTooltipText1", text), Use::Hover,
         [slimeLabReady](Game& g) {
           slimeLabReady(g).ResetTooltip();
           g.Leave();
           g.Frames(1);
         }});

  // ---- the exit box ----
  add({"ExitBox", "ExitStayButton", "ExitGame.CloseExitBox", Hides("ExitBox"), Use::Click,
       [](Game& g) { g.Get<ExitGame>().ShowExitBox(), g.Frames(1); }});
  add({"ExitBox", "ExitSaveButton", "ExitGame.ExitSave",
       Number(
           "the game saves and quits", [](Game& g) { return Flag(g.scene->runtime->QuitRequested()); }, Change::Becomes,
           1),
       Use::Click, [](Game& g) {
         g.Get<ExitGame>().ShowExitBox();
         // The game has to have run for a while and the guide to be over for the save to be taken,
         // so both are written. The row reads the request to quit, which the headless runtime
         // records without ending the test.
         g.gm().GameStartedTime = 20;
         g.Get<Tutorial>().TutorialCount = 100;
         g.Frames(1);
       }});
  add({"ExitBox", "ExitQuitButton", "ExitGame.ExitNoSave",
       Number(
           "the game quits", [](Game& g) { return Flag(g.scene->runtime->QuitRequested()); }, Change::Becomes, 1),
       Use::Click, [](Game& g) { g.Get<ExitGame>().ShowExitBox(), g.Frames(1); }});

  // The chat window. Without a game server the in-chat part shows only when a row makes it so.
  add({"Frame", "ChatButton", "OpenCloseFeature.ChatOpening", Shows("ChatWindow")});
  // Puts the player into the chat without a login: the open button is hidden and the chat part
  // switched on. What a row adds through `more` comes after that, as switching the chat on may
  // reset its texts, and the frame draws the result.
  const auto inChat = [](std::function<void(ChatManager&)> more = nullptr) {
    return [more](Game& g) {
      ChatManager& c = g.Get<ChatManager>();
      c.Display.openButtonShown = false;
      c.SetChatActive(true);
      if (more) more(c);
      g.Frames(1);
    };
  };
  const auto input = [](Game& g) { return g.Get<ChatManager>().Display.input; };
  const auto lines = [](Game& g) { return static_cast<double>(g.Get<ChatManager>().Lines().size()); };
  add({"ChatWindow", "ChatLoginButton", "ChatManager.PressOpen",
       Words(
           "the open button says it is connecting",
           [](Game& g) { return g.Get<ChatManager>().Display.openButtonLabel; }, Change::Becomes, "Connecting"),
       Use::Click, [](Game& g) {
         // Back to the state before the login, with the open button up. The press then has to
         // change the button's label; nothing answers it, as there is no server.
         ChatManager& c = g.Get<ChatManager>();
         c.SetChatActive(false);
         c.Display.openButtonShown = true;
         c.EnableChat();
         g.Frames(1);
       }});
  add({"ChatWindow", "ChatLoginButton", "ChatManager.PressOpen: while it connects",
       DisabledInert("ChatLoginButton", "Connecting to the chat"), Use::Hover, [](Game& g) {
         ChatManager& c = g.Get<ChatManager>();
         c.SetChatActive(false);
         c.Display.openButtonShown = true;
         c.EnableChat();
         // The login is started through the manager, so the button is already waiting when the
         // pointer reaches it. A second press must not start another one.
         c.Login();
         g.Frames(1);
       }});
  // A command that the client handles itself, so a line appears without a server.
  add({"ChatWindow", "ChatSendButton", "ChatManager.SendClicked",
       Number("the command's line shows", lines, Change::Rises), Use::Click,
       inChat([](ChatManager& c) { c.Display.input = "/silence Bob"; })});
  add({"ChatWindow", "ChatInput", "ChatManager.HandleInput: Enter sends the line",
       Number("the command's line shows", lines, Change::Rises), Use::Type, inChat(), "/silence Bob"});
  add({"ChatWindow", "ChatHelpButton", "ChatManager.Help", Number("the help shows", lines, Change::Rises), Use::Click,
       inChat()});
  // As many rows as the lists show unscrolled (the pools' last row shows only while a list is scrolled:
  // WiringChat.TheListsScrollThroughEverythingAndLongLinesWrap).
  for (int k = 0; k < ChatPanel::kShownUsers - 1; ++k)
    add({"ChatWindow", "ChatUser" + std::to_string(k), "ChatManager.ClickUser: whisper to the user",
         Words("the input whispers", input, Change::Becomes, "/w U" + std::to_string(k) + " "), Use::Click,
         inChat([](ChatManager& c) {
           online::PlayerList list;
           // Names made from the number, so the button's own number tells whom the whisper has to
           // go to. The input is cleared, because the click writes the command into it.
           for (int n = 0; n < ChatPanel::kShownUsers - 1; ++n) list.players.push_back({"U" + std::to_string(n)});
           c.UpdatePlayers(list);
           c.Display.input.clear();
         })});
  for (int k = 0; k < ChatPanel::kShownRooms - 1; ++k)
    add({"ChatWindow", "ChatRoom" + std::to_string(k), "ChatManager.ClickRoom: join the room",
         Words("the input joins", input, Change::Becomes, "/r R" + std::to_string(k)), Use::Click,
         inChat([](ChatManager& c) {
           online::RoomList list;
           for (int n = 0; n < ChatPanel::kShownRooms - 1; ++n) list.rooms.push_back({"R" + std::to_string(n), "", 1});
           c.UpdateRooms(list);
         })});
  for (int k = 0; k < ChatPanel::kShownLines - 1; ++k)
    add({"ChatWindow", "ChatLine" + std::to_string(k), "ChatManager.ClickLine: copy the line",
         Words(
             "the clipboard holds the line", [](Game& g) { return g.scene->runtime->services().clipboard->GetText(); },
             Change::Becomes, "line <" + std::to_string(k) + ">"),
         Use::RightClick, inChat([](ChatManager& c) {
           // The lines hold angle brackets on purpose: what lands on the clipboard has to be the
           // text as it was sent, and not the marked-up form that the list shows.
           c.ClearChat();
           for (int n = 0; n < ChatPanel::kShownLines - 1; ++n)
             c.Received({"Bob", "line <" + std::to_string(n) + ">", 0});
         })});
  // Leaving hides the part for those who are logged in; the window itself stays and is hidden by
  // the next row.
  add({"ChatWindow", "ChatLeaveButton", "ChatManager.CloseChat", Hides("ChatLoggedInPanel"), Use::Click, inChat()});
  add({"ChatWindow", "ChatHideButton", "ChatManager.ToggleChat", Hides("ChatWindow")});

  return rows;
}

const std::vector<Row>& Rows() {
  // Built once and shared by all tests of this program. The rows hold no game: their functions get
  // it as an argument, so the same table serves each new Game.
  static const std::vector<Row> rows = MakeRows();
  return rows;
}

// ==== the checks ============================================================================================

const Place* FindPlace(const std::string& name) {
  // The places are few and looked up once per test, so a plain search is enough. Null means that a
  // row names a place that is not in the list, which RowsPerPlace reports.
  for (const Place& p : Places())
    if (p.name == name) return &p;
  return nullptr;
}

bool IsKeyRow(const Row& r) { return r.use == Use::Key || r.use == Use::ShiftKey; }

// Whether the element answers the use at all: the handler the row's use reaches.
bool HasHandler(ui::Element& e, Use use) {
  // Wants is called with its class named, so overrides in buttons, fields and the like are not
  // asked: what counts is a handler bound on this element, not what its kind of control answers by
  // nature. A hover is answered by a bound tooltip as well, and a right click arrives as a click
  // event.
  switch (use) {
    case Use::Hover: return e.Element::Wants(ui::PointerEventType::Enter) || !e.Tooltip().empty();
    case Use::Leave: return e.Element::Wants(ui::PointerEventType::Exit);
    case Use::RightClick: return e.Element::Wants(ui::PointerEventType::Click);
    case Use::Hold: return e.Element::Wants(ui::PointerEventType::Down);
    default: break;
  }
  // A button may be bound through its own action or through a click handler on the element; either
  // will do. The other controls have one kind of change handler each, and a field may use the end
  // of the edit or each change.
  if (auto* b = dynamic_cast<ui::Button*>(&e))
    return static_cast<bool>(b->OnClick()) || e.Element::Wants(ui::PointerEventType::Click);
  if (auto* t = dynamic_cast<ui::Toggle*>(&e)) return static_cast<bool>(t->onValueChanged);
  if (auto* d = dynamic_cast<ui::Dropdown*>(&e)) return static_cast<bool>(d->onValueChanged);
  if (auto* sl = dynamic_cast<ui::Slider*>(&e)) return static_cast<bool>(sl->onValueChanged);
  if (auto* f = dynamic_cast<ui::InputField*>(&e)) return f->onEndEdit || f->onValueChanged;
  return e.Element::Wants(ui::PointerEventType::Click) || e.Element::Wants(ui::PointerEventType::Down);
}

// Runs one row in the game as it is; empty when the control did what its row says, else why not.
std::string RunRow(Game& g, const Place& place, const Row& r) {
  // The steps build on each other: go to the place, prepare, return if the preparation led away,
  // find and test the element, read, use, read again. Each early return names the first thing that
  // failed, and later steps rely on it, as none of them tests the element again.
  if (!place.open(g)) return "the player cannot reach " + place.name;
  if (r.arrange) r.arrange(g);
  // The preparation may have left the place, for instance to save a loadout or close a window.
  // Opening it again must not undo the preparation, which is why the places do little when the
  // player is still there.
  if (!place.here(g) && !place.open(g)) return "the player cannot get back to " + place.name;
  ui::Element* e = nullptr;
  if (!IsKeyRow(r)) {
    // Asked only now, after the preparation, because it may have moved the item whose cell is
    // wanted.
    const std::string name = r.locate ? r.locate(g) : r.element;
    e = g.Find(name);
    if (e == nullptr) return "there is no element " + name;
    if (!g.Shown(name)) return name + " does not show";
    ui::Element* hit = g.Reaches(*e);
    // The click may land on a child, such as the caption in a button, which counts as the element
    // itself. Anything else lies over it, and the message names it.
    if (hit == nullptr || !e->Contains(hit))
      return "a click on " + name + " reaches " + (hit != nullptr ? hit->Name() : std::string("nothing"));
    if (!HasHandler(*e, r.use)) return name + " has no handler";
  }
  if (r.use == Use::Leave) {
    // The pointer has to be on the element for a leave to happen. The frame comes before the first
    // reading, so that reading sees the tooltip open.
    g.Hover(*e);
    g.Frames(1);
  }
  // Read after the preparation and the tests, so the change is that of the use alone. For
  // DisabledInert this reading already presses the handler once.
  const Reading before = r.effect.read(g);
  switch (r.use) {
    case Use::Click: g.Click(*e); break;
    case Use::RightClick: g.Click(*e, ui::PointerButton::Right); break;
    case Use::Hold: g.Hold(*e); break;
    case Use::ShiftClick:
      g.input().PressKey(platform::Key::LeftShift);
      g.Frames(1);
      g.Click(*e);
      g.Frames(1);
      g.input().ReleaseKey(platform::Key::LeftShift);
      break;
    case Use::Hover: g.Hover(*e); break;
    case Use::Leave: g.Leave(); break;
    case Use::Type:
      // The element must be an input field: the cast is not tested, so a row with Use::Type may
      // only name one.
      if (!g.Type(*static_cast<ui::InputField*>(e), r.input)) return "a click on " + r.element + " does not focus it";
      break;
    case Use::Pick: {
      auto* d = dynamic_cast<ui::Dropdown*>(e);
      if (d == nullptr) return r.element + " is no dropdown";
      g.Click(*d);
      // The first click opens the list; the option is then clicked at the middle of its box, as a
      // player would. The box is computed from the canvas height and is valid only while the list
      // is expanded, which is tested together with the range of the index.
      const int option = std::stoi(r.input);
      if (!d->IsExpanded() || option >= static_cast<int>(d->Options().size())) return r.element + " shows no options";
      const ui::Box box = d->OptionBox(option, g.canvas().Size().y);
      g.canvas().ClickAt({box.x + box.w / 2, box.y + box.h / 2});
      break;
    }
    case Use::Key: g.Key(r.key); break;
    case Use::ShiftKey: g.Key(r.key, true); break;
  }
  // Two frames let the managers take the change and the screen draw it before the second reading.
  g.Frames(2);
  const Reading after = r.effect.read(g);
  const std::string wrong = Judge(r.effect, before, after);
  return wrong.empty() ? std::string() : r.effect.says + ": it " + wrong;
}

class Wiring : public ::testing::TestWithParam<std::string> {};

TEST_P(Wiring, EveryBoundControlDoesWhatItsRowSays) {
  const Place& place = *FindPlace(GetParam());
  // One Game for all rows of the place, so they run on each other's results in the order of the
  // table. EXPECT lets the rest run on after a failure, though rows that build on the failed one
  // may fail with it.
  Game g;
  int used = 0;
  for (const Row& r : Rows()) {
    if (r.place != place.name) continue;
    ++used;
    const std::string wrong = RunRow(g, place, r);
    EXPECT_TRUE(wrong.empty()) << place.name << ": " << r.element << " (" << r.operation << "): " << wrong;
  }
  // A place without rows would pass without having tested anything, so that is a failure of its
  // own.
  EXPECT_GT(used, 0) << "no rows for " << place.name;
}

// The names become the parameters of the test, and the generator below uses them as the test's
// suffix, so one place can be run alone by a filter.
std::vector<std::string> PlaceNames() {
  std::vector<std::string> names;
  for (const Place& p : Places()) names.push_back(p.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Places, Wiring, ::testing::ValuesIn(PlaceNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// ---- every control on the built screens: a handler, and a row ----

// The clickable elements that answer no click, each with the reason. Keep it empty: a control without an
// operation is drawn as a label.
const std::map<std::string, std::string>& WithoutHandler() {
  static const std::map<std::string, std::string> none = {};
  return none;
}

// What looks like a control: buttons, toggles, dropdowns, fields, sliders that follow the pointer, and any
// element that takes the pointer with a click, press or hover of its own (map places, cells, tiles, titles).
bool LooksClickable(ui::Element& e) {
  if (dynamic_cast<ui::Button*>(&e) || dynamic_cast<ui::Toggle*>(&e) || dynamic_cast<ui::Dropdown*>(&e) ||
      dynamic_cast<ui::InputField*>(&e))
    return true;
  // A slider that only shows a value takes no pointer and is no control, so it needs no handler
  // and no row.
  if (auto* s = dynamic_cast<ui::Slider*>(&e)) return s->interactable;
  // Plain elements count when they take the pointer and have a click or press of their own. An
  // element with a handler that does not take the pointer cannot be reached and is passed over.
  return e.pointerTarget &&
         (e.Element::Wants(ui::PointerEventType::Click) || e.Element::Wants(ui::PointerEventType::Down));
}

// The pre-loader's buttons are bound in the pre-loader scene: PreLoaderControls has its own test there.
bool OutsideTheGameScene(const ui::Element& e) { return e.Name() == "PreLoader" || e.Name() == "FileDialog"; }

void Collect(ui::Element& e, std::vector<ui::Element*>& out) {
  // Returns before the children are visited, so everything inside such an element is left out with
  // it.
  if (OutsideTheGameScene(e)) return;
  // Parents are taken before their children, and hidden elements too: nothing here asks whether an
  // element shows, so closed windows and tabs that were not opened are checked as well.
  if (LooksClickable(e)) out.push_back(&e);
  for (const auto& child : e.Children()) Collect(*child, out);
}

TEST(WiringCheck, EveryClickableElementOfTheBuiltScreensHasAHandler) {
  Game g;
  std::vector<ui::Element*> controls;
  Collect(g.canvas(), controls);
  std::vector<std::string> without;
  for (ui::Element* e : controls) {
    const bool handled = HasHandler(*e, Use::Click);
    // The element's name is the key of the exceptions, so two elements of one name share an entry.
    if (!handled && !WithoutHandler().count(e->Name())) without.push_back(e->Name());
  }
  EXPECT_TRUE(without.empty()) << "clickable, and no handler: " << ::testing::PrintToString(without);
  // Keeps the list of exceptions current: an entry whose element no longer exists fails the test
  // and has to be removed.
  for (const auto& [name, why] : WithoutHandler()) EXPECT_NE(g.Find(name), nullptr) << name << " is listed but gone";
}

// Family members the table covers by a first and a last member (the inventory's cells).
bool CoveredByFamily(const std::string& name) {
  // The cells of the bags (GearCell0's rows), the character window's slots (CharacterHead's) and the buttons of
  // the legacy third and fourth bags (the gear and gem bags' rows): one handler each, by cell.
  for (const char* family : {"GearCell", "GemCell", "BagButton"})
    if (name.rfind(family, 0) == 0) return true;
  // The chat lists' pooled rows: the last of each shows only while its list is scrolled
  // (WiringChat.TheListsScrollThroughEverythingAndLongLinesWrap clicks one).
  for (const char* pool : {"ChatLine", "ChatUser", "ChatRoom"})
    if (name.rfind(pool, 0) == 0 &&
        name.find_first_not_of("0123456789", std::string_view(pool).size()) == std::string::npos)
      return true;
  // The character window's slots all begin with this word, as do its button and the window itself.
  // These two are excluded, so that they need rows of their own.
  return name.rfind("Character", 0) == 0 && name != "CharacterButton" && name != "CharacterWindow";
}

TEST(WiringCheck, EveryControlWithAHandlerHasARow) {
  Game g;
  std::set<std::string> rowed;
  // Only the names are compared, whatever the place and the use: one row is enough for a control
  // to count as covered. Rows that find their element at run time are entered by the name they are
  // written with.
  for (const Row& r : Rows()) rowed.insert(r.element);
  std::vector<ui::Element*> controls;
  Collect(g.canvas(), controls);
  // A set, so a name that several elements share is reported once and the list comes out in order.
  std::set<std::string> missing;
  for (ui::Element* e : controls)
    if (!rowed.count(e->Name()) && !CoveredByFamily(e->Name()) && !WithoutHandler().count(e->Name()))
      missing.insert(e->Name());
  EXPECT_TRUE(missing.empty()) << missing.size()
                               << " controls have no row in the wiring table: " << ::testing::PrintToString(missing);
}

// ---- the pre-loader: its own scene ----

// A server that answers the start-up with an online save (and takes online saves without an answer).
struct SavesServer final : online::ServerClient {
  std::string save;
  // Says yes to each question about the connection, so the start-up takes the online path without
  // waiting. The answers come within the call itself and not in a later frame.
  bool Configured() const override { return true; }
  bool Connected() const override { return true; }
  bool Authenticated() const override { return true; }
  std::string Credentials() const override { return {}; }
  void CheckReachable(std::function<void(bool)> done) override { done(true); }
  // The save is dropped and the callback is not called, so code that waits for the answer stays
  // waiting.
  void CloudSave(const std::string&, std::function<void(bool)>) override {}
  void RequestSave(std::function<void(online::OnlineAnswer)> answer) override {
    answer({online::OnlineAnswer::Kind::SaveFile, save});
  }
};

// The pre-loader as the desktop starts it, on the headless screen, with a local save (77 lifetime souls) and an
// online one (88) found, shown and preselected.
struct PreLoaderGame {
  // The runtime is declared after the canvas and the screen, since its objects draw on them. The
  // destructor lets it go first for the same reason.
  ui::Canvas canvas;
  screen::GameScreen screen{canvas, TabPanels()};
  std::unique_ptr<platform::Runtime> runtime = std::make_unique<platform::Runtime>(platform::MakeHeadlessServices(3));

  PreLoaderGame(const std::string& local, const std::string& online) {
    // The order matters here: the runtime is made the current one before any object is created,
    // the driver is kept alive over the change of scenes, and the file and the server are in place
    // before the pre-loader starts and looks for them.
    platform::Runtime::SetCurrent(runtime.get());
    auto* driver = runtime->CreateObjectWith<screen::GameScreenDriver>("GameScreen", screen);
    runtime->DontDestroyOnLoad(driver->gameObject());
    runtime->services().files->WriteText("VORKSave.txt", local);
    auto server = std::make_unique<SavesServer>();
    server->save = online;
    online::ServerLink::Of(*runtime).SetClient(std::move(server));
    GameScene::Register(*runtime);
    runtime->LoadScene(GameScene::kPreLoaderSceneName);
    // 120 steps of a thirtieth of a second are four seconds, enough for both saves to be found and
    // shown.
    for (int k = 0; k < 120; ++k) runtime->Step(1.0f / 30);
  }
  ~PreLoaderGame() { runtime.reset(); }
  bool Shown(std::string_view name) {
    const ui::Element* e = canvas.Find(name);
    return e != nullptr && e->ActiveInHierarchy() && e->EffectiveAlpha() > 0;
  }
  // The button's click, as the pointer gives it; empty when it was there, answered and reached.
  std::string Click(std::string_view name) {
    // Unlike Game::Click this reports why a click cannot work, in words, and presses only when the
    // button shows, has a handler and is what the pointer hits.
    auto* b = canvas.FindAs<ui::Button>(name);
    if (b == nullptr || !Shown(name)) return std::string(name) + " does not show";
    if (!b->OnClick()) return std::string(name) + " has no handler";
    canvas.Layout();
    const ui::Box box = b->WorldBox();
    const ui::Vec2 at{box.x + box.w / 2, box.y + box.h / 2};
    if (ui::Element* hit = canvas.HitTest(at); hit == nullptr || !b->Contains(hit))
      return "a click on " + std::string(name) + " reaches " + (hit != nullptr ? hit->Name() : std::string("nothing"));
    canvas.ClickAt(at);
    // Ninety steps are three seconds, in which the game scene is loaded and the chosen save is
    // taken over.
    for (int k = 0; k < 90; ++k) runtime->Step(1.0f / 30);  // the scene change and the load
    return {};
  }
  // The lifetime souls of the game scene's hub, once it runs.
  double GameSouls() {
    // Before the game scene runs there is no game manager, and the answer is -1. The row of a new
    // game expects 0, so the two cannot be confused.
    GameManager* gm = GameScene::Find(*runtime).Get<GameManager>();
    return gm != nullptr ? gm->TotalSoul : -1;
  }
};

TEST(WiringPreLoader, EveryButtonOfThePreLoaderDoesWhatItSays) {
  std::string local, online;
  {
    // The inner block ends this Game before a pre-loader is built, so only one runtime lives at a
    // time. The two exports differ in the souls alone, and the later one is the newer save.
    Game maker;
    maker.gm().TotalSoul = 77;
    local = maker.Get<SaveManager>().GetExportData();
    maker.gm().TotalSoul = 88;
    online = maker.Get<SaveManager>().GetExportData();
  }
  struct PreRow {
    const char* element;
    const char* operation;
    std::function<std::string(PreLoaderGame&)> check;  // empty: the effect is there
  };
  // Each save is recognised by its souls: 77 is the local one, 88 the online one and 0 a new game.
  auto souls = [](double want) {
    return [want](PreLoaderGame& p) {
      return p.GameSouls() == want ? std::string() : "the game runs with " + Show(p.GameSouls()) + " souls";
    };
  };
  const PreRow rows[] = {
      {"LoadOfflineGO", "PreLoaderControls.LoadOffline: the game runs the local save", souls(77)},
      {"LoadOnlineGO", "PreLoaderControls.LoadOnline: the game runs the online save", souls(88)},
      {"LoadCurrentGO", "PreLoaderControls.LoadLatest: the game runs the preselected (newer) save", souls(88)},
      {"NewGameButton", "PreLoaderControls.NewGame: the game runs a new game", souls(0)},
      {"ImportSaveButton", "PreLoaderControls.ImportSave: the message box says why a pasted text is no save",
       [](PreLoaderGame& p) {
         const std::string text = p.canvas.FindAs<ui::Label>("messageText")->Text();
         return p.Shown("messageGO") && text.rfind("Failed to load save from clipboard", 0) == 0
                    ? std::string()
                    : "the message box shows \"" + text + "\"";
       }},
  };
  for (const PreRow& r : rows) {
    // A fresh pre-loader for each button, as most of them leave the scene for the game.
    PreLoaderGame p(local, online);
    if (std::string_view(r.element) == "ImportSaveButton") p.runtime->services().clipboard->SetText("no save");
    const std::string wrong = p.Click(r.element);
    // The effect is looked at only when the click worked; otherwise the message would report a
    // second failure that follows from the first.
    const std::string effect = wrong.empty() ? r.check(p) : std::string();
    EXPECT_TRUE(wrong.empty() && effect.empty()) << r.element << " (" << r.operation << "): " << wrong << effect;
  }
  PreLoaderGame p(local, online);
  p.runtime->services().clipboard->SetText("no save");
  ASSERT_EQ(p.Click("ImportSaveButton"), "");
  EXPECT_EQ(p.Click("CloseMessageButton"), "");
  EXPECT_FALSE(p.Shown("messageGO")) << "CloseMessageButton (PreLoaderControls.CloseMessage) leaves the box open";
}

// The account screen: its forms reach the server (this one sends nothing: the message box says so).
TEST(WiringPreLoader, TheAccountScreensControlsDoWhatTheySay) {
  std::string save;
  {
    Game maker;
    save = maker.Get<SaveManager>().GetExportData();
  }
  PreLoaderGame p(save, save);
  // An empty answer when the box is closed, so the text of an earlier message cannot be taken for
  // a new one.
  const auto message = [&p] { return p.Shown("messageGO") ? p.canvas.FindAs<ui::Label>("messageText")->Text() : ""; };
  const auto type = [&p](const char* field, const char* text) {
    // The text is set directly and not typed, as the fields' own keyboard handling is not the
    // subject here.
    p.canvas.FindAs<ui::InputField>(field)->SetText(text);
  };
  ASSERT_EQ(p.Click("OpenLinkScreenButton"), "");
  EXPECT_TRUE(p.Shown("LinkScreenGO")) << "OpenLinkScreenButton (PreLoaderControls.OpenLinkScreen)";
  // Two different passwords: the form has to refuse before it turns to the server. The second try
  // uses equal ones and gets as far as the server, which this client does not have.
  type("SignupPass1", "a");
  type("SignupPass2", "b");
  ASSERT_EQ(p.Click("SignupButton"), "");
  EXPECT_EQ(message(), "Your password fields do not match, retype them to make sure they are the same.");
  ASSERT_EQ(p.Click("CloseMessageButton"), "");
  type("SignupPass2", "a");
  ASSERT_EQ(p.Click("SignupButton"), "");
  EXPECT_EQ(message(), "Not sent: the game is not connected to the game server.") << "SignupButton (PlayfabSignup)";
  // The password is cleared from the form after the try, whether or not it was sent.
  EXPECT_EQ(p.canvas.FindAs<ui::InputField>("SignupPass1")->Text(), "") << "a password is not kept";
  ASSERT_EQ(p.Click("CloseMessageButton"), "");
  for (const char* button : {"ManualLoginButton", "LinkAccountButton"}) {
    ASSERT_EQ(p.Click(button), "");
    EXPECT_EQ(message(), "Not sent: the game is not connected to the game server.") << button;
    ASSERT_EQ(p.Click("CloseMessageButton"), "");
  }
  p.runtime->services().clipboard->SetText("steam|00112233445566778899aabbccdd");
  ASSERT_EQ(p.Click("PasteCredentialsButton"), "");
  // Of the pasted string the part before the bar and the last four characters are shown, and the
  // middle is left out.
  EXPECT_EQ(p.canvas.FindAs<ui::Label>("ImportCredentials")->Text(), "steam|...ccdd")
      << "PasteCredentialsButton (PasteCredentialsFromClipboard) shows the pasted string masked";
  ASSERT_EQ(p.Click("CopyCredentialsButton"), "");
  EXPECT_EQ(p.runtime->services().clipboard->GetText(), "")
      << "CopyCredentialsButton (CopyCredentialsToClipboard): this server has no account string";
  ASSERT_EQ(p.Click("CloseLinkScreenButton"), "");
  EXPECT_FALSE(p.Shown("LinkScreenGO")) << "CloseLinkScreenButton (OpenLinkScreen(false))";
}

// The chat input keeps the keyboard after a line is sent, and a whisper click gives it the keyboard with the
// caret after the name: the player types on without clicking the field first.
TEST(WiringChat, TheInputHasTheKeyboardAfterASendAndAWhisperClick) {
  Game g;
  g.Click("ChatButton");
  ChatManager& c = g.Get<ChatManager>();
  c.Display.openButtonShown = false;
  c.SetChatActive(true);
  g.Frames(1);
  auto* field = dynamic_cast<ui::InputField*>(g.Find("ChatInput"));
  ASSERT_NE(field, nullptr);
  // Type ends with Submit, which sends the line. The field must be empty afterwards and still have
  // the keyboard, so the next line can be typed at once.
  ASSERT_TRUE(g.Type(*field, "/silence Bob"));
  g.Frames(1);
  EXPECT_EQ(g.canvas().FocusedField(), field) << "the field lost the keyboard after the line was sent";
  EXPECT_EQ(field->Text(), "");

  // The focus is taken away on purpose: after the whisper click it can only have come from that
  // click.
  g.canvas().Focus(nullptr);
  online::PlayerList list;
  list.players.push_back({"Ann"});
  c.UpdatePlayers(list);
  g.Frames(1);
  g.Click("ChatUser0");
  EXPECT_EQ(g.canvas().FocusedField(), field) << "a whisper click left the field without the keyboard";
  EXPECT_EQ(field->Text(), "/w Ann ");
  // The command is seven characters long with its closing blank, so the caret at 7 stands at the
  // end, where the message goes on.
  EXPECT_EQ(field->Caret(), 7);
}

// The chat's lists hold labels only for the rows in sight, yet scroll through every line, user and room; a
// new line brings the view to it, and a long or many-line text takes the height it needs.
TEST(WiringChat, TheListsScrollThroughEverythingAndLongLinesWrap) {
  Game g;
  g.Click("ChatButton");
  ChatManager& c = g.Get<ChatManager>();
  c.Display.openButtonShown = false;
  c.SetChatActive(true);
  // Sixty lines and, below, forty users are more than the lists have labels for, so the rows have
  // to be reused while scrolling.
  for (int n = 0; n < 60; ++n) c.Received({"Bob", "line " + std::to_string(n), 0});
  online::PlayerList players;
  for (int n = 0; n < 40; ++n)
    players.players.push_back({"U" + std::to_string(n < 10 ? 0 : n / 10) + std::to_string(n % 10)});
  c.UpdatePlayers(players);
  // Frames with the layout a front-end runs between them: the scroll views learn their extents there.
  const auto settle = [&] {
    for (int n = 0; n < 3; ++n) {
      // A new line or a scroll takes effect in stages: the frame fills the rows and the layout
      // then measures them, from which the next frame knows how far the list reaches. Three rounds
      // let this come to rest.
      g.Frames(1);
      g.canvas().Layout();
    }
  };
  settle();
  const auto label = [&](const std::string& name) {
    // A label out of use stays in the pool and keeps its old text, so an inactive one is read as
    // hidden and its text does not count.
    auto* l = dynamic_cast<ui::Label*>(g.Find(name));
    return l != nullptr && l->active ? l->Text() : std::string("(hidden)");
  };
  const auto caption = [&](const std::string& name) {
    auto* b = dynamic_cast<ui::Button*>(g.Find(name));
    return b != nullptr && b->active ? b->Caption().Text() : std::string("(hidden)");
  };
  // The newest line is in sight, not the oldest.
  std::string shown;
  // The bar closes each label's text, so that neighbouring labels cannot run together into a
  // match.
  for (int k = 0; k < ChatPanel::kShownLines; ++k) shown += label("ChatLine" + std::to_string(k)) + "|";
  EXPECT_NE(shown.find("line 59"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("line 0|"), std::string::npos) << shown;

  auto* lines = dynamic_cast<ui::ScrollView*>(g.Find("ChatLines"));
  auto* users = dynamic_cast<ui::ScrollView*>(g.Find("ChatUsers"));
  ASSERT_TRUE(lines != nullptr && users != nullptr);
  // The scroll position runs from 1 at the top to 0 at the bottom. The lines go up to the oldest
  // and the users down to the last, both away from where they stood.
  lines->Scroll().SetVerticalNormalized(1);  // to the top
  users->Scroll().SetVerticalNormalized(0);  // to the bottom
  settle();
  EXPECT_EQ(label("ChatLine0"), "<color=#ffffff>Bob</color>> line 0");
  shown.clear();
  for (int k = 0; k < ChatPanel::kShownUsers; ++k) shown += caption("ChatUser" + std::to_string(k)) + "|";
  // The names have two digits throughout, so "U39" and "U00" each match one user and not part of
  // another name.
  EXPECT_NE(shown.find("U39"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("U00"), std::string::npos) << shown;
  // A row's click goes to the user it shows now.
  for (int k = 0; k < ChatPanel::kShownUsers; ++k)
    if (caption("ChatUser" + std::to_string(k)) == "U39") g.Click("ChatUser" + std::to_string(k));
  // The pooled button that now shows U39 stood for another user before the scroll, so the command
  // proves that the click follows what is shown and not the button's number.
  EXPECT_EQ(c.Display.input, "/w U39 ");

  // Three messages for the height alone, without a list: two letters, 300 characters without a
  // blank to break at, and the help with its many lines. The upper limit on the last matters
  // because a text taller than the list could not be read at once.
  const ChatMessageData shortLine{"Bob", "hi", 0};
  const ChatMessageData longLine{"Bob", std::string(300, 'x'), 0};
  const ChatMessageData help{"Help", ChatManager::kHelpText, ChatMessage::MT_SYSTEM_INFO};
  EXPECT_GE(ChatPanel::LineHeight(longLine), 4 * ChatPanel::LineHeight(shortLine) - 12) << "300 characters wrap";
  EXPECT_GE(ChatPanel::LineHeight(help), 9 * ChatPanel::kLineFontSize * 1.25f) << "the help's lines";
  EXPECT_LE(ChatPanel::LineHeight(help), ChatPanel::kLinesHeight) << "the help fits the list";
}

TEST(WiringCheck, RowsPerPlace) {
  std::map<std::string, int> count;
  // Counts by the place's name as the rows spell it. A misspelt name gets an entry of its own, and
  // the last loop finds that no such place exists; without it these rows would be run by no test
  // and nobody would notice.
  for (const Row& r : Rows()) ++count[r.place];
  std::cout << "wiring table rows:";
  for (const Place& p : Places()) std::cout << " " << p.name << " " << count[p.name] << ";";
  std::cout << " total " << Rows().size() << "\n";
  for (const auto& [place, n] : count) EXPECT_NE(FindPlace(place), nullptr) << place << " is no place";
}

}  // namespace
}  // namespace vork
