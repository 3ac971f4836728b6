// The picture table: it reads, gives a picture to every sprite the screens and the item catalogue name (so no
// panel falls back to a lettered tile), resolves a portrait's shared body and its tint, and refuses a broken
// entry with its line.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support/HeadlessScene.h"
#include "content/Icons.h"
#include "core/NotificationManager.h"
#include "core/base/KeyedTexts.h"
#include "items/ItemCatalogue.h"
#include "ui/Image.h"

namespace vork::content {
namespace {

void Sprites(const ui::Element& e, std::set<std::string>& out) {
  if (e.Kind() == ui::ElementKind::Image) {
    const auto& image = static_cast<const ui::Image&>(e);
    if (!image.Sprite().empty()) out.insert(image.Sprite());
  }
  for (const auto& child : e.Children()) Sprites(*child, out);
}

TEST(Icons, EverySpriteOfTheScreensAndTheCatalogueHasAPicture) {
  test::HeadlessScene s(true);
  std::set<std::string> sprites;
  Sprites(s.canvas, sprites);
  for (const char* expected : {"Souls", "Gold", "Experience", "Mana", "Spirit", "Demons", "Hero", "Monster", "Minion1"})
    EXPECT_TRUE(sprites.count(expected)) << expected << " is no longer on the screen";
  for (int k = 1; k <= 14; ++k) sprites.insert("Minion" + std::to_string(k));  // the portraits one may choose
  for (const auto& item : AuthoredCatalogue().items) sprites.insert(item->icon);
  const NotificationManager notices;
  for (const std::string* n :
       {&notices.SettingsSprite, &notices.FishingSprite, &notices.MinionSprite, &notices.BrokenHeartSprite,
        &notices.AchievementsSprite, &notices.DungeonsSprite, &notices.AlchemySprite})
    sprites.insert(*n);
  for (const std::string& sprite : sprites) EXPECT_NE(FindIcon(sprite), nullptr) << sprite;
}

TEST(Icons, APortraitSharesTheBodyAndTakesItsTint) {
  const IconTable table = ParseIcons("t", R"(
icon Body
circle 0.5 0.5 0.4 tint
ring 0.5 0.5 0.45 0.05 tint-0.5
end
icon Body Horned
poly 0.2 0.4 0.2 0.1 0.4 0.3 #FFFFFF
use Body
line 0.1 0.9 0.9 0.9 0.05 #000000C0
end
)");
  ASSERT_EQ(table.size(), 2u);
  const Icon& horned = table.at("Body Horned");
  ASSERT_EQ(horned.shapes.size(), 4u);
  EXPECT_EQ(horned.shapes[0].kind, IconShape::Kind::Polygon);
  EXPECT_EQ(horned.shapes[1].kind, IconShape::Kind::Circle);
  EXPECT_EQ(horned.shapes[3].kind, IconShape::Kind::Line);
  const ui::Color red = ui::Color::Rgb(0xFF0000, 0.5f);
  EXPECT_EQ(horned.shapes[1].ColorFor(red), red);
  const ui::Color dark = horned.shapes[2].ColorFor(red);
  EXPECT_NEAR(dark.r, 0.5f, 1e-6f);
  EXPECT_EQ(dark.a, 0.5f);  // the image's alpha fades every part
  EXPECT_EQ(horned.shapes[0].ColorFor(red), ui::Color::Rgb(0xFFFFFF));
  EXPECT_NEAR(horned.shapes[3].ColorFor(red).a, 0.75f, 0.01f);
}

TEST(Icons, ABrokenEntrySaysWhichLineAndWhy) {
  struct Case {
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {"circle 0.5 0.5 0.4 #FFFFFF\n", ":1: a shape outside an icon"},
      {"icon A\ncircle 0.5 0.5 0.4\nend\n", ":2: a shape ends with its colour"},
      {"icon A\ncircle 0.5 0.5 #FFFFFF\nend\n", ":2: circle takes X Y R"},
      {"icon A\npoly 0 0 1 1 1 0 0 1 #FFFFFF\nend\n", ":2: a poly is convex"},
      {"icon A\nstar 0.5 0.5 #FFFFFF\nend\n", ":2: unknown shape \"star\""},
      {"icon A\ncircle 0.5 0.5 0.4 tint+2\nend\n", ":2: a tint's shade"},
      {"icon A\ncircle 9 0.5 0.4 #FFFFFF\nend\n", ":2: \"9\" lies far outside"},
      {"icon A\nuse B\nend\n", ":2: use names no icon above"},
      {"icon A\nend\n", ":2: \"A\" has no shapes"},
      {"icon A\ncircle 0.5 0.5 0.4 #FFFFFF\n", ":2: \"A\" has no end"},
      {"icon A\ncircle 0.5 0.5 0.4 #FFFFFF\nend\nicon A\n", ":4: the name \"A\" is taken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseIcons("icons/test.txt", c.text);
      ADD_FAILURE() << "read";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace vork::content
