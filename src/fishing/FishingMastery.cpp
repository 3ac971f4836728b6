// The fish stock, the mastery curve with its level-up, the crediting of a catch and the fishing log.
#include <cmath>

#include "adventure/MinionMain.h"
#include "arena/ArenaShop.h"
#include "companions/WaifuMain.h"
#include "conjuring/LabalaSpell.h"
#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "economy/PowerMana.h"
#include "fishing/FishingMain.h"
#include "fishing/FishingTexts.h"
#include "platform/CsNumeric.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "shops/TrophyMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {
namespace {

constexpr int kFishingMasteryBonus = 41;  // the companions' bonus id of fishing mastery

}  // namespace

std::span<const double> FishingMain::XpRequired() { return fishing::ExperienceTable(); }

// Level n reads entry n - 1, so level 1 takes entry 0. A level outside the table costs 0, which
// any experience would meet, so callers have to rule out the top level first. The subtraction is
// done in 64 bits so the smallest int cannot overflow.
double FishingMain::XpRequiredFor(int targetLevel) {
  const std::span<const double> table = XpRequired();
  const long long index = static_cast<long long>(targetLevel) - 1;
  return index >= 0 && index < static_cast<long long>(table.size()) ? table[static_cast<std::size_t>(index)] : 0;
}

// At most one level is gained per call. What is left after paying stays in MasteryCurrent, so a
// catch worth several levels is worked off over several calls.
void FishingMain::MasteryLevelCheck() {
  // At the top level no level is gained and the experience stays banked: the level past the table would need
  // nothing and climb every frame.
  if (!(FishingSkill < MaxFishingLevel)) return;
  if (MasteryCurrent >= XpRequiredFor(cs::ToInt32Truncate(FishingSkill))) FishingLevelUp();
}

// The cost has to come off before FishingSkill rises, because it is looked up by the level being
// left.
void FishingMain::FishingLevelUp() {
  MasteryCurrent -= XpRequiredFor(cs::ToInt32Truncate(FishingSkill));
  FishingSkill += 1;
  FishingOffDefBonuses = OffDefBonusAt(FishingSkill);
  FishingUnlock();
}

// Below 351, or without the fishing bonuses level, the bonus is 0. Level 351 gives (1.05 - 1) * 5
// = 0.25 and level 360 about 3.14. The negated comparisons also send a NaN to 0.
double FishingMain::OffDefBonusAt(double skill) const {
  if (!(skill >= 351) || !(GM->AS->ATFishingBonusesLevel > 0)) return 0;
  return (std::pow(1.05, skill - 350) - 1) * 5;
}

// Gives the address of a kind's own field, so callers can read and change the stock through it.
// The table's order is the mapping: kind 1 is entry 0. Outside 1 to kKinds the result is null.
double* FishingMain::Stock(int kind) {
  static constexpr double FishingMain::*kStock[fishing::kKinds] = {
      &FishingMain::Fish1,  &FishingMain::Fish2,  &FishingMain::Fish3,  &FishingMain::Fish4,  &FishingMain::Fish5,
      &FishingMain::Fish6,  &FishingMain::Fish7,  &FishingMain::Fish8,  &FishingMain::Fish9,  &FishingMain::Fish10,
      &FishingMain::Fish11, &FishingMain::Fish12, &FishingMain::Fish13, &FishingMain::Fish14, &FishingMain::Fish15,
      &FishingMain::Fish16, &FishingMain::Fish17, &FishingMain::Fish18, &FishingMain::Fish19, &FishingMain::Fish20,
      &FishingMain::Fish21, &FishingMain::Fish22, &FishingMain::Fish23, &FishingMain::Fish24, &FishingMain::Fish25,
      &FishingMain::Fish26, &FishingMain::Fish27, &FishingMain::Fish28, &FishingMain::Fish29, &FishingMain::Fish30,
      &FishingMain::Fish31, &FishingMain::Fish32, &FishingMain::Fish33, &FishingMain::Fish34, &FishingMain::Fish35,
      &FishingMain::Fish36, &FishingMain::Fish37, &FishingMain::Fish38, &FishingMain::Fish39, &FishingMain::Fish40,
  };
  if (kind < 1 || kind > fishing::kKinds) return nullptr;
  return &(this->*kStock[kind - 1]);
}

