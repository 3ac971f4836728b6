/*
 * Trades pet food for slime food, lets the player move slime food into six labs, and turns it into
 * levels and bonuses over time. A repeating timer enters SlimeLabSkill, which passes each row of
 * the Labs table to StepLab, so one routine serves all six labs through member pointers. The
 * conversion methods keep two amounts and two field texts in step under WhichInput, and
 * ConvertFood spends the stored amounts. SetSceneReferences must run before Start, because wired_
 * guards the work that reaches other managers.
 */
#include "companions/SlimeLab.h"

#include <algorithm>
#include <cmath>

#include "adventure/FoodProd.h"
#include "companions/AlchemyLab.h"
#include "content/SlimeTables.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "shops/TrophyMain.h"

namespace vork {

namespace {
using SL = SlimeLab;
using AL = AlchemyLab;

const content::KeyedTextFile& Texts() {
  static const content::KeyedTextFile file("companions/slimelab.txt");
  return file;
}

// Whole numbers a double holds exactly: the fed lab's sums stay exact there, so cycles can be counted at once.
bool Whole(double x) { return std::fabs(x) < 9007199254740992.0 && x == std::floor(x); }
}  // namespace

// Joins the member pointers below with the content table's numbers, index by index, on the first
// call. The index is also the Lab value, so both tables and the enum must keep one order.
const std::array<SlimeLab::LabRow, SlimeLab::kLabs>& SlimeLab::Labs() {
  // Each lab's fields and unlock, in the table's order; its numbers are content.
  struct Fields {
    double SL::*food;
    double SL::*time;
    double SL::*level;
    double SL::*bonus;
    std::int32_t AL::*flag;
  };
  static constexpr Fields kFields[kLabs] = {
      {&SL::SliAttackCurrentFood, &SL::SliAttackTime, &SL::SliAttackLevel, &SL::SliAttackBonus, &AL::USlimeLab},
      {&SL::SliExpCurrentFood, &SL::SliExpTime, &SL::SliExpLevel, &SL::SliExpBonus, &AL::USLExp},
      {&SL::SliJuiceCurrentFood, &SL::SliJuiceTime, &SL::SliJuiceLevel, &SL::SliJuiceBonus, &AL::USLJuice},
      {&SL::SliEssenceCurrentFood, &SL::SliEssenceTime, &SL::SliEssenceLevel, &SL::SliEssenceBonus,
       &AL::USLSlimeEssence},
      {&SL::SliSlimeBonusCurrentFood, &SL::SliSlimeBonusTime, &SL::SliSlimeBonusLevel, &SL::SliSlimeBonus,
       &AL::USLSlimeBonus},
      {&SL::SliAlchemyBonusCurrentFood, &SL::SliAlchemyTime, &SL::SliAlchemyBonusLevel, &SL::SliAlchemyBonus,
       &AL::USLAlchemyBonus},
  };
  // The loop below reads both tables at k, so a content table of another length must stop the
  // build.
  static_assert(std::size(content::slimes::kLabs) == kLabs);
  static const std::array<LabRow, kLabs> rows = [] {
    std::array<LabRow, kLabs> out{};
    for (std::size_t k = 0; k < out.size(); ++k) {
      const Fields& f = kFields[k];
      const content::slimes::Lab& n = content::slimes::kLabs[k];
      out[k] = {f.food, f.time, f.level, f.bonus, f.flag, n.foodPerCycle, n.cycle, n.divisor};
    }
    return out;
  }();
  return rows;
}

void SlimeLab::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  NM = m.Get<NotificationManager>();
  FP = m.Get<FoodProd>();
  // GM's own AL, TM and OCF are read here, so they must be set before this call; one null leaves
  // the lab idle.
  wired_ =
      GM != nullptr && NM != nullptr && FP != nullptr && GM->AL != nullptr && GM->TM != nullptr && GM->OCF != nullptr;
}

void SlimeLab::Start() {
  if (!wired_) return;
  InvokeRepeatingBatched("SlimeLabSkill", 1.0f, 0.1f, [this](std::int64_t n) { SlimeLabSkill(n); });
  OpenCloseFeature& ocf = *GM->OCF;
  ocf.Calls.SlimeLab.ResetTooltip = platform::WeakCall(this, &SlimeLab::ResetTooltip);
  ocf.Calls.SlimeLab.MaxSlimeFood = platform::WeakCall(this, &SlimeLab::MaxSlimeFood);
  ocf.Calls.SlimeLab.SlimeLabStates = platform::WeakCall(this, &SlimeLab::SlimeLabStates);
  TryBind();
}

void SlimeLab::SlimeLabStates() {
  for (int k = EXP; k < kLabs; ++k) LabNames[static_cast<std::size_t>(k)] = LabName(static_cast<Lab>(k));
}

void SlimeLab::ResetTooltip() {
  SlimeLabTooltip = 0;
  SlimeLabTooltipText1 = Texts()["info"];
}

