// WorldRaidReward (adventure minion and world bosses): the reward of every world-boss kill and the chance texts
// of the fight view's reward panel. A reward pays, in this order: the minion's level band (souls, time warp and
// kills, slime essence and injector time, class experience, an arena nuke, a dump reset), the boss's unique-item
// rolls, the kill counters, the notification and, for Dullahan and Kane, the bait-quest items. The rolls draw
// from the seeded world-boss stream (SaveManager::bossRand) exactly one double per item whose level the minion
// has reached, in item order, whatever the earlier outcomes: a reloaded save repeats the same rolls, so the
// order of draws must never change. Offline kills pay the same but write no band or item lines.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "adventure/WorldBoss.h"
#include "core/Hook.h"
#include "items/WorldBossClaims.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class ArenaMain;
class BattlefieldMain;
class ClassesMain;
class GameManager;
class InventoryScript;
class MasterBaitQuest;
class MinionMain;
class NotificationManager;
class OtherAchievements;
class PetFighting;
class SaveManager;
class SlimeAdventures;
class TrophyMain;
class WaifuMain;
namespace platform {
class IRandom;
class SeededRandom;
}  // namespace platform

class WorldRaidReward : public platform::Component {
 public:
  static constexpr int kUniqueItems = WorldBossClaims::kUniqueItems;

  // One unique item: its boss, the level from which it is rolled, its divisor (the chance is the drop chance
  // / D percent), its log name and its notification word.
  struct UniqueItem {
    BossId boss;
    double level;  // rolled from this level on (Dullahan's first: any level above 0)
    double D;
    std::string_view name, word;
  };
  static const std::array<UniqueItem, kUniqueItems>& UniqueItems();

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // CanClaim 0, the platform's random
  void Update(float deltaTime) override;                // the chance texts while the reward panel shows

  // The rewards: rand is the seeded world-boss stream; offline silences the band and item lines only.
  void ClaimReward(platform::SeededRandom& rand, bool offline);  // Dullahan
  void GalgReward(platform::SeededRandom& rand, bool offline);
  void KaneReward(platform::SeededRandom& rand, bool offline);
  void AuburnedReward(platform::SeededRandom& rand, bool offline);
  void TerraScraperReward(platform::SeededRandom& rand, bool offline);
  void EndaversReward(platform::SeededRandom& rand, bool offline);  // never draws from rand
  void Reward(BossId boss, platform::SeededRandom& rand, bool offline);

  // Whether the minion's level reaches unique item `index` (0..28), and its chance in percent: the one value
  // the roll tests and the reward panel shows.
  bool Reached(int index) const;
  double ItemChance(int index) const;
  // Endavers' mount chance in percent: 10, raised by the two trophy upgrades.
  double MountChance() const;
  // "100" from 100 % on, else the chance in the "N1" pattern.
  static std::string ChanceText(double chance);
  void ChanceTexts();  // Item1..Item29 and the six panel texts
  const std::string& RewardChanceText(BossId boss) const { return chanceTexts_[static_cast<int>(boss)]; }
  bool PanelShown() const;  // WorldRaidPanelWindow: the reward panel of the fight view

  // Calls into the arena and the resource dump, set by them at their start (a no-op in a scene without them).
  struct {
    Hook<void()> ArenaLevelup;       // ArenaMain: arena levels while the points reach the target
    Hook<void()> WarriorLevelup;     // ArenaMain: the warrior's levels
    Hook<void()> DarkShadowLevelup;  // ArenaMain: the dark shadow's levels
    Hook<void()> BossLittleReset;    // DumpResMain: the Endavers kill's small dump reset
  } Calls;

  platform::IRandom* Rand = nullptr;  // the Endavers mount roll (unseeded): the platform's, set at Start

  WorldBoss* WB = nullptr;
  BattlefieldMain* BFM = nullptr;
  GameManager* GM = nullptr;
  MinionMain* PM = nullptr;
  InventoryScript* IS = nullptr;
  PetFighting* PTF = nullptr;
  SlimeAdventures* SA = nullptr;
  WaifuMain* WM = nullptr;
  ClassesMain* CLM = nullptr;
  ArenaMain* AM = nullptr;
  TrophyMain* TM = nullptr;
  OtherAchievements* OA = nullptr;
  NotificationManager* NM = nullptr;
  MasterBaitQuest* MBQ = nullptr;
  SaveManager* Saves = nullptr;

  // Saved.
  std::int32_t CanClaim = 0;
  double Boss5SpecialLimit = 0;

  // Not saved: the shown chances of the 29 unique items (Item1..Item29 are Item[0..28]), and the last
  // notification text of each boss's reward (the fight view lists it with the items owned).
  std::array<std::string, kUniqueItems> Item;
  std::array<std::string, kBossCount> LastRewardText;

 private:
  void RollItems(BossId boss, platform::SeededRandom& rand, bool offline, std::string& text);
  void Finish(BossId boss, const std::string& text);

  std::array<std::string, kBossCount> chanceTexts_;
};

}  // namespace vork
