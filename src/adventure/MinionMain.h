// MinionMain (adventure minion and world bosses): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class FightAction;

class MinionMain : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  static MinionMain* i();                               // the scene's MinionMain, made on first use when there is none

  FightAction* FA = nullptr;  // the adventure fight, set in the scene

  // Saved.
  double PetCurrentHealth = 0;
  double PetMaxHealth = 0;
  double PetCriticalChance = 0;
  double PetCriticalDamage = 0;
  double PetDoubleChance = 0;
  double PetEvadeChance = 0;
  double PetDropChance = 0;
  double PetTotalExp = 0;
  double PetExpToLevel = 0;
  double PetCurrentExp = 0;
  double PetAttackSpeed = 0;

  // Not saved: the equipped items' sums, additive percentages (0 without gear), recomputed on every slot change.
  double PullGoldDrop = 0;
  double PullExpGain = 0;
  double PullTrainingBonus = 0;
  double PullDungeonDamage = 0;

  // Damage, defense and level are held with a fixed offset so the shown number never sits in memory;
  // every reader and writer, the save record included, goes through these accessors.
  static constexpr double kHeldOffset = 131072.0;
  double PetDamage() const { return petDamage_ - kHeldOffset; }
  void SetPetDamage(double value) { petDamage_ = value + kHeldOffset; }
  double PetDefense() const { return petDefense_ - kHeldOffset; }
  void SetPetDefense(double value) { petDefense_ = value + kHeldOffset; }
  double PetLevel() const { return petLevel_ - kHeldOffset; }
  void SetPetLevel(double value) { petLevel_ = value + kHeldOffset; }

 private:
  double petDamage_ = kHeldOffset;
  double petDefense_ = kHeldOffset;
  double petLevel_ = kHeldOffset;
};

}  // namespace vork
