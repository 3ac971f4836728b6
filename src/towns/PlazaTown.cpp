/*
 * Prices, sells and resets the levels of the plaza's buildings, and keeps the lock covers and
 * counters in step. A buy passes BuyOpen and Affordable, takes mana and stocks, raises the level,
 * then recomputes prices and covers from the new levels. Prices are stored, so a level or price
 * factor changed outside Buy shows in them only after PlazaPrice runs, and in the covers after
 * UnlockPlazaBuild. SetSceneReferences has to come before Start, because pricing, buying and cover
 * updates return at once while wired_ is false. The screen part only mirrors this state and may be
 * absent.
 */
#include "towns/PlazaTown.h"

#include <algorithm>
#include <cmath>

#include "achievements/BattlefieldAchievements.h"
#include "achievements/OtherAchievements.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "conjuring/AutoConjuring.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "crafting/Gathering.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/WeakCall.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/TrophyMain.h"
#include "towns/PlazaPanel.h"
#include "towns/PlazaPrestige.h"

namespace vork {
namespace {

using P = PlazaTown;

// Each building's fields, in table order: level, mana-cap price, resource price, save level.
struct FieldsOf {
  double P::*level;
  BigValue P::*mana;
  double P::*res;
  // Null for a building without a save level; SaveLevel tests this before applying the pointer.
  double P::*save;
};
// Rows are found by the numeric value of PlazaId, so they must keep its order. The TrainingsDummy
// and ScoutCamp fields belong to the ids BlazingFields and UnderworldAcademy.
constexpr FieldsOf kFields[] = {
    {&P::HellWellLevel, &P::HellWellManaLimitCostBD, &P::HellWellGatheringCost, &P::HellWellSaveLevel},
    {&P::AqueductLevel, &P::AqueductManaLimitCostBD, &P::AqueductGatheringCost, &P::AqueductSaveLevel},
    {&P::ArenaLevel, &P::ArenaManaLimitCostBD, &P::ArenaGatheringCost, &P::ArenaSaveLevel},
    {&P::CommandoPostLevel, &P::CommandoPostManaLimitCostBD, &P::CommandoPostGatheringCost, &P::CommandoSaveLevel},
    {&P::MagicCircleLevel, &P::MagicCircleManaLimitCostBD, &P::MagicCircleGatheringCost, &P::MagicSaveLevel},
    {&P::GeneticLaboratoryLevel, &P::GeneticLaboratoryManaLimitCostBD, &P::GeneticLaboratoryGatheringCost,
     &P::GeneticSaveLevel},
    {&P::DwarvenWorkshopLevel, &P::DwarvenWorkshopManaLimitCostBD, &P::DwarvenWorkshopGatheringCost,
     &P::DwarvenSaveLevel},
    {&P::AdventuresGuildLevel, &P::AdventuresGuildManaLimitCostBD, &P::AdventuresGuildGatheringCost,
     &P::AdventureSaveLevel},
    {&P::TrainingsDummyLevel, &P::TrainingsDummyManaLimitCostBD, &P::TrainingsDummyGatheringCost,
     &P::TrainingSaveLevel},
    {&P::ScoutCampLevel, &P::ScoutCampManaLimitCostBD, &P::ScoutCampGatheringCost, &P::ScoutSaveLevel},
    {&P::AncientLibraryLevel, &P::AncientLibraryManaLimitCostBD, &P::AncientLibraryGatheringCost, nullptr},
    {&P::DemonMarketLevel, &P::DemonMarketManaLimitCostBD, &P::DemonMarketGatheringCost, nullptr},
};
// Catches a row too many or too few, but not two rows swapped: that would charge and raise the
// wrong building.
static_assert(std::size(kFields) == kPlazaCount, "one field row per plaza building");

const FieldsOf& F(PlazaId id) { return kFields[static_cast<std::size_t>(id)]; }

constexpr double kDemonMarketMana = 750000000, kDemonMarketRes = 30000, kDemonMarketBase = 5;

}  // namespace

bool PlazaTown::Unlocked(double petStage, std::int32_t dimensionalDead, std::int32_t challenge) {
  return petStage >= kPlazaPetStage && dimensionalDead >= 1 && challenge != challenges::kLearnToWalkAgain &&
         challenge != challenges::kHardestChallengeEver;
}

void PlazaTown::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  GT = m.Get<Gathering>();
  PP = m.Get<PlazaPrestige>();
  ACJ = m.Get<AutoConjuring>();
  OA = m.Get<OtherAchievements>();
  BFU = m.Get<BattlefieldUpgrade>();
  BFA = m.Get<BattlefieldAchievements>();
  OCF = m.Get<OpenCloseFeature>();
  // GM->TM is tested here as well because the Demon Market's price reads it, so it must already be
  // set when this runs.
  wired_ = GM && GT && PP && ACJ && OA && BFU && BFA && OCF && GM->TM;
}

