/*
 * Spends pet food and pet points on eight labs whose levels become bonuses, with shared code that
 * reads a table row for each lab. Update runs the lab steps from gathered frame time: food labs
 * count down and eat a portion, point labs gather experience, and a level gained leads to a cap
 * check and a fresh bonus. The buttons, the automatic switches and the one-second split move stock
 * between the factory's pools and the labs. These paths share the slot and automatic counts, which
 * have to stay in step with each lab's amount and flag.
 */
#include "adventure/MinionLab.h"

#include <cmath>

#include "adventure/FoodProd.h"
#include "adventure/MinionLabPanel.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/TransferRule.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"

namespace vork {

// What differs between the eight labs. A food lab eats `portion` food per level-up and counts `timer` down
// by 10 a step; a point lab keeps its points and gathers a tenth of them as experience every step, and its
// next level needs (level + 1) x `k`.
struct MinionLab::Row {
  // Also selects the pool, the slot count and the automatic count that the lab works with.
  bool food;
  double MinionLab::*assigned;
  double MinionLab::*timeOrExp;   // the food lab's countdown, or the point lab's experience
  // Null for the food labs; LabStep reads it only after its food branch has returned.
  double MinionLab::*expToLevel;  // point labs only
  double MinionLab::*level;
  double MinionLab::*bonus;
  std::int32_t MinionLab::*autoFlag;
  double portion;          // food labs: food per level-up
  double step;             // food labs: the countdown's full value; point labs: k
  double cap, cap1, cap2;  // the cap without trophies and what each cap trophy adds
};

namespace {

using ML = MinionLab;
// Marks a cap trophy that adds nothing to the lab, so Cap stays at the row's base whatever the
// trophy bonus is.
constexpr double kNone = 0;

}  // namespace

// The table is indexed by the LabId value, so its rows must keep the enum's order. A new lab needs
// its row here as well as a larger kLabCount: a row left out would be zero-filled, with null
// member pointers.
const MinionLab::Row& MinionLab::RowOf(LabId lab) {
  static const Row kRows[kLabCount] = {
      {true, &ML::AttackCurrentFood, &ML::AttackTime, nullptr, &ML::AttackLevel, &ML::AttackBonus, &ML::AutoAtk, 10, 50,
       50'000'000, 15'000'000, 35'000'000},
      {true, &ML::DefenseCurrentFood, &ML::DefenseTime, nullptr, &ML::DefenseLevel, &ML::DefenseBonus, &ML::AutoDef, 10,
       50, 50'000'000, 15'000'000, 35'000'000},
      {true, &ML::CritDmgCurrentFood, &ML::CritDmgTime, nullptr, &ML::CritDmgLevel, &ML::CritDmgBonus, &ML::AutoCrit,
       100, 100, 10'000'000, kNone, kNone},
      {true, &ML::SpeedCurrentFood, &ML::SpeedTime, nullptr, &ML::SpeedLevel, &ML::SpeedBonus, &ML::AutoSpeed, 500, 200,
       5'000'000, kNone, kNone},
      {false, &ML::AdvExpCurrentFood, &ML::AdvExpCurrentExp, &ML::AdvExpExpToLevel, &ML::AdvExpLevel, &ML::AdvExpBonus,
       &ML::AutoExp, 0, 50, 25'000'000, 7'500'000, 17'500'000},
      {false, &ML::DropCurrentFood, &ML::DropCurrentExp, &ML::DropExpToLevel, &ML::DropLevel, &ML::DropBonus,
       &ML::AutoDrop, 0, 100, 10'000'000, 5'000'000, 10'000'000},
      {false, &ML::RarityCurrentFood, &ML::RarityCurrentExp, &ML::RarityExpToLevel, &ML::RarityLevel, &ML::RarityBonus,
       &ML::AutoRarity, 0, 200, 10'000'000, 5'000'000, 10'000'000},
      {false, &ML::RespawnCurrentFood, &ML::RespawnCurrentExp, &ML::RespawnExpToLevel, &ML::RespawnLevel,
       &ML::RespawnBonus, &ML::AutoRespawn, 0, 400, 5'000'000, kNone, kNone},
  };
  return kRows[static_cast<int>(lab)];
}

void MinionLab::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  FP = m.Get<FoodProd>();
  SOS = m.Get<SoulShop>();
  TM = m.Get<TrophyMain>();
  OCF = m.Get<OpenCloseFeature>();
}

