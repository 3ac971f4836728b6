/*
 * Runs three gathering nodes that turn demons and banked spirit into logs, ore, gems and
 * experience. A repeating run derives the bonus products, advances each node's timer and pays out
 * a finished gather; a slower pass levels nodes that have no demons. The nodes share one spirit
 * bank and the free demons held by GameManager, and the move methods shift amounts between these
 * pools. Scene references must be set before Start, or the timers are never started. Texts go into
 * display_, which Update completes and writes to the tab while it is shown.
 */
#include "crafting/Gathering.h"

#include <algorithm>
#include <limits>

#include "achievements/GathCraftAchievement.h"
#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "battle/Dungeon.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "conjuring/BobbidiSpell.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "crafting/CraftingTexts.h"
#include "crafting/GatheringPanel.h"
#include "crafting/GatheringTexts.h"
#include "economy/ManaInput.h"
#include "economy/PowerMana.h"
#include "economy/PowerUse.h"
#include "economy/ReclaimMana.h"
#include "economy/TransferRule.h"
#include "fishing/CookingMain.h"
#include "fishing/MasterBaitQuest.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/UniformDraw.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "synergy/TributeMain.h"
#include "towns/BarnTown.h"
#include "towns/FarmTown.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"

namespace vork {

// What differs between the three nodes: their fields.
struct Gathering::Row {
  // Pointers to members let one routine serve all three nodes while the values stay plain named
  // fields of the class.
  double Gathering::*level;
  double Gathering::*slaves;
  double Gathering::*currentExp;
  double Gathering::*expToLevel;
  double Gathering::*ressource[3];  // logs, ore, gems
  double Gathering::*timer;
  double Gathering::*cost;
  double Gathering::*expMulti;
};

namespace {

using G = Gathering;

// The companions' bonus ids that gathering asks for.
constexpr int kMoodExp = 14, kMoodSpeed = 15, kMoodLog = 16, kMoodOre = 17, kMoodGem = 18, kMoodResource = 19;

// The sum 1 + 2 + ... + n: 4 gives 10, and 0 gives 0, so a term built on it starts without a jump.
double Triangle(double n) { return n * (n + 1) / 2; }

}  // namespace

// Rows are picked by the node's numeric value, so their order has to match the order of the Node
// values. There is no range check.
const Gathering::Row& Gathering::RowOf(Node node) {
  static const Row kRows[kNodeCount] = {
      {&G::VoidGatheringLevel,
       &G::VoidSlaves,
       &G::VoidGatheringCurrentExp,
       &G::VoidGatheringExpToLevel,
       {&G::VoidRessource1, &G::VoidRessource2, &G::VoidRessource3},
       &G::VoidTimer,
       &G::VoidGatheringCost,
       &G::VoidExpMulti},
      {&G::AstralGatheringLevel,
       &G::AstralSlaves,
       &G::AstralGatheringCurrentExp,
       &G::AstralGatheringExpToLevel,
       {&G::AstralRessource1, &G::AstralRessource2, &G::AstralRessource3},
       &G::AstralTimer,
       &G::AstralGatheringCost,
       &G::AstralExpMulti},
      {&G::DivineGatheringLevel,
       &G::DivineSlaves,
       &G::DivineGatheringCurrentExp,
       &G::DivineGatheringExpToLevel,
       {&G::DivineRessource1, &G::DivineRessource2, &G::DivineRessource3},
       &G::DivineTimer,
       &G::DivineGatheringCost,
       &G::DivineExpMulti},
  };
  return kRows[static_cast<std::size_t>(node)];
}

Gathering::Gathering() = default;
Gathering::~Gathering() = default;

double& Gathering::Level(Node n) { return this->*RowOf(n).level; }
double Gathering::Level(Node n) const { return this->*RowOf(n).level; }
double& Gathering::Slaves(Node n) { return this->*RowOf(n).slaves; }
double Gathering::Slaves(Node n) const { return this->*RowOf(n).slaves; }
double& Gathering::CurrentExp(Node n) { return this->*RowOf(n).currentExp; }
double Gathering::CurrentExp(Node n) const { return this->*RowOf(n).currentExp; }
double& Gathering::ExpToLevel(Node n) { return this->*RowOf(n).expToLevel; }
double Gathering::ExpToLevel(Node n) const { return this->*RowOf(n).expToLevel; }
// Kinds count from 1 (logs, ore, gems) while the array counts from 0; a kind outside 1 to 3 would
// read past the row.
double& Gathering::Ressource(Node n, int kind) { return this->*RowOf(n).ressource[kind - 1]; }
double Gathering::Ressource(Node n, int kind) const { return this->*RowOf(n).ressource[kind - 1]; }
double& Gathering::Timer(Node n) { return this->*RowOf(n).timer; }
double Gathering::Timer(Node n) const { return this->*RowOf(n).timer; }
double& Gathering::Cost(Node n) { return this->*RowOf(n).cost; }
double Gathering::Cost(Node n) const { return this->*RowOf(n).cost; }
double& Gathering::ExpMulti(Node n) { return this->*RowOf(n).expMulti; }

// Sets wired_ last. Start, the repeating runs and the automatic spirit methods return at once
// while it is false.
void Gathering::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  SS = m.Get<SoulShop>();
  ESS = m.Get<ExpShopSpecial>();
  BBD = m.Get<BobbidiSpell>();
  BAT = m.Get<BarnTown>();
  GCA = m.Get<GathCraftAchievement>();
  PTO = m.Get<PlazaTown>();
  POM = m.Get<PowerMana>();
  FAT = m.Get<FarmTown>();
  DG = m.Get<Dungeon>();
  AC = m.Get<AcceptChallenge>();
  BFU = m.Get<BattlefieldUpgrade>();
  CM = m.Get<CookingMain>();
  MI = m.Get<ManaInput>();
  PU = m.Get<PowerUse>();
  RM = m.Get<ReclaimMana>();
  MBQ = m.Get<MasterBaitQuest>();
  OCF = m.Get<OpenCloseFeature>();
  wired_ = true;
}

