/*
 * Turns baby demons placed in eight boosts into rewards for other features. Each tick adds Step of
 * a boost's babies to its progress, and a completion calls Pay, which credits another manager. The
 * timer enters through BabyDemonsBoostTick, which goes tick by tick with bars while the tab is
 * open and batches otherwise; Advance works in bulk without bars. The buttons move demons between
 * GameManager's free pool and a boost, with the same move calculation behind their look and their
 * effect. SetSceneReferences has to run before Start, which sets up no timer or rows without GM.
 */
#include "economy/BabySlavesBoost.h"

#include <algorithm>
#include <cmath>

#include "achievements/BattlefieldAchievements.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaMain.h"
#include "arena/ArenaShop.h"
#include "battlefield/BattlefieldMain.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "companions/AlchemyLab.h"
#include "companions/SlimeAdventures.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/Reproduction.h"
#include "economy/TickBatch.h"
#include "economy/TransferRule.h"
#include "fishing/CookingMain.h"
#include "fishing/MasterBaitQuest.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/DumpResMain.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"

namespace vork {
namespace {

// The fields of each boost and their new-game length and maximum (0: no maximum).
struct BoostRow {
  double BabySlavesBoost::*babies;
  // Progress counts up to this in the units Step returns, so it is not a time by itself: 500000 at
  // 100 a tick takes 5000 ticks, or 100 seconds.
  double BabySlavesBoost::*length;
  double BabySlavesBoost::*progress;
  double BabySlavesBoost::*most;
  double startLength;
  double startMost;
};
// RowOf indexes this by the enum value, so the rows have to stay in the order of Boost.
constexpr std::array<BoostRow, BabyDemonPanel::kBoosts> kBoosts{{
    {&BabySlavesBoost::HellSpiritCurrentBaby, &BabySlavesBoost::HellSpiritBoostTime,
     &BabySlavesBoost::HellSpiritBoostCurrentTime, nullptr, 500000, 0},
    {&BabySlavesBoost::DemonicEssenceCurrentBaby, &BabySlavesBoost::DemonicEssenceTime,
     &BabySlavesBoost::DemonicEssenceCurrentTime, nullptr, 100000, 0},
    {&BabySlavesBoost::PlazaPerkCurrentBaby, &BabySlavesBoost::PlazaPerkTime, &BabySlavesBoost::PlazaPerkCurrentTime,
     nullptr, 100000, 0},
    {&BabySlavesBoost::FishingEnduranceCurrentBaby, &BabySlavesBoost::FishingEnduranceTime,
     &BabySlavesBoost::FishingEnduranceCurrentTime, &BabySlavesBoost::FishingEnduranceMaxBaby, 100000, 5},
    {&BabySlavesBoost::GenealogyExpCurrentBaby, &BabySlavesBoost::GenealogyExpTime,
     &BabySlavesBoost::GenealogyExpCurrentTime, &BabySlavesBoost::GenealogyExpMaxBaby, 2000000000, 5000},
    {&BabySlavesBoost::ArenaTokenCurrentBaby, &BabySlavesBoost::ArenaTokenTime, &BabySlavesBoost::ArenaTokenCurrentTime,
     &BabySlavesBoost::ArenaTokenMaxBaby, 2500000000, 10000},
    {&BabySlavesBoost::SynergyEssenceCurrentBaby, &BabySlavesBoost::SynergyEssenceTime,
     &BabySlavesBoost::SynergyEssenceCurrentTime, &BabySlavesBoost::SynergyEssenceMaxBaby, 5000000000, 20000},
    {&BabySlavesBoost::DumpTokenCurrentBaby, &BabySlavesBoost::DumpTokenTime, &BabySlavesBoost::DumpTokenCurrentTime,
     &BabySlavesBoost::DumpTokenMaxBaby, 500000000, 20000},
}};

const BoostRow& RowOf(BabySlavesBoost::Boost b) { return kBoosts[static_cast<std::size_t>(b)]; }

// Start fills rows_ in this order and later code indexes rows_ by enum value, so this has to
// remain the enum's own order.
constexpr std::array<BabySlavesBoost::Boost, BabyDemonPanel::kBoosts> kOrder{
    BabySlavesBoost::HellSpirit,       BabySlavesBoost::DemonicEssence, BabySlavesBoost::PlazaPerk,
    BabySlavesBoost::FishingEndurance, BabySlavesBoost::GenealogyExp,   BabySlavesBoost::ArenaToken,
    BabySlavesBoost::SynergyEssence,   BabySlavesBoost::DumpToken};

}  // namespace

bool BabySlavesBoost::TabUnlocked(double petStage, std::int32_t dimensionalDead2, int challenge) {
  return Reproduction::V2Reached(petStage, dimensionalDead2) && challenge != challenges::kHardestChallengeEver;
}

void BabySlavesBoost::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  RPD = m.Get<Reproduction>();
}

