// The generator tabs' detail pages: what a charge released into a V1 stat or a V2 family gives, and the
// spirit information page of each tab. The percentages are PowerMana's; the unlock rules and the V2
// multiplier are its own functions.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "achievements/TrainingAchievement.h"
#include "classes/TalentTreeMain.h"
#include "core/GameManager.h"
#include "core/screen/LockReason.h"
#include "economy/PowerMana.h"
#include "economy/PowerUse.h"
#include "panels/Tooltip.h"
#include "platform/NumberFormat.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {
namespace {

using PM = PowerMana;

// A V1 row: its title, its stat in PowerMana's table, the lock text (on a row that opens at a stage, what
// follows "Beat Stage N to unlock "), and the four percentages (NextCharge is none on the rows without
// multiplier lines, 13 to 15). Rows 1 to 9 hold percentages on a base of 100, rows
// 10 to 15 the percentage above none.
struct StatRow {
  std::string_view title;
  int stat;
  std::string_view lock;
  double PM::*permanent;
  double PM::*current;
  double PM::*nextCharge;
  double PM::*gain;
  void (PM::*release)();
};
constexpr std::array<StatRow, 15> kStatRows{{
    {"Mana Refill", 0, "", &PM::ManaRefillPermanent, &PM::ManaRefillCurrent, &PM::ManaRefillNextCharge,
     &PM::ManaRefillGain, &PM::ManaRefillRelease},
    {"Mana Power", 1, "", &PM::ManaPowerPermanent, &PM::ManaPowerCurrent, &PM::ManaPowerNextCharge, &PM::ManaPowerGain,
     &PM::ManaPowerRelease},
    {"Meditation", 6, "Meditation Exp", &PM::PowerMeditationPermanent, &PM::PowerMeditationCurrent,
     &PM::PowerMeditationNextCharge, &PM::PowerMeditationGain, &PM::MeditationRelease},
    {"Dungeon Damage", 7, "Dungeon Damage", &PM::PowerDungeonPermanent, &PM::PowerDungeonCurrent,
     &PM::PowerDungeonNextCharge, &PM::PowerDungeonGain, &PM::DungeonRelease},
    {"Reincarnation", 8, "Buy Reincarnation Bonus in the Exp Shop", &PM::PowerReincarnatePermanent,
     &PM::PowerReincarnateCurrent, &PM::PowerReincarnateNextCharge, &PM::PowerReincarnateGain,
     &PM::ReincarnationRelease},
    {"Offense", 2, "", &PM::PowerStrengthPermanent, &PM::PowerStrengthCurrent, &PM::PowerStrengthNextCharge,
     &PM::PowerStrengthGain, &PM::StrengthRelease},
    {"Defense", 3, "", &PM::PowerDefensePermanent, &PM::PowerDefenseCurrent, &PM::PowerDefenseNextCharge,
     &PM::PowerDefenseGain, &PM::DefenseRelease},
    {"Gold", 4, "", &PM::PowerGoldPermanent, &PM::PowerGoldCurrent, &PM::PowerGoldNextCharge, &PM::PowerGoldGain,
     &PM::GoldRelease},
    {"Exp", 5, "", &PM::PowerExpPermanent, &PM::PowerExpCurrent, &PM::PowerExpNextCharge, &PM::PowerExpGain,
     &PM::ExpRelease},
    {"Gathering Resource", 9, "Buy Gathering Res in the Plaza Shop", &PM::PowerGatheringPermanent,
     &PM::PowerGatheringCurrent, &PM::PowerGatheringNextCharge, &PM::PowerGatheringGain, &PM::GatheringRelease},
    {"Battlefield Damage", 10, "Battlefield Damage", &PM::PowerBattlefieldPermanent, &PM::PowerBattlefieldCurrent,
     &PM::PowerBattlefieldNextCharge, &PM::PowerBattlefieldGain, &PM::BattlefieldRelease},
    {"Slimes Exp", 11, "Slimes Exp", &PM::PowerSlimesExpPermanent, &PM::PowerSlimesExpCurrent,
     &PM::PowerSlimesExpNextCharge, &PM::PowerSlimesExpGain, &PM::SlimesExpRelease},
    {"Fishing Mastery", 12, "Fishing Mastery", &PM::PowerFishingPermanent, &PM::PowerFishingCurrent, nullptr,
     &PM::PowerFishingGain, &PM::FishingRelease},
    {"Classes Exp", 13, "Classes Exp", &PM::PowerClassesPermanent, &PM::PowerClassesCurrent, nullptr,
     &PM::PowerClassesGain, &PM::ClassesRelease},
    {"Synergy Exp", 14, "Synergy Exp", &PM::PowerSynergyPermanent, &PM::PowerSynergyCurrent, nullptr,
     &PM::PowerSynergyGain, &PM::SynergyRelease},
}};
constexpr int kBase100Rows = 9;

// A V2 family: its title, permanent bonus, the decades of essence per point (X).
struct FamilyRow {
  std::string_view title;
  double PM::*permanent;
  double x;
  void (PM::*release)();
};
constexpr std::array<FamilyRow, 6> kFamilies{{
    {"Demons Bonuses", &PM::PowerV2DemonsBonusesPermanent, 10, &PM::DemonsBonusesRelease},
    {"Conjuring Bonuses", &PM::PowerV2ConjuringBonusesPermanent, 15, &PM::ConjuringBonusesRelease},
    {"Dungeon Bonuses", &PM::PowerV2DungeonBonusesPermanent, 20, &PM::DungeonBonusesRelease},
    {"Generator Bonuses", &PM::PowerV2GeneratorBonusesPermanent, 25, &PM::GeneratorBonusesRelease},
    {"Slimes Bonuses", &PM::PowerV2SlimeBonusesPermanent, 30, &PM::SlimeBonusesRelease},
    {"Alchemy Bonuses", &PM::PowerV2AlchemyBonusesPermanent, 35, &PM::AlchemyBonusesRelease},
}};

}  // namespace

