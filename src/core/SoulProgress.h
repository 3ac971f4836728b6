// The soul-progress grant rule shared by every feature that grants soul progress: a base amount R scaled by
// the trophy factor, limited per day by the hub's SoulLimit counter. 1,000 soul progress make one soul
// (the hub converts one soul per frame).
#pragma once

#include <cstdint>

namespace vork {

class GameManager;

namespace SoulProgress {

// min(T / 10,000 + 1, 2): 1 without trophies, at most 2.
double TrophyFactor(std::int32_t trophies);
// Souls a day may bring through the capped grants: 50 × the arena shop's daily-cap level + 10,000.
double DailyCap(double arenaDailySoulCap);

// The rule, for spell ticks, town upgrades, meditation level-ups and offline conjuring: while SoulLimit is
// at most the daily cap (tested before the grant), adds g = factor × R to CurrentSpirit and TotalSpirit and
// g / 1,000 to SoulLimit. Returns g, or 0 when the cap held it back.
double Grant(GameManager& gm, double R);
// Generator releases (R = 5,000) and adventure kills (R = the kill's rarity): g to CurrentSpirit and
// TotalSpirit only, with no cap test and no daily count. Returns g.
double GrantUncapped(GameManager& gm, double R);
// Training level-ups: their own amount e, without the trophy factor: e while SoulLimit + e stays within
// the cap, else the room left below the cap when there is any. Returns what was granted.
double GrantTraining(GameManager& gm, double e);
// The hub's three soul fields a grant adds to, as copies: a run of training grants within one call, where
// nothing else reads or writes them, works on these and writes them back once.
struct SoulFields {
  double current = 0, total = 0, limit = 0;  // CurrentSpirit, TotalSpirit, SoulLimit
};
SoulFields FieldsOf(const GameManager& gm);
void SetFields(GameManager& gm, const SoulFields& f);
double TrainingCap(const GameManager& gm);  // the daily cap GrantTraining holds SoulLimit to
// GrantTraining on the copies, with the cap as TrainingCap gives it; `thousandth` is e / 1000, for a caller
// that grants the same e again and again.
inline double GrantTrainingTo(SoulFields& f, double cap, double e, double thousandth) {
  if (f.limit + e <= cap) {
    f.current += e;
    f.total += e;
    f.limit += thousandth;
    return e;
  }
  const double room = cap - f.limit;
  if (!(room > 0)) return 0;
  f.current += room;
  f.total += room;
  f.limit += room / 1000;
  return room;
}
inline double GrantTrainingTo(SoulFields& f, double cap, double e) { return GrantTrainingTo(f, cap, e, e / 1000); }
// The training grant of `levels` gained at training speed `speed`: e = levels / speed × 0.02.
double GrantTrainingLevels(GameManager& gm, double levels, double speed);

}  // namespace SoulProgress
}  // namespace vork
