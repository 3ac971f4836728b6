// The screen tests' player: the painter's fonts without a window, the window sizes the screens are checked at,
// a game on a fixture played through its screen as the player plays it, and the places (tabs and windows) the
// player opens.
#pragma once

#include <imgui.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../support/EveryPartOpen.h"
#include "../support/Fixture.h"
#include "../support/HeadlessScene.h"
#include "../support/Pointer.h"
#include "TextLayout.h"
#include "WindowSizes.h"
#include "arena/ArenaMain.h"
#include "arena/ArenaPanel.h"
#include "core/screen/Tabs.h"
#include "save/format/GameData.h"
#include "ui/Label.h"

namespace vork::test {

// ==== the painter's fonts, without a window =================================================================

// As the desktop has them: the labels that take the height of their text measured with them too.
struct Fonts {
  ImGuiContext* context = ImGui::CreateContext();
  desktop::FontSet set = desktop::LoadFonts(*ImGui::GetIO().Fonts);
  bool built = ImGui::GetIO().Fonts->Build();
  desktop::TextLayouter text{set};
  Fonts() { ui::Label::SetMeasure(desktop::LineHeightsMeasure(text)); }
  ~Fonts() {
    ui::Label::SetMeasure(nullptr);
    ImGui::DestroyContext(context);
  }
};
inline const desktop::TextLayouter& Text() {
  static Fonts fonts;
  return fonts.text;
}

inline std::string PathOf(const ui::Element& e) {
  std::vector<const std::string*> names;
  for (const ui::Element* p = &e; p != nullptr && p->Parent() != nullptr; p = p->Parent())
    if (!p->Name().empty()) names.push_back(&p->Name());
  std::string out;
  for (auto it = names.rbegin(); it != names.rend(); ++it) out += (out.empty() ? "" : "/") + **it;
  return out;
}

// ==== the game, played as the player plays it ===============================================================

// A window size and the canvas the desktop makes of it (its height kept at 720 reference pixels or more).
struct Size {
  const char* name;
  float w, h;
  ui::Vec2 Canvas() const {
    const float scale = std::min(w / ui::kReferenceResolution.x, h / ui::kReferenceResolution.y);
    return {w / scale, h / scale};
  }
};
// A common window and the smallest the program allows.
inline const std::string kSmallestName =
    std::to_string(desktop::kMinWindowWidth) + "x" + std::to_string(desktop::kMinWindowHeight);
inline const Size kSizes[] = {{"1280x720", 1280, 720},
                              {kSmallestName.c_str(), desktop::kMinWindowWidth, desktop::kMinWindowHeight}};

inline constexpr const char* kEveryPartOpen = "late-every-part-open";
inline constexpr const char* kNewGameWithGuide = "new-game-with-guide";  // a new game, its guide's boxes up

struct Player {
  std::unique_ptr<HeadlessScene> scene;
  int windowSizes = 0;  // the sizes the settings asked the window for

  // `from`: the record a game of this fixture started from, loaded into a scene of its own (none of the state a
  // save leaves out, the last gem pointed at or the card shown, comes over from the game it was taken of).
  explicit Player(const std::string& fixture, const GameData* from = nullptr) {
    scene = std::make_unique<HeadlessScene>(
        test::SceneOptions{.seed = 3, .withScreen = true, .skipTutorial = fixture != kNewGameWithGuide});
    scene->screen->onWindowSize = [this](int) { ++windowSizes; };
    if (from != nullptr) {
      EXPECT_TRUE(test::LoadRecordInto(*scene, *from)) << fixture;
      scene->runtime->Step(0.0f);
    } else if (fixture == kEveryPartOpen) {
      // The late save taken on to where every feature is open, which no fixture reaches yet.
      EXPECT_TRUE(test::LoadFixture(*scene, "late.txt"));
      test::OpenEveryPart(scene->m);
    } else if (fixture != "new-game" && fixture != kNewGameWithGuide) {
      EXPECT_TRUE(test::LoadFixture(*scene, fixture)) << fixture;
    }
    scene->canvas.Resize(kSizes[0].Canvas());
    Frames(30);
  }
  ui::Canvas& canvas() { return scene->canvas; }
  void Frames(int n) { scene->Frames(n); }
  std::string OpenTab() { return std::string(scene->screen->OpenTabName()); }
  bool SceneRebuilt() { return GameScene::Find(*scene->runtime).Get<GameManager>() != scene->gm; }

