#include "economy/PowerTimer.h"

#include "core/OpenCloseFeature.h"

#include <cmath>

#include "classes/ClassesMain.h"
#include "classes/TalentTreeMain.h"
#include "core/GameManager.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/GeneratorPanel.h"
#include "economy/PowerMana.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/Runtime.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"

namespace vork {

void PowerTimer::SetSceneReferences(const GameSceneManagers& m) {
  SOS = m.Get<SoulShop>();
  GM = m.Get<GameManager>();
  wired_ = true;
}

void PowerTimer::Start() {
  // A new game's clocks; a loaded game brings all six fields from its record a second or more later.
  Second = 59;
  V2Second = 43200;
  MaxCharge = 3;
  MaxV2Charge = 3;
  CurrentV2Charge = 3;
  InvokeRepeating("TimePass", 0.05f, 1, [this] { TimePass(); });
  if (!wired_) return;
  if (screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime())) {
    v1Texts_ = std::make_shared<GeneratorPanel::ChargesPart>(s->TabBinder(GeneratorPanel::kFeature), false);
    v2Texts_ = std::make_shared<GeneratorPanel::ChargesPart>(s->TabBinder(GeneratorPanel::kV2Feature), true);
  }
}

double PowerTimer::ChargeCap() const {
  const TrophyMain* tm = GM != nullptr ? GM->TM : nullptr;
  return MaxCharge + (SOS != nullptr ? SOS->SoulGenCharge : 0) +
         (tm != nullptr ? tm->GeneratorCharge1Bonus + tm->GeneratorCharge2Bonus : 0);
}

double PowerTimer::ChargePeriod() const {
  const TrophyMain* tm = GM != nullptr ? GM->TM : nullptr;
  // The soul shop's seconds come off in 32-bit arithmetic, as the shop keeps them.
  const std::int32_t base = cs::WrapSub(21600, SOS != nullptr ? SOS->SoulGenSpeed : 0);
  return static_cast<double>(base) - (tm != nullptr ? tm->GeneratorTime15Bonus : 0) -
         (tm != nullptr ? tm->GeneratorTime45Bonus : 0);
}

double PowerTimer::V2ChargeCap() const {
  const TrophyMain* tm = GM != nullptr ? GM->TM : nullptr;
  return MaxV2Charge + (tm != nullptr ? tm->GenV2Charge2Bonus + tm->GenV2Charge4Bonus : 0);
}

double PowerTimer::V2ChargePeriod() const {
  const TrophyMain* tm = GM != nullptr ? GM->TM : nullptr;
  const double perma = GM != nullptr && GM->CLM != nullptr ? GM->CLM->MachinistPerma : 0;
  const double talent = GM != nullptr && GM->TTM != nullptr ? GM->TTM->MachinistGenV2TimeBonus : 0;
  return (43200 - 3600 * perma - 1800 * (tm != nullptr ? tm->GenV2Time1Bonus : 0) -
          3600 * (tm != nullptr ? tm->GenV2Time2Bonus : 0)) *
         (1 - talent);
}

void PowerTimer::TimePass() {
  // Below the cap the clock runs down and a charge comes each period; at or above it the clock stands at
  // the full period (a count past a lowered cap is kept).
  if (CurrentCharge < ChargeCap()) {
    Second -= 1;
    if (Second < 0) {
      Second += ChargePeriod();
      CurrentCharge += 1;
    }
  } else {
    Second = ChargePeriod();
  }
  if (CurrentV2Charge < V2ChargeCap()) {
    V2Second -= 1;
    if (V2Second < 0) {
      V2Second += V2ChargePeriod();
      CurrentV2Charge += 1;
    }
  } else {
    V2Second = V2ChargePeriod();
  }
}

std::string PowerTimer::Countdown(double s) {
  const double hours = std::floor(s / 3600);
  const double minutes = std::floor(s / 60) - 60 * hours;
  const double seconds = std::floor(s) - 60 * std::floor(s / 60);
  return FormatDouble(hours, "0#") + ":" + FormatDouble(minutes, "0#") + ":" + FormatDouble(seconds, "0#");
}

void PowerTimer::Update(float /*deltaTime*/) {
  // The texts are built for the generator tabs while one of them shows on a screen.
  if (!wired_ || v1Texts_ == nullptr || GM->OCF == nullptr ||
      !(GM->OCF->Shown(TabObject::GeneratorFeature) || GM->OCF->Shown(TabObject::GeneratorV2Feature)))
    return;
  ChargeTimer = "NEXT CHARGE IN\n" + Countdown(Second);
  ChargeCount = "CHARGE AVAILABLE\n" + FormatDouble(CurrentCharge) + " / " + FormatDouble(ChargeCap());
  if (GM->PetStage >= PowerMana::kV2PetStage) {
    ChargeV2Timer = "<color=#FFEF00>NEXT V2 CHARGE IN\n" + Countdown(V2Second) + "</color>";
    ChargeV2Count = "<color=#FFEF00>CHARGE V2 AVAILABLE\n" + FormatDouble(CurrentV2Charge) + " / " +
                    FormatDouble(V2ChargeCap()) + "</color>";
  }
  if (v1Texts_ != nullptr) v1Texts_->Write(ChargeTimer, ChargeCount);
  if (v2Texts_ != nullptr) v2Texts_->Write(ChargeV2Timer, ChargeV2Count);
}

}  // namespace vork
