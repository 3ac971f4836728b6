// Every button on every tab: a far-progressed game on the headless screen. Each tab that opens is opened as a
// player opens it (its main-bar and menu buttons), then every shown control on it is used in a seeded order,
// with a few frames between: buttons and other clickable elements are clicked (now and then also
// double-clicked, right-clicked or held down), toggles flipped, dropdowns opened and an option picked, sliders
// dragged, text fields typed into; what the clicks open (detail pages, boxes, the inventory's windows) is used
// in the rounds that follow, every shown element is hovered once and a few keys are pressed. Then the frame's
// windows (settings, saves, story, log, patch notes) and the frame itself (header, fight strip, menus). After
// each action no saved number may be NaN or infinite and none that a new game starts at zero or above may be
// negative; every few actions and after every tab the game must save and its save string read back; at the
// end the save loads into a fresh game, which saves the same record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "../support/FarGame.h"
#include "../support/HeadlessScene.h"
#include "../support/Pointer.h"
#include "../support/SavedNumbers.h"
#include "core/screen/Tabs.h"
#include "save/GameDataManager.h"
#include "save/SaveManager.h"
#include "save/format/GameData.h"
#include "save/format/GameDataJson.h"
#include "save/format/LoadedGame.h"
#include "save/snapshot/SnapshotCopies.h"
#include "save/snapshot/SnapshotRules.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

namespace vork {
namespace {

using test::FloorOf;
using test::HeadlessScene;
using test::NonFinitePaths;
using test::NumberOf;

constexpr float kFrame = 1.0f / 30;
constexpr int kFramesBetween = 2;    // frames after each action
constexpr int kHeldFrames = 40;      // a held click: past the repeaters' first steps
constexpr int kRounds = 4;           // rounds per tab: what a round's clicks opened is used in the next
constexpr int kFullCheckEvery = 10;  // actions between the save checks
const platform::DateTime kSaveTime = platform::DateTime::FromParts(2026, 12, 28, 1, 0, 0);

// What a player may type into a field: numbers, grouped numbers, too large, negative, not numbers at all.
const char* const kTexts[] = {"1",   "250", "1,000", "1e9", "0", "-5", "1e400", "abc", "", "99999999999999999999",
                              "NaN", "0.5", "12,34", " 7 "};

// Shown: active up to the root and not faded out by a group.
bool Shown(const ui::Element& e) { return e.ActiveInHierarchy() && e.EffectiveAlpha() > 0; }

bool Usable(const ui::Element& e) {
  if (!Shown(e) || !e.GroupsInteractable()) return false;
  if (auto* b = dynamic_cast<const ui::Button*>(&e)) return b->IsInteractable();
  if (auto* t = dynamic_cast<const ui::Toggle*>(&e)) return t->IsInteractable();
  if (auto* d = dynamic_cast<const ui::Dropdown*>(&e)) return d->IsInteractable();
  if (auto* s = dynamic_cast<const ui::Slider*>(&e)) return s->IsInteractable();
  if (auto* f = dynamic_cast<const ui::InputField*>(&e)) return f->IsInteractable();
  // Any other element that the game gave a click or press handler (map places, cells, tiles, titles).
  return e.pointerTarget && (e.Wants(ui::PointerEventType::Click) || e.Wants(ui::PointerEventType::Down));
}

// The overlays, each reached through its buttons (the save box from the settings, the patch notes from the
// info tab), and the element that holds its contents.
struct Overlay {
  const char* tab;  // the tab its first button is on, or null
  std::vector<const char*> openers;
  const char* root;
  std::vector<const char*> closers;  // what the player clicks when done with it
};
const Overlay kOverlays[] = {
    {nullptr, {"SettingsButton"}, "SettingsFeature", {"CloseSettingsButton"}},
    {nullptr, {"SettingsButton", "SavesButton"}, "SaveBox", {"CloseSaveBoxButton", "CloseSettingsButton"}},
    {nullptr, {"StoryButton"}, "StoryBook", {"CloseStoryButton"}},
    {nullptr, {"LogButton"}, "DebugWindow", {"DebugCloseButton"}},
    {"InfoFeature", {"PatchNotesButton"}, "PatchBox", {"ClosePatchNoteButton"}},
};

// Controls that leave the game (the program's quit) are not the game's to survive here.
bool LeavesTheGame(const std::string& name) { return name == "ExitQuitButton" || name == "ExitSaveButton"; }

// The parameter seeds both the game's random and the order of the tabs and controls.
class EveryButton : public ::testing::TestWithParam<std::uint64_t> {
 protected:
  std::unique_ptr<HeadlessScene> scene =
      std::make_unique<HeadlessScene>(test::SceneOptions{.seed = GetParam(), .withScreen = true});
  HeadlessScene& s = *scene;
  std::mt19937_64 rng{GetParam()};
  // By member: the new game's number (NaN for strings and flags), the largest magnitude it has held, and
  // whether it was reported (once each).
  std::vector<double> startValues = std::vector<double>(snapshot::kMemberCount, std::nan(""));
  std::vector<double> peak = std::vector<double>(snapshot::kMemberCount, 0.0);
  std::vector<bool> reported = std::vector<bool>(snapshot::kMemberCount, false);
  std::set<std::string> reportedPaths;
  std::deque<std::string> trail;                  // the last actions, for a failure's message
  std::unordered_set<std::uint64_t> used;         // elements used on the current tab
  std::unordered_set<std::uint64_t> usedOutside;  // elements outside the tabs used on one
  std::unordered_set<std::uint64_t> hovered;
  std::string where;  // the tab being worked
  int actions = 0;
  std::map<ui::ElementKind, int> kinds;  // controls used, by kind

