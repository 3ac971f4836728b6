// TownBuilding: the shape the fourteen gold-town buildings share. Each building class (HouseTown ...
// FarmTown) keeps its own named fields, the ones the save record and other features read, and hands the shape
// their addresses; its row of the town table (TownTable.h) says what differs.
//
// A level costs the building's current gold price, makes the next one dearer by the row's factor (other
// factors during challenges 12 and 14), adds to the town's achievement counters, does the row's effect and
// grants soul progress. Reincarnation puts every building back to level 0 (ResetForNewLife).
#pragma once

#include <array>
#include <limits>

#include "platform/BigValue.h"
#include "platform/Component.h"
#include "towns/TownTable.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class CSTAchievements;
class AchievementBattle;

class TownBuilding : public platform::Component {
 public:
  static constexpr double kNoCap = std::numeric_limits<double>::infinity();

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the new-game values: start price, level 0, bonus 100

  // One level at most; nothing happens without the gold, at the cap or before the unlock stage.
  void Upgrade();
  bool CanUpgrade() const;
  bool Unlocked() const;  // the best stage has reached the row's unlock stage
  bool BelowCap() const { return Level() < Cap(); }
  // The level cap with the shop items owned now; kNoCap for the buildings without one.
  double Cap() const;
  // The price factor of the next level: the row's, or the challenges' own while 12 or 14 runs.
  double CostFactor() const;
  // The start price times `costFactor`, level 0, the bonus back to 100.
  void ResetForNewLife(double costFactor);

  const TownInfo& Info() const { return *info_; }
  TownId Id() const { return info_->id; }
  BigValue& Cost() const { return *fields_.cost; }
  double& Level() const { return *fields_.level; }
  double* Bonus() const { return fields_.bonus; }  // null for the six buildings without a bonus field

  // Set in the scene.
  GameManager* GM = nullptr;
  CSTAchievements* CSTA = nullptr;
  AchievementBattle* AB = nullptr;

 protected:
  struct Fields {
    BigValue* cost;
    double* level;
    double* bonus;
  };
  // The fields are the derived class's members: only their addresses are taken here.
  TownBuilding(TownId id, Fields fields) : info_(&InfoOf(id)), fields_(fields) {}

  // House and Cottage: the hub value their level sets, written each frame (their Update calls it).
  void WriteHubBonus();

 private:
  void ApplyEffect();  // the row's effect of the level just bought

  const TownInfo* info_;
  Fields fields_;
  bool wired_ = false;
};

// The fourteen buildings of the scene in table order (the hub's references HT ... FAT).
std::array<TownBuilding*, kTownCount> TownsOf(const GameManager& gm);

}  // namespace vork