// The starting need and cost agree with the formulas at level 1: NeedAt(1) is 10 * 1 = 10, and
// CostAt(1) is 500 while no cost reduction is owned.
void Gathering::Start() {
  if (!wired_) return;
  for (int k = 0; k < kNodeCount; ++k) {
    const auto n = static_cast<Node>(k);
    Level(n) = 1;
    ExpToLevel(n) = 10;
    Cost(n) = 500;
  }
  GatheringExp = 1;
  GatheringOreChance = 10;
  // Draw dereferences this, so it has to be set before the first run can finish a gather.
  Rand = services().random;
  // Gathers advance ten times a second, while the idle levelling below steps once a second.
  InvokeRepeating("GatheringRun", 0.02f, 0.1f, [this] { GatheringRun(); });
  InvokeRepeating("GatheringLevel", 0.05f, 1.0f, [this] { GatheringLevel(); });
  BindTab();
  RessourceCount();
}

double Gathering::Draw(float lo, float hi) const { return platform::UniformDraw(*Rand, lo, hi); }

// ---- the derived factors ---------------------------------------------------------------------------------------

GatheringFactors Gathering::Factors() const {
  // Collects the factors without multiplying them, so that OfflineFactors can exchange some before
  // the products are formed. Most are written as bonus + 1, which makes a bonus of 0 neutral; a
  // factor that is itself 0 brings its whole product to 0.
  const PlazaPrestige& pp = *GM->PP;
  const TrophyMain& tm = *GM->TM;
  const MinionMain& pm = *GM->PM;
  GatheringFactors f;
  f.trainingSave = PTO->TrainingSaveLevel / 10 + 1;
  f.generator = POM->GatheringBonus;
  f.soulTime = SS->SoulGatheringTimeBonus;
  f.pullRes = pm.PullGatheringRes / 100 + 1;
  f.moodRes = GM->WM->GetBonusMultiMood(kMoodResource, false);
  f.alchRes = GM->AL->GetBonusValue(kMoodResource, false);
  f.line12 = CM->Line12Buff + 1;
  f.row4 = CM->Row4Perma + 1;
  f.perkRes = pp.GathResPerkI / 100 + 1;
  f.perkResTriangle = Utils::Triangle(pp.GatheringResPerk) * 0.025 + 1;
  f.arena = GM->AB->ABGatherResBonus + 1;
  f.trophyRes = tm.GatheringRes10Bonus + 1 + tm.GatheringRes50Bonus;
  // Compounds per level instead of adding: level 10 gives 1.01^10, about 1.105.
  f.pomos = std::pow(1.01, GM->TRM->PomosGathResLevel);

  f.soulExp = SS->SoulGatheringExpBonus;
  f.dungeon = DG->GatheringBonus / 100;  // a percentage whose neutral value is 100: no + 1
  f.demonicSpeed = BFU->DemonicUpgradeGatheringSpeedLevel / 50 + 1;
  f.pullSpeed = pm.PullGatheringSpeed / 100 + 1;
  f.moodSpeed = GM->WM->GetBonusMultiMood(kMoodSpeed, false);
  f.alchSpeed = GM->AL->GetBonusValue(kMoodSpeed, false);
  f.line11 = CM->Line11Buff + 1;
  f.perkSpeed = pp.GathSpdPerkI / 100 + 1;
  f.trophySpeed = tm.GatheringSpeed10Bonus + 1 + tm.GatheringSpeed25Bonus;

  // The experience base is a sum, and the remaining experience factors multiply it. With
  // GatheringExp at its starting 1, barn level 2 and BobbidiLevel 1, and no upgrade, it is 6 + 1 +
  // 2 = 9.
  f.expBase =
      BAT->BarnCurrentLevel * 3 + GatheringExp + BBD->BobbidiLevel * 2 + BFU->DemonicUpgradeGatheringExpLevel * 2;
  f.expSpecial = cs::WrapAdd(ESS->ExpSpecialGathering1, 1);
  f.challenge7 = cs::WrapAdd(AC->Challenge7Completion, 1);
  f.scoutSave = PTO->ScoutSaveLevel / 10 + 1;
  f.pullExp = pm.PullGatheringExp / 100 + 1;
  f.moodExp = GM->WM->GetBonusMultiMood(kMoodExp, false);
  f.alchExp = GM->AL->GetBonusValue(kMoodExp, false);
  f.line10 = CM->Line10Buff + 1;
  f.perkExp = pp.GathExpPerkI / 100 + 1;
  f.romos = std::pow(1.05, GM->TRM->RomosGathExpLevel);
  f.trophyExp = tm.GatheringExp20Bonus + 1 + tm.GatheringExp100Bonus;
  return f;
}