// The split first runs one second after the start, then every second, apart from the 0.1 s steps
// that Update counts.
void MinionLab::Start() {
  InvokeRepeating("AutoMinionLab", 1.0f, 1.0f, [this] { AutoMinionLab(); });
  TryBind();
}

void MinionLab::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen binding_ stays null, and Update then skips the display while the labs go on
  // stepping.
  if (s == nullptr) return;
  binding_ = std::make_shared<MinionLabPanel::Binding>(s->TabBinder("MinionLabFeature"));
  // The screen outlives the scene.
  binding_->SetHandlers(platform::WeakCall(this, [](MinionLab& ml, MinionLabPanel::Action action, int lab) {
    // The panel hands back its card index, which equals the LabId value because the cards are laid
    // out in enum order.
    const auto id = static_cast<LabId>(lab);
    switch (action) {
      case MinionLabPanel::Action::Add: ml.Add(id); break;
      case MinionLabPanel::Action::Lower: ml.Lower(id); break;
      case MinionLabPanel::Action::Auto: ml.AutoOnOff(id); break;
    }
  }));
}

void MinionLab::Update(float deltaTime) {
  LabDelta += deltaTime;
  if (LabDelta >= 0.1f) {  // one batch a frame at most; the rest waits for later frames
    // Subtracting instead of zeroing keeps the surplus: after a 0.25 s frame one batch runs and
    // about 0.15 s stays, enough for another batch in the next frame.
    LabDelta -= 0.1f;
    for (int k = 0; k < kLabCount; ++k) LabStep(static_cast<LabId>(k));
  }
  // Written after the steps, so an open tab shows this frame's levels and amounts.
  if (binding_ && WindowShown()) {
    MinionLabDisplay display;
    FillDisplay(display);
    binding_->Write(display);
  }
}

bool MinionLab::WindowShown() const { return OCF != nullptr && OCF->Shown(TabObject::MinionLabFeature); }

// ---- levels, caps and bonuses --------------------------------------------------------------------------------

double MinionLab::Cap(LabId lab) const {
  const Row& r = RowOf(lab);
  const double cap1 = TM != nullptr ? TM->MinionLabCap1Bonus : 0;
  const double cap2 = TM != nullptr ? TM->MinionLabCap2Bonus : 0;
  return r.cap + r.cap1 * cap1 + r.cap2 * cap2;
}

double MinionLab::LevelInc() const {
  return 1 + (TM != nullptr ? TM->MinionLabLevel1Bonus + TM->MinionLabLevel2Bonus : 0);
}

