#include "fishing/CookingMain.h"

#include <array>

#include "arena/ArenaShop.h"
#include "battlefield/BattlefieldMain.h"
#include "core/GameManager.h"
#include "game/registry/GameSceneManagers.h"
#include "synergy/TributeShop.h"

namespace vork {
namespace {

using CM = CookingMain;

// A cooking line: its timer, its buff's strength k (the buff is k × (cooking level + 1) / 100), the live buff
// the game keeps for it and the buff averaged over the time away, when there is one.
struct Line {
  double CM::*timer;
  double k;
  double CM::*live;
  double CM::*averaged;
  bool offline;      // the offline average shortens its timer
  bool battlefield;  // serves the battlefield: loses 50 s a second while the battlefield's time warp runs
};

constexpr std::array<Line, 36> kLines{{
    {&CM::Line1Timer, 5, &CM::Line1Buff, nullptr, false, false},
    {&CM::Line2Timer, 5, nullptr, &CM::Line2Buffb, true, false},
    {&CM::Line3Timer, 5, &CM::Line3Buff, &CM::Line3Buffb, true, false},
    {&CM::Line4Timer, 1.25, nullptr, &CM::Line4Buffb, true, false},
    {&CM::Line5Timer, 1.25, nullptr, &CM::Line5Buffb, true, false},
    {&CM::Line6Timer, 1.25, &CM::Line6Buff, &CM::Line6Buffb, true, false},
    {&CM::Line7Timer, 2.5, nullptr, &CM::Line7Buffb, true, false},
    {&CM::Line8Timer, 2.5, &CM::Line8Buff, &CM::Line8Buffb, true, false},
    {&CM::Line9Timer, 0, nullptr, nullptr, false, true},
    {&CM::Line10Timer, 1.25, nullptr, &CM::Line10Buffb, true, false},
    {&CM::Line11Timer, 1.25, nullptr, &CM::Line11Buffb, true, false},
    {&CM::Line12Timer, 1.25, nullptr, &CM::Line12Buffb, true, false},
    {&CM::Line13Timer, 2.5, nullptr, &CM::Line13Buffb, true, false},
    {&CM::Line14Timer, 5, nullptr, nullptr, true, false},
    {&CM::Line15Timer, 0, nullptr, nullptr, false, true},
    {&CM::Line16Timer, 0, nullptr, nullptr, false, false},
    {&CM::Line17Timer, 1.25, nullptr, nullptr, true, false},
    {&CM::Line18Timer, 0, nullptr, nullptr, false, false},
    {&CM::Line19Timer, 3, nullptr, nullptr, true, false},
    {&CM::Line20Timer, 1, nullptr, &CM::Line20Buffb, true, false},
    {&CM::Line21Timer, 0, nullptr, nullptr, false, false},
    {&CM::Line22Timer, 0, nullptr, nullptr, false, false},
    {&CM::Line23Timer, 2.5, nullptr, &CM::Line23Buffb, true, false},
    {&CM::Line24Timer, 1, nullptr, &CM::Line24Buffb, true, false},
    {&CM::Line25Timer, 0, nullptr, nullptr, false, true},
    {&CM::Line26Timer, 0, nullptr, nullptr, false, true},
    {&CM::Line27Timer, 0, nullptr, nullptr, false, true},
    {&CM::Line28Timer, 2.5, nullptr, &CM::Line28Buffb, true, false},
    {&CM::Line29Timer, 1.5, nullptr, &CM::Line29Buffb, true, false},
    {&CM::Line30Timer, 0, nullptr, nullptr, false, false},
    {&CM::Line31Timer, 0, nullptr, nullptr, false, false},
    {&CM::Line32Timer, 2.5, nullptr, &CM::Line32Buffb, true, false},
    {&CM::Line33Timer, 0, nullptr, nullptr, false, false},
    {&CM::Line34Timer, 1, nullptr, &CM::Line34Buffb, true, false},
    {&CM::Line35Timer, 2, nullptr, &CM::Line35Buffb, true, false},
    {&CM::Line36Timer, 0, nullptr, nullptr, false, false},
}};

// A special row: its timer, level, live buff and, for the rows an offline rate uses, its average.
struct SpecialRow {
  double CM::*timer;
  double CM::*level;
  double CM::*live;
  double CM::*averaged;
};

constexpr std::array<SpecialRow, 8> kSpecialRows{{
    {&CM::SRow1Timer, &CM::SRow1Level, &CM::SRow1Buff, &CM::SRow1Buffb},
    {&CM::SRow2Timer, &CM::SRow2Level, &CM::SRow2Buff, &CM::SRow2Buffb},
    {&CM::SRow3Timer, &CM::SRow3Level, &CM::SRow3Buff, &CM::SRow3Buffb},
    {&CM::SRow4Timer, &CM::SRow4Level, &CM::SRow4Buff, &CM::SRow4Buffb},
    {&CM::SRow5Timer, &CM::SRow5Level, &CM::SRow5Buff, nullptr},
    {&CM::SRow6Timer, &CM::SRow6Level, &CM::SRow6Buff, &CM::SRow6Buffb},
    {&CM::SRow7Timer, &CM::SRow7Level, &CM::SRow7Buff, nullptr},
    {&CM::SRow8Timer, &CM::SRow8Level, &CM::SRow8Buff, nullptr},
}};

constexpr double kWarpStep = 50;
constexpr double kOfflineLeastLeft = 10;  // a timer with this much left or less is not averaged

// The full buff over the share of the time away the timer still covered.
double Averaged(double buff, double left, double away) { return left > away ? buff : buff / (away / left); }

}  // namespace

void CookingMain::SetSceneReferences(const GameSceneManagers& m) { GM = m.Get<GameManager>(); }

void CookingMain::Start() {
  if (GM == nullptr) return;
  InvokeRepeating("CheckCookingBuff", 10, 1, [this] { CheckCookingBuff(); });
}

double CookingMain::SpecialBuff(double level) const {
  return (2 * level + 2) / 100 * (GM->AS->ATSpecialCooking / 20 + 1) * (GM->TRS->TSSpecialCooking * 0.1 + 1);
}

void CookingMain::CheckCookingBuff() {
  if (GM == nullptr) return;
  const bool warp = GM->BFM->TimeWarpOnOff == 1;
  for (const Line& line : kLines) {
    double& timer = this->*line.timer;
    if (timer <= 0) {
      timer = 0;
      if (line.live != nullptr) this->*line.live = 0;
      continue;
    }
    timer -= line.battlefield && warp ? kWarpStep : 1;
    if (line.live != nullptr) this->*line.live = line.k * (CookingLevel + 1) / 100;
  }
  for (const SpecialRow& row : kSpecialRows) {
    double& timer = this->*row.timer;
    if (timer <= 0) {
      timer = 0;
      this->*row.live = 0;
      continue;
    }
    timer -= 1;
    this->*row.live = SpecialBuff(this->*row.level);
  }
}

void CookingMain::OfflineAvgBonus(double away) {
  if (GM == nullptr) return;
  for (const Line& line : kLines) {
    if (!line.offline) continue;
    double& t = this->*line.timer;
    if (t <= kOfflineLeastLeft) continue;
    if (line.averaged != nullptr) this->*line.averaged = Averaged((line.k * CookingLevel + line.k) / 100, t, away);
    t -= away;
  }
  for (const SpecialRow& row : kSpecialRows) {
    if (row.averaged == nullptr) continue;
    double& t = this->*row.timer;
    if (t <= kOfflineLeastLeft) continue;
    this->*row.averaged = Averaged(SpecialBuff(this->*row.level), t, away);
    t -= away;
  }
}

}  // namespace vork
