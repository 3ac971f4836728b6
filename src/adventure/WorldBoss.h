// WorldBoss (adventure minion and world bosses): the six world bosses of the player's own game. Each has its
// hit points, a respawn countdown of one hour less two trophy bonuses, an unlock gate, an attack rule and a
// combat log of 30 lines. Dullahan, Kane, Terra Scraper and Endavers are hit every second, Galg twice a second,
// Auburned once per adventure kill; the minion hits a boss only after the player joined its fight (one join
// lasts until the boss dies) or, with the soul shop's automatic fights, whenever it is alive. A kill pays the
// boss's reward (WorldRaidReward) from the seeded world-boss stream, restarts the countdown and brings the boss
// back with new hit points. The six differ only in their row of one table (WorldBoss.cpp).
// The tab (WorldBossEntryFeature, WorldBossPanel) has an entry view, the schedule of the six, and a fight view
// of one boss; the manager keeps which is shown and fills WorldBossDisplay while the tab is open.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AcceptChallenge;
class AlchemyLab;
class ArenaMain;
class GameManager;
class MinionMain;
class OpenCloseFeature;
class PetFighting;
class SaveManager;
class SoulShop;
class TrophyMain;
class WorldRaidReward;
namespace WorldBossPanel {
class Binding;
class Markers;
}  // namespace WorldBossPanel
namespace platform {
class IRandom;
}

// The six bosses in table order; a boss's number (BossWindowOpen) is its position + 1.
enum class BossId : std::uint8_t { Dullahan, Galg, Kane, Auburned, TerraScraper, Endavers };
inline constexpr int kBossCount = 6;

// What the world-boss tab shows (the entry view's six cards, the fight view of the opened boss).
struct WorldBossDisplay {
  struct Boss {
    bool lockShown = false;
    float hpSlider = 0;
    std::string hpText, timerText, lastReward;
    bool countdown = false;  // timerText is the time until the boss comes back
  };
  std::array<Boss, kBossCount> bosses;
  bool entryShown = false, bossShown = false;
  int opened = 0;  // BossWindowOpen
  bool aliveShown = false, deadShown = false, replayShown = false;
  std::string combatLog;  // the opened boss's log
  std::uint64_t logVersion = 0;
  std::string chanceText;    // the opened boss's reward chances
  std::string claimedItems;  // the opened boss's unique items and the levels owned
  bool confirmationShown = false, endingShown = false;
};

class WorldBoss : public platform::Component {
 public:
  // The world bosses open at pet stage 30, Dullahan's gate: the entry's opening, its bottom-menu lock, the
  // tutorial's cover and the bosses' own readiness ask this.
  static constexpr double kUnlockPetStage = 30;
  static bool Unlocked(double petStage) { return petStage >= kUnlockPetStage; }
  // One boss's log: its lines (each carrying its own "\n"), its cap and the joined text.
  struct BossLog {
    std::deque<std::string> lines;
    std::int32_t cap = 30;
    std::string text;
    std::uint64_t version = 0;  // raised by every line (the view scrolls to the newest)
  };

  WorldBoss();
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // first hit points, the four timers, the tab
  void Update(float deltaTime) override;                // the display step

  void WorldBossAttack();  // Dullahan, Kane, Terra Scraper, Endavers: one attack step each
  void GalgAttack();       // every 0.5 s
  void AuburnedAttack();   // after every adventure kill shown
  void AuburnedAttackb();  // after every banked kill: no log line
  void WorldBossTime();    // the respawn clock: every countdown at 0 or above falls by 1
  void BossStates();       // the two ready markers
  void AttackStep(BossId boss, bool withLog = true);
  void Kill(BossId boss);
  // The four ways a hit can land, tested in this order, and the log line of a hit (WorldBossTexts.cpp).
  enum class Hit : std::uint8_t { DoubleCritical, Critical, Double, Plain };
  static std::string HitLine(BossId boss, Hit outcome, double damage, int numberFormat);

  // Join buttons: ignored while the gate fails; open the fight view and join a living boss.
  void JoinDulla();
  void JoinGalg();
  void JoinKane();
  void JoinAuburned();
  void JoinTerraScraper();
  void JoinEndavers();
  void Join(BossId boss);
  void BackToEntry();  // the fight view's back button: the entry view again

  // The ending animation: its confirmation panel, the replay buttons, the close 16 s after showing.
  void ClickEndaversCSBG();
  void ReplayEnding();
  void CloseEndAnim();

