// Idle fishing over the time away: the idle rate's catches in one batch of the fishing manager (two draws of
// the seeded fish stream a catch, so a reload of the same save repeats the kinds), one special fish per ten
// catches for a skilled fisherman, endurance back at a point per 15 s and the daily eating allowance.
#include <cstdint>
#include <string>

#include "core/DebugWindowManager.h"
#include "core/GameManager.h"
#include "fishing/FishingMain.h"
#include "offline/OfflineFactors.h"
#include "offline/OfflineSections.h"
#include "offline/TimeSpanComponent.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/Runtime.h"

namespace vork::offline {
namespace {

constexpr std::int32_t kFishingVersion = 62;
constexpr double kTwoDays = 172800;
constexpr double kEatingTimerAfterTwoDays = 21600;
constexpr double kDay = 86400;
constexpr double kEatingAllowance = 100;
constexpr double kSecondsPerEndurance = 15;
constexpr double kCatchesPerSpecialFish = 10;
constexpr double kSpecialSkill = 120;

// The special fish of x idle catches' tenth, shared over the kinds the mastery opens, each share rounded.
void SpecialFish(const OfflinePass& pass, FishingMain& fm, double x) {
  const int kinds = FishingMain::SpecialKindsOpen(fm.FishingSkill);
  if (!(x >= 1) || !(cs::Round(fm.FishingSkill) >= kSpecialSkill) || kinds == 0) return;
  pass.Write("You also caught " + FormatDouble(cs::Round(x)) + " special fish.\n");
  // Every share divides by the kind count (a power of two divides exactly, as its reciprocal multiplies).
  const double share = cs::Round(x / kinds);
  for (int k = 0; k < kinds; ++k) *fm.Stock(fishing::kPlainKinds + 1 + k) += share;
}

}  // namespace

std::int32_t OfflineCatches(double minutes, double rate) {
  // A rate past the 32-bit range of catches is held at its ends, not wrapped to a negative count.
  return cs::ClampToInt32(minutes * rate);
}

void Fishing(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  if (gm.GameVersion < kFishingVersion || !FishingMain::Unlocked(gm.PetStage)) return;
  FishingMain& fm = *gm.FM;
  const double s = pass.span;
  const double m = s / 60;
  const double started = pass.tsc.runtime().RealtimeSinceStartup();
  pass.Write("\nFishing\n");

  const double R = fm.IdleSpeed();
  double mastery = 0;
  std::int32_t levels = 0;
  const auto caught = fm.BulkFishing(OfflineCatches(m, R), mastery, levels);
  pass.Write("Mastery increased: " + Short(gm, mastery) + "\nSkill gained: " + std::to_string(levels) + "\n");
  double total = 0;
  for (int kind = 1; kind <= FishingMain::MaxFishType; ++kind) {
    const double n = caught[static_cast<std::size_t>(kind - 1)];
    if (!(n > 0)) continue;
    pass.Write(FormatDouble(n) + " " + FishingMain::GetFishName(kind) + "\n");
    total += n;
  }
  pass.Write("Total: " + FormatDouble(total) + "\n");
  const double took = pass.tsc.runtime().RealtimeSinceStartup() - started;

  SpecialFish(pass, fm, m * R / kCatchesPerSpecialFish);
  if (auto* log = DebugWindowManager::i())
    log->Log("Fishing offline time took " + FormatFloat(static_cast<float>(took)));

  // The closed forms of play's endurance refill and daily eating reset over the span.
  const double endurance = fm.FatigueCurrent + cs::Round(s / kSecondsPerEndurance);
  fm.FatigueCurrent = endurance < fm.FatigueMax ? endurance : fm.FatigueMax;

  if (s >= kTwoDays) {
    fm.FishEatTimer = kEatingTimerAfterTwoDays;
    fm.FishEatCurrent = kEatingAllowance;
  } else {
    fm.FishEatTimer -= cs::Round(s);
    if (fm.FishEatTimer <= 0) {
      fm.FishEatTimer += kDay;
      fm.FishEatCurrent = kEatingAllowance;
    }
  }
}

}  // namespace vork::offline
