// ExportReward (save system): the reward for exporting the save, 500 souls whenever its countdown has run
// out; each claim adds 23 hours to the countdown, which the offline pass lowers with no floor, so a long
// absence allows several claims in a row. Its row is in the save box: the countdown and the claim button.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Component.h"

namespace vork {

class GameManager;
struct GameSceneManagers;
namespace SaveBoxPanel {
class RewardBinding;
}

class ExportReward : public platform::Component {
 public:
  static constexpr std::int32_t kCooldownSeconds = 82800;  // 23 hours
  static constexpr double kRewardSouls = 500;

  void SetSceneReferences(const GameSceneManagers& m);
  void Start() override;                  // the one-second countdown; binds the save box's row
  void Update(float deltaTime) override;  // writes the row while the save box shows

  void SecToExport();  // one second of the countdown, not below 0
  // The countdown has run out: a claim pays. The claim button is drawn disabled while it has not.
  bool Claimable() const { return SecToNextReward <= 0 && gm_ != nullptr; }
  bool ClaimExportReward();  // 500 souls when Claimable; false (nothing) otherwise
  void ExportRewardToolTip() {}
  void CloseExportRewardToolTip() {}

  // Saved.
  std::int32_t SecToNextReward = 0;

 private:
  GameManager* gm_ = nullptr;
  std::shared_ptr<const SaveBoxPanel::RewardBinding> screen_;
};

}  // namespace vork