  // One line to a boss's log (the rewards write here too).
  void Log(std::string_view text);
  void LogGalg(std::string_view text);
  void LogKane(std::string_view text);
  void LogAuburned(std::string_view text);
  void LogTerraScraper(std::string_view text);
  void LogEndavers(std::string_view text);
  void LogTo(BossId boss, std::string_view text);

  bool GateHolds(BossId boss) const;
  bool Alive(BossId boss) const { return Timer(boss) < 1; }
  double& HP(BossId boss);
  double& MaxHP(BossId boss);
  double& Timer(BossId boss);
  double& JoinFight(BossId boss);
  double HP(BossId boss) const { return const_cast<WorldBoss*>(this)->HP(boss); }
  double Timer(BossId boss) const { return const_cast<WorldBoss*>(this)->Timer(boss); }
  double JoinFight(BossId boss) const { return const_cast<WorldBoss*>(this)->JoinFight(boss); }
  // The hit points a boss comes back with after a kill at the minion's level now.
  double RespawnHP(BossId boss) const;
  // The wait after a kill: 3,600 s less the two trophy bonuses.
  double RespawnWait() const;
  static std::string_view Name(BossId boss);
  // "59:07": whole minutes (at least two digits), seconds (two digits).
  static std::string CountdownText(double countdown);
  const BossLog& LogOf(BossId boss) const;
  BossLog& LogOf(BossId boss);
  bool TabShown() const;  // the world-boss tab is open
  void FillDisplay(WorldBossDisplay& out) const;

  platform::IRandom* Rand = nullptr;  // the hits' unseeded draws: the platform's, set at Start

  GameManager* GM = nullptr;
  MinionMain* PM = nullptr;
  WorldRaidReward* WRR = nullptr;
  SoulShop* SS = nullptr;
  TrophyMain* TM = nullptr;
  AlchemyLab* AL = nullptr;
  AcceptChallenge* AC = nullptr;
  ArenaMain* AM = nullptr;
  PetFighting* PTF = nullptr;
  SaveManager* Saves = nullptr;
  OpenCloseFeature* OCF = nullptr;

  // Saved.
  double DullahanBossHP = 0;
  double DullahanBossMaxHP = 0;
  double DullahanBossTimer = 0;
  double DullahanJoinFight = 0;
  double GalgHP = 0;
  double GalgMaxHP = 0;
  double GalgTimer = 0;
  double GalgJoinFight = 0;
  double KaneHP = 0;
  double KaneMaxHP = 0;
  double KaneTimer = 0;
  double KaneJoinFight = 0;
  double AuburnedHP = 0;
  double AuburnedMaxHP = 0;
  double AuburnedTimer = 0;
  double AuburnedJoinFight = 0;
  double TerraScraperHP = 0;
  double TerraScraperMaxHP = 0;
  double TerraScraperTimer = 0;
  double TerraScraperJoinFight = 0;
  double EndaversHP = 0;
  double EndaversMaxHP = 0;
  double EndaversTimer = 0;
  double EndaversJoinFight = 0;
  std::int32_t EndaversFirstKill = 0;
  std::int32_t EndaversAnimSeen = 0;

  // Not saved (the record has members of these names that the game never writes).
  std::int32_t Dulalaboo = 0;

  // Not saved: the boss whose fight view was opened last (1..6, 0 before any), the six logs (LogList,
  // GalgList, KaneList, AuburnedList, TerraScraperList, EndaversList with their caps), the shared buffer that
  // joins a log's lines, and what the views show.
  std::int32_t BossWindowOpen = 0;
  std::array<BossLog, kBossCount> Logs;
  std::string templog;
  bool EntryWindow = false;
  bool BossWindow = false;
  bool BossReady3 = false;
  bool BossReadyMain = false;
  bool EndaversAnimConfirmationBG = false;
  bool EndaversEndingAnimation = false;
  // The per-boss texts and bars of the display step (left alone where no rule applies).
  struct BossView {
    bool panelShown = false, aliveShown = false, deadShown = false, lockShown = false;
    float hpSlider = 0;
    std::string hpText, timerText;
    bool countdown = false;  // the timer text is the time until the boss comes back
  };
  std::array<BossView, kBossCount> Views;
  bool ReplayEndingButton = false;  // and ReplayEndingButton2

 private:
  struct Row;
  static const Row& RowOf(BossId boss);
  void DisplayStep();
  void TryBind();

  bool wired_ = false;  // every reference above is set: the scene builder wired the bosses
  bool tabWasShown_ = false;
  std::shared_ptr<WorldBossPanel::Binding> binding_;
  std::shared_ptr<const WorldBossPanel::Markers> markers_;  // on the frame: written on every tab
};

}  // namespace vork
