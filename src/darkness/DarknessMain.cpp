/*
 * Runs the darkness feature: timed progress of its slots, moves between the pools and the slots,
 * and the windows that show them. Update feeds three clocks whose steps tick the slots with
 * something invested; the tables in DarknessTables say which fields a slot uses, and At resolves
 * them. Levels change shared state that later ticks read, such as the dark matter cap, the refill
 * and the anti-gravity boost, so the order of steps matters. FillDisplay gathers the texts and
 * DarknessInfo's Update then has WriteTab send them to the panel. SetSceneReferences must come
 * before Start and Update, which otherwise do nothing.
 */
#include "darkness/DarknessMain.h"

#include <algorithm>
#include <cmath>

#include "battle/Dungeon.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "darkness/DarknessInfo.h"
#include "darkness/DarknessPanel.h"
#include "darkness/DarknessShop.h"
#include "darkness/DarknessTexts.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"
#include "shops/TrophyMain.h"

namespace vork {

using darkness::AGSlot;
using darkness::BHSlot;
using darkness::LabSlot;

namespace {

// The clocks' thresholds, compared as floats: a catch-up step stands for 900 normal ones.
constexpr float kLabCatchUp = 900, kLabStep = 1;
// Slots step ten times a second, so 90 seconds hold 900 steps, just as 900 one-second steps do for
// the lab.
constexpr float kSlotCatchUp = 90, kSlotStep = 0.1f;
// This must equal catch-up threshold divided by normal step for both clocks; changing one of them
// alone would credit time away at the wrong rate.
constexpr double kCatchUpSpeed = 900;
constexpr double kMostAwaySeconds = 2592000;  // 30 days
constexpr int kMostLevelsPerTick = 50;

// Moves `amount` (already rounded) from `source` to `target`, or all the source holds (rounded) when it holds
// less; returns what moved. A source at or below 0 gives nothing: a pool in debt is never turned into a slot's
// gift.
double Move(double& source, double& target, double amount) {
  // The negated test also stops a NaN amount.
  if (!(amount > 0)) return 0;
  // The comparison uses the rounded source: 9.6 counts as 10, so moving 10 leaves -0.4. In the
  // other direction, asking 20 of a source of 10.4 moves 10 and sets the source to 0, dropping the
  // fraction.
  const double have = cs::Round(source);
  if (have >= amount) {
    target += amount;
    source -= amount;
    return amount;
  }
  if (!(have > 0)) return 0;
  target += have;
  source = 0;
  return have;
}

}  // namespace

DarknessMain::DarknessMain() {
  // A new game's values where zero would not do.
  DarkMatterCapIncrease = 1;
  DarkMatterRefillIncrease = 1;
  // Counted in seconds, since a normal lab step adds 1 to the refill clock once a second.
  DarkMatterRefillTimer = 120;
  AntigravityBonus = 1;
  for (const darkness::LabRow& r : darkness::LabRows()) At(r.required) = r.startRequired;
  // The same value AGTick's formula k * level + 100 * k gives at level 0.
  for (const darkness::AGRow& r : darkness::AGRows()) At(r.required) = 100 * r.k;
  for (const darkness::BHRow& r : darkness::BHRows()) {
    // BHTick's formulas reduce to E and C at level 0, so the start values agree with them.
    At(r.requiredExp) = r.E;
    At(r.requiredCap) = r.C;
  }
}

DarknessMain::~DarknessMain() = default;

void DarknessMain::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  DG = m.Get<Dungeon>();
  TM = m.Get<TrophyMain>();
  DAS = m.Get<DarknessShop>();
  DAI = m.Get<DarknessInfo>();
  OCF = m.Get<OpenCloseFeature>();
  wired_ = true;
}

// Leaves the covers, the info box and the shop in the state CloseAll would give them, then
// connects the tab's controls.
void DarknessMain::Start() {
  if (!wired_) return;
  OCF->Calls.DarknessMain.OpenCloningLab = platform::WeakCall(this, &DarknessMain::OpenCloningLab);
  CheckUnlock();
  DAI->ResetBox();
  DAS->ResetWindow();
  BindTab();
}

// The wired_ test comes first because GM is not set before SetSceneReferences.
bool DarknessMain::Unlocked() const { return wired_ && StageReached(GM->PetStage); }