  void SetUp() override {
    for (std::size_t k = 0; k < snapshot::kMemberCount; ++k) {
      double v = 0;
      if (NumberOf(snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), s.m), v)) startValues[k] = v;
    }
    Progress();
    s.Frames(3, kFrame);
  }

  void Progress() { test::FarProgress(s); }

  // A load from the settings builds the game scene anew: the checks follow the managers of the scene running.
  void FollowTheScene() {
    GameSceneManagers now = GameScene::Find(*s.runtime);
    if (now.Get<GameManager>() != s.gm) {
      s.m = now;
      s.gm = now.Get<GameManager>();
      Note("(the game scene was built anew)");
    }
  }

  void Note(std::string line) {
    trail.push_back(std::move(line));
    if (trail.size() > 12) trail.pop_front();
  }
  std::string Trail() const {
    std::string out = "\n  on " + where + ", the last actions:";
    for (const std::string& line : trail) out += "\n    " + line;
    return out;
  }

  void Frames(int n) {
    for (int k = 0; k < n; ++k) s.runtime->Step(kFrame);
  }

  // Runs one action and its frames; an exception is a failure of the game.
  template <class F>
  void Act(const std::string& what, F&& action) {
    Note(what);
    try {
      action();
      Frames(kFramesBetween);
    } catch (const std::exception& e) {
      ADD_FAILURE() << what << " threw: " << e.what() << Trail();
    }
    FollowTheScene();
    CheckNumbers();
    if (++actions % kFullCheckEvery == 0) CheckSaves();
  }

