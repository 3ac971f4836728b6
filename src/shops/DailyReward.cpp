/*
 * Runs the daily countdown and pays the fourteen-day reward track. Update gathers frame time and
 * calls DailyTime, which takes one second off DailyTimer, refreshes Display and calls DailyReset
 * once the timer is below 0. The reset raises DailyCountPlusOne, and DailyClaim raises DailyCount
 * to meet it and pays through PayDay, so a claim is pending exactly while the first is ahead.
 * SetSceneReferences has to come before Start, which binds the panel only when the references are
 * complete.
 */
#include "shops/DailyReward.h"

#include "achievements/AchievementBattle.h"
#include "achievements/TrainingAchievement.h"
#include "adventure/FoodProd.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/StatsSaveChallenge.h"
#include "shops/DailyRewardPanel.h"
#include "shops/DailyRewardTable.h"
#include "shops/DailyTexts.h"
#include "shops/GameEvent.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"

namespace vork {

void DailyReward::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  EV = m.Get<GameEvent>();
  SS = m.Get<SoulShop>();
  FP = m.Get<FoodProd>();
  TA = m.Get<TrainingAchievement>();
  AB = m.Get<AchievementBattle>();
  OCF = m.Get<OpenCloseFeature>();
  // Worked out once, so GM's own references must already be set when this runs. The null test on
  // GM comes first because the later terms read through it. While the result is false the clock,
  // the claim and the reset return at once.
  wired_ = GM != nullptr && EV != nullptr && SS != nullptr && FP != nullptr && TA != nullptr && AB != nullptr &&
           OCF != nullptr && GM->TM != nullptr && GM->SA != nullptr && GM->CLM != nullptr && GM->WRR != nullptr &&
           GM->FM != nullptr && GM->AM != nullptr && GM->AS != nullptr && GM->AC != nullptr && GM->SSC != nullptr;
}

void DailyReward::Start() {
  Display = DailyRewardDisplay{};
  // 28 claims for level 1, the same 28 times the level that DailyClaim adds later.
  DailyPowerIncrease = 28;
  DailyTimer = kNewGameTimer;
  DailyPower = 1;
  DeltaTrack = 0;
  if (!wired_) return;
  TryBind();
}

void DailyReward::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen binding_ stays null: Update still runs the clock and only skips the writes.
  if (s == nullptr) return;
  binding_ = std::make_shared<DailyRewardPanel::Binding>(s->TabBinder("DailyRewardFeature"), *s);
  DailyRewardPanel::Handlers h;
  h.claim = platform::WeakCall(this, &DailyReward::DailyClaim);
  h.openBox = platform::WeakCall(this, &DailyReward::OpenDailyBox);
  h.closeBox = platform::WeakCall(this, &DailyReward::CloseDailyBox);
  binding_->SetHandlers(h);
}

bool DailyReward::PanelShown() const { return OCF->Shown(TabObject::DailyRewardFeature); }

// The clock's pacing: a step every second, every 0.05 s while a catch-up runs, never two in a frame.
void DailyReward::Update(float deltaTime) {
  if (!wired_) return;
  DeltaTrack += deltaTime;
  // A negative timer means resets are still owed. From -85000 one step gives -85001 and the reset
  // adds 82799, leaving -2202; the next step ends at 80596 and the pace returns to one second.
  if (DeltaTrack >= 0.05f && DailyTimer < 0) {
    DeltaTrack -= 0.05f;
    DailyTime();
  } else if (DeltaTrack >= 1.0f) {
    // Only one second is taken, so the rest of a long frame stays in DeltaTrack and is worked off
    // one step a frame.
    DeltaTrack -= 1.0f;
    DailyTime();
  }
  const bool shown = PanelShown();
  // A tab just opened shows the state of now, not of the last step it missed.
  if (shown && !wasShown_) StatusTexts();
  wasShown_ = shown;
  if (!binding_) return;
  // Written even while the tab is hidden, because one marker sits on the main button outside it.
  binding_->WriteMarkers(Display);
  if (shown) binding_->Write(Display);
}

void DailyReward::DailyTime() {
  if (!wired_) return;
  DailyTimer = cs::WrapSub(DailyTimer, 1);
  EV->DailyEventTimer = static_cast<double>(DailyTimer);
  // Read before the reset below, so a day unlocked there lights the markers on the next step.
  const bool pending = ClaimPending();
  Display.ClaimedButtonShown = !pending;
  Display.DailyReady3 = Display.DailyReadyMain = pending;
  // The status texts only for a tab that shows them; the class window words the countdown itself.
  if (PanelShown()) StatusTexts();
  // 0 is still a valid second; the reset comes on the step that reaches -1.
  if (DailyTimer < 0) DailyReset();
}

void DailyReward::StatusTexts() {
  Display.NextClaimCounter = ClaimPending() ? DailyTexts::Ready() : CountdownText(DailyTimer);
  Display.NextPowerCounter = DailyTexts::PowerCounter(DailyPowerIncrease);
  Display.ClaimPowerText = FormatInt(DailyPower);
  Display.LastRewardText = LastRewardLog.value_or("");
}

std::string DailyReward::CountdownText(std::int32_t t) { return DailyTexts::Countdown(t); }

void DailyReward::TakeTimeAway(double seconds) {
  // The negated comparison turns away NaN as well as zero and negative times.
  if (DailyTotalClaim < 1 || !(seconds > 0)) return;
  // The cap is tested before the conversion, so only values below 828,000 are truncated to an
  // integer.
  const std::int32_t taken = seconds >= kMostAwayTaken ? kMostAwayTaken : cs::ToInt32Truncate(seconds);
  DailyTimer = cs::WrapSub(DailyTimer, taken);
}

