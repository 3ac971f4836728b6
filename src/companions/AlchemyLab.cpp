/*
 * Turns juice into counted mixes and those counts into bonus values. A start takes the juice up
 * front, Mixing and mixProgress then carry the batch through the ticks, and CompleteMix pays out
 * and starts the next batch while the queue lasts. The slots in potionMix, `making` and Mixing
 * have to stay in step, because a cancel works out its refund from them. Start needs
 * SetSceneReferences to have run first; without the wired managers it sets up no timer.
 * GetBonusValue reads completedMixes directly, so a finished batch counts from the next query on.
 */
#include "companions/AlchemyLab.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "achievements/AchievementsWaifu.h"
#include "arena/ArenaBonus.h"
#include "arena/ArenaShop.h"
#include "battle/StageReward.h"
#include "companions/AlchemyTexts.h"
#include "companions/SlimeAdventures.h"
#include "companions/SlimeLab.h"
#include "companions/WaifuMain.h"
#include "core/DebugWindowManager.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/base/ManagerLookup.h"
#include "core/base/StringUtils.h"
#include "darkness/DarknessMain.h"
#include "economy/PowerMana.h"
#include "fishing/CookingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "offline/TimeSpanComponent.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "synergy/TributeShop.h"
#include "towns/PlazaPrestige.h"

namespace vork {

// The order is the row order of kRows in Notify, which is indexed by the enum's value; a new
// report needs its row at the same position.
enum class AlchemyLab::Report {
  AlreadyMixing,
  Incomplete,
  FailedMake,
  FailedTest,
  Full,
  Bad,
  ExperimentMixing,
  ExperimentNone,
  ExperimentJuice,
  NothingFound
};

namespace {

constexpr double kWarpFromPetStage = SlimeAdventures::kUnlockPetStage;  // the lab opens with the slime adventure

// The ids challenges 13 and 14 switch off.
bool OffInChallenge(int bonus) {
  switch (bonus) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 9:
    case 11:
    case 12:
    case 21:
    case 28:
    case 36:
    case 42: return true;
    default: return false;
  }
}

}  // namespace

void AlchemyLab::SetSceneReferences(const GameSceneManagers& m) {
  KnownRecipes = m.Get<RecipeList>();
  GM = m.Get<GameManager>();
  NM = m.Get<NotificationManager>();
  AW = m.Get<AchievementsWaifu>();
  SR = m.Get<StageReward>();
  // SR is left out of the condition: Start checks it for null separately, so the lab also runs
  // without it.
  wired_ = KnownRecipes != nullptr && GM != nullptr && NM != nullptr && AW != nullptr;
}

AlchemyLab* AlchemyLab::i() {
  static platform::Ref<AlchemyLab> cache;
  return ManagerLookup::GetManager(cache, "AlchemyLab");
}

void AlchemyLab::Start() {
  // A generator set before Start is kept, so a test can supply its own draws.
  if (Rand == nullptr) Rand = services().random;
  if (!wired_) return;
  WhatsMixingText.clear();
  InvokeRepeatingBatched("Tick", 1.0f, TickTime, [this](std::int64_t ticks) { Ticks(ticks); });
  KnownRecipes->GenerateRecipes();
  TryBind();
  RebuildRecipeList(false);
  // The load, the offline pass and the pet stages 350 and 360 ask for the list again.
  if (SR != nullptr) SR->Calls.RebuildRecipeList = platform::WeakCall(this, &AlchemyLab::RebuildRecipeList, false);
}

// ---- mixing ---------------------------------------------------------------------------------------------------

int AlchemyLab::CostMulti(int c, int c1, int c2, int c3) { return (c == c1) + (c == c2) + (c == c3); }

// The additive sources are summed first, with 1 as the base, and the multipliers then scale the
// sum. The result is not rounded: a count of 1 with ATAlchemyVats at 5 gives 1.1.
double AlchemyLab::vats() const {
  const TrophyMain& tm = *GM->TM;
  const double count = tm.Vats3Bonus + tm.Vats6Bonus + (MinorPrestige + PrestigeCount + 1) + GM->SS->SoulVats +
                       GM->ESS->SlimesVatsSlot + GM->PP->SlimesVatsPerk + (GM->AC->Challenge5Completion >= 4 ? 1 : 0);
  return count * (GM->AS->ATAlchemyVats * 0.02 + 1) * (tm.AlchVats1Bonus + tm.AlchVats2Bonus + 1) *
         std::pow(1.05, GM->TRS->TSAlchemyVats);
}