  // The scalar members: finite, and not below their floor when a new game starts at zero or above. A sum kept
  // by adding and taking back (the mana held by the spells) may end a rounding step below zero after its
  // parts were taken back in another order than they came: dust under a billionth of the most it held.
  void CheckNumbers() {
    for (std::size_t k = 0; k < snapshot::kMemberCount; ++k) {
      double v = 0;
      if (!NumberOf(snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), s.m), v) || reported[k]) continue;
      if (std::isfinite(v)) peak[k] = std::max(peak[k], std::fabs(v));
      if (!std::isfinite(v)) {
        ADD_FAILURE() << snapshot::kMemberNames[k] << " is not finite: " << v << Trail();
        reported[k] = true;
      } else if (v < FloorOf(snapshot::kMemberNames[k]) - 1e-9 * peak[k] && startValues[k] >= 0) {
        ADD_FAILURE() << snapshot::kMemberNames[k] << " went negative: " << v << Trail();
        reported[k] = true;
      }
    }
  }

  // The record holds no NaN or infinity anywhere, its save string builds and reads back as a valid save.
  void CheckSaves() {
    try {
      GameDataManager& gdm = *s.m.Get<GameDataManager>();
      gdm.SetManagers(s.m);
      const std::shared_ptr<GameData> record = gdm.GetDataSnapshot();
      if (!record) {
        ADD_FAILURE() << "no snapshot" << Trail();
        return;
      }
      std::vector<std::string> nonFinite;
      NonFinitePaths(ToJson(*record), "", nonFinite);
      for (const std::string& path : nonFinite)
        if (reportedPaths.insert(path).second) ADD_FAILURE() << path << " is not finite in the record" << Trail();
      const std::string saved = SaveManager().BuildSaveString(*record, kSaveTime);
      LoadedGame loaded;
      loaded.LoadCombinedSave(saved);
      if (!loaded.ValidSave()) ADD_FAILURE() << "the save string does not load back" << Trail();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "saving threw: " << e.what() << Trail();
    }
  }

  ui::Vec2 Centre(const ui::Element& e) { return test::Centre(s.canvas, e); }

  platform::Input& Input() { return *s.runtime->services().input; }

  void Press(ui::Vec2 at, ui::PointerButton button) {
    s.canvas.PointerMove(at);
    s.canvas.PointerDown(button);
    if (button == ui::PointerButton::Left) Input().PressButton(platform::PointerButton::Left);
  }
  void Release(ui::PointerButton button) {
    s.canvas.PointerUp(button);
    if (button == ui::PointerButton::Left) Input().ReleaseButton(platform::PointerButton::Left);
  }
  void ClickAt(ui::Vec2 at, ui::PointerButton button = ui::PointerButton::Left) {
    Press(at, button);
    Release(button);
  }

  int Pick(int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }

  // Whether a click at the element's centre reaches it (no box or page lies over it, it is in its view).
  bool Reachable(ui::Element& e) {
    ui::Element* hit = test::Reaches(s.canvas, e);
    return hit != nullptr && e.Contains(hit);
  }

  // One use of a control, by its kind. A click may rebuild what it lies in: after one, the element is found
  // again through its reference.
  void Use(ui::Element& e) {
    used.insert(e.Id());
    const ui::ElementRef ref = e.Ref();
    const std::string name = e.Name();
    const ui::Vec2 c = Centre(e);
    ++kinds[e.Kind()];
    if (dynamic_cast<ui::Dropdown*>(&e) != nullptr) {
      Act("open " + name, [&] { ClickAt(c); });
      auto* d = dynamic_cast<ui::Dropdown*>(ref.get());
      if (d == nullptr || !d->IsExpanded() || d->Options().empty()) return;
      const int option = Pick(static_cast<int>(d->Options().size()));
      const ui::Box box = d->OptionBox(option, s.canvas.Size().y);
      Act("pick " + std::to_string(option) + " of " + name, [&] { ClickAt({box.x + box.w / 2, box.y + box.h / 2}); });
    } else if (dynamic_cast<ui::Slider*>(&e) != nullptr) {
      const ui::Box b = e.WorldBox();
      const float from = b.x + b.w * static_cast<float>(Pick(101)) / 100;
      const float to = b.x + b.w * static_cast<float>(Pick(101)) / 100;
      Act("drag " + name, [&] {
        Press({from, c.y}, ui::PointerButton::Left);
        s.canvas.PointerMove({to, c.y});
        Release(ui::PointerButton::Left);
      });
    } else if (auto* field = dynamic_cast<ui::InputField*>(&e)) {
      const char* text = kTexts[Pick(static_cast<int>(std::size(kTexts)))];
      Act("type \"" + std::string(text) + "\" into " + name, [&] {
        ClickAt(c);
        if (s.canvas.FocusedField() != field) return;
        field->CaretEnd();
        for (std::size_t n = field->Text().size(); n > 0; --n) s.canvas.EditKeyPressed(ui::Canvas::EditKey::Backspace);
        s.canvas.TextInput(text);
        s.canvas.EditKeyPressed(ui::Canvas::EditKey::Submit);
      });
    } else {
      const int how = Pick(6);
      if (how == 0 && dynamic_cast<ui::Button*>(&e) != nullptr) {
        Act("hold " + name, [&] {
          Press(c, ui::PointerButton::Left);
          Frames(kHeldFrames);
          Release(ui::PointerButton::Left);
        });
      } else if (how == 2) {
        Act("double-click " + name, [&] {  // both in one frame
          ClickAt(c);
          ClickAt(c);
        });
      } else {
        Act("click " + name, [&] { ClickAt(c); });
      }
      if (ui::Element* again = ref.get(); how == 1 && again != nullptr && Usable(*again))
        Act("right-click " + name, [&] { ClickAt(Centre(*again), ui::PointerButton::Right); });
    }
  }

  void Collect(ui::Element& e, std::vector<ui::ElementRef>& out, bool skipFrame) {
    if (!e.active) return;
    const std::string& name = e.Name();
    // The header, main bar and menus switch tabs: they have their own pass.
    if (skipFrame && (name == "Header" || name == "MainBar" || name == "StageFight")) return;
    if (skipFrame)
      for (std::string_view menu : screen::BottomMenus())
        if (name == menu) return;
    if (Usable(e) && !LeavesTheGame(name)) out.push_back(e.Ref());
    for (const auto& child : e.Children()) Collect(*child, out, skipFrame);
  }
  std::vector<ui::ElementRef> Controls(bool withFrame, ui::Element* root = nullptr) {
    s.canvas.Layout();
    std::vector<ui::ElementRef> out;
    Collect(root != nullptr ? *root : s.canvas, out, !withFrame);
    std::shuffle(out.begin(), out.end(), rng);
    return out;
  }

  void HoverAll(ui::Element& root) {
    std::vector<ui::ElementRef> targets;
    std::vector<ui::Element*> stack{&root};
    while (!stack.empty()) {
      ui::Element* e = stack.back();
      stack.pop_back();
      if (!e->active) continue;
      if (e->pointerTarget && Shown(*e) && !hovered.count(e->Id())) targets.push_back(e->Ref());
      for (const auto& child : e->Children()) stack.push_back(child.get());
    }
    std::shuffle(targets.begin(), targets.end(), rng);
    for (const ui::ElementRef& ref : targets) {
      ui::Element* e = ref.get();
      if (e == nullptr || !Shown(*e)) continue;
      hovered.insert(e->Id());
      const std::string name = e->Name();
      Note("hover " + name);
      try {
        s.canvas.PointerMove(Centre(*e));
        s.runtime->Step(kFrame);
      } catch (const std::exception& ex) {
        ADD_FAILURE() << "hovering " << name << " threw: " << ex.what() << Trail();
      }
      CheckNumbers();
    }
    s.canvas.PointerMove({-1, -1});
  }

  // Opens a tab as a player: its menu's main-bar button when the menu is not shown, then its own button; the
  // tabs without a menu have their header or main-bar button. True when the tab shows.
  bool OpenAsPlayer(const screen::TabInfo& tab) {
    const std::string feature(tab.feature);
    auto click = [&](const std::string& name) {
      ui::Element* b = s.canvas.Find(name);
      if (b == nullptr || !Usable(*b)) return;
      ClearTheWay(*b);
      Act("click " + name, [&] { ClickAt(Centre(*b)); });
    };
    if (tab.menu.empty()) {
      click(feature == "StatsFeature"          ? "StatsButton"
            : feature == "AchievementsFeature" ? "AchievementsButton"
                                               : "MainDailyButton");
    } else {
      ui::Element* own = s.canvas.Find(feature + "Button");
      if (own == nullptr || !Usable(*own)) {
        for (const screen::MainBarEntry& entry : screen::MainBar())
          if (const screen::TabInfo* first = screen::FindTab(entry.feature); first && first->menu == tab.menu)
            click("Main" + std::string(entry.caption) + "Button");
      }
      if (s.screen->OpenTabName() != feature) click(feature + "Button");
    }
    return s.screen->OpenTabName() == feature;
  }

  // A few keys of the keyboard, one at a time (the skill bar's, the bag's, Escape's exit box); the exit box
  // is left with its stay button.
  void PressKeys(int count) {
    for (int k = 0; k < count; ++k) {
      const auto key = static_cast<platform::Key>(Pick(static_cast<int>(platform::kKeyCount)));
      Act("key " + std::string(platform::KeyName(key)), [&] {
        Input().PressKey(key);
        Frames(1);
        Input().ReleaseKey(key);
      });
    }
    ui::Element* stay = s.canvas.Find("ExitStayButton");
    if (stay == nullptr || !Usable(*stay)) return;
    Act("click ExitStayButton", [&] { ClickAt(Centre(*stay)); });
    if (Usable(*stay)) ADD_FAILURE() << "the exit box stays open" << Trail();
  }

  // Opens an overlay through its buttons, those not shown yet; true when it shows.
  bool OpenOverlay(const Overlay& o) {
    ui::Element* root = s.canvas.Find(o.root);
    if (root == nullptr) return false;
    if (Shown(*root)) return true;
    if (o.tab != nullptr && s.screen->OpenTabName() != o.tab) OpenAsPlayer(*screen::FindTab(o.tab));
    for (const char* name : o.openers) {
      ui::Element* b = s.canvas.Find(name);
      if (b == nullptr || !Usable(*b) || Shown(*root)) continue;
      ClearTheWay(*b);
      Act("click " + std::string(name), [&] { ClickAt(Centre(*b)); });
    }
    return Shown(*root);
  }

  // A window the player opened on the way (the character window, a bag, the log) that lies over `target` is
  // closed with its own close button, as the player would.
  void ClearTheWay(ui::Element& target) {
    for (int tries = 0; tries < 3; ++tries) {
      ui::Element* hit = s.canvas.HitTest(Centre(target));
      if (hit == nullptr || target.Contains(hit)) return;
      ui::Element* close = nullptr;
      for (ui::Element* w = hit; w != nullptr && w != &s.canvas && close == nullptr; w = w->Parent())
        close = CloseButtonIn(*w);
      if (close == nullptr) return;
      Act("click " + close->Name(), [&] { ClickAt(Centre(*close)); });
    }
  }
  ui::Element* CloseButtonIn(ui::Element& e) {
    const std::string& name = e.Name();
    if (dynamic_cast<ui::Button*>(&e) != nullptr && name.find("Close") != std::string::npos &&
        name.ends_with("Button") && Usable(e))
      return &e;
    for (const auto& child : e.Children())
      if (ui::Element* found = CloseButtonIn(*child)) return found;
    return nullptr;
  }

  // The button of another overlay inside this one (the settings' saves button) is that overlay's pass.
  static bool OpensAnother(const Overlay& o, const std::string& name) {
    for (const Overlay& other : kOverlays)
      if (&other != &o && other.openers.back() == name) return true;
    return false;
  }

  // Every control of an overlay, round after round; one that closes it has the player open it again.
  void WorkOverlay(const Overlay& o) {
    where = o.root;
    used.clear();
    ui::Element* root = s.canvas.Find(o.root);
    if (!OpenOverlay(o)) {
      ui::Element* b = s.canvas.Find(o.openers.back());
      ui::Element* hit = b != nullptr ? s.canvas.HitTest(Centre(*b)) : nullptr;
      ADD_FAILURE() << o.root << " does not open; a click on " << o.openers.back() << " reaches "
                    << (hit != nullptr ? hit->Name() : "nothing") << Trail();
      return;
    }
    for (int round = 0; round < kRounds; ++round) {
      bool any = false;
      for (const ui::ElementRef& ref : Controls(true, root)) {
        if (!OpenOverlay(o)) return;
        ui::Element* e = ref.get();
        if (e == nullptr || used.count(e->Id()) || !Usable(*e) || OpensAnother(o, e->Name()) || !Reachable(*e))
          continue;
        any = true;
        Use(*e);
      }
      if (OpenOverlay(o)) HoverAll(*root);
      if (!any) break;
    }
    std::string reached;
    for (const char* name : o.closers) {
      ui::Element* b = s.canvas.Find(name);
      if (b == nullptr || !Usable(*b)) continue;
      ClearTheWay(*b);
      ui::Element* hit = s.canvas.HitTest(Centre(*b));
      reached += std::string(" ") + name + " reaches " + (hit != nullptr ? hit->Name() : "nothing") + ";";
      Act("click " + std::string(name), [&] { ClickAt(Centre(*b)); });
    }
    if (Shown(*root)) ADD_FAILURE() << o.root << " does not close:" << reached << Trail();
  }

  // Every control of the open tab, round after round; a control that moved the game to another tab brings
  // the player back to this one.
  void WorkTab(const screen::TabInfo& tab, bool withFrame) {
    used.clear();
    // What lies outside the tab (the inventory's windows, boxes left open) is used once in the whole run.
    ui::Element* panel = withFrame ? nullptr : s.canvas.Find(tab.feature);
    for (int round = 0; round < kRounds; ++round) {
      bool any = false;
      for (const ui::ElementRef& ref : Controls(withFrame)) {
        ui::Element* e = ref.get();
        if (e == nullptr || used.count(e->Id()) || usedOutside.count(e->Id()) || !Usable(*e)) continue;
        if (!Reachable(*e)) continue;  // under a box the player opened: perhaps next round
        any = true;
        if (panel != nullptr && !panel->Contains(e)) usedOutside.insert(e->Id());
        Use(*e);
        if (!withFrame && s.screen->OpenTabName() != tab.feature && !OpenAsPlayer(tab)) return;
      }
      HoverAll(s.canvas);
      if (!any) break;
    }
  }
};