// Nothing is granted here: the time is only added to the clocks, and Update spends it over the
// next frames. An hour gives the lab 3600 / 900 = 4 catch-up steps and the slots 3600 / 90 = 40,
// one a frame. While the feature is locked the time is dropped.
void DarknessMain::AddTimeAway(double seconds) {
  if (!Unlocked()) return;
  const float away = static_cast<float>(std::min(kMostAwaySeconds, seconds));
  CloningLabTick += away;
  AntiGravityTick += away;
  BlackHoleTick += away;
}

// ---- the frame -------------------------------------------------------------------------------------------------

void DarknessMain::Update(float deltaTime) {
  if (!wired_) return;
  RecountBHLevels();  // so a loaded game's weight is the levels' sum from its first frame
  if (!Unlocked()) return;
  // Each clock takes at most one step a frame and keeps the rest: at 1800.5 the lab runs a
  // catch-up step in this frame and another in the next, leaving 0.5 or a little more for normal
  // steps.
  CloningLabTick += deltaTime;
  if (CloningLabTick >= kLabCatchUp) {
    CloningLabTick -= kLabCatchUp;
    LabStep(kCatchUpSpeed);
  } else if (CloningLabTick >= kLabStep) {
    CloningLabTick -= kLabStep;
    LabStep(1);
  }
  // The lab runs before the slots, so an antigravity boost level gained in this frame already
  // counts in AntiGravityStep.
  AntiGravityTick += deltaTime;
  if (AntiGravityTick >= kSlotCatchUp) {
    AntiGravityTick -= kSlotCatchUp;
    AntiGravityStep(kCatchUpSpeed);
  } else if (AntiGravityTick >= kSlotStep) {
    AntiGravityTick -= kSlotStep;
    AntiGravityStep(1);
  }
  BlackHoleTick += deltaTime;
  if (BlackHoleTick >= kSlotCatchUp) {
    BlackHoleTick -= kSlotCatchUp;
    BlackHoleStep(kCatchUpSpeed);
  } else if (BlackHoleTick >= kSlotStep) {
    BlackHoleTick -= kSlotStep;
    BlackHoleStep(1);
  }
  RefillLevelCheck();
  // Only the texts are prepared here; the write to the panel comes through DarknessInfo's Update.
  if (TabShown()) FillDisplay();
}

// Each gate is read just before its tick: a level granted earlier in the step counts at once.
void DarknessMain::LabStep(double speed) {
  // Both increases are derived from the trophies at each lab step, so whatever was stored in them
  // is replaced before the ticks use it. Bonuses of 2 and 1 give 1 + 2 + 3 * 1 = 6.
  DarkMatterRefillIncrease = DarkMatterCapIncrease = 1 + TM->Darkmatter100Bonus + 3 * TM->Darkmatter300Bonus;
  // The gates test rounded amounts, so a leftover fraction such as 0.4 does not keep a slot
  // running.
  if (cs::Round(BabyCreationCurrentShadow) > 0) BabyCreationTick(speed);
  if (cs::Round(DarkMatterCreationCurrentShadow) > 0) DarkMatterCapCreationTick(speed);
  if (cs::Round(BabyDarkMatterRefillCurrentBaby) > 0) BabyRefillCreation(speed);
  if (cs::Round(BabyDarkMatterCapCurrentBaby) > 0) BabyCapCreation(speed);
  if (cs::Round(BabyAntigravityBoostCurrentBaby) > 0) BabyAntigravityBoostCreation(speed);
  // Unlike the ticks above, this one depends on the refill size and not on an investment; running
  // last, it uses a refill level gained in this same step.
  if (cs::Round(DarkMatterRefill) > 0) DarkMatterRefillTick(speed);
}

void DarknessMain::AntiGravityStep(double speed) {
  // The bonus is a multiplier, so a boost of 0.25 becomes 1.25. It is set before the loop because
  // AGTick reads it for each slot.
  AntigravityBonus = AntiGravityBoost + 1;
  for (const darkness::AGRow& r : darkness::AGRows()) {
    if (cs::Round(At(r.invested)) > 0) AGTick(r.slot, speed);
  }
}

