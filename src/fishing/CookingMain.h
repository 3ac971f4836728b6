// CookingMain (fishing and cooking): the cooking manager. Thirty-six lines in twelve rows of three and eight
// special lines (six can be cooked) turn the fish stock into timed buffs and permanent row bonuses that about
// twenty-five features read straight from these fields. A cook takes its fish, sets the line's buff from the
// cooking level, lengthens its timer by the row's level and raises the cooking skill and the row; the
// once-a-second countdown keeps each buff in step with its timer; the offline pass takes each buff an offline
// rate uses only for the share of the absence its timer covered (the Buffb fields).
// The rules are CookingMain.cpp; the window (labels, time texts, pages) CookingWindow.cpp; the tables
// CookingTables (content/data/fishing/cooking.txt).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "fishing/CookingDisplay.h"
#include "platform/Component.h"

namespace vork {

class GameManager;
class FishingMain;
class FishingTooltip;
class GathCraftAchievement;
class BattlefieldMain;
class NotificationManager;
struct GameSceneManagers;
namespace CookingPanel {
class Binding;
}

// The thirty-six cook buttons and the eight special ones, each one line of the shape.
// clang-format off
#define VORK_COOK_LINES(X)                                                                                  \
  X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) \
  X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(34) X(35) X(36)
// clang-format on
#define VORK_SPECIAL_COOK_LINES(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8)

class CookingMain : public platform::Component {
 public:
  static constexpr int kLines = 36, kRows = 12, kSpecialRows = 8;

  void SetSceneReferences(const GameSceneManagers& m);
  // The new-game values, then the time texts every second from 1 s and the countdown every second from 10 s.
  void Start() override;
  void Update(float deltaTime) override;  // the window's labels, while it shows

  // ---- recipes and cooking (CookingMain.cpp) ----
  // The kinds one cook of line 1 to 36 takes (100 each), in the order they are taken; empty for another number.
  static std::span<const std::int32_t> Recipe(int line);
  static bool IsUsedByRecipe(std::span<const std::int32_t> recipe, std::int32_t fish);
  // At least 100 of every kind, read through the stock's saturating int; stops at the first kind short.
  bool CanCookRecipe(std::span<const std::int32_t> recipe);
  void CookRecipe(std::span<const std::int32_t> recipe);  // takes 100 of each kind; tests nothing
  void CookLine(int line);                                // line 1 to 36
  void SCookLine(int specialLine);                        // special line 1 to 8 (7 and 8 cook nothing)
#define VORK_COOK_BUTTON(n) \
  void CookLine##n() { CookLine(n); }
  VORK_COOK_LINES(VORK_COOK_BUTTON)
#undef VORK_COOK_BUTTON
#define VORK_SPECIAL_COOK_BUTTON(n) \
  void SCookLine##n() { SCookLine(n); }
  VORK_SPECIAL_COOK_LINES(VORK_SPECIAL_COOK_BUTTON)
#undef VORK_SPECIAL_COOK_BUTTON
  // One level at most for each of the cooking skill, rows 1 to 12 and special rows 1 to 8, in that order.
  void CookingRowLevelup();
  // The current companion's reaction to a meal (`recipe` is the line; 36 for every special line).
  void WaifuCookBonus(int recipe);

  // The fields of line, row and special row n read by number (0 for another number).
  struct RowView {
    double level, exp, max, perma;
  };
  double Timer(int line) const;
  double Buff(int line) const;
  double SpecialTimer(int specialRow) const;
  RowView RowOf(int row) const;
  RowView SpecialRowOf(int specialRow) const;