GatheringFactors Gathering::OfflineFactors() const {
  // Starts from the live factors and replaces those that have a separate offline value; the rest
  // are shared. A new factor with an offline value has to be replaced here too, or the offline
  // result would use the live one.
  GatheringFactors f = Factors();
  f.soulTime = SS->SoulGatheringTimeBonusb;
  f.moodRes = GM->WM->GetBonusMultiMood(kMoodResource, true);
  f.alchRes = GM->AL->GetBonusValue(kMoodResource, true);
  f.line12 = CM->Line12Buffb + 1;
  f.moodSpeed = GM->WM->GetBonusMultiMood(kMoodSpeed, true);
  f.alchSpeed = GM->AL->GetBonusValue(kMoodSpeed, true);
  f.line11 = CM->Line11Buffb + 1;
  f.moodExp = GM->WM->GetBonusMultiMood(kMoodExp, true);
  f.alchExp = GM->AL->GetBonusValue(kMoodExp, true);
  f.line10 = CM->Line10Buffb + 1;
  return f;
}

// soulTime and row4 enter this product and the speed and experience products alike, so a change to
// either moves all three.
double Gathering::ResourceProduct(const GatheringFactors& f) {
  return f.trainingSave * f.generator * f.soulTime * f.pullRes * f.moodRes * f.alchRes * f.line12 * f.row4 * f.perkRes *
         f.perkResTriangle * f.arena * f.trophyRes * f.pomos;
}

double Gathering::SpeedProduct(const GatheringFactors& f) {
  return f.soulExp * f.soulTime * f.dungeon * f.demonicSpeed * f.pullSpeed * f.moodSpeed * f.alchSpeed * f.line11 *
         f.row4 * f.perkSpeed * f.trophySpeed;
}

double Gathering::ExpProduct(const GatheringFactors& f) {
  return f.expBase * f.expSpecial * f.soulTime * f.challenge7 * f.scoutSave * f.pullExp * f.moodExp * f.alchExp *
         f.line10 * f.row4 * f.perkExp * f.romos * f.trophyExp;
}

// Yield, RunNode, FinishGather and CapSlaves read these three stored results instead of deriving
// them, so they work with the values of the latest call.
void Gathering::DeriveBonuses() {
  const GatheringFactors f = Factors();
  RessourceBonus = ResourceProduct(f);
  SpeedBonus = SpeedProduct(f);
  TotalExp = ExpProduct(f);
}

// The terms add up instead of replacing each other, so the need bends upwards past 5000 and 25000
// without a drop. Level 10 needs 10 * 55 = 550; level 5002 needs 125,125,030 + 100 * 3 =
// 125,125,330.
double Gathering::NeedAt(double level) {
  double need = 10 * Triangle(level);
  if (level > 5000) need += 100 * Triangle(level - 5000);
  if (level > 25000) need += 2000 * Triangle(level - 25000);
  return cs::Round(need);
}

// The inner floor makes the price climb in steps of 500 for each ten levels: before reductions,
// levels 1 to 9 cost 500, level 10 costs 1000 and level 25 costs 1500. The two reductions divide
// that, and the outer floor keeps the cost whole.
double Gathering::CostAt(double level) const {
  return std::floor(std::floor(level / 10 + 1) * 500 / (FAT->FarmCurrentLevel / 100 + 1) /
                    (BFU->DemonicUpgradeGatheringCostLevel / 50 + 1));
}

// A percentage held against a draw from 0 to 100: the starting 10 with a challenge bonus of 2
// gives 20, and 100 or more hits on each draw.
std::int32_t Gathering::OreChance() const {
  return cs::WrapAdd(GatheringOreChance, cs::WrapMul(5, AC->Challenge7Bonus));
}

// With neither bonus owned this is 1, so gems keep a small chance from the start.
std::int32_t Gathering::GemChance() const { return cs::WrapAdd(cs::WrapAdd(SS->GatheringGem, AC->Challenge7Bonus), 1); }

