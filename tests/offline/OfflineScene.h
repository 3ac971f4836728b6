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
  bool Has(const std::string& text) const { return tsc->OfflineText.find(text) != std::string::npos; }

  TimeSpanComponent* tsc = nullptr;
  std::string report;
};

}  // namespace vork::test
