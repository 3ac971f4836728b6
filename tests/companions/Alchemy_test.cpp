// The alchemy lab: the recipe book (the seeded draw, experiments, the three orders), mixing in batches with
// vats, colour changes and doubles, the tick with and without time warp, the bonus query and its texts,
// prestige and special recipes, and a running mix continued through a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "../support/HeadlessScene.h"
#include "../support/SaveString.h"
#include "achievements/AchievementsWaifu.h"
#include "companions/AlchemyBook.h"
#include "companions/AlchemyLab.h"
#include "companions/AlchemyPanel.h"
#include "companions/AlchemyTexts.h"
#include "companions/RecipeList.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "fishing/CookingMain.h"
#include "offline/TimeSpanComponent.h"
#include "platform/UniformDraw.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "save/format/GameData.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork {
namespace {

using W = WaifuMain;

// A random source whose whole-number draws are scripted (the experiment's start), fractions the lower end.
class StartAt final : public platform::IRandom {
 public:
  explicit StartAt(int start) : start_(start) {}
  float Range(float min, float /*max*/) override { return min; }
  int Range(int /*min*/, int /*max*/) override { return start_; }

 private:
  int start_;
};

struct Lab : ::testing::Test {
  test::HeadlessScene s;
  AlchemyLab& lab = s.Get<AlchemyLab>();
  RecipeList& book = s.Get<RecipeList>();
  GameManager& gm = *s.gm;
  StartAt start{0};

