#include "save/SaveManager.h"

#include "save/format/Base64.h"
#include "save/format/GameData.h"
#include "save/format/Md5.h"
#include "save/format/SaveLog.h"
#include "save/format/SaveMetaData.h"
#include "save/format/SaveUtilities.h"

namespace vork {
namespace {

using platform::DateTime;
using platform::SeededRandom;

std::shared_ptr<SeededRandom> Reseed(DateTime time, std::int32_t& lastSlot, std::shared_ptr<SeededRandom>& current) {
  const std::int32_t slot = SaveManager::SeedSlot(time);
  if (slot == lastSlot) return current;
  lastSlot = slot;
  current = std::make_shared<SeededRandom>(slot);
  return current;
}

}  // namespace

std::int32_t SaveManager::SeedSlot(DateTime time) {
  static const DateTime kEpoch = DateTime::FromParts(2000, 6, 6, 1, 1, 10);
  const auto ticks =
      static_cast<std::int64_t>(static_cast<std::uint64_t>(time.ticks) - static_cast<std::uint64_t>(kEpoch.ticks));
  const double minutes = static_cast<double>(ticks) * 1.6666666666666667e-09;
  // Valid date-times give |slot| below 2^30; the clamp only keeps damaged times defined.
  const double slot = minutes / 15;
  if (!(slot > INT32_MIN && slot < INT32_MAX)) return INT32_MIN;
  return static_cast<std::int32_t>(slot);
}

std::shared_ptr<SeededRandom> SaveManager::bossSeedMinutes(DateTime time) {
  return Reseed(time, lastBossSeedMinutes, bossRand);
}

std::shared_ptr<SeededRandom> SaveManager::fishSeedMinutes(DateTime time) {
  return Reseed(time, lastFishSeedMinutes, fishRand);
}

std::string SaveManager::BuildSaveString(GameData& snapshot, DateTime time) {
  snapshot.SaveTime = time;
  SaveMetaData meta;
  meta.testSave = false;
  meta.saveTime = time;
  meta.splitIntoParts = 1;
  meta.saveVersion = saveVersion;
  bossRand = bossSeedMinutes(time);
  fishRand = fishSeedMinutes(time);

  meta.checksum = nullptr;
  const std::vector<std::uint8_t> record = SaveUtilities::Serialize(snapshot);
  const auto digest = Md5(record);
  meta.checksum = MakeNetArray<std::uint8_t>({digest.begin(), digest.end()});
  std::string recordPart = Base64Encode(record);

  const std::vector<std::uint8_t> metaBytes = SaveUtilities::Serialize(meta);
  std::string metaPart = Base64Encode(metaBytes);

  // Self-check of the metadata part: it must decode to the very bytes it was made from.
  const std::vector<std::uint8_t> again = Base64Decode(metaPart);
  if (again.size() != metaBytes.size()) SaveLog::LogError("meta data lengths do not match!");
  const std::size_t common = std::min(again.size(), metaBytes.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (again[i] == metaBytes[i]) continue;
    SaveLog::LogError("meta data does not match! " + std::to_string(i) + " " + std::to_string(again[i]) + " " +
                      std::to_string(metaBytes[i]));
    if (requestQuit) requestQuit();
  }
  return metaPart + "_" + recordPart;
}

}  // namespace vork
