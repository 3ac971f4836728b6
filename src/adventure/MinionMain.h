// MinionMain: the adventure minion. It holds the minion's fighting values, level and experience, and the fifty
// equipment sums (the Pull fields) that some forty features multiply by. The sums are recomputed on slot
// changes, level-ups, loads and challenge 14 changes (UpdateStats), never per frame; the fighting values are
// derived afresh every frame from the sums, the level, the hero's stage record and the bonuses of others.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>

#include "items/Armor.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class FightAction;
class FoodProd;
class InventoryScript;
class ExpShopSpecial;
class AchievementBattle;
class AcceptChallenge;
class MinionLab;
class SoulShop;
class PlazaPrestige;
class CookingMain;
class GameManager;
class TrophyMain;
class ArenaShop;
class TributeShop;
class NotificationManager;

class MinionMain : public platform::Component {
 public:
  // The minion opens from pet stage 12: the factory's, the lab's and the adventure's openings, the
  // tutorial's covers and quest boxes, the guide's steps, the minion's fight and the factory's bars ask this.
  static constexpr double kUnlockPetStage = 12;
  static bool Unlocked(double petStage) { return petStage >= kUnlockPetStage; }
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  static MinionMain* i();                               // the scene's MinionMain, made on first use when there is none

  // Start: the creation values, the sums' hook of the inventory, the first recomputation.
  void Start() override;
  // The per-frame step: the fighting values from the sums and bonuses, then at most one level-up.
  void Update(float deltaTime) override;

  void UpdateStats();   // all fifty sums from the worn items and the bags
  void PetLevelUp();    // one level, the next threshold, the sums again, the notification
  void DisplayStats();  // the equipment sheet (DisplayBonus), for the panel that shows it
  // The experience the level after `level` needs (the band table; `level` is the level before the rise).
  static double ExpToLevelAfter(double level);
  // What the equipment sums count of `item` at `level`, with a bag item's share `r` (1 when worn).
  void AddItem(const Armor& item, double level, double r, bool fightOnly);

  FightAction* FA = nullptr;
  FoodProd* FP = nullptr;
  InventoryScript* inventory = nullptr;
  ExpShopSpecial* ESS = nullptr;
  AchievementBattle* ACV = nullptr;
  AcceptChallenge* AC = nullptr;
  MinionLab* ML = nullptr;
  SoulShop* SOS = nullptr;
  PlazaPrestige* PP = nullptr;
  CookingMain* CM = nullptr;
  GameManager* GM = nullptr;
  TrophyMain* TM = nullptr;
  ArenaShop* AS = nullptr;
  TributeShop* TS = nullptr;
  NotificationManager* NM = nullptr;

  // Saved.
  double PetCurrentHealth = 200;
  double PetMaxHealth = 200;
  double PetCriticalChance = 5;
  double PetCriticalDamage = 50;
  double PetDoubleChance = 5;
  double PetEvadeChance = 5;
  double PetDropChance = 100;
  double PetTotalExp = 0;
  double PetExpToLevel = 400;
  double PetCurrentExp = 0;
  double PetAttackSpeed = 150;

  // Not saved: the equipment sums (0 before the first recomputation), in declaration order.
  double PullDamage = 0, PullDefense = 0, PullCriticalChance = 0, PullCriticalDamage = 0, PullDoubleChance = 0;
  double PullEvadeChance = 0, PullDropChance = 0, PullManaRefill = 0, PullManaPower = 0, PullGoldDrop = 0;
  double PullPetFoodIncome = 0, PullPetPointIncome = 0, PullMeditation = 0, PullPowerRefill = 0;
  double PullTrainingBonus = 0, PullPermaSlaves = 0, PullEssenceGenerated = 0, PullDungeonDamage = 0;
  double PullMonsterRarity = 0, PullMonsterRespawn = 0, PullSpeedBonus = 0, PullWaifuExp = 0;
  double PullHellManaRefill = 0, PullHellPowerRefill = 0, PullManaCapRate = 0, PullGatheringSpeed = 0;
  double PullGatheringExp = 0, PullGatheringLog = 0, PullGatheringOre = 0, PullGatheringGem = 0;
  double PullGatheringRes = 0, PullBattlefieldDmg = 0, PullBattlefieldSmn = 0, PullFishingMastery = 0;
  double PullPerkBonus = 0, PullSlimeAtk = 0, PullExpGain = 0, PullSlimeJuice = 0, PullSlimeEssence = 0;
  double PullClassesExp = 0, PullSynergyExp = 0, PullSynergyPow = 0, PullSynergyEssence = 0;
  double PullSynV2Refined = 0, PullSynV2Pure = 0, PullSynV2MechExp = 0, PullReincBonus = 0, PullDBBonus = 0;
  double PullGenBonus = 0, PullArenaPts = 0;

  // One row per sum: its field, the item stat it sums, and whether challenge 14 still collects it.
  struct SumRow {
    double MinionMain::*sum;
    ArmorStat stat;
    bool fight;
  };
  static std::span<const SumRow> SumTable();  // fifty rows, the eight fight and drop sums first

  // Display: the attack and defense label's text (formatted only for a shown panel) and the equipment sheet.
  std::string PetAtkDefText() const;
  std::string DisplayBonus;
  double ExpHUD = 0;
  std::uint32_t StatsVersion = 0;  // rises with every recomputation of the sums (the sheet's readers)

  // Damage, defense and level are held with a fixed key mixed into their bits, so the shown number never sits
  // in memory and every value (fractions, huge values, NaN) reads back exactly; every reader and writer, the
  // save record included, goes through these accessors. A new object reads 0 for all three.
  static constexpr std::uint64_t kHeldKey = 0x5A17C3E94B2D0F68ull;
  double PetDamage() const { return Unheld(petDamage_); }
  void SetPetDamage(double value) { petDamage_ = Held(value); }
  double PetDefense() const { return Unheld(petDefense_); }
  void SetPetDefense(double value) { petDefense_ = Held(value); }
  double PetLevel() const { return Unheld(petLevel_); }
  void SetPetLevel(double value) { petLevel_ = Held(value); }

 private:
  void Derive();
  std::int32_t NumberFormat() const;

  static std::uint64_t Held(double v) { return std::bit_cast<std::uint64_t>(v) ^ kHeldKey; }
  static double Unheld(std::uint64_t h) { return std::bit_cast<double>(h ^ kHeldKey); }
  std::uint64_t petDamage_ = kHeldKey;  // 0 held
  std::uint64_t petDefense_ = kHeldKey;
  std::uint64_t petLevel_ = kHeldKey;
};

}  // namespace vork