void PlazaTown::Start() {
  // A new game: every level 0, so the prices are the curves at level 0 (no factor owned yet).
  if (!wired_) return;
  PlazaPrice();
  PlazaBuyButtonShown = false;
  auto& calls = OCF->Calls.PlazaTown;
  calls.HidePlazaBuyButton = platform::WeakCall(this, [](PlazaTown& pt) { pt.ShowPlazaBuyButton(false); });
  calls.UnlockPlazaBuild = platform::WeakCall(this, &PlazaTown::UnlockPlazaBuild);
  calls.PlazaPrice = platform::WeakCall(this, &PlazaTown::PlazaPrice);
  GM->TM->Calls.PlazaPrice = platform::WeakCall(this, &PlazaTown::PlazaPrice);  // a demon-market trophy
  TryBind();
}

// Without a screen part_ stays null, and Update and WriteScreen then do nothing while buying and
// pricing still work.
void PlazaTown::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  part_ = std::make_shared<PlazaPanel::BuildingsPart>(s->TabBinder(PlazaPanel::kFeature));
  part_->WriteCovers(Covers, PlazaBuyButtonShown);
}

bool PlazaTown::TabShown() const { return wired_ && OCF->Shown(TabObject::PlazaFeature); }

void PlazaTown::Update(float /*deltaTime*/) {
  if (!TabShown() || !part_) return;
  FillCounters();
  part_->Write(Counters);
  part_->WriteCovers(Covers, PlazaBuyButtonShown);
}

// Buys and prestiges run with the tab closed too (the automatic plaza): the screen follows only while it shows.
void PlazaTown::WriteScreen() const {
  if (part_ && TabShown()) part_->WriteCovers(Covers, PlazaBuyButtonShown);
}

// ---- fields ---------------------------------------------------------------------------------------------------

double& PlazaTown::Level(PlazaId id) { return this->*F(id).level; }
double PlazaTown::Level(PlazaId id) const { return this->*F(id).level; }
double* PlazaTown::SaveLevel(PlazaId id) { return F(id).save != nullptr ? &(this->*F(id).save) : nullptr; }
const double* PlazaTown::SaveLevel(PlazaId id) const { return F(id).save != nullptr ? &(this->*F(id).save) : nullptr; }
BigValue& PlazaTown::ManaPrice(PlazaId id) { return this->*F(id).mana; }
const BigValue& PlazaTown::ManaPrice(PlazaId id) const { return this->*F(id).mana; }
double& PlazaTown::ResPrice(PlazaId id) { return this->*F(id).res; }
double PlazaTown::ResPrice(PlazaId id) const { return this->*F(id).res; }

// Hands out pointers into Gathering itself, so Buy can subtract through them even though this
// method is const. Any kind other than 1 or 2 gives the third set.
std::array<double*, 3> PlazaTown::Stocks(int kind) const {
  Gathering& g = *GT;
  switch (kind) {
    case 1: return {&g.VoidRessource1, &g.AstralRessource1, &g.DivineRessource1};
    case 2: return {&g.VoidRessource2, &g.AstralRessource2, &g.DivineRessource2};
    default: return {&g.VoidRessource3, &g.AstralRessource3, &g.DivineRessource3};
  }
}

double PlazaTown::LowestStock(int kind) const {
  const std::array<double*, 3> s = Stocks(kind);
  return std::min({*s[2], *s[1], *s[0]});
}

// With 6,000,000 current mana, a limit of 8,000,000 and 500,000 pending, the two sides leave
// 1,500,000 and 3,500,000, and the result is 1,500,000.
double PlazaTown::FreeManaCap() const {
  const double a = (GM->CurrentManaBD + GM->NextLifeManaBD).ToDouble();
  const double b = (GM->ManaLimitBD + GM->NextLifeManaBD).ToDouble();
  return std::max(0.0, std::min(a - kManaCapFloor, b - kManaCapFloor));
}

// ---- prices -----------------------------------------------------------------------------------------------------

double PlazaTown::BuildingCostDivisor() const { return 1 + BFU->DemonicUpgradeBuildingLevel / 100; }
// A perk value of 100 brings the factor to 0, and with it the prices that take it.
double PlazaTown::PricePerkFactor() const { return 1 - PP->PlazaPricePerkI / 100; }