double AlchemyLab::mixSpeed() const {
  return GetBonusValue(WaifuMain::FASTERMIXING, false) * (GM->PP->FastMixPerk * 0.01 + 1) *
         GM->WM->GetBonusMultiMood(WaifuMain::FASTERMIXING, false) * (GM->CM->Line33Buff + 1) *
         (GM->CM->Row11Perma + 1);
}

bool AlchemyLab::SlotsFilled() const { return Slot(0) != -1 && Slot(1) != -1 && Slot(2) != -1; }
bool AlchemyLab::SlotsKnown() const { return KnownRecipes->RecipeKnown(Slot(0), Slot(1), Slot(2)); }

// Needs all three slots filled, since an empty slot's -1 would be used as an index. Each colour
// allows floor(juice / uses): for the triple 0, 0, 3 with 25 of colour 0 and 9 of colour 3 that is
// 12 and 9, so making is 9 if the queue and the vats reach that far.
void AlchemyLab::BatchSize() {
  making = std::min(MixQueueLength, vats());
  for (int k = 0; k < 3; ++k) {
    const int c = Slot(k);
    making = std::min(
        making, std::floor((*SlimeJuices)[static_cast<std::size_t>(c)] / CostMulti(c, Slot(0), Slot(1), Slot(2))));
  }
}

// The silent test the tick makes before StartMix, so a queue that waits for juice raises no notice
// on every tick. An unknown triple is refused here, so a queue never repeats an experiment by
// itself.
bool AlchemyLab::CanMix() {
  if (mixProgress > 0 || !SlotsFilled()) return false;
  BatchSize();
  if (making < 1) return false;
  for (int k = 0; k < 3; ++k) {
    const int c = Slot(k);
    if (making * CostMulti(c, Slot(0), Slot(1), Slot(2)) > std::floor((*SlimeJuices)[static_cast<std::size_t>(c)]))
      return false;
  }
  return SlotsKnown();
}

void AlchemyLab::StartMix() {
  if (mixProgress > 0) return Notify(Report::AlreadyMixing);
  // Has to come before BatchSize, which indexes the juices by slot colour.
  if (!SlotsFilled()) return Notify(Report::Incomplete);
  BatchSize();
  if (making == 0) return Notify(Report::FailedMake);
  std::vector<double>& juice = *SlimeJuices;
  // Tests a colour's whole need at once: at 9 per use, the triple 0, 0, 3 needs 18 of colour 0,
  // though each single slot asks for 9.
  auto covers = [&](double per) {
    for (int k = 0; k < 3; ++k) {
      const int c = Slot(k);
      if (juice[static_cast<std::size_t>(c)] < per * CostMulti(c, Slot(0), Slot(1), Slot(2))) return false;
    }
    return true;
  };
  if (SlotsKnown()) {
    const SlimeRecipe* r = KnownRecipes->GetRecipe(Slot(0), Slot(1), Slot(2));
    WhatsMixingText = r != nullptr ? std::string(WaifuMain::GetBonusName(r->bonus)) : std::string();
    if (!covers(making)) return Notify(Report::FailedMake);
    const bool colorChange = Slot(0) == Slot(1) && Slot(1) == Slot(2);
    // Seconds for the whole batch, whatever its size. At mixSpeed 2 a colour change takes 2.5 and
    // another recipe 5; high speeds stop at 0.1.
    mixComplete = std::max(0.1, (colorChange ? 5 : 10) / mixSpeed());
    Mixing = true;
    // Subtracting once per slot charges a repeated colour once per use, which matches CostMulti.
    for (int k = 0; k < 3; ++k) juice[static_cast<std::size_t>(Slot(k))] -= making;
    return;
  }
  WhatsMixingText = alchemy::Text("label.mixing");
  if (!covers(kExperimentCost)) {
    // With auto-experiment on, the tick tries again each time it finds the lab idle, so a notice
    // here would repeat at the tick's rate.
    if (GM->SS->SoulAutoExperiment != 1) Notify(Report::FailedTest);
    return;
  }
  mixComplete = std::max(0.1, 30 / mixSpeed());
  // An experiment counts as one unit: CompleteMix takes 1 off the queue, and a cancel refunds
  // kExperimentCost times 1 per slot.
  making = 1;
  for (int k = 0; k < 3; ++k) juice[static_cast<std::size_t>(Slot(k))] -= kExperimentCost;
  Mixing = true;
}