// Half the logarithm takes the square root and the -1 divides by ten: level 400 with divisor 1
// gives 10^(1.301 - 1), about 2. Level 0 gives log10 = -infinity, which pow turns into a bonus of
// 0.
double SlimeLab::BonusOf(double level, double divisor) { return std::pow(10.0, 0.5 * std::log10(level) - 1) / divisor; }

// Bonuses summing to 0.5 make this 1.5, which is not whole and so sends StepLab through its
// step-by-step loop.
double SlimeLab::FoodFactor() const { return 1 + GM->TM->SlimeLabLevel1Bonus + GM->TM->SlimeLabLevel2Bonus; }

bool SlimeLab::Unlocked(Lab lab) const { return wired_ && GM->AL->*Labs()[lab].flag >= 1; }

// USlimeLab gates all six labs here, and the other labs' own flags are not read: AddFood is what
// refuses food to a locked lab. The factor is read once, so a whole batch uses the same one.
void SlimeLab::SlimeLabSkill(std::int64_t n) {
  if (!wired_ || n <= 0 || GM->AL->USlimeLab < 1) return;
  const double m = FoodFactor();
  for (const LabRow& row : Labs()) StepLab(row, n, m);
}

// Food is taken only when a cycle completes, so an unfed lab stays unfed: the steps after it do nothing.
void SlimeLab::StepLab(const LabRow& row, std::int64_t n, double m) {
  double& food = this->*row.food;
  double& time = this->*row.time;
  double& level = this->*row.level;
  const double portion = m * row.foodPerCycle;
  const double cycle = row.cycle;
  // An unfed lab keeps its time, so a cycle cut short by LowerFood resumes where it stopped once
  // food returns.
  if (cs::Round(food) < portion) return;
  // The direct calculation matches single steps only while the sums are exact and time lands on
  // the cycle's end without overshoot. The range test on time also makes cycle positive, so
  // perCycle is at least 1, and portion > 0 keeps the division defined.
  const bool exact = Whole(food) && Whole(portion) && portion > 0 && Whole(level) && Whole(m) && time >= 0 &&
                     time < cycle && std::fmod(time, kStepTime) == 0 && std::fmod(cycle, kStepTime) == 0;
  if (!exact) {
    for (std::int64_t k = 0; k < n && cs::Round(food) >= portion; ++k) {
      time += kStepTime;
      if (cs::Round(time) >= cycle) {
        // Subtracting instead of zeroing carries an overshoot on: time 100 with a cycle of 95
        // leaves 5.
        time -= cycle;
        food -= portion;
        level += m;
        this->*row.bonus = BonusOf(level, row.divisor);
      }
    }
    return;
  }
  // Cycles the food lasts, steps to the first completion and steps a cycle takes.
  auto fedCycles = static_cast<std::int64_t>(std::floor(food / portion));
  while (food - static_cast<double>(fedCycles) * portion >= portion) ++fedCycles;
  while (fedCycles > 0 && food - static_cast<double>(fedCycles - 1) * portion < portion) --fedCycles;
  // For example, cycle 100, time 30 and n = 25 give first = 7 and perCycle = 10.
  const auto first = static_cast<std::int64_t>((cycle - time) / kStepTime);
  const auto perCycle = static_cast<std::int64_t>(cycle / kStepTime);
  if (n < first) {
    time += kStepTime * static_cast<double>(n);
    return;
  }
  // In that example (25 - 7) / 10 adds one completion to the first, so byTime is 2 and rest is 18
  // - 10 = 8 steps.
  const std::int64_t byTime = 1 + (n - first) / perCycle;
  const std::int64_t cycles = std::min(fedCycles, byTime);
  const std::int64_t rest = (n - first) - (cycles - 1) * perCycle;
  // With food left for another cycle those 8 steps give time 80. When the food runs out at the
  // last completion, single steps would stop there, so time is 0 and the rest is dropped.
  time = cycles < fedCycles ? kStepTime * static_cast<double>(rest) : 0;
  food -= static_cast<double>(cycles) * portion;
  level += static_cast<double>(cycles) * m;
  this->*row.bonus = BonusOf(level, row.divisor);
}

// ---- conversion ----------------------------------------------------------------------------------------------

namespace {
// A typed amount: limited to the largest double, and never below 0 (a negative conversion would make pet
// food from nothing).
double Typed(const std::string& text) {
  const double x = Min(StringUtils::CustomParse(text), BigValue::MaxDouble()).ToDouble();
  return x > 0 ? x : 0;
}
}  // namespace

std::string SlimeLab::Short(double v) const {
  return StringUtils::ToShortString(v, 9, 3, GM != nullptr ? GM->NumberFormat : 0);
}

// Rounds down to whole slime food: 25,000,000 typed gives 2 for a price of 20,000,000. The typed
// text stays as it is until EditEnded; only the other field's text is rewritten.
void SlimeLab::ModifyPetFoodInput() {
  if (WhichInput != NONE) return;
  WhichInput = PET;
  const double s = std::floor(Typed(PetFoodInput) / ConversionCost);
  PetFoodInputValue = std::floor(s * ConversionCost);
  SlimeFoodInputValue = s;
  SlimeFoodInput = Short(s);
  WhichInput = NONE;
}

