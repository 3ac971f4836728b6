// BoostAll: the all-boost. Its demons join the permanent demons of several features (P); each frame P
// becomes a mana, a stats and an income output, a fifth as strong per demon as the own boosts and without
// the trade factor (neutral in challenge 14).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "economy/DemonBoostRows.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class Meditation;

class BoostAll : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // start values; binds the row of the demons tab
  void Update(float deltaTime) override;                // P and the outputs

  void ClickBoostAllAdd();
  void ClickBoostAllLower();
  // Reincarnation: no demons, the three percentages back to 100.
  void ResetForNewLife() {
    BoostAllCurrentSlaves = BoostManaPower = 0;
    BoostManaPower100 = BoostStatsPower = BoostIncomePower = 100;
  }

  // Set in the scene.
  GameManager* GM = nullptr;
  Meditation* MED = nullptr;

  // Saved.
  double BoostAllCurrentSlaves = 0;
  double BoostManaPower = 0;
  double BoostManaPower100 = 100;
  double BoostStatsPower = 100;
  double BoostIncomePower = 100;
  double BoostPermaBonus = 0;
  double BoostPermaSlave = 0;

 private:
  DemonBoostRows rows_;
};

}  // namespace vork