// A kind other than 1 or 2 counts as gems. The floor comes after all multiplying, so fractions in
// the base still count towards the result, and a product below 1 yields nothing.
double Gathering::Yield(int kind, double level, double multi) const {
  const MinionMain& pm = *GM->PM;
  double base = 0;
  switch (kind) {
    case 1: base = YieldBase(1, level, pm.PullGatheringLog, GM->WM->GetBonusAddMood(kMoodLog, false)); break;
    case 2: base = YieldBase(2, level, pm.PullGatheringOre, GM->WM->GetBonusAddMood(kMoodOre, false)); break;
    default: base = YieldBase(3, level, pm.PullGatheringGem, GM->WM->GetBonusAddMood(kMoodGem, false)); break;
  }
  return std::floor(base * RessourceBonus * multi);
}

// Passes a multiplier of 1, so the window shows the yield without the random bonus of a gather.
double Gathering::WindowYield(Node node, int kind) const { return Yield(kind, Level(node), 1); }

// ---- the run ---------------------------------------------------------------------------------------------------

void Gathering::GatheringRun() {
  if (!wired_) return;
  // Has to come before the nodes run, so that bonuses changed since the last tick already count in
  // this one. The window texts follow the nodes and show what they just earned.
  DeriveBonuses();
  for (int k = 0; k < kNodeCount; ++k) RunNode(static_cast<Node>(k));
  RessourceCount();
  SetMarkers();
}

// A node works while it has a demon and the bank covers its cost; otherwise its timer stands still
// and keeps its progress. The nodes run in order and draw on the same bank, so one gather can
// leave too little for the next node.
void Gathering::RunNode(Node node) {
  const double extra = ESS->DemoninGathering;  // one more demon on every node, not taken from the pool
  double& timer = Timer(node);
  const double demons = Slaves(node) + extra;
  if (demons > 0 && PowerBank >= Cost(node)) {
    // Progress is linear in demons: twice as many add twice the points per tick. This is the
    // relation CapSlaves solves for the number of demons.
    timer += SpeedBonus * demons;
    if (timer >= kGatherPoints) {
      FinishGather(node);
      timer = 0;  // the excess is not carried over
    }
    // Worked out again even without a level step, because the farm and upgrade reductions can
    // change in between.
    Cost(node) = CostAt(Level(node));
  }
  const auto k = static_cast<std::size_t>(node);
  // Taken after a possible gather, so the bar falls back to empty in the tick that finishes one.
  timerSliders_[k] = static_cast<float>(timer / kGatherPoints);
  expSliders_[k] = static_cast<float>(CurrentExp(node) / ExpToLevel(node));
}

// Pays for one gather, then hands out resources, experience and level steps. The draws come in a
// fixed order (yield multiplier, ore, gems, experience), and the ore and gem draws are made
// whether they hit or not; reordering them would change the outcome of a given random sequence.
void Gathering::FinishGather(Node node) {
  const PlazaPrestige& pp = *GM->PP;
  const double L = Level(node);  // the level before this gather's level steps
  const double r0 = Draw(0.01f, 100.0f);
  ResourceMulti = pp.ChanceOf(ChanceSkill::GatherResx5).Factor(r0);
  Timer(node) = 0;
  const double cost = Cost(node);
  // The spirit is used up, not returned to CurrentPower, so the two totals in GameManager drop by
  // the same amount as the bank.
  PowerBank -= cost;
  GM->TotalPower -= cost;
  GM->PowerShadow -= cost;
  GCA->GatheringTotalRessCurrent += 1;

  double& multi = ExpMulti(node);
  // Starts afresh for each gather and grows with the finds: 1 for logs alone, 3 with ore, 4 with
  // gems, 6 with both.
  multi = 1;
  const double log = Yield(1, L, ResourceMulti);  // logs always
  Ressource(node, 1) += log;
  GCA->GatheringTotalLogCurrent += log;
  if (Draw(0.0f, 100.0f) <= OreChance()) {
    multi += 2;
    const double ore = Yield(2, L, ResourceMulti);
    Ressource(node, 2) += ore;
    GCA->GatheringTotalOreCurrent += ore;
  }
  if (Draw(0.0f, 100.0f) <= GemChance()) {
    multi += 3;
    const double gem = Yield(3, L, ResourceMulti);
    Ressource(node, 3) += gem;
    GCA->GatheringTotalGemCurrent += gem;
  }
  const double r3 = Draw(0.01f, 100.0f);
  // With TotalExp 9 and both ore and gems found this is 9 * 6 = 54, before the chance factor
  // below.
  double gain = TotalExp * multi;
  gain *= pp.ChanceOf(ChanceSkill::GatherExpx10).Factor(r3);
  CurrentExp(node) += gain;

  // Up to GatherLevel + 1 level steps; once the experience is short the remaining steps would do nothing.
  for (double i = 0; i < pp.GatherLevel + 1; ++i) {
    // LevelStep raises the need, so the comparison has to be made again before each step.
    if (!(CurrentExp(node) >= ExpToLevel(node))) break;
    LevelStep(node);
  }
  // Counts gathers of any node, and only while this challenge is running.
  if (AC->CurrentChallenge == challenges::kFarmerLife) AC->Challenge7Current = cs::WrapAdd(AC->Challenge7Current, 1);
  // The quest gets the draw as a callable, so that its rolls come from the same generator as the
  // gather's.
  if (node == Node::Void) MBQ->VoidGathered([this] { return Draw(0.0f, 100.0f); });
}

