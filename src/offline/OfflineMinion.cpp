// The minion factory, the minion lab and the slime lab over the time away. The factory's four bars pay their
// completions of the span at once and may hand the stock to the automatically fed labs; each lab then levels
// up in one closed step until its food (or, for the point labs, the time) runs out.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "achievements/AchievementBattle.h"
#include "adventure/FoodProd.h"
#include "adventure/MinionLab.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaShop.h"
#include "classes/ClassesMain.h"
#include "companions/AlchemyLab.h"
#include "companions/SlimeLab.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "fishing/CookingMain.h"
#include "offline/OfflineFactors.h"
#include "offline/OfflineSections.h"
#include "offline/TimeSpanComponent.h"
#include "shops/SoulShop.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"

namespace vork::offline {
namespace {

constexpr double kMinionStage = MinionMain::kUnlockPetStage;  // the factory and the lab run from here

// Pairs the two FoodProd fields of one factory bar as member pointers, so a single loop can pay
// all four bars. The target is in hundredths of a second, the income is the food of one completion
// before multipliers.
struct Bar {
  double FoodProd::*target;
  double FoodProd::*income;
};
// The order matters: MinionFactory picks the form of the alchemy query by index, so moving a row
// changes which bars ask for the offline one.
constexpr std::array<Bar, 4> kBars{{
    {&FoodProd::FoodTimerIncomeOne, &FoodProd::FoodIncomeOne},
    {&FoodProd::FoodTimerIncomeTwo, &FoodProd::FoodIncomeTwo},
    {&FoodProd::FoodTimerIncomeThree, &FoodProd::FoodIncomeThree},
    {&FoodProd::FoodTimerIncomeFour, &FoodProd::FoodIncomeFour},
}};

// How a food lab's time-limited step rounds: Attack floors its whole figures, Defense and Critical Damage keep
// fractions (they gain fractional levels, as the lab always has), Speed floors its level-ups first.
enum class TimeRounding : std::uint8_t { Whole, Fractional, WholeLevelUps };

// One food lab's fields and figures. The rate is in level-ups per second and perLevel is the food
// each one eats, so Attack burns at most 2 × 10 = 20 food a second and Speed 0.5 × 500 = 250.
struct FoodLab {
  LabId lab;
  double MinionLab::*food;
  double MinionLab::*level;
  double MinionLab::*bonus;
  // The threshold is compared with a strict greater-than, so for whole food counts 9 admits a lab
  // from 10 food on, the price of one level-up.
  double threshold, perLevel, rate;
  TimeRounding rounding;
  std::string_view label;
};
constexpr std::array<FoodLab, 4> kFoodLabs{{
    {LabId::Attack, &MinionLab::AttackCurrentFood, &MinionLab::AttackLevel, &MinionLab::AttackBonus, 9, 10, 2,
     TimeRounding::Whole, " levels in Attack (Consumed "},
    {LabId::Defense, &MinionLab::DefenseCurrentFood, &MinionLab::DefenseLevel, &MinionLab::DefenseBonus, 9, 10, 2,
     TimeRounding::Fractional, " levels in Defense (Consumed "},
    {LabId::CritDmg, &MinionLab::CritDmgCurrentFood, &MinionLab::CritDmgLevel, &MinionLab::CritDmgBonus, 99, 100, 1,
     TimeRounding::Fractional, " levels in Critical Damage (Consumed "},
    {LabId::Speed, &MinionLab::SpeedCurrentFood, &MinionLab::SpeedLevel, &MinionLab::SpeedBonus, 499, 500, 0.5,
     TimeRounding::WholeLevelUps, " levels in Speed (Consumed "},
}};

// One point lab's fields. The points act as a rate, each giving one experience per second, and are
// not used up by levelling.
struct PointLab {
  LabId lab;
  double MinionLab::*points;
  double MinionLab::*exp;
  double MinionLab::*expToLevel;
  double MinionLab::*level;
  double MinionLab::*bonus;
  // Level L + 1 costs (L + 1) × step experience: with step 50 the first level takes 50, the second
  // 100, so level 2 stands for 150 in all.
  double step;
  std::string_view label;
};
constexpr std::array<PointLab, 4> kPointLabs{{
    {LabId::AdvExp, &MinionLab::AdvExpCurrentFood, &MinionLab::AdvExpCurrentExp, &MinionLab::AdvExpExpToLevel,
     &MinionLab::AdvExpLevel, &MinionLab::AdvExpBonus, 50, " levels in Adventure Exp\n"},
    {LabId::Drop, &MinionLab::DropCurrentFood, &MinionLab::DropCurrentExp, &MinionLab::DropExpToLevel,
     &MinionLab::DropLevel, &MinionLab::DropBonus, 100, " levels in Drop Chance\n"},
    {LabId::Rarity, &MinionLab::RarityCurrentFood, &MinionLab::RarityCurrentExp, &MinionLab::RarityExpToLevel,
     &MinionLab::RarityLevel, &MinionLab::RarityBonus, 200, " levels in Monster Rarity\n"},
    {LabId::Respawn, &MinionLab::RespawnCurrentFood, &MinionLab::RespawnCurrentExp, &MinionLab::RespawnExpToLevel,
     &MinionLab::RespawnLevel, &MinionLab::RespawnBonus, 400, " levels in Respawn\n"},
}};

struct SlimeLabRow {
  double SlimeLab::*food;
  double SlimeLab::*level;
  double SlimeLab::*bonus;
  double perLevel, rate, per, divisor;  // the time allows rate × s / per level-ups
  std::string_view label;
};
constexpr std::array<SlimeLabRow, 6> kSlimeLabs{{
    {&SlimeLab::SliAttackCurrentFood, &SlimeLab::SliAttackLevel, &SlimeLab::SliAttackBonus, 10, 2, 1, 5,
     " levels in Attack (Consumed "},
    {&SlimeLab::SliExpCurrentFood, &SlimeLab::SliExpLevel, &SlimeLab::SliExpBonus, 25, 2, 1, 10,
     " levels in Exp (Consumed "},
    {&SlimeLab::SliJuiceCurrentFood, &SlimeLab::SliJuiceLevel, &SlimeLab::SliJuiceBonus, 100, 1, 1, 20,
     " levels in Juice (Consumed "},
    {&SlimeLab::SliEssenceCurrentFood, &SlimeLab::SliEssenceLevel, &SlimeLab::SliEssenceBonus, 500, 1, 1, 35,
     " levels in Essence (Consumed "},
    {&SlimeLab::SliSlimeBonusCurrentFood, &SlimeLab::SliSlimeBonusLevel, &SlimeLab::SliSlimeBonus, 2500, 1, 2.5, 50,
     " levels in Slime Bonus (Consumed "},
    {&SlimeLab::SliAlchemyBonusCurrentFood, &SlimeLab::SliAlchemyBonusLevel, &SlimeLab::SliAlchemyBonus, 50000, 1, 2.5,
     100, " levels in Alchemy Bonus (Consumed "},
}};

// The level the triangular experience curve of step k reaches with `exp` experience in all.
double LevelReached(double k, double exp) { return std::floor((std::sqrt(8 * exp / k + 1) - 1) / 2); }

// Each lab takes the smaller of two limits, the whole level-ups its food pays for and those the
// span allows. The factor m raises the levels gained, but neither the food eaten nor the count in
// the report.
void FoodLabs(const OfflinePass& pass, MinionLab& ml, double m) {
  const GameManager& gm = pass.gm;
  const double s = pass.span;
  // Both counters are rebuilt from the labs' final state after the loop, because a lab may run
  // empty or be stopped at its cap on the way.
  ml.FoodChargeCurrent = 0;
  ml.CurrentAutoFood = 0;
  for (const FoodLab& row : kFoodLabs) {
    double& F = ml.*row.food;
    double& L = ml.*row.level;
    const double cap = ml.Cap(row.lab);
    // A lab already at its cap is skipped with its food and bonus untouched, yet it still takes
    // part in the recount below.
    if (!(F > row.threshold) || !(L < cap)) continue;
    const double c = row.perLevel;
    const double n = std::floor(F / c);
    // With 57 food in Attack and a 100 s span, n is 5 and the time allows 200, so food is the
    // limit: 50 is eaten, 7 stays, and m = 1.5 gives floor(5.7 × 1.5) = 8 levels.
    if (row.rate * s >= n) {
      pass.Write("Gained " + Short(gm, n) + std::string(row.label) + Short(gm, n * c) + " Pet Food).\n");
      L += std::floor(F / c * m);
      F -= n * c;
      if (L > cap) L = cap;  // the food left stays in the lab
    } else {
      // Time is the limit here: 5000 food in Attack would pay 500 level-ups, but 100 s allow 200,
      // which eat 2000 food. Since rate × s is below n, the food taken cannot exceed what the lab
      // holds.
      double levels = row.rate * s, food = row.rate * s * c, gain = row.rate * s * m, taken = food;
      switch (row.rounding) {
        case TimeRounding::Whole:
          levels = std::floor(levels);
          food = taken = std::floor(food);
          gain = std::floor(gain);
          break;
        case TimeRounding::Fractional: break;
        case TimeRounding::WholeLevelUps:
          levels = std::floor(levels);
          // The food is priced after the level-ups are floored, so Speed eats whole multiples of
          // 500: 5 s allow 2.5 level-ups, which become 2 and cost 1000 rather than 1250.
          food = taken = std::floor(row.rate * s) * c;
          gain = std::floor(gain);
          break;
      }
      pass.Write("Gained " + Short(gm, levels) + std::string(row.label) + Short(gm, food) + " Pet Food).\n");
      L += gain;
      F -= taken;
      if (L > cap) ml.StopAtCap(row.lab);  // the counters are recounted after the four labs
    }
    // Must follow every change to L, including the cap handling, since the bonus is computed from
    // the level as it now stands.
    ml.*row.bonus = MinionLab::BonusAt(row.lab, L);
  }
  for (const FoodLab& row : kFoodLabs) {
    const std::int32_t flag = ml.AutoFlag(row.lab);
    if (flag == 1) ++ml.CurrentAutoFood;
  }
  // A lab counts as charged while it holds food, and an automatically fed one counts even when
  // empty.
  for (const FoodLab& row : kFoodLabs)
    if (ml.*row.food > 0 || ml.AutoFlag(row.lab) == 1) ++ml.FoodChargeCurrent;
}

// Solves the levelling in one step: the level is turned into the total experience it stands for,
// the span's gain is added, and the sum is turned back into a level.
void PointLabs(const OfflinePass& pass, MinionLab& ml) {
  const GameManager& gm = pass.gm;
  const double s = pass.span;
  ml.PointChargeCurrent = 0;
  ml.CurrentAutoPoint = 0;
  for (const PointLab& row : kPointLabs) {
    double& F = ml.*row.points;
    double& L = ml.*row.level;
    const double cap = ml.Cap(row.lab);
    if (!(F > 0) || !(L < cap)) continue;
    const double k = row.step;
    const double held = k * L * (L + 1) * 0.5;
    // With step 50, level 3 stands for 300 experience. 2 points over 250 s add 500, and 800
    // reaches level 5, which needs 750, while level 6 would need 1050.
    const double a = LevelReached(k, held + F * s);
    const double b = LevelReached(k, held);
    // The capture is by reference, so L must hold its new value before the call; the experience
    // target and the bonus are both read from it.
    auto capAndBonus = [&] {
      ml.*row.expToLevel = (L + 1) * k;
      if (L >= cap) ml.StopAtCap(row.lab);  // the counters are recounted after the four labs
      ml.*row.bonus = MinionLab::BonusAt(row.lab, L);
    };
    // No lab may gain more than 50 levels per second of the span, whatever its points would give.
    if (a - b > 50 * s) {
      pass.Write("Gained " + Short(gm, 50 * s) + std::string(row.label));
      L += 50 * s;
      capAndBonus();
    } else if (a - b > 0) {
      // Kept as the lab has always done it: the experience stored towards the next level is cleared by a gain.
      ml.*row.exp = 0;
      pass.Write("Gained " + Short(gm, a - b) + std::string(row.label));
      L = a;
      capAndBonus();
    } else {
      ml.*row.exp += F * s;
    }
  }
  for (const PointLab& row : kPointLabs)
    if (ml.AutoFlag(row.lab) == 1) ++ml.CurrentAutoPoint;
  for (const PointLab& row : kPointLabs)
    if (ml.*row.points > 0 || ml.AutoFlag(row.lab) == 1) ++ml.PointChargeCurrent;
}

}  // namespace

// The factory bars' income in the time away's form: the averaged cooking buffs and the offline queries, the
// perks' lucky gains at their average.
void MinionFactory(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  TimeSpanComponent& tsc = pass.tsc;
  const PlazaPrestige& pp = *gm.PP;
  // Both perk factors are set before the stage check, so they are refreshed even when the factory
  // pays nothing. Perks at 0 give exactly 1; levels 1, 5 and 1 give (10 + 2) / 20 × 2 + 1 = 2.2.
  tsc.PerkFoodMulti = (pp.PetFoodx5PerkI * 10 + pp.PetFoodx5PerkII * 0.4) / 20 * std::pow(2.0, pp.PetFoodx5PerkIII) + 1;
  tsc.PerkPointMulti =
      (pp.PetPointx10PerkI * 10 + pp.PetPointx10PerkII * 0.4) / 10 * std::pow(2.0, pp.PetPointx10PerkIII) + 1;
  if (gm.PetStage < kMinionStage) return;
  pass.Write("\nMinion Factory.\n");
  FoodProd& fp = *gm.FP;
  const CookingMain& cm = *gm.CM;
  std::array<double, 4> food{}, points{};
  for (std::size_t b = 0; b < kBars.size(); ++b) {
    // Completions stay fractional and only the product with the income is floored: a target of 500
    // is 5 s, so 3602 s make 720.4 completions, and at 7 food each they pay 5042.
    const double n = pass.span / (fp.*kBars[b].target / 100);
    const double a =
        std::floor(fp.*kBars[b].income * ((gm.PM->PullPetFoodIncome + 100) / 100) * (fp.PetFoodBonus / 100) *
                   (pp.PetFoodPerkI / 100 + 1) * std::pow(1.05, gm.AS->ATPetFoodLevel) * (cm.Line28Buffb + 1) *
                   (cm.Row10Perma + 1) * Mood(gm, WaifuMain::PETFOODINCOME) * Alchemy(gm, WaifuMain::PETFOODINCOME) *
                   (gm.CLM->BeastmasterPFBonus + 1) * std::pow(1.005, gm.TRM->RomosPFLevel) * tsc.PerkFoodMulti);
    food[b] = std::floor(n * a);
    // The alchemy lab's pet point bonus is asked in its offline form only for the two slower bars.
    const bool offlineAlchemy = b >= 2;
    // Points have no base income per bar; apart from the alchemy query, the bars differ only in
    // how many completions they make.
    const double p =
        std::floor((gm.PM->PullPetPointIncome + 1 + pp.PetPointPerkI) * std::pow(1.025, gm.AS->ATPetPointLevel) *
                   (cm.Line29Buffb + 1) * (cm.Row10Perma + 1) * Mood(gm, WaifuMain::PETPOINTINCOME) *
                   gm.AL->GetBonusValue(WaifuMain::PETPOINTINCOME, offlineAlchemy) * tsc.PerkPointMulti);
    points[b] = std::floor(n * p);
  }
  const double F = ((food[0] + food[1]) + food[2]) + food[3];
  fp.CurrentPetFood += F;
  fp.TotalPetFood += F;
  gm.ACB->BattlePetFoodCurrent += F;
  const double P = ((points[0] + points[1]) + points[2]) + points[3];
  fp.CurrentPetPoint += P;
  fp.TotalPetPoint += P;
  gm.ACB->BattlePetPointCurrent += P;
  pass.Write("Gained " + Short(gm, F) + " Pet Food.\n");
  pass.Write("Gained " + Short(gm, P) + " Pet Point.\n");

  // Without this unlock the stock stays in the factory for the player to spend.
  if (gm.SS->AutoMinionLab < 1) return;
  MinionLab& ml = *tsc.ML;
  if (ml.CurrentAutoFood >= 1) {
    // The whole stock is shared out, not just this span's gain: 900 food over 3 fed labs is 300
    // each. The count must equal the number of flags set to 1 below, or the shares would add up to
    // more or less than the stock.
    tsc.TempPetFood = fp.CurrentPetFood / ml.CurrentAutoFood;
    fp.CurrentPetFood = 0;
  }
  if (ml.CurrentAutoPoint >= 1) {
    tsc.TempPetPoint = fp.CurrentPetPoint / ml.CurrentAutoPoint;
    fp.CurrentPetPoint = 0;
  }
  if (ml.AutoSpeed == 1) ml.SpeedCurrentFood += tsc.TempPetFood;
  if (ml.AutoCrit == 1) ml.CritDmgCurrentFood += tsc.TempPetFood;
  if (ml.AutoDef == 1) ml.DefenseCurrentFood += tsc.TempPetFood;
  if (ml.AutoAtk == 1) ml.AttackCurrentFood += tsc.TempPetFood;
  if (ml.AutoExp == 1) ml.AdvExpCurrentFood += tsc.TempPetPoint;
  if (ml.AutoDrop == 1) ml.DropCurrentFood += tsc.TempPetPoint;
  if (ml.AutoRarity == 1) ml.RarityCurrentFood += tsc.TempPetPoint;
  if (ml.AutoRespawn == 1) ml.RespawnCurrentFood += tsc.TempPetPoint;
}

void MinionLabSection(const OfflinePass& pass) {
  pass.Write("\nMinion Lab.\n");
  if (pass.gm.PetStage < kMinionStage) return;
  MinionLab& ml = *pass.tsc.ML;
  // The factor is read once, so the four food labs level with the same value even if one of them
  // changes what it depends on.
  FoodLabs(pass, ml, ml.LevelInc());
  PointLabs(pass, ml);
}

// A level-up here eats m × perLevel food and gives m levels, so the factor speeds up eating and
// levelling alike and leaves the price of a level unchanged.
void SlimeLabSection(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  if (gm.AL->USlimeLab < 1) return;
  pass.Write("\nSlime Lab.\n");
  SlimeLab& sl = *gm.SL;
  const double m = sl.FoodFactor();
  const double s = pass.span;
  for (const SlimeLabRow& row : kSlimeLabs) {
    double& F = sl.*row.food;
    double& L = sl.*row.level;
    const double c = row.perLevel;
    if (!(F > m * c)) continue;
    const double n = std::floor(F / (m * c));
    // Slime Bonus allows one level-up per 2.5 s, so 100 s allow 40. With m = 3 and enough food
    // that is 120 levels for 40 × 2500 × 3 = 300000 food.
    const double allowed = row.rate * s / row.per;
    if (allowed >= n) {
      // The food runs out first: the lab takes every whole unit, as it always has.
      const double g = std::floor(F / c);
      pass.Write("Gained " + Short(gm, g) + std::string(row.label) + Short(gm, F) + " Slime Food).\n");
      L += g;
      F -= std::floor(F);
    } else {
      const double g = std::floor(allowed * m);
      const double taken = std::floor(allowed * c * m);
      pass.Write("Gained " + Short(gm, g) + std::string(row.label) + Short(gm, taken) + " Slime Food).\n");
      L += g;
      F -= taken;
    }
    sl.*row.bonus = SlimeLab::BonusOf(L, row.divisor);
  }
}

}  // namespace vork::offline
