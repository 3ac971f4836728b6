// BoostIncome: the experience and gold boosts of the hero's fight. Each frame their demons become percent
// outputs (neutral in challenge 14).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "economy/DemonBoostRows.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class Meditation;

class BoostIncome : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // start values; binds the rows of the demons tab
  void Update(float deltaTime) override;                // the outputs from the demon counts

  void ClickBoostExpAdd();
  void ClickBoostExpLower();
  void ClickBoostGoldAdd();
  void ClickBoostGoldLower();
  // Reincarnation: no demons, both percentages back to 100.
  void ResetForNewLife() {
    BoostExpCurrentSlaves = BoostGoldCurrentSlaves = 0;
    BoostExpPower = BoostGoldPower = 100;
  }

  // Set in the scene.
  GameManager* GM = nullptr;
  Meditation* MED = nullptr;

  // Saved.
  double BoostExpCurrentSlaves = 0;
  double BoostExpPower = 100;
  double BoostGoldCurrentSlaves = 0;
  double BoostGoldPower = 100;
  double BoostIncomeBonus = 0;

 private:
  DemonBoostRows rows_;
};

}  // namespace vork
