// AllStats (game core): the statistics screen's value column, fourteen lifetime figures of the player. It is
// rebuilt every frame while the screen is open and left alone while it is closed. The label column beside
// it is content (stats/labels.txt), in the same order.
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "ui/Element.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class OpenCloseFeature;
class RCAchievements;
class OtherAchievements;
class TrainingAchievement;
class AchievementBattle;

class AllStats : public platform::Component {
 public:
  // The fourteen labels, joined as the value column is.
  static std::string LabelColumn();
  // "1 Days 3:05:09": whole days, then hours (not padded), minutes and seconds of t seconds.
  static std::string DurationText(double t);

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // binds the screen's column, when there is one
  void Update(float deltaTime) override;

  std::string ValueColumn() const;  // the fourteen values, an empty line apart
  std::string AllStat;              // the column as last written

  GameManager* GM = nullptr;
  OpenCloseFeature* OCF = nullptr;  // the screen's visibility group is the navigation's StatsFeature
  RCAchievements* RCA = nullptr;
  OtherAchievements* OA = nullptr;
  TrainingAchievement* TA = nullptr;
  AchievementBattle* AB = nullptr;

 private:
  ui::ElementRef column_;
};

}  // namespace vork