// Slots run in table order, and a level gained by one changes CostFactor through TotalBHLevel, so
// later slots in the same step may already pay less.
void DarknessMain::BlackHoleStep(double speed) {
  for (const darkness::BHRow& r : darkness::BHRows()) {
    if (cs::Round(At(r.invested)) > 0) BHTick(r.slot, speed);
  }
}

// One Refill Creation level a frame beside those its tick grants.
void DarknessMain::RefillLevelCheck() {
  // When a catch-up tick leaves more than its fifty levels' worth of experience, the surplus is
  // worked off here frame by frame.
  if (cs::Round(BabyDarkMatterRefillCurrentExp) > cs::Round(BabyDarkMatterRefillRequiredExp)) {
    BabyDarkMatterRefillCurrentExp -= BabyDarkMatterRefillRequiredExp;
    DarkMatterRefill += DarkMatterRefillIncrease;
  }
}

// ---- the cloning lab -------------------------------------------------------------------------------------------

double DarknessMain::LabRate(LabSlot s, double amount, double speed) const {
  // Ticks and the info box share this rate; speed is 1 for experience per second and 900 for a
  // catch-up step.
  const darkness::LabRow& row = darkness::RowOf(s);
  if (row.pool == darkness::LabPool::Shadow) {
    // Before the bonuses, 100 shadows give 1 a second and each 5 more double it: 105 give 2, 95
    // give 0.5. The result is tiny but not zero at 0 shadows, so it is the caller's gate that
    // stops an empty slot.
    const double g = std::pow(2.0, (amount - 100) / 5) * speed * (1 + 0.25 * DAS->ShadowDABoost) *
                     (1 + AntiGravityBoost * (0.05 * TM->AMBoostBaby5Bonus + 0.15 * TM->AMBoostBaby15Bonus));
    return std::max(0.0, g);
  }
  // The - 1 makes an empty slot yield nothing: 10 baby shadows give 1 a second and 20 give 3. A
  // negative amount would turn the rate negative, which the clamp below prevents.
  const double g = (std::pow(2.0, amount / 10) - 1) * speed * (1 + 0.25 * DAS->BabyShadowDABoost);
  return std::max(0.0, g);
}

void DarknessMain::LabTick(LabSlot s, double speed) {
  const darkness::LabRow& row = darkness::RowOf(s);
  double& exp = At(row.exp);
  // Copied before any level is granted, because the branch for BabyCreation replaces the stored
  // requirement and the price paid must be the old one. The due test reads the stored value
  // itself.
  const double required = At(row.required);
  exp += LabRate(s, At(row.invested), speed);
  auto due = [&] { return cs::Round(exp) > cs::Round(At(row.required)); };
  switch (row.levels) {
    case darkness::LabLevels::One:
      if (due()) {
        exp -= required;
        if (s == LabSlot::BabyCreation) {
          BabyCreationLevel = cs::WrapAdd(BabyCreationLevel, 1);
          // A new baby shadow is both free and owned, so the two counters rise together; later
          // moves into slots touch only the free one.
          CurrentBabyShadow += 1;
          TotalBabyShadow += 1;
          // At level 3 this is 1000 * 1.25^3 = 1953.125.
          BabyCreationRequiredExp = 1000 * std::pow(1.25, BabyCreationLevel);
        } else {
          // Any slot marked LabLevels::One other than BabyCreation lands here, so a new table row
          // with that mark needs its own case.
          AntiGravityBoost += 0.01;
        }
      }
      break;
    case darkness::LabLevels::AllAtOnce:
      if (due()) {
        // With 2500 experience and 1000 required, n is 2 and 500 remain; at a cap creation of 5
        // the cap grows by 2 * 15 = 30. Since due has passed, n is at least 1.
        const double n = std::floor(exp / required);
        exp -= n * required;
        DarkMatterCap += n * (DarkMatterCapCreation + 10);
      }
      break;
    case darkness::LabLevels::UpToFifty:
      // The limit bounds the work of one catch-up tick; experience beyond fifty levels stays in
      // the slot for later steps.
      for (int k = 0; k < kMostLevelsPerTick && due(); ++k) {
        exp -= required;
        if (s == LabSlot::RefillCreation) {
          DarkMatterRefill += DarkMatterRefillIncrease;
        } else {
          // This raises what each later CapCreation level adds, not the dark matter cap itself.
          DarkMatterCapCreation += DarkMatterCapIncrease;
        }
      }
      break;
  }
  // The box is rebuilt after the level changes so it shows the new figures, and only for the slot
  // the player is looking at.
  if (CurrentSelection == row.selection && Shown(&DarknessMain::CloningLabWindow)) DAI->Lab(s);
}

