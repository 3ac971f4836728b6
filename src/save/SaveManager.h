// SaveManager: the save system's manager. So far it builds the save string and owns the two seeded reward
// generators (world-boss rolls and fish), re-seeded from every save time by 15-minute slots.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/DateTime.h"
#include "platform/SeededRandom.h"

namespace vork {

class GameData;

class SaveManager {
 public:
  // The record version this build writes (a scene setting; the migrations bring older records up to it).
  std::int32_t saveVersion = 99;

  std::shared_ptr<platform::SeededRandom> bossRand = std::make_shared<platform::SeededRandom>(1);
  std::shared_ptr<platform::SeededRandom> fishRand = std::make_shared<platform::SeededRandom>(1);
  std::int32_t lastBossSeedMinutes = 0;
  std::int32_t lastFishSeedMinutes = 0;

  // Called when the metadata self-check finds the Base64 round trip broken; the platform quits the game.
  std::function<void()> requestQuit;

  // The slot of a time: whole 15-minute spans since 2000-06-06 01:01:10, truncated toward zero.
  static std::int32_t SeedSlot(platform::DateTime time);

  // The generator for the time's slot: the current one while the slot is the last one used, else a new
  // one seeded with the slot. Stored in bossRand / fishRand as well.
  std::shared_ptr<platform::SeededRandom> bossSeedMinutes(platform::DateTime time);
  std::shared_ptr<platform::SeededRandom> fishSeedMinutes(platform::DateTime time);

  // The save string of a snapshot at local time `time`: stamps the record's SaveTime, re-seeds both
  // generators, and joins the metadata part and the record part with "_". Throws SaveError when a part
  // cannot be written; the save pass then ends without a result.
  std::string BuildSaveString(GameData& snapshot, platform::DateTime time);
};

}  // namespace vork
