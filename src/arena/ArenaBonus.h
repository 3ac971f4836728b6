// ArenaBonus (arena): the eighteen milestone bonuses of the arena level, plain fractions that about thirty
// features multiply by (1 + value). Recomputed at every arena level gained and when the bonus window opens;
// in between they keep their last (saved) values.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace vork {

class GameManager;
struct GameSceneManagers;

class ArenaBonus : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;

  // Every bonus whose milestone the arena level reached, from that level; the others stay as they are.
  void CurrentArenaBonuses();
  // The bonus window's text (BonusText).
  void ArenaBonusDisplay();
  static std::string BonusTextAt(std::int32_t level, int numberFormat);

  std::string BonusText;  // not saved

 private:
  GameManager* GM = nullptr;
  bool wired_ = false;

 public:
  // Saved.
  double ABRefillBonus = 0;
  double ABPowerBonus = 0;
  double ABEssenceBonus = 0;
  double ABPerksBonus = 0;
  double ABTrainingExpBonus = 0;
  double ABClassesExpBonus = 0;
  double ABReincBonus = 0;
  double ABDEBonus = 0;
  double ABGatherResBonus = 0;
  double ABSynergyExpBonus = 0;
  double ABArenaDmgBonus = 0;
  double ABSlimesEssenceBonus = 0;
  double ABDemonsBonuses = 0;
  double ABConjuringBonuses = 0;
  double ABDungeonBonuses = 0;
  double ABGeneratorBonuses = 0;
  double ABSlimesBonuses = 0;
  double ABAlchemyBonuses = 0;
};

}  // namespace vork
