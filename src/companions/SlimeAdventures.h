// SlimeAdventures (slime companions, slime adventure and alchemy): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
// The party's fight and stages (SlimeAdventures.cpp), its rates (SlimeAdventuresRates.cpp) and the slime
// prestige with its six upgrades (SlimePrestige.cpp).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "companions/SlimeAdventurePanel.h"
#include "core/base/Persisted.h"
#include "platform/Component.h"
#include "save/format/SaveRecords.h"

namespace vork {

namespace platform {
class IRandom;
}

struct GameSceneManagers;
class GameManager;
class NotificationManager;
class AchievementsWaifu;

// One enemy of the current wave (never saved: after a load the fight starts with no wave).
struct SlimeEnemy {
  double CurHealth = 10;
  double MaxHealth = 10;
  std::int32_t SlimeColorType = 0;  // the juice colour 0-7 it pays
  std::int32_t bodyType = 0;        // its figure's body 0-2
  float sx = 1, sy = 1;             // its figure's size
};

// One animated figure of the window, a party slime's or an enemy's (the fight drives its actions).
struct SlimeFigure {
  enum Action : int { IDLE = 0, WALK, ATTACK, DEFEND, DIE };
  bool shown = false;
  bool friendly = true;
  std::int32_t SlimeColorType = 0;
  std::int32_t bodyType = 0;
  float SlimeSpeed = 1;
  float sx = 1, sy = 1;  // base scale
  std::int32_t curAction = IDLE;
  float timer = 0;
  float targetX = 0, targetY = 0;  // the attacked anchor, from the figure's own
  float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
  std::int32_t face = 0;

  void Setup(std::int32_t sct, std::int32_t body, bool isFriendly, float speed, float scaleX0, float scaleY0);
  void SetIdle();
  void SetWalking();
  void SetAttack(float tx, float ty);
  void SetDefense();
  void SetDying();
  // One frame: the action's clock and motion; `waveGone` lets a dead wave drift away.
  void Step(float dt, double realTime, bool waveGone);
};

class SlimeAdventures;

// One row of the upgrades window: the upgrade it buys and its level cap (-1 for none).
struct SlimePrestigeUpgrades {
  int UpgradeID = 0;
  std::int32_t upgradeLimit = -1;
  SlimeAdventures* SA = nullptr;

  void IncreaseLevel();      // the row's buy button: as many levels as the bulk choice, when the essence covers them
  bool CanIncrease() const;  // whether that buy changes anything now
  std::string_view WhyNot() const;  // why it does not, for the button drawn disabled
  void DecreaseLevel() {}           // levels are never sold back
  bool Maxed() const;               // a capped row at its cap
  std::string Description() const;
  std::string Details() const;  // level, bonus and the next purchase's price, or MAXED
};

class SlimeAdventures : public platform::Component {
 public:
  // The slime adventure opens from pet stage 275, and the alchemy lab with it: both tabs' openings, the
  // tutorial's covers and the stage's new-feature box ask this.
  static constexpr double kUnlockPetStage = 275;
  static bool Unlocked(double petStage) { return petStage >= kUnlockPetStage; }
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  static SlimeAdventures* i();  // the scene's SlimeAdventures, made on first use when there is none
  void Start() override;

  // Prestiges the daily reset adds, and the most it keeps.
  static constexpr std::int32_t DailyPrestiges() { return 2; }
  static constexpr std::int32_t MaxPrestiges() { return 6; }
  static constexpr double RespawnTime = 5;  // seconds between waves before the spawn upgrade
  static constexpr double kWaveTime = 30;   // seconds to beat a wave
  enum Upgrade : int { PU_ATTACK = 0, PU_SPEED, PU_MOREJUICE, PU_MORESLIMEESSENCE, PU_FASTERSPAWN, PU_MOREEXP };
  static constexpr int kUpgradeCount = 6;

  // How many slimes the party holds: one, and a place more for each trophy, recipe, perk and purchase.
  double SlimePartyLimit() const;
  std::int32_t nextSlimeID() const;
  // A party fighter's figures from a companion: its shown level becomes the training level, its bonus ids
  // make strength, speed and resource, a loyal one less than a wild one.
  static void ConvertFrom(SlimeData& slime, const WaifuData& wd);
  // A companion joins the party (the slime screen checks the room first and removes it from its lists).
  void ConvertWaifuToAdventure(const WaifuData& wd);

