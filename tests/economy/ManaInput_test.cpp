// The transfer amount: typed texts (suffixes, group separators, texts that are not numbers), the presets,
// the percent modes, the per-frame repairs, and the amount strip on the demons tab driven by the pointer.
#include "economy/ManaInput.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "EconomyScene.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork {
namespace {

using test::EconomyScene;

TEST(ManaInput, ReadsTypedAmountsWithSuffixesAndGroupsOfThree) {
  struct Case {
    const char* text;
    std::optional<double> amount;  // nothing: not a number
  } const cases[] = {
      {"2.5k", 2500},         {"1.2345k", 1234},  // suffix amounts are rounded to whole numbers
      {"1,000", 1000},        {"1,500k", 1500000},    {"1,500.5", 1500.5},       {"1.5", 1.5},
      {"1E5", 100000},        {"3e15", 3e15},         {"1,5k", std::nullopt},  // a comma needs three digits after it
      {"1,50", std::nullopt}, {",500", std::nullopt}, {"1.5,000", std::nullopt}, {"abc", std::nullopt},
      {"5d", std::nullopt},   {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<BigValue> read = ManaInput::ReadAmount(c.text);
    ASSERT_EQ(read.has_value(), c.amount.has_value());
    if (c.amount) {
      EXPECT_EQ(*read, BigValue(*c.amount));
    }
  }
}

TEST(ManaInput, ATypedTextChangesTheAmountOnlyWhileEditingAndANonNumberLeavesItAndSaysSo) {
  EconomyScene s;
  ManaInput& mi = s.Get<ManaInput>();
  mi.ChangeInput("2.5k", true);
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(2500));
  mi.ChangeInput("7", false);  // the program's own write into the field
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(2500));
  mi.ChangeInput("1,5k", true);
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(2500));
  EXPECT_EQ(mi.ManaFieldMessage, "Not a number: the amount stays 2,500");
  mi.ChangeInput("40", true);
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(40));
  EXPECT_EQ(mi.ManaFieldMessage, "");
}

TEST(ManaInput, PercentModesSetTheAmountFromCurrentManaOrTheCap) {
  struct Case {
    int mode;
    double amount;
  } const cases[] = {
      {0, 206},    {1, 513},    {2, 1026},   {3, 2051},     // of the current 2,051 mana, taken up to whole numbers
      {4, 150000}, {5, 375000}, {6, 750000}, {7, 1500000},  // of the cap 1,000,000 + 500,000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    EconomyScene s;
    s.gm->CurrentManaBD = BigValue(2051);
    s.gm->ManaLimitBD = BigValue(1000000);
    s.Get<ExpShop>().ExpManaLimitBD = BigValue(500000);
    s.gm->InputPercent = c.mode;
    s.Get<ManaInput>().ManaInput10C();
    EXPECT_EQ(s.gm->ManaInputBD(), BigValue(c.amount));
  }
}

TEST(ManaInput, TheCapButtonsIgnoreTheModeAndTheModeWrapsAfterSeven) {
  EconomyScene s;
  ManaInput& mi = s.Get<ManaInput>();
  s.gm->ManaLimitBD = BigValue(1001);
  s.gm->InputPercent = 2;
  mi.Mana10();
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(101));
  mi.Mana25();
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(251));
  mi.Mana50();
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(501));
  mi.Mana100();
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(1001));
  s.gm->InputPercent = 7;
  mi.IncreasePercent();
  EXPECT_EQ(s.gm->InputPercent, 0);
  s.gm->InputPercent = 5;
  s.Frames(1);
  EXPECT_EQ(mi.CurrentPercentText, "25%");
  EXPECT_EQ(mi.InputPercentText, "Set Input to 25%\nMana Cap\n(Right click to switch)");
}

// The mode is a saved 32-bit integer: the step past the highest value wraps to the lowest, which is not past
// seven and so stays.
TEST(ManaInput, ThePercentStepWrapsAtTheIntegerEdge) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t before, after;
  } const cases[] = {{6, 7}, {7, 0}, {-1, 0}, {kMax, kMin}, {kMin, kMin + 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    EconomyScene s;
    s.gm->InputPercent = c.before;
    s.Get<ManaInput>().IncreasePercent();
    EXPECT_EQ(s.gm->InputPercent, c.after);
  }
}

