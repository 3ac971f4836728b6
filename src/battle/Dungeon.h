// Dungeon (stage battle and dungeons): twelve dungeons that turn shadows into lasting bonuses. Once a second
// every dungeon holding shadows loses hit points (shadows × its damage source × the damage bonus); at zero
// a refresh clears a floor: the bonus grows, the floor refills with a much larger maximum, souls are paid.
// The automatic choice puts every shadow into the dungeon that clears soonest. The twelve are one shape
// driven by the table in Dungeon.cpp (their words: DungeonTexts); the fields keep the game's names, which the
// save record uses.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/DungeonDisplay.h"
#include "core/base/Persisted.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class GameManager;

namespace DungeonPanel {
class Binding;
}

class Dungeon : public platform::Component {
 public:
  // Positions: the index of each dungeon in every per-dungeon array and the order of every step.
  static constexpr int ATTACKDG = 0, MANADG = 1, CONJURINGDG = 2, GOLDEXPDG = 3, SLAVESDG = 4, ESSENCEDG = 5,
                       GATHERINGDG = 6, REINCARNATIONDG = 7, SPIRITDG = 8, BATTLEFIELDDG = 9, FISHINGDG = 10,
                       SLIMESDG = 11;
  static constexpr int kCount = kDungeonCount;
  // The game's HUGE (the C library takes that name): the time of a dungeon left out of the choice or
  // locked, above every time the game's values produce. Kept as it is, not normalised.
  static constexpr BigValue Huge = BigValue::Raw(1, std::numeric_limits<std::int64_t>::max());

  Dungeon();
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder

  // Start: a new game's floors, hit points and bonuses, the repeating AutoDungeon (after 1 s, then every
  // 60 s) and the panel's binding when there is a screen. Update: the clock of damage steps and refreshes.
  void Start() override;
  void Update(float deltaTime) override;

  void AttackDamage();   // the damage step, once a second
  void DungeonStates();  // the refresh: toggles, due floors cleared, labels while the panel is open
  // The due floors (at or below 0 hit points) cleared without the automatic choice after each clear, for a
  // caller that makes that choice itself; true when a floor fell.
  bool ClearDueFloors();

  // The damage sources: 10^0.7 × q^(1/5) of the dungeon's quantity (Attack: half of it); 0 for a
  // quantity of 0 or less.
  BigValue DamageSource(int position) const;
  BigValue AttackDGDamage() const { return DamageSource(ATTACKDG); }
  BigValue ManaDGDamage() const { return DamageSource(MANADG); }
  BigValue ConjuringDGDamage() const { return DamageSource(CONJURINGDG); }
  BigValue GoldExpDGDamage() const { return DamageSource(GOLDEXPDG); }
  BigValue SlaveDGDamage() const { return DamageSource(SLAVESDG); }
  BigValue EssenceDGDamage() const { return DamageSource(ESSENCEDG); }
  BigValue GatheringDGDamage() const { return DamageSource(GATHERINGDG); }
  BigValue ReincarnationDGDamage() const { return DamageSource(REINCARNATIONDG); }
  BigValue SpiritDGDamage() const { return DamageSource(SPIRITDG); }
  BigValue BattlefieldDGDamage() const { return DamageSource(BATTLEFIELDDG); }
  BigValue FishingDGDamage() const { return DamageSource(FISHINGDG); }
  BigValue SlimesDGDamage() const { return DamageSource(SLIMESDG); }

  // The damage bonus of the damage step; `forChoice` is the automatic choice's variant, which differs in
  // challenge 14.
  BigValue DamageBonus(bool forChoice = false) const;
  // `value` times the dungeon bonus multiplier's factors, multiplied in left to right: how every reader
  // scales a dungeon bonus (ScaledBonus(1) is the multiplier itself, 1 with every source at its start).
  double ScaledBonus(double value) const;
  double BonusMultiplier() const { return ScaledBonus(1); }

  // The dungeons' tab opens with the generator's, at the same spirit refill: its opening and its bottom-menu
  // lock ask this.
  static bool TabUnlocked(double powerPerTick);
  // Shadows bought at least once: the utility menu's button then shows the dungeons' way (the tab itself still
  // waits for the spirit refill), and the tutorial's cover of the dungeons' button lifts.
  static bool ShadowsMet(double totalShadow) { return totalShadow >= 1; }

  // Unlocked by the dungeon's row of the unlock rule (Attack and Mana always).
  bool Unlocked(int position) const;
  // What the unlock rule asks of a locked dungeon, for its cover's hover.
  static std::string LockReason(int position);
  // Left out of the automatic choice by its toggle (an entry a damaged save lacks takes part).
  bool LeftOut(int position) const;