void DarknessMain::DarkMatterRefillTick(double speed) {
  const double cap = cs::Round(DarkMatterCap);
  // The total includes invested matter, so investing makes no room for a refill. A full pool also
  // resets the clock, and the next refill then waits a whole period.
  if (cs::Round(TotalDarkMatter) >= cap) {
    DarkMatterRefillTimerCurrent = 0;
    return;
  }
  DarkMatterRefillTimerCurrent += speed;
  const double period = cs::Round(DarkMatterRefillTimer);
  // The comparison is strict: with a period of 120 the first refill comes at 121 and leaves 1 on
  // the clock, after which they come every 120 seconds.
  if (cs::Round(DarkMatterRefillTimerCurrent) <= period) return;
  const double refill = cs::Round(DarkMatterRefill), total = cs::Round(TotalDarkMatter);
  // At a cap of 100, a total of 95 and a refill of 10, only 5 are added.
  const double amount = refill + total > cap ? cap - total : refill;
  CurrentDarkMatter += amount;
  TotalDarkMatter += amount;
  // One period is taken per tick, so after a catch-up step of 900 at a period of 120, 780 remain
  // and the following ticks each give one more refill.
  DarkMatterRefillTimerCurrent -= period;
}

// Rounded here because Move expects a whole amount.
double DarknessMain::TransferAmount() const { return cs::Round(GM->ManaInputBD().ToDouble()); }

void DarknessMain::LabAdd(LabSlot s) {
  const darkness::LabRow& row = darkness::RowOf(s);
  CurrentSelection = row.selection;
  if (row.pool == darkness::LabPool::Shadow) {
    // The Dungeon's counter takes what Move reports, not the amount asked for, so it stays in step
    // when the pool runs short. Baby shadows have no such counter.
    DG->InvestedShadow += Move(GM->CurrentShadow, At(row.invested), TransferAmount());
  } else {
    Move(CurrentBabyShadow, At(row.invested), TransferAmount());
  }
  DAI->Lab(s);
}

void DarknessMain::LabRemove(LabSlot s) {
  const darkness::LabRow& row = darkness::RowOf(s);
  CurrentSelection = row.selection;
  if (row.pool == darkness::LabPool::Shadow) {
    // The mirror of LabAdd: the counter falls by what really left the slot.
    DG->InvestedShadow -= Move(At(row.invested), GM->CurrentShadow, TransferAmount());
  } else {
    Move(At(row.invested), CurrentBabyShadow, TransferAmount());
  }
  DAI->Lab(s);
}

// ---- the anti-gravity slots ------------------------------------------------------------------------------------

void DarknessMain::AGTick(AGSlot s, double speed) {
  const darkness::AGRow& row = darkness::RowOf(s);
  double& exp = At(row.exp);
  double& level = At(row.level);
  // The 0.1 is the length of a step in seconds, so a catch-up step at speed 900 is worth 90
  // seconds of gain.
  const double gain = At(row.invested) * 0.1 * AntigravityBonus * (1 + 0.25 * DAS->AntigravityDABoost) * speed;
  exp += gain > 0 ? gain : 0;
  // One rule a step: the first block the experience passes decides.
  const double E = cs::Round(exp), R = At(row.required), k = row.k;
  // With k = 1 at level 0, R is 100 and the blocks cost 15,000 for 100 levels and 1,500,000 for
  // 10,000. An experience of 20,000 therefore buys 100 levels, leaves 5,000 and sets the
  // requirement to 200.
  const double block10000 = R * 10000 + 500000 * k, block100 = R * 100 + 5000 * k;
  double levels = 0, price = 0;
  if (E > cs::Round(block10000)) {
    levels = 10000, price = block10000;
  } else if (E > cs::Round(block100)) {
    levels = 100, price = block100;
  } else if (E > cs::Round(R)) {
    levels = 1, price = R;
  }
  if (levels > 0) {
    exp -= price;
    level += levels;
    // Derived from the level rather than increased step by step, so it agrees with the constructor
    // and with ResetAntiGravity.
    At(row.required) = k * level + 100 * k;
  }
  if (CurrentSelection == row.selection && Shown(&DarknessMain::AntigravityWindow)) DAI->AntiGravity(s);
}