  // ---- buffs ----
  // A line's buff at the cooking level of now while its timer runs; a special row's with its own level.
  double FullLineBuff(int line) const;
  double FullSpecialBuff(int specialRow) const;
  // One second of the buffs' countdown, lines 1 to 36 then special rows 1 to 8: a timer at 0 or below is set
  // to 0 with its buff 0; a running one loses a second (50 for the battlefield's five lines while its time
  // warp runs) and its buff is set from the current levels, also when this takes it to 0 or below.
  void CheckCookingBuff();
  // The offline pass, after its countdown second: the time away (TimeSpanComponent.Timeoffline) comes off
  // every handled timer with more than 10 s left (it may go below 0; the next countdown clears it), and each
  // buff an offline rate uses gets the share of the time away its timer covered; 0 for one that did not run.
  void OfflineAvgBonus();
  // The alchemy lab's time warp spends `seconds` of mixing: the mixing-speed line's timer runs down with it,
  // never below 0.
  void LowerMixingTimer(double seconds);

  // ---- the window (CookingWindow.cpp) ----
  // The 44 time texts, only while the window shows.
  void CookingTimer();
  // The six page buttons: the lock covers refreshed, then the page shown and the other five hidden.
  void OpenCookWindow1();
  void OpenCookingWindow2();
  void OpenCookingWindow3();
  void OpenCookingWindow4();
  void OpenSCookingWindow1();
  void OpenSCookingWindow2();
  void OpenPage(int page);  // 1 to 6, in the buttons' order
  bool WindowShown() const;
  // The remaining time of a buff as the window writes it: "1 Days 1:01:01", "1:02:05", "02:05", "59".
  static std::string TimeText(double seconds);
  // Fills Display from the fields (the label refresh of every frame while the window shows).
  void RefreshLabels();

  // Saved.
  double CookingLevel = 0;
  double CookingExpCurrent = 0;
  double CookingExpMax = 0;
  double Row1Level = 0;
  double Row1ExpCurrent = 0;
  double Row1ExpMax = 0;
  double Row2Level = 0;
  double Row2ExpCurrent = 0;
  double Row2ExpMax = 0;
  double Row3Level = 0;
  double Row3ExpCurrent = 0;
  double Row3ExpMax = 0;
  double Row4Level = 0;
  double Row4ExpCurrent = 0;
  double Row4ExpMax = 0;
  double Row5Level = 0;
  double Row5ExpCurrent = 0;
  double Row5ExpMax = 0;
  double Row6Level = 0;
  double Row6ExpCurrent = 0;
  double Row6ExpMax = 0;
  double Row7Level = 0;
  double Row7ExpCurrent = 0;
  double Row7ExpMax = 0;
  double Row8Level = 0;
  double Row8ExpCurrent = 0;
  double Row8ExpMax = 0;
  double Row9Level = 0;
  double Row9ExpCurrent = 0;
  double Row9ExpMax = 0;
  double Row10Level = 0;
  double Row10ExpCurrent = 0;
  double Row10ExpMax = 0;
  double Row11Level = 0;
  double Row11ExpCurrent = 0;
  double Row11ExpMax = 0;
  double Row12Level = 0;
  double Row12ExpCurrent = 0;
  double Row12ExpMax = 0;
  double Line1Timer = 0;
  double Line2Timer = 0;
  double Line3Timer = 0;
  double Line4Timer = 0;
  double Line5Timer = 0;
  double Line6Timer = 0;
  double Line7Timer = 0;
  double Line8Timer = 0;
  double Line9Timer = 0;
  double Line10Timer = 0;
  double Line11Timer = 0;
  double Line12Timer = 0;
  double Line13Timer = 0;
  double Line14Timer = 0;
  double Line15Timer = 0;
  double Line16Timer = 0;
  double Line17Timer = 0;
  double Line18Timer = 0;
  double Line19Timer = 0;
  double Line20Timer = 0;
  double Line21Timer = 0;
  double Line22Timer = 0;
  double Line23Timer = 0;
  double Line24Timer = 0;
  double Line25Timer = 0;
  double Line26Timer = 0;
  double Line27Timer = 0;
  double Line28Timer = 0;
  double Line29Timer = 0;
  double Line30Timer = 0;
  double Line31Timer = 0;
  double Line32Timer = 0;
  double Line33Timer = 0;
  double Line34Timer = 0;
  double Line35Timer = 0;
  double Line36Timer = 0;
  double Row1Perma = 0;
  double Row2Perma = 0;
  double Row3Perma = 0;
  double Row4Perma = 0;
  double Row5Perma = 0;
  double Row6Perma = 0;
  double Row7Perma = 0;
  double Row8Perma = 0;
  double Row9Perma = 0;
  double Row10Perma = 0;
  double Row11Perma = 0;
  double Row12Perma = 0;
  double SRow1Level = 0;
  double SRow1ExpCurrent = 0;
  double SRow1ExpMax = 0;
  double SRow2Level = 0;
  double SRow2ExpCurrent = 0;
  double SRow2ExpMax = 0;
  double SRow3Level = 0;
  double SRow3ExpCurrent = 0;
  double SRow3ExpMax = 0;
  double SRow4Level = 0;
  double SRow4ExpCurrent = 0;
  double SRow4ExpMax = 0;
  double SRow5Level = 0;
  double SRow5ExpCurrent = 0;
  double SRow5ExpMax = 0;
  double SRow6Level = 0;
  double SRow6ExpCurrent = 0;
  double SRow6ExpMax = 0;
  double SRow7Level = 0;
  double SRow7ExpCurrent = 0;
  double SRow7ExpMax = 0;
  double SRow8Level = 0;
  double SRow8ExpCurrent = 0;
  double SRow8ExpMax = 0;
  double SRow1Buff = 0;
  double SRow2Buff = 0;
  double SRow3Buff = 0;
  double SRow4Buff = 0;
  double SRow5Buff = 0;
  double SRow6Buff = 0;
  double SRow7Buff = 0;
  double SRow8Buff = 0;
  double SRow1Timer = 0;
  double SRow2Timer = 0;
  double SRow3Timer = 0;
  double SRow4Timer = 0;
  double SRow5Timer = 0;
  double SRow6Timer = 0;
  double SRow7Timer = 0;
  double SRow8Timer = 0;
  double SRow1Perma = 0;
  double SRow2Perma = 0;
  double SRow3Perma = 0;
  double SRow4Perma = 0;
  double SRow5Perma = 0;
  double SRow6Perma = 0;
  double SRow7Perma = 0;
  double SRow8Perma = 0;