TEST_P(EveryButton, EveryControlOfEveryOpenTabKeepsTheGameSound) {
  std::vector<const screen::TabInfo*> tabs;
  for (const screen::TabInfo& tab : screen::Tabs()) tabs.push_back(&tab);
  std::shuffle(tabs.begin(), tabs.end(), rng);
  std::vector<std::string> opened, locked;
  for (const screen::TabInfo* tab : tabs) {
    where = std::string(tab->feature);
    // A reincarnation or a challenge on an earlier tab sets the records back: the player earns them again.
    if (!OpenAsPlayer(*tab) && (Progress(), !OpenAsPlayer(*tab))) {
      locked.push_back(where);
      continue;
    }
    opened.push_back(where);
    WorkTab(*tab, false);
    PressKeys(8);
    CheckSaves();
  }
  for (const Overlay& o : kOverlays) WorkOverlay(o);
  CheckSaves();
  // The frame last: the header (stage buttons, settings and what it opens), the fight strip, the menus.
  where = "the frame";
  WorkTab(screen::Tabs()[0], true);
  CheckSaves();

  std::cout << actions << " actions on " << opened.size() << " tabs; not opened:";
  for (const std::string& name : locked) std::cout << " " << name;
  std::cout << "\n";
  std::cout << "controls by kind:";
  for (auto [kind, n] : kinds) std::cout << " " << static_cast<int>(kind) << ":" << n;
  std::cout << "\n";
  // Every tab with contents of its own opens in a game this far on.
  for (const char* feature :
       {"SpellFeature", "ConjuringFeature", "DemonFeature", "BabyDemonFeature", "AdventureFeature", "MinionFeature",
        "MinionLabFeature", "WorldBossEntryFeature", "GeneratorFeature", "GeneratorV2Feature", "DungeonFeature",
        "InfoFeature", "ReincarnationFeature", "ChallengeFeature", "StatsFeature"})
    EXPECT_NE(std::find(opened.begin(), opened.end(), feature), opened.end()) << feature << " did not open";

  // The game's save loads into a fresh game, which saves it again unchanged.
  GameDataManager& gdm = *s.m.Get<GameDataManager>();
  gdm.SetManagers(s.m);
  const std::shared_ptr<GameData> record = gdm.GetDataSnapshot();
  ASSERT_TRUE(record);
  LoadedGame loaded;
  loaded.LoadCombinedSave(SaveManager().BuildSaveString(*record, kSaveTime));
  ASSERT_TRUE(loaded.ValidSave());
  HeadlessScene fresh;
  fresh.Get<GameDataManager>().SetManagers(fresh.m);
  ASSERT_TRUE(fresh.Get<GameDataManager>().LoadDataFromSnapshot(*loaded.mainData));
  const std::shared_ptr<GameData> again = fresh.Get<GameDataManager>().GetDataSnapshot();
  ASSERT_TRUE(again);
  // The same record comes back, but for the time that building the save string stamped on the first, the
  // minion's health (a load refills it), the adventure foe's price (a load draws a new foe) and the fishing
  // endurance's recovery count (a load starts it afresh).
  nlohmann::ordered_json before = ToJson(*record), after = ToJson(*again);
  for (const char* name : {"SaveTime", "PetCurrentHealth", "ExpReward", "FatigueRecoveryTimer"})
    before.erase(name), after.erase(name);
  for (const auto& [name, value] : before.items())
    EXPECT_EQ(after[name], value) << name << " changed in the save's round trip";
}

INSTANTIATE_TEST_SUITE_P(Seeds, EveryButton, ::testing::Values(23, 20261228, 7001));

}  // namespace
}  // namespace vork
