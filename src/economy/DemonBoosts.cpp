/*
 * Holds the arithmetic and button rules that the demon boosts share. Multiplier, TradeFactor and
 * PermanentDemons collect bonuses from other features through the hub; the ManaBoost, AllBoost and
 * IncomeBoost formulas depend on their arguments alone, so any caller can feed them its own
 * factors. Add and Lower move demons between the free pool and a count owned by the calling class,
 * and Row describes that count for display with the same tests the buttons use.
 */
#include "economy/DemonBoosts.h"

#include <cmath>

#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "arena/ArenaShop.h"
#include "classes/ClassesMain.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "darkness/DarknessMain.h"
#include "economy/BoostAll.h"
#include "economy/PowerMana.h"
#include "economy/TransferRule.h"
#include "fishing/CookingMain.h"
#include "platform/NumberFormat.h"
#include "shops/DailyReward.h"
#include "shops/EventShop.h"
#include "shops/SoulShop.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "synergy/TributeShop.h"
#include "towns/PlazaTown.h"

namespace vork::DemonBoosts {

double Multiplier(const GameManager& gm, bool timeAway) {
  // Only this one factor depends on timeAway; the rest are read as they stand.
  const double cooking = timeAway ? gm.CM->SRow1Buffb : gm.CM->SRow1Buff;
  // Each factor is 1 when its bonus or level is 0, so a feature without progress changes nothing.
  // The bonuses multiply: a GeneticSaveLevel of 20 doubles the result, and 100 levels at 1.0025
  // add about 28 percent on top.
  return (gm.PTO->GeneticSaveLevel / 20 + 1) * (gm.CLM->DemonistDemonsBoostBonus + 1) *
         (gm.POM->PowerV2DemonsBonusesPermanent / 100 + 1) * (gm.SYM->Layer5Bonus + 1) *
         std::pow(1.0025, gm.TRM->RomosDemonsBonusesLevel) * (gm.AB->ABDemonsBonuses + 1) *
         (gm.DAM->DemonsBonusAGLevel / 20 + 1) * (cooking + 1) * (gm.CM->SRow1Perma + 1);
}

double TradeFactor(const GameManager& gm) { return (gm.AS->ATDemonsBoost + 1) * (gm.TRS->TSDemonsBoost + 1); }

double PermanentDemons(const GameManager& gm) {
  return gm.PermaSlaves + gm.PM->PullPermaSlaves + gm.WM->GetBonusAddMood(WaifuMain::PERMASLAVES, false) +
         gm.BA->BoostAllCurrentSlaves + gm.EVS->EventPermaSlaves + gm.DR->DailyPermaSlaves;
}

ManaBoostPowers ManaBoost(double demons, double M, double T, double F) {
  // The 100 is added after the factors, so they scale only the gain and zero demons give exactly
  // 100.
  return {2 * demons * M * T * F, demons / 10 * M * T * F + 100};
}

AllBoostPowers AllBoost(double P, double M, double Fm, double Fs, double Fi) {
  // The division by 5 likewise applies before the 100 is added.
  return {2 * P * M * Fm / 5, P / 10 * M * Fm / 5 + 100, 0.5 * P * M * Fs / 5 + 100, P / 20 * M * Fi / 5 + 100};
}

double IncomeBoost(double demons, double M, double T, double F) { return demons / 20 * M * T * F + 100; }

bool CanAdd(const GameManager& gm, double count) {
  // The argument order sets the direction: source first, then destination. CanLower swaps them.
  return TransferRule::Changes(gm.CurrentSlaves, count, gm.ManaInputBD());
}

bool CanLower(const GameManager& gm, double count) {
  return TransferRule::Changes(count, gm.CurrentSlaves, gm.ManaInputBD());
}

std::string_view WhyNot(const GameManager& gm, double count, bool add) {
  // The first argument tells whether the source is empty: the free pool for adding, the boost for
  // lowering.
  return add ? TransferRule::WhyNothingMoves(gm.CurrentSlaves == 0, gm.ManaInputBD(), "No free demons to add")
             : TransferRule::WhyNothingMoves(count == 0, gm.ManaInputBD(), "No demons in this boost to take back");
}

void Add(GameManager& gm, double& count) {
  if (CanAdd(gm, count)) TransferRule::Move(gm.CurrentSlaves, count, gm.ManaInputBD());
}

void Lower(GameManager& gm, double& count) {
  if (CanLower(gm, count)) TransferRule::Move(count, gm.CurrentSlaves, gm.ManaInputBD());
}

DemonBoostRowDisplay Row(const GameManager& gm, double count, std::int32_t choice, std::string output) {
  DemonBoostRowDisplay d;
  d.count = FormatDouble(count, "N0");
  d.output = std::move(output);
  d.autoOwned = gm.AutoSlavesSelectable();
  d.autoActs = gm.AutoSlavesSelectActs();
  if (!d.autoOwned)
    d.autoWhyNot = gm.SS->SoulAutoSlaves > 0 ? "No automatic assignment in the Hardest Challenge Ever"
                                             : "Buy Demons Auto in the soul shop first";
  // The seven boosts pass different choices, so at most one row is marked as chosen.
  d.autoChosen = gm.SS->SoulAutoSlaves == 1 && gm.AutoSlavesSelect == choice;
  d.canAdd = CanAdd(gm, count);
  d.canLower = CanLower(gm, count);
  if (!d.canAdd) d.addWhy = WhyNot(gm, count, true);
  if (!d.canLower) d.lowerWhy = WhyNot(gm, count, false);
  return d;
}

std::string FlatText(double flat, std::int32_t numberFormat) {
  return "+" + StringUtils::ToShortString(flat, 6, 2, numberFormat);
}

std::string PercentText(double percent, std::int32_t numberFormat) {
  // The size test is on the gain, not the percentage: 130 becomes "+30.00%", and the short form
  // starts at a percentage of 1,000,100.
  const double gain = percent - 100;
  return "+" + (gain < 1e6 ? FormatDouble(gain, "N2") : StringUtils::ToShortString(gain, 6, 2, numberFormat)) + "%";
}

}  // namespace vork::DemonBoosts