int Tooltip::GeneratorRowOfStat(int stat) {
  for (std::size_t k = 0; k < kStatRows.size(); ++k)
    if (kStatRows[k].stat == stat) return static_cast<int>(k) + 1;
  return 0;
}

void Tooltip::ClickGeneratorV1(int row) {
  if (GM == nullptr || row < 1 || row > 16) return;
  if (row == 16) return WriteGeneratorSpirit(false);
  const PowerMana& pm = *GM->POM;
  const StatRow& r = kStatRows[static_cast<std::size_t>(row - 1)];
  if (!pm.StatUnlocked(r.stat)) {
    CurrentGeneratorV1 = 0;  // the spend-charge button keeps its state; with no row it releases nothing
    const double stage = PM::StatUnlockStage(r.stat);
    Display.GeneratorDescriptionText = stage > 0 ? screen::BeatStageToUnlock(stage, r.lock) : std::string(r.lock);
    return;
  }
  CurrentGeneratorV1 = row;
  Display.GenV1SpendCharge = true;
  const double permanent = pm.*r.permanent, cur = pm.*r.current, gain = pm.*r.gain;
  const bool base100 = row <= kBase100Rows;
  if (r.nextCharge != nullptr) {
    // The combined multipliers now and after one more charge; the base-0 rows count from 100 first.
    const double lift = base100 ? 0 : 100;
    const double now = (permanent + lift) * (cur + lift) / 10000;
    const double after = (permanent + lift + gain) * (pm.*r.nextCharge + lift) / 10000;
    auto multi = [&](double v) { return v < 1000 ? FormatDouble(v, "N2") : Short(v); };
    current = multi(now);
    next = multi(after);
  }
  // Rows 10 to 15 test Current − 100 as rows 1 to 9 do, though they show Current as stored.
  const bool shortForm = cur - 100 >= 100000;
  auto figure = [&](double v) { return shortForm ? Short(v) : FormatDouble(v, "N2"); };
  std::string text = "<size=28>" + std::string(r.title) + "</size>\n\nYour current bonus is\n" +
                     figure(base100 ? cur - 100 : cur) + "%\n\nYour permanent bonus is\n" +
                     figure(base100 ? permanent - 100 : permanent) +
                     "%\n\nIf you release a charge your permanent bonus will gain\n" + figure(gain);
  if (r.nextCharge != nullptr)
    text += "%\n\nCurrent Multi: " + current + "\nAfter Charge: " + next;
  else
    text += "%";
  Display.GeneratorDescriptionText = text;
}

