// GameDataManager: the snapshot of the game scene. GetDataSnapshot turns the live managers into a new save
// record; LoadDataFromSnapshot copies a record back into them in the game's fixed order. Members copied as
// they are (into the owner's field of their name, or the one the member table's field column names) go
// through generated code (save/snapshot/SnapshotCopies.h); this class computes the rest (accessors,
// conversions, clamps, collections, fixed values; save/snapshot/SnapshotRules.h lists them) and calls the
// other features through SnapshotHooks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/registry/GameSceneManagers.h"
#include "platform/Component.h"
#include "platform/SeededRandom.h"
#include "save/SnapshotHooks.h"

namespace vork {

class GameData;
namespace snapshot {
enum class MemberId : std::uint16_t;  // save/snapshot/SnapshotRules.h
}

class GameDataManager : public platform::Component {
 public:
  GameDataManager();
  ~GameDataManager() override;

  // The managers both sides reach. The scene builder sets them; until then the first call looks them up
  // in the runtime's loaded scenes.
  void SetManagers(const GameSceneManagers& managers);
  const GameSceneManagers& Managers();

  // The feature calls of the copy; nullptr restores the built-in ones. Not owned.
  void SetHooks(SnapshotHooks* hooks);

  // A new record of the live state, SaveTime left at zero for the caller to stamp. Only reads the managers
  // (the inventory's default loadouts are made on first use). Null, with the reason logged, when a
  // manager of the scene is missing.
  std::shared_ptr<GameData> GetDataSnapshot();

  // Copies a record, already verified and upgraded to the current version, into the managers. The record's
  // arrays and objects are shared with the managers afterwards, as the game always did. An array whose
  // length differs from the live one (a damaged or older record) is copied over the indexes both have,
  // so no manager ever holds an array of a length it does not expect. False, with nothing changed and the
  // reason logged, when a manager is missing.
  bool LoadDataFromSnapshot(const GameData& dataSnapshot);

  // How many times the last load copied each member by the rule (0 or 1), by member index.
  static constexpr std::size_t kMemberCount = 3362;  // the save record's members
  const std::array<std::uint8_t, kMemberCount>& LastRuleReads() const { return ruleReads_; }

  // Fixed values the writer saves and the reader sets.
  static constexpr std::int32_t kSavedPlatform = 1;
  static constexpr float kInventoryWidth = 663.0f;
  // The saved number format (0..2) and notification speed (0..2) as a load restores them; a value out of
  // range gives the new game's (engineering; notifications off).
  static std::int32_t LoadedNumberFormat(std::int32_t saved);
  static std::int32_t LoadedNotificationSpeed(std::int32_t saved);
  static constexpr int kLoadoutCount = 10;
  static constexpr int kLoadoutItemCount = 10;

 private:
  void Read(const GameData& d, snapshot::MemberId first, snapshot::MemberId last);
  void Read(const GameData& d, snapshot::MemberId only) { Read(d, only, only); }

  void WriteByHand(GameData& d);
  void RestoreCompanions(const GameData& d);
  void RestoreAutoFeeder(const GameData& d);
  void RestoreSlimeAdventure(const GameData& d);
  void RestoreAlchemyLab(const GameData& d);
  void RestoreInventory(const GameData& d);
  void RestoreHub(const GameData& d);
  void RestoreFeatures(const GameData& d);
  void RestoreLateFeatures(const GameData& d);
  void AfterRestore();
  std::shared_ptr<platform::SeededRandom> NewGenerator();
  bool EnsureManagers(const char* action);

  GameSceneManagers managers_;
  bool managersSet_ = false;
  std::unique_ptr<SnapshotHooks> ownHooks_;
  SnapshotHooks* hooks_ = nullptr;
  std::array<std::uint8_t, kMemberCount> ruleReads_{};
};

}  // namespace vork