// TotalDarkMatter is untouched in both directions because it counts free and invested matter
// alike.
void DarknessMain::AGMove(AGSlot s, bool add) {
  const darkness::AGRow& row = darkness::RowOf(s);
  CurrentSelection = row.selection;
  if (add) {
    Move(CurrentDarkMatter, At(row.invested), TransferAmount());
  } else {
    Move(At(row.invested), CurrentDarkMatter, TransferAmount());
  }
  DAI->AntiGravity(s);
}

// ---- the black-hole slots --------------------------------------------------------------------------------------

double DarknessMain::CostFactor() const {
  // Without trophy bonuses the factor is 1. With 100 levels and the first bonus at 1 it is 1 /
  // (100 * 0.005 + 1), about 0.67, so costs shrink but never reach zero.
  return 1 / (TotalBHLevel * (0.005 * TM->BHLvlReduceBHCost1Bonus + 0.015 * TM->BHLvlReduceBHCost3Bonus) + 1);
}

// Summed anew from the slots instead of counted up, so the total cannot drift from their levels.
void DarknessMain::RecountBHLevels() {
  double sum = 0;
  for (const darkness::BHRow& r : darkness::BHRows()) sum += At(r.level);
  TotalBHLevel = sum;
}

void DarknessMain::BHTick(BHSlot s, double speed) {
  const darkness::BHRow& row = darkness::RowOf(s);
  const double f = CostFactor();
  // Fixed once for the tick, so the amount tested, taken from the slot and taken from the totals
  // is the same even though the level changes the factor.
  const double cost = cs::Round(f * At(row.requiredCap));
  double& invested = At(row.invested);
  // A slot holding less than the level's cost gains no experience, which also means the payment
  // below cannot overdraw it by more than rounding.
  if (cs::Round(invested) < cost) return;
  double& exp = At(row.exp);
  const double gain = invested * 0.1 * speed;
  exp += gain > 0 ? gain : 0;
  // Reaching the requirement is enough here, unlike the strict tests of the other slots. With the
  // experience set to 0, even a catch-up step gives at most one level.
  if (cs::Round(exp) >= cs::Round(f * At(row.requiredExp))) {
    exp = 0;  // the surplus is dropped
    invested -= cost;
    // The matter is consumed, not returned: total and cap fall by the same cost, so the room left
    // for refills does not change.
    TotalDarkMatter -= cost;
    DarkMatterCap -= cost;
    const double L = (At(row.level) += 1);
    // The stored values are the full ones, with CostFactor applied when they are read. At level 2
    // the requirement is 1.05^2 * 3 * E, about 3.31 E.
    At(row.requiredExp) = std::pow(1.05, L) * (L * row.E + row.E);
    At(row.requiredCap) = std::pow(1.05, L) * (L * row.C + row.C);
    // Needed before the box below and the next slot ask CostFactor for the new price.
    RecountBHLevels();
  }
  if (CurrentSelection == row.selection && Shown(&DarknessMain::BlackHoleWindow)) DAI->BlackHole(s);
}

void DarknessMain::BHMove(BHSlot s, bool add) {
  const darkness::BHRow& row = darkness::RowOf(s);
  CurrentSelection = row.selection;
  if (add) {
    Move(CurrentDarkMatter, At(row.invested), TransferAmount());
  } else {
    Move(At(row.invested), CurrentDarkMatter, TransferAmount());
  }
  DAI->BlackHole(s);
}

// ---- reincarnation ---------------------------------------------------------------------------------------------

void DarknessMain::ClearDarkMatter() {
  // Free, total and invested matter are cleared together so the total still matches its parts;
  // levels, experience and the cap are kept.
  CurrentDarkMatter = TotalDarkMatter = 0;
  for (const darkness::AGRow& r : darkness::AGRows()) At(r.invested) = 0;
  for (const darkness::BHRow& r : darkness::BHRows()) At(r.invested) = 0;
}

