// ArenaMain (arena): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arena/ArenaDisplay.h"
#include "content/ArenaTables.h"
#include "core/Hook.h"
#include "platform/Component.h"
#include "platform/Random.h"

namespace vork {

class GameManager;
class OpenCloseFeature;
struct GameSceneManagers;
namespace ArenaPanel {
class Binding;
}

// ArenaMain is the arena: quest tokens enter the Warrior and the Dark Shadow into the four pits, whose won
// rounds pay fighter experience, arena tokens and arena points. A fight is a chain of timed calls by name (a
// 0.05 s step, a 0.5 s pause at a round's end); with the light-speed special a call runs many steps at once.
// At most one fight runs (`ArenaCurrentFight`), and it survives a save and a load.
class ArenaMain : public platform::Component {
 public:
  using Fight = content::arena::Fight;
  using Fighter = content::arena::Fighter;

  // The arena opens at adventure stage 550: its tab's opening, its bottom-menu lock and the quests' arena
  // tokens all ask this.
  static constexpr double kUnlockPetStage = 550;
  static bool Unlocked(double petStage) { return petStage >= kUnlockPetStage; }
  static constexpr double kNukePetStage = 625;
  static bool NukeUnlocked(double petStage) { return petStage >= kNukePetStage; }

  ArenaMain();
  ~ArenaMain() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;
  void Update(float deltaTime) override;

  // ---- fighters and levels ----
  void WarriorStats();
  void DarkShadowStats();
  void Stats(Fighter who) { who == Fighter::Warrior ? WarriorStats() : DarkShadowStats(); }
  void ArenaLevelup();
  void WarriorLevelup() { FighterLevelup(Fighter::Warrior); }
  void DarkShadowLevelup() { FighterLevelup(Fighter::DarkShadow); }
  void FighterLevelup(Fighter who);
  // (1 + (L − 1)/100), each step rounded to float, then widened.
  static double LevelFactor(std::int32_t level);
  // What the target grows by when a fighter at `oldLevel` gains a level.
  static double TargetIncrement(Fighter who, std::int32_t oldLevel);

  // ---- fees and prices ----
  std::int32_t MonsterPitFee(Fighter who) const;
  double NukePrice(Fighter who) const;

  // What a press of a pit's entry button does now: the entries act on it and the panel draws the button live
  // or disabled from it, with the reason.
  enum class EntryPress : std::uint8_t {
    Enter,       // a new run (a champion pit's first of the day)
    EnterAgain,  // a champion pit's further run the same day, on its kept round
    Reopen,      // this pit's fight runs in the background: its window again
    Nuke,        // the best run's totals at once
    // Nothing happens:
    Running,         // this pit's fight runs and the nuke view is shown
    Busy,            // another pit's fight runs
    NoChampionNuke,  // the nuke view has no champion pits
    Locked,          // the stage is not reached
    Tokens,          // too few quest tokens
  };
  static bool Acts(EntryPress press) { return press <= EntryPress::Nuke; }
  EntryPress EntryPressOf(Fight pit) const;

  // ---- the panel's buttons ----
  void WarriorMonsterPitEntry() { MonsterPitEntry(Fighter::Warrior); }
  void DarkShadowMonsterPitEntry() { MonsterPitEntry(Fighter::DarkShadow); }
  void WarriorChampionPitEntry() { ChampionPitEntry(Fighter::Warrior); }
  void DarkShadowChampionPitEntry() { ChampionPitEntry(Fighter::DarkShadow); }
  void MonsterPitEntry(Fighter who);
  void ChampionPitEntry(Fighter who);
  void ArenaFightExit();
  void ClickArenaPoint();
  void ClickQuestToken();
  void ClickArenaLevel();
  void ClickArenaToken();
  void WarriorWindowOpening();
  void DarkShadowWindowOpening();
  void SkillsWindowOpening();
  void ShopWindowOpening();
  void ArenaBonusWindowOpening();
  void InfoWindowOpening();
  void StoryWindowOpening();
  void NukeWindowOpening();
  void Info();
  void Story();
  void HideWindows();  // the tab's opening: every sub-window hidden
  void HideWindowsButTheBonuses();

