// PetFighting: the adventure fight. A repeating 0.02 s timer (FightTime) moves the fight clock and the two
// attack clocks, or the respawn wait, or works off the kills banked while the player was away; the frame step
// notices a dead foe, a dead minion or a fight that took too long, pays the outcome and keeps the bars. It
// also owns the combat log, the kill rewards, the zones' kill extras and the price of every spawned foe.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "adventure/AdventureDisplay.h"
#include "core/Hook.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class MinionMain;
class MonsterMain;
class MonsterPop;
class FightAction;
class FoodProd;
class StageMap;
class InventoryScript;
class AchievementBattle;
class MinionLab;
class StageReward;
class PlazaPrestige;
class ClassesMain;
class CookingMain;
class ArenaShop;
class MasterBaitQuest;
class NotificationManager;
class OpenCloseFeature;
class SaveManager;

namespace platform {
class IRandom;
}
namespace AdventurePanel {
class Binding;
}

class PetFighting : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  static PetFighting* i();                              // the scene's PetFighting, made on first use when there is none

  // Start: the fight's start values, the FightTime timer (first after 0.05 s, then every 0.02 s), the spawner's
  // calls and the tab's binding. Update: the frame step (the outcome, the bars).
  void Start() override;
  void Update(float deltaTime) override;

  void FightTime();                 // one 0.02 s step: a batch of banked kills, the respawn wait, or the three clocks
  void MobTick();                   // one step of the respawn wait; its end brings the next foe and refills the minion
  void FightingRound();             // one attack of the minion (also the skill bar's extra rounds)
  void MonsterFightingRound();      // one attack of the foe, with the skill bar's reactions
  void Log(std::string_view text);  // one line of the combat log (the game's lines begin with "\n")

  // Kill rewards: a fight's outcome in play, one banked kill, the Beastmaster's share of a kill.
  void MonsterReward();
  void MonsterInstaReward();
  void BeastExpGained();
  // The zone's kill extras (its loot roll, companions, portal, fishing finds, quest items), live and batch.
  void MonsterLootZone();
  void MonsterLootZoneb();
  // The price of the foe that just spawned: the last step of every spawn.
  void ExpReward();

  // A loaded game: both attack clocks 0, a new foe, the minion at full health, the bars full, the fight clock
  // full and no outcome.
  void ResetFight();

  // The current map is a portal map whose portal stands: the foe is the portal machine.
  bool OnStandingPortal() const;
  // The standing portal's pool and its full size (nullptr / 0 off a standing portal).
  double* PortalPool() const;
  double PortalFullHP() const;

  // The reward kind of a zone: no experience nor food, pet food, or experience.
  enum class ZoneKind : std::uint8_t { Barren, Food, Experience };
  static ZoneKind KindOf(std::int32_t zone);

  // Calls into the spawner, the zone loot, the world boss, the companions and the map, each set by its owner at
  // its start (a no-op in a scene without it). The spawner's two are set at Start to MonsterPop's; tests may put
  // a fixed spawner in their place.
  struct {
    Hook<void()> MonsterSpawn;  // the next foe of the current zone (ends with ExpReward)
    Hook<void()> InstaSpawn;    // the silent spawn of one banked kill (ends with ExpReward)
    // The zone's item roll: the live roll, or its silent twin for a banked kill (the zone loot rolls).
    Hook<void(std::int32_t zone, bool silent)> ZoneLootRoll;
    Hook<void()> AuburnedAttack;   // the world boss Auburned's strike of a kill
    Hook<void()> AuburnedAttackb;  // ... of a banked kill, without its log line
    // A companion found: drawn for a zone number (generateZone >= 0) or of a fixed template (templateId >= 0).
    Hook<void(std::int32_t generateZone, std::int32_t templateId)> AddCompanion;
    Hook<void()> CurrentLocation;  // the map titles the current zone again (after a portal broke)
  } Calls;

  platform::IRandom* Rand = nullptr;  // the fight's draws: the platform's, set at Start (tests may replace it)

  GameManager* GM = nullptr;
  MinionMain* PM = nullptr;
  MonsterMain* MM = nullptr;
  MonsterPop* MP = nullptr;
  FightAction* FA = nullptr;
  FoodProd* FP = nullptr;
  StageMap* SM = nullptr;
  InventoryScript* IS = nullptr;
  AchievementBattle* AB = nullptr;
  MinionLab* ML = nullptr;
  StageReward* SR = nullptr;
  PlazaPrestige* PP = nullptr;
  ClassesMain* CLM = nullptr;
  CookingMain* CM = nullptr;
  ArenaShop* AS = nullptr;
  MasterBaitQuest* MBQ = nullptr;
  NotificationManager* NM = nullptr;
  OpenCloseFeature* OCF = nullptr;
  SaveManager* Saves = nullptr;

  // Saved.
  double OfflineMobKilled = 0;  // kills banked while away, not yet worked off
  double Material1 = 0;
  double Material2 = 0;
  double Material3 = 0;
  double Material4 = 0;
  double Material5 = 0;
  double Material6 = 0;
  std::int32_t UnlockSpecial4 = 0;  // kills in the three food zones (Camp CGI opens above 56,788)
  std::int32_t UnlockAdvRod1 = 0;
  std::int32_t UnlockAdvBait3 = 0;
  std::int32_t UnlockAdvBait4 = 0;
  std::int32_t UnlockAdvRod7 = 0;
  std::int32_t UnlockAdvRod10 = 0;
  std::int32_t UnlockAdvBait9 = 0;
  std::int32_t UnlockAdvBait11 = 0;
  std::int32_t UnlockAdvBait13 = 0;
  std::int32_t UnlockAdvBait14 = 0;
  std::int32_t UnlockAdvBait19 = 0;
  std::int32_t UnlockAdvBait21 = 0;
  std::int32_t UnlockAdvBait23 = 0;
  double AdvTimeWarp = 0;
  double AdvTimeWarpLimit = 0;  // seconds; 43,200 at the scene's start
  std::int32_t AdvTimeWarpOnOff = 0;
  std::int32_t EventCandy = 0;  // event flakes found
  double BeastBase = 0;         // the current zone's Beastmaster base

  // Not saved: the clocks, in hundredths of a second (MonsterTick in seconds).
  double RoundTickCurrent = 0;         // the minion's attack clock
  double MonsterRoundTickTime = 200;   // the foe's attack period
  double MonsterRoundTickCurrent = 0;  // the foe's attack clock
  double TimeRemaining = 2000;         // fight time left
  double MonsterTick = 0;              // seconds of the respawn wait so far
  // The last rolls (0 to 100): the minion's attack, then the foe's.
  double Double = 0, Critical = 0, MonsterEvade = 0, MonsterCritical = 0, Evade = 0;
  double Drop = 0;                              // the last loot roll
  std::int32_t DropRarity = 1;                  // the current foe's rank: 1 common, 2 rare, 3 epic, 4 legendary
  double MonsterPopRoll = 0;                    // the last spawn roll
  std::string MonsterRarity;                    // the rank label the spawns write
  std::uint32_t MonsterRarityColor = 0xFFFFFF;  // the rank label's colour (0xRRGGBB); some spawns set it
  bool MonsterDead = false, PetDead = false, FightLost = false;  // the outcome; all false while fighting
  double ExpGained = 0;                                          // what the current foe pays in experience
  double AdvExpBonus = 1;                   // the three adventure-experience bonuses, as of the last spawn
  static constexpr double WAIFU_DROP = 30;  // the companion roll's base weight, out of 100,000

  // The combat log: the newest MaxLogCount lines, and the joined text.
  std::deque<std::string> LogList;
  std::int32_t MaxLogCount = 50;
  const std::string& CombatLog() const;
  std::uint64_t LogVersion() const { return logVersion_; }

  // The fight area's values of this moment; written into the display only while the tab shows.
  AdventureDisplay Display;
  bool ScreenShown() const;  // the adventure tab's opacity is above 0.2

 private:
  bool Locked() const;              // not wired into a scene, or the hero's stage record below 12
  double Roll(float lo, float hi);  // the platform's float range (both ends possible), widened
  std::int32_t* PortalFlag(std::int32_t zone) const;
  void WorkOffBatch();
  void EndFight();
  void ClearSkillStates();
  double SoulProgress() const;
  void PaySoulProgress();
  void PayExperience();
  void LootZone(bool silent);
  std::string Short(double v) const;
  void WriteBars(double current, double full);
  void WriteDisplay();
  void TryBind();

  bool wired_ = false;  // every reference above is set: the scene builder wired this fight
  mutable std::string joined_;
  mutable std::uint64_t joinedVersion_ = ~0ull;
  std::uint64_t logVersion_ = 0;
  std::shared_ptr<AdventurePanel::Binding> binding_;
};

}  // namespace vork
