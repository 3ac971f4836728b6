// The offline pass's steps. The preparation (darkness clocks, challenge needs, mana rates) runs in every
// pass; the sections run in the order of Sections(), only when the time away made more than 1 mana. Each
// section is one function of the pass: it reads the capped span, writes the features' own fields and appends
// its lines to the report. Where a section's rule is play's over the span it calls the owner's function;
// where it differs on purpose, a line beside it says why.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/BigValue.h"

namespace vork {

class GameManager;
class TimeSpanComponent;

struct OfflinePass {
  TimeSpanComponent& tsc;
  GameManager& gm;
  double span;          // seconds away after the 30-day cap, fractions kept
  std::string& report;  // TimeSpanComponent::OfflineText
  void Write(std::string_view text) const { report += text; }
};

using OfflineSection = void (*)(const OfflinePass& pass);

namespace offline {

// Preparation, before the gate.
void DarknessClocks(const OfflinePass& pass);  // the darkness lab's three clocks from a minion stage of 760
void ChallengeNeeds(const OfflinePass& pass);  // the set-aside next-life needs of a running challenge
void ManaRates(const OfflinePass& pass);       // boosts, the conjuring product, mana per tick, the needs

// The sections, in their order.
void ManaAndSpirit(const OfflinePass& pass);  // mana, spirit, shadows, hell mana and hell spirit
void PlayClocks(const OfflinePass& pass);     // play clocks, challenge time, core repair, quest charges
void SpellPower(const OfflinePass& pass);     // the twenty spells' power, the mana handed to offline conjuring
void StageFights(const OfflinePass& pass);    // income boosts, kills, quests, the stage push
void SpellTraining(const OfflinePass& pass);  // mana power, the training modules
void MeditationAndReproduction(const OfflinePass& pass);
void BabyDemons(const OfflinePass& pass);
void Generator(const OfflinePass& pass);
void Dungeons(const OfflinePass& pass);
void MinionFactory(const OfflinePass& pass);
void MinionLabSection(const OfflinePass& pass);
void SlimeLabSection(const OfflinePass& pass);
void AdventureKillsAndWorldBosses(const OfflinePass& pass);
void GatheringAndPlazaPrestige(const OfflinePass& pass);
void Fishing(const OfflinePass& pass);
void TimeBanks(const OfflinePass& pass);  // the alchemy and battlefield warps, the daily clock, the injector
void HeroClasses(const OfflinePass& pass);
void Synergy(const OfflinePass& pass);
void SlimeAdventureAndBaitQuests(const OfflinePass& pass);
void ArenaSkillsAndSynergyV2Clocks(const OfflinePass& pass);
void XMasEvent(const OfflinePass& pass);

// The time slices the mana and spirit runs credit in: the first one tick long, each next 1.2 times the one
// before, the last cut at the span (a 10 s tick and a 25 s span: 10, 12 and 3 s).
class Slices {
 public:
  Slices(double tick, double span) : step_(tick), span_(span) {}
  // The next slice's length, false once the span is covered.
  bool Next(double& length);

 private:
  double step_, span_, elapsed_ = 0;
};

// The meditation and reproduction's lowering of the version-2 reproductions still needed before a baby.
void LowerNextBabyIn(std::int32_t& nextBabyIn, double count);
// The spirit generator's essence over the span, in the regime of the running challenge.
BigValue GeneratorEssence(const OfflinePass& pass);

// The dungeons' preparation: the demon boosts of mana, the mana per tick the Mana dungeon measures (the section
// puts it back after its damage) and the offline damage multiplier `DungeonBonusBD`.
void PrepareDungeons(const OfflinePass& pass);
// The automatic dungeons' floors, one clear after another; a count no real save reaches ends the loop with a
// report line and a log line. The floors cleared.
inline constexpr std::int64_t kDungeonFloorGuard = 1'000'000;
std::int64_t AutomaticDungeons(const OfflinePass& pass, std::int64_t floorGuard);
// The whole dungeons section with another guard; the floors cleared.
std::int64_t DungeonsWithin(const OfflinePass& pass, std::int64_t floorGuard);

// The synergy section's parts: one cycle's gains over the span, a layer's cycle count c over the span (its
// whole part runs), and the replay of up to `cycles` cycles of layer n, equal bit for bit to the cycles one by
// one (the energy goes to the page's field and the pass's total given).
struct SynergyCycleGains {
  double exp, pow, essence;
};
struct SynergyLayerGain {
  double exp = 0;            // the experience that counted towards levels
  std::int64_t levels = 0;   // at most one a cycle
  std::uint64_t cycles = 0;  // the cycles run: fewer than asked once the layer before cannot pay
};
SynergyCycleGains SynergyCycleGainsOf(const GameManager& gm);
double SynergyCycles(const GameManager& gm, int n, double span);
SynergyLayerGain ReplaySynergyLayer(GameManager& gm, int n, std::uint64_t cycles, const SynergyCycleGains& gains,
                                    double& pageEnergy, double& passEnergy);
// The idle catches of `minutes` at `rate` a minute, truncated and held in the 32-bit range.
std::int32_t OfflineCatches(double minutes, double rate);

// The stage push of the stage fights over `kills` kills (at most 10,000 count).
void StagePush(GameManager& gm, const BigValue& kills);

struct SectionRow {
  std::string_view name;
  OfflineSection run;
};
// The twenty-one sections in the order they run: later ones read what earlier ones wrote.
std::span<const SectionRow> Sections();

}  // namespace offline
}  // namespace vork
