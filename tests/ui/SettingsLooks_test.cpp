// The settings' choices as drawn: an option not chosen has the face of any live button of its kind (the game's
// dimming tint must not make it read as disabled), the chosen one and a switch that is on carry the chosen edge.
#include <gtest/gtest.h>

#include <string>

#include "../support/HeadlessScene.h"
#include "companions/AlchemyLab.h"
#include "ui/Button.h"
#include "ui/Palette.h"

namespace vork {
namespace {

using ui::palette::FaceOf;
using ui::palette::kChosenEdge;

bool SameFace(const ui::palette::ButtonLook& a, const ui::palette::ButtonLook& b) {
  return a.top == b.top && a.bottom == b.bottom && a.border == b.border;
}

TEST(SettingsLooks, AnUnchosenOptionLooksLiveAndTheChosenOneAndASwitchOnCarryTheChosenEdge) {
  test::HeadlessScene s(test::SceneOptions{.withScreen = true});
  s.Click("SettingsButton");
  s.Frames(1);
  const ui::Button plain("Plain", ui::Rect::Sized(140, 34), "", ui::ButtonStyle::Secondary);
  for (const char* group : {"NumberFormatButton", "NotificationButton", "WindowSize"}) {
    for (int i = 0; i < 3; ++i) {
      const auto& b = s.Element<ui::Button>(group + std::to_string(i));
      SCOPED_TRACE(b.Name());
      ASSERT_TRUE(b.IsInteractable());
      if (b.selected) {
        EXPECT_EQ(FaceOf(b).border, kChosenEdge);
        EXPECT_EQ(FaceOf(b).top, FaceOf(plain).top);
      } else {
        EXPECT_TRUE(SameFace(FaceOf(b), FaceOf(plain)));
      }
    }
  }
  // The switches: the fancy bars (on in a new game) and the colour letters (off), each pressed in turn.
  auto& fancy = s.Element<ui::Button>("FancyButton");
  auto& letters = s.Element<ui::Button>("ColorBlindButton");
  EXPECT_EQ(FaceOf(fancy).border, kChosenEdge);
  EXPECT_TRUE(SameFace(FaceOf(letters), FaceOf(plain)));
  s.Click("FancyButton");
  s.Click("ColorBlindButton");
  s.Frames(1);
  EXPECT_TRUE(SameFace(FaceOf(fancy), FaceOf(plain)));
  EXPECT_EQ(s.Get<AlchemyLab>().ColorBlindMode, 1);
  EXPECT_EQ(FaceOf(letters).border, kChosenEdge);
}

}  // namespace
}  // namespace vork