// The dot binds tighter than ->*, so the row's member pointer is fetched first and then applied to
// this object. The result is the saved field itself, and writes through it land there.
double& BabySlavesBoost::Babies(Boost b) { return this->*RowOf(b).babies; }
double BabySlavesBoost::Babies(Boost b) const { return this->*RowOf(b).babies; }
double& BabySlavesBoost::Length(Boost b) { return this->*RowOf(b).length; }
double& BabySlavesBoost::Progress(Boost b) { return this->*RowOf(b).progress; }
double* BabySlavesBoost::Most(Boost b) { return RowOf(b).most != nullptr ? &(this->*RowOf(b).most) : nullptr; }
const double* BabySlavesBoost::Most(Boost b) const {
  return RowOf(b).most != nullptr ? &(this->*RowOf(b).most) : nullptr;
}

std::int32_t* BabySlavesBoost::Flag(Boost b) {
  switch (b) {
    case HellSpirit: return &AntiFlickering;
    case DemonicEssence: return &AntiFlickering2;
    case PlazaPerk: return &AntiFlickering3;
    default: return nullptr;
  }
}

void BabySlavesBoost::Start() {
  // Lengths and maxima held before Start are overwritten; babies and progress are left as they
  // are.
  for (Boost b : kOrder) {
    Length(b) = RowOf(b).startLength;
    if (double* most = Most(b)) *most = RowOf(b).startMost;
  }
  // Leaving here means no timer and no rows, which is why the tick and Update can use GM without a
  // test. With GM but no screen the boosts still run, only without bars.
  if (GM == nullptr) return;
  InvokeRepeatingBatched("BabyDemonsBoostTick", 0.02f, 0.02f,
                         [this](std::int64_t ticks) { BabyDemonsBoostTick(ticks); });
  screen_ = screen::GameScreenDriver::ScreenOf(runtime());
  if (screen_ == nullptr) return;
  const ui::Binder tab = screen_->TabBinder(BabyDemonPanel::kFeature);
  for (Boost b : kOrder) {
    // The reference serves this pass only: the next emplace_back may move the rows.
    const BabyDemonPanel::Row& row = rows_.emplace_back(tab, b);
    ui::OnClick(row.add, platform::WeakCall(this, &BabySlavesBoost::BoostAdd, b));
    ui::OnClick(row.lower, platform::WeakCall(this, &BabySlavesBoost::BoostLower, b));
    row.ShowBar(0);
  }
}

void BabySlavesBoost::Update(float /*deltaTime*/) {
  // The counts are written whenever the tab exists, open or not; the buttons only while it shows.
  if (rows_.empty()) return;
  const bool open = TabOpen();
  for (Boost b : kOrder) {
    const BabyDemonPanel::Row& row = rows_[static_cast<std::size_t>(b)];
    row.ShowCount(StringUtils::ToShortString(Babies(b), 9, 3, GM->NumberFormat));
    const double* most = Most(b);
    row.ShowLimit(most != nullptr ? "max " + FormatDouble(*most, "N0") : std::string());
    if (open) row.ShowButtons(CanAdd(b), WhyNot(b, true), CanLower(b), WhyNot(b, false));
  }
}

