// A headless game scene for the offline pass's tests: the pass is called directly with a span, as the save
// manager's hand-over calls it, between two frames.
#pragma once

#include <cstdint>
#include <string>

#include "../support/HeadlessScene.h"
#include "offline/OfflineSections.h"

namespace vork::test {

struct OfflineScene : HeadlessScene {
  explicit OfflineScene(bool withScreen = false) : HeadlessScene(SceneOptions{.withScreen = withScreen}) {
    tsc = m.Get<TimeSpanComponent>();
  }
  // One offline pass over `seconds` away; the report it wrote.
  const std::string& Pass(double seconds) {
    tsc->TimeAway(seconds);
    return tsc->OfflineText;
  }
  // A pass for calling one step or section by itself, writing into a report of the scene's own. The pots'
  // averaged factors start at 1, as the pass's frame sets them.
  OfflinePass PassOf(double seconds) {
    SoulShop& sos = *gm->SS;
    sos.SoulManaTimeBonusb = sos.SoulRewardTimeBonusb = sos.SoulYogaTimeBonusb = sos.SoulGatheringTimeBonusb = 1;
    sos.SoulSlimesTimeBonusb = sos.SoulPerksTimeBonusb = sos.SoulClassesTimeBonusb = sos.SoulSynergyTimeBonusb = 1;
    tsc->Timeoffline = seconds;
    return OfflinePass{*tsc, *gm, seconds, report};
  }
  // Every factor of the dungeon bonus multiplier off its start, each a different value; their product.
  double RaiseDungeonMultiplier() {
    gm->PTO->AdventureSaveLevel = 2;               // 1.1
    gm->POM->PowerV2DungeonBonusesPermanent = 50;  // 1.5
    gm->SYM->Layer13Bonus = 0.13;                  // 1.13
    gm->AB->ABDungeonBonuses = 0.2;                // 1.2
    gm->DAM->DungeonBonusAGLevel = 1;              // 1.05
    gm->CM->SRow3Buffb = 0.3;                      // 1.3 (the averaged buff; the live one stays at its start)
    gm->CM->SRow3Perma = 0.35;                     // 1.35
    gm->CLM->CultistDungeonBonusBonus = 0.4;       // 1.4
    gm->TRM->RomosDungeonBonusesLevel = 4;         // 1.0025^4
    return 1.1 * 1.5 * 1.13 * 1.2 * 1.05 * 1.3 * 1.35 * 1.4 * 1.0100375625390625;
  }
  bool Has(const std::string& text) const { return tsc->OfflineText.find(text) != std::string::npos; }

  TimeSpanComponent* tsc = nullptr;
  std::string report;
};

}  // namespace vork::test
