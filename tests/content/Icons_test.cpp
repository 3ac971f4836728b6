// The picture table: it reads, gives a picture to every sprite the screens and the item catalogue name (so no
// panel falls back to a lettered tile) and to every fish, pole, bait, gem, slime, troop and arena fighter their
// tables can name and every world boss and plaza building the screens show, each of a family its own; resolves a
// portrait's shared body and its tint, and refuses a broken entry with its line.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support/HeadlessScene.h"
#include "companions/WaifuSO.h"
#include "content/ArenaTables.h"
#include "content/BattlefieldTables.h"
#include "content/Icons.h"
#include "core/NotificationManager.h"
#include "core/base/KeyedTexts.h"
#include "crafting/GemCatalogue.h"
#include "fishing/FishingMain.h"
#include "fishing/FishingTables.h"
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

bool SameColor(const ui::Color& a, const ui::Color& b) { return a == b; }

// Two pictures that draw the same shapes in the same colours look alike whatever their names.
bool SamePicture(const Icon& a, const Icon& b) {
  if (a.shapes.size() != b.shapes.size()) return false;
  for (std::size_t k = 0; k < a.shapes.size(); ++k) {
    const IconShape &x = a.shapes[k], &y = b.shapes[k];
    if (x.kind != y.kind || x.points.size() != y.points.size() || x.rx != y.rx || x.ry != y.ry ||
        x.tinted != y.tinted || x.shade != y.shade || !SameColor(x.color, y.color))
      return false;
    for (std::size_t p = 0; p < x.points.size(); ++p)
      if (x.points[p].x != y.points[p].x || x.points[p].y != y.points[p].y) return false;
  }
  return true;
}

// The sprites of the screens' images named `stem` + something + `last`, in the canvas's order.
void SpritesNamed(const ui::Element& e, std::string_view stem, std::string_view last, std::vector<std::string>& out) {
  if (e.Kind() == ui::ElementKind::Image && e.Name().starts_with(stem) && e.Name().ends_with(last))
    out.push_back(static_cast<const ui::Image&>(e).Sprite());
  for (const auto& child : e.Children()) SpritesNamed(*child, stem, last, out);
}

TEST(Icons, EveryFishPoleBaitGemSlimeTroopFighterBossAndBuildingHasAPictureOfItsOwn) {
  struct Family {
    const char* what;
    std::vector<std::string> sprites;  // members that must each look different
  };
  std::vector<Family> families(9);
  families[0].what = "fish";
  for (int k = 1; k <= fishing::kKinds; ++k) families[0].sprites.push_back(FishingMain::FishIcon(k));
  families[1].what = "poles";
  for (int k = 1; k <= fishing::kRods; ++k) families[1].sprites.push_back(FishingMain::RodIcon(k));
  families[2].what = "baits";
  for (int k = 1; k <= fishing::kBaits; ++k) families[2].sprites.push_back(FishingMain::BaitIcon(k));
  families[3].what = "gem families";
  std::set<std::string> gemSprites;
  for (const gems::Gem& gem : gems::All()) {
    const Item* item = nullptr;
    for (const auto& candidate : AuthoredCatalogue().items)
      if (candidate->itemID == gem.itemId) item = candidate.get();
    ASSERT_NE(item, nullptr) << gem.name;
    gemSprites.insert(item->icon);
  }
  EXPECT_EQ(gemSprites.size(), static_cast<std::size_t>(gems::kFamilyCount));
  families[3].sprites.assign(gemSprites.begin(), gemSprites.end());
  families[4].what = "slime bodies, in both skins";
  std::set<std::string> slimeSprites;
  for (const WaifuSO& t : AuthoredWaifuTemplates().templates)
    for (const bool waifu : {false, true}) {
      slimeSprites.insert(t.Icon(waifu));
      for (int look = 0; look < 3; ++look) slimeSprites.insert(t.Picture(waifu, look));
    }
  families[4].sprites.assign(slimeSprites.begin(), slimeSprites.end());
  families[5].what = "troops";
  for (const auto& troop : content::battlefield::kTroops) families[5].sprites.push_back(troop.icon);
  families[6].what = "arena fighters and what they meet";
  for (const auto who : {content::arena::Fighter::Warrior, content::arena::Fighter::DarkShadow})
    families[6].sprites.push_back(content::arena::FighterIcon(who));
  for (const auto kind : {content::arena::Kind::MonsterPit, content::arena::Kind::ChampionPit})
    families[6].sprites.push_back(content::arena::OpponentIcon(kind));
  // The world bosses' cards and the plaza's buildings, as the screens draw them.
  test::HeadlessScene s(true);
  families[7].what = "world bosses";
  SpritesNamed(s.canvas, "WorldBoss", "FightPicture", families[7].sprites);
  EXPECT_EQ(families[7].sprites.size(), 6u);
  families[8].what = "plaza buildings";
  SpritesNamed(s.canvas, "Plaza", "Picture", families[8].sprites);
  EXPECT_EQ(families[8].sprites.size(), 12u);

  for (const Family& family : families) {
    SCOPED_TRACE(family.what);
    std::vector<const Icon*> pictures;
    for (const std::string& sprite : family.sprites) {
      const Icon* icon = FindIcon(sprite);
      EXPECT_NE(icon, nullptr) << sprite;
      if (icon != nullptr) pictures.push_back(icon);
    }
    // A slime's list icon is its happy picture, the same drawing under another name.
    if (std::string_view(family.what).starts_with("slime")) continue;
    for (std::size_t a = 0; a < pictures.size(); ++a)
      for (std::size_t b = a + 1; b < pictures.size(); ++b)
        EXPECT_FALSE(SamePicture(*pictures[a], *pictures[b]))
            << family.sprites[a] << " looks like " << family.sprites[b];
  }
  // Every body a slime template has, round, square, tall and spiked, draws a picture of its own.
  const auto& templates = AuthoredWaifuTemplates().templates;
  std::set<int> bodies;
  for (const WaifuSO& t : templates) bodies.insert(t.BodyType);
  EXPECT_EQ(bodies, (std::set<int>{0, 1, 2, 3}));
  for (const int body : bodies)
    for (const int other : bodies) {
      if (other <= body) continue;
      WaifuSO x, y;
      x.BodyType = body;
      y.BodyType = other;
      EXPECT_FALSE(SamePicture(*FindIcon(x.Picture(false, 0)), *FindIcon(y.Picture(false, 0))))
          << x.Picture(false, 0) << " looks like " << y.Picture(false, 0);
    }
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