bool BabySlavesBoost::TabOpen() const {
  return screen_ != nullptr && screen_->OpenTabName() == BabyDemonPanel::kFeature;
}

void BabySlavesBoost::ShowBar(Boost b, float value) {
  Bars[static_cast<std::size_t>(b)] = value;
  if (!rows_.empty()) rows_[static_cast<std::size_t>(b)].ShowBar(value);
}

// ---- the tick -------------------------------------------------------------------------------------------

double BabySlavesBoost::Step(double babies) const {
  // The two bonuses add up before they multiply: with both at 1 and the other bonuses at 0, 100
  // babies give 100 * 1.5 = 150 a tick. Of the factors, only the Row8Perma one is limited, to 10.
  const double F = 1 + 0.15 * GM->TM->BabyDemonExp15Bonus + 0.35 * GM->TM->BabyDemonExp35Bonus;
  return babies * (1 + GM->CM->Line24Buff) * std::min(1 + GM->CM->Row8Perma, 10.0) * (1 + GM->TTM->DemonistBDExpBonus) *
         F;
}

void BabySlavesBoost::BabyDemonsBoostTick(std::int64_t ticks) {
  // The tab's bars follow every tick: with the tab open the ticks run one by one.
  if (TabOpen()) {
    for (std::int64_t t = 0; t < ticks; ++t) OneTick();
    return;
  }
  for (Boost b : kOrder) {
    const double step = Step(Babies(b));
    const double length = Length(b);
    double completions = 0;
    // If WholeSums agrees, one call covers all the ticks; otherwise they are added one at a time,
    // so that rounding falls as it does in single ticks.
    if (TickBatch::WholeSums(Progress(b), step, length, ticks)) {
      const TickBatch::Result r = TickBatch::Dropping(Progress(b), step, length, ticks);
      Progress(b) = r.progress;
      completions = r.completions;
    } else {
      for (std::int64_t t = 0; t < ticks; ++t) {
        const TickBatch::Result r = TickBatch::Dropping(Progress(b), step, length, 1);
        Progress(b) = r.progress;
        completions += r.completions;
      }
    }
    // Each completion pays and redraws as the tick it came in did.
    for (double c = 0; c < completions; ++c) {
      // Paid singly, so the gain is worked out afresh for each completion, unlike in AdvanceBoost.
      Pay(b, 1);
      if (std::int32_t* flag = Flag(b)) {
        if (*flag == 1)
          *flag = 0;
        else
          ShowBar(b, 0);
      }
    }
  }
}

void BabySlavesBoost::OneTick() {
  const bool open = TabOpen();
  for (Boost b : kOrder) {
    const double step = Step(Babies(b));
    const double length = Length(b);
    // Drawn before AdvanceBoost runs, so the coming step is added here; the limit of 1 keeps an
    // overshoot at a full bar.
    const float shown = static_cast<float>(std::min((Progress(b) + step) / length, 1.0));
    std::int32_t* flag = Flag(b);
    if (open && (flag == nullptr || *flag == 0)) {
      ShowBar(b, shown);
      // Holds a fast bar still. With a step of 30000 and a length of 100000, the first tick draws
      // 0.3 and sets the flag; the next three draw nothing, and the last of them completes and
      // clears it, so the fifth draws 0.3 again.
      if (flag != nullptr && step >= length / 10) *flag = 1;
    }
    // A slow flagged bar drops to 0 in the tick that completes it; a bar without a flag stays full
    // until the next tick draws it.
    if (AdvanceBoost(b, 1) > 0 && flag != nullptr) {
      if (*flag == 1)
        *flag = 0;
      else
        ShowBar(b, 0);
    }
  }
}