  // ---- the fight ----
  void Tick();                 // one fight step of TickTime
  void Ticks(std::int64_t n);  // n fight steps in order (the batched timer)
  void NextStage();            // the stage arrows: up while below the frontier,
  void PreviousStage();        // down while above stage 1
  bool CanGoOn() const { return CurrentStage < MaxStage; }
  bool CanGoBack() const { return CurrentStage >= 2; }
  void ResetFight();     // the current wave again at the current stage's health
  void ToggleAdvance();  // the soul shop's auto advance on (1) or off (2)
  void TogglePause() { PauseAnimation = !PauseAnimation; }
  void ClearParty();                   // every slime out (the load, before the saved party comes in)
  void PartyRestored();                // after a load: templates checked, fight clocks fresh
  void DismissSlime(std::int32_t id);  // offers a party slime for recycling in the confirm box
  void DismissSlimeConfirmed();        // the box's yes: recycles, or prestiges when the box was the prestige's
  void CancelDismiss();
  // Juice into the lab's stock of `color` (a popup shows it unless paused).
  void AddReward(std::int32_t color, double Total);
  static double EnemyHealthAtStage(std::int32_t Stage);  // 30 x s^(s/50 + 3)
  static double SlimeLevelCost(std::int32_t level);      // experience from `level` to the next
  // The essence the confirm box offers for recycling: a tenth of the best prestige, rounded up.
  double RecycleEssence() const;
  std::string RecycleMessage(const SlimeData& slime) const;  // the confirm box's text
  std::string PrestigeMessage() const;
  // A party row's role: the largest of strength, speed and 1 + resource (speed first, then resource on ties).
  static std::string Role(const SlimeData& slime);

  // ---- the rates (each reads its inputs fresh) ----
  double AttackDamage(const SlimeData& slime) const;  // a hit deals 2.5 times this
  double SlimePartyDPS() const;
  double PartyResourceBonus(bool offline) const;
  // Juice per second at `Stage`, all colours together; the offline pass's closed form.
  double PotPS(std::int32_t Stage, bool offline) const;
  double BaseSlimeXPPerSecond(bool offline) const;
  // Experience per second of each party slime while every wave of `Stage` is beaten; the offline pass's
  // closed form. 0 for an empty party (no slime to gain it).
  double ExpPS(std::int32_t Stage, bool offline) const;
  double RespawnWait() const;  // RespawnTime shortened by the spawn upgrade
  double HitInterval() const;  // 100/(L1 + 100): the speed upgrade's share of the time between hits

  // ---- prestige and upgrades ----
  double SlimeEssence(std::int32_t stage) const;  // essence for beating `stage` at the frontier
  void SlimePrestige();                           // opens the confirm box for a prestige
  void SlimePrestigeConfirmed();                  // the prestige itself
  void ToggleAutoPrestige();
  // [price, levels] of the next purchase of upgrade `prestigeid` under BuyMulti.
  std::array<double, 2> CalcPrestigeCost(int prestigeid) const;
  static double CalcPrestigePower(int prestigeid, double prestigelevel);
  static std::string PrestigeDescription(int prestigeid);
  static double OldCalcPrestigeCost(int prestigeid, std::int32_t level);  // the price law of older saves
  static double Triangle(double level) { return (level + 1) * level * 0.5; }
  static std::int32_t UpgradeLimit(int prestigeid);  // the row's level cap, -1 for none
  // The bulk choice (1, 10, 100, -1 all, -2 10 %, -3 50 %) and the button it lights; any other value lights none.
  void SetBuyMulti(std::int32_t i);
  void ToggleUpgradesWindow() { UpgradesWindowShown = !UpgradesWindowShown; }
  void ShowUpgradesWindow() { UpgradesWindowShown = true; }
  void HideUpgradesWindow() { UpgradesWindowShown = false; }
  double Level(int prestigeid) const { return (*PrestigeUpgrades)[static_cast<std::size_t>(prestigeid)]; }

  // ---- the window ----
  void Update(float deltaTime) override;  // figures, popups and, while the tab shows, its texts
  void RefreshParty();                    // the party rows and figures again (after sending, recycling, a load)
  void MouseOver(std::int32_t tooltip);   // a hover of tooltip id 0-9 (8: the party row last hovered)
  // The tooltip line's hovers, by what the pointer is over.
  void MouseOverResources(std::int32_t resourceindex);  // a juice stock
  void MouseOverAutoAdvance() { MouseOver(1); }
  void MouseOverPartyLimit() { MouseOver(2); }
  void MouseOverStage() { MouseOver(3); }
  void MouseOverBossHealth() { MouseOver(4); }
  void MouseOverTimer() { MouseOver(5); }
  void MouseOverPrestigeLimit() { MouseOver(6); }
  void MouseOverPause() { MouseOver(7); }
  void MouseOverSlimeParty(std::size_t index);
  void MouseOverAutoPrestige() { MouseOver(9); }
  void CloseSlimeAdventureTT() {}  // the line stays until the next hover
  void ClickUpgradeButton();
  std::string TooltipText(std::int32_t tooltip) const;
  void FillDisplay(SlimeAdventureDisplay& d) const;
  std::array<SlimeFigure, 8> PartyFigures, EnemyFigures;
  struct PotNotification {
    double DamageCount = 0;
    float fadeTime = 0;  // seconds of life left
  };
  std::array<PotNotification, 8> CurrentPotNotifications;
  std::int32_t SlimeAdventureTT = 0;
  std::int32_t resourceindex = 0;  // the juice stock last hovered
  // The background's scroll (MovingBG's texture rectangle), 0..1 of its width: it moves while the party walks.
  float MovingBGOffset = 0;
  std::string SlimeAdventureToolTipText;

