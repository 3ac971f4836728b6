// ConjuringSpell: the shape the twenty conjuring spells share. Each spell class (AbracaSpell ... LabalaSpell)
// keeps its own named fields, the ones the save record and other features use, and hands the shape a view
// of them; its row of the spell table (SpellTable.h) says what differs. The few real special cases are the
// hooks below, overridden by Abraca, Azam and Labala.
//
// The player moves mana between the hub's current mana and the spell's pool; while the pool holds mana a
// repeating tick (first after 0.05 s, then every 0.02 s) gathers pool × mana power / 50 power, but only while
// the pool covers the level's effective cost; at the threshold the spell gains one level, burns the cost
// from its pool, grows cost and threshold by its laws and pays its bonus, demons and soul progress.
#pragma once

#include <cstdint>
#include <memory>

#include "conjuring/SpellTable.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class SanctuaryTown;
class Dungeon;
class CSTAchievements;
class AchievementBattle;
class OtherAchievements;
class SoulShop;
class AcceptChallenge;
class PlazaTown;
struct SpellRowDisplay;
namespace ConjuringPanel {
class SpellRow;
}

class ConjuringSpell : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // The start values (cost, threshold, counter; pool, power and level stay 0) and the row's two buttons.
  void Start() override;

  // The add and lower buttons: the transfer amount (or all that is left) between the hub's current mana
  // and the pool, then the tick switch. Abraca's differ during the tutorial.
  virtual void ClickAdd();
  virtual void ClickLower();
  // Starts the repeating tick when it is off and the pool holds mana; stops it when it is on and the pool is
  // exactly 0.
  void TickOnOff();
  bool TickOnOffActs() const;  // whether TickOnOff would start or stop the tick now
  // One conjuring step (only the repeating timer calls it).
  void Tick();

  // What a level burns: the raw cost scaled by the sanctuary, the Conjuring dungeon, the conjurer class and
  // challenge 4, factor by factor from left to right.
  BigValue EffectiveCost() const;
  // Open to auto-conjuring's fill and offline conjuring: below its level cap and unlocked (best stage, the
  // experience-shop special or the plaza perk). `forSum` is auto-conjuring's requirement sum, which counts
  // Happis before its stage.
  bool AutomationOpen(bool forSum = false) const;
  // The demons a left-side level pays: the demon market, challenge 3's demons with the spell's own base
  // (whole numbers, added first), the conjurer's and the two trophies', from left to right.
  double LevelDemons() const;
  // Offline conjuring's level, funded by the caller: counted, cost and threshold grown, the reward paid,
  // then the whole pool returned to the current mana. The tick switch is not called.
  void OfflineLevel(const BigValue& e);
  // Reincarnation: pool, power and level 0, the start cost, threshold and counter; a running tick runs on.
  void ResetToStart();

  const SpellInfo& Info() const { return *info_; }
  SpellId Id() const { return info_->id; }
  bool Left() const { return info_->column == SpellColumn::Left; }

  // The spell's own fields, seen through the shape.
  BigValue& Pool() const { return *fields_.pool; }
  bool Lowerable() const;  // the pool holds more than the lower button leaves: it has mana to take back
  BigValue& Threshold() const { return *fields_.threshold; }
  BigValue& Cost() const { return *fields_.cost; }
  BigValue& Power() const { return *fields_.power; }
  double& Level() const { return *fields_.level; }
  double* Counter() const { return fields_.counter; }  // <X>Power, or none
  std::int32_t TickOn() const { return *fields_.tickOn; }

  // Set in the scene. SOS, AC and PTO are read by the left column's reward, AC also by Abraca.
  GameManager* GM = nullptr;
  SanctuaryTown* STW = nullptr;
  Dungeon* DG = nullptr;
  CSTAchievements* CSTA = nullptr;
  AchievementBattle* AB = nullptr;
  OtherAchievements* OA = nullptr;
  SoulShop* SOS = nullptr;
  AcceptChallenge* AC = nullptr;
  PlazaTown* PTO = nullptr;

 protected:
  struct Fields {
    BigValue* pool;
    BigValue* threshold;
    BigValue* cost;
    BigValue* power;
    double* level;
    double* counter;  // null for the spells without <X>Power
    std::int32_t* tickOn;
  };
  // The fields are the derived class's members: only their addresses are taken here.
  ConjuringSpell(SpellId id, Fields fields);

  // The special cases, at their places in a level.
  virtual void AdjustCost(double /*level*/, bool /*offline*/) {}  // after the cost law (Abraca)
  virtual void ClampAfterPayment() {}                             // after the burn (Abraca: total mana)
  virtual void AfterCounter() {}                                  // after the counter's step (Azam)
  virtual void AfterDemons() {}                                   // after the demons (Azam)
  virtual void AfterSoulGrant() {}                                // after the soul progress (Labala)

  // Wizzy and Azam draw their own pool text and slider every frame; the other eighteen are ConjuringUI's.
  void DrawOwnRow(SpellRowDisplay& d);

 private:
  [[gnu::noinline]] void Gather();     // Tick past its short pool: the cover test, the power, the level
  void CountLevel(const BigValue& e);  // the level and the four counters
  void PayFromPool(const BigValue& e);
  void AdvanceLaws(bool offline);  // the new cost and threshold, power back to 0
  void PayReward();                // counter, hub bonus, demons, soul progress
  void BindRow();

  // The tick's derived values and what they were derived from (Tick).
  struct TickMemo {
    bool valid = false;
    BigValue cost, pool, manaPower;
    double sanctuary = 0, dungeon = 0, conjurer = 0, challenge4 = 0;
    BigValue effectiveCost;
    bool covered = false;
    BigValue gain;
  };

  const SpellInfo* info_;
  Fields fields_;
  TickMemo tickMemo_;
  std::shared_ptr<ConjuringPanel::SpellRow> row_;
  bool wired_ = false;
};

}  // namespace vork
