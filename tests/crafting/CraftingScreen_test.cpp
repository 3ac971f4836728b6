// The gathering and crafting tabs on the headless screen: every control the two tabs bind, used with the
// pointer as a player uses it, has its operation's effect; and the tabs show what the managers hold (texts,
// bars, markers, locks, hidden gems).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CraftingScene.h"
#include "crafting/CraftingPanel.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Slider.h"

namespace vork {
namespace {

struct TabScene : test::CraftingScene {
  TabScene() : CraftingScene(true, true) {
    gm->PetStage = 140;
    gm->CurrentSlaves = 1000;
    gm->CurrentPower = 1000;
    gm->TotalPower = 1000;
    Amount(10);
  }
  void Open(std::string_view tab) {
    if (tab == "GatheringFeature")
      Get<OpenCloseFeature>().GatheringOpening();
    else
      Get<OpenCloseFeature>().CraftingOpening();
    Frames(2);
  }
  ui::Box Box(std::string_view name) {
    canvas.Layout();
    return canvas.Find(name)->WorldBox();
  }
  void Hover(std::string_view name) {
    const ui::Box b = Box(name);
    canvas.PointerMove({b.x + b.w / 2, b.y + b.h / 2});
  }
  void Leave() { canvas.PointerMove({1, 1}); }
  std::string Text(std::string_view label) { return Element<ui::Label>(label).Text(); }
  bool Shown(std::string_view name) { return canvas.Find(name)->ActiveInHierarchy(); }
};

enum class Use { Click, Enter, Exit };

struct Control {
  const char* tab;
  std::string element;
  Use use;
  const char* operation;
  std::function<void(TabScene&)> before;  // may be empty
  std::function<bool(TabScene&)> effect;
};

const std::vector<Control>& Controls() {
  static const std::vector<Control> controls = [] {
    std::vector<Control> c;
    const char* g = "GatheringFeature";
    const char* k = "CraftingFeature";
    const char* nodes[3] = {"Void", "Astral", "Divine"};
    for (int n = 0; n < 3; ++n) {
      const std::string node = nodes[n];
      const auto id = static_cast<Node>(n);
      c.push_back({g, ("Gathering" + node + "AddSlaves"), Use::Click, "AddSlaves", {}, [id](TabScene& s) {
                     return s.gt->Slaves(id) == 10 && s.gm->CurrentSlaves == 990;
                   }});
      c.push_back({g, ("Gathering" + node + "LowerSlaves"), Use::Click, "LowerSlaves",
                   [id](TabScene& s) { s.gt->Slaves(id) = 25; },
                   [id](TabScene& s) { return s.gt->Slaves(id) == 15 && s.gm->CurrentSlaves == 1010; }});
      c.push_back({g, ("Gathering" + node + "Info"), Use::Click, "ClickNodeInfo", {}, [node](TabScene& s) {
                     return s.gt->GatheringInfoText.rfind(node + " Log: 0", 0) == 0;
                   }});
      c.push_back({g, ("Gathering" + node + "Chance"), Use::Click, "ClickGatheringChance", {}, [](TabScene& s) {
                     return s.gt->GatheringInfoText ==
                            "The chances to get each of the resources per gather and the amount.";
                   }});
      c.push_back({g, ("Gathering" + node + "CostInfo"), Use::Click, "ClickGatheringCost", {}, [](TabScene& s) {
                     return s.gt->GatheringInfoText == "Spirit cost per gather.";
                   }});
    }
    c.push_back({g, "GatheringAddPower", Use::Click, "AddPower", {}, [](TabScene& s) {
                   return s.gt->PowerBank == 10 && s.gm->CurrentPower == 990;
                 }});
    c.push_back({g, "GatheringLowerPower", Use::Click, "LowerPower", [](TabScene& s) { s.gt->PowerBank = 15; },
                 [](TabScene& s) { return s.gt->PowerBank == 5 && s.gm->CurrentPower == 1010; }});
    c.push_back({g, "GatheringCapSlaves", Use::Click, "CapSlaves", {}, [](TabScene& s) {
                   return s.gt->VoidSlaves == 333 && s.gm->CurrentSlaves == 1;
                 }});
    c.push_back({g, "GatheringDemonsIcon", Use::Click, "ClickDemonsIcon", {}, [](TabScene& s) {
                   return s.gt->GatheringInfoText.rfind("Demons free", 0) == 0;
                 }});
    c.push_back({g, "GatheringSpiritIcon", Use::Click, "ClickSpiritIcon", {}, [](TabScene& s) {
                   return s.gt->GatheringInfoText.rfind("Spirit not invested", 0) == 0;
                 }});
    c.push_back({g, "GatheringSpiritBank", Use::Click, "ClickSpiritBank", {}, [](TabScene& s) {
                   return s.gt->GatheringInfoText.rfind("Assign Spirit", 0) == 0;
                 }});
    auto unlocked = [](TabScene& s) {
      s.Get<ExpShopSpecial>().ExpSpecialAutoPowerInGenerator = 2;
      s.Frames(4);  // the next gathering tick shows the switch
    };
    c.push_back({g, "GatheringAutoOnOff", Use::Click, "AutoTurnOnOff",
                 [unlocked](TabScene& s) {
                   s.Get<ManaInput>().AutoSpiritInput = 300;
                   unlocked(s);
                 },
                 [](TabScene& s) {
                   return s.Get<ExpShopSpecial>().ExpSpecialAutoPowerInGenerator == 1 && s.gt->PowerBank == 300 &&
                          s.gm->CurrentPower == 0 && s.Get<PowerUse>().PowerInvestedCurrent == s.gm->TotalPower - 300;
                 }});
    c.push_back({g, "GatheringAutoOnOff", Use::Enter, "MouseOverAuto", unlocked,
                 [](TabScene& s) { return s.gt->GatheringInfoText.rfind("Turn ON/OFF Auto Spirit", 0) == 0; }});
    c.push_back({g, "GatheringAutoOnOff", Use::Exit, "CloseMouseOver",
                 [unlocked](TabScene& s) {
                   unlocked(s);
                   s.gt->AutoTooltipShown = true;
                   s.Hover("GatheringAutoOnOff");
                 },
                 [](TabScene& s) { return !s.gt->AutoTooltipShown; }});
    c.push_back({g, "GatheringAutoSpiritField", Use::Enter, "MouseOverAutoPower", {}, [](TabScene& s) {
                   return s.gt->AutoSettingTTShown && s.Shown("GatheringAutoSettingTT");
                 }});
    c.push_back({g, "GatheringAutoSpiritField", Use::Exit, "CloseAutoPowerTT",
                 [](TabScene& s) { s.Hover("GatheringAutoSpiritField"); },
                 [](TabScene& s) { return !s.gt->AutoSettingTTShown; }});

    for (int gem : {1, 43, 79}) {
      c.push_back(
          {k, CraftingPanel::GemButtonName(gem), Use::Enter, "MouseOver",
           [](TabScene& s) { s.cr->VoidCraftingSkill = s.cr->AstralCraftingSkill = s.cr->DivineCraftingSkill = 80; },
           [gem](TabScene& s) { return s.cr->CurrentSelect == gem && !s.cr->ItemDescription.empty(); }});
    }
    c.push_back({k, "CraftingVoid1", Use::Exit, "MouseExit", [](TabScene& s) { s.Hover("CraftingVoid1"); },
                 [](TabScene& s) { return s.cr->ItemRequierement[1].empty() && s.cr->CurrentSelect == 1; }});
    c.push_back({k, "CraftingVoid1", Use::Click, "ClickSelect", {}, [](TabScene& s) {
                   return s.cr->CraftingItem == 1 && s.cr->CraftingQueue == 10;
                 }});
    c.push_back({k, "CraftingSelectButton", Use::Click, "ClickSelect", [](TabScene& s) { s.cr->MouseOver(15); },
                 [](TabScene& s) { return s.cr->CraftingItem == 15 && s.cr->CraftingQueue == 10; }});
    c.push_back({k, "CraftingCraftOnOffButton", Use::Click, "CraftOnOffB", {}, [](TabScene& s) {
                   return s.cr->CraftOnOff == 0 && s.Shown("CraftingCraftOnOffLock");
                 }});
    c.push_back({k, "CraftingCraftOnOffButton", Use::Enter, "MouseOverCraftOnOff", {}, [](TabScene& s) {
                   return s.cr->CraftingTooltipShown && s.Shown("CraftingTooltipBox");
                 }});
    c.push_back({k, "CraftingCraftOnOffButton", Use::Exit, "CloseToolTip",
                 [](TabScene& s) { s.Hover("CraftingCraftOnOffButton"); },
                 [](TabScene& s) { return !s.cr->CraftingTooltipShown && !s.Shown("CraftingTooltipBox"); }});
    c.push_back({k, "CraftingGemMaxOnOffButton", Use::Click, "TurnGemMaxOnOff", {}, [](TabScene& s) {
                   return s.cr->GemMaxOnOff == 1 && !s.Shown("CraftingGemMaxOnOffLock");
                 }});
    c.push_back(
        {k, "CraftingGemMaxOnOffButton", Use::Enter, "MouseOverGemMaxOnOff",
         [](TabScene& s) { s.cr->CurrentSelect = 5; },
         [](TabScene& s) { return s.cr->CurrentSelect == 0 && s.cr->ItemDescription.rfind("Toggle", 0) == 0; }});
    c.push_back(
        {k, "CraftingItemRequierement", Use::Click, "ClickItemRequierement",
         [](TabScene& s) { s.cr->CurrentSelect = 5; },
         [](TabScene& s) { return s.cr->CurrentSelect == 0 && s.cr->ItemDescription.rfind("Current", 0) == 0; }});
    return c;
  }();
  return controls;
}

TEST(CraftingScreen, EveryControlOfTheTwoTabsHasItsOperationsEffect) {
  for (const Control& c : Controls()) {
    SCOPED_TRACE(c.element + " -> " + c.operation);
    TabScene s;
    s.Open(c.tab);
    s.Leave();
    if (c.before) c.before(s);
    s.Frames(1);
    ASSERT_TRUE(s.Shown(c.element));
    switch (c.use) {
      case Use::Click: {
        const ui::Box b = s.Box(c.element);
        s.canvas.ClickAt({b.x + b.w / 2, b.y + b.h / 2});
        break;
      }
      case Use::Enter: s.Hover(c.element); break;
      case Use::Exit: s.Leave(); break;
    }
    s.Frames(1);
    EXPECT_TRUE(c.effect(s));
  }
}

TEST(CraftingScreen, TheAutoSpiritFieldCommitsAReadableAmountWhenTheEditEnds) {
  TabScene s;
  s.Open("GatheringFeature");
  s.Get<ExpShopSpecial>().ExpSpecialAutoPowerInGenerator = 1;
  ASSERT_TRUE(s.Type("GatheringAutoSpiritField", "300"));
  EXPECT_EQ(s.Get<ManaInput>().AutoSpiritInput, 0);  // nothing while typing
  s.canvas.Focus(nullptr);
  EXPECT_EQ(s.Get<ManaInput>().AutoSpiritInput, 300);
  EXPECT_EQ(s.gt->PowerBank, 300);
  EXPECT_EQ(s.Get<PowerUse>().PowerInvestedCurrent, 700);
  ASSERT_TRUE(s.Type("GatheringAutoSpiritField", "12,34"));  // not a number: the amount stays
  s.canvas.Focus(nullptr);
  EXPECT_EQ(s.Get<ManaInput>().AutoSpiritInput, 300);
  EXPECT_EQ(s.Element<ui::InputField>("GatheringAutoSpiritField").Text(), "300");
}

TEST(CraftingScreen, TheTabsShowWhatTheManagersHold) {
  TabScene s;
  s.Open("GatheringFeature");
  s.gt->VoidSlaves = 10'000;
  s.gt->PowerBank = 10'000;
  s.Frames(10);
  EXPECT_EQ(s.Text("GatheringVoidSlavesText"), "10,000");
  EXPECT_EQ(s.Text("GatheringPowerBankText").substr(0, 12), "Spirit Bank\n");
  EXPECT_EQ(s.Text("GatheringVoidGatheringLevelText"), "Void Gathering\nLevel 1");
  EXPECT_GT(s.Element<ui::Slider>("GatheringVoidTimerSlider").Value(), 0);
  EXPECT_EQ(s.Text("GatheringFreeSlavesText"), "1,000");

  s.Open("CraftingFeature");
  EXPECT_TRUE(s.Shown("CraftingVoidLock1"));
  s.cr->VoidCraftingSkill = 5;
  s.SetLevel(1, 250);
  s.cr->CraftUnlock();
  s.cr->TurnGemMaxOnOff();
  s.Hover("CraftingVoid2");
  s.Frames(1);
  EXPECT_FALSE(s.Shown("CraftingVoidLock1"));
  EXPECT_FALSE(s.Shown("CraftingVoid1"));  // maxed and hidden
  EXPECT_EQ(s.Text("CraftingVoidSkill"), "Void Skill: 5.0");
  EXPECT_EQ(s.Text("CraftingItemRequierementAstral"), "Void Log: <color=#850000>0/15</color>\n");
  EXPECT_EQ(s.Text("CraftingItemDescription").substr(0, 33), "<color=white>Celeris + 1</color> ");
}

}  // namespace
}  // namespace vork