  // Saved.
  std::int32_t CurrentStage = 1;                                                     // saved as SAdvCurrentStage
  std::int32_t MaxStage = 1;                                                         // saved as SAdvMaxStage
  NetArray<double> PrestigeUpgrades = MakeNetArray<double>(std::vector<double>(6));  // saved as SAPrestigeUpgradesD
  // Saved as SAChargesLeft. A new game starts with a full day's store, as the save upgrade gives a save from
  // before the adventure: the first prestige never waits on a daily reset in one game and not the other.
  std::int32_t PrestigesLeft = MaxPrestiges();
  bool PauseAnimation = false;    // saved as SAPauseAnimation
  double HighestJPS = 0;          // saved as SAHighestJPS
  std::int32_t HighestStage = 0;  // saved as SAHighestStage
  double TotalSlimeEssense = 0;   // saved as SATotalSlimeEssence
  std::int32_t BuyMulti = 1;      // saved as SlimeUpgradeBuyMulti

  std::vector<std::shared_ptr<SlimeData>> SlimeParty;  // saved as SAdvSlimePartyData

  // Not saved: the wave and its clocks.
  std::vector<SlimeEnemy> EnemyParty;
  double TimeToSpawn = 0;      // seconds waited since the last wave ended
  double EnemyHealth = 0;      // the wave's health left; 0 beaten, -1 lost, both no wave
  double EnemyMaxHealth = 30;  // the wave's full health
  double TimeLeft = kWaveTime;
  float TickTime = 0.02f;               // one fight step, also the timer's period
  bool AutoPrestige = false;            // off each time the game starts
  std::int32_t dismissOrPrestige = -1;  // what the confirm box does: 0 recycle, 1 prestige
  std::int32_t dismissingId = -1;       // the slime offered for recycling
  bool ConfirmBoxShown = false;
  std::string ConfirmMessage;
  bool UpgradesWindowShown = false;
  std::int32_t ActiveBuyMultiButton = 0;  // which bulk button shows the active block, -1 none
  std::array<SlimePrestigeUpgrades, kUpgradeCount> UpgradeRows = MakeUpgradeRows(this);

  GameManager* GM = nullptr;
  NotificationManager* NM = nullptr;
  AchievementsWaifu* AW = nullptr;
  platform::IRandom* Rand = nullptr;  // the waves' draws: the platform's, set at start (tests may replace it)

  // Slime essence is held negated (spendable, pending) or with an offset (best) so the shown number never
  // sits in memory; the save record holds the plain values. The best's offset is added to the bits of the
  // double, which gives every value back exactly (added to the double itself it would round low bits away).
  static constexpr std::uint64_t kBestPrestigeOffset = 262144;
  double PrestigePoints() const { return -prestigePoints_; }  // saved as SAPrestigePoints
  void SetPrestigePoints(double value) { prestigePoints_ = -value; }
  double NextPrestigePoints() const { return -nextPrestigePoints_; }  // saved as SANextPrestigePoints
  void SetNextPrestigePoints(double value) { nextPrestigePoints_ = -value; }
  double BestPrestigePoints() const;  // saved as SABestPrestigePoints; never below 0
  void SetBestPrestigePoints(double value) {
    bestPrestigePoints_ = std::bit_cast<std::uint64_t>(value) + kBestPrestigeOffset;  // unsigned: wraps
  }

 private:
  static std::array<SlimePrestigeUpgrades, kUpgradeCount> MakeUpgradeRows(SlimeAdventures* sa);
  void SpawnWave();
  void LoseWave();
  void Hit(std::size_t index);
  void WinWave();
  void BeatFrontier();  // the frontier stage counts as beaten: essence from stage 6 on, MaxStage one up
  bool CanAdvance() const;
  void AutoAdvance();
  void GiveShares();  // each enemy's share of the wave's health

  double prestigePoints_ = 0;
  double nextPrestigePoints_ = 0;
  std::uint64_t bestPrestigePoints_ = kBestPrestigeOffset;  // 0.0's bits plus the offset
  bool wired_ = false;
  void TryBind();
  bool WindowShown() const;
  std::shared_ptr<SlimeAdventurePanel::Binding> binding_;
  std::unique_ptr<SlimeAdventureDisplay> display_;
  std::weak_ptr<const SlimeData> tooltipSlime_;  // the slime of tooltip 8, kept while it is in the party
  double realTime_ = 0;
};

}  // namespace vork
