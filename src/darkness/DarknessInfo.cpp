/*
 * Builds the title and description for whatever counter or slot is picked, and triggers the tab's
 * write each frame. A builder first records its selection in DarknessMain, then computes the gain
 * per second and the time left from the same fields the ticks change, and hands the figures to
 * DarknessTexts for wording. DarknessMain calls the slot builders back from its ticks while that
 * slot is selected, so their formulas must stay in step with the ticks' own.
 */
#include "darkness/DarknessInfo.h"

#include <algorithm>

#include "core/GameManager.h"
#include "darkness/DarknessMain.h"
#include "darkness/DarknessShop.h"
#include "darkness/DarknessTexts.h"
#include "game/registry/GameSceneManagers.h"

namespace vork {

using darkness::AGSlot;
using darkness::BHSlot;
using darkness::LabSlot;
namespace T = DarknessTexts;

void DarknessInfo::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  DAM = m.Get<DarknessMain>();
  DAS = m.Get<DarknessShop>();
  wired_ = true;
}

void DarknessInfo::Update(float /*deltaTime*/) {
  if (!wired_) return;
  if (DAM->Shown(&DarknessMain::CloningLabWindow) || DAM->Shown(&DarknessMain::AntigravityWindow) ||
      DAM->Shown(&DarknessMain::BlackHoleWindow)) {
    // The time to the cap moves with the refill clock and no slot tick rewrites this text, so it
    // is rebuilt here while selected.
    if (DAM->CurrentSelection == darkness::kDarkMatterSelection) ClickDarkMatterRefill();
    Reduction = DAM->CostFactor();
  }
  DAM->WriteTab();
}

// CurrentSelection is left alone, so the caller clears it as CloseAll does; otherwise the selected
// slot's next tick would fill the box again.
void DarknessInfo::ResetBox() {
  CloningLabTitleText.clear();
  CloningLabDescriptionText = T::Fixed("InfoBox");
}

void DarknessInfo::ClickDarkMatterRefill() {
  DAM->CurrentSelection = darkness::kDarkMatterSelection;
  CloningLabTitleText = T::CounterTitle("DarkMatter");
  CloningLabDescriptionText = T::Counter("DarkMatter", DarkMatterToCap());
}

void DarknessInfo::ClickShadow() {
  // Dropping the selection keeps Update and the slot ticks from overwriting this text.
  DAM->CurrentSelection = darkness::kNoSelection;
  CloningLabTitleText = T::CounterTitle("Shadow");
  CloningLabDescriptionText = T::Counter("Shadow", "");
}

void DarknessInfo::ClickBabyShadow() {
  DAM->CurrentSelection = darkness::kNoSelection;
  CloningLabTitleText = T::CounterTitle("BabyShadow");
  CloningLabDescriptionText = T::Counter("BabyShadow", "");
}

void DarknessInfo::Lab(LabSlot s) {
  const darkness::LabRow& row = darkness::RowOf(s);
  const DarknessMain& m = *DAM;
  DAM->CurrentSelection = row.selection;
  CloningLabTitleText = T::Title(row);
  const double invested = m.At(row.invested);
  // The pool's total includes units invested elsewhere, so the estimate for an empty slot assumes
  // everything is moved into it.
  const double all = row.pool == darkness::LabPool::Shadow ? GM->TotalShadow : m.TotalBabyShadow;
  T::LabFigures f;
  f.gain = m.LabRate(s, invested, 1);
  // The floor keeps the divisor in DarknessTimeleft above zero: with no baby shadows LabRate gives
  // 2^0 - 1 = 0.
  const double most = std::max(0.01, m.LabRate(s, all, 1));
  f.exp = m.At(row.exp);
  f.required = m.At(row.required);
  switch (s) {
    case LabSlot::BabyCreation: break;
    // These amounts mirror what LabTick grants for one level, so a change there belongs here too.
    case LabSlot::CapCreation: f.amount = m.DarkMatterCapCreation + 10; break;
    case LabSlot::RefillCreation: f.amount = m.DarkMatterRefillIncrease; break;
    case LabSlot::CapBoost: f.amount = m.DarkMatterCapIncrease; break;
    case LabSlot::AntigravityBoost:
      f.amount = 1;  // the first sentence always states one level's percent
      f.bonus = m.AntiGravityBoost * 100;
      break;
  }
  f.timeLeft = DarknessTimeleft(invested, f.required, f.exp, f.gain, most);
  CloningLabDescriptionText = T::Lab(row, f, GM->NumberFormat);
}

void DarknessInfo::AntiGravity(AGSlot s) {
  const darkness::AGRow& row = darkness::RowOf(s);
  const DarknessMain& m = *DAM;
  DAM->CurrentSelection = row.selection;
  CloningLabTitleText = T::Title(row);
  const double k = 1 + 0.25 * DAS->AntigravityDABoost;
  const double invested = m.At(row.invested);
  // AGTick adds a tenth of this ten times a second, so the factor 0.1 drops out and the gain is
  // per second.
  const double gain = invested * m.AntigravityBonus * k;
  const double most = std::max(1.0, m.TotalDarkMatter * m.AntigravityBonus * k);
  const std::string left = DarknessTimeleft(invested, m.At(row.required), m.At(row.exp), gain, most);
  CloningLabDescriptionText = T::AntiGravity(row, m.At(row.level), gain, left, GM->NumberFormat);
}

void DarknessInfo::BlackHole(BHSlot s) {
  const darkness::BHRow& row = darkness::RowOf(s);
  const DarknessMain& m = *DAM;
  DAM->CurrentSelection = row.selection;
  CloningLabTitleText = T::Title(row);
  // The factor is computed afresh because Reduction is refreshed only while one of the darkness
  // windows shows.
  const double R = m.CostFactor();
  const double invested = m.At(row.invested);
  const double most = std::max(1.0, m.TotalDarkMatter);
  const std::string left = DarknessTimeleft(invested, R * m.At(row.requiredExp), m.At(row.exp), invested, most);
  CloningLabDescriptionText =
      T::BlackHole(row, R * m.At(row.requiredCap), m.At(row.level), invested, left, GM->NumberFormat);
}

std::string DarknessInfo::DarknessTimeleft(double QtyInvested, double ExpTarget, double ExpCurrent, double ExpSeconds,
                                           double ExpSecondsMax) const {
  // With a target of 1,000, 400 held and nothing invested, a best rate of 20 gives 600 / 20 = 30
  // seconds.
  const double rate = QtyInvested > 0 ? ExpSeconds : ExpSecondsMax;
  return T::TimeLeft((ExpTarget - ExpCurrent) / rate);
}

std::string DarknessInfo::DarkMatterToCap() const {
  return T::ToCap(DAM->TotalDarkMatter, DAM->DarkMatterCap, DAM->DarkMatterRefill, DAM->DarkMatterRefillTimerCurrent);
}

}  // namespace vork
