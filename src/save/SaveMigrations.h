// The save-version ladder: the steps that bring a save record written by an older version up to today's,
// one row per version in a table. Step k applies to records of a version below k (step 67 only to version
// 66), in increasing order, before the record is copied into the game. Steps that draw random numbers take
// them from the runtime's random source; the two steps that reach live managers go through the context.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace vork::platform {
class IRandom;
}

namespace vork {

class GameData;

struct MigrationContext {
  platform::IRandom* random = nullptr;                 // the unseeded draws of steps 23 and 64
  std::function<void(double)> setSlimePrestigePoints;  // step 41: the live slime adventure
  std::function<void()> refreshBattlefieldPrices;      // step 67: the two battlefield shops' prices
  std::function<void(std::int32_t step)> stepApplied;  // told after each step (tests, diagnostics)
};

struct MigrationStep {
  std::int32_t version;  // applies to records of a version below this one
  void (*apply)(GameData& d, std::int32_t savedVersion, MigrationContext& context);
};

// The ladder in increasing order.
std::span<const MigrationStep> MigrationSteps();

// Whether step `version` applies to a record saved at `savedVersion`.
bool StepApplies(std::int32_t version, std::int32_t savedVersion);

// Runs every step that applies, in order. The record is changed in place; the saved version is not raised,
// so the caller must run this once per record (the load slot keeps a flag).
void RunMigrations(GameData& d, std::int32_t savedVersion, MigrationContext& context);

}  // namespace vork