void BabySlavesBoost::Advance(std::int64_t ticks) {
  for (Boost b : kOrder) AdvanceBoost(b, ticks);
}

// Dropped excess makes this differ from a plain division: from 0, ten ticks of 30000 against
// 100000 complete at ticks 4 and 8 and leave 60000, so 2 completions and not 3. Pay is called once
// for all of them, at a gain read once.
double BabySlavesBoost::AdvanceBoost(Boost b, std::int64_t ticks) {
  const TickBatch::Result r = TickBatch::Dropping(Progress(b), Step(Babies(b)), Length(b), ticks);
  Progress(b) = r.progress;
  if (r.completions > 0) Pay(b, r.completions);
  return r.completions;
}

// Grows with the baby-demon maximum, not with the babies in the boost; the cooking perma is not capped.
double BabySlavesBoost::HellSpiritGain() const {
  const GameManager& g = *GM;
  // Rounded once, over the whole product. The two powers are 1 at level 0 and compound from there:
  // two levels at 1.025 give 1.050625.
  return cs::Round(RPD->ReproductionMaxBabySlaves * (1 + g.PM->PullHellPowerRefill / 100) * (1 + g.CM->Line23Buff) *
                   (1 + g.CM->Row8Perma) * (1 + 0.01 * Utils::Triangle(g.PP->HSpiritRefPerk)) *
                   std::pow(1.025, g.AS->ATHellSpiritLevel) * std::pow(1.01, g.TRM->AtomosHSpiRefLevel) *
                   g.WM->GetBonusMultiMood(WaifuMain::HELLPOWER, false) * (1 + g.CLM->DruidHSpiritRef));
}

double BabySlavesBoost::DemonicEssenceGain() const {
  return cs::Round(GM->BFA->BattlefieldDemonicEssenceCurrent / 1000);
}

double BabySlavesBoost::PlazaPerkGain() const {
  const GameManager& g = *GM;
  return cs::Round(g.PP->PlazaPrestigeTotalPerks / 1000 * (1 + g.PP->PerkBonusI / 100) * g.SS->SoulPerksTimeBonus);
}

double BabySlavesBoost::ArenaTokenGain() const {
  // The two pits are summed before rounding up, so a fraction adds less than one token in total,
  // not one per pit.
  return std::ceil(GM->AM->WarMonsterPitTotalATWarp / 50 + GM->AM->DSMonsterPitTotalATWarp / 50);
}

// Halves go to the even number: a total of 1500 pays 2, while 500 pays 0.
double BabySlavesBoost::SynergyEnergyGain(double total) { return cs::Round(total / 1000); }

void BabySlavesBoost::Pay(Boost b, double completions) {
  GameManager& g = *GM;
  const double c = completions;
  switch (b) {
    case HellSpirit: g.HellPowerPerTick += c * HellSpiritGain(); break;
    case DemonicEssence: {
      const double n = DemonicEssenceGain();
      g.BFM->DemonicEssence += c * n;
      g.BFM->DELife += c * n;
      break;
    }
    case PlazaPerk: g.PP->PlazaPrestigePerks += c * PlazaPerkGain(); break;
    case FishingEndurance: {
      const double juice = 20 * g.SA->HighestJPS;
      // Without stocks the juice is skipped, but the quest below still counts the cycles.
      if (g.AL->SlimeJuices) {
        for (double& stock : *g.AL->SlimeJuices) stock += c * juice;
      }
      g.MBQ->OnSlimeJuiceCycles(c);  // the bait master's quest counts them
      break;
    }
    // One completion is worth a hundredth of the current level's cost. The level is read once per
    // call, so 100 completions paid together add exactly one such cost.
    case GenealogyExp: g.WM->AncestryExp += c * (0.01 * WaifuMain::AncestryLevelCost(g.WM->AncestryLevel)); break;
    case ArenaToken: g.AM->ArenaToken += c * ArenaTokenGain(); break;
    case SynergyEssence:
      // The totals are only read here, so the gain does not grow with the energy being paid.
      g.SYM->SinEnergyCurrent += c * SynergyEnergyGain(g.SYM->SinEnergyTotal);
      g.SYM->CosEnergyCurrent += c * SynergyEnergyGain(g.SYM->CosEnergyTotal);
      g.SYM->TanEnergyCurrent += c * SynergyEnergyGain(g.SYM->TanEnergyTotal);
      break;
    case DumpToken: {
      // An integer stock: it stops at the largest 32-bit count rather than wrapping.
      const double tokens = std::min(static_cast<double>(g.DRM->DumpToken) + c, 2147483647.0);
      // The limit has to be applied before this cast, since converting a double outside the 32-bit
      // range is undefined.
      g.DRM->DumpToken = static_cast<std::int32_t>(tokens);
      break;
    }
  }
}