double DailyReward::RewardFactor() const {
  if (!wired_) return 1;
  return 1 + GM->TM->DailyReward30Bonus + GM->TM->DailyReward70Bonus;
}

// ---- the track ----------------------------------------------------------------------------------------------

void DailyReward::DailyClaim() {
  if (!wired_ || DailyCount >= DailyCountPlusOne) return;
  // Raised before paying, so DailyCount is the number of the day being paid, 1 to 14.
  DailyCount = cs::WrapAdd(DailyCount, 1);
  DailyTotalClaim = cs::WrapAdd(DailyTotalClaim, 1);
  DailyPowerIncrease = cs::WrapSub(DailyPowerIncrease, 1);
  GM->AutoQuestCharges = cs::WrapAdd(GM->AutoQuestCharges, kAutoQuestPerClaim);
  PayDay(DailyCount);
  // With both counters at 0 nothing is pending and ClaimStatus clears the markers; the next reset
  // unlocks day 1 again.
  if (DailyCount >= kCycleDays) {
    DailyCount = 0;
    DailyCountPlusOne = 0;
    DailyRewardPower = cs::WrapAdd(DailyRewardPower, 1);
  }
  // The claim that raises the level is paid at the old one; level P lasts 28 P claims.
  if (DailyPowerIncrease <= 0) {
    DailyPower = cs::WrapAdd(DailyPower, 1);
    // Added to what is left rather than set: the 28th claim at level 1 reaches 0, and level 2 then
    // starts with 56.
    DailyPowerIncrease = cs::WrapAdd(DailyPowerIncrease, cs::WrapMul(28, DailyPower));
  }
  ClaimStatus();
  // Runs a step at once so the button and markers follow the claim; it also costs the countdown
  // one second.
  DailyTime();
}

void DailyReward::PayDay(std::int32_t day) {
  const DailyRow& row = DailyRowOf(day);
  const std::int32_t P = DailyPower;
  DailyTexts::Paid paid;
  paid.P = P;
  paid.F = RewardFactor();
  const double F = paid.F;
  // These three totals grow with the level P alone; the trophy factor F does not touch them.
  DailyBaseMana += static_cast<double>(row.baseMana) * P;
  DailyPermaSlaves += static_cast<double>(row.permaSlaves) * P;
  DailySpiritRefill += static_cast<double>(row.spiritRefill) * P;
  // At P = 2 and F = 1.3 this adds (0.002 + 0.005) * 1.3 = 0.0091.
  if (row.manaBonus) DailyManaBonus += (0.001 * P + 0.005) * F;
  paid.totalManaBonus = DailyManaBonus;
  auto add = [](std::int32_t& stock) { stock = cs::WrapAdd(stock, 1); };
  if (row.potions & kManaPot) add(SS->SoulManaTimeQuantity1h);
  if (row.potions & kRewardPot) add(SS->SoulRewardTimeQuantity1h);
  if (row.potions & kYogaPot) add(SS->SoulYogaTimeQuantity1h);
  if (row.potions & kCyclePots) {
    add(SS->SoulSlimesTimeQuantity6h);
    add(SS->SoulGatheringTimeQuantity6h);
    if (P >= kCyclePerksLevel) add(SS->SoulPerksTimeQuantity6h);
    if (P >= kCycleClassesLevel) add(SS->SoulClassesTimeQuantity6h);
  }
  switch (row.extra) {
    case DailyExtra::None: break;
    case DailyExtra::PetPoints:
      paid.petPoints = AB->BattlePetPointCurrent / 5 * F;
      FP->CurrentPetPoint += paid.petPoints;
      FP->TotalPetPoint += paid.petPoints;
      break;
    case DailyExtra::Experience: {
      paid.experience = TA->TrainingTotalExpCurrentBD / BigValue(5) * BigValue(F);
      const std::int32_t c = GM->AC->CurrentChallenge;
      // Challenges 13 and 14 set the experience aside: the claim adds to what they give back.
      if (c == challenges::kLearnToWalkAgain || c == challenges::kHardestChallengeEver)
        GM->SSC->TempCurrentExpBD += paid.experience;
      else
        GM->CurrentExpBD += paid.experience;
      GM->ExpTotalBD += paid.experience;
      break;
    }
    case DailyExtra::Souls:
      paid.souls = kDailySouls * F;
      GM->SetCurrentSoul(GM->CurrentSoul() + paid.souls);
      GM->TotalSoul += paid.souls;
      break;
  }
  // Comes last because the text needs the amounts filled in above.
  LastRewardLog = DailyTexts::Reward(row, paid, GM->NumberFormat);
}

void DailyReward::ClaimStatus() {
  std::array<bool, 13>& shown = Display.DayClaimed;
  if (DailyCount == 0) {
    if (DailyCountPlusOne == 0) shown.fill(false);
    return;
  }
  // Each pass marks day k and clears the days after it, so the last pass decides: with DailyCount
  // at 3, days 1 to 3 end up marked and 4 to 13 cleared.
  for (std::int32_t k = 1; k <= 13 && DailyCount >= k; ++k) {
    if (DailyCountPlusOne < k) continue;
    shown[static_cast<std::size_t>(k - 1)] = true;
    for (std::int32_t j = k + 1; j <= 13; ++j) shown[static_cast<std::size_t>(j - 1)] = false;
  }
}

}  // namespace vork