// The curve has three ranges: below a, from a to b with both ends included, and above b. At level
// 0 in the first range the exponent is 1, so the price is c.first / D * P, rounded down.
BigValue PlazaTown::ManaCost(PlazaCurve curve, double L) const {
  const PriceCurve& c = ManaCurveOf(curve);
  const double D = BuildingCostDivisor(), P = PricePerkFactor();
  if (L < c.a) return BigValue(std::floor(std::pow(c.first, L / 100 + 1) / D * P));
  // At L equal to c.shift the exponent is 1; each further c.divisor levels add 1 to it.
  const double e = (L - c.shift) / c.divisor + 1;
  if (L <= c.b) return BigValue(std::floor(std::pow(c.second, e) / D * P));
  // Past the double range: big values, and no floor.
  return Pow(Pow(BigValue(c.second), e), (L - c.outerShift) / 100 + 1) / BigValue(D) * BigValue(P);
}

// The same three ranges with the resource row's numbers. Here the last range stays a double and is
// rounded down too.
double PlazaTown::ResCost(PlazaCurve curve, double L) const {
  const PriceCurve& c = ResCurveOf(curve);
  const double D = BuildingCostDivisor(), P = PricePerkFactor();
  if (L < c.a) return std::floor(std::pow(c.first, L / 100 + 1) / D * P);
  const double x = std::pow(c.second, (L - c.shift) / c.divisor + 1);
  if (L <= c.b) return std::floor(x / D * P);
  return std::floor(std::pow(x, (L - c.outerShift) / 100 + 1) / D * P);
}

void PlazaTown::PlazaPrice() {
  if (!wired_) return;
  for (const PlazaInfo& info : PlazaTable()) {
    // The Demon Market has its own formula and would get a wrong price from the shared curves.
    if (info.id == PlazaId::DemonMarket) continue;
    ManaPrice(info.id) = ManaCost(info.curve, Level(info.id));
    ResPrice(info.id) = ResCost(info.curve, Level(info.id));
  }
  RecomputeDemonMarketPrice();
}

// Geometric, and free of the two price factors.
void PlazaTown::RecomputeDemonMarketPrice() {
  // The ratio is applied to the whole level, so a trophy bonus also cheapens the steps already
  // behind. With no bonus, level 2 gives 5 * 5 = 25 times the base: 18,750,000,000 mana and
  // 750,000 of each stock.
  const double m = kDemonMarketBase - GM->TM->DemonMarket1Bonus - GM->TM->DemonMarket2Bonus;
  DemonMarketManaLimitCostBD = BigValue(kDemonMarketMana) * Pow(BigValue(m), DemonMarketLevel);
  DemonMarketGatheringCost = std::pow(m, DemonMarketLevel) * kDemonMarketRes;
}

// ---- buying -----------------------------------------------------------------------------------------------------

bool PlazaTown::PairOpen(PlazaId id) const {
  const PlazaInfo& info = InfoOf(id);
  // A negative pairFirst means no pair is required and the prestige count decides instead; the
  // pair is always two neighbouring ids. Since it reads current levels, a building closes again
  // when a prestige sets its pair to 0.
  if (info.pairFirst >= 0) {
    const auto first = static_cast<PlazaId>(info.pairFirst);
    const auto second = static_cast<PlazaId>(info.pairFirst + 1);
    return Level(first) >= kPairLevel && Level(second) >= kPairLevel;
  }
  return info.prestigesNeeded <= 0 || PP->PlazaPrestigeCount >= info.prestigesNeeded;
}

bool PlazaTown::BuyOpen(PlazaId id) const {
  if (InfoOf(id).petStageRule && !(GM->PetStage >= kPlazaPetStage)) return false;
  return PairOpen(id);
}

bool PlazaTown::Affordable(PlazaId id) const {
  const BigValue& c = ManaPrice(id);
  const BigValue& pending = GM->NextLifeManaBD;
  // Written as the amounts that must be reached, so a price that is not a number is never affordable.
  if (!(GM->ManaLimitBD + pending - BigValue(kManaCapFloor) >= c)) return false;
  // The floor is held back from the mana limit only; current mana just has to cover the price
  // together with the pending mana.
  if (!(GM->CurrentManaBD + pending >= c)) return false;
  const double g = ResPrice(id);
  // Each of the three stocks must hold the full price, so the lowest one decides.
  for (const double* s : Stocks(InfoOf(id).stock))
    if (!(*s >= g)) return false;
  return true;
}

// Checks nothing itself, so the caller must know the price can be paid. With 300 pending and a
// price of 1,000, the pending mana drops to 0 and 700 comes off the limit, the total and the
// current mana. After Affordable has agreed, the limit cannot fall below kManaCapFloor.
void PlazaTown::PayMana(const BigValue& price) {
  if (GM->NextLifeManaBD >= price) {
    GM->NextLifeManaBD -= price;
    return;
  }
  const BigValue rest = price - GM->NextLifeManaBD;
  GM->ManaLimitBD -= rest;
  GM->TotalManaBD -= rest;
  GM->CurrentManaBD -= rest;
  GM->NextLifeManaBD = BigValue(0);
}