// ---- buttons --------------------------------------------------------------------------------------------

double BabySlavesBoost::AddMove(Boost b) const {
  const double free = GM->CurrentBabySlaves;
  const double babies = Babies(b);
  BigValue amount = GM->ManaInputBD();
  if (const double* most = Most(b)) {
    // With a maximum of 5 and 3 babies the room is 2; an amount of 10 would make 13, so it is
    // replaced by 2. A full boost returns 0 above, before the free pool matters.
    const double room = cs::Round(*most) - cs::Round(babies);
    if (!(room > 0)) return 0;
    // Past the maximum the room takes the amount's place.
    if (!(BigValue(cs::Round(babies)) + amount <= BigValue(cs::Round(*most)))) amount = BigValue(room);
  }
  // The pool is counted rounded (halves to even), but never more than it holds moves: 1.5 free demons must
  // not give 2 and leave -0.5.
  return std::min(TransferRule::Movable(cs::Round(free), amount), free);
}

double BabySlavesBoost::LowerMove(Boost b) const {
  const double babies = Babies(b);
  // Taking the smaller value keeps the boost from going below 0 when rounding lifts 1.5 babies to
  // 2.
  return std::min(TransferRule::Movable(cs::Round(babies), GM->ManaInputBD()), babies);
}

bool BabySlavesBoost::CanAdd(Boost b) const {
  // The source comes first and the target second; CanLower passes the same two the other way
  // round.
  return TransferRule::Shifts(GM->CurrentBabySlaves, Babies(b), AddMove(b));
}

bool BabySlavesBoost::CanLower(Boost b) const {
  return TransferRule::Shifts(Babies(b), GM->CurrentBabySlaves, LowerMove(b));
}

std::string_view BabySlavesBoost::WhyNot(Boost b, bool add) const {
  if (!add)
    return TransferRule::WhyNothingMoves(Babies(b) == 0, GM->ManaInputBD(),
                                         "No baby demons in this boost to take back");
  // The same room test as in AddMove, made before the pool is looked at, so a full boost is named
  // as the reason even when no demons are free.
  if (const double* most = Most(b); most != nullptr && !(cs::Round(*most) - cs::Round(Babies(b)) > 0))
    return "This boost holds its most baby demons";
  return TransferRule::WhyNothingMoves(GM->CurrentBabySlaves == 0, GM->ManaInputBD(), "No free baby demons to add");
}

void BabySlavesBoost::BoostAdd(Boost b) {
  if (!CanAdd(b)) return;
  // Worked out once, before either side changes: AddMove depends on both counts, and a second call
  // after the first write could give another amount and break the balance between pool and boost.
  const double moved = AddMove(b);
  GM->CurrentBabySlaves -= moved;
  Babies(b) += moved;
}

void BabySlavesBoost::BoostLower(Boost b) {
  if (!CanLower(b)) return;
  const double moved = LowerMove(b);
  Babies(b) -= moved;
  GM->CurrentBabySlaves += moved;
}

}  // namespace vork