// One step is worth one level, or five when the experience covers 5.2 times the present need. At
// level 1 with need 10, 52 experience leads to level 6 with 0 left, while 30 leads to level 2 with
// 20 left.
void Gathering::LevelStep(Node node) {
  double& exp = CurrentExp(node);
  const double need = ExpToLevel(node);
  // The negated comparison also stops when either value is NaN, which a plain less-than would let
  // through.
  if (!(exp >= need)) return;
  double& level = Level(node);
  if (exp >= 5.2 * need) {
    level += 5;
    exp -= 5.2 * need;
    GCA->GatheringTotalLevelCurrent += 5;
  } else {
    level += 1;
    exp -= need;
    GCA->GatheringTotalLevelCurrent += 1;
  }
  SetLevelNeeds(node);
}

// Need and cost both follow from the level, so this has to run after each change of level; the
// next step would otherwise be measured against the old need.
void Gathering::SetLevelNeeds(Node node) {
  ExpToLevel(node) = NeedAt(Level(node));
  Cost(node) = CostAt(Level(node));
}

void Gathering::GatheringLevel() {
  if (!wired_) return;
  for (int k = 0; k < kNodeCount; ++k) IdleLevel(static_cast<Node>(k));
}

// Lets a node without demons work off stored experience, one step per call. A step is one level,
// or 50 when 52 times the need is there: at level 10 with need 550, 28,600 experience leads
// straight to level 60.
void Gathering::IdleLevel(Node node) {
  if (Slaves(node) != 0) return;  // the experience shop's extra demon does not count
  double& exp = CurrentExp(node);
  const double need = ExpToLevel(node);
  if (!(exp >= need)) return;
  double& level = Level(node);
  if (exp >= 52 * need) {
    level += 50;
    exp -= 52 * need;
    GCA->GatheringTotalLevelCurrent += 50;
  } else {
    level += 1;
    exp -= need;
    GCA->GatheringTotalLevelCurrent += 1;
  }
  SetLevelNeeds(node);
}

// ---- demons ----------------------------------------------------------------------------------------------------

double Gathering::AddedSlaves(Node node) const {
  // During the challenge the cap can cut the amount: with 70 demons on the node and 50 movable, 30
  // go.
  const double moved = TransferRule::Movable(GM->CurrentSlaves, GM->ManaInputBD());
  // At most 100 demons on a node during the challenge.
  return AC->CurrentChallenge == challenges::kFarmerLife ? std::min(moved, 100 - Slaves(node)) : moved;
}

// Tells whether a click would do anything: either demons move, or the window's texts are out of
// date and the click would refresh them. The second test formats the whole window, so it is made
// only when nothing moves, and its result stays in `due` for the caller's further checks.
bool Gathering::SlavesMoveActs(Node node, bool add, std::optional<bool>& due) const {
  const bool moves = add ? TransferRule::Shifts(GM->CurrentSlaves, Slaves(node), AddedSlaves(node))
                         : TransferRule::Changes(Slaves(node), GM->CurrentSlaves, GM->ManaInputBD());
  if (moves) return true;
  if (!due) due = WindowDue();
  return *due;
}

// Starts with an empty `due`, so the answer rests on the window as it is now and not on an earlier
// comparison.
bool Gathering::CanAddSlaves(Node node) const {
  std::optional<bool> due;
  return SlavesMoveActs(node, true, due);
}

bool Gathering::CanLowerSlaves(Node node) const {
  std::optional<bool> due;
  return SlavesMoveActs(node, false, due);
}

// Meant for a move that has been refused. The challenge's limit is tested before the general
// reasons, since a full node refuses demons even when free ones and a fitting amount are there.
std::string_view Gathering::WhyNotSlaves(Node node, bool add) const {
  const BigValue& amount = GM->ManaInputBD();
  if (!add) return TransferRule::WhyNothingMoves(Slaves(node) == 0, amount, "No demons on this node to take back");
  if (AC->CurrentChallenge == challenges::kFarmerLife && !(Slaves(node) < 100))
    return "At most 100 demons on a node during the Farmer Life Challenge";
  return TransferRule::WhyNothingMoves(GM->CurrentSlaves == 0, amount, "No free demons to send");
}