  // ---- the fight calls (timers by these names) ----
  void WarriorMonsterPitFight();
  void DarkShadowMonsterPitFight();
  void WarriorPiercingAttack();
  void WarriorMonsterPitFightNextRound();
  void WarriorMonsterPitFightNextRoundPiercing();
  void DarkShadowMonsterPitFightNextRound();
  void WarriorChampionPitFight() { ChampionPitFight(Fighter::Warrior); }
  void DarkShadowChampionPitFight() { ChampionPitFight(Fighter::DarkShadow); }
  void WarriorChampionPitFightNextRound() { ChampionPitFightNextRound(Fighter::Warrior); }
  void DarkShadowChampionPitFightNextRound() { ChampionPitFightNextRound(Fighter::DarkShadow); }
  void ChampionPitFight(Fighter who);
  void ChampionPitFightNextRound(Fighter who);
  void ArenaFightLost();

  // ---- the load ----
  void InvokeWarMonsterPit();
  void InvokeDSMonsterPit();
  void InvokeWarChampionPit() { InvokeChampionPit(Fighter::Warrior); }
  void InvokeDSChampionPit() { InvokeChampionPit(Fighter::DarkShadow); }
  void InvokeChampionPit(Fighter who);
  // The load's end action: the fight the record names goes on in the background (stats as saved). A fight
  // number outside 0–4 is logged and read as none.
  void ResumeFight();

  bool LightSpeed() const;
  // Light-speed calls waiting, counted: our timers keep one call per name, yet a round won early in a call
  // leaves two (the next round's and the chain's), so each gets a numbered name.
  int PendingLightSpeedCalls() const;
  bool PitWindowShown() const;
  bool ArenaWindowShown() const;

  // The panel's state, filled each frame while the tab shows (public for tests).
  void FillDisplay();
  const ArenaDisplay& Display() const { return display_; }

  // Calls into the arena's bonuses, skills and shop, each set by its manager at its start.
  struct {
    Hook<void()> ArenaBonusDisplay, CurrentArenaBonuses;            // ArenaBonus
    Hook<void()> SkillActiveProc, SliderUpdate, TextUpdate;         // SkillsMain
    Hook<void()> ResetSkillSelection;                               // SkillsMain: selection 0, title and text
    Hook<void()> SoulItemsStates, TokenItemsStates, OpenCloseInfo;  // ArenaShop
  } Calls;

  platform::IRandom* Rand = nullptr;  // the critical and freeze rolls: the platform's, set at Start

  // Fight-step state (not saved).
  double AttackSpeedBase = 0;
  double PitAttackSpeed = 0;
  double PiercingLeft = 0;
  double WarriorOverDamage = 0;
  double TimerFrozen = 0;
  double Speedatkbonus2 = 0;
  std::int32_t NukeWindowOn = 0;

  // The sub-windows of the arena panel.
  enum class Window : std::uint8_t { None, Warrior, DarkShadow, Skills, Shop, ArenaBonus, Info, Story };
  Window ShownWindow = Window::None;
  std::string InfoBoxText;
  std::string InfoText, StoryText;  // written by Info / Story

  // What the last won round paid, for the pit's round log (empty before the first of a run).
  struct RoundLog {
    bool shown = false;
    std::int32_t round = 0;
    double exp = 0, tokens = 0, points = 0, baseAttack = 0;
    bool champion = false;
    bool warrior = false;  // a Champion round's base attack went to the Warrior
  } LastRound;
  bool TimerFrozenColour = false;  // the time-left bar in the frozen colour

 private:
  struct Fields;
  static const Fields& Of(Fighter who);
  static std::string_view FightName(Fighter who, content::arena::Kind kind);
  void StartFight(Fight f, bool atOnce);
  void ScheduleLightSpeedCall(Fight f);
  void CancelFightCalls(Fight f);
  void WarriorStep(bool light);
  void DarkShadowStep(bool light);
  bool ChampionStep(Fighter who, bool light);  // false: the fight ended
  void MonsterRoundWon(Fighter who, bool light);
  void PayRound(Fighter who);
  void ChampionRoundWon(Fighter who, bool light);
  void ShowPitWindow(bool shown);
  void EndPitView();
  void BindTab();
  OpenCloseFeature& OCF() const;
  void CallFight(Fight f);