TEST(ManaInput, AnEmptyPercentOfNothingIsRepairedToOneOnTheNextFrame) {
  EconomyScene s(true);
  s.gm->CurrentManaBD = BigValue(0);
  s.gm->InputPercent = 0;
  s.Get<ManaInput>().ManaInput10C();
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(0));
  s.Frames(1);
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(1));
  EXPECT_EQ(s.Element<ui::InputField>("DemonManaField").Text(), "1");
}

TEST(ManaInput, TheFrameRepairsPresetsTheAutoSpiritAmountAndANotANumberAmount) {
  EconomyScene s;
  ManaInput& mi = s.Get<ManaInput>();
  s.Frames(1);
  EXPECT_EQ(s.gm->SoulManaInput1BD(), BigValue(1));  // a new game's presets are 0 until the first frame
  EXPECT_EQ(s.gm->SoulManaInput4BD(), BigValue(1));
  mi.AutoSpiritInput = -5;  // only a save can hold one: the fields refuse a minus sign
  s.gm->SetManaInputBD(BigValue::NaN());
  s.Frames(1);
  EXPECT_EQ(mi.AutoSpiritInput, 0);
  EXPECT_EQ(mi.AutoSpiritText, "0");
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(1));  // a NaN amount would move whole pools
}

TEST(ManaInput, PresetsRecallOnlyWhenUsableButAlwaysSave) {
  EconomyScene s;
  ManaInput& mi = s.Get<ManaInput>();
  s.Get<SoulShop>().SoulCustomInput = 2;
  s.gm->SetSoulManaInput1BD(BigValue(1234.6));
  s.gm->SetSoulManaInput3BD(BigValue(77));
  mi.ManaInput1();
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(1235));  // to the nearest whole number
  mi.ManaInput100();                               // preset 3 is not usable
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(1235));
  EXPECT_EQ(mi.PresetTooltip(3), "");  // nor does its hover show anything
  EXPECT_EQ(mi.PresetTooltip(1), "1,235\n(Right click to save)");

  mi.RightSoulInput(4, "500");
  EXPECT_EQ(s.gm->SoulManaInput4BD(), BigValue(500));
  EXPECT_TRUE(mi.InputSavedShown);
  EXPECT_EQ(mi.InputSavedText, "New value\nsaved into\ninput 4");
  mi.RightSoulInput(2, "2k");  // the plain number form: a suffix saves nothing
  EXPECT_EQ(mi.InputSavedText, "New value\nsaved into\ninput 4");
  EXPECT_NE(s.gm->SoulManaInput2BD(), BigValue(2000));
}

TEST(ManaInput, TheConfirmationClosesThreeSecondsAfterTheLastSave) {
  EconomyScene s;
  ManaInput& mi = s.Get<ManaInput>();
  mi.RightSoulInput(1, "10");
  s.Frames(60);  // 2 s
  mi.RightSoulInput(2, "20");
  s.Frames(60);  // 4 s after the first, 2 s after the last
  EXPECT_TRUE(mi.InputSavedShown);
  s.Frames(35);
  EXPECT_FALSE(mi.InputSavedShown);
}

TEST(ManaInput, TheAutoSpiritAmountIsLimitedToTheLargestDouble) {
  EconomyScene s;
  ManaInput& mi = s.Get<ManaInput>();
  EXPECT_EQ(mi.ChangeAutoSpiritInput("2.5k"), "2,500");
  EXPECT_EQ(mi.AutoSpiritInput, 2500);
  mi.ChangeAutoSpiritInput("1e400");
  EXPECT_EQ(mi.AutoSpiritInput, 1.7976931348623157e308);
}