void Gathering::AddSlaves(Node node) {
  if (!CanAddSlaves(node)) return;
  // Worked out once, before either count changes: AddedSlaves reads both, so asking again after
  // the subtraction could give another number.
  const double moved = AddedSlaves(node);
  GM->CurrentSlaves -= moved;
  Slaves(node) += moved;
  // Runs even if the amount was 0, because the click may have been accepted just to refresh
  // outdated texts.
  RessourceCount();
}

void Gathering::LowerSlaves(Node node) {
  if (!CanLowerSlaves(node)) return;
  TransferRule::Move(Slaves(node), GM->CurrentSlaves, GM->ManaInputBD());
  RessourceCount();
}

// Splits the demons equally over the nodes, giving no more than the fastest affordable gather
// needs. With 1000 points to cover at one demon's speed and 700 demons, 4 ticks would take 250
// each (750 in all), but 5 ticks take 200 each. So each node gets 200 and 100 stay free; 233 each
// would still have needed 5 ticks.
void Gathering::CapSlaves() {
  auto gatherAll = [this] {
    for (int k = 0; k < kNodeCount; ++k) {
      double& slaves = Slaves(static_cast<Node>(k));
      GM->CurrentSlaves += slaves;
      slaves = 0;
    }
  };
  // Overwrites the nodes' counts instead of adding to them, so gatherAll has to run first or the
  // demons already placed would be lost. The 3 stands for the three nodes.
  auto give = [this](double each) {
    for (int k = 0; k < kNodeCount; ++k) Slaves(static_cast<Node>(k)) = each;
    GM->CurrentSlaves -= 3 * each;
  };
  if (AC->CurrentChallenge == challenges::kFarmerLife) {
    gatherAll();
    // The floor leaves up to two demons free when the total does not divide by three; the
    // challenge's limit of 100 per node can leave more.
    give(std::min(std::floor(GM->CurrentSlaves / 3), 100.0));
    RessourceCount();
    return;
  }
  // Counts placed and free demons together, because both are available for the new split.
  const double all = VoidSlaves + AstralSlaves + DivineSlaves + GM->CurrentSlaves;
  // Without a usable speed (some factor at 0, or a damaged value) no gather time can be worked out: the
  // demons are split equally.
  if (SpeedBonus > 0 && std::isfinite(SpeedBonus)) {
    // The points a gather needs divided by what one demon adds per tick, so q / i demons finish it
    // within i ticks.
    const double q = kGatherPoints / SpeedBonus;
    // Goes from the fewest ticks upwards, so the first count that can be paid for is the fastest.
    // Nothing is moved until one is found.
    for (int i = 1; i <= 99; ++i) {
      const double c = std::ceil(q / i);  // the fewest demons that finish a gather within i ticks
      if (all >= 3 * c) {
        gatherAll();
        give(c);
        RessourceCount();
        return;
      }
    }
  }
  // Reached without a usable speed, or when the demons cannot finish a gather even in 99 ticks;
  // then all of them are placed except a remainder of up to two.
  gatherAll();
  give(std::floor(GM->CurrentSlaves / 3));
  RessourceCount();
}

// ---- the spirit bank -------------------------------------------------------------------------------------------

bool Gathering::PowerMoveActs(bool add, std::optional<bool>& due) const {
  // The same rule as SlavesMoveActs, for spirit: adding takes from CurrentPower into the bank, and
  // lowering swaps the two roles.
  const bool moves = add ? TransferRule::Changes(GM->CurrentPower, PowerBank, GM->ManaInputBD())
                         : TransferRule::Changes(PowerBank, GM->CurrentPower, GM->ManaInputBD());
  if (moves) return true;
  if (!due) due = WindowDue();
  return *due;
}

bool Gathering::CanAddPower() const {
  std::optional<bool> due;
  return PowerMoveActs(true, due);
}

bool Gathering::CanLowerPower() const {
  std::optional<bool> due;
  return PowerMoveActs(false, due);
}

// Names the empty source first, since without spirit there the typed amount makes no difference.
std::string_view Gathering::WhyNotPower(bool add) const {
  const BigValue& amount = GM->ManaInputBD();
  return add ? TransferRule::WhyNothingMoves(GM->CurrentPower == 0, amount, "No free spirit to bank")
             : TransferRule::WhyNothingMoves(PowerBank == 0, amount, "No spirit in the bank to take back");
}

void Gathering::AddPower() {
  if (!CanAddPower()) return;
  // Spirit only changes its place here; it counts as spent when a gather takes its cost from the
  // bank.
  TransferRule::Move(GM->CurrentPower, PowerBank, GM->ManaInputBD());
  RessourceCount();
}

void Gathering::LowerPower() {
  if (!CanLowerPower()) return;
  TransferRule::Move(PowerBank, GM->CurrentPower, GM->ManaInputBD());
  RessourceCount();
}

// Mode 1 fills the bank to the typed amount and sends the rest to the generator, mode 2 sends
// everything to the generator, and any other value does neither.
std::int32_t Gathering::AutoMode() const { return ESS->ExpSpecialAutoPowerInGenerator; }

