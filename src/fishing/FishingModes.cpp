// The bulk modes of active fishing (normal, net, dynamite) and the nuke, which spends all endurance at once.
#include <array>
#include <cmath>

#include "core/GameManager.h"
#include "fishing/FishingMain.h"
#include "fishing/FishingTexts.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "shops/TrophyMain.h"

namespace vork {
namespace {

struct Mode {
  double bulkAmount, enduranceCost;
};
// Fish per active catch and endurance per hit; mode m needs FishingBulkTier m.
constexpr std::array<Mode, 3> kModes = {{{1, 5}, {4, 25}, {20, 125}}};

}  // namespace

void FishingMain::ChooseBulk0() { ChooseBulk(0); }
void FishingMain::ChooseBulk1() { ChooseBulk(1); }
void FishingMain::ChooseBulk2() { ChooseBulk(2); }

void FishingMain::ChooseBulk(int mode) {
  if (mode < 0 || mode >= static_cast<int>(kModes.size())) return;
  if (FishBulk == mode || (mode >= 1 && FishingBulkTier < mode)) return;
  StopFishing();
  BulkAmount = kModes[static_cast<std::size_t>(mode)].bulkAmount;
  FishBulk = mode;
  EnduranceCost = kModes[static_cast<std::size_t>(mode)].enduranceCost;
  BulkStates();
}

void FishingMain::BulkStates() {
  Display.FishingBulk2Lock = FishingBulkTier < 1;
  Display.FishingBulk3Lock = FishingBulkTier < 2;
  if (FishBulk == 0 || FishBulk == 1 || FishBulk == 2) {
    for (int m = 0; m < 3; ++m) Display.FishingBulkActive[static_cast<std::size_t>(m)] = FishBulk == m;
  }
  Display.FishingNukeLock = cs::Round(FishingSkill) < kNukeLevel;
}

std::int32_t FishingMain::NukeCatchCount() const {
  const double e = FatigueCurrent;
  const TrophyMain& tm = *GM->TM;
  double base = e / 20 * (tm.FishCaught1Bonus + 1);
  if (FishingRod == fishing::kExtraFishRod) base += e / 20;
  return cs::ClampToInt32(std::floor(base * (tm.NukeFishing200Bonus * 0.5 + 1 + tm.NukeFishing500Bonus)));
}

std::int32_t FishingMain::FishingRewardNuke(std::int32_t /*amount*/) {
  const std::int32_t n = NukeCatchCount();
  const double kind = cs::Round(FishLevel);
  if (kind >= 1 && kind <= MaxFishType) *Stock(static_cast<int>(kind)) += n;
  return n;
}

void FishingMain::NukeFishing() {
  const double e = FatigueCurrent;
  if (e < 20) return;
  // Before the first cast there is no fish on the line to multiply: the nuke waits for one.
  const double kind = cs::Round(FishLevel);
  if (!(kind >= 1 && kind <= MaxFishType)) return;
  const std::int32_t n = FishingRewardNuke();
  FatigueCurrent -= std::floor(e / 20) * 20;
  Log(FishingTexts::Fill(
      FishingTexts::Log("Catch"),
      {{"count", FormatInt(n, "N0")}, {"weight", FormatDouble(FishWeight, "N2")}, {"name", FishName}}));
  CreditCatch(std::floor(MasteryProduct()), n, FishWeight * n);
}

}  // namespace vork