  Lab() {
    gm.PetStage = 300;
    lab.Rand = &start;
    gm.SetManaInputBD(BigValue(1000));
  }
  std::vector<double>& Juice() { return *lab.SlimeJuices; }
  void AllJuice(double v) { Juice().assign(8, v); }
  void Vats(int extra) { s.Get<SoulShop>().SoulVats = extra; }  // vats = 1 + extra
  void Slots(int a, int b, int c) { *lab.potionMix = {a, b, c}; }
  // The drawn mix recipe of `id` (its triple made known).
  SlimeRecipe Known(int id) {
    for (const SlimeRecipe& r : book.slimeRecipes)
      if (r.bonus == id) {
        book.SetRecipeKnown(r.juices[0], r.juices[1], r.juices[2]);
        return r;
      }
    ADD_FAILURE() << "no recipe of id " << id;
    return {};
  }
  // The first drawn mix recipe on three colours, made known.
  SlimeRecipe KnownSingle() {
    for (const SlimeRecipe& r : book.slimeRecipes)
      if (r.SortPosition == 2 && r.recipeType == SlimeRecipe::RT_MIX && !RecipeList::IsDouble(r)) return Known(r.bonus);
    ADD_FAILURE() << "no recipe on three colours";
    return {};
  }
  // The tab opens; its first frame builds the list the closed panel owed.
  void OpenTab() {
    gm.OCF->SlimeAlchemyOpening();
    s.Frames(1);
  }
  bool Listed(int code) const {
    return std::any_of(lab.Rows().begin(), lab.Rows().end(), [code](const SlimeRecipe& r) { return r.bonus == code; });
  }
  int RowOf(int code) const {
    for (std::size_t k = 0; k < lab.Rows().size(); ++k)
      if (lab.Rows()[k].bonus == code) return static_cast<int>(k);
    return -1;
  }
};

// ---- the recipe book ----------------------------------------------------------------------------------------

TEST(AlchemyBook, TheAuthoredFileReadsAndEveryTextFills) {
  const alchemy::Book& b = alchemy::AuthoredBook();
  EXPECT_EQ(b.startIds.size(), 16u);
  EXPECT_EQ(b.prestige.size(), 16u);
  EXPECT_EQ(b.prices.size(), 15u);
  EXPECT_EQ(b.specials.size(), 12u);
  EXPECT_THROW(alchemy::ParseBook("t", "special 1500 UNoSuchFlag 100 insert"), content::ContentError);
  EXPECT_THROW(alchemy::ParseBook("t", "special 1500 UWorldBoss3 100 somewhere"), content::ContentError);
  EXPECT_THROW(alchemy::ParseBook("t", "prestige 1100 USlimeExp 50"), content::ContentError);
  for (const char* key : {"complete.found", "unknown.code", "confirm.prestige", "confirm.special", "label.prestiges",
                          "label.vats", "label.experiments", "label.warp", "tt.prestiges.split", "tt.special",
                          "tt.prestige", "tt.bonus", "tt.progress", "tt.speed.rate", "tt.speed.duration"})
    EXPECT_NO_THROW(alchemy::Fill(key, {{"name", "x"},
                                        {"code", "1"},
                                        {"vats", "1"},
                                        {"attack", "1"},
                                        {"unlock", "x"},
                                        {"cost", "1"},
                                        {"have", "1"},
                                        {"count", "1"},
                                        {"time", "1"},
                                        {"full", "1"},
                                        {"minor", "1"},
                                        {"mixes", "1"},
                                        {"effect", "1"},
                                        {"speed", "1"},
                                        {"rate", "1"},
                                        {"seconds", "1"}}))
        << key;
}

TEST_F(Lab, ANewGameKnowsTheEightColourChangesAndDrawsTheSameBook) {
  EXPECT_EQ(book.TestedCount, 8);
  for (int n = 0; n < RecipeList::kTriples; ++n) {
    const int c1 = n % 8, c2 = (n / 8) % 8, c3 = n / 64;
    EXPECT_EQ(book.RecipeKnown(c1, c2, c3), c1 == c2 && c2 == c3) << n;
  }
  // The first eight entries are the colour changes: (k, k, k) turns k into k + 1.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(book.slimeRecipes[static_cast<std::size_t>(k)].bonus, 1000 + (k + 1) % 8);
  // Seed 0 with no flags set: the sixteen mix recipes, then the first three prestige recipes.
  struct Drawn {
    int bonus, c1, c2, c3;
  };
  const std::vector<Drawn> golden = {{0, 2, 4, 6},  {1, 7, 5, 5},    {2, 4, 0, 5},    {3, 5, 1, 3},   {4, 0, 3, 4},
                                     {5, 4, 3, 7},  {6, 0, 5, 0},    {9, 4, 6, 4},    {11, 0, 3, 3},  {12, 3, 5, 2},
                                     {13, 0, 1, 5}, {14, 7, 4, 4},   {15, 7, 4, 6},   {20, 2, 5, 6},  {21, 4, 3, 3},
                                     {22, 5, 0, 6}, {1100, 0, 6, 5}, {1101, 2, 1, 6}, {1102, 2, 4, 7}};
  ASSERT_EQ(book.slimeRecipes.size(), 8 + golden.size());
  for (std::size_t k = 0; k < golden.size(); ++k) {
    const SlimeRecipe& r = book.slimeRecipes[8 + k];
    SCOPED_TRACE(k);
    EXPECT_EQ(r.bonus, golden[k].bonus);
    EXPECT_EQ((std::array<int, 3>{r.juices[0], r.juices[1], r.juices[2]}),
              (std::array<int, 3>{golden[k].c1, golden[k].c2, golden[k].c3}));
  }
}

TEST_F(Lab, PrestigeRecipesAreOfferedThreeAtATimeOnThreeColours) {
  auto codes = [&] {
    std::vector<int> out;
    for (const SlimeRecipe& r : book.slimeRecipes)
      if (r.recipeType == SlimeRecipe::RT_PRESTIGE) out.push_back(r.bonus);
    return out;
  };
  EXPECT_EQ(codes(), (std::vector<int>{1100, 1101, 1102}));
  lab.USlimePartySlot = lab.UFasterMixing = 1;
  book.GenerateRecipes();
  EXPECT_EQ(codes(), (std::vector<int>{1102, 1103, 1112}));
  for (const alchemy::PrestigeRow& p : alchemy::AuthoredBook().prestige) lab.*p.flag = 1;
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    book.randseed = seed / 40.0;
    book.ClearKnown();
    book.GenerateRecipes();
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(book.slimeRecipes.size(), 8u + 16u + 14u);  // every unlocked mix recipe joined the book
    lab.USlimePartySlot = lab.UFasterMixing = lab.USlimeExp = 0;
    book.GenerateRecipes();
    for (const SlimeRecipe& r : book.slimeRecipes)
      if (r.recipeType == SlimeRecipe::RT_PRESTIGE) {
        EXPECT_FALSE(RecipeList::IsDouble(r)) << seed;
      }
    lab.USlimePartySlot = lab.UFasterMixing = lab.USlimeExp = 1;
  }
}

TEST(AlchemyBookSeed, TheSeedIsTruncatedFromTheFraction) {
  const std::pair<double, std::int32_t> cases[] = {{0, 0}, {0.9999995, 999999}, {1, 1000000}, {0.0000019, 1}};
  for (auto [fraction, seed] : cases) EXPECT_EQ(RecipeList::SeedOf(fraction), seed) << fraction;
}

TEST_F(Lab, TheColourChangesLeadTheListSoTheirTripleIsNeverASpecial) {
  gm.PetStage = 360;
  OpenTab();
  lab.RebuildRecipeList();
  ASSERT_TRUE(Listed(W::UWORLDBOSS3));
  const SlimeRecipe* r = book.GetRecipe(0, 0, 0);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->bonus, 1001);
}