// Takes all that is left in CurrentPower, so the bank has to receive its share before this is
// called.
void Gathering::InvestRest() {
  PU->PowerInvestedCurrent += GM->CurrentPower;
  GM->CurrentPower = 0;
}

void Gathering::AutoPower() {
  if (!wired_) return;
  const std::int32_t mode = AutoMode();
  // With no free spirit nothing happens, so a bank above the typed amount keeps its excess until
  // some arrives.
  if (!(GM->CurrentPower > 0)) return;
  if (mode == 1) {
    // Top the bank up to the typed amount (a bank above it gives its excess back), the rest to the generator.
    const double need = MI->AutoSpiritInput - PowerBank;
    // With 1000 typed, 300 banked and 900 free, the need is 700: the bank reaches 1000 and 200 go
    // to the generator. With 1200 banked and 50 free the need is -200, so the bank falls to 1000
    // and 250 are invested.
    if (GM->CurrentPower >= need) {
      GM->CurrentPower -= need;
      PowerBank += need;
      InvestRest();
    } else {
      PowerBank += GM->CurrentPower;
      GM->CurrentPower = 0;
    }
  } else if (mode == 2) {
    InvestRest();
  }
}

// Distributes the spirit anew after a change of the amount or the mode, where AutoPower only
// places what has newly become free.
void Gathering::AutoPowerInputChanged() {
  if (!wired_) return;
  const std::int32_t mode = AutoMode();
  if (mode == 2) {
    RM->ReclaimSpiritClick();
    InvestRest();
  } else if (mode == 1) {
    // Has to come before the amounts are compared: the bank is assigned below, not added to, so
    // the split counts on the reclaimed spirit being in CurrentPower by then.
    RM->ReclaimSpiritClick();
    const double amount = MI->AutoSpiritInput;
    if (GM->CurrentPower >= amount) {
      GM->CurrentPower -= amount;
      PowerBank = amount;
      InvestRest();
    } else {
      PowerBank = GM->CurrentPower;
      GM->CurrentPower = 0;
    }
  } else {
    // Without an automatic mode nothing was moved, so the window is not refreshed either.
    return;
  }
  RessourceCount();
}

void Gathering::AutoPowerOnOffChanged() { AutoPowerInputChanged(); }

void Gathering::AutoTurnOnOff() {
  // A reference into the shop, so the new mode is already in force when AutoPowerOnOffChanged
  // reads it through AutoMode. Values other than 1 and 2 are left alone, so the switch cannot turn
  // the feature on for a player without it.
  std::int32_t& mode = ESS->ExpSpecialAutoPowerInGenerator;
  if (mode == 2)
    mode = 1;
  else if (mode == 1)
    mode = 2;
  else
    return;
  AutoPowerOnOffChanged();
  // Set here as well as in SetMarkers, so the marker does not wait for the next run.
  AutoOffShown = mode == 2;
}

void Gathering::SetMarkers() {
  const std::int32_t mode = AutoMode();
  // The switch appears once a mode is set, and the off-marker lies over it in mode 2, when the
  // bank is not being filled.
  AutoOnOffShown = mode == 1 || mode == 2;
  AutoOffShown = mode == 2;
}

// ---- the window ------------------------------------------------------------------------------------------------

bool Gathering::WindowShown() const { return wired_ && OCF->Shown(TabObject::GatheringFeature); }

// These handlers only store the text; Update copies it to the display on its next pass with the
// tab shown.
void Gathering::ClickSpiritIcon() { GatheringInfoText = CraftingTexts::Fixed("ClickSpiritIcon"); }
void Gathering::ClickSpiritBank() { GatheringInfoText = CraftingTexts::Fixed("ClickSpiritBank"); }
void Gathering::ClickDemonsIcon() { GatheringInfoText = CraftingTexts::Fixed("ClickDemonsIcon"); }
void Gathering::ClickGatheringChance() { GatheringInfoText = CraftingTexts::Fixed("ClickGatheringChance"); }
void Gathering::ClickGatheringCost() { GatheringInfoText = CraftingTexts::Fixed("ClickGatheringCost"); }
void Gathering::MouseOverAuto() { GatheringInfoText = CraftingTexts::Fixed("MouseOverAuto"); }

// Writes the amounts as they are at the click; the text does not follow later gathers until the
// node is clicked again.
void Gathering::ClickNodeInfo(Node node) {
  GatheringInfoText =
      GatheringTexts::NodeInfo(node, Ressource(node, 1), Ressource(node, 2), Ressource(node, 3), GM->NumberFormat);
}

void Gathering::MouseOverAutoPower() {
  AutoSettingTTShown = true;
  // A mode below 1 means the automatic setting is not owned yet, so the hover gives the locked
  // text.
  AutoSettingTTText = CraftingTexts::Fixed(AutoMode() < 1 ? "MouseOverAutoPowerLocked" : "MouseOverAutoPower");
}