  GameManager* GM = nullptr;
  bool wired_ = false;
  bool loopEnded_ = false;  // a light-speed call's loop stops (a loss)
  std::vector<std::string> pendingCalls_;
  // A Champion round paid whose next round has not started yet (left in the pause after its win), per fighter.
  std::array<bool, 2> championRoundPaid_{};
  bool& ChampionRoundPaid(Fighter who) { return championRoundPaid_[static_cast<std::size_t>(who)]; }
  std::uint64_t callSerial_ = 0;
  ArenaDisplay display_;
  std::unique_ptr<ArenaPanel::Binding> binding_;

 public:
  // Saved.
  double ArenaToken = 0;
  double ArenaCurrentPoint = 0;
  double ArenaTargetPoint = 0;
  std::int32_t ArenaLevelS = 0;
  std::int32_t WarriorMonsterPitStage = 0;
  double WarriorMonsterPitHP = 0;
  double WarriorMonsterPitMaxHP = 0;
  std::int32_t DarkShadowMonsterPitStage = 0;
  double DarkShadowMonsterPitHP = 0;
  double DarkShadowMonsterPitMaxHP = 0;
  std::int32_t WarriorChampionPitStage = 0;
  std::int32_t WarriorChampionPitStageBest = 0;
  double WarriorChampionPitHP = 0;
  double WarriorChampionPitMaxHP = 0;
  std::int32_t DarkShadowChampionPitStage = 0;
  std::int32_t DarkShadowChampionPitStageBest = 0;
  double DarkShadowChampionPitHP = 0;
  double DarkShadowChampionPitMaxHP = 0;
  std::int32_t WarriorLevel = 0;
  double WarriorCurrentExp = 0;
  double WarriorTargetExp = 0;
  double WarriorCurrentHP = 0;
  double WarriorMaxHP = 0;
  double WarriorAttack = 0;
  double WarriorSpeed = 0;
  double WarriorCritChance = 0;
  double WarriorCritDmg = 0;
  double WarriorPiercing = 0;
  std::int32_t DarkShadowLevel = 0;
  double DarkShadowCurrentExp = 0;
  double DarkShadowTargetExp = 0;
  double DarkShadowCurrentTimer = 0;
  double DarkShadowMaxTimer = 0;
  double DarkShadowAttack = 0;
  double DarkShadowSpeed = 0;
  double DarkShadowFreezeChance = 0;
  double DarkShadowFreezeDuration = 0;
  double DarkShadowMulti = 0;
  std::int32_t ArenaCurrentFight = 0;
  std::int32_t WarriorChampionPitReset = 0;
  std::int32_t DarkShadowChampionPitReset = 0;
  std::int32_t WarriorChampionPitRoundReset = 0;
  std::int32_t DarkShadowChampionPitRoundReset = 0;
  std::int32_t MonsterPitWarriorLastRound = 0;
  std::int32_t MonsterPitDarkShadowLastRound = 0;
  double WarExpBonus = 0;
  double DSExpBonus = 0;
  double WarCritCount = 0;
  double DSFreezeCount = 0;
  double WarMonsterPitTotalAP = 0;
  double WarMonsterPitTotalAPWarp = 0;
  double DSMonsterPitTotalAP = 0;
  double DSMonsterPitTotalAPWarp = 0;
  double WarMonsterPitTotalAT = 0;
  double WarMonsterPitTotalATWarp = 0;
  double DSMonsterPitTotalAT = 0;
  double DSMonsterPitTotalATWarp = 0;
  double WarMonsterPitTotalExp = 0;
  double WarMonsterPitTotalExpWarp = 0;
  double DSMonsterPitTotalExp = 0;
  double DSMonsterPitTotalExpWarp = 0;
  std::int32_t WarMonsterPitDailyEntry = 0;
  std::int32_t DSMonsterPitDailyEntry = 0;
  double WarriorChampionPitAtkBonus = 0;
  double DarkShadowChampionPitAtkBonus = 0;
  double ChampionPitTimer = 0;
};

}  // namespace vork