  // The automatic choice: nothing (null) unless SoulShop.DungeonAuto is 1; else every shadow into the
  // dungeon that clears its floor soonest, and TargetDungeons (the times, in seconds) returned.
  const std::array<BigValue, kCount>* AutoDungeon();
  // The choice's last step, after the reclaim: every free shadow into `position`. A free count below zero
  // is shadows owed, none to place: it stays free and the dungeon holds none.
  void PlaceFreeShadows(int position);
  static BigValue CalcTime(const BigValue& needed, const BigValue& rate);
  static double CalcTime(double needed, double rate);
  void ToggleDungeonAuto(int position);

  // The shadow buttons: the transfer amount (at most the largest double) or all there is, then the refresh.
  void AddShadow(int position);
  void LowerShadow(int position);
  // Whether such a press changes anything: shadows that move, or what its refresh would write or clear
  // (StatesDue). The buttons' look asks the same, and shows why not.
  bool CanAdd(int position) const;
  bool CanLower(int position) const;
  std::string_view WhyNot(int position, bool add) const;
  // Whether DungeonStates would change anything now: a toggle or (panel open) a label it would rewrite, or a
  // floor to clear.
  bool StatesDue() const;
  // Reincarnation without the darkness shop's keep: no shadows invested anywhere.
  void ClearShadows() {
    InvestedShadow = 0;
    for (int p = 0; p < kCount; ++p) Shadow(p) = 0;
  }
  void AttackAdd() { AddShadow(ATTACKDG); }
  void AttackLower() { LowerShadow(ATTACKDG); }
  void ManaAdd() { AddShadow(MANADG); }
  void ManaLower() { LowerShadow(MANADG); }
  void ConjuringAdd() { AddShadow(CONJURINGDG); }
  void ConjuringLower() { LowerShadow(CONJURINGDG); }
  void GoldExpAdd() { AddShadow(GOLDEXPDG); }
  void GoldExpLower() { LowerShadow(GOLDEXPDG); }
  void SlaveAdd() { AddShadow(SLAVESDG); }
  void SlaveLower() { LowerShadow(SLAVESDG); }
  void EssenceAdd() { AddShadow(ESSENCEDG); }
  void EssenceLower() { LowerShadow(ESSENCEDG); }
  void GatheringAdd() { AddShadow(GATHERINGDG); }
  void GatheringLower() { LowerShadow(GATHERINGDG); }
  void ReincarnationAdd() { AddShadow(REINCARNATIONDG); }
  void ReincarnationLower() { LowerShadow(REINCARNATIONDG); }
  void SpiritusAdd() { AddShadow(SPIRITDG); }
  void SpiritusLower() { LowerShadow(SPIRITDG); }
  void BattlefieldAdd() { AddShadow(BATTLEFIELDDG); }
  void BattlefieldLower() { LowerShadow(BATTLEFIELDDG); }
  void FishingAdd() { AddShadow(FISHINGDG); }
  void FishingLower() { LowerShadow(FISHINGDG); }
  void SlimesExpAdd() { AddShadow(SLIMESDG); }
  void SlimesExpLower() { LowerShadow(SLIMESDG); }

  // The five fields of one dungeon, by position.
  BigValue& CurrentHP(int position);
  BigValue& MaxHP(int position);
  double& Floor(int position);
  double& Shadow(int position);
  double& Bonus(int position);
  const BigValue& CurrentHP(int position) const { return const_cast<Dungeon*>(this)->CurrentHP(position); }
  const BigValue& MaxHP(int position) const { return const_cast<Dungeon*>(this)->MaxHP(position); }
  double Floor(int position) const { return const_cast<Dungeon*>(this)->Floor(position); }
  double Shadow(int position) const { return const_cast<Dungeon*>(this)->Shadow(position); }
  double Bonus(int position) const { return const_cast<Dungeon*>(this)->Bonus(position); }

  // A challenge's set-aside of one dungeon: its hit points, floor and bonus, copied back at the end.
  // RestartForChallenge gives the dungeon a new game's floor, hit points and bonus (the spirit dungeon's 0).
  struct ChallengeKept {
    BigValue currentHP, maxHP;
    double floor = 0, bonus = 0;
  };
  ChallengeKept KeptForChallenge(int position) const {
    return {CurrentHP(position), MaxHP(position), Floor(position), Bonus(position)};
  }
  void RestoreFromChallenge(int position, const ChallengeKept& k) {
    Floor(position) = k.floor;
    MaxHP(position) = k.maxHP;
    CurrentHP(position) = k.currentHP;
    Bonus(position) = k.bonus;
  }
  void RestartForChallenge(int position);

