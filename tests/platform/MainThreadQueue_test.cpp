/*
 * Checks that posted work stays in the queue until Drain runs it in arrival order, and that Drain
 * returns how many tasks it ran.
 */
#include "platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace vork::platform {
namespace {

TEST(MainThreadQueue, RunsPostsFromOtherThreadsInArrivalOrderOnDrain) {
  MainThreadQueue queue;
  std::vector<int> seen;
  std::thread producer([&] {
    for (int i = 0; i < 1000; ++i) queue.Post([&seen, i] { seen.push_back(i); });
  });
  producer.join();
  EXPECT_TRUE(seen.empty()) << "nothing runs until the main thread drains";
  EXPECT_EQ(queue.Drain(), 1000u);
  ASSERT_EQ(seen.size(), 1000u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(seen[i], i);
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
  MainThreadQueue queue;
  int runs = 0;
  // The task posts itself again, so a drain that looped until the queue was empty would never
  // return.
  std::function<void()> again = [&] {
    ++runs;
    queue.Post(again);
  };
  queue.Post(again);
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(queue.empty());
  queue.Drain();
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace vork::platform