void AlchemyLab::QueueFromTransferAmount() {
  // Capped at the largest double before the conversion, so an amount beyond that range does not
  // overflow.
  MixQueueLength = Min(GM->ManaInputBD(), BigValue::MaxDouble()).ToDouble();
}

void AlchemyLab::AddPotion(int potid) {
  if (potid < 0 || potid >= kColors) return;
  // A colour added to a full triple starts a new one if nothing is queued; CancelMix empties the
  // slots and gives back the juice of a running batch.
  if (SlotsFilled()) {
    if (MixQueueLength != 0) return Notify(Report::Full);
    CancelMix();
  }
  for (int k = 0; k < 3; ++k) {
    if (Slot(k) != -1) continue;
    (*potionMix)[static_cast<std::size_t>(k)] = potid;
    break;
  }
  if (!SlotsFilled()) return;
  if (!SlotsKnown()) {
    MixQueueLength = 1;
    return StartMix();
  }
  const SlimeRecipe* r = KnownRecipes->GetRecipe(Slot(0), Slot(1), Slot(2));
  // A known triple need not carry a recipe: CompleteMix also marks the ones that yielded nothing.
  if (r == nullptr) {
    WhatsMixingText.clear();
    return Notify(Report::Bad);
  }
  // Prestige and special recipes go to their confirmation and never enter the mix queue from here.
  if (r->recipeType == SlimeRecipe::RT_PRESTIGE) return PrestigeWarning(*r);
  if (r->recipeType == SlimeRecipe::RT_SPECIAL) return PrestigeWarningSpecial(*r);
  QueueFromTransferAmount();
  StartMix();
}

void AlchemyLab::ClickRecipe(int c1, int c2, int c3) {
  if (mixProgress > 0) return Notify(Report::AlreadyMixing);
  if (c1 < 0 || c1 >= kColors || c2 < 0 || c2 >= kColors || c3 < 0 || c3 >= kColors) return;
  QueueFromTransferAmount();
  *potionMix = {c1, c2, c3};
  StartMix();
}

void AlchemyLab::Experiment() {
  if (Mixing) return Notify(Report::ExperimentMixing);
  SoulShop& ss = *GM->SS;
  if (KnownRecipes->AllKnown()) {
    Notify(Report::ExperimentNone);
    // With nothing left to find, auto-experiment is switched off; otherwise the tick would come
    // back here and notify each time.
    if (ss.SoulAutoExperiment == 1) ss.SwitchAutoExperiment();
    return;
  }
  if (const auto t = KnownRecipes->PickExperiment(*SlimeJuices, *Rand)) {
    *potionMix = {(*t)[0], (*t)[1], (*t)[2]};
    MixQueueLength = 1;
    return StartMix();
  }
  if (ss.SoulAutoExperiment != 1) Notify(Report::ExperimentJuice);
}

void AlchemyLab::CancelMix() {
  MixQueueLength = 0;
  if (!Mixing) {
    *potionMix = {-1, -1, -1};
    mixProgress = 0;
    return;
  }
  mixProgress = 0;
  // Cleared before the ClearMix calls below, because each of them enters CancelMix again; with
  // Mixing still set the juice would be refunded twice.
  Mixing = false;
  // What the batch took: `making` per use when the triple is known now, else the experiment's price.
  const double refund = SlotsKnown() ? making : kExperimentCost * making;
  // Runs while the slots still hold their colours, and per slot, so a colour used twice gets two
  // shares back.
  for (int k = 0; k < 3; ++k) (*SlimeJuices)[static_cast<std::size_t>(Slot(k))] += refund;
  ClearMix(0);
  ClearMix(1);
  ClearMix(2);
  WhatsMixingText.clear();
}

void AlchemyLab::ClearMix(int location) {
  // Cancels the whole mix, so all three slots end up empty whatever the location, even one out of
  // range.
  CancelMix();
  if (location >= 0 && location < 3) (*potionMix)[static_cast<std::size_t>(location)] = -1;
}