// Does nothing while the tab is hidden, which spares the formatting on each run; Update catches up
// when the tab opens.
void Gathering::RessourceCount() {
  if (!WindowShown()) return;
  GatheringTexts::Window(*this, GM->NumberFormat, display_);
}

// Formats into a copy of the current display, so fields that Window does not write compare equal
// and only outdated texts count as a difference.
bool Gathering::WindowDue() const {
  if (!WindowShown()) return false;
  GatheringDisplay fresh = display_;
  GatheringTexts::Window(*this, GM->NumberFormat, fresh);
  return !(fresh == display_);
}

void Gathering::Update(float /*deltaTime*/) {
  const bool shown = WindowShown();
  // Remembering the last state turns "shown" into "just opened", so the refresh below happens once
  // per opening and not on each frame.
  const bool opened = shown && !shownBefore_;
  shownBefore_ = shown;
  if (!shown) return;
  if (opened) RessourceCount();  // the texts of now, not of the last time the tab showed
  const std::int32_t nf = GM->NumberFormat;
  // The free amounts can change outside this class, so they are written on each frame instead of
  // waiting for RessourceCount.
  display_.freeSlaves = StringUtils::ToShortString(GM->CurrentSlaves, 9, 3, nf);
  display_.freePower = StringUtils::ToShortString(GM->CurrentPower, 9, 3, nf);
  for (int k = 0; k < kNodeCount; ++k) {
    display_.nodes[static_cast<std::size_t>(k)].timerBar = timerSliders_[static_cast<std::size_t>(k)];
    display_.nodes[static_cast<std::size_t>(k)].expBar = expSliders_[static_cast<std::size_t>(k)];
  }
  display_.info = GatheringInfoText;
  display_.autoOnOff = AutoOnOffShown;
  display_.autoOff = AutoOffShown;
  display_.autoSettingShown = AutoSettingTTShown;
  display_.autoSettingText = AutoSettingTTText;
  WriteTab();
}

void Gathering::BindTab() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen binding_ stays empty and WriteTab returns early, while the gathering itself
  // goes on.
  if (s == nullptr) return;
  binding_ = std::make_unique<GatheringPanel::Binding>(s->TabBinder(GatheringPanel::kFeature));
  binding_->SetHandlers(platform::WeakCall(
      this, [](Gathering& gt, GatheringPanel::Action action, int node) { gt.Act(action, static_cast<Node>(node)); }));
}

// The node matters only for adding or lowering demons and for the node's info; the other actions
// ignore it.
void Gathering::Act(GatheringPanel::Action action, Node node) {
  using A = GatheringPanel::Action;
  switch (action) {
    case A::AddSlaves: AddSlaves(node); break;
    case A::LowerSlaves: LowerSlaves(node); break;
    case A::NodeInfo: ClickNodeInfo(node); break;
    case A::Chance: ClickGatheringChance(); break;
    case A::Cost: ClickGatheringCost(); break;
    case A::AddPower: AddPower(); break;
    case A::LowerPower: LowerPower(); break;
    case A::CapSlaves: CapSlaves(); break;
    case A::AutoSwitch: AutoTurnOnOff(); break;
    case A::AutoSwitchEnter: MouseOverAuto(); break;
    case A::AutoSwitchExit: CloseMouseOver(); break;
    case A::AutoFieldEnter: MouseOverAutoPower(); break;
    case A::AutoFieldExit: CloseAutoPowerTT(); break;
    case A::SpiritIcon: ClickSpiritIcon(); break;
    case A::SpiritBank: ClickSpiritBank(); break;
    case A::DemonsIcon: ClickDemonsIcon(); break;
  }
}

// One `due` is shared by all eight checks, so the window is formatted for comparison at most once
// per write. That holds because nothing in here changes the amounts between the checks. A reason
// is looked up only for a refused move and is empty otherwise.
void Gathering::WriteTab() {
  if (!binding_) return;
  std::optional<bool> due;
  for (int k = 0; k < kNodeCount; ++k) {
    const auto node = static_cast<Node>(k);
    GatheringNodeDisplay& n = display_.nodes[static_cast<std::size_t>(k)];
    n.canAdd = SlavesMoveActs(node, true, due);
    n.canLower = SlavesMoveActs(node, false, due);
    n.addWhy = n.canAdd ? std::string_view() : WhyNotSlaves(node, true);
    n.lowerWhy = n.canLower ? std::string_view() : WhyNotSlaves(node, false);
  }
  display_.canAddPower = PowerMoveActs(true, due);
  display_.canLowerPower = PowerMoveActs(false, due);
  display_.addPowerWhy = display_.canAddPower ? std::string_view() : WhyNotPower(true);
  display_.lowerPowerWhy = display_.canLowerPower ? std::string_view() : WhyNotPower(false);
  binding_->Write(display_);
}

}  // namespace vork
