// The reward generators' 15-minute slots.
#include <gtest/gtest.h>

#include "save/SaveManager.h"

namespace vork {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::SeededRandom;

DateTime At(int y, int mo, int d, int h, int mi, int s, DateTimeKind kind = DateTimeKind::Local) {
  return DateTime::FromParts(y, mo, d, h, mi, s, kind);
}

TEST(SeedSlotsTest, SlotCountsQuarterHoursFromTheFixedDate) {
  struct Case {
    DateTime time;
    std::int32_t slot;
  };
  const Case cases[] = {
      {At(2000, 6, 6, 1, 1, 10), 0},
      {At(2000, 6, 6, 1, 16, 9), 0},
      {At(2000, 6, 6, 1, 16, 10), 1},
      {At(2000, 6, 6, 0, 46, 11), 0},  // truncation toward zero: the quarter before D is slot 0 too
      {At(2000, 6, 6, 0, 46, 10), -1},
      {At(2000, 6, 7, 1, 1, 10), 96},
      {At(2026, 12, 27, 14, 1, 10), 931'252},  // late 2020s: a little under one million
  };
  for (const auto& c : cases) EXPECT_EQ(SaveManager::SeedSlot(c.time), c.slot) << c.time.ToDateTimeText();
  // The kind of time plays no part.
  EXPECT_EQ(SaveManager::SeedSlot(At(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc)),
            SaveManager::SeedSlot(At(2024, 1, 1, 0, 0, 0, DateTimeKind::Unspecified)));
}

TEST(SeedSlotsTest, SameSlotKeepsTheStreamOtherSlotRestartsIt) {
  SaveManager m;
  auto first = m.bossSeedMinutes(At(2025, 5, 1, 10, 2, 0));
  const std::int32_t slot = SaveManager::SeedSlot(At(2025, 5, 1, 10, 2, 0));
  SeededRandom fresh(slot);
  EXPECT_EQ(first->Next(), fresh.Next());
  EXPECT_EQ(m.bossRand, first);

  // 10:16:00 lies in the same slot: the stream goes on.
  auto same = m.bossSeedMinutes(At(2025, 5, 1, 10, 16, 0));
  EXPECT_EQ(same, first);
  EXPECT_EQ(same->Next(), fresh.Next());

  // 10:16:10 starts a new slot, and so does an earlier time in another slot.
  auto next = m.bossSeedMinutes(At(2025, 5, 1, 10, 16, 10));
  EXPECT_NE(next, first);
  EXPECT_EQ(m.lastBossSeedMinutes, slot + 1);
  auto back = m.bossSeedMinutes(At(2025, 5, 1, 10, 1, 0));
  EXPECT_EQ(m.lastBossSeedMinutes, slot - 1);
  EXPECT_EQ(back->Next(), SeededRandom(slot - 1).Next());

  // The fish stream keeps its own slot.
  EXPECT_EQ(m.lastFishSeedMinutes, 0);
}

TEST(SeedSlotsTest, SlotZeroKeepsTheStartStream) {
  SaveManager m;
  auto start = m.fishRand;
  EXPECT_EQ(m.fishSeedMinutes(At(2000, 6, 6, 1, 10, 0)), start);
  EXPECT_EQ(start->Next(), SeededRandom(1).Next());
}

}  // namespace
}  // namespace vork