// Bonuses are fractions: 0.1 means ten percent more. The level enters through its logarithm, and
// level 0 gives log10 = minus infinity, which pow turns into 0, so no special case is needed.
double MinionLab::BonusAt(LabId lab, double level) {
  // Equals level^0.4 / 100, which is 1 at level 100,000; the cases below only scale it.
  const double curve = std::pow(100.0, std::log10(level) / 5 - 1);  // 0 at level 0
  switch (lab) {
    case LabId::Attack:
    // The square root of the level over 1000: level 10,000 gives 10^(2 - 1) / 100 = 0.1.
    case LabId::Defense: return std::pow(10.0, 0.5 * std::log10(level) - 1) / 100;
    case LabId::CritDmg: return curve / 2.5;
    case LabId::Speed:
    case LabId::Respawn:
      if (level <= 100'000) return curve / 5;
      // Past level 100,000 the first part stays at its value there, 0.2, and the surplus levels
      // add a flatter curve on base 20. At level 3,300,000 the surplus is 20^5, so the second part
      // is also 0.2 and the bonus 0.4.
      return std::pow(100.0, std::log10(100'000.0) / 5 - 1) / 5 +
             std::pow(100.0, std::log(level - 100'000) / std::log(20.0) / 5 - 1) / 5;
    case LabId::AdvExp: return curve * 0.5;
    case LabId::Drop: return 2 * curve;
    case LabId::Rarity: return 1.5 * curve;
  }
  return 0;
}

// Needed wherever levels are set without a step, since LabStep refreshes only the lab it has just
// levelled.
void MinionLab::RecomputeBonuses() {
  for (int k = 0; k < kLabCount; ++k) {
    const auto lab = static_cast<LabId>(k);
    const Row& r = RowOf(lab);
    this->*r.bonus = BonusAt(lab, this->*r.level);
  }
}

double MinionLab::Level(LabId lab) const { return this->*RowOf(lab).level; }
double MinionLab::Assigned(LabId lab) const { return this->*RowOf(lab).assigned; }
double MinionLab::BonusOf(LabId lab) const { return this->*RowOf(lab).bonus; }
std::int32_t MinionLab::AutoFlag(LabId lab) const { return this->*RowOf(lab).autoFlag; }

// The reference goes straight into the factory's stock, so writing through it spends or refunds at
// once. FP must not be null; CanAdd, CanLower and WhyNot test it before they call this.
double& MinionLab::PoolOf(LabId lab) const { return RowOf(lab).food ? FP->CurrentPetFood : FP->CurrentPetPoint; }

// ---- the lab steps -------------------------------------------------------------------------------------------

void MinionLab::AttackLab() { LabStep(LabId::Attack); }
void MinionLab::DefenseLab() { LabStep(LabId::Defense); }
void MinionLab::CritDmgLab() { LabStep(LabId::CritDmg); }
void MinionLab::SpeedLab() { LabStep(LabId::Speed); }
void MinionLab::AdvExpLab() { LabStep(LabId::AdvExp); }
void MinionLab::DropLab() { LabStep(LabId::Drop); }
void MinionLab::RarityLab() { LabStep(LabId::Rarity); }
void MinionLab::RespawnLab() { LabStep(LabId::Respawn); }

// Advances one lab by one step and gains at most one level-up, however much food or how many
// points it holds.
void MinionLab::LabStep(LabId lab) {
  const Row& r = RowOf(lab);
  double& assigned = this->*r.assigned;
  double& level = this->*r.level;
  std::int32_t& autoFlag = this->*r.autoFlag;
  std::int32_t& slots = r.food ? FoodChargeCurrent : PointChargeCurrent;
  float& bar = sliders_[static_cast<int>(lab)];

  if (r.food) {
    double& time = this->*r.timeOrExp;
    // Eating takes a step of its own. Attack counts 50 down in five steps and eats 10 food in the
    // sixth, so a level-up takes about 0.6 s; Speed, with 200, needs 21 steps.
    if (time <= 0 && assigned >= r.portion) {
      assigned -= r.portion;
      time += r.step;
      level += LevelInc();
      // Tested with >= because LevelInc can carry the level past the cap; ReachCap then sets it
      // back to the cap exactly.
      if (level >= Cap(lab)) {
        ReachCap(lab);
      } else if (assigned < r.portion && autoFlag == 0) {
        // A manual lab left with less than a portion gives it back and frees its slot; an automatic one
        // keeps both for the next split.
        slots = cs::WrapSub(slots, 1);
        FP->CurrentPetFood += assigned;
        assigned = 0;
      }
      // Runs after the cap check, so the bonus comes from the clamped level, which `level` refers
      // to.
      this->*r.bonus = BonusAt(lab, level);
    } else if (time > 0 && assigned >= r.portion) {
      // The countdown moves only while a whole portion is there. A lab short of food keeps its
      // remaining time and goes on from it when fed.
      time -= 10;
    }
    return;
  }

  // A lab without points keeps the experience it has gathered, and its bar stays where it was.
  if (assigned <= 0) return;
  double& exp = this->*r.timeOrExp;
  double& toLevel = this->*r.expToLevel;
  // One level-up a step is the limit. With 50 experience needed, 2,500 points or more take this
  // branch, which leaves the gathered experience as it is.
  if (toLevel <= assigned / 50) {  // enough points to level without gathering
    level += LevelInc();
    toLevel = (level + 1) * r.step;
    bar = 1;
  } else {
    // The points are not used up: 100 points add 10 experience a step, so a need of 50 is met in
    // five steps.
    exp += assigned / 10;
    bar = static_cast<float>(exp / toLevel);
    if (exp < toLevel) return;
    // The surplus counts towards the next level. The subtraction has to come before toLevel is
    // raised for that level.
    exp -= toLevel;
    level += LevelInc();
    toLevel = (level + 1) * r.step;
  }
  if (level >= Cap(lab)) {
    ReachCap(lab);
    bar = 0;
  }
  this->*r.bonus = BonusAt(lab, level);
}

// Leaves the slot and the automatic flag alone, so a caller other than ReachCap has to put the
// counts right itself.
void MinionLab::StopAtCap(LabId lab) {
  const Row& r = RowOf(lab);
  this->*r.level = Cap(lab);
  PoolOf(lab) += this->*r.assigned;
  this->*r.assigned = 0;
}

void MinionLab::ReachCap(LabId lab) {
  StopAtCap(lab);
  GiveUpSlot(lab);
}

// Call it once for a lab that holds a slot, whether manual or automatic. The automatic count drops
// only if the flag was set, so the split's divisor keeps matching the number of flagged labs.
void MinionLab::GiveUpSlot(LabId lab) {
  const Row& r = RowOf(lab);
  std::int32_t& slots = r.food ? FoodChargeCurrent : PointChargeCurrent;
  slots = cs::WrapSub(slots, 1);
  std::int32_t& autoFlag = this->*r.autoFlag;
  if (autoFlag == 1) {
    autoFlag = 0;
    std::int32_t& autoCount = r.food ? CurrentAutoFood : CurrentAutoPoint;
    autoCount = cs::WrapSub(autoCount, 1);
  }
}

// ---- add, lower and the automatic switches -------------------------------------------------------------------

bool MinionLab::CanAdd(LabId lab) const {
  const Row& r = RowOf(lab);
  // The null tests come first because PoolOf reads through FP. The negated comparisons also refuse
  // a NaN amount or level, which a plain <= 0 would let through.
  if (GM == nullptr || FP == nullptr || !(PoolOf(lab) > 0) || !(GM->ManaInputBD() > BigValue(0)) ||
      !(this->*r.level < Cap(lab)))
    return false;
  // A lab that holds food or points, or an automatic one (which keeps its slot while empty), takes more
  // without a further slot, so it acts only where the move changes a count; an idle lab needs a free one.
  if (this->*r.assigned > 0 || this->*r.autoFlag == 1)
    return TransferRule::Changes(PoolOf(lab), this->*r.assigned, GM->ManaInputBD());
  return (r.food ? FoodChargeCurrent : PointChargeCurrent) < (r.food ? FoodChargeMax : PointChargeMax);
}

bool MinionLab::CanLower(LabId lab) const {
  const Row& r = RowOf(lab);
  return GM != nullptr && FP != nullptr && this->*r.assigned > 0 && GM->ManaInputBD() > BigValue(0) &&
         this->*r.level < Cap(lab) && TransferRule::Changes(this->*r.assigned, PoolOf(lab), GM->ManaInputBD());
}

// Follows the order of the tests in CanAdd and CanLower, so the text names the condition that
// stopped the button. Call it only when the matching test has failed; FillDisplay does so.
std::string_view MinionLab::WhyNot(LabId lab, bool add) const {
  const Row& r = RowOf(lab);
  if (GM == nullptr || FP == nullptr) return {};
  if (!(this->*r.level < Cap(lab))) return "This lab is at its level cap";
  const BigValue& amount = GM->ManaInputBD();
  if (!add) return TransferRule::WhyNothingMoves(!(this->*r.assigned > 0), amount, "Nothing in this lab to take back");
  // With stock, an amount and room below the cap all present, an idle manual lab can only have
  // been refused for want of a slot.
  if (PoolOf(lab) > 0 && amount > BigValue(0) && !(this->*r.assigned > 0) && this->*r.autoFlag != 1)
    return r.food ? "No free food slot" : "No free point slot";
  return TransferRule::WhyNothingMoves(!(PoolOf(lab) > 0), amount,
                                       r.food ? "No pet food to add" : "No pet points to add");
}

void MinionLab::Add(LabId lab) {
  if (!CanAdd(lab)) return;
  const Row& r = RowOf(lab);
  double& assigned = this->*r.assigned;
  // Decided before the move, while an amount of 0 still shows that the lab was idle. An automatic
  // lab already holds its slot and must not be counted twice.
  if (!(assigned > 0) && this->*r.autoFlag != 1) {
    std::int32_t& slots = r.food ? FoodChargeCurrent : PointChargeCurrent;
    slots = cs::WrapAdd(slots, 1);
  }
  TransferRule::Move(PoolOf(lab), assigned, GM->ManaInputBD());
}

void MinionLab::Lower(LabId lab) {
  const Row& r = RowOf(lab);
  double& assigned = this->*r.assigned;
  if (!CanLower(lab)) return;
  TransferRule::Move(assigned, PoolOf(lab), GM->ManaInputBD());
  // Emptying an automatic lab by hand also switches it off, or the next split would fill it again
  // without a slot. Any remainder keeps the slot and the flag.
  if (assigned == 0) GiveUpSlot(lab);  // the lab is empty now
}

void MinionLab::AutoOnOff(LabId lab) {
  const Row& r = RowOf(lab);
  double& assigned = this->*r.assigned;
  std::int32_t& autoFlag = this->*r.autoFlag;
  std::int32_t& slots = r.food ? FoodChargeCurrent : PointChargeCurrent;
  std::int32_t& autoCount = r.food ? CurrentAutoFood : CurrentAutoPoint;
  if (autoFlag == 0) {
    if (!(this->*r.level < Cap(lab))) return;
    // A working lab already has its slot, so only the flag and the count change; its next share
    // comes with the split.
    if (assigned > 0) {
      autoFlag = 1;
      autoCount = cs::WrapAdd(autoCount, 1);
      return;
    }
    if (slots >= (r.food ? FoodChargeMax : PointChargeMax)) return;
    slots = cs::WrapAdd(slots, 1);
    autoFlag = 1;
    // Raised before the division so that the new lab is counted in. As the second automatic food
    // lab with 600 in the pool, it takes 300 at once.
    autoCount = cs::WrapAdd(autoCount, 1);
    double& pool = PoolOf(lab);
    double& temp = r.food ? TempFood : TempPoint;
    temp = pool / autoCount;
    pool -= temp;
    assigned += temp;
  } else if (autoFlag == 1) {
    autoFlag = 0;
    autoCount = cs::WrapSub(autoCount, 1);
    // A lab that still holds food or points keeps its slot and works on as a manual one.
    if (assigned == 0) slots = cs::WrapSub(slots, 1);
  }
}

void MinionLab::AutoMinionLab() {
  // Both shares are fixed before anything is handed out, so the labs get equal parts: 900 food
  // among three labs is 300 each. With a count of 0 the old share stays, but no lab of that kind
  // is flagged to take it.
  if (CurrentAutoFood > 0) TempFood = FP->CurrentPetFood / CurrentAutoFood;
  if (CurrentAutoPoint > 0) TempPoint = FP->CurrentPetPoint / CurrentAutoPoint;
  if (SOS == nullptr || !(SOS->AutoMinionLab > 0)) return;
  for (int k = 0; k < kLabCount; ++k) {
    const Row& r = RowOf(static_cast<LabId>(k));
    if (this->*r.autoFlag != 1) continue;
    const double share = r.food ? TempFood : TempPoint;
    this->*r.assigned += share;
    (r.food ? FP->CurrentPetFood : FP->CurrentPetPoint) -= share;
  }
}

void MinionLab::AttackAdd() { Add(LabId::Attack); }
void MinionLab::AttackLower() { Lower(LabId::Attack); }
void MinionLab::DefenseAdd() { Add(LabId::Defense); }
void MinionLab::DefenseLower() { Lower(LabId::Defense); }
void MinionLab::CritDmgAdd() { Add(LabId::CritDmg); }
void MinionLab::CritDmgLower() { Lower(LabId::CritDmg); }
void MinionLab::SpeedAdd() { Add(LabId::Speed); }
void MinionLab::SpeedLower() { Lower(LabId::Speed); }
void MinionLab::AdvExpAdd() { Add(LabId::AdvExp); }
void MinionLab::AdvExpLower() { Lower(LabId::AdvExp); }
void MinionLab::DropAdd() { Add(LabId::Drop); }
void MinionLab::DropLower() { Lower(LabId::Drop); }
void MinionLab::RarityAdd() { Add(LabId::Rarity); }
void MinionLab::RarityLower() { Lower(LabId::Rarity); }
void MinionLab::RespawnAdd() { Add(LabId::Respawn); }
void MinionLab::RespawnLower() { Lower(LabId::Respawn); }
void MinionLab::AutoAtkOnOff() { AutoOnOff(LabId::Attack); }
void MinionLab::AutoDefOnOff() { AutoOnOff(LabId::Defense); }
void MinionLab::AutoCritOnOff() { AutoOnOff(LabId::CritDmg); }
void MinionLab::AutoSpeedOnOff() { AutoOnOff(LabId::Speed); }
void MinionLab::AutoExpOnOff() { AutoOnOff(LabId::AdvExp); }
void MinionLab::AutoDropOnOff() { AutoOnOff(LabId::Drop); }
void MinionLab::AutoRarityOnOff() { AutoOnOff(LabId::Rarity); }
void MinionLab::AutoRespawnOnOff() { AutoOnOff(LabId::Respawn); }

// ---- display -------------------------------------------------------------------------------------------------

void MinionLab::FillDisplay(MinionLabDisplay& out) const {
  const int nf = GM != nullptr ? GM->NumberFormat : StringUtils::DefaultNumberFormat;
  auto shortText = [nf](double v) { return StringUtils::ToShortString(v, 9, 3, nf); };
  for (int k = 0; k < kLabCount; ++k) {
    const auto lab = static_cast<LabId>(k);
    const Row& r = RowOf(lab);
    // The food labs' bars show the countdown left; the point labs' are set by their steps.
    out.slider[k] = r.food ? static_cast<float>(this->*r.timeOrExp / r.step) : sliders_[k];
    out.amountText[k] = shortText(this->*r.assigned);
    out.levelText[k] = shortText(this->*r.level);
    out.autoOffShown[k] = this->*r.autoFlag == 0;
    out.canAdd[k] = CanAdd(lab);
    out.canLower[k] = CanLower(lab);
    // The reason is left empty while the button works, as WhyNot assumes that the test failed.
    out.addWhy[k] = out.canAdd[k] ? std::string_view() : WhyNot(lab, true);
    out.lowerWhy[k] = out.canLower[k] ? std::string_view() : WhyNot(lab, false);
  }
  const double food = FP != nullptr ? FP->CurrentPetFood : 0, point = FP != nullptr ? FP->CurrentPetPoint : 0;
  // The brackets show slots in use over slots owned, as in (1/2).
  out.currentFood =
      shortText(food) + " (" + std::to_string(FoodChargeCurrent) + "/" + std::to_string(FoodChargeMax) + ")";
  out.currentPoint =
      shortText(point) + " (" + std::to_string(PointChargeCurrent) + "/" + std::to_string(PointChargeMax) + ")";
  out.autoOnOffShown = SOS != nullptr && SOS->AutoMinionLab > 0;
}

}  // namespace vork