void DarknessMain::ResetAntiGravity(const DarknessShop& shop) {
  for (const darkness::AGRow& r : darkness::AGRows()) {
    At(r.exp) = 0;
    // The shop's keep value counts tenths: 3 keeps 30 percent, so level 50 becomes 15 and the
    // requirement k * 115. At 0 the slot starts over.
    At(r.level) = cs::Round(At(r.level) * (shop.*r.keep * 0.1));
    At(r.required) = r.k * (At(r.level) + 100);
  }
}

// ---- the windows -----------------------------------------------------------------------------------------------

void DarknessMain::CheckUnlock() {
  const double stage = GM->PetStage;
  for (std::size_t i = 0; i < darkness::kAGCount; ++i) {
    const double lock = darkness::AGRows()[i].lockStage;
    // A lock stage of 0 marks a slot without a lock, which never gets a cover.
    display_.agCovers[i] = lock > 0 && stage < lock;
  }
  for (std::size_t i = 0; i < darkness::kBHCount; ++i) display_.bhCovers[i] = stage < darkness::BHRows()[i].lockStage;
}

void DarknessMain::CloseAll() {
  if (!wired_) return;
  // Cleared along with the box, or the selected slot's next tick could put its text back.
  CurrentSelection = darkness::kNoSelection;
  DAI->ResetBox();
  DAS->ResetWindow();
  // Covers are worked out at the start and at window changes, not per frame, so a newly reached
  // stage shows the next time a window opens.
  CheckUnlock();
  CloningLabWindow = AntigravityWindow = BlackHoleWindow = false;
  ShopWindow = UpgradeWindow = TalvekFeederWindow = false;
}

void DarknessMain::OpenCloningLab() {
  CloseAll();
  CloningLabWindow = true;
}
void DarknessMain::OpenAntiGravity() {
  CloseAll();
  AntigravityWindow = true;
}
void DarknessMain::OpenBlackHole() {
  CloseAll();
  BlackHoleWindow = true;
}
// The shop frame stays up behind its pages and opens on the upgrade page, so this ends in the same
// state as OpenUpgrade.
void DarknessMain::OpenShopWindow() {
  CloseAll();
  UpgradeWindow = true;
  ShopWindow = true;
}
void DarknessMain::OpenUpgrade() {
  CloseAll();
  ShopWindow = true;
  UpgradeWindow = true;
}
void DarknessMain::OpenTalvekFeeder() {
  CloseAll();
  ShopWindow = true;
  TalvekFeederWindow = true;
}

bool DarknessMain::TabShown() const { return wired_ && OCF->Shown(TabObject::DarknessFeature); }

// ---- the display -----------------------------------------------------------------------------------------------

