// BabySlavesBoost: baby demons placed in eight boosts fill their bars every 0.02 s; a full bar pays one
// reward into another feature and starts again from 0 (its excess dropped, one reward a tick at most).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "economy/BabyDemonPanel.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class Reproduction;
namespace screen {
class GameScreen;
}

class BabySlavesBoost : public platform::Component {
 public:
  // The baby demons' tab opens with the second reproduction stage, never in challenge 14: its opening and its
  // bottom-menu lock ask this. The second set of four boosts opens from pet stage 650.
  static bool TabUnlocked(double petStage, std::int32_t dimensionalDead2, int challenge);
  static constexpr double kSetTwoPetStage = 650;
  static bool SetTwoUnlocked(double petStage) { return petStage >= kSetTwoPetStage; }

  // The boosts in processing order.
  enum Boost : int {
    HellSpirit,
    DemonicEssence,
    PlazaPerk,
    FishingEndurance,
    GenealogyExp,
    ArenaToken,
    SynergyEssence,
    DumpToken
  };

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // The lengths and maxima and the repeating timer BabyDemonsBoostTick (every 0.02 s); binds the tab.
  void Start() override;
  void Update(float deltaTime) override;  // the eight count texts

  // `ticks` 0.02 s ticks one after the other, with the tab's bars (the timer hands it every tick due in a
  // frame at once). Advance(n) runs n ticks of the eight boosts at today's rates in closed form (no bars);
  // the offline pass calls it.
  void BabyDemonsBoostTick(std::int64_t ticks = 1);
  void Advance(std::int64_t ticks);

  // Progress one tick adds to a boost holding `babies` baby demons.
  double Step(double babies) const;
  // What one completion of a boost pays, applied `completions` times.
  void Pay(Boost boost, double completions);
  // The counts one completion pays (the detail panel shows them too): hell spirit refill, demonic essence,
  // plaza perks, arena tokens, and one kind of synergy energy from that kind's total.
  double HellSpiritGain() const;
  double DemonicEssenceGain() const;
  double PlazaPerkGain() const;
  double ArenaTokenGain() const;
  static double SynergyEnergyGain(double total);

  // The buttons: the transfer amount between the free baby demons and a boost (capped boosts stop at their
  // maximum).
  void BoostAdd(Boost boost);
  void BoostLower(Boost boost);
  // Whether each of them changes anything; the buttons' look asks the same, and shows why not.
  bool CanAdd(Boost boost) const;
  bool CanLower(Boost boost) const;
  std::string_view WhyNot(Boost boost, bool add) const;
  void HellSpiritBoostAdd() { BoostAdd(HellSpirit); }
  void HellSpiritBoostLower() { BoostLower(HellSpirit); }
  void DemonicEssenceBoostAdd() { BoostAdd(DemonicEssence); }
  void DemonicEssenceBoostLower() { BoostLower(DemonicEssence); }
  void PlazaPerkBoostAdd() { BoostAdd(PlazaPerk); }
  void PlazaPerkBoostLower() { BoostLower(PlazaPerk); }
  void FishingEnduranceBoostAdd() { BoostAdd(FishingEndurance); }
  void FishingEnduranceBoostLower() { BoostLower(FishingEndurance); }
  void GenealogyExpBoostAdd() { BoostAdd(GenealogyExp); }
  void GenealogyExpBoostLower() { BoostLower(GenealogyExp); }
  void ArenaTokenBoostAdd() { BoostAdd(ArenaToken); }
  void ArenaTokenBoostLower() { BoostLower(ArenaToken); }
  void SynergyEssenceBoostAdd() { BoostAdd(SynergyEssence); }
  void SynergyEssenceBoostLower() { BoostLower(SynergyEssence); }
  void DumpTokenBoostAdd() { BoostAdd(DumpToken); }
  void DumpTokenBoostLower() { BoostLower(DumpToken); }

  // A boost's fields by its place in the order (M is nullptr for the three boosts without a maximum).
  double& Babies(Boost boost);
  double Babies(Boost boost) const;
  double& Length(Boost boost);
  double& Progress(Boost boost);
  double* Most(Boost boost);
  const double* Most(Boost boost) const;

  // Set in the scene; the other inputs are reached through the hub.
  GameManager* GM = nullptr;
  Reproduction* RPD = nullptr;

  // Not saved: the bars as shown, and the first three bars' flags: a bar that fills in ten ticks or fewer
  // is redrawn once a cycle, on the first tick after its completion.
  std::array<float, BabyDemonPanel::kBoosts> Bars{};
  std::int32_t AntiFlickering = 0;
  std::int32_t AntiFlickering2 = 0;
  std::int32_t AntiFlickering3 = 0;

  // Saved.
  double HellSpiritCurrentBaby = 0;
  double DemonicEssenceCurrentBaby = 0;
  double PlazaPerkCurrentBaby = 0;
  double FishingEnduranceCurrentBaby = 0;
  double FishingEnduranceMaxBaby = 5;
  double GenealogyExpCurrentBaby = 0;
  double GenealogyExpMaxBaby = 5000;
  double ArenaTokenCurrentBaby = 0;
  double ArenaTokenMaxBaby = 10000;
  double SynergyEssenceCurrentBaby = 0;
  double SynergyEssenceMaxBaby = 20000;
  double DumpTokenCurrentBaby = 0;
  double DumpTokenMaxBaby = 20000;
  double HellSpiritBoostTime = 500000;
  double HellSpiritBoostCurrentTime = 0;
  double DemonicEssenceTime = 100000;
  double DemonicEssenceCurrentTime = 0;
  double PlazaPerkTime = 100000;
  double PlazaPerkCurrentTime = 0;
  double FishingEnduranceTime = 100000;
  double FishingEnduranceCurrentTime = 0;
  double GenealogyExpTime = 2000000000;
  double GenealogyExpCurrentTime = 0;
  double ArenaTokenTime = 2500000000;
  double ArenaTokenCurrentTime = 0;
  double SynergyEssenceTime = 5000000000;
  double SynergyEssenceCurrentTime = 0;
  double DumpTokenTime = 500000000;
  double DumpTokenCurrentTime = 0;

 private:
  double AdvanceBoost(Boost boost, std::int64_t ticks);  // returns the completions
  void OneTick();                                        // one tick, with the bars of an open tab
  std::int32_t* Flag(Boost boost);                       // the first three boosts' flags, else nullptr
  void ShowBar(Boost boost, float value);
  bool TabOpen() const;
  // What an add or a lower moves now (an add to a full boost: 0).
  double AddMove(Boost boost) const;
  double LowerMove(Boost boost) const;

  screen::GameScreen* screen_ = nullptr;
  std::vector<BabyDemonPanel::Row> rows_;
};

}  // namespace vork