void PlazaTown::Buy(PlazaId id) {
  if (!wired_ || !BuyOpen(id) || !Affordable(id)) return;
  const BigValue c = ManaPrice(id);
  const double g = ResPrice(id);
  PayMana(c);
  for (double* s : Stocks(InfoOf(id).stock)) *s -= g;
  // The counter is a double: a price past 10^305 would soon make it infinite.
  if (c < BigValue(1e305)) BFA->BattlefieldManaCapBurnedCurrent += c.ToDouble();
  double& level = Level(id);
  // The level must rise before the bonus, save level, prices and covers below, which all read the
  // new value.
  level += 1;
  // Adds the level just reached, so from 0 the sum after three buys is 1 + 2 + 3 = 6.
  if (id == PlazaId::HellWell) HellWellBonus += level;
  if (double* save = SaveLevel(id)) {
    // Without the perk the save level follows the current one, even downwards; with it, the save
    // level only rises. If 40 is saved and the building is rebuilt from 0, the perk keeps 40 until
    // level 41 is bought.
    if (PP->PlazaSavePerk == 0 || (PP->PlazaSavePerk >= 1 && level > *save)) {
      *save = level;
      if (id == PlazaId::HellWell) HellWellSaveBonus = HellWellBonus;
    }
  }
  if (id == PlazaId::DemonMarket) {
    // No other price depends on this level, so the full PlazaPrice run is not needed.
    RecomputeDemonMarketPrice();
    // The same amount goes to the demon stock and to the achievements: a conjuring total of 24
    // gives 25 demons.
    const double demons = ACJ->ConjTotalLvl + 1;
    GM->AddDemons(demons);
    OA->NoteDemonsCreated(demons);
  } else {
    PlazaPrice();
  }
  // The new level may complete a pair, so the covers are worked out after it.
  UnlockPlazaBuild();
  if (id == PlazaId::BlazingFields || id == PlazaId::UnderworldAcademy) PP->PlazaPrestigeStates();
}

// Touches levels, saves and sums only. Stored prices and covers keep their old values until
// PlazaPrice and UnlockPlazaBuild run.
void PlazaTown::ResetForPrestige(bool keepSaveLevels) {
  for (int k = 0; k < kPlazaSaveCount; ++k) {
    const auto id = static_cast<PlazaId>(k);
    Level(id) = 0;
    // Dereferenced without a test, so the first kPlazaSaveCount rows of kFields must all have a
    // save field.
    if (!keepSaveLevels) *SaveLevel(id) = 0;
  }
  HellWellBonus = 0;
  if (!keepSaveLevels) HellWellSaveBonus = 0;
}

// ---- covers and counters ----------------------------------------------------------------------------------------

void PlazaTown::UnlockPlazaBuild() {
  if (!wired_) return;
  // The first two buildings have no cover, so cover 0 belongs to id 2 and cover 9 to id 11.
  // PairOpen leaves out the pet stage, so an uncovered building can still refuse a buy.
  for (int k = 0; k < kCovers - 1; ++k) Covers[static_cast<std::size_t>(k)] = !PairOpen(static_cast<PlazaId>(k + 2));
  // The last cover belongs to no building and lifts with the first plaza prestige.
  Covers[kCovers - 1] = !(PP->PlazaPrestigeCount >= 1);
  WriteScreen();
}

void PlazaTown::ShowPlazaBuyButton(bool shown) {
  PlazaBuyButtonShown = shown;
  WriteScreen();
}

void PlazaTown::FillCounters() {
  const int nf = GM->NumberFormat;
  auto shortOf = [nf](double v) { return StringUtils::ToShortString(v, 9, 3, nf); };
  Counters.perks = shortOf(PP->PlazaPrestigePerks) + " (+" + shortOf(PP->PerkGainTotal) + ")";
  Counters.manaCap = shortOf(FreeManaCap());
  Counters.log = shortOf(LowestStock(1));
  Counters.ore = shortOf(LowestStock(2));
  Counters.gem = shortOf(LowestStock(3));
  for (const PlazaInfo& info : PlazaTable()) {
    const auto k = static_cast<std::size_t>(info.id);
    Counters.current[k] = shortOf(Level(info.id));
    // The null test also keeps k inside Counters.high, which is shorter than Counters.current.
    if (const double* save = SaveLevel(info.id)) Counters.high[k] = shortOf(*save);
  }
}

}  // namespace vork