  // Not saved: the timed buffs of lines 1 to 36 as fractions (0 while no buff runs), derived from the timers.
#define VORK_LINE_BUFF(n) double Line##n##Buff = 0;
  VORK_COOK_LINES(VORK_LINE_BUFF)
#undef VORK_LINE_BUFF

  // Not saved: the buffs averaged over the last time away (fractions, 0 until a pass sets them).
  double Line2Buffb = 0, Line3Buffb = 0, Line4Buffb = 0, Line5Buffb = 0, Line6Buffb = 0, Line7Buffb = 0;
  double Line8Buffb = 0, Line10Buffb = 0, Line11Buffb = 0, Line12Buffb = 0, Line13Buffb = 0, Line19Buffb = 0;
  double Line20Buffb = 0;
  double Line23Buffb = 0, Line24Buffb = 0, Line28Buffb = 0, Line29Buffb = 0, Line32Buffb = 0, Line34Buffb = 0;
  double Line35Buffb = 0;
  double SRow1Buffb = 0, SRow2Buffb = 0, SRow3Buffb = 0, SRow4Buffb = 0, SRow6Buffb = 0;

  // Not saved: the time texts of lines 1 to 36 (Line1Time ...) and special rows 1 to 8 (SLine1Time ...), by
  // number; empty until the window's first second.
  std::array<std::string, kLines + 1> LineTime;
  std::array<std::string, kSpecialRows + 1> SLineTime;
  std::int32_t CookingPage = 1;  // the page shown, 1 to 6
  CookingDisplay Display;

  GameManager* GM = nullptr;
  FishingMain* FM = nullptr;
  GathCraftAchievement* GCA = nullptr;
  BattlefieldMain* BFM = nullptr;
  NotificationManager* NM = nullptr;

 private:
  void TryBind();
  void SetStartValues();

  bool wired_ = false;
  std::shared_ptr<CookingPanel::Binding> binding_;
};

}  // namespace vork
