// The guide's boxes and frames as a new player meets them, step by step on the tab the step shows on: each
// step's frame lies on what its words point at (a control, a row of controls or a card, never the whole tab),
// its box covers nothing the words name nor the frame, stays in the tab area clear of the header, the fight
// strip and the menus, and holds its message with the painter's own text setting.
#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/HeadlessScene.h"
#include "TextLayout.h"
#include "core/Tutorial.h"
#include "core/TutorialDisplay.h"
#include "core/screen/Tabs.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace vork {
namespace {

struct PainterText {
  ImGuiContext* context = ImGui::CreateContext();
  desktop::FontSet set = desktop::LoadFonts(*ImGui::GetIO().Fonts);
  bool built = ImGui::GetIO().Fonts->Build();
  desktop::TextLayouter text{set};
  ~PainterText() { ImGui::DestroyContext(context); }
};

struct StepCase {
  int step;
  int stage;                        // the best stage reached when it shows
  const char* tab;                  // where the player stands, gone to through the menus
  std::vector<const char*> framed;  // what its frame lies on: one element, or the first and last of a row
  std::vector<const char*> named;   // more that its words name, or ask the player to weigh
};

// clang-format off
const std::vector<StepCase> kSteps = {
    {0, 1, "SpellFeature", {}, {}},
    {1, 1, "SpellFeature", {"SpellSwordButton", "SpellSwordAdd"}, {}},
    {2, 1, "SpellFeature", {"SpellManaField"}, {}},
    {3, 1, "SpellFeature", {"SpellMana10Button", "SpellMana100Button"}, {"SpellManaField"}},
    {4, 1, "SpellFeature", {"SpellSoulInput1Button", "SpellSoulInput4Button"}, {}},
    {5, 1, "SpellFeature", {"HeroPortrait", "HeroHP"}, {"SpellTrainingWeapons"}},
    {6, 1, "SpellFeature", {"MonsterPortrait", "MonsterHP"}, {}},
    {7, 1, "SpellFeature", {"MainMoreButton"}, {}},
    {8, 1, "InfoFeature", {}, {"InfoPage"}},
    {10, 1, "SpellFeature", {"TownFeatureButton"}, {}},
    {11, 1, "SpellFeature", {"StageChip"}, {"StageAutoEPSButton", "StageAutoQuestButton"}},
    {13, 4, "SpellFeature", {"ConjuringFeatureButton"}, {}},
    {14, 4, "ConjuringFeature", {}, {}},
    {15, 4, "ConjuringFeature", {"ConjuringAbracaButton", "ConjuringAbracaAdd"}, {"ConjuringManaInput"}},
    {16, 4, "ConjuringFeature", {}, {}},
    {17, 4, "ConjuringFeature", {}, {}},
    {19, 8, "SpellFeature", {}, {}},
    {20, 8, "SpellFeature", {}, {}},
    {21, 8, "SpellFeature", {"DemonFeatureButton"}, {}},
    {22, 8, "DemonFeature", {}, {"SlavesStrip"}},
    {23, 8, "DemonFeature", {}, {}},
    {24, 8, "DemonFeature", {"DemonBoosts"}, {}},
    {25, 8, "DemonFeature", {}, {"DemonManaInput"}},
    {27, 12, "InfoFeature", {}, {"StageAutoEPSButton", "GoldExpSecButton"}},
    {28, 12, "InfoFeature", {}, {}},
    {29, 12, "InfoFeature", {"MainMinionButton"}, {}},
    {30, 12, "MinionFeature", {}, {"MinionPortrait", "MinionLabFeatureButton"}},
    {31, 12, "MinionFeature", {"MinionFactoryWindow"}, {}},
    {33, 12, "AdventureFeature", {"AdventureMapOpen"}, {"AdventureFightArea", "InventoryDockButton"}},
    {34, 12, "AdventureFeature", {}, {"InventoryDockButton"}},
    {35, 12, "AdventureFeature", {"AdventureDropChances"}, {"AdventureMonsterPictureFrame", "AdventureMonsterInfoButton"}},
    {37, 20, "InfoFeature", {"ChallengeTimerButton"}, {}},
    {38, 20, "ReincarnationFeature", {"ReincarnationInfoButton"},
     {"ReincarnationOldBonus", "ReincarnationNewBonus", "ReincarnationButton"}},
    {40, 40, "InfoFeature", {"MainSlimesButton"}, {}},
    {41, 40, "SlimesFeature", {}, {}},
    {43, 50, "SpellFeature", {"DemonFeatureButton"}, {}},
    {44, 50, "DemonFeature", {"ReproductionCaption", "ReproductionAddButton"}, {}},
    {46, 75, "GeneratorFeature", {"GeneratorInvest"}, {"PowerStrip"}},
    {48, 75, "GeneratorFeature", {}, {"ManaRefillPermanentText", "ManaRefillGainText", "PowerExpPermanentText",
                                  "PowerExpGainText", "ManaRefillReleaseButton", "PowerExpReleaseButton"}},
    // The challenges' button lies in the More menu, which the reincarnation tab does not show: the frame is
    // on More until that menu shows.
    {50, 75, "ReincarnationFeature", {"MainMoreButton"}, {"ReincarnationOldBonus", "ReincarnationNewBonus"}},
    {51, 75, "ChallengeFeature", {}, {}},
    {52, 75, "ChallengeFeature", {}, {}},
    {54, 100, "SpellFeature", {"MainMoreButton"}, {}},
    {55, 100, "InfoFeature", {"TrophyFeatureButton"}, {}},
    {56, 100, "TrophyFeature", {}, {"TrophyPage1", "TrophyInfoText"}},
    {57, 100, "TrophyFeature", {}, {"TrophyPage1", "TrophyInfoText"}},
    {59, 140, "InfoFeature", {"MainSkillsButton"}, {}},
    {60, 140, "GatheringFeature", {}, {"GatheringVoidCard", "GatheringAstralCard", "GatheringDivineCard"}},
    {61, 140, "GatheringFeature", {},
     {"GatheringVoidCard", "GatheringDivineCard", "GatheringBankCard", "GatheringFreeCard"}},
};
// clang-format on

// The canvas sizes the desktop gives: the reference, and a wider and taller window's.
constexpr ui::Vec2 kCanvases[] = {{1400, 720}, {1867, 800}};

bool Overlap(const ui::Box& a, const ui::Box& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool IsControl(const ui::Element& e) {
  switch (e.Kind()) {
    case ui::ElementKind::Button:
    case ui::ElementKind::InputField:
    case ui::ElementKind::Dropdown:
    case ui::ElementKind::Toggle: return true;
    default: return false;
  }
}

ui::Box Union(const ui::Box& a, const ui::Box& b) {
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

std::string Describe(const ui::Box& b) {
  return std::to_string(static_cast<int>(b.x)) + "," + std::to_string(static_cast<int>(b.y)) + " " +
         std::to_string(static_cast<int>(b.w)) + "x" + std::to_string(static_cast<int>(b.h));
}

struct GuideScene : test::HeadlessScene {
  GuideScene() : HeadlessScene(test::SceneOptions{.withScreen = true, .skipTutorial = false}) {}

  // The step as it shows to a player at its stage who has gone to `tab` through the menus, its delay over.
  void ShowStep(const StepCase& c) {
    gm->MaxStage = gm->MaxStageLife = gm->PetStage = c.stage;
    gm->PowerPerTick = c.step >= 45 ? 1 : 0;  // the reproducing demons' spirit opens the generator
    Tutorial& guide = Get<Tutorial>();
    guide.CloseAllTutorial();
    guide.TutorialCount = c.step;
    guide.TutorialNext = 0;
    screen->ClickTab(c.tab);
    Frames(2);
    canvas.Layout();
    EXPECT_EQ(screen->OpenTabName(), c.tab);
    EXPECT_EQ(guide.TutorialCount, c.step);
  }
  bool Active(std::string_view name) { return At(name).ActiveInHierarchy(); }
  ui::Element& At(std::string_view name) {
    ui::Element* e = canvas.Find(name);
    if (e == nullptr) throw std::logic_error("no element " + std::string(name));
    return *e;
  }
  // The one frame shown, or nullptr.
  const ui::Element* ShownFrame() {
    const ui::Element* shown = nullptr;
    for (std::string_view name : kTutoNames) {
      const ui::Element& h = At(name);
      if (!h.ActiveInHierarchy()) continue;
      EXPECT_EQ(shown, nullptr) << "two frames: " << shown->Name() << " and " << name;
      shown = &h;
    }
    return shown;
  }
};

TEST(GuideBoxes, EachStepFramesWhatItPointsAtAndItsBoxCoversNothingItNames) {
  GuideScene s;
  for (const ui::Vec2 size : kCanvases) {
    s.canvas.Resize(size);
    for (const StepCase& c : kSteps) {
      SCOPED_TRACE("step " + std::to_string(c.step) + " at " + std::to_string(static_cast<int>(size.x)) + "x" +
                   std::to_string(static_cast<int>(size.y)));
      s.ShowStep(c);
      const ui::Element* frame = s.ShownFrame();
      const ui::Box content = s.At(std::string(c.tab) + "Content").WorldBox();

      std::vector<const ui::Element*> clear;  // what the box must leave in sight
      if (c.framed.empty()) {
        EXPECT_TRUE(frame == nullptr || frame->Name() == "Tuto0") << frame->Name() << " frames nothing named";
      } else {
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->Name(), "Tuto0");
        const ui::Element &first = s.At(c.framed.front()), &last = s.At(c.framed.back());
        ui::Box framed = first.WorldBox();
        bool in = false;  // the row: the first, the last and the siblings between
        for (const auto& e : first.Parent()->Children()) {
          in = in || e.get() == &first;
          if (!in) continue;
          framed = Union(framed, e->WorldBox());
          clear.push_back(e.get());
          if (e.get() == &last) break;
        }
        EXPECT_TRUE(first.ActiveInHierarchy()) << first.Name() << " is out of sight";
        if (c.framed.size() == 1) {
          const ui::Element& e = s.At(c.framed.front());
          EXPECT_TRUE(IsControl(e) || e.Kind() == ui::ElementKind::Panel) << c.framed.front();
        }
        EXPECT_LT(framed.w * framed.h, content.w * content.h / 2) << "the frame takes half the tab";
        const ui::Box b = frame->WorldBox();
        EXPECT_NEAR(b.x, framed.x - 3, 1) << Describe(b) << " around " << Describe(framed);
        EXPECT_NEAR(b.y, framed.y - 3, 1) << Describe(b) << " around " << Describe(framed);
        EXPECT_NEAR(b.Right(), framed.Right() + 3, 1) << Describe(b) << " around " << Describe(framed);
        EXPECT_NEAR(b.Bottom(), framed.Bottom() + 3, 1) << Describe(b) << " around " << Describe(framed);
        clear.push_back(frame);
      }
      for (const char* name : c.named) clear.push_back(&s.At(name));

      const bool first = s.Active("TutorialBox"), second = s.Active("TutorialBox2");
      EXPECT_FALSE(first && second);
      if (!first && !second) continue;  // a frame alone (steps 54 and 55)
      const std::string suffix = first ? "" : "2";
      const ui::Box box = s.At("TutorialBox" + suffix).WorldBox();
      for (const ui::Element* e : clear) {
        EXPECT_FALSE(Overlap(box, e->WorldBox()))
            << "the box " << Describe(box) << " covers " << e->Name() << " " << Describe(e->WorldBox());
      }
      const ui::Box fight = s.At("StageFight").WorldBox(), bar = s.At("MainBar").WorldBox();
      EXPECT_GE(box.y, fight.Bottom()) << Describe(box);
      EXPECT_LE(box.Bottom(), bar.y) << Describe(box);
      for (std::string_view menu : screen::BottomMenus()) {
        const ui::Element& row = s.At(menu);
        if (row.ActiveInHierarchy()) {
          EXPECT_FALSE(Overlap(box, row.WorldBox())) << Describe(box) << " on " << menu;
        }
      }
      EXPECT_EQ(s.Active("TutorialSkipButton" + suffix), c.step != 23) << "only step 23 jokes that it has none";
    }
  }
}

TEST(GuideBoxes, EveryStepsMessageFitsItsBoxWhereItStands) {
  static PainterText painter;
  GuideScene s;
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    s.ShowStep(c);
    if (!s.Active("TutorialBox") && !s.Active("TutorialBox2")) continue;
    const std::string suffix = s.Active("TutorialBox") ? "" : "2";
    for (const std::string& name : {"TutorialText" + suffix, "ButtonText" + suffix}) {
      const auto& label = static_cast<const ui::Label&>(s.At(name));
      const ui::Box b = label.WorldBox();
      desktop::LaidOutText laid;
      painter.text.Fit(label, b.w, b.h, laid);
      EXPECT_LE(laid.height, b.h + 1) << name << ": \"" << label.Text() << "\"";
      EXPECT_LE(laid.width, b.w + 1) << name << ": \"" << label.Text() << "\"";
    }
  }
}

// A frame on a menu's button stands on the main-bar button that shows the menu while the menu is out of sight,
// and moves onto the button once it shows.
TEST(GuideBoxes, AFrameOnAHiddenMenusButtonWaitsOnTheButtonThatShowsTheMenu) {
  GuideScene s;
  s.ShowStep(*std::find_if(kSteps.begin(), kSteps.end(), [](const StepCase& c) { return c.step == 50; }));
  EXPECT_EQ(s.At("Tuto242").Parent()->Name(), "MainMoreButton");
  s.Click("MainMoreButton");
  s.Frames(2);
  EXPECT_EQ(s.At("Tuto242").Parent()->Name(), "ChallengeFeatureButton");
  EXPECT_TRUE(s.At("Tuto242").ActiveInHierarchy());
}

// The mana-cap presets of the guide's step 3 stand right above the amount field on every strip: nothing that
// takes a click lies between.
TEST(GuideBoxes, TheManaCapPresetsStandRightAboveTheAmountField) {
  GuideScene s;
  for (const screen::TabInfo& tab : screen::Tabs()) {
    const std::string p(tab.feature.substr(0, tab.feature.size() - std::string_view("Feature").size()));
    if (s.canvas.Find(p + "ManaField") == nullptr) continue;
    SCOPED_TRACE(tab.feature);
    s.screen->OpenTab(tab.feature);
    s.canvas.Layout();
    const ui::Box field = s.At(p + "ManaField").WorldBox();
    float presetsBottom = 0;
    for (const char* cap : {"Mana10Button", "Mana25Button", "Mana50Button", "Mana100Button"}) {
      const ui::Box b = s.At(p + cap).WorldBox();
      EXPECT_LE(b.Bottom(), field.y);
      presetsBottom = std::max(presetsBottom, b.Bottom());
    }
    for (const auto& e : s.At(p + "ManaInput").Children()) {
      const ui::Box b = e->WorldBox();
      if (IsControl(*e) && e->ActiveInHierarchy()) {
        EXPECT_FALSE(b.y < field.y && b.Bottom() > presetsBottom) << e->Name() << " lies between";
      }
    }
  }
}

}  // namespace
}  // namespace vork
