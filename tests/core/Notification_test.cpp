// Notifications: the sink logs only important messages and keeps nothing; the floating popup's set-up, its
// running total, its rise and fade and its return to the pool.
#include <gtest/gtest.h>

#include <string>

#include "core/FloatingNotification.h"
#include "core/NotificationManager.h"
#include "core/ObjectPooler.h"
#include "platform/Runtime.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace vork {
namespace {

// The sink test sends messages through NotificationManager and reads the runtime's in-memory log.
// The popup tests drive a FloatingNotification by hand: Setup makes it active and sets its
// lifetime, Update uses that time up, and at zero the popup goes inactive. That inactive state is
// what lets ObjectPooler hand the same popup out again, which the last test follows from start to
// end.
TEST(NotificationSink, OnlyImportantMessagesReachThePlatformLog) {
  platform::Runtime runtime;
  platform::Runtime::SetCurrent(&runtime);
  auto& log = static_cast<platform::MemoryLog&>(runtime.log());
  NotificationManager* sink = NotificationManager::i();
  ASSERT_NE(sink, nullptr);
  EXPECT_EQ(sink->NotificationSpeed, static_cast<int>(NotificationSettings::OFF));

  // The last argument marks a message as important. With false nothing is logged, and ShowScreen
  // further down adds no entry either.
  sink->AddNotification(sink->FishingSprite, "Fish", "A big one", 5, NotificationManager::SCR_FISHING, -1, false);
  EXPECT_TRUE(log.entries().empty());
  // The title's own trailing space and the joining space: two spaces between the words.
  sink->AddNotification(sink->SettingsSprite, "Saving ", "Started Saving", 2, NotificationManager::SCR_NONE, 0, true);
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].level, platform::LogLevel::Info);
  EXPECT_EQ(log.entries()[0].message, "Notification: Saving  Started Saving");
  sink->ShowScreen(NotificationManager::SCR_ACHIEVEMENTS, NotificationManager::ACH_WAIFU);
  EXPECT_EQ(log.entries().size(), 1u);
}

struct Popup : ::testing::Test {
  ui::Canvas canvas;
  // The canvas must be declared before this reference, because members are initialised in order
  // and Add needs a finished canvas.
  FloatingNotification& popup = canvas.Add<FloatingNotification>("Popup", ui::Rect::At(100, 300, 140, 40));
};

TEST_F(Popup, SetupShowsTheTextTheTintAndTheFilledIconOnlyWhenGiven) {
  popup.SetActive(false);
  const ui::Color green = ui::Color::Rgb(0x20C020);
  popup.Setup(green, "PotionFill", "PotionJar", "+10", 2);
  EXPECT_TRUE(popup.active);
  EXPECT_TRUE(popup.ImageFilled.active);
  EXPECT_EQ(popup.ImageFilled.Sprite(), "PotionFill");
  EXPECT_EQ(popup.ImageFilled.color, green);
  EXPECT_EQ(popup.ImageNotFilled.Sprite(), "PotionJar");
  EXPECT_EQ(popup.AwardText.Text(), "+10");
  EXPECT_EQ(popup.AwardText.color, (ui::Color{1, 1, 1, 1}));
  EXPECT_EQ(popup.fadeTime, 2);

  // An empty name for the filled picture hides that image, even though the earlier call on the
  // same popup had shown it.
  popup.Setup(green, "", "PotionJar", "+3", 2);
  EXPECT_FALSE(popup.ImageFilled.active);
  EXPECT_TRUE(popup.ImageNotFilled.active);
}

TEST_F(Popup, RisesFadesInItsLastQuarterSecondAndThenGoesInactive) {
  popup.Setup({}, "", "PotionJar", "+1", 2);
  popup.Update(1.7f);  // 0.3 s left
  EXPECT_FLOAT_EQ(popup.fadeTime, 0.3f);
  EXPECT_EQ(popup.cg().alpha, 1);
  // The popup rises 50 units a second, and up means a smaller y: 300 - 85 = 215.
  EXPECT_FLOAT_EQ(popup.rect.position.y, 300 - 50 * 1.7f);
  // The time is set by hand because 0.25 and 0.125 are exact in binary, which allows exact
  // comparisons. The alpha is the time left divided by 0.25, so 0.125 s gives 0.5.
  popup.fadeTime = 0.25f;
  popup.Update(0);  // 0.25 s left: not yet fading
  EXPECT_EQ(popup.cg().alpha, 1);
  popup.Update(0.125f);  // 0.125 s left
  EXPECT_EQ(popup.cg().alpha, 0.5f);
  EXPECT_TRUE(popup.active);
  popup.Update(0.125f);
  EXPECT_FALSE(popup.active);
  const float y = popup.rect.position.y;
  popup.Update(1);  // inactive: nothing moves
  EXPECT_EQ(popup.rect.position.y, y);
}

TEST_F(Popup, AddDamageRaisesTheShownTotalButNotTheTimeLeft) {
  // Setup receives only the finished text, so the number behind it has to be set separately for
  // AddDamage to add to.
  popup.DamageCount = 10;
  popup.Setup({}, "", "", "+10", 2);
  popup.Update(1);
  popup.AddDamage(5);
  EXPECT_EQ(popup.DamageCount, 15);
  EXPECT_EQ(popup.AwardText.Text(), "+15");
  EXPECT_FLOAT_EQ(popup.fadeTime, 1);
  // The total becomes 15 + 123,456 = 123,471.
  popup.AddDamage(123456);  // past the limit of 4: the short form
  EXPECT_EQ(popup.AwardText.Text(), "+123.471e3");
}

TEST(PopupPool, AFadedPopupIsTheNextOneThePoolHandsOut) {
  ui::Canvas canvas;
  ui::Element& layer = canvas.Add<ui::Element>("PopupLayer", ui::Rect::Fill());
  const std::string path = "Prefabs/FloatingNotification/PopupPoolTest";
  ObjectPooler::RegisterTemplate(
      path, [] { return std::make_unique<FloatingNotification>("FloatingNotification", ui::Rect::At(0, 0, 140, 40)); });
  auto* first = dynamic_cast<FloatingNotification*>(ObjectPooler::GetPooledObject(path, layer, 10));
  ASSERT_NE(first, nullptr);
  // Setup leaves the popup active, so the pool has to supply a different one for the next request.
  first->Setup({}, "", "", "+1", 2);
  auto* second = dynamic_cast<FloatingNotification*>(ObjectPooler::GetPooledObject(path, layer, 10));
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  for (int f = 0; f < 61; ++f) FloatingNotification::UpdateAll(layer, 1.0f / 30);  // 2.03 s
  EXPECT_FALSE(first->active);
  EXPECT_EQ(ObjectPooler::GetPooledObject(path, layer, 10), first);
}

}  // namespace
}  // namespace vork