void AlchemyLab::CompleteMix() {
  MixQueueLength -= making;
  const int c1 = Slot(0), c2 = Slot(1), c3 = Slot(2);
  const SlimeRecipe* r = KnownRecipes->GetRecipe(c1, c2, c3);
  if (KnownRecipes->RecipeKnown(c1, c2, c3)) {
    if (r != nullptr && RecipeList::IsColorChange(r->bonus)) {
      const int j = r->bonus - WaifuMain::COLOR0;
      // The added kColors keeps the result in 0..7, as a C++ remainder can be negative: j = 0
      // gives -2, then 6; j = 5 gives 3.
      const int t = ReverseColor ? ((j - 2) % kColors + kColors) % kColors : j;
      (*SlimeJuices)[static_cast<std::size_t>(t)] += making * colorConversionValue;
    } else if (r != nullptr && r->bonus >= 0 && r->bonus < kBonusIds) {
      // A repeated colour earns 30% more: a batch of 10 counts as 13.
      const bool twice = c1 == c2 || c1 == c3 || c2 == c3;
      (*completedMixes)[static_cast<std::size_t>(r->bonus)] += twice ? making * 1.3 : making;
      AW->TotalMixesCurrent = std::accumulate(completedMixes->begin(), completedMixes->end(), 0.0);
    }
  } else {
    // Marked before looking at what was found, so a triple without a recipe counts as tried too.
    KnownRecipes->SetRecipeKnown(c1, c2, c3);
    if (r != nullptr) {
      NotifyFound(*r);
      RebuildRecipeList(false);
    } else {
      if (PanelShown()) Notify(Report::NothingFound);
      MixQueueLength = 0;
    }
    if (GM->SS->SoulAutoExperiment == 1) {
      // Both are reset before Experiment, which refuses while Mixing is set and whose StartMix
      // refuses while mixProgress is above 0.
      mixProgress = 0;
      Mixing = false;
      Experiment();
      return;
    }
  }
  mixProgress = 0;
  Mixing = false;
  // StartMix sizes the batch anew, so the last one shrinks to fit: a queue of 25 with 10 vats runs
  // 10, 10 and 5.
  if (MixQueueLength > 0) StartMix();
}

// One step of the warp loop; false when the loop ends here.
bool AlchemyLab::WarpStep(int k) {
  // A mix that no longer runs is never completed again: the last batch ends the warp for this tick.
  if (!Mixing) return false;
  const double tick = TickTime;
  const double r = k == 0 ? mixComplete - tick : mixComplete;
  if (r > 0) {
    // At a TickTime of 0.02 a step spends at most about 0.2 banked seconds, so a tick's 50 steps
    // can spend about 10. The cap r stops a short batch from costing more than its length: with
    // mixComplete 0.1 the first step takes 0.08 and the tick itself adds 0.02.
    const double step = std::min({static_cast<double>(10.0f * TickTime), TimeWarp, r});
    TimeWarp -= step;
    if (k == 0) mixProgress += tick;
    mixProgress += step;
    GM->CM->LowerMixingTimer(step);
  } else {
    mixProgress += tick;
  }
  // Rounding absorbs the float error of the summed ticks: 500 ticks of 0.02f add up to slightly
  // under 10 and would otherwise miss a 10 second batch by one tick.
  if (cs::Round(mixProgress, 2) >= mixComplete) {
    // Read before CompleteMix, which marks the triple known and would hide that this was an
    // experiment.
    const bool known = SlotsKnown();
    CompleteMix();
    if (!known) return false;  // an experiment ends the warp for this tick
  }
  return true;
}

void AlchemyLab::Tick() {
  if (!Mixing) {
    // Auto-experiment goes before a waiting queue. A mix started here gains its first progress on
    // the next tick.
    if (!KnownRecipes->AllKnown() && GM->SS->SoulAutoExperiment == 1)
      Experiment();
    else if (MixQueueLength > 0 && CanMix())
      StartMix();
    return;
  }
  if (TimeWarp > 0) {
    for (int k = 0; k < kWarpSteps; ++k)
      if (!WarpStep(k)) break;
  } else {
    mixProgress += TickTime;
  }
  // Mixing is asked again because a warp step may already have completed the last batch.
  if (Mixing && cs::Round(mixProgress, 2) >= mixComplete) CompleteMix();
}

void AlchemyLab::Ticks(std::int64_t n) {
  for (std::int64_t k = 0; k < n; ++k) {
    // Idle with nothing to start: the remaining ticks would do nothing either.
    if (!Mixing && MixQueueLength <= 0 && GM->SS->SoulAutoExperiment != 1) return;
    Tick();
  }
}

void AlchemyLab::AddTimeAway(double seconds) {
  if (GM->PetStage >= kWarpFromPetStage && seconds > 0) TimeWarp += seconds;
}

// ---- the bonus query ------------------------------------------------------------------------------------------