// The strip of the demons tab, by pointer and keyboard as the desktop drives it.
TEST(ManaInputStrip, TypingPresetsAndThePercentButtonWorkFromThePointer) {
  EconomyScene s(true);
  ASSERT_TRUE(s.screen->OpenTab("DemonFeature"));
  s.Frames(1);
  auto& field = s.Element<ui::InputField>("DemonManaField");
  EXPECT_EQ(field.Text(), "1000");

  ASSERT_TRUE(s.Type("DemonManaField", "2.5k"));
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(2500));
  EXPECT_EQ(field.Text(), "2.5k");  // the typed text stays while the amount does not change otherwise

  // Erasing "2.5k" reads "2.5", "2." and "2" on the way; the pasted "1,5k" does not read.
  ASSERT_TRUE(s.Type("DemonManaField", "1,5k"));
  s.Frames(1);
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(2));
  EXPECT_EQ(s.Element<ui::Label>("DemonManaFieldMessage").Text(), "Not a number: the amount stays 2");
  EXPECT_EQ(field.Text(), "1,5k");
  s.canvas.Focus(nullptr);  // the edit ends: the field shows the amount again
  EXPECT_EQ(field.Text(), "2");

  s.Click("DemonMana100Button");  // the whole cap
  s.Frames(1);
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(1000000));
  EXPECT_EQ(field.Text(), "1,000,000");  // in the game's number form
  EXPECT_EQ(s.Element<ui::Label>("DemonManaFieldMessage").Text(), "");

  s.Click("DemonSoulInput1Button", ui::PointerButton::Right);  // saves the field into preset 1
  s.Frames(1);
  EXPECT_EQ(s.gm->SoulManaInput1BD(), BigValue(1000000));
  EXPECT_TRUE(s.Element<ui::Panel>("DemonInputSavedBox").active);

  s.Click("DemonInputPercentButton", ui::PointerButton::Right);  // 25 % of the current mana
  s.Frames(1);
  EXPECT_EQ(s.Element<ui::Label>("DemonCurrentPercentText").Text(), "25%");
  s.gm->CurrentManaBD = BigValue(400);
  s.Click("DemonInputPercentButton");
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(100));
  s.Click("DemonSoulInput1Button");
  EXPECT_EQ(s.gm->ManaInputBD(), BigValue(1000000));
}

// A residue of repeated percentage transfers is shown in the game's number form; the amount stays exact, and
// saving the shown text into a preset saves the exact amount. A preset not bought says why its left click does
// nothing, but stays live: a right click still saves into it.
TEST(ManaInputStrip, TheFieldShowsTheAmountInTheNumberFormAndLockedPresetsSayWhy) {
  EconomyScene s(true);
  ManaInput& mi = s.Get<ManaInput>();
  s.Get<SoulShop>().SoulCustomInput = 2;
  ASSERT_TRUE(s.screen->OpenTab("DemonFeature"));
  const BigValue residue(2.00121792103221, -491);
  s.gm->SetManaInputBD(residue);
  s.Frames(1);
  auto& field = s.Element<ui::InputField>("DemonManaField");
  EXPECT_EQ(field.Text(), mi.AmountText());
  EXPECT_EQ(field.Text().find("e-491"), std::string::npos) << field.Text();
  EXPECT_EQ(s.gm->ManaInputBD(), residue);

  s.Click("DemonSoulInput2Button", ui::PointerButton::Right);
  EXPECT_EQ(s.gm->SoulManaInput2BD(), residue);

  s.gm->NumberFormat = 1;  // another number format rewrites the field
  s.Frames(1);
  EXPECT_EQ(field.Text(), mi.AmountText());

  const auto& usable = s.Element<ui::Button>("DemonSoulInput2Button");
  const auto& locked = s.Element<ui::Button>("DemonSoulInput3Button");
  EXPECT_TRUE(usable.interactable);
  EXPECT_TRUE(locked.interactable);
  EXPECT_EQ(locked.Tooltip(), "");
  s.gm->SetManaInputBD(BigValue(700));
  s.Frames(1);
  s.Click("DemonSoulInput3Button", ui::PointerButton::Right);
  EXPECT_EQ(s.gm->SoulManaInput3BD(), BigValue(700));
  EXPECT_EQ(mi.InputSavedText, "New value\nsaved into\ninput 3");
}

}  // namespace
}  // namespace vork