TEST_F(Lab, AnExperimentNeedsTenOfEachColourPerUse) {
  // Only (3, 3, 5) is still unknown.
  book.recipes->assign(64, 255);
  (*book.recipes)[static_cast<std::size_t>(3 + 8 * 5)] &= static_cast<std::uint8_t>(~(1 << 3));
  const struct {
    double three, five;
    bool found;
  } cases[] = {{20, 10, true}, {19.99, 100, false}, {100, 9.5, false}};
  for (const auto& c : cases) {
    AllJuice(0);
    Juice()[3] = c.three;
    Juice()[5] = c.five;
    const auto t = book.PickExperiment(Juice(), start);
    EXPECT_EQ(t.has_value(), c.found) << c.three << " " << c.five;
    if (t) {
      EXPECT_EQ(*t, (Triple{3, 3, 5}));
    }
  }
  book.recipes->assign(64, 255);
  EXPECT_TRUE(book.AllKnown());
  EXPECT_FALSE(book.PickExperiment(Juice(), start));
}

TEST_F(Lab, TheThreeOrdersKeepColourChangesFirstAndSpecialsBeforeDrawnRecipes) {
  lab.PrestigeCount = 6;
  OpenTab();
  lab.RebuildRecipeList();
  (*lab.completedMixes)[W::EXPGAIN] = 50;
  (*lab.completedMixes)[W::GOLDDROP] = 20;
  auto firstAfterSpecials = [&] {
    const auto& list = book.slimeRecipes;
    auto it = std::find_if(list.begin() + 8, list.end(), [](const SlimeRecipe& r) { return r.SortPosition == 2; });
    return it == list.end() ? -1 : it->bonus;
  };
  auto check = [&](int sort) {
    SCOPED_TRACE(sort);
    book.SortRecipes(sort);
    const auto& list = book.slimeRecipes;
    for (int k = 0; k < 8; ++k) EXPECT_EQ(list[static_cast<std::size_t>(k)].SortPosition, 0);
    EXPECT_TRUE(std::is_sorted(list.begin() + 8, list.end(), [](const SlimeRecipe& a, const SlimeRecipe& b) {
      return a.SortPosition < b.SortPosition;
    }));
  };
  check(0);
  EXPECT_EQ(firstAfterSpecials(), W::BATTLEFIELDDAMAGE);  // "Battlefield Dmg." leads the names
  check(1);
  EXPECT_EQ(firstAfterSpecials(), W::EXPGAIN);  // the most mixes
  check(2);
  const auto& list = book.slimeRecipes;
  const auto firstDrawn =
      std::find_if(list.begin(), list.end(), [](const SlimeRecipe& r) { return r.SortPosition == 2; });
  bool seenSingle = false;
  for (auto it = firstDrawn; it != list.end() && it->recipeType == SlimeRecipe::RT_MIX; ++it) {
    if (!RecipeList::IsDouble(*it)) seenSingle = true;
    if (seenSingle) {
      EXPECT_FALSE(RecipeList::IsDouble(*it)) << "a double after a single";
    }
  }
  // Any other order leaves the rest as it was, the colour changes still first.
  std::vector<int> before;
  for (std::size_t k = 8; k < list.size(); ++k) before.push_back(list[k].bonus);
  check(3);
  std::vector<int> after;
  for (std::size_t k = 8; k < list.size(); ++k) after.push_back(list[k].bonus);
  EXPECT_EQ(after, before);
  EXPECT_EQ(book.SortBy, 3);
}

// ---- mixing -------------------------------------------------------------------------------------------------

