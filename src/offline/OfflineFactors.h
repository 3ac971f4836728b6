// Factors several offline sections share, in their offline forms: the averaged cooking buffs and soul pots,
// the companions' and the alchemy lab's queries with the offline flag.
#pragma once

#include <string>

#include "adventure/MinionMain.h"
#include "core/GameManager.h"
#include "offline/OfflineSections.h"
#include "platform/BigValue.h"

namespace vork::offline {

// The minion stage from which the stage quests run on their own charges: the minion's.
inline constexpr double kAutoQuestPetStage = MinionMain::kUnlockPetStage;

double Trophies(const GameManager& gm);
// The companions' multiplying bonus and the alchemy lab's, asked in their offline forms.
double Mood(const GameManager& gm, int bonusId);
double Alchemy(const GameManager& gm, int bonusId);
// A dungeon bonus b (percent) through the dungeon bonus multiplier, with the averaged special cooking row 3.
double DungeonFactor(const GameManager& gm, double b);
// The stage fight's kills over `span` with `pause` seconds after each: the 0.02 s steps the monster's hit
// points last, then the pause. `ok` is false when the fight cannot finish a kill within the span and a 2 s
// pause, when the hero's damage does not exceed the monster's defence (a kill time below 0 s would otherwise
// pass the 2 s guard and give a huge count), or the count is not a positive finite number (a pause shortened
// below nothing).
struct StageKillCount {
  BigValue kills, killTime;
  bool ok = false;
};
StageKillCount StageKills(const GameManager& gm, double span, double pause);
// The first reproduction's completions over `span`, floored.
double Reproductions(const GameManager& gm, double span);
// A spell percentage amplified by a power p: percent / 100 × p − (p − 1).
inline double Amplified(double percent, double p) { return percent / 100 * p - (p - 1); }
// The mana boost's outputs while the hardest challenge runs: multiplier 1, nothing flat, 100 %.
void NeutralManaBoosts(GameManager& gm);
// The mana per tick while the hardest challenge runs, in the time away's form (the soul pot at its average).
// The mana rates multiply in the conjuring bonus and then the refill spell's amplification (`Split`); the
// dungeons' measure takes the two as one number (`Joined`).
enum class HardestSpell : bool { Split, Joined };
BigValue HardestManaPerTick(const OfflinePass& pass, HardestSpell spell);
// The report's short number text.
std::string Short(const GameManager& gm, const BigValue& v);
std::string Short(const GameManager& gm, double v);

}  // namespace vork::offline
