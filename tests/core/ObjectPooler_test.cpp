// Object pools: the first request makes the pool, free items are reused in order, a full pool grows one
// item at a time, items destroyed elsewhere drop out; and the observable stack's events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ObjectPooler.h"
#include "core/base/ObservableStack.h"
#include "platform/Runtime.h"
#include "ui/Canvas.h"
#include "ui/Panel.h"

namespace vork {
namespace {

// Pools live for the program's run, so every test takes paths of its own.
struct Pools : ::testing::Test {
  // The canvas must stay declared above parent: members are initialised in declaration order, and
  // the initialiser of parent already calls canvas.Add.
  ui::Canvas canvas;
  ui::Element& parent = canvas.Add<ui::Element>("Parent", ui::Rect::Fill());
  int made = 0;

  // Joins the running test's name and the given name with no separator, so Path("Full") in two
  // tests gives two pools. The registered template captures this fixture and outlives it in the
  // static registry, which is one more reason why a path must not be shared between tests.
  std::string Path(const std::string& name) {
    const std::string path =
        "Prefabs/Test/" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + name;
    ObjectPooler::RegisterTemplate(path, [this] {
      ++made;
      return std::make_unique<ui::Panel>("Row", ui::Rect::Sized(100, 20));
    });
    return path;
  }
};

TEST_F(Pools, TheFirstRequestMakesTheWholePoolAndHandsOutTheFirstItem) {
  const std::string path = Path("Rows");
  // Registering a template does not make a pool; that waits for the first request.
  EXPECT_FALSE(ObjectPooler::PoolExistsForPath(path));
  ui::Element* first = ObjectPooler::GetPooledObject(path, parent, 10);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(ObjectPooler::PoolExistsForPath(path));
  const ObjectPooler::Pool& pool = *ObjectPooler::FindPool(path);
  ASSERT_EQ(pool.size(), 10u);
  for (std::size_t k = 0; k < pool.size(); ++k) {
    // The pool replaces the template's name "Row" with the item's index, a space and the path. The
    // item just handed out is inactive like the rest, because activating it is the caller's part.
    EXPECT_EQ(pool[k].get()->Name(), std::to_string(k) + " " + path);
    EXPECT_FALSE(pool[k].get()->active);
    EXPECT_EQ(pool[k].get()->Parent(), &parent);
  }
  EXPECT_EQ(first, pool[0].get());
  EXPECT_EQ(ObjectPooler::GetPooledObject(path, parent, 10), first);  // still inactive: still free
  first->SetActive(true);
  // Item 0 is now active, so the search passes it and stops at index 1. Once item 0 is inactive
  // again it wins, since the search starts at the front.
  EXPECT_EQ(ObjectPooler::GetPooledObject(path, parent, 10), pool[1].get());
  first->SetActive(false);  // handed back
  EXPECT_EQ(ObjectPooler::GetPooledObject(path, parent, 10), first);
  // Four requests with a size of 10 ran the template ten times, not forty.
  EXPECT_EQ(made, 10);
}

TEST_F(Pools, APoolSizeOfZeroOrLessMakesOneItem) {
  for (int size : {0, -5}) {
    // Adding 10 keeps the minus sign out of the path and gives the sizes separate pools: 0 becomes
    // "Size10" and -5 becomes "Size5".
    const std::string path = Path("Size" + std::to_string(size + 10));
    ASSERT_NE(ObjectPooler::GetPooledObject(path, parent, size), nullptr);
    EXPECT_EQ(ObjectPooler::FindPool(path)->size(), 1u);
  }
}

TEST_F(Pools, AFullPoolGrowsByOneActiveItemPerRequestUnlessItMayNot) {
  const std::string path = Path("Full");
  std::vector<ui::Element*> taken;
  for (int k = 0; k < 10; ++k) {
    ui::Element* e = ObjectPooler::GetPooledObject(path, parent, 10);
    // Without this activation the next request would return the same item again and the pool would
    // never fill up.
    e->SetActive(true);
    taken.push_back(e);
  }
  ui::Element* extra = ObjectPooler::GetPooledObject(path, parent, 10);
  ASSERT_NE(extra, nullptr);
  // Names count from 0, so the eleventh item takes the old pool size, 10, as its number.
  EXPECT_EQ(extra->Name(), "10 " + path);
  EXPECT_TRUE(extra->active);  // as the template makes it
  EXPECT_EQ(ObjectPooler::FindPool(path)->size(), 11u);

  // The switch is static and shared by all pools, so it has to be set back before the test ends.
  // The check between uses EXPECT, which carries on after a failure and still reaches the reset.
  ObjectPooler::expandWhenNecessary = false;
  EXPECT_EQ(ObjectPooler::GetPooledObject(path, parent, 10), nullptr);
  ObjectPooler::expandWhenNecessary = true;
  EXPECT_EQ(ObjectPooler::FindPool(path)->size(), 11u);
}

TEST_F(Pools, ItemsDestroyedElsewhereDropOutAndTheRestKeepTheirNames) {
  const std::string path = Path("Destroyed");
  ui::Element* first = ObjectPooler::GetPooledObject(path, parent, 5);
  first->SetActive(true);
  ObjectPooler::Pool& pool = *ObjectPooler::FindPool(path);
  // Destroy only marks the element; it goes at ApplyDestroys. The pool is not shortened until the
  // next request, so index 2 still means the third item on the following line.
  canvas.Destroy(*pool[1].get());
  canvas.Destroy(*pool[2].get());
  canvas.ApplyDestroys();
  ui::Element* next = ObjectPooler::GetPooledObject(path, parent, 5);
  // Five items less two leaves three. Item 0 is active, so the first free one is the former item
  // 3, which keeps its name but now sits at index 1.
  ASSERT_EQ(pool.size(), 3u);
  EXPECT_EQ(next->Name(), "3 " + path);
  EXPECT_EQ(pool[1].get(), next);

  // Every item gone: the pool is emptied by the next search and grows again one item at a time.
  for (const ui::ElementRef& item : pool) canvas.Destroy(*item.get());
  canvas.ApplyDestroys();
  ui::Element* again = ObjectPooler::GetPooledObject(path, parent, 5);
  ASSERT_NE(again, nullptr);
  // The emptied pool still exists, so the requested size of 5 is not applied again: one item is
  // added, numbered from the pool size of 0.
  EXPECT_EQ(pool.size(), 1u);
  EXPECT_EQ(again->Name(), "0 " + path);
}

TEST_F(Pools, AFreeItemMovesUnderTheRequestingParent) {
  const std::string path = Path("Moved");
  ui::Element& other = canvas.Add<ui::Element>("Other", ui::Rect::Fill());
  ui::Element* item = ObjectPooler::GetPooledObject(path, parent, 2);
  // The item was never activated, so the second request finds the same one and moves it to the new
  // parent without activating it.
  EXPECT_EQ(ObjectPooler::GetPooledObject(path, other, 2), item);
  EXPECT_EQ(item->Parent(), &other);
  EXPECT_FALSE(item->active);
}

TEST_F(Pools, APathWithoutATemplateGivesNothingAndSaysSo) {
  // The runtime is made current so that the pooler's message lands in its log, which the last
  // check reads as a MemoryLog.
  platform::Runtime runtime;
  platform::Runtime::SetCurrent(&runtime);
  const std::string path = "Prefabs/Test/NoSuchTemplate";
  EXPECT_EQ(ObjectPooler::GetPooledObject(path, parent, 5), nullptr);
  EXPECT_FALSE(ObjectPooler::PoolExistsForPath(path));
  EXPECT_TRUE(parent.Children().empty());
  EXPECT_TRUE(static_cast<platform::MemoryLog&>(runtime.log()).Contains("NoSuchTemplate"));
}

TEST(ObservableStackEvents, RaiseAfterEachChangeAndOnlyWhenHandled) {
  ObservableStack<int> stack;
  stack.Push(1);  // no handlers yet: nothing to raise
  std::vector<std::string> seen;
  // The handlers read the stack while they run, so the recorded text proves that the change comes
  // before the event: popping 2 from {1, 2} records size 1. The token returned by Add is kept for
  // Remove, after which Push(3) records nothing.
  const auto push = stack.OnPush.Add([&] { seen.push_back("push " + std::to_string(stack.top())); });
  stack.OnPop.Add([&] { seen.push_back("pop " + std::to_string(stack.size())); });
  stack.OnClear.Add([&] { seen.push_back("clear " + std::to_string(stack.size())); });
  stack.Push(2);
  EXPECT_EQ(stack.Pop(), 2);
  stack.OnPush.Remove(push);
  stack.Push(3);
  stack.Clear();
  EXPECT_EQ(seen, (std::vector<std::string>{"push 2", "pop 1", "clear 0"}));
  EXPECT_THROW(stack.Pop(), std::out_of_range);
  EXPECT_EQ(seen.size(), 3u);  // a failed pop raises nothing
}

TEST(ObservableStackEvents, AFilledCopyEnumeratesTheOtherTopFirst) {
  ObservableStack<int> stack;
  for (int v : {1, 2, 3}) stack.Push(v);
  // The source yields 3, 2, 1 and the copy pushes them in that order, so 1 ends on top and the
  // order is reversed.
  ObservableStack<int> copy(stack);
  ASSERT_EQ(copy.size(), 3u);
  EXPECT_EQ(copy.Pop(), 1);
  EXPECT_EQ(copy.Pop(), 2);
  EXPECT_EQ(copy.Pop(), 3);
}

}  // namespace
}  // namespace vork
