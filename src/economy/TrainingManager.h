// TrainingManager (mana, spirit generator and demons): the mage tower. It owns the training modules (built
// from the authored list), the training tick (every TickTime seconds: 1, or 0.02 while the spells tab is
// open) and the modules' add and lower buttons, and writes the spells tab.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/SoulProgress.h"
#include "economy/TrainingDisplay.h"
#include "economy/TrainingObject.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/BigSum.h"
#include "platform/Component.h"
#include "save/format/SaveRecords.h"

namespace vork {

namespace TrainingPanel {
class Binding;
}

class TrainingManager : public platform::Component {
 public:
  static TrainingManager* i();  // the scene's TrainingManager, made on first use when there is none

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder: the modules
  void Start() override;                                // every module set up, the Tick timer, the tab
  void Update(float deltaTime) override;                // the spells tab while it is open

  // Seconds between ticks. Setting another value restarts the Tick timer at that period.
  float TickTime() const { return tickTime_; }
  void SetTickTime(float value);

  // The training tick, `ticks` of them one after the other: power from each module's mana (and its
  // weapon's, for the four fed modules), then the module's update. Nothing happens in the first second of a
  // life (GameManager.Second 0). The timer hands it every tick due in a frame at once.
  void Tick(std::int64_t ticks = 1);

  // The last module of that name, or none.
  TrainingObject* GetModule(std::string_view name);
  // The add and lower buttons: the transfer amount between the hub's mana and every module of that name,
  // whose mana then becomes its goal. Nothing during challenge 10.
  void ClickAdd(std::string_view name);
  void ClickLower(std::string_view name);
  // Whether that press changes anything: mana that moves either way, or a goal that differs from the mana it
  // records (the press records it even when nothing moves). The buttons' look asks the same.
  bool CanAdd(std::string_view name) const;
  bool CanLower(std::string_view name) const;
  // Why it does not, for the hover of the button drawn disabled.
  std::string_view WhyNot(std::string_view name, bool add) const;
  double GetLevels(TrainingType type) const;
  BigValue GetBonuses(TrainingType type) const;  // the modules' values
  void Reset();                                  // reincarnation: every module back to level 0

  // The saved form: one record per module in list order; a load gives each record to every module of
  // its name (records without a module are ignored, later records of a name win).
  std::vector<std::shared_ptr<TrainingData>> Save() const;
  void Load(const std::vector<std::shared_ptr<TrainingData>>& loadData);

  // The module a weapon also feeds on the tick ("Sword" -> "Body"), or "" for the others.
  static std::string_view FedModule(std::string_view weapon);

  std::vector<TrainingObject> trainingTypes;  // the modules, in authored order
  AcceptChallenge* AC = nullptr;
  GameManager* GM = nullptr;

  TrainingDisplay Display;  // the spells tab, filled while it is open

 private:
  void SetGoal(const TrainingObject& module);
  // The goal the module's mana is recorded in, or none (a goal array a damaged save shortened).
  BigValue* GoalOf(const TrainingObject& module) const;
  bool Closed() const;  // no modules, or challenge 10: the buttons do nothing
  bool Acts(std::string_view name, bool add) const;
  // The batch of `ticks` (at most 64), where every module can run all of it alone (PlanKeptTicks): every run
  // taken and the shares added (ShareSpan). False, with nothing changed, otherwise.
  bool TickAllAlone(std::int64_t ticks, double time, double s);
  // The shares of a span's purchases (ShareLevels), where every mover ran the span alone (RunKeptTicks).
  void ShareSpan(int span, double s);
  // ShareSpan's soul grants and level sums in runs of one amount, where every buyer bought every tick alike
  // and the day's cap holds them all; false, with nothing changed, otherwise.
  bool ShareUniformSpan(int span, double cap, SoulProgress::SoulFields& soul, double& strLevels,
                        double& defLevels) const;
  void BindTab();
  bool TabOpen() const;

  float tickTime_ = 1;
  std::vector<int> fed_, fedBy_;  // per module: the module its power also feeds / that feeds it, or -1
  std::vector<BigValue> gain_;    // the tick's: what a module's mana gives
  std::vector<std::size_t> movers_;
  std::vector<char> moving_;           // per module: visited after the first tick (in movers_)
  std::vector<char> alone_;            // per module: runs the later ticks on its own (RunKeptTicks)
  std::vector<std::uint64_t> bought_;  // per mover: the ticks of the span whose level it bought alone
  struct Buyer {
    std::uint64_t bought;    // as bought_
    double soul, soulLimit;  // the soul grant of a purchase, and its thousandth (the day's count)
    double levels, gained;
    BigValue gainedBD;
    bool attack;
    BigSum::Slot damage, defense;  // gainedBD scaled to the two totals
  };
  std::vector<Buyer> buyers_;                  // ShareSpan's movers that bought, in list order
  std::vector<TrainingObject::KeptRun> runs_;  // TickAllAlone's, per module
  int aloneWait_ = 0;                          // batches left before TickAllAlone is tried again
  // The bonus factors of the last tick, and a number that changes whenever they do.
  TrainingObject::BonusFactor factors_[TrainingObject::kBonusFactors];
  std::size_t factorsUsed_ = 0;
  std::uint64_t factorsVersion_ = 1;
  bool wired_ = false;
  std::shared_ptr<TrainingPanel::Binding> binding_;
};

}  // namespace vork