TEST_F(Lab, TheBatchIsTheSmallestOfQueueVatsAndJuicePerUse) {
  const struct {
    const char* what;
    int extraVats;
    double vatsFactor;  // trophy vats bonus
    double juiceOf3, juiceOf5, queue;
    double batch;
  } cases[] = {
      {"a colour twice: 10 juice makes 5", 4, 0, 10, 1e9, 100, 5},
      {"fractional vats are not floored", 1, 0.25, 1e9, 1e9, 100, 2.5},
      {"2 juice of a colour used once", 1, 0.25, 1e9, 2, 100, 2},
      {"the queue", 9, 0, 1e9, 1e9, 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Vats(c.extraVats);
    s.Get<TrophyMain>().AlchVats1Bonus = c.vatsFactor;
    AllJuice(0);
    Juice()[3] = c.juiceOf3;
    Juice()[5] = c.juiceOf5;
    Slots(3, 3, 5);
    book.SetRecipeKnown(3, 3, 5);
    lab.MixQueueLength = c.queue;
    lab.mixProgress = 0;
    EXPECT_TRUE(lab.CanMix());
    EXPECT_DOUBLE_EQ(lab.making, c.batch);
  }
  // Unknown, the same triple is an experiment: 20 of colour 3.
  lab.CancelMix();
  book.ClearKnown();
  AllJuice(100);
  Slots(3, 3, -1);
  lab.AddPotion(5);
  EXPECT_TRUE(lab.Mixing);
  EXPECT_EQ(Juice()[3], 80);
  EXPECT_EQ(Juice()[5], 90);
  EXPECT_DOUBLE_EQ(lab.mixComplete, 30);
}

TEST_F(Lab, ColourChangesAndDoublesCreditTheirBatch) {
  Vats(9);
  s.Get<SoulShop>().SoulImprovedConversion = 1;
  s.Frames(1);
  EXPECT_EQ(lab.colorConversionValue, 3);
  const struct {
    bool reversed;
    int from, to;
  } changes[] = {{false, 2, 3}, {false, 7, 0}, {true, 2, 1}, {true, 0, 7}};
  for (const auto& c : changes) {
    SCOPED_TRACE(c.from);
    lab.ReverseColor = c.reversed;
    AllJuice(0);
    Juice()[static_cast<std::size_t>(c.from)] = 12;
    gm.SetManaInputBD(BigValue(4));
    lab.ClickRecipe(c.from, c.from, c.from);
    EXPECT_DOUBLE_EQ(lab.making, 4);
    EXPECT_DOUBLE_EQ(lab.mixComplete, 5);  // a colour change takes half a mix
    lab.CompleteMix();
    EXPECT_EQ(Juice()[static_cast<std::size_t>(c.from)], 0);
    EXPECT_EQ(Juice()[static_cast<std::size_t>(c.to)], 12);
  }
  // A double with a batch of 10 adds 13.
  const SlimeRecipe* dbl = nullptr;
  for (const SlimeRecipe& r : book.slimeRecipes)
    if (r.SortPosition == 2 && r.recipeType == SlimeRecipe::RT_MIX && RecipeList::IsDouble(r)) dbl = &r;
  ASSERT_NE(dbl, nullptr) << "seed 0 draws a double";
  const SlimeRecipe d = *dbl;
  book.SetRecipeKnown(d.juices[0], d.juices[1], d.juices[2]);
  AllJuice(1e6);
  gm.SetManaInputBD(BigValue(10));
  lab.ClickRecipe(d.juices[0], d.juices[1], d.juices[2]);
  lab.CompleteMix();
  EXPECT_DOUBLE_EQ((*lab.completedMixes)[static_cast<std::size_t>(d.bonus)], 13);
  EXPECT_DOUBLE_EQ(s.Get<AchievementsWaifu>().TotalMixesCurrent, 13);
}

TEST_F(Lab, CancellingRefundsWhatTheBatchTook) {
  AllJuice(100);
  Slots(3, 3, -1);
  lab.AddPotion(5);  // an experiment
  ASSERT_TRUE(lab.Mixing);
  lab.CancelMix();
  EXPECT_EQ(Juice()[3], 100);
  EXPECT_EQ(Juice()[5], 100);
  EXPECT_EQ(*lab.potionMix, (std::vector<std::int32_t>{-1, -1, -1}));
  EXPECT_FALSE(lab.Mixing);

  const SlimeRecipe r = KnownSingle();
  Vats(4);
  gm.SetManaInputBD(BigValue(50));
  lab.ClickRecipe(r.juices[0], r.juices[1], r.juices[2]);
  EXPECT_EQ(lab.making, 5);
  lab.ClearMix(1);
  for (double j : Juice()) EXPECT_EQ(j, 100);
  EXPECT_EQ(lab.MixQueueLength, 0);
}

TEST_F(Lab, ATenSecondMixCompletesOnItsFiveHundredthTick) {
  const SlimeRecipe r = KnownSingle();
  AllJuice(100);
  gm.SetManaInputBD(BigValue(1));
  lab.ClickRecipe(r.juices[0], r.juices[1], r.juices[2]);
  ASSERT_DOUBLE_EQ(lab.mixComplete, 10);
  for (int k = 0; k < 499; ++k) lab.Tick();
  EXPECT_TRUE(lab.Mixing);
  EXPECT_EQ((*lab.completedMixes)[static_cast<std::size_t>(r.bonus)], 0);
  lab.Tick();
  EXPECT_FALSE(lab.Mixing);
  EXPECT_EQ((*lab.completedMixes)[static_cast<std::size_t>(r.bonus)], 1);
}

TEST_F(Lab, ATickSpendsTenSecondsOfWarpAndRunsLineThirtyThreeDownWithIt) {
  AllJuice(100);
  Slots(0, 1, -1);
  lab.AddPotion(2);  // an experiment: 30 s
  lab.TimeWarp = 1000;
  s.Get<CookingMain>().Line33Timer = 4;
  lab.Tick();
  const double step = static_cast<double>(10.0f * 0.02f);
  EXPECT_DOUBLE_EQ(lab.TimeWarp, 1000 - 50 * step);
  EXPECT_DOUBLE_EQ(lab.mixProgress, static_cast<double>(0.02f) + 50 * step);
  EXPECT_EQ(s.Get<CookingMain>().Line33Timer, 0);
}

// The scripted runs: the live timer on the fake clock.
TEST_F(Lab, AQueueDrainsBatchByBatchAndWarpPaysOnlyWhatTheJuiceAllows) {
  const SlimeRecipe r = KnownSingle();
  const auto id = static_cast<std::size_t>(r.bonus);
  Vats(4);
  AllJuice(1000);
  gm.SetManaInputBD(BigValue(100));
  lab.ClickRecipe(r.juices[0], r.juices[1], r.juices[2]);
  std::vector<double> batches;
  double last = 0;
  for (int f = 0; f < 3 * 250 && lab.MixQueueLength > 0; ++f) {
    s.Frames(1, 1.0f / 3);
    const double now = (*lab.completedMixes)[id];
    if (now != last) batches.push_back(now - last);
    last = now;
  }
  EXPECT_EQ(batches, std::vector<double>(20, 5));
  EXPECT_EQ(lab.MixQueueLength, 0);
  EXPECT_FALSE(lab.Mixing);
  EXPECT_EQ(Juice()[r.juices[0]], 900);

  // 1,000 s of warp with juice for 23 mixes: 5, 5, 5, 5 and 3, then nothing more, the queue never below 0.
  (*lab.completedMixes)[id] = 0;
  for (int k = 0; k < 3; ++k) Juice()[r.juices[static_cast<std::size_t>(k)]] = 23;
  gm.SetManaInputBD(BigValue(23));
  lab.ClickRecipe(r.juices[0], r.juices[1], r.juices[2]);
  lab.TimeWarp = 1000;
  s.Frames(10);
  EXPECT_EQ((*lab.completedMixes)[id], 23);
  EXPECT_EQ(lab.MixQueueLength, 0);
  EXPECT_FALSE(lab.Mixing);
  EXPECT_GT(lab.TimeWarp, 940);  // 50 s of mixing
  s.Frames(30);
  EXPECT_EQ((*lab.completedMixes)[id], 23);
  EXPECT_EQ(lab.MixQueueLength, 0);

  // The offline pass banks time away from pet stage 275.
  gm.PetStage = 274;
  const double warp = lab.TimeWarp;
  lab.AddTimeAway(100);
  EXPECT_EQ(lab.TimeWarp, warp);
  gm.PetStage = 275;
  lab.AddTimeAway(100);
  EXPECT_EQ(lab.TimeWarp, warp + 100);
}

// ---- the bonus query ----------------------------------------------------------------------------------------

TEST_F(Lab, TheBonusGrowsWithMixesToItsCapsAndChallengesThirteenAndFourteenSwitchSomeOff) {
  auto& mixes = *lab.completedMixes;
  EXPECT_EQ(lab.GetBonusValue(W::GOLDDROP, false), 1);
  EXPECT_EQ(lab.GetBonusValue(W::POWERREFILL, false), 0);  // additive
  mixes[W::GOLDDROP] = 1;
  EXPECT_DOUBLE_EQ(lab.GetBonusValue(W::GOLDDROP, false), 1 + 0.01 * 1.5);
  mixes[W::MANAPOWER] = 100;
  EXPECT_NEAR(lab.GetBonusValue(W::MANAPOWER, false), 1 + 0.0767, 0.0001);
  mixes[W::DROPCHANCE] = mixes[W::MONSTERRARITY] = 1e12;
  EXPECT_EQ(lab.GetBonusValue(W::DROPCHANCE, false), 26);
  EXPECT_EQ(lab.GetBonusValue(W::MONSTERRARITY, false), 11);
  // Outside 0..39: neutral, never indexed.
  EXPECT_EQ(lab.GetBonusValue(40, false), 1);
  EXPECT_EQ(lab.GetBonusValue(-3, false), 1);
  // The offline value leaves out the live cooking row.
  s.Get<CookingMain>().SRow6Perma = 1;
  EXPECT_DOUBLE_EQ(lab.GetBonusValue(W::GOLDDROP, true), 1 + 0.01 * 1.5);
  EXPECT_DOUBLE_EQ(lab.GetBonusValue(W::GOLDDROP, false), 1 + 0.01 * 3);
  s.Get<CookingMain>().SRow6Perma = 0;

  for (int challenge : {challenges::kLearnToWalkAgain, challenges::kHardestChallengeEver}) {
    gm.AC->CurrentChallenge = challenge;
    for (int id = 0; id < AlchemyLab::kBonusIds; ++id) mixes[static_cast<std::size_t>(id)] = 10;
    const std::set<int> off = {1, 2, 3, 4, 5, 9, 11, 12, 21, 28, 36};
    for (int id = 0; id < AlchemyLab::kBonusIds; ++id) {
      const bool neutral = lab.GetBonusValue(id, false) == (W::IsBonusAdditive(id) ? 0 : 1);
      EXPECT_EQ(neutral, off.count(id) == 1) << challenge << " id " << id;
    }
  }
}

TEST(AlchemyTexts, BonusesAndSpeedsReadAsTheLabShowsThem) {
  const struct {
    int id;
    double value;
    const char* text;
  } bonuses[] = {{W::POWERREFILL, 2.345, "2.35"},
                 {W::POWERREFILL, 12.34, "12.3"},
                 {W::POWERREFILL, 123.4, "123"},
                 {W::GOLDDROP, 1.5, "50.00%"},
                 {W::GOLDDROP, 150, "14900.0%"}};
  for (const auto& b : bonuses) EXPECT_EQ(AlchemyLab::FormatBonus(b.id, b.value), b.text) << b.value;
  EXPECT_EQ(alchemy::SpeedText(0.5), "2.00 per second");
  EXPECT_EQ(alchemy::SpeedText(12.5), "12.50 seconds per mix");
  EXPECT_EQ(alchemy::SpeedText(0.01), "10.00 per second");
}

// ---- prestige and special recipes ---------------------------------------------------------------------------

TEST_F(Lab, PricesOfMajorAndMinorPrestiges) {
  const std::pair<int, double> minor[] = {{0, 10000}, {1, 80000}, {100, 10000.0 * 101 * 101 * 101}};
  for (auto [m, price] : minor) {
    lab.MinorPrestige = m;
    EXPECT_EQ(lab.CalcMinorPrestigeCost(), price) << m;
  }
  const std::pair<int, double> major[] = {{0, 1000}, {8, 256000}, {9, 350000}, {14, 2400000}, {40, 2400000}};
  for (auto [count, price] : major) {
    lab.PrestigeCount = count;
    EXPECT_EQ(lab.PrestigeCost(), price) << count;
  }
}

TEST_F(Lab, SpecialRecipesAppearWithTheirConditions) {
  OpenTab();
  const struct {
    double petStage;
    int prestiges;
    bool kane, slimeLab, dungeon, minor;
  } cases[] = {{349, 0, false, false, false, false},
               {350, 0, true, false, false, false},
               {359, 5, true, false, true, false},
               {360, 6, true, true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.petStage);
    gm.PetStage = c.petStage;
    lab.PrestigeCount = c.prestiges;
    lab.RebuildRecipeList();
    EXPECT_EQ(Listed(W::UWORLDBOSS3), c.kane);
    EXPECT_EQ(Listed(W::USLIMELAB), c.slimeLab);
    EXPECT_EQ(Listed(W::USLIMEDUNGEON), c.dungeon);
    EXPECT_EQ(Listed(W::UMINORPRESTIGE), c.minor);
    EXPECT_EQ(Listed(W::URECIPEREROLL), c.minor);
    EXPECT_TRUE(Listed(W::UMUSEUM1));
  }
  lab.UMuseumBonus = 5;
  lab.RebuildRecipeList();
  for (int code = W::UMUSEUM1; code <= W::UMUSEUM5; ++code) EXPECT_FALSE(Listed(code));
  // The converters one after the other.
  lab.USlimeLab = 1;
  lab.RebuildRecipeList();
  EXPECT_FALSE(Listed(W::USLIMELAB));
  EXPECT_TRUE(Listed(W::USLEXP));
  EXPECT_FALSE(Listed(W::USLJUICE));
}

TEST_F(Lab, ASpecialRecipeIsPaidFromEveryColourOrNotAtAll) {
  OpenTab();
  AllJuice(5000);
  Juice()[4] = 4999;
  lab.ClickRow(RowOf(W::UMUSEUM1));
  ASSERT_TRUE(lab.confirmShown);
  lab.PrestigeConfirmed();
  EXPECT_EQ(lab.UMuseumBonus, 0);
  EXPECT_EQ(Juice()[0], 5000);
  EXPECT_TRUE(lab.confirmShown);  // the box stays
  Juice()[4] = 5000;
  lab.PrestigeConfirmed();
  EXPECT_EQ(lab.UMuseumBonus, 1);
  for (double j : Juice()) EXPECT_EQ(j, 0);
  EXPECT_FALSE(lab.confirmShown);
  EXPECT_TRUE(Listed(W::UMUSEUM1 + 1));
}

TEST_F(Lab, AMajorPrestigePaysItsColoursUnlocksAndScramblesTheBook) {
  OpenTab();
  const SlimeRecipe p = *std::find_if(book.slimeRecipes.begin(), book.slimeRecipes.end(),
                                      [](const SlimeRecipe& r) { return r.bonus == W::UFASTERMIXING; });
  book.SetRecipeKnown(p.juices[0], p.juices[1], p.juices[2]);
  AllJuice(1500);
  (*lab.completedMixes)[W::GOLDDROP] = 7;
  for (std::uint8_t c : p.juices) lab.AddPotion(c);
  ASSERT_TRUE(lab.confirmShown);
  EXPECT_NE(lab.ConfirmMessage.find("Faster Alchemy Mixing (Recipe)"), std::string::npos);
  lab.PrestigeConfirmed();
  EXPECT_EQ(lab.UFasterMixing, 1);
  EXPECT_EQ(lab.PrestigeCount, 1);
  EXPECT_EQ(book.TestedCount, 8);
  EXPECT_EQ(s.Get<AchievementsWaifu>().AlchemyPrestigesCurrent, 1);
  EXPECT_EQ((*lab.completedMixes)[W::GOLDDROP], 7);  // mixes survive
  for (int c = 0; c < 8; ++c) {
    const bool paid = std::find(p.juices.begin(), p.juices.end(), c) != p.juices.end();
    EXPECT_EQ(Juice()[static_cast<std::size_t>(c)], paid ? 500 : 1500) << c;
  }
  EXPECT_TRUE(std::any_of(book.slimeRecipes.begin(), book.slimeRecipes.end(),
                          [](const SlimeRecipe& r) { return r.bonus == W::FASTERMIXING; }));
}

TEST_F(Lab, ASecondMinorPrestigeWithinTenSecondsSkipsTheBox) {
  OpenTab();
  lab.PrestigeCount = 6;
  lab.RebuildRecipeList();
  AllJuice(1e9);
  lab.ClickRow(RowOf(W::UMINORPRESTIGE));
  ASSERT_TRUE(lab.confirmShown);
  const double seedBefore = book.randseed;
  lab.PrestigeConfirmed();
  EXPECT_EQ(lab.MinorPrestige, 1);
  EXPECT_NE(book.randseed, seedBefore);
  EXPECT_EQ(Juice()[0], 1e9 - 10000);
  s.Frames(150);  // 5 s
  lab.ClickRow(RowOf(W::UMINORPRESTIGE));
  EXPECT_FALSE(lab.confirmShown);
  EXPECT_EQ(lab.MinorPrestige, 2);
  EXPECT_EQ(Juice()[0], 1e9 - 10000 - 80000);
  EXPECT_DOUBLE_EQ(lab.AutoConfirmMinor, 10 - 0.0);
  s.Frames(301);  // past 10 s
  lab.ClickRow(RowOf(W::UMINORPRESTIGE));
  EXPECT_TRUE(lab.confirmShown);
  EXPECT_EQ(lab.MinorPrestige, 2);
}

// ---- a save ---------------------------------------------------------------------------------------------------

TEST_F(Lab, ARunningMixContinuesAfterALoadAndABadSlotReadsAsEmpty) {
  const SlimeRecipe r = KnownSingle();
  const auto id = static_cast<std::size_t>(r.bonus);
  AllJuice(100);
  lab.ReverseColor = true;
  gm.SetManaInputBD(BigValue(3));
  lab.ClickRecipe(r.juices[0], r.juices[1], r.juices[2]);
  for (int k = 0; k < 200; ++k) lab.Tick();
  auto record = test::ThroughASaveString(s, platform::DateTime::FromParts(2026, 12, 28, 12, 0, 0));
  ASSERT_TRUE(record);

  test::HeadlessScene b;
  ASSERT_TRUE(test::LoadRecordInto(b, *record));
  AlchemyLab& lb = b.Get<AlchemyLab>();
  EXPECT_TRUE(lb.Mixing);
  EXPECT_TRUE(lb.ReverseColor);
  EXPECT_EQ(lb.mixProgress, lab.mixProgress);
  EXPECT_TRUE(b.Get<RecipeList>().RecipeKnown(r.juices[0], r.juices[1], r.juices[2]));
  for (int k = 0; k < 300; ++k) lb.Tick();
  EXPECT_EQ((*lb.completedMixes)[id], 1);

  record->ALabpotionMix = MakeNetArray<std::int32_t>({9, 1, 2});
  ASSERT_TRUE(test::LoadRecordInto(b, *record));
  EXPECT_EQ((*lb.potionMix)[0], -1);
  EXPECT_FALSE(lb.Mixing);
  const double mixed = (*lb.completedMixes)[id];
  for (int k = 0; k < 600; ++k) lb.Tick();
  EXPECT_EQ((*lb.completedMixes)[id], mixed);
}

}  // namespace
}  // namespace vork