double AlchemyLab::GetBonusValue(int bonus, bool offline) const {
  const bool additive = WaifuMain::IsBonusAdditive(bonus);
  // Must precede the array reads below; the neutral value leaves a caller's sum or product
  // unchanged.
  if (bonus < 0 || bonus >= kBonusIds) {
    DebugWindowManager::i()->LogWarning("Alchemy bonus asked for an id outside 0-39: " + std::to_string(bonus));
    return additive ? 0 : 1;
  }
  const std::int32_t challenge = GM->AC->CurrentChallenge;
  if ((challenge == challenges::kLearnToWalkAgain || challenge == challenges::kHardestChallengeEver) &&
      OffInChallenge(bonus))
    return additive ? 0 : 1;
  const double m = (*completedMixes)[static_cast<std::size_t>(bonus)];
  KeptPower& growth = mixGrowth_[bonus];
  // Each 2.5-fold rise in mixes multiplies the growth by 1.5: 1 mix gives 1, 2.5 give 1.5, 6.25
  // give 2.25. Zero mixes give 0, which the unset cache entry already holds, so the logarithm
  // never sees 0.
  if (!(growth.of == m)) growth = {m, m > 0 ? std::pow(1.5, std::log(m) / std::log(2.5)) : 0};
  const double g = growth.value;
  const double pomos = GM->TRM->PomosAlchemyBonusesLevel;
  if (!(pomosGrowth_.of == pomos)) pomosGrowth_ = {pomos, std::pow(1.0025, pomos)};
  const CookingMain& cm = *GM->CM;
  const double cooking = offline ? cm.SRow6Buffb + 1 : (cm.SRow6Buff + 1) * (cm.SRow6Perma + 1);
  const double b = WaifuMain::BonusAdjust(bonus) * (GM->AB->ABAlchemyBonuses + 1) *
                   (GM->DAM->AlchemyBonusAGLevel / 20 + 1) * (GM->SYM->Layer21Bonus + 1) * pomosGrowth_.value *
                   (GM->SL->SliAlchemyBonus + 1) * (GM->POM->PowerV2AlchemyBonusesPermanent / 100 + 1) * cooking;
  // With g = 2.25 and b = 1 an additive bonus is 2.25, while a multiplier is 1.0225, or 2.25%
  // more.
  double value = additive ? g * b : 1 + 0.01 * g * b;
  // The two caps bound the finished multiplier, after every boost: 26 is +2500% and 11 is +1000%.
  if (bonus == WaifuMain::DROPCHANCE) value = std::min(value, 26.0);
  if (bonus == WaifuMain::MONSTERRARITY) value = std::min(value, 11.0);
  return value;
}

std::string AlchemyLab::FormatBonus(int bonus, double value, int numberFormat) {
  if (WaifuMain::IsBonusAdditive(bonus)) return FormatDouble(value, value < 10 ? "0.00" : (value < 100 ? "0.0" : "0"));
  // A multiplier is shown as its gain, so 1.5 reads 50.00%. The thresholds below test the
  // multiplier, not the percentage.
  const double p = (value - 1) * 100;
  if (value < 100) return FormatDouble(p, "0.00") + "%";
  if (value < 1000) return FormatDouble(p, "0.0") + "%";
  return StringUtils::ToShortString(p, 4, 3, numberFormat) + "%";
}

// ---- reports --------------------------------------------------------------------------------------------------

void AlchemyLab::Notify(Report report) const {
  struct Row {
    const char* title;
    const char* text;
    double time;
    bool important;
  };
  static constexpr Row kRows[] = {
      {"already.title", "already.text", 2, true},
      {"incomplete.title", "incomplete.text", 2, true},
      {"failed.title", "failed.make", 2, true},
      {"failed.title", "failed.test", 2, true},
      {"full.title", "full.text", 2, true},
      {"bad.title", "bad.text", 1, true},
      {"experiment.title", "experiment.mixing", 2, true},
      {"experiment.title", "experiment.none", 2, true},
      {"experiment.title", "experiment.juice", 2, true},
      {"complete.title", "complete.nothing", 1, false},
  };
  const Row& row = kRows[static_cast<int>(report)];
  NM->AddNotification(NM->AlchemySprite, alchemy::Text(row.title), alchemy::Text(row.text), row.time,
                      NotificationManager::SCR_ALCHEMY, -1, row.important);
}

// Sent whether or not the panel is shown, unlike the notice for an experiment that found nothing.
void AlchemyLab::NotifyFound(const SlimeRecipe& recipe) const {
  NM->AddNotification(NM->AlchemySprite, alchemy::Text("complete.title"),
                      alchemy::Fill("complete.found", {{"name", WaifuMain::GetBonusName(recipe.bonus)}}), 3000,
                      NotificationManager::SCR_ALCHEMY, -1, false);
}

}  // namespace vork
