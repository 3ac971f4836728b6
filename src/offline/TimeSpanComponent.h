// TimeSpanComponent (offline progress): the offline pass over the time the player was away. For now it is the
// hand-over point only: it registers itself as the save manager's timeSpan, keeps the report panel's shown
// flag and ends each pass as the save system expects (the load is over, the save buttons usable again).
// The features' own offline steps plug into Advance when offline progress lands.
#pragma once

#include <functional>

#include "platform/Component.h"

namespace vork {

class SaveManager;
struct GameSceneManagers;

class TimeSpanComponent : public platform::Component {
 public:
  static constexpr double kMaxSeconds = 30.0 * 24 * 3600;  // the pass covers at most 30 days

  void SetSceneReferences(const GameSceneManagers& m);
  void Start() override;  // registers the pass as SaveManager::timeSpan

  // One offline pass over `seconds` away (capped at 30 days).
  void TimeAway(double seconds);

  void ShowReport();  // the report panel: shown, blocking input (the snapshot reader's first step)
  void HideReport();
  bool ReportShown() const { return offlineGainShown_; }

  std::function<void(double seconds)> Advance;  // the features' offline steps, in order
  double LastSeconds = -1;                      // the span of the last pass, after the cap
  int Passes = 0;

 private:
  SaveManager* saves_ = nullptr;
  bool offlineGainShown_ = false;
};

}  // namespace vork