  bool Shown(std::string_view name) {
    canvas().ApplyDestroys();
    const ui::Element* e = canvas().Find(name);
    return e != nullptr && PaintedShown(*e);
  }
  static bool PaintedShown(const ui::Element& e) {
    for (const ui::Element* p = &e; p != nullptr; p = p->Parent())
      if (p->Hidden()) return false;
    return e.EffectiveAlpha() > 0.001f;
  }
  ui::Vec2 Centre(ui::Element& e) { return test::Centre(canvas(), e); }
  void BringIntoView(ui::Element& e) { test::BringIntoView(canvas(), e); }
  ui::Element* Reaches(ui::Element& e) { return test::Reaches(canvas(), e); }
  void Press(bool right = false) {
    platform::Input& input = *scene->runtime->services().input;
    const ui::PointerButton b = right ? ui::PointerButton::Right : ui::PointerButton::Left;
    const platform::PointerButton pb = right ? platform::PointerButton::Right : platform::PointerButton::Left;
    canvas().PointerDown(b);
    input.PressButton(pb);
    canvas().PointerUp(b);
    input.ReleaseButton(pb);
  }
  // The left button held on the pointer's place for `frames` frames, then let go (a long press).
  void Hold(int frames) {
    platform::Input& input = *scene->runtime->services().input;
    canvas().PointerDown(ui::PointerButton::Left);
    input.PressButton(platform::PointerButton::Left);
    Frames(frames);
    canvas().PointerUp(ui::PointerButton::Left);
    input.ReleaseButton(platform::PointerButton::Left);
  }
  void Click(std::string_view name) {
    ui::Element* e = canvas().Find(name);
    if (e == nullptr || !PaintedShown(*e)) return;
    BringIntoView(*e);
    canvas().PointerMove(Centre(*e));
    Press();
    Frames(2);
  }
  // Opens a tab as the player does: its menu's main-bar button when the menu does not show, then its own.
  bool OpenAsPlayer(const std::string& feature) {
    if (OpenTab() == feature) return true;
    const screen::TabInfo* tab = screen::FindTab(feature);
    if (tab == nullptr) return false;
    if (tab->menu.empty()) {
      Click(feature == "StatsFeature"          ? "StatsButton"
            : feature == "AchievementsFeature" ? "AchievementsButton"
                                               : "MainDailyButton");
    } else {
      if (!Shown(feature + "Button")) {
        for (const screen::MainBarEntry& entry : screen::MainBar())
          if (const screen::TabInfo* first = screen::FindTab(entry.feature); first && first->menu == tab->menu)
            Click("Main" + std::string(entry.caption) + "Button");
      }
      Click(feature + "Button");
    }
    return OpenTab() == feature;
  }
  // The windows the player may have left open, closed by their own buttons.
  void CloseWindows() {
    for (const char* close :
         {"ExitStayButton", "CloseSaveBoxButton", "OfflineCloseButton", "CloseSettingsButton", "CloseStoryButton",
          "DebugCloseButton", "ClosePatchNoteButton", "CloseInfoBoxButton", "ChatHideButton"})
      if (Shown(close)) Click(close);
  }
};

// A screen: a tab, or a window a tab's button opens; `open` goes there from wherever the player is.
struct Place {
  std::string name;
  std::function<bool(Player&)> open;
  std::string root;  // the element that holds its own controls (its name when empty)
  const std::string& Root() const { return root.empty() ? name : root; }
};

inline Place TabPlace(const std::string& feature) {
  return {feature,
          [feature](Player& p) {
            p.CloseWindows();
            return p.OpenAsPlayer(feature);
          },
          ""};
}
inline Place WindowPlace(const std::string& window, std::vector<std::string> openers,
                         std::string tab = "SpellFeature") {
  return {window,
          [=](Player& p) {
            if (p.Shown(window)) return true;
            p.CloseWindows();
            if (!p.OpenAsPlayer(tab)) return false;
            for (const std::string& opener : openers)
              if (!p.Shown(window)) p.Click(opener);
            return p.Shown(window);
          },
          ""};
}

inline std::vector<Place> Places() {
  std::vector<Place> places;
  for (const screen::TabInfo& tab : screen::Tabs()) {
    const std::string feature(tab.feature);
    if (feature == "ArenaPitFeature") {
      // A pit's entry button shows it.
      places.push_back({feature,
                        [](Player& p) {
                          p.CloseWindows();
                          if (p.OpenTab() == "ArenaPitFeature") return true;
                          if (!p.OpenAsPlayer("ArenaFeature")) return false;
                          p.Click(ArenaPanel::Name("WarriorMonsterPitButton"));
                          return p.OpenTab() == "ArenaPitFeature";
                        },
                        ""});
    } else if (feature == "ClassesTalentFeature") {
      places.push_back({feature,
                        [](Player& p) {
                          p.CloseWindows();
                          if (p.OpenTab() == "ClassesTalentFeature") return true;
                          if (!p.OpenAsPlayer("ClassesFeature")) return false;
                          p.Click("ClassesTalentButton");
                          return p.OpenTab() == "ClassesTalentFeature";
                        },
                        ""});
    } else {
      places.push_back(TabPlace(feature));
    }
  }
  places.push_back({"ArenaSkills",
                    [](Player& p) {
                      p.CloseWindows();
                      if (!p.OpenAsPlayer("ArenaFeature")) return false;
                      p.Click(ArenaPanel::Name("SkillsButton"));
                      return p.scene->Get<ArenaMain>().ShownWindow == ArenaMain::Window::Skills;
                    },
                    "ArenaFeature"});
  places.push_back(WindowPlace("SettingsFeature", {"SettingsButton"}));
  places.push_back(WindowPlace("SaveBox", {"SettingsButton", "SavesButton"}));
  places.push_back(WindowPlace("OfflineGain", {"SettingsButton", "OfflineGainButton"}));
  places.push_back(WindowPlace("StoryBook", {"StoryButton"}));
  places.push_back(WindowPlace("ChatWindow", {"ChatButton"}));
  places.push_back(WindowPlace("DebugWindow", {"LogButton"}));
  places.push_back(WindowPlace("PatchBox", {"PatchNotesButton"}, "InfoFeature"));
  // Shops whose pages are buttons of a window a tab's button opens.
  places.push_back(WindowPlace("TributeShopWindow", {"TributeOpenTributeShopButton"}, "TributeFeature"));
  places.push_back(WindowPlace("DarknessShopWindow", {"DarknessShopButton"}, "DarknessFeature"));
  places.push_back(WindowPlace("BagWindow", {"InventoryDockButton"}, "AdventureFeature"));  // stays open: the last
  return places;
}

}  // namespace vork::test