void Tooltip::ClickGeneratorV2(int family) {
  if (GM == nullptr || family < 1 || family > 7) return;
  if (family == 7) return WriteGeneratorSpirit(true);
  const PowerMana& pm = *GM->POM;
  const FamilyRow& f = kFamilies[static_cast<std::size_t>(family - 1)];
  const bool challenge14 = GM->AC->CurrentChallenge == challenges::kHardestChallengeEver;
  if (!pm.BonusUnlocked(family - 1)) {
    // Below its stage a family shows its lock text, except in challenge 14 and for the first family (its tab
    // opens at its stage): those write nothing.
    if (family == 1 || challenge14) return;
    CurrentGeneratorV2 = 0;
    Display.GenV2SpendCharge = false;
    Display.GeneratorV2DescriptionText = screen::BeatStageToUnlock(PM::BonusUnlockStage(family - 1), {});
    return;
  }
  CurrentGeneratorV2 = family;
  Display.GenV2SpendCharge = true;
  const BigValue essence = challenge14 ? Pow(GM->TA->TrainingTotalEssenceCurrentBD, 0.9) : GM->PU->CurrentEssenceBD;
  const double decades = Log10(essence + BigValue(1)) / f.x;
  const double gain = std::floor(decades * pm.V2Multiplier());  // what the family's release adds now
  Display.GeneratorV2DescriptionText = "<size=28>" + std::string(f.title) + "</size>\n\nYour current bonus is\n" +
                                       Short(pm.*f.permanent) + "%\n\nIf you release a charge you will gain\n" +
                                       Short(gain) + "%";
}

void Tooltip::WriteGeneratorSpirit(bool v2) {
  const GameManager& g = *GM;
  if (v2) {
    CurrentGeneratorV2 = 7;
    Display.GenV2SpendCharge = false;
  } else {
    CurrentGeneratorV1 = 16;
    Display.GenV1SpendCharge = false;
  }
  // The shortest refill time is 0.50 s less the druid talent's hundredths.
  const std::string text = "Current Spirit / Spirit Cap (this life)\n" + Short(g.TotalPower) + " / " +
                           Short(g.PowerLimit) + "\n\nSpirit per refill / Refill time:\n" + Short(g.PowerPerTick) +
                           " / " + FormatDouble(g.PowerTickTime / 100, "N2") + "s (Max 0." +
                           FormatDouble(50 - g.TTM->DruidSpiritTimerBonus) + "s)\n\nTime to reach cap:\n" +
                           PowerToCapText + "\n\nNext life's spirit cap increases by\n1 per " +
                           Short(std::floor(g.NextLifePowerNeed)) + " Spirit created.\n\nNext life's cap:\n" +
                           Short(std::floor(g.NextLifePowerLimit()));
  (v2 ? Display.GeneratorV2DescriptionText : Display.GeneratorDescriptionText) = text;
}

void Tooltip::ClickGeneratorV1SpendCharge() {
  if (GM == nullptr || CurrentGeneratorV1 < 1 || CurrentGeneratorV1 > 15) return;
  (GM->POM->*kStatRows[static_cast<std::size_t>(CurrentGeneratorV1 - 1)].release)();
}

void Tooltip::ClickGeneratorV2SpendCharge() {
  if (GM == nullptr || CurrentGeneratorV2 < 1 || CurrentGeneratorV2 > 6) return;
  (GM->POM->*kFamilies[static_cast<std::size_t>(CurrentGeneratorV2 - 1)].release)();
}

}  // namespace vork
