// What the eight achievement pages share: each page binds its fields to the catalogue's rows by number
// (`StatFields`, one row per statistic in the catalogue's order) and runs one refresh, one display and one
// start over them. A statistic levels at most once per refresh, and every level is a trophy.
#pragma once

#include <cmath>

#include <cstdint>
#include <span>
#include <string>

#include "achievements/AchievementBattle.h"
#include "achievements/StatLaws.h"
#include "content/AchievementCatalogue.h"
#include "core/NotificationManager.h"
#include "core/base/StringUtils.h"
#include "platform/BigValue.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"

namespace vork::achievements {

// A statistic's fields on its page P: a 32-bit or double level, and a double or big-value counter and target;
// `held` reads a counter that another feature keeps.
template <class P>
struct StatFields {
  int number = 0;
  std::int32_t P::*level = nullptr;
  double P::*levelD = nullptr;
  double P::*current = nullptr;
  double P::*target = nullptr;
  BigValue P::*currentBD = nullptr;
  BigValue P::*targetBD = nullptr;
  double (*held)(const P&) = nullptr;
};

template <class P>
constexpr StatFields<P> Num(int n, std::int32_t P::*l, double P::*c, double P::*t) {
  return {n, l, nullptr, c, t};
}
template <class P>
constexpr StatFields<P> Num(int n, double P::*l, double P::*c, double P::*t) {
  return {n, nullptr, l, c, t};
}
template <class P>
constexpr StatFields<P> Big(int n, std::int32_t P::*l, BigValue P::*c, BigValue P::*t) {
  return {n, l, nullptr, nullptr, nullptr, c, t};
}
template <class P>
constexpr StatFields<P> Big(int n, double P::*l, BigValue P::*c, BigValue P::*t) {
  return {n, nullptr, l, nullptr, nullptr, c, t};
}
template <class P>
constexpr StatFields<P> Held(int n, std::int32_t P::*l, double (*read)(const P&), double P::*t) {
  return {n, l, nullptr, nullptr, t, nullptr, nullptr, read};
}

// The stem rule: S + Level, S + Current, S + Target (S + CurrentBD / TargetBD for big values).
#define VORK_STAT(n, S) ::vork::achievements::Num(n, &P::S##Level, &P::S##Current, &P::S##Target)
#define VORK_BIG_STAT(n, S) ::vork::achievements::Big(n, &P::S##Level, &P::S##CurrentBD, &P::S##TargetBD)

// True when the fields follow the catalogue's rows one for one.
template <class P, std::size_t N, std::size_t M>
constexpr bool Aligned(const ca::StatRow (&rows)[N], const StatFields<P> (&fields)[M]) {
  if (N != M) return false;
  for (std::size_t k = 0; k < N; ++k)
    if (rows[k].number != fields[k].number) return false;
  return true;
}

template <class P>
double Level(const P& p, const StatFields<P>& f) {
  return f.level != nullptr ? static_cast<double>(p.*f.level) : p.*f.levelD;
}

template <class P>
void SetFirstTargets(P& p, std::span<const ca::StatRow> rows, std::span<const StatFields<P>> fields) {
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (fields[k].targetBD != nullptr)
      p.*fields[k].targetBD = BigValue(rows[k].first);
    else
      p.*fields[k].target = rows[k].first;
  }
}

// counter ≥ target; a NaN on either side never passes, nor an infinite target: a counter that overflowed to
// infinity would otherwise meet its infinite target again at every refresh, a level and a trophy each time.
template <class P>
bool Reached(const P& p, const ca::StatRow& r, const StatFields<P>& f) {
  if (f.currentBD != nullptr) return (p.*f.targetBD).IsFinite() && p.*f.currentBD >= p.*f.targetBD;
  const double counter = f.held != nullptr ? f.held(p) : p.*f.current;
  return std::isfinite(p.*f.target) && counter + r.testOffset >= p.*f.target;
}

// The level-up notice: the row's label followed directly by the new level as a whole number.
inline std::string NoticeText(const ca::StatRow& r, double level) { return r.notice + FormatDouble(level); }

