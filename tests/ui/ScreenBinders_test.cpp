// Every binder of the game screen against the screen as the game builds it: the hub's header, the log
// window and each registered tab panel find all their elements, and a renamed element makes its binder
// throw naming it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/DebugWindowManager.h"
#include "core/HubScreen.h"
#include "core/StoryPanel.h"
#include "core/TutorialScreen.h"
#include "core/screen/GameScreen.h"
#include "game/TabPanels.h"
#include "platform/Runtime.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace vork {
namespace {

// The screen as the desktop builds it, and a runtime for the log window's manager.
struct BuiltScreen {
  ui::Canvas canvas;
  screen::GameScreen screen{canvas, TabPanels()};
  platform::Runtime runtime;
  BuiltScreen() { platform::Runtime::SetCurrent(&runtime); }

  void BindHub() { HubScreen::Binding binding(screen.FrameBinder("HubScreen")); }
  void BindLog() { DebugWindowManager::i()->BindPanel(canvas); }
  void BindTutorial() { TutorialScreen::Binding binding(screen.FrameBinder("TutorialScreen")); }
  void BindStory() { StoryPanel::Binding binding(screen.TabBinder("StoryBook"), screen.FrameBinder("Story")); }
};

std::string BindMessage(const std::function<void()>& bind) {
  try {
    bind();
  } catch (const ui::BindError& e) {
    return e.what();
  }
  return "(bound)";
}

TEST(ScreenBinders, EveryBinderFindsItsElementsOnTheBuiltScreen) {
  BuiltScreen s;
  EXPECT_NO_THROW(s.BindHub());
  EXPECT_NO_THROW(s.BindLog());
  EXPECT_NO_THROW(s.BindTutorial());
  EXPECT_NO_THROW(s.BindStory());
  for (const screen::TabPanel& panel : TabPanels()) {
    EXPECT_NO_THROW(panel.bind(s.screen.TabBinder(panel.feature))) << panel.feature;
  }
}

TEST(ScreenBinders, ARenamedElementMakesItsBinderThrowNamingIt) {
  struct Case {
    const char* element;
    bool hub;  // else the log window
    const char* message;
  };
  const Case cases[] = {
      {"GoldHeader", true, "HubScreen: no Label named \"GoldHeader\""},
      {"StageText", true, "HubScreen: no Label named \"StageText\""},
      {"Mana", true, "HubScreen: no Label named \"Mana\""},  // a pool strip on its tab
      {"SpiritSlider", true, "HubScreen: no Slider named \"SpiritSlider\""},
      {"RateTheDamnGameText", true, "HubScreen: no Label named \"RateTheDamnGameText\""},
      {"CloseGameSavedButton", true, "HubScreen: no Button named \"CloseGameSavedButton\""},
      {"textLog", false, "DebugWindowManager: no Label named \"textLog\""},
      {"LogButton", false, "DebugWindowManager: no Button named \"LogButton\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    BuiltScreen s;
    ui::Element* e = s.canvas.Find(c.element);
    ASSERT_NE(e, nullptr);
    e->Rename(std::string(c.element) + "Renamed");
    EXPECT_EQ(BindMessage([&] { c.hub ? s.BindHub() : s.BindLog(); }), c.message);
  }
}

TEST(ScreenBinders, TheTutorialsAndTheBooksElementsAreBoundByName) {
  const std::pair<const char*, const char*> cases[] = {
      {"TutorialBox2", "TutorialScreen: no Panel named \"TutorialBox2\""},
      {"Tuto211", "TutorialScreen: no element named \"Tuto211\""},
      {"ConjuringUnlocking3", "TutorialScreen: no Panel named \"ConjuringUnlocking3\""},
      {"SettingsAutoSaveText", "TutorialScreen: no Label named \"SettingsAutoSaveText\""},
  };
  for (const auto& [element, message] : cases) {
    SCOPED_TRACE(element);
    BuiltScreen s;
    s.canvas.Find(element)->Rename(std::string(element) + "Renamed");
    EXPECT_EQ(BindMessage([&] { s.BindTutorial(); }), message);
  }
  BuiltScreen s;
  s.canvas.Find("ChapterXVIOn")->Rename("ChapterXVIOff");
  EXPECT_EQ(BindMessage([&] { s.BindStory(); }), "StoryBook: no Panel named \"ChapterXVIOn\"");
}

// A cover the layer does not place yet must be bound once a panel carries it.
TEST(ScreenBinders, ACoverOfAPanelNotBuiltMustBeBoundOnceItAppears) {
  BuiltScreen s;
  s.canvas.Find("SpellFeatureContent")->Add<ui::Label>("GemUnlocking", ui::Rect::Sized(10, 10), "");
  EXPECT_NE(BindMessage([&] { s.BindTutorial(); }).find("\"GemUnlocking\" is on the screen"), std::string::npos);
}

TEST(ScreenBinders, AnElementOfAnotherTypeUnderTheNameIsRefused) {
  BuiltScreen s;
  s.canvas.Find("GoldHeader")->Rename("GoldHeaderText");
  s.canvas.Find("StatsButton")->Rename("GoldHeader");
  EXPECT_EQ(BindMessage([&] { s.BindHub(); }),
            "HubScreen: no Label named \"GoldHeader\" (the element of that name is a Button)");
}

// A display text the hub keeps off the screen until its panel exists must be bound once a panel shows it.
TEST(ScreenBinders, AHubTextShownByAPanelMustLeaveTheNotShownList) {
  for (std::string_view name : HubScreen::Binding::kNotShownYet) {
    SCOPED_TRACE(name);
    BuiltScreen s;
    s.canvas.Find("SoulShopFeatureContent")->Add<ui::Label>(std::string(name), ui::Rect::Sized(100, 20), "");
    EXPECT_NE(BindMessage([&] { s.BindHub(); }).find("\"" + std::string(name) + "\" is on the screen"),
              std::string::npos);
  }
}

// The hub writes a pool text only while its tab is open, so each one must sit on that tab.
TEST(ScreenBinders, ThePoolTextsSitOnTheTabsThatServeThem) {
  BuiltScreen s;
  const std::pair<const char*, const char*> pools[] = {{"SpellFeature", "Mana"},
                                                       {"SpellFeature", "ManaSlider"},
                                                       {"ConjuringFeature", "Mana2"},
                                                       {"ConjuringFeature", "Mana2Slider"},
                                                       {"DemonFeature", "Slaves"},
                                                       {"BabyDemonFeature", "Slaves2"},
                                                       {"BabyDemonFeature", "BabyDemons"},
                                                       {"DungeonFeature", "Shadow"},
                                                       {"DungeonFeature", "NextShadow"},
                                                       {"GeneratorFeature", "Power"},
                                                       {"GeneratorFeature", "PowerSlider"},
                                                       {"GeneratorV2Feature", "PowerB"},
                                                       {"GeneratorV2Feature", "PowerSliderB"}};
  for (const auto& [tab, name] : pools) {
    EXPECT_NO_THROW(s.screen.TabBinder(tab).Bind<ui::Element>(name)) << tab << " " << name;
  }
}

}  // namespace
}  // namespace vork
