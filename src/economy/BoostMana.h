// BoostMana: the mana refill and mana power boosts. Each frame their demons become a flat and a percent
// output that the rate derivation reads (with the all-boost's mana outputs); in challenge 14 the outputs are
// neutral.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "economy/DemonBoostRows.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class Meditation;

class BoostMana : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // start values; binds the rows of the demons tab
  void Update(float deltaTime) override;                // the outputs from the demon counts

  // The buttons: the transfer amount between the free demons and the boost.
  void ClickBoostRefillAdd();
  void ClickBoostRefillLower();
  void ClickBoostPowerAdd();
  void ClickBoostPowerLower();
  // Reincarnation: no demons, both percentages back to 100.
  void ResetForNewLife() {
    BoostManaRefillCurrentSlaves = BoostManaRefillPower = BoostManaPowerCurrentSlaves = BoostManaPowerPower = 0;
    BoostManaRefillPower100 = BoostManaPowerPower100 = 100;
  }

  // Set in the scene.
  GameManager* GM = nullptr;
  Meditation* MED = nullptr;

  // Saved.
  double BoostManaRefillCurrentSlaves = 0;
  double BoostManaRefillPower = 0;
  double BoostManaRefillPower100 = 100;
  double BoostManaPowerCurrentSlaves = 0;
  double BoostManaPowerPower = 0;
  double BoostManaPowerPower100 = 100;
  double BoostManaBonus = 0;

 private:
  void WriteRows() const;
  DemonBoostRows rows_;
};

}  // namespace vork
