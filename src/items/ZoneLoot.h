// ZoneLoot (items and inventory): the fifty zone loot rolls. After every adventure kill the zone's kill extras
// ask for the roll of the zone the minion fights in (PetFighting::Calls.ZoneLootRoll, set here at Start): one
// draw against thresholds made of the minion's drop chance and the foe's rank, the won catalogue items given
// through InventoryScript::AddItem, the count of items found and, for a kill fought in play, one combat-log
// line per tier given. A banked kill takes the silent twin: the same draws, items and counter, no log line.
// The zones differ only in their row of one table (ZoneLoot.cpp): shape, draw range, factor and tiers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "items/Quality.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AchievementBattle;
class ClassesMain;
class GameManager;
class InventoryScript;
class MinionMain;
class PetFighting;
class TalentTreeMain;
class TrophyMain;

namespace platform {
class IRandom;
}

class ZoneLoot : public platform::Component {
 public:
  static constexpr std::int32_t kZones = 50;
  static constexpr std::int32_t kEndaversZone = 49;

  // Regular: up to four ranked tiers, the rank of the foe deciding which are within reach. Special: one tier,
  // the same chance for every rank. Endavers: one tier, a small fixed chance and levels by stage progress.
  enum class Shape : std::uint8_t { Regular, Special, Endavers };

  // One tier: a quality with catalogue positions first..last (one fixed item when they are equal; otherwise one
  // of the run, drawn with equal chance). A rank the zone lacks has first = -1.
  struct Tier {
    Quality quality = Quality::Common;
    std::int32_t first = -1;
    std::int32_t last = -1;
    bool Present() const { return first >= 0; }
  };

  struct ZoneRow {
    std::string_view roll;  // the live roll's name; its silent twin's is the same with "b" appended
    Shape shape = Shape::Regular;
    float range = 0;    // the draw is taken from 0 to this, in single precision
    double factor = 1;  // what the widened draw is multiplied by before the tests
    // Regular: top, second, third and lowest rank. Special and Endavers: the one tier in [0].
    std::array<Tier, 4> tiers{};
    bool countsItems = true;       // the found-items counter rises by the items given, else by 1 a winning roll
    bool inclusiveLowest = false;  // the lowest test also wins a draw exactly on its bound
  };

  static const ZoneRow& Row(std::int32_t zone);  // zone 0..49
  // The combat-log line of a tier's quality ("" for a quality no roll gives).
  static std::string_view LogLine(Quality quality);

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // Start: the platform's random, and the kill extras' call into the rolls.
  void Start() override;

  // The loot roll of one kill in `zone`: live (with its log lines) or the silent twin of a banked kill. A zone
  // outside 0..49 gets nothing.
  void Roll(std::int32_t zone, bool silent);
  // A roll by its name, "ItemDrop4" (live) or "ItemDrop4b" (silent). False for a name no zone has.
  bool RollNamed(std::string_view name);

  // The levels given with each item won in `zone`: the Beastmaster's permanent levels, plus the talent's extra
  // items from zone 30 on, or in Endavers a count that grows with the stage record.
  std::int32_t LevelCount(std::int32_t zone) const;
  // Endavers' chance out of 100: 1, raised by the two trophy upgrades.
  double EndaversChance() const;

  platform::IRandom* Rand = nullptr;  // the platform's, set at Start (tests may replace it)

  InventoryScript* IS = nullptr;
  PetFighting* PTF = nullptr;
  MinionMain* PM = nullptr;
  ClassesMain* CLM = nullptr;
  TalentTreeMain* TTM = nullptr;
  TrophyMain* TM = nullptr;
  GameManager* GM = nullptr;
  AchievementBattle* AB = nullptr;

 private:
  void RegularRoll(std::int32_t zone, const ZoneRow& row, bool silent);
  void SpecialRoll(std::int32_t zone, const ZoneRow& row, bool silent);
  void EndaversRoll(const ZoneRow& row, bool silent);
  double Draw(const ZoneRow& row);  // the stored draw of a regular or special roll
  void Give(const Tier& tier, std::int32_t levels);
  void Count(double items);
  void WriteLog(Quality quality);
};

}  // namespace vork
