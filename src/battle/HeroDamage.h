// HeroDamage (stage battle and dungeons): derives the hero's offense, defense and maximum hit points for
// the stage fight every frame from the two training values of the hub and the bonuses of some twenty
// features. The fight's fields are its output; it keeps only the last formula of each stat with the inputs
// it was made from.
#pragma once

#include <cstddef>

#include "game/registry/GameSceneManagers.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class GameManager;

class HeroDamage : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder

  // Start: offense 100, defense 50, maximum hit points 250. Update: Recompute.
  void Start() override;
  void Update(float deltaTime) override;

  // Writes Fighting.PlayerDefenseBD, then PlayerMaxHPBD = 5 × that, then PlayerDamageBD.
  void Recompute();
  // One stat of the current challenge's formula; `offense` picks the offense's sources.
  BigValue Stat(bool offense) const;

 private:
  BigValue FullFormula(bool offense) const;
  BigValue ChallengeFourteen(bool offense) const;

  GameSceneManagers m_;
  GameManager* GM = nullptr;

  // The last formula of each stat (defense, offense) with every input it read, compared bit for bit.
  static constexpr std::size_t kFormulaInputs = 35;
  struct FormulaMemo {
    bool valid = false;
    double in[kFormulaInputs] = {};
    BigValue training, reincarnation, result;
  };
  mutable FormulaMemo formulaMemo_[2];
};

}  // namespace vork
