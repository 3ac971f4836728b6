// The gathering and crafting tabs on the headless screen: every control the two tabs bind, used with the
// pointer as a player uses it, has its operation's effect; and the tabs show what the managers hold (texts,
// bars, markers, locks, hidden gems).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "CraftingScene.h"
#include "crafting/CraftingPanel.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Slider.h"

namespace vork {
namespace {

// Runs with the screen and with the managers' timers on, so ticks happen while frames advance. The
// pools of 1000 are the totals the transfers are checked against, and the amount of 10 is what one
// press of an add, lower or select control uses.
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
  // Layout runs first so that the box reflects the current arrangement. The name must exist on the
  // canvas, because the found element is used directly.
  ui::Box Box(std::string_view name) {
    canvas.Layout();
    return canvas.Find(name)->WorldBox();
  }
  // Parks the pointer near the canvas corner, off the controls, which gives the control under it
  // its exit.
  void Leave() { canvas.PointerMove({1, 1}); }
  std::string Text(std::string_view label) { return Element<ui::Label>(label).Text(); }
  bool Shown(std::string_view name) { return canvas.Find(name)->ActiveInHierarchy(); }
};

enum class Use { Click, Enter, Exit };

// What an effect is measured against: the numbers just before the control was used.
struct Before {
  // Held in node order (Void, Astral, Divine), so a node's number is also its index here.
  std::array<double, 3> slaves{};
  double pool = 0, bank = 0, power = 0;
  std::int32_t craftOn = 0, gemMaxOn = 0;
};

// One use of one control. The operation's name only labels failures. The before step runs ahead of
// the snapshot, so what it changes belongs to the baseline, and an entry with no effect only
// prepares the next one.
struct Control {
  std::string element;
  Use use;
  const char* operation;
  std::function<void(TabScene&)> before;  // may be empty
  std::function<bool(TabScene&, const Before&)> effect;
};

// The gathering tab's controls, in an order where each leaves what the next needs (the automatic bank's last).
std::vector<Control> GatheringControls() {
  std::vector<Control> c;
  const char* nodes[3] = {"Void", "Astral", "Divine"};
  for (int n = 0; n < 3; ++n) {
    const std::string node = nodes[n];
    const auto id = static_cast<Node>(n);
    const auto k = static_cast<std::size_t>(n);
    // Ten slaves move from the free pool to the node, so the sum of both stays the same. The
    // lambdas take the node by value because they run after this loop has ended.
    c.push_back({"Gathering" + node + "AddSlaves", Use::Click, "AddSlaves", {}, [id, k](TabScene& s, const Before& b) {
                   return s.gt->Slaves(id) == b.slaves[k] + 10 && s.gm->CurrentSlaves == b.pool - 10;
                 }});
    // Takes back the ten that the entry before it assigned, so the order of the two matters.
    c.push_back(
        {"Gathering" + node + "LowerSlaves", Use::Click, "LowerSlaves", {}, [id, k](TabScene& s, const Before& b) {
           return s.gt->Slaves(id) == b.slaves[k] - 10 && s.gm->CurrentSlaves == b.pool + 10;
         }});
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the rest of the text is left open.
    c.push_back({"Gathering" + node + "Info", Use::Click, "ClickNodeInfo", {}, [node](TabScene& s, const Before&) {
                   return s.gt->GatheringInfoText.rfind(node + " Log: 0", 0) == 0;
                 }});
    c.push_back({"Gathering" + node + "Chance", Use::Click, "ClickGatheringChance", {}, [](TabScene& s, const Before&) {
                   return s.gt->GatheringInfoText ==
                          "The chances to get each of the resources per gather and the amount.";
                 }});
    c.push_back({"Gathering" + node + "CostInfo", Use::Click, "ClickGatheringCost", {}, [](TabScene& s, const Before&) {
                   return s.gt->GatheringInfoText == "Spirit cost per gather.";
                 }});
  }
  c.push_back({"GatheringAddPower", Use::Click, "AddPower", {}, [](TabScene& s, const Before& b) {
                 return s.gt->PowerBank == b.bank + 10 && s.gm->CurrentPower == b.power - 10;
               }});
  c.push_back({"GatheringLowerPower", Use::Click, "LowerPower", {}, [](TabScene& s, const Before& b) {
                 return s.gt->PowerBank == b.bank - 10 && s.gm->CurrentPower == b.power + 10;
               }});
  // The 30 slaves are set before the snapshot and count in the total. With 30 on Void, none
  // elsewhere and 1000 free, 1030 / 3 rounds down to 343 for each node and 1 stays in the pool.
  c.push_back({"GatheringCapSlaves", Use::Click, "CapSlaves", [](TabScene& s) { s.gt->VoidSlaves = 30; },
               [](TabScene& s, const Before& b) {
                 const double all = b.slaves[0] + b.slaves[1] + b.slaves[2] + b.pool;
                 return s.gt->VoidSlaves == std::floor(all / 3) && s.gt->AstralSlaves == s.gt->VoidSlaves &&
                        s.gt->DivineSlaves == s.gt->VoidSlaves && s.gm->CurrentSlaves == all - 3 * s.gt->VoidSlaves;
               }});
  c.push_back({"GatheringDemonsIcon", Use::Click, "ClickDemonsIcon", {}, [](TabScene& s, const Before&) {
                 return s.gt->GatheringInfoText.rfind("Demons free", 0) == 0;
               }});
  c.push_back({"GatheringSpiritIcon", Use::Click, "ClickSpiritIcon", {}, [](TabScene& s, const Before&) {
                 return s.gt->GatheringInfoText.rfind("Spirit not invested", 0) == 0;
               }});
  c.push_back({"GatheringSpiritBank", Use::Click, "ClickSpiritBank", {}, [](TabScene& s, const Before&) {
                 return s.gt->GatheringInfoText.rfind("Assign Spirit", 0) == 0;
               }});
  c.push_back({"GatheringAutoSpiritField", Use::Enter, "MouseOverAutoPower", {}, [](TabScene& s, const Before&) {
                 return s.gt->AutoSettingTTShown && s.Shown("GatheringAutoSettingTT");
               }});
  // Relies on the entry before it having left the pointer on the field, since an exit needs
  // something to leave.
  c.push_back({"GatheringAutoSpiritField", Use::Exit, "CloseAutoPowerTT", {}, [](TabScene& s, const Before&) {
                 return !s.gt->AutoSettingTTShown;
               }});
  // Prepares the switch in state 2 with an amount of 300 already stored, so that the click to
  // state 1 has something to apply at once.
  auto unlocked = [](TabScene& s) {
    s.Get<ExpShopSpecial>().ExpSpecialAutoPowerInGenerator = 2;
    s.Get<ManaInput>().AutoSpiritInput = 300;
    s.Frames(4);  // the next gathering tick shows the switch
  };
  // The click shares out all 1000 power: 300 goes to the bank, 700 is invested and nothing stays
  // free.
  c.push_back({"GatheringAutoOnOff", Use::Click, "AutoTurnOnOff", unlocked, [](TabScene& s, const Before&) {
                 return s.Get<ExpShopSpecial>().ExpSpecialAutoPowerInGenerator == 1 && s.gt->PowerBank == 300 &&
                        s.gm->CurrentPower == 0 && s.Get<PowerUse>().PowerInvestedCurrent == s.gm->TotalPower - 300;
               }});
  c.push_back({"GatheringAutoOnOff", Use::Enter, "MouseOverAuto", {}, [](TabScene& s, const Before&) {
                 return s.gt->GatheringInfoText.rfind("Turn ON/OFF Auto Spirit", 0) == 0;
               }});
  // The flag is raised by hand so that the exit has a visible change to make.
  c.push_back({"GatheringAutoOnOff", Use::Exit, "CloseMouseOver", [](TabScene& s) { s.gt->AutoTooltipShown = true; },
               [](TabScene& s, const Before&) { return !s.gt->AutoTooltipShown; }});
  return c;
}

std::vector<Control> CraftingControls() {
  std::vector<Control> c;
  // One gem from each kind: a single gem, a pair gem and a cosmic gem. Hovering a locked gem would
  // leave the selection alone, so the gates of all three must be open by now.
  for (int gem : {1, 43, 79}) {
    c.push_back({CraftingPanel::GemButtonName(gem), Use::Enter, "MouseOver", {}, [gem](TabScene& s, const Before&) {
                   return s.cr->CurrentSelect == gem && !s.cr->ItemDescription.empty();
                 }});
  }
  c.push_back({"CraftingVoid1", Use::Enter, "MouseOver", {}, {}});  // for the exit below
  // Leaving the gem clears the requirement line but keeps the selection, because the select button
  // acts on the gem hovered last.
  c.push_back({"CraftingVoid1", Use::Exit, "MouseExit", {}, [](TabScene& s, const Before&) {
                 return s.cr->ItemRequierement[1].empty() && s.cr->CurrentSelect == 1;
               }});
  // Selecting the gem already being crafted would add to its queue. Clearing the current gem first
  // makes the click start afresh, at exactly 10.
  c.push_back({"CraftingVoid1", Use::Click, "ClickSelect", [](TabScene& s) { s.cr->CraftingItem = 0; },
               [](TabScene& s, const Before&) { return s.cr->CraftingItem == 1 && s.cr->CraftingQueue == 10; }});
  // Gem 15 is hovered through the manager, since the pointer itself has to go to the button. It
  // differs from the gem in work, so the queue starts again at 10 instead of growing to 20.
  c.push_back({"CraftingSelectButton", Use::Click, "ClickSelect", [](TabScene& s) { s.cr->MouseOver(15); },
               [](TabScene& s, const Before&) { return s.cr->CraftingItem == 15 && s.cr->CraftingQueue == 10; }});
  // The switch holds 0 or 1, so 1 minus the old value is the new one. The lock marker appears when
  // crafting was on before the click.
  c.push_back({"CraftingCraftOnOffButton", Use::Click, "CraftOnOffB", {}, [](TabScene& s, const Before& b) {
                 return s.cr->CraftOnOff == 1 - b.craftOn && s.Shown("CraftingCraftOnOffLock") == (b.craftOn == 1);
               }});
  c.push_back({"CraftingCraftOnOffButton", Use::Enter, "MouseOverCraftOnOff", {}, [](TabScene& s, const Before&) {
                 return s.cr->CraftingTooltipShown && s.Shown("CraftingTooltipBox");
               }});
  c.push_back({"CraftingCraftOnOffButton", Use::Exit, "CloseToolTip", {}, [](TabScene& s, const Before&) {
                 return !s.cr->CraftingTooltipShown && !s.Shown("CraftingTooltipBox");
               }});
  c.push_back({"CraftingGemMaxOnOffButton", Use::Click, "TurnGemMaxOnOff", {}, [](TabScene& s, const Before& b) {
                 return s.cr->GemMaxOnOff == 1 - b.gemMaxOn && s.Shown("CraftingGemMaxOnOffLock") == (b.gemMaxOn == 1);
               }});
  // A selection of 5 is planted first; without it, a selection that was already 0 would prove
  // nothing.
  c.push_back({"CraftingGemMaxOnOffButton", Use::Enter, "MouseOverGemMaxOnOff",
               [](TabScene& s) { s.cr->CurrentSelect = 5; },
               [](TabScene& s, const Before&) {
                 return s.cr->CurrentSelect == 0 && s.cr->ItemDescription.rfind("Toggle", 0) == 0;
               }});
  c.push_back({"CraftingItemRequierement", Use::Click, "ClickItemRequierement",
               [](TabScene& s) { s.cr->CurrentSelect = 5; },
               [](TabScene& s, const Before&) {
                 return s.cr->CurrentSelect == 0 && s.cr->ItemDescription.rfind("Current", 0) == 0;
               }});
  return c;
}

TEST(CraftingScreen, EveryControlOfTheTwoTabsHasItsOperationsEffect) {
  for (const char* tab : {"GatheringFeature", "CraftingFeature"}) {
    // Each tab gets its own scene, so no selection, queue or bank carries over from the other.
    TabScene s;
    s.Open(tab);
    // High skills open the skill gates, so that hovers select their gem and clicks fill the queue.
    s.cr->VoidCraftingSkill = s.cr->AstralCraftingSkill = s.cr->DivineCraftingSkill = 80;
    for (const Control& c : std::string_view(tab) == "GatheringFeature" ? GatheringControls() : CraftingControls()) {
      SCOPED_TRACE(c.element + " -> " + c.operation);
      // An enter needs the pointer to come from outside, so it is parked first. For an exit it
      // must still rest on the control that the previous entry reached.
      if (c.use != Use::Exit) s.Leave();
      if (c.before) c.before(s);
      s.Frames(1);
      // A hidden control ends the whole test, since later entries build on what the earlier ones
      // leave behind.
      ASSERT_TRUE(s.Shown(c.element));
      // Taken after the before step and its frame, so only the use of the control lies between
      // these numbers and the check.
      const Before b{{s.gt->VoidSlaves, s.gt->AstralSlaves, s.gt->DivineSlaves},
                     s.gm->CurrentSlaves,
                     s.gt->PowerBank,
                     s.gm->CurrentPower,
                     s.cr->CraftOnOff,
                     s.cr->GemMaxOnOff};
      switch (c.use) {
        case Use::Click: {
          const ui::Box box = s.Box(c.element);
          s.canvas.ClickAt({box.x + box.w / 2, box.y + box.h / 2});
          break;
        }
        case Use::Enter: s.Hover(c.element); break;
        case Use::Exit: s.Leave(); break;
      }
      // Gives the screen a frame to follow the managers, as some effects look at what is shown.
      s.Frames(1);
      // Calling an empty std::function throws, so entries that only prepare are skipped.
      if (c.effect) {
        EXPECT_TRUE(c.effect(s, b));
      }
    }
  }
}

TEST(CraftingScreen, TheAutoSpiritFieldCommitsAReadableAmountWhenTheEditEnds) {
  TabScene s;
  s.Open("GatheringFeature");
  // With the automatic bank already on, ending the edit applies the amount as well as storing it.
  s.Get<ExpShopSpecial>().ExpSpecialAutoPowerInGenerator = 1;
  ASSERT_TRUE(s.Type("GatheringAutoSpiritField", "300"));
  EXPECT_EQ(s.Get<ManaInput>().AutoSpiritInput, 0);  // nothing while typing
  // Taking the focus away ends the edit. The stored 300 goes to the bank and the remaining 700 of
  // the 1000 power is invested.
  s.canvas.Focus(nullptr);
  EXPECT_EQ(s.Get<ManaInput>().AutoSpiritInput, 300);
  EXPECT_EQ(s.gt->PowerBank, 300);
  EXPECT_EQ(s.Get<PowerUse>().PowerInvestedCurrent, 700);
  ASSERT_TRUE(s.Type("GatheringAutoSpiritField", "12,34"));  // not a number: the amount stays
  s.canvas.Focus(nullptr);
  EXPECT_EQ(s.Get<ManaInput>().AutoSpiritInput, 300);
  // The field drops the rejected text and shows the stored amount again.
  EXPECT_EQ(s.Element<ui::InputField>("GatheringAutoSpiritField").Text(), "300");
}

TEST(CraftingScreen, TheTabsShowWhatTheManagersHold) {
  TabScene s;
  s.Open("GatheringFeature");
  s.gt->VoidSlaves = 10'000;
  s.gt->PowerBank = 10'000;
  // Lets the timers tick, so the texts take up the values written straight into the manager and
  // the timer bar leaves zero.
  s.Frames(10);
  EXPECT_EQ(s.Text("GatheringVoidSlavesText"), "10,000");
  // Only the first twelve characters, the title and its line break, are compared; the amount after
  // them is left open.
  EXPECT_EQ(s.Text("GatheringPowerBankText").substr(0, 12), "Spirit Bank\n");
  EXPECT_EQ(s.Text("GatheringVoidGatheringLevelText"), "Void Gathering\nLevel 1");
  EXPECT_GT(s.Element<ui::Slider>("GatheringVoidTimerSlider").Value(), 0);
  EXPECT_EQ(s.Text("GatheringFreeSlavesText"), "1,000");

  s.Open("CraftingFeature");
  EXPECT_TRUE(s.Shown("CraftingVoidLock1"));
  s.cr->VoidCraftingSkill = 5;
  s.SetLevel(1, 250);
  // Called directly instead of waiting for a refresh. The skill of 5 set above opens the lock that
  // was still shown.
  s.cr->CraftUnlock();
  s.cr->TurnGemMaxOnOff();
  // Gem 2 is hovered because gem 1, at its maximum of 250, has just been hidden by the toggle.
  s.Hover("CraftingVoid2");
  s.Frames(1);
  EXPECT_FALSE(s.Shown("CraftingVoidLock1"));
  EXPECT_FALSE(s.Shown("CraftingVoid1"));  // maxed and hidden
  EXPECT_EQ(s.Text("CraftingVoidSkill"), "Void Skill: 5.0");
  // The label's name says Astral, but the slot is shared: a single Void gem writes its log cost
  // here, while a cosmic gem uses the same slot for its Astral line. Gem 2 costs 15 logs and none
  // are held, hence the red.
  EXPECT_EQ(s.Text("CraftingItemRequierementAstral"), "Void Log: <color=#850000>0/15</color>");
  EXPECT_EQ(s.Text("CraftingItemDescription").substr(0, 33), "<color=white>Celeris + 1</color> ");
}

}  // namespace
}  // namespace vork
