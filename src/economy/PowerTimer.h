// PowerTimer (mana, spirit generator and demons): the generator's charges. A release costs one charge (V1)
// or one V2 charge; each kind refills by one per period on a clock that ticks once a second and stands at
// the full period while the count is at its cap. The caps and periods are derived on every use.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <memory>
#include <string>

#include "game/registry/GameSceneManagers.h"
#include "platform/Component.h"

namespace vork {

class GameManager;
class SoulShop;
namespace GeneratorPanel {
class ChargesPart;
}

class PowerTimer : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the new game's clocks, then TimePass every second
  void Update(float deltaTime) override;                // the four texts

  void TimePass();  // one second of both clocks

  // Cap and period (seconds) of each kind: the base cap 3 and the bonuses of the soul shop, the trophy
  // shop, the machinist class and its talent.
  double ChargeCap() const;
  double ChargePeriod() const;
  double V2ChargeCap() const;
  double V2ChargePeriod() const;

  // The running countdowns shortened at once by a purchase (the soul shop's Generator Speed, the trophy
  // shop's V2 timer trophies); a negative result completes the charge at the next second.
  void ShortenChargeCountdown(double seconds) { Second -= seconds; }
  void ShortenV2Countdown(double seconds) { V2Second -= seconds; }

  // "01:02:05": hours, minutes and seconds of a countdown, two digits at least.
  static std::string Countdown(double seconds);

  // Saved.
  double Second = 0;    // saved as GeneratorSecond
  double V2Second = 0;  // saved as GeneratorV2Second
  double MaxCharge = 0;
  double MaxV2Charge = 0;
  double CurrentCharge = 0;
  double CurrentV2Charge = 0;

  SoulShop* SOS = nullptr;
  GameManager* GM = nullptr;

  // The texts, written every frame (the V2 two only from stage 380).
  std::string ChargeTimer, ChargeCount, ChargeV2Timer, ChargeV2Count;

 private:
  bool wired_ = false;
  std::shared_ptr<GeneratorPanel::ChargesPart> v1Texts_, v2Texts_;
};

}  // namespace vork