namespace vork {
namespace {

// ---- the tab on the screen ---------------------------------------------------------------------------------

TEST(AlchemyScreen, TheWheelTurnsWithTheLabAndEveryBonusRowNamesItsBonus) {
  test::HeadlessScene s(true);
  AlchemyLab& lab = s.Get<AlchemyLab>();
  s.gm->PetStage = 300;
  s.gm->OCF->SlimeAlchemyOpening();
  s.Frames(30);  // a second at 30 frames a second
  const auto& wheel = s.Element<ui::Image>("AlchemyWheel");
  EXPECT_NEAR(wheel.rotation, 10.0f, 0.01f);
  EXPECT_FLOAT_EQ(wheel.rotation, static_cast<float>(lab.wheelAngle));
  lab.ToggleWheel();
  s.Frames(60);
  EXPECT_NEAR(s.Element<ui::Image>("AlchemyWheel").rotation, -10.0f, 0.02f);
  EXPECT_EQ(s.Element<ui::Image>("AlchemyWheel").Sprite(), "AlchemyWheelReversed");

  EXPECT_EQ(s.Element<ui::Label>("AlchemyBonusRow2Name").Text(), "Mana Power");
  EXPECT_EQ(s.Element<ui::Label>("AlchemyBonusRow39Name").Text(), "Reincarnation Bonus");

  // The help box stands empty nowhere: it comes with the first text pointed at and keeps it.
  EXPECT_TRUE(s.Element<ui::Panel>("AlchemyHelp").Hidden());
  s.Hover("AlchemyVatsText");
  s.Frames(1);
  EXPECT_FALSE(s.Element<ui::Panel>("AlchemyHelp").Hidden());
  EXPECT_NE(s.Element<ui::Label>("AlchemyTooltipText").Text(), "");
  s.Hover("AlchemyWheel");
  s.Frames(1);
  EXPECT_FALSE(s.Element<ui::Panel>("AlchemyHelp").Hidden());
}

// The queue label is the bare count; the pots' letters (a special recipe's "*" too) and the slots' letters
// show only in colour-letter mode.
TEST(AlchemyScreen, LettersShowOnlyInColourLetterModeAndTheQueueIsItsCount) {
  test::HeadlessScene s(true);
  AlchemyLab& lab = s.Get<AlchemyLab>();
  s.gm->PetStage = 300;
  s.gm->NumberFormat = 1;
  lab.MixQueueLength = 1234;
  *lab.potionMix = {2, -1, 5};
  s.gm->OCF->SlimeAlchemyOpening();
  s.Frames(2);
  EXPECT_EQ(s.Element<ui::Label>("AlchemyQueueText").Text(), StringUtils::ToShortString(1234, 6, 3, 1));
  auto potLetters = [&] {
    std::string letters;
    for (std::size_t k = 0; k < lab.Rows().size(); ++k)
      for (int p = 0; p < 3; ++p)
        letters +=
            s.Element<ui::Label>(AlchemyPanel::RecipeRow(static_cast<int>(k)) + "Pot" + std::to_string(p) + "Letter")
                .Text();
    return letters;
  };
  auto slots = [&] {
    std::string captions;
    for (int k = 0; k < 3; ++k) captions += s.Element<ui::Button>(AlchemyPanel::SlotButton(k)).Caption().Text() + "|";
    return captions;
  };
  ASSERT_FALSE(lab.Rows().empty());
  EXPECT_EQ(potLetters(), "");
  EXPECT_EQ(slots(), "|||");
  lab.ToggleColorBlindMode();
  s.Frames(1);
  EXPECT_EQ(potLetters().size(), 3 * lab.Rows().size());
  EXPECT_EQ(slots(), "C||F|");
}

}  // namespace
}  // namespace vork