// Nothing is floored on this side: 1.5 slime food is kept and priced at 15,000,000.
void SlimeLab::ModifySlimeFoodInput() {
  if (WhichInput != NONE) return;
  WhichInput = SLIME;
  const double y = Typed(SlimeFoodInput);
  PetFoodInputValue = y * ConversionCost;
  SlimeFoodInputValue = y;
  PetFoodInput = Short(cs::Round(y * ConversionCost));
  WhichInput = NONE;
}

void SlimeLab::MaxSlimeFood() {
  if (!wired_) return;
  const double s = std::floor(FP->CurrentPetFood / ConversionCost);
  PetFoodInputValue = s * ConversionCost;
  SlimeFoodInputValue = s;
  // Set before both texts are written, so neither change handler recomputes the amounts from
  // shortened text.
  WhichInput = WRITING_MAX;
  PetFoodInput = Short(cs::Round(PetFoodInputValue));
  SlimeFoodInput = Short(s);
  WhichInput = NONE;
}

void SlimeLab::EditEnded() {
  WhichInput = NONE;
  SlimeFoodInput = Short(SlimeFoodInputValue);
  PetFoodInput = Short(cs::Round(PetFoodInputValue));
}

void SlimeLab::ConvertFood() {
  if (!wired_) return;
  // All or nothing: a price above the stock changes neither balance. The amounts stay after a
  // success, so another press converts the same again.
  if (FP->CurrentPetFood >= PetFoodInputValue) {
    FP->CurrentPetFood -= PetFoodInputValue;
    CurrentSlimeFood += SlimeFoodInputValue;
    return;
  }
  NM->AddNotification(NM->MinionSprite, Texts()["nofood.title"], Texts()["nofood.text"], 5, -1, -1, true);
}

// ---- feeding -------------------------------------------------------------------------------------------------

void SlimeLab::AddFood(Lab lab) {
  if (!Unlocked(lab)) return;
  double& food = this->*Labs()[lab].food;
  const BigValue& a = GM->ManaInputBD();
  // Compared as BigValue because the transfer amount may exceed a double. With 500 in stock, an
  // amount of 200 moves 200, while 800 moves all 500 and leaves 0.
  if (BigValue(CurrentSlimeFood) >= a) {
    const double moved = Min(a, BigValue::MaxDouble()).ToDouble();
    CurrentSlimeFood -= moved;
    food += moved;
  } else {
    food += CurrentSlimeFood;
    CurrentSlimeFood = 0;
  }
  MouseOver(2 + lab);
}

// Mirrors AddFood; the level, the bonus and the time of a cycle in progress stay untouched.
void SlimeLab::LowerFood(Lab lab) {
  if (!Unlocked(lab)) return;
  double& food = this->*Labs()[lab].food;
  const BigValue& a = GM->ManaInputBD();
  if (BigValue(food) >= a) {
    const double moved = Min(a, BigValue::MaxDouble()).ToDouble();
    food -= moved;
    CurrentSlimeFood += moved;
  } else {
    CurrentSlimeFood += food;
    food = 0;
  }
  MouseOver(2 + lab);
}

// ---- texts ---------------------------------------------------------------------------------------------------

const std::string& SlimeLab::LockedTip() { return Texts()["locked.tip"]; }

std::string SlimeLab::LabName(Lab lab) const {
  if (lab == ATTACK) return {};  // the attack lab's name is part of the window
  return Unlocked(lab) ? Texts()["name." + std::to_string(static_cast<int>(lab))] : Texts()["locked"];
}

std::string SlimeLab::TooltipText(std::int32_t tooltip) const {
  if (tooltip <= 0 || tooltip > 9) return Texts()["info"];
  const std::string key = "tooltip." + std::to_string(tooltip);
  if (tooltip >= 2 && tooltip <= 7) {
    const double bonus = this->*Labs()[static_cast<std::size_t>(tooltip - 2)].bonus;
    // The bonus is stored as a fraction, so 0.02 is shown as 2.00.
    return content::Fill(key, Texts()[key], {{"bonus", FormatDouble(100 * bonus, "N2")}});
  }
  return content::Fill(key, Texts()[key], {{"cost", Short(ConversionCost)}});
}

void SlimeLab::MouseOver(std::int32_t tooltip) {
  // The convert button and the two fields belong to the first lab; each lab's tooltip to its own.
  const Lab lab = tooltip >= 2 && tooltip <= 7 ? static_cast<Lab>(tooltip - 2) : ATTACK;
  // A refused hover returns before either member is written, so the previous tooltip stays.
  if (tooltip < 1 || tooltip > 9 || !Unlocked(lab)) return;
  SlimeLabTooltipText1 = TooltipText(tooltip);
  SlimeLabTooltip = tooltip;
}

}  // namespace vork
