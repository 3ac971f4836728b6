/*
 * Runs five kinds of building that are bought with HellPower and summon troops on their own
 * clocks. BuildingTick refreshes the shared summon factor, advances the clock of each owned kind
 * and lets Complete add the finished troops to BattlefieldMain. A table of member pointers lets
 * one body serve every kind by its number, 1 to 5. Texts, bars and locks gather in Display, which
 * Update passes to the screen while the feature is shown. SetSceneReferences must run before
 * Start, which otherwise registers no timers.
 */
#include "battlefield/BattlefieldBuilding.h"

#include <cmath>
#include <iterator>

#include "achievements/BattlefieldAchievements.h"
#include "adventure/MinionMain.h"
#include "adventure/MonsterPop.h"
#include "battlefield/BattlefieldHellSpiritShop.h"
#include "battlefield/BattlefieldMain.h"
#include "battlefield/BattlefieldPanel.h"
#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "content/BattlefieldTables.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "fishing/CookingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/Services.h"
#include "shops/TrophyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {
namespace {

namespace cb = content::battlefield;
using B = BattlefieldBuilding;

constexpr int kSummonsBonus = 40;  // the companions' battlefield-summons bonus id

struct KindFields {
  double B::*quantity;
  double B::*price;
  double B::*summonTime;
  double B::*summonCurrentTime;
};
constexpr KindFields kFields[] = {
    {&B::Building1Quantity, &B::Building1Price, &B::Building1SummonTime, &B::Building1SummonCurrentTime},
    {&B::Building2Quantity, &B::Building2Price, &B::Building2SummonTime, &B::Building2SummonCurrentTime},
    {&B::Building3Quantity, &B::Building3Price, &B::Building3SummonTime, &B::Building3SummonCurrentTime},
    {&B::Building4Quantity, &B::Building4Price, &B::Building4SummonTime, &B::Building4SummonCurrentTime},
    {&B::Building5Quantity, &B::Building5Price, &B::Building5SummonTime, &B::Building5SummonCurrentTime},
};
// A kind added to the content table without a row here fails to compile instead of being read past
// the end of the array.
static_assert(std::size(kFields) == cb::kBuildingCount);

// Kinds count from 1 and the index is not checked, so callers must keep to 1 to 5.
const KindFields& FieldsOf(int kind) { return kFields[static_cast<std::size_t>(kind - 1)]; }
const cb::Building& KindOf(int kind) { return cb::kBuildings[static_cast<std::size_t>(kind - 1)]; }
std::size_t At(int kind) { return static_cast<std::size_t>(kind - 1); }

}  // namespace

BattlefieldBuilding::BattlefieldBuilding() {
  for (int k = 1; k <= kKinds; ++k) {
    Price(k) = KindOf(k).price;
    SummonTime(k) = KindOf(k).cycle;
  }
}
BattlefieldBuilding::~BattlefieldBuilding() = default;

void BattlefieldBuilding::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  MP = m.Get<MonsterPop>();
  wired_ = GM && MP && GM->BFM && GM->BFA && GM->BFHS && GM->CM && GM->PM && GM->PP && GM->TRM && GM->CLM && GM->WM &&
           GM->TM && GM->TTM && GM->AL;
}

void BattlefieldBuilding::Start() {
  if (!wired_) return;
  // A generator set before Start is kept.
  if (Rand == nullptr) Rand = services().random;
  // Each 0.1 s step runs on its own: troops summoned between two fight ticks strike in the next one.
  InvokeRepeating("UnlockBuilding", 0.5f, 1, [this] { UnlockBuilding(); });
  InvokeRepeating("BuildingDisplay", 0.5f, 1, [this] { BuildingDisplay(); });
  InvokeRepeating("BuildingTick", 0.5f, 0.1f, [this] { BuildingTick(); });
  // Without a screen there is no binding, and WriteScreen then does nothing while the clocks still
  // run.
  if (auto* s = screen::GameScreenDriver::ScreenOf(runtime()))
    binding_ = std::make_unique<BattlefieldPanel::BuildingBinding>(s->TabBinder(BattlefieldPanel::kFeature));
}

