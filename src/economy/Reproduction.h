// Reproduction: free demons placed in two stages fill progress bars. The first stage (from best stage 50 of
// the life, at most ReproductionMaxSlaves demons) raises the spirit refill and gives Demonist experience at
// each cycle; the second (from best stage 330 once the second portal is beaten) raises the refill a hundred
// times as much, and every 50 of its cycles a baby demon is born while the baby-demon maximum allows.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "economy/DemonPanel.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class SlavePensTown;
class HappisSpell;
class WizzySpell;
class CSTAchievements;
class EventShop;
class PlazaPrestige;
class DailyReward;
class MonsterPop;
class StageReward;
namespace screen {
class GameScreen;
}

class Reproduction : public platform::Component {
 public:
  // The demons tab opens from best stage 8 of the life, never in challenge 14: its opening, its bottom-menu
  // lock and the tutorial's cover (which waits for the tutorial's step 20 as well) ask this.
  static constexpr double kDemonsTabStage = 8;
  static bool DemonsTabUnlocked(double maxStage, int challenge);
  // The second stage opens from pet stage 330 once the second portal is beaten; the baby demons it breeds
  // open their tab and their first four boosts with it.
  static constexpr double kV2PetStage = 330;
  static bool V2Reached(double petStage, std::int32_t dimensionalDead2) {
    return petStage >= kV2PetStage && dimensionalDead2 >= 1;
  }

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // The new-game values and the repeating timer ReproductionTick (every 0.05 s); binds the tab's stages.
  void Start() override;
  void Update(float deltaTime) override;  // the tab's bars and counts while it is open

  // `ticks` 0.05 s ticks one after the other (the timer hands it every tick due in a frame at once).
  // Advance(n) runs n ticks at today's rates in closed form; the offline pass calls it. A frame's few ticks
  // run one at a time: the closed form of many equals them only where every sum is whole.
  void ReproductionTick(std::int64_t ticks = 1) {
    for (std::int64_t t = 0; t < ticks; ++t) Advance(1);
  }
  void Advance(std::int64_t ticks);

  // The buttons: the transfer amount between the free demons and a stage; the first stage also stops at
  // its capacity, and neither adds while closed.
  void ReproductionAdd();
  void ReproductionLower();
  void ReproductionV2Add();
  void ReproductionV2Lower();
  // Whether each of them changes anything; the buttons' look asks the same, and shows why not.
  bool CanAdd() const;
  bool CanLower() const;
  bool CanAddV2() const;
  bool CanLowerV2() const;
  std::string_view WhyNotAdd() const;
  std::string_view WhyNotLower(bool v2) const;
  std::string_view WhyNotAddV2() const;
  // Shows the two stages' locks by their gates (when the tab opens and when the best stages rise).
  void DemonsUnlockUI();
  // Reincarnation: both stages empty, the first one's capacity from the trophies, its cycle back to start.
  void ResetForNewLife();
  // Challenge 12's end: the demons placed in reproduction leave it (given to the caller to return to the
  // hub) and the capacity goes back to the base 5 plus the trophies'.
  double TakePlacedDemons() {
    const double n = ReproductionCurrentSlaves;
    ReproductionCurrentSlaves = 0;
    return n;
  }
  void SetMaxSlaves(double cap) { ReproductionMaxSlaves = cap; }

  // Derived on every use.
  double CycleLengthV1() const;  // L1, progress units
  double CycleLengthV2() const;  // L2
  double SpiritGain() const;     // G: the spirit refill a first-stage cycle adds (floored), a hundredth of V2's
  double ProgressPerTick(double demons) const;
  bool V1Open() const;
  bool V2Open() const;
  // What the first stage's add offers to move: the amount, or the room left where the amount would overfill.
  BigValue AddAmount() const;
  double BabyMaximum() const;  // the baby demons the demons owned allow

  // Set in the scene.
  GameManager* GM = nullptr;
  SlavePensTown* SPT = nullptr;
  HappisSpell* HS = nullptr;
  WizzySpell* WS = nullptr;
  CSTAchievements* CSTA = nullptr;
  EventShop* EVS = nullptr;
  PlazaPrestige* PP = nullptr;
  DailyReward* DLR = nullptr;
  MonsterPop* MP = nullptr;   // the second portal's count
  StageReward* SR = nullptr;  // its milestone refresh

  // Saved.
  double ReproductionCurrentSlaves = 0;
  double ReproductionMaxSlaves = 5;
  double ReproductionTime = 300000;
  double ReproductionCurrentTime = 0;
  double ReproductionV2CurrentSlaves = 0;
  double ReproductionV2Time = 500000000;
  double ReproductionV2CurrentTime = 0;
  double ReproductionMaxBabySlaves = 0;
  std::int32_t NextBabyIn = 50;

 private:
  void GrantDemonistExp(double cycles);
  void AdvanceV2(std::int64_t ticks, double gain);
  void BabyBorn();
  void WriteTab() const;

  screen::GameScreen* screen_ = nullptr;
  std::unique_ptr<DemonPanel::ReproductionPart> tab_;
  bool tabWasOpen_ = false;
};

}  // namespace vork