void DarknessMain::FillDisplay() {
  const int nf = GM->NumberFormat;
  auto S = [nf](double v) { return DarknessTexts::Short(v, nf); };
  auto slot = [&](DarknessSlotDisplay& d, double invested, double exp, double required) {
    d.invested = S(invested);
    d.exp = S(exp) + "/" + S(required);
    // The bar is a plain ratio and is not clamped; experience waiting for its level can take it
    // above 1.
    d.bar = static_cast<float>(exp / required);
  };
  // At most one of the three is filled, the lab first; texts of the others keep their last values.
  const bool lab = CloningLabWindow, ag = !lab && AntigravityWindow, bh = !lab && !ag && BlackHoleWindow;
  if (lab || ag || bh) {
    // The free shadows can stand below zero, and the player is shown 0 then.
    display_.shadows = S(std::max(0.0, GM->CurrentShadow)) + "/" + S(GM->TotalShadow);
    display_.babyShadows = S(CurrentBabyShadow) + "/" + S(TotalBabyShadow);
    display_.darkMatter = S(CurrentDarkMatter) + "/" + S(DarkMatterCap) + " (+" + S(DarkMatterRefill) + ")";
    display_.refillBar = static_cast<float>(DarkMatterRefillTimerCurrent / DarkMatterRefillTimer);
  }
  if (lab) {
    for (const darkness::LabRow& r : darkness::LabRows()) {
      slot(display_.lab[static_cast<std::size_t>(r.slot)], At(r.invested), At(r.exp), At(r.required));
    }
    display_.refillIncrease =
        DarknessTexts::LabLine(darkness::RowOf(LabSlot::RefillCreation), DarkMatterRefillIncrease, nf);
    display_.capIncrease = DarknessTexts::LabLine(darkness::RowOf(LabSlot::CapBoost), DarkMatterCapIncrease, nf);
    display_.boostIncrease = DarknessTexts::LabLine(darkness::RowOf(LabSlot::AntigravityBoost), 1, nf);
  } else if (ag) {
    for (const darkness::AGRow& r : darkness::AGRows()) {
      DarknessSlotDisplay& d = display_.ag[static_cast<std::size_t>(r.slot)];
      slot(d, At(r.invested), At(r.exp), At(r.required));
      d.level = S(At(r.level));
    }
  } else if (bh) {
    // The stored requirement is uncut, so the factor DarknessInfo keeps is applied to match the
    // target BHTick tests.
    const double reduction = DAI->Reduction;
    for (const darkness::BHRow& r : darkness::BHRows()) {
      DarknessSlotDisplay& d = display_.bh[static_cast<std::size_t>(r.slot)];
      slot(d, At(r.invested), At(r.exp), At(r.requiredExp) * reduction);
      d.level = S(At(r.level));
    }
  } else if (ShopWindow) {
    // Reached only when none of the three slot windows is open, so the shop's balances are not
    // refreshed behind them.
    display_.souls = S(GM->CurrentSoul());
    display_.refill = S(DarkMatterRefill);
  }
}

void DarknessMain::BindTab() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen binding_ stays empty and WriteTab does nothing, while the ticks run as usual.
  if (s == nullptr) return;
  binding_ = std::make_unique<DarknessPanel::Binding>(s->TabBinder(DarknessPanel::kFeature));
  binding_->SetHandlers(
      platform::WeakCall(this, [](DarknessMain& m, DarknessPanel::Action action, int index) { m.Act(action, index); }));
}

// What index means depends on the action: a slot's position in its enum, or the shop item. The
// casts are unchecked, so the panel has to number its controls in enum order.
void DarknessMain::Act(DarknessPanel::Action action, int index) {
  using A = DarknessPanel::Action;
  switch (action) {
    case A::CloningLab: OpenCloningLab(); break;
    case A::AntiGravity: OpenAntiGravity(); break;
    case A::BlackHole: OpenBlackHole(); break;
    case A::Shop: OpenShopWindow(); break;
    case A::Upgrade: OpenUpgrade(); break;
    case A::Feeder: OpenTalvekFeeder(); break;
    case A::DarkMatterCounter: DAI->ClickDarkMatterRefill(); break;
    case A::ShadowCounter: DAI->ClickShadow(); break;
    case A::BabyShadowCounter: DAI->ClickBabyShadow(); break;
    case A::LabInfo: DAI->Lab(static_cast<LabSlot>(index)); break;
    case A::LabAdd: LabAdd(static_cast<LabSlot>(index)); break;
    case A::LabRemove: LabRemove(static_cast<LabSlot>(index)); break;
    case A::AGInfo: DAI->AntiGravity(static_cast<AGSlot>(index)); break;
    case A::AGAdd: AGMove(static_cast<AGSlot>(index), true); break;
    case A::AGRemove: AGMove(static_cast<AGSlot>(index), false); break;
    case A::BHInfo: DAI->BlackHole(static_cast<BHSlot>(index)); break;
    case A::BHAdd: BHMove(static_cast<BHSlot>(index), true); break;
    case A::BHRemove: BHMove(static_cast<BHSlot>(index), false); break;
    case A::ShopItem: DAS->Select(index); break;
    case A::Purchase: DAS->ClickPurchase(); break;
  }
  // Filling and writing at once shows the result of the click without waiting for the next frame.
  if (TabShown()) {
    FillDisplay();
    WriteTab();
  }
}

void DarknessMain::WriteTab() {
  if (binding_ && TabShown()) binding_->Write(*this, *DAI, *DAS);
}

}  // namespace vork
