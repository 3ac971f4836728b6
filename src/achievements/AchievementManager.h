// AchievementManager (achievements): one manager object of the game scene.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AchievementBattle;
class BattlefieldAchievements;
class CSTAchievements;
class GathCraftAchievement;
class OtherAchievements;
class RCAchievements;
class TrainingAchievement;
class AchievementsWaifu;
class OpenCloseFeature;
namespace AchievementsPanel {
class Binding;
enum class Action : std::uint8_t;
}  // namespace AchievementsPanel

class AchievementManager : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  static AchievementManager* i();  // the scene's AchievementManager, made on first use when there is none
  AchievementManager();
  ~AchievementManager() override;

  // The achievements screen: the hub knows the eight pages, so it writes their tab while it shows.
  void Start() override;
  void Update(float deltaTime) override;
  void ShowPage(int item);  // one of the eight page buttons (item numbers 1 to 8)
  void Select(int number);  // a statistic's entry: its page's display operation
  double LevelOf(int number) const;
  void RewriteLabels();  // after a load: every level label again
  int ShownPage = 1;     // the page the screen shows; the tab opens on the adventure page

  // The eight achievement pages, set in the scene.
  AchievementBattle* AB = nullptr;
  BattlefieldAchievements* BA = nullptr;
  CSTAchievements* CST = nullptr;
  GathCraftAchievement* GCA = nullptr;
  OtherAchievements* OA = nullptr;
  RCAchievements* RC = nullptr;
  TrainingAchievement* TA = nullptr;
  AchievementsWaifu* AW = nullptr;

 private:
  void Act(AchievementsPanel::Action action, int value);
  void WriteTab();
  OpenCloseFeature* OCF = nullptr;
  std::unique_ptr<AchievementsPanel::Binding> binding_;
  bool wired_ = false;
  bool open_ = false;
};

}  // namespace vork
