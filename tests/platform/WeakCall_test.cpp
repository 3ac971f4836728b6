// A handler held weakly: it calls its target with the bound arguments, then the call's own, while the target
// lives; once the target is destroyed it does nothing and a result reads as its type's neutral value.
#include "platform/WeakCall.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vork::platform {
namespace {

struct Target : Object {
  std::vector<std::string> calls;
  void Tap() { calls.push_back("Tap"); }
  void Pick(int row, const std::string& what) { calls.push_back(std::to_string(row) + what); }
  int Level() const { return 7; }
};

TEST(WeakCall, CallsTheLivingTargetWithTheBoundArgumentsFirst) {
  Target t;
  std::function<void()> tap = WeakCall(&t, &Target::Tap);
  std::function<void(const std::string&)> pick = WeakCall(&t, &Target::Pick, 3);  // row bound, text per call
  std::function<void(int)> lambda = WeakCall(&t, [](Target& x, int n) { x.calls.push_back("n" + std::to_string(n)); });
  std::function<int()> level = WeakCall(&t, &Target::Level);
  tap();
  pick("a");
  pick("b");
  lambda(5);
  EXPECT_EQ(t.calls, (std::vector<std::string>{"Tap", "3a", "3b", "n5"}));
  EXPECT_EQ(level(), 7);
}

TEST(WeakCall, ADestroyedTargetIsNotCalledAndGivesNeutralResults) {
  auto t = std::make_unique<Target>();
  int calls = 0;
  std::function<void()> tap = WeakCall(t.get(), [&calls](Target&) { ++calls; });
  std::function<int()> level = WeakCall(t.get(), &Target::Level);
  std::function<std::string()> name = WeakCall(t.get(), [](Target&) { return std::string("alive"); });
  std::function<std::optional<int>()> maybe = WeakCall(t.get(), [](Target&) { return std::optional<int>(1); });
  tap();
  EXPECT_EQ(calls, 1);
  t.reset();
  tap();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(level(), 0);
  EXPECT_EQ(name(), "");
  EXPECT_EQ(maybe(), std::nullopt);
}

}  // namespace
}  // namespace vork::platform