void BattlefieldBuilding::Update(float /*deltaTime*/) {
  // The covers stand on the page bar, seen from every page.
  if (!wired_ || !GM->OCF->Shown(TabObject::BattlefieldFeature)) return;
  WriteScreen();
}

void BattlefieldBuilding::WriteScreen() {
  if (binding_) binding_->Write(Display);
}

// ---- a kind's fields ----

double& BattlefieldBuilding::Quantity(int kind) { return this->*FieldsOf(kind).quantity; }
double BattlefieldBuilding::Quantity(int kind) const { return this->*FieldsOf(kind).quantity; }
double& BattlefieldBuilding::Price(int kind) { return this->*FieldsOf(kind).price; }
double& BattlefieldBuilding::SummonTime(int kind) { return this->*FieldsOf(kind).summonTime; }
double& BattlefieldBuilding::SummonCurrentTime(int kind) { return this->*FieldsOf(kind).summonCurrentTime; }

// ---- the laws ----

double BattlefieldBuilding::PriceAt(int kind, double q) {
  // q is the number already owned. At q = 0 the exponent is 1 and the result is the table price; a
  // table price of 100 with q = 1 gives 200^1.005, rounded to 205.
  return cs::Round(std::pow((q + 1) * KindOf(kind).price, 1 + q / 200));
}

bool BattlefieldBuilding::LatePagesOpen() const {
  return MP->DimensionalDead2 >= 1 && GM->BFA->BattlefieldHighestWaveCurrent >= cb::kBuildingPagesWave;
}
bool BattlefieldBuilding::HeavenGateOpen() const {
  return GM->BFA->BattlefieldHighestWaveCurrent >= cb::kHeavenGateWave;
}

double BattlefieldBuilding::SummonBonus() const {
  const GameManager& g = *GM;
  return (1 + g.CM->Line26Buff) * (1 + g.CM->Row9Perma) * (1 + g.PM->PullBattlefieldSmn / 100) *
         (1 + 0.025 * Utils::Triangle(g.PP->BFSmnPerk)) * std::pow(1.01, g.TRM->AtomosBFSmnLevel) *
         (1 + g.CLM->NecromancerSummonBonus) * g.WM->GetBonusMultiMood(kSummonsBonus, false) *
         (1 + g.TM->BFSMN5Bonus + g.TM->BFSMN20Bonus);
}

double BattlefieldBuilding::SummonPerBuilding(int kind) const {
  // Relies on BuildingSmnBonus as the last BuildingTick left it. Summon level 20 doubles the
  // yield.
  return (1 + GM->BFHS->SummonLevel(kind) / 20) * GM->AL->GetBonusValue(KindOf(kind).alchemyBonus, false) *
         BuildingSmnBonus;
}

double BattlefieldBuilding::SummonProduct(int kind) const {
  // The same factors as SummonPerBuilding with the quantity in front. Floating-point products
  // depend on their order, so merging the two could shift a result that lies on a rounding edge.
  return Quantity(kind) * (1 + GM->BFHS->SummonLevel(kind) / 20) *
         GM->AL->GetBonusValue(KindOf(kind).alchemyBonus, false) * BuildingSmnBonus;
}

// ---- the clock ----

void BattlefieldBuilding::BuildingTick() {
  if (!wired_) return;
  // Refreshed ahead of the early return, so the page shows the current bonus even while the clocks
  // stand still.
  BuildingSmnBonus = SummonBonus();
  if (!(GM->HellPowerPerTick > 0)) return;
  const double step = GM->BFM->TimeWarpOnOff != 0 ? cb::kWarpSummonStep : 1;
  const CookingMain& cm = *GM->CM;
  for (int k = 1; k <= kKinds; ++k) {
    // A kind with none owned keeps its clock where it is.
    if (!(Quantity(k) > 0)) continue;
    double& current = SummonCurrentTime(k);
    double& cycle = SummonTime(k);
    current += step;
    // Worked out from the table cycle each time, not from the previous value, so the bonuses do
    // not pile up step after step.
    cycle = (1 - GM->BFHS->SpeedLevel(k) / 50) * KindOf(k).cycle / (1 + cm.Line27Buff) / (1 + cm.Row9Perma);
    // One cycle at most a step; a surplus of several cycles completes one a step from here on.
    if (current >= cycle) {
      Complete(k);
      // The surplus carries over: 10.5 against a cycle of 10 leaves 0.5 for the next one.
      current -= cycle;
    }
    Display.bars[At(k)] = static_cast<float>(current / cycle);
  }
}

