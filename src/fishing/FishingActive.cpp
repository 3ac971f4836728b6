// Active fishing: start and stop, the round in 0.02 s ticks (cast, approach, bite, prompts), the graded hits,
// the misses, the pause between prompts and the active catch.
#include <cmath>

#include "achievements/GathCraftAchievement.h"
#include "core/GameManager.h"
#include "fishing/FishingMain.h"
#include "fishing/FishingTexts.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/UniformDraw.h"
#include "shops/TrophyMain.h"

namespace vork {
namespace {

// A hit's grade by the ticks since its prompt showed: the log key, the stamina lost per mastery level.
struct Grade {
  const char* key;
  double staminaPerLevel;
};
// SuccessHit tells grades apart by address, so they must be passed by reference; a copy would
// match none of them.
constexpr Grade kPerfect{"Perfect", 5}, kExcellent{"Excellent", 4}, kGood{"Good", 3}, kBad{"Bad", 2},
    kMiserable{"Miserable", 1};

}  // namespace

// Works as a toggle. With the box closed and less fatigue left than one answer costs, neither
// branch runs and nothing is logged; stopping has no such condition.
void FishingMain::StartFishing() {
  if (!Display.FishingActiveBox && FatigueCurrent >= EnduranceCost) {
    Display.FishingActiveBox = true;
    Display.FishingNukeButton = false;
    ActionTimer = 0;
    FishingRound = 0;
    IdleRound = 0;
    Log(FishingTexts::Log("Start"));
  } else if (Display.FishingActiveBox) {
    StopFishing();
    Log(FishingTexts::Log("Stop"));
  }
}

void FishingMain::StopFishing() {
  FishingActionTimer = 0;
  FishingRound = 0;
  ActionTimer = 0;
  FishingActionRoundTimer = 0;
  Display.FishingActiveBox = false;
  Display.PromptButtons = {};
  Display.FishingNukeButton = true;
  // A pause may still be running; left alone, it would raise a prompt in the closed box.
  CancelInvoke("FishingActionTime");
}

bool FishingMain::PromptShown() const {
  for (bool shown : Display.PromptButtons)
    if (shown) return true;
  return false;
}

void FishingMain::FishingActive() {
  if (!Display.FishingActiveBox) return;
  // Counts plain ticks since the last prompt, whatever the speed, so a higher ActiveSpeed shortens
  // the waiting but not the time to answer. WrapAdd keeps an overflow defined.
  FishingActionTimer = cs::WrapAdd(FishingActionTimer, 1);
  ActionTimer += ActiveSpeed();
  // Both sides are rounded, so 74.6 already reaches the mark 75.
  auto at = [this](double mark) { return cs::Round(ActionTimer) >= cs::Round(mark); };
  // The four stages share one running timer, and FishingRound lets each happen once. Every mark is
  // drawn from the one before: an approach at 150 puts the bite between 210 and 270, and a bite at
  // 240 puts the first prompt between 300 and 360.
  if (at(75) && FishingRound == 0) {
    Log(FishingTexts::Log("ActiveCast"));
    RandomAction = Rand->Range(125, 175);
    FishingRound = 1;
    Cast();
  }
  if (at(RandomAction) && FishingRound == 1) {
    Log(FishingTexts::Log("ActiveApproach"));
    FishingRound = 2;
    RandomAction2 =
        platform::UniformDraw(*Rand, static_cast<float>(RandomAction + 60), static_cast<float>(RandomAction + 120));
  }
  if (at(RandomAction2) && FishingRound == 2) {
    Log(FishingTexts::Fill(FishingTexts::Log("ActiveBite"), {{"weight", FormatDouble(FishWeight, "N2")},
                                                             {"name", FishName},
                                                             {"stamina", FormatDouble(FishStamina, "N0")}}));
    FishingRound = 3;
    RandomAction3 =
        platform::UniformDraw(*Rand, static_cast<float>(RandomAction2 + 60), static_cast<float>(RandomAction2 + 120));
  }
  if (at(RandomAction3) && FishingRound == 3) {
    // No stage follows 4; later prompts come from the pause in FishingActionTime.
    FishingRound = 4;
    RandomActionBox = Rand->Range(0, 4);
    RandomActionBoxPop();
  }
}

void FishingMain::RandomActionBoxPop() {
  if (FatigueCurrent < EnduranceCost) {
    StopFishing();  // too tired for the next answer: the round ends quietly
  } else if (RandomActionBox >= 0 && RandomActionBox < 4) {
    Display.PromptButtons[static_cast<std::size_t>(RandomActionBox)] = true;
  }
  // Restarts the tick count by which SuccessHit grades the answer.
  FishingActionTimer = 0;
}

void FishingMain::FishingActionTime() {
  FishingActionRoundTimer += ActiveSpeed();
  // At speed 1 a mark of 50 is reached on the 50th call. The first call comes 1 s after the answer
  // and the others 0.02 s apart, so the prompt returns after about 1.98 s.
  if (RandomAction4 <= FishingActionRoundTimer) {
    RandomActionBox = Rand->Range(0, 4);
    RandomActionBoxPop();
    // The timer stays past its mark, so without this every further tick would raise another
    // prompt.
    CancelInvoke("FishingActionTime");
  }
}

void FishingMain::ClickActionButton() { SuccessHit(); }

void FishingMain::SuccessHit() {
  const std::int32_t t = FishingActionTimer;
  const double roll = platform::UniformDraw(*Rand, 0, 10);
  // 25 ticks are half a second. Within them one hit in ten is Perfect, the rest Excellent; later
  // hits ignore the roll. At mastery 12, a hit after 20 ticks with roll 0.4 takes 5 × 12 = 60
  // stamina, one after 30 ticks takes 36.
  const Grade& grade = t <= 25 ? (roll < 1 ? kPerfect : kExcellent) : t <= 50 ? kGood : t <= 150 ? kBad : kMiserable;
  FishStamina -= grade.staminaPerLevel * FishingSkill;
  FatigueCurrent -= EnduranceCost;
  const bool caught = FishStamina <= 0;
  // Clamped before the log, which would otherwise show a negative stamina.
  if (caught) FishStamina = 0;
  Log(FishingTexts::Log(grade.key) +
      FishingTexts::Fill(FishingTexts::Log("HitStamina"),
                         {{"name", FishName}, {"stamina", FormatDouble(FishStamina, "N0")}}));
  if (&grade == &kPerfect) GCA->FishingPerfectHitCurrent += 1;
  if (&grade == &kExcellent) GCA->FishingExcellentHitCurrent += 1;
  if (caught) {
    ClickButtonCatchActive();
  } else {
    // Only a fish still fighting gets a pause and another prompt; a caught one starts none here.
    FishingActionRoundTimer = 0;
    RandomAction4 = Rand->Range(50, 100);
    InvokeRepeating("FishingActionTime", 1.0f, 0.02f, [this] { FishingActionTime(); });
  }
  Display.PromptButtons = {};
}

void FishingMain::MissedHit() {
  Display.PromptButtons = {};
  FishingActionRoundTimer = 0;
  // A miss costs a fifth of an answer and leaves the fish's stamina alone, then starts the same
  // pause as a hit.
  FatigueCurrent -= EnduranceCost / 5;
  Log(FishingTexts::Log("Miss"));
  RandomAction4 = Rand->Range(50, 100);
  InvokeRepeating("FishingActionTime", 1.0f, 0.02f, [this] { FishingActionTime(); });
}

// Returns the count before BulkAmount, though the stock is raised by the product: with BulkAmount
// 5 and a count of 2 the stock gains 10 and the caller gets 2. Callers multiply for themselves.
std::int32_t FishingMain::FishingRewardActive(std::int32_t amount) {
  // The second catch trophy counts for idle catches only.
  if (GM->TM->FishCaught1Bonus > 0) amount += 1;
  if (FishingRod == fishing::kExtraFishRod) amount += Rand->Range(0, 3);
  const double kind = cs::Round(FishLevel);
  // The bounds keep Stock from being asked for a kind outside 1 to MaxFishType.
  if (kind >= 1 && kind <= MaxFishType) *Stock(static_cast<int>(kind)) += BulkAmount * amount;
  return amount;
}

void FishingMain::ClickButtonCatchActive() {
  const std::int32_t a = FishingRewardActive(1);
  Log(FishingTexts::Fill(
      FishingTexts::Log("Catch"),
      {{"count", FormatDouble(BulkAmount * a, "N0")}, {"weight", FormatDouble(FishWeight, "N2")}, {"name", FishName}}));
  // The first value ignores the count `a` and is rounded down: BulkAmount 3 with a mastery product
  // of 1.5 gives 4. The number and weight of fish both grow with `a`.
  CreditCatch(std::floor(BulkAmount * MasteryProduct()), BulkAmount * a, FishWeight * a * BulkAmount);
}

}  // namespace vork