// Accepts plain kinds up to MaxFishType, a check that must stay within Stock's range because the
// pointer is dereferenced untested. The result is narrowed to 32 bits, while the field itself
// stays a double.
std::int32_t FishingMain::FishOfType(int fishType) {
  if (fishType < 1 || fishType > MaxFishType) {
    services().log->Warning("FishOfType not found " + std::to_string(fishType) +
                            " if you added more fishing levels update this function");
    return 0;
  }
  return cs::ClampToInt32(*Stock(fishType));
}

// The amount is not compared with the stock here, so that check belongs to the caller.
void FishingMain::UseFishOfType(int fishType, double amount) {
  if (fishType < 1 || fishType > MaxFishType) {
    services().log->Warning("UseFishOfType not found " + std::to_string(fishType) +
                            " if you added more fishing levels update this function");
    return;
  }
  *Stock(fishType) -= amount;
}

const std::string& FishingMain::GetFishName(int localFishLevel) {
  // Only the plain kinds have a name here; the special ones are named by their own draw.
  return localFishLevel >= 1 && localFishLevel <= MaxFishType ? FishingTexts::FishName(localFishLevel)
                                                              : FishingTexts::FishName(0);
}

void FishingMain::FishList() {
  // The range is tested on the double before the cast, so a value no int can hold is not
  // converted. Anything outside takes the fallback name of entry 0.
  const double kind = cs::Round(FishLevel);
  FishName = GetFishName(kind >= 1 && kind <= MaxFishType ? static_cast<int>(kind) : 0);
}

// The entries with + 1 are neutral when their source is 0: a FishMastPerk of 4 gives 1.2.
// FishingMastBonus and the companions' bonus go in as they are, so those two must already be
// multipliers.
FishingMain::MasteryFactorList FishingMain::MasteryFactors() const {
  const PlazaPrestige& pp = *GM->PP;
  const TrophyMain& tm = *GM->TM;
  return {GM->LAS->LabalaLevel / 10 + 1, pp.FSMastPerkI / 50 + 1,
          pp.FishMastPerkI / 50 + 1,     GM->PM->PullFishingMastery / 100 + 1,
          GM->POM->FishingMastBonus,     GM->WM->GetBonusMultiMood(kFishingMasteryBonus, false),
          pp.FishMastPerk * 0.05 + 1,    tm.FishMastery10Bonus + 1,
          tm.FishMastery50Bonus + 1};
}

// Works from FishLevel and FishWeight as they stand now, and does not round; NukeFishing floors
// the result itself.
double FishingMain::MasteryProduct() const {
  return MasteryOf(RodMasteryGain, FishLevel, FishWeight, MasteryFactors());
}

// The weight is that of the whole catch, so the nuke passes FishWeight * n. The fish themselves
// are not added here: the nuke puts them in stock beforehand. At the top level the totals still
// grow, but the mastery is dropped and the log says so.
void FishingMain::CreditCatch(double gained, double count, double weight) {
  Log(FishingTexts::Fill(FishingTexts::Log("Gained"),
                         {{"mastery", StringUtils::ToShortString(gained, 9, 3, GM->NumberFormat)}}));
  WeightTotal += weight;
  FishTotalQty += count;
  if (FishingSkill < MaxFishingLevel)
    MasteryCurrent += gained;
  else
    Log(FishingTexts::Log("Capped"));
  // Clearing the round and both timers makes the next catch start afresh, also when the nuke
  // credits a catch in the middle of a round.
  ActionTimer = 0;
  FishingRound = 0;
  FishingActionTimer = 0;
}

// The oldest lines go first once the list passes MaxLogFishingCount. A line logged while the
// window is hidden or not yet wired is kept in the list without being drawn.
void FishingMain::Log(std::string_view text) {
  updatedLog = true;
  LogList.emplace_back(text);
  while (static_cast<std::int64_t>(LogList.size()) > MaxLogFishingCount) LogList.pop_front();
  if (!LogList.empty() && wired_ && FishingWindowShown()) DrawLog();
}

}  // namespace vork