  // What the next clear adds to dungeon `position`'s bonus, as its reward label shows it: the bonus itself, or
  // (multiplied) times the dungeon bonus multiplier, for the dungeons whose label shows it so once the plaza's
  // adventure save applies, outside challenge 14.
  struct NextBonus {
    double value = 0;
    bool multiplied = false;
  };
  NextBonus NextClearBonus(int position) const;

  // The panel's texts of one dungeon as the label step writes them: its figures, in DungeonTexts' words.
  std::string HealthText(int position) const;
  std::string RewardText(int position) const;

  // Saved.
  double InvestedShadow = 0;
  BigValue AttackCurrentHPBD;
  BigValue AttackMaxHPBD;
  double AttackFloor = 1;
  double AttackShadow = 0;
  double AttackBonus = 100;
  BigValue ManaCurrentHPBD;
  BigValue ManaMaxHPBD;
  double ManaFloor = 1;
  double ManaShadow = 0;
  double ManaBonus = 100;
  BigValue ConjuringCurrentHPBD;
  BigValue ConjuringMaxHPBD;
  double ConjuringFloor = 1;
  double ConjuringShadow = 0;
  double ConjuringBonus = 100;
  BigValue GoldExpCurrentHPBD;
  BigValue GoldExpMaxHPBD;
  double GoldExpFloor = 1;
  double GoldExpShadow = 0;
  double GoldExpBonus = 100;
  BigValue SlaveCurrentHPBD;
  BigValue SlaveMaxHPBD;
  double SlaveFloor = 1;
  double SlaveShadow = 0;
  double SlaveBonus = 100;
  BigValue EssenceCurrentHPBD;
  BigValue EssenceMaxHPBD;
  double EssenceFloor = 1;
  double EssenceShadow = 0;
  double EssenceBonus = 100;
  BigValue GatheringCurrentHPBD;
  BigValue GatheringMaxHPBD;
  double GatheringFloor = 1;
  double GatheringShadow = 0;
  double GatheringBonus = 100;
  BigValue ReincarnationCurrentHPBD;
  BigValue ReincarnationMaxHPBD;
  double ReincarnationFloor = 1;
  double ReincarnationShadow = 0;
  double ReincarnationBonus = 100;
  BigValue SpiritusCurrentHPBD;
  BigValue SpiritusMaxHPBD;
  double SpiritusFloor = 1;
  double SpiritusShadow = 0;
  double SpiritusBonus = 0;
  BigValue BattlefieldDCurrentHPBD;
  BigValue BattlefieldDMaxHPBD;
  double BattlefieldFloor = 1;
  double BattlefieldShadow = 0;
  double BattlefieldBonus = 0;
  BigValue FishingCurrentHPBD;
  BigValue FishingMaxHPBD;
  double FishingFloor = 1;
  double FishingShadow = 0;
  double FishingBonus = 0;
  BigValue SlimesExpCurrentHPBD;
  BigValue SlimesExpMaxHPBD;
  double SlimesExpFloor = 1;
  double SlimesExpShadow = 0;
  double SlimesExpBonus = 0;
  NetArray<std::int32_t> DungeonAutoToggle =
      MakeNetArray<std::int32_t>(std::vector<std::int32_t>(kCount));  // saved as DungeonAutoToggles
  double TotalDungeonBeat = 12;

  // Not saved.
  BigValue DungeonDmgBonusBD;
  std::array<BigValue, kCount> TargetDungeons{};
  std::int32_t AutoDungeonTarget = 0;
  float DeltaAttack = 0;                 // seconds towards the next damage step
  float DeltaDungeon = 0;                // seconds towards the next refresh
  std::array<float, kCount> HPSlider{};  // current over maximum hit points, as the sliders show them

  // The panel: its values of this moment (labels only for an open panel, as the refresh writes them).
  DungeonDisplay Display;
  bool PanelOpen() const;

 private:
  void ClearFloor(int position, bool choose = true);
  void FloorLaw(int position);
  void PaySouls(double r);
  void Notify(int position, double clearedFloor);
  void WriteToggles();
  void WriteLabels(int position);
  void FillToggles(DungeonDisplay& out) const;
  void FillLabels(int position, DungeonDisplay::Entry& out) const;
  // The shadows a press of the add (or lower) button moves now: the transfer amount or all there is, and none
  // from a free count at or below zero.
  double Moved(int position, bool add) const;
  // CanAdd and CanLower with StatesDue() kept in `due` once worked out (the panel asks for every dungeon).
  bool CanMove(int position, bool add, std::optional<bool>& due) const;
  void TryBind();

  GameSceneManagers m_;
  GameManager* GM = nullptr;
  std::shared_ptr<DungeonPanel::Binding> binding_;
};

}  // namespace vork
