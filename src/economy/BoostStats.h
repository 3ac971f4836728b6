// BoostStats: the strength and defence boosts of the hero's fight. Each frame their demons become percent
// outputs (neutral in challenge 14), and the hero's hit points are kept at or below their maximum.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "economy/DemonBoostRows.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class Meditation;

class BoostStats : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // start values; binds the rows of the demons tab
  void Update(float deltaTime) override;                // the outputs from the demon counts

  void ClickBoostStrengthAdd();
  void ClickBoostStrengthLower();
  void ClickBoostDefenseAdd();
  // Also sets the hero's maximum hit points from the defence.
  void ClickBoostDefenseLower();
  // Whether that press changes anything: demons to take back, or a maximum that is not 5 x the defence.
  bool CanLowerDefense() const;
  // Reincarnation: no demons, both percentages back to 100.
  void ResetForNewLife() {
    BoostStrengthCurrentSlaves = BoostDefenseCurrentSlaves = 0;
    BoostStrengthPower = BoostDefensePower = 100;
  }

  // Set in the scene.
  GameManager* GM = nullptr;
  Meditation* MED = nullptr;

  // Saved.
  double BoostStrengthCurrentSlaves = 0;
  double BoostStrengthPower = 100;
  double BoostDefenseCurrentSlaves = 0;
  double BoostDefensePower = 100;
  double BoostStatsBonus = 0;

 private:
  // The hero's hit points in the stage fight: the maximum is 5 x the defence after a defence lower, and
  // every frame the current hit points are brought down to the maximum.
  BigValue HeroMaxHealth() const;
  void SetHeroMaxHealth();
  void ClampHeroHealth();
  DemonBoostRows rows_;
};

}  // namespace vork