// One level: the trophies, the level (starting again at 1 from the row's wrap), the target, the notice.
template <class P>
void LevelUp(P& p, const ca::StatRow& r, const StatFields<P>& f, AchievementBattle& ab, int item) {
  ab.AchievementTrophy = cs::WrapAdd(ab.AchievementTrophy, 1);
  ab.AchievementTrophyCurrent = cs::WrapAdd(ab.AchievementTrophyCurrent, 1);
  double L = 0;
  if (f.level != nullptr) {
    std::int32_t& level = p.*f.level;
    level = cs::WrapAdd(level, 1);
    if (r.wrapFrom != 0 && level >= r.wrapFrom) level = 1;
    L = level;
  } else {
    double& level = p.*f.levelD;
    level += 1;
    if (r.wrapFrom != 0 && level >= r.wrapFrom) level = 1;
    L = level;
  }
  if (f.targetBD != nullptr)
    p.*f.targetBD = NextTarget<BigValue>(r.growth, p.*f.targetBD, L);
  else
    p.*f.target = NextTarget<double>(r.growth, p.*f.target, L);
  // Level-up notices are not important: the service drops them, so their text is built only if it would keep it.
  if (r.notice != nullptr && ab.NM != nullptr && ab.NM->Keeps(false))
    ab.NM->AddNotification(ab.NM->AchievementsSprite, "Achievement", NoticeText(r, L), 5,
                           NotificationManager::SCR_ACHIEVEMENTS, item, false);
}

inline std::string ShortText(const BigValue& v, std::int32_t nf) { return StringUtils::ToShortString(v, 9, 3, nf); }
inline std::string ShortText(double v, std::int32_t nf) { return StringUtils::ToShortString(v, 9, 3, nf); }

// The description area: the task text, then the heading, counter, "/" and target.
template <class P>
void Display(const P& p, const ca::StatRow& r, const StatFields<P>& f, AchievementBattle& ab) {
  const std::int32_t nf = ab.NumberFormat();
  ab.DisplayCount = r.number;
  ab.TasksText = r.task;
  std::string counter, target;
  if (f.currentBD != nullptr) {
    counter = ShortText(p.*f.currentBD, nf);
    target = ShortText(p.*f.targetBD, nf);
  } else {
    const double c = f.held != nullptr ? f.held(p) : p.*f.current;
    const double t = p.*f.target;
    switch (r.shown) {
      case ca::Shown::Plain: counter = FormatDouble(c), target = FormatDouble(t); break;
      case ca::Shown::CounterN0: counter = FormatDouble(c, "N0"), target = ShortText(t, nf); break;
      case ca::Shown::CounterN1: counter = FormatDouble(c, "N1"), target = ShortText(t, nf); break;
      case ca::Shown::PlusThree: counter = ShortText(c + 3, nf), target = ShortText(t, nf); break;
      case ca::Shown::TwoDecimalsToOne:
        if (t <= 1) {
          counter = FormatDouble(c, "0.00"), target = FormatDouble(t, "0.00");
          break;
        }
        [[fallthrough]];
      case ca::Shown::Short: counter = ShortText(c, nf), target = ShortText(t, nf); break;
    }
  }
  ab.ProgressText = std::string(r.heading) + counter + "/" + target;
}

// The page's refresh: every statistic in the catalogue's order, then the shown one's texts again.
template <class P>
void Refresh(P& p, std::span<const ca::StatRow> rows, std::span<const StatFields<P>> fields, AchievementBattle& ab,
             int item) {
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (Reached(p, rows[k], fields[k])) LevelUp(p, rows[k], fields[k], ab, item);
    if (ab.DisplayCount == rows[k].number) Display(p, rows[k], fields[k], ab);
  }
}

// The display operation of statistic `number`; a number the page does not hold changes nothing.
template <class P>
void DisplayNumber(const P& p, std::span<const ca::StatRow> rows, std::span<const StatFields<P>> fields,
                   AchievementBattle& ab, int number) {
  for (std::size_t k = 0; k < rows.size(); ++k)
    if (rows[k].number == number) return Display(p, rows[k], fields[k], ab);
}

template <class P>
double LevelOf(const P& p, std::span<const StatFields<P>> fields, int number) {
  for (const auto& f : fields)
    if (f.number == number) return Level(p, f);
  return 0;
}

}  // namespace vork::achievements