void BattlefieldBuilding::Complete(int kind) {
  // The roll has to come before the product, which reads BuildingTriple. One roll covers all
  // buildings of the kind and the extra troops too.
  TripleSummonChance();
  BattlefieldMain& m = *GM->BFM;
  const double product = SummonProduct(kind) * BuildingTriple;
  m.Quantity(kind) += cs::Round(product);
  const int lower = KindOf(kind).extraTroop;
  // An extraTroop below 1 means the kind has none. The extra amount starts from the unrounded
  // product: 10 with a price bonus of 0.5 adds 15 troops of the lower type.
  if (lower >= 1 && GM->TTM->NecromancerActiveLevel >= 1)
    m.Quantity(lower) += cs::Round(product * (1 + GM->TTM->NecromancerPriceBonus));
}

void BattlefieldBuilding::TripleSummonChance() {
  if (!wired_) return;
  const double r = static_cast<double>(Rand->Range(0.f, 100.f));
  // The bonus is a percentage: at 5, a roll up to and including 5 triples the summon.
  BuildingTriple = GM->CLM->NecromancerSummonCritBonus < r ? 1 : 3;
}

// ---- buying ----

void BattlefieldBuilding::BuyBuilding(int kind) {
  // The range test protects the unchecked table index used by the field accessors.
  if (!wired_ || kind < 1 || kind > kKinds) return;
  if (kind == 5 && !HeavenGateOpen()) return;
  const double p = cs::Round(Price(kind));
  // Written as a negated comparison so that a NaN price is refused as well.
  if (!(GM->HellPower >= p)) return;
  GM->HellPower -= p;
  Quantity(kind) += 1;
  // The quantity is raised first because the price follows the new count. It comes from that count
  // alone, so rounding errors do not build up over many purchases.
  Price(kind) = PriceAt(kind, Quantity(kind));
  // Redraws at once instead of waiting for the one-second timer.
  BuildingDisplay();
}

// ---- the page ----

void BattlefieldBuilding::BuildingDisplay() {
  if (!wired_) return;
  const int f = GM->NumberFormat;
  for (int k = 1; k <= kKinds; ++k) {
    if (k == 5 && !HeavenGateOpen()) continue;  // the label keeps its old text
    const double s = SummonPerBuilding(k);
    CardInputs& card = cards_[At(k)];
    const CardInputs now{true, Quantity(k), s, Price(k), f};
    // The number format is part of the test because changing it alters the text while the numbers
    // stay equal. An invalid card is always written, which covers the first pass.
    if (card.valid && card.quantity == now.quantity && card.summon == now.summon && card.price == now.price &&
        card.numberFormat == now.numberFormat)
      continue;
    card = now;
    Display.texts[At(k)] = "Qty\n" + StringUtils::ToShortString(Quantity(k), 9, 3, f) + "\n\nSummon\n" +
                           (s < 10000 ? FormatDouble(s, "N2") : StringUtils::ToShortString(s, 9, 3, f)) +
                           "\n\nPrice\n" + StringUtils::ToShortString(Price(k), 9, 3, f);
  }
}

void BattlefieldBuilding::UnlockBuilding() {
  if (!wired_) return;
  // Locks are the negation of the open tests, so true means covered.
  Display.pageLocks = !LatePagesOpen();
  Display.heavenGateLock = !HeavenGateOpen();
}

}  // namespace vork
