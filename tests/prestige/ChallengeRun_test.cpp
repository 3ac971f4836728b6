// Challenges end to end: for each class of challenge, enter → play → complete and enter → quit give back
// exactly the groups the challenge set aside (by copy, by adding, or the reward cap on top) and leave every
// other group as the run left it; then the goals, the rewards, the retry, Time Loop and the mended faults.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PrestigeScene.h"
#include "adventure/MinionLab.h"
#include "items/LoadoutUnlocked.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/StatsSaveChallenge.h"

namespace vork {
namespace {

using challenges::Group;
using test::PrestigeScene;

// One live field a challenge may set aside: its group, how the give-back treats it, and access.
enum class Back { Copy, Add };
struct Field {
  std::string name;
  std::uint32_t group;
  Back back;
  std::function<BigValue&()> big;   // a big-value field, or
  std::function<double&()> number;  // a double field, or
  std::function<std::int32_t&()> integer;
  BigValue Get() const {
    if (big) return big();
    if (number) return BigValue(number());
    return BigValue(static_cast<double>(integer()));
  }
  void Set(const BigValue& v) const {
    if (big) {
      big() = v;
    } else if (number) {
      number() = v.ToDouble();
    } else {
      integer() = static_cast<std::int32_t>(v.ToDouble());
    }
  }
};

#define BIG(obj, f, g, b)                                            \
  Field {                                                            \
#f, g, b, [&s]() -> BigValue& { return s.Get<obj>().f; }, {}, {} \
  }
#define NUM(obj, f, g, b)                                          \
  Field {                                                          \
#f, g, b, {}, [&s]() -> double& { return s.Get<obj>().f; }, {} \
  }
#define INT(obj, f, g, b)                                                \
  Field {                                                                \
#f, g, b, {}, {}, [&s]() -> std::int32_t& { return s.Get<obj>().f; } \
  }

std::vector<Field> Fields(PrestigeScene& s) {
  using G = GameManager;
  using P = PowerMana;
  using D = Dungeon;
  using E = ExpShop;
  using T = PlazaTown;
  using Q = PlazaPrestige;
  using B = BattlefieldMain;
  constexpr auto C = Back::Copy;
  constexpr auto A = Back::Add;
  std::vector<Field> f{
      NUM(G, PowerLimit, challenges::kMain, C),
      NUM(G, PowerPerTick, challenges::kMain, A),
      BIG(P, ManaRefillEssenceBD, challenges::kGenerator, A),
      BIG(P, ManaPowerEssenceBD, challenges::kGenerator, A),
      BIG(P, PowerStrengthEssenceBD, challenges::kGenerator, A),
      BIG(P, PowerDefenseEssenceBD, challenges::kGenerator, A),
      BIG(P, PowerGoldEssenceBD, challenges::kGenerator, A),
      BIG(P, PowerExpEssenceBD, challenges::kGenerator, A),
      BIG(P, PowerMeditationEssenceBD, challenges::kGenerator, A),
      BIG(P, PowerReincarnateEssenceBD, challenges::kGenerator, A),
      BIG(P, PowerDungeonEssenceBD, challenges::kGenerator, A),
      BIG(E, BuyLimitPriceBD, challenges::kExpShop, C),
      BIG(E, BuyRefillPriceBD, challenges::kExpShop, C),
      BIG(E, BuyPowerPriceBD, challenges::kExpShop, C),
      BIG(E, BuyUniquePriceBD, challenges::kExpShop, C),
      BIG(E, ExpManaLimitBD, challenges::kExpShop, C),
      BIG(E, ExpRefillBonusBD, challenges::kExpShop, C),
      BIG(E, ExpPowerBonusBD, challenges::kExpShop, C),
      BIG(E, ExpUniqueBonusBD, challenges::kExpShop, C),
      INT(E, UniqueBought, challenges::kExpShop, C),
      BIG(G, CurrentExpBD, challenges::kExpShop, A),
      NUM(T, AqueductLevel, challenges::kPlaza, C),
      NUM(T, MagicCircleLevel, challenges::kPlaza, C),
      NUM(T, GeneticLaboratoryLevel, challenges::kPlaza, C),
      NUM(T, TrainingsDummyLevel, challenges::kPlaza, C),
      NUM(T, ScoutCampLevel, challenges::kPlaza, C),
      NUM(T, AncientLibraryLevel, challenges::kPlaza, C),
      NUM(T, DemonMarketLevel, challenges::kPlaza, C),
      NUM(T, AqueductSaveLevel, challenges::kPlaza, C),
      NUM(T, MagicSaveLevel, challenges::kPlaza, C),
      NUM(T, GeneticSaveLevel, challenges::kPlaza, C),
      NUM(T, TrainingSaveLevel, challenges::kPlaza, C),
      NUM(T, ScoutSaveLevel, challenges::kPlaza, C),
      NUM(P, PowerV2DemonsBonusesPermanent, challenges::kGenv2, C),
      NUM(P, PowerV2ConjuringBonusesPermanent, challenges::kGenv2, C),
      NUM(P, PowerV2GeneratorBonusesPermanent, challenges::kGenv2, C),
      NUM(P, PowerV2DungeonBonusesPermanent, challenges::kGenv2, C),
      NUM(Q, Goldx10PerkI, challenges::kPerkv2, C),
      NUM(Q, Goldx10PerkII, challenges::kPerkv2, C),
      NUM(Q, Goldx10PerkIII, challenges::kPerkv2, C),
      NUM(Q, Expx5PerkI, challenges::kPerkv2, C),
      NUM(Q, Expx5PerkII, challenges::kPerkv2, C),
      NUM(Q, Expx5PerkIII, challenges::kPerkv2, C),
      NUM(Q, ManaRefx10PerkI, challenges::kPerkv2, C),
      NUM(Q, ManaRefx10PerkII, challenges::kPerkv2, C),
      NUM(Q, ManaRefx10PerkIII, challenges::kPerkv2, C),
      NUM(Q, SpiritRefx10PerkI, challenges::kPerkv2, C),
      NUM(Q, SpiritRefx10PerkII, challenges::kPerkv2, C),
      NUM(Q, SpiritRefx10PerkIII, challenges::kPerkv2, C),
      NUM(Q, SReincBonus, challenges::kPerkv3, C),
      NUM(Q, ReincarnationPerk, challenges::kPerkv3, C),
      NUM(B, BattlefieldLevel, challenges::kBattlefield, C),
      BIG(B, BattlefieldCurrentHPBD, challenges::kBattlefield, C),
      BIG(B, BattlefieldMaxHPBD, challenges::kBattlefield, C),
  };
  // The eight dungeons: the attack dungeon alone is challenge 19's (group bit kDungeon, tested by name).
  for (int p : {D::ATTACKDG, D::MANADG, D::CONJURINGDG, D::GOLDEXPDG, D::SLAVESDG, D::ESSENCEDG, D::REINCARNATIONDG,
                D::SPIRITDG}) {
    const std::string n = "dungeon" + std::to_string(p);
    f.push_back(
        {n + ".current", challenges::kDungeon, C, [&s, p]() -> BigValue& { return s.Get<D>().CurrentHP(p); }, {}, {}});
    f.push_back({n + ".max", challenges::kDungeon, C, [&s, p]() -> BigValue& { return s.Get<D>().MaxHP(p); }, {}, {}});
    f.push_back({n + ".floor", challenges::kDungeon, C, {}, [&s, p]() -> double& { return s.Get<D>().Floor(p); }, {}});
    f.push_back({n + ".bonus", challenges::kDungeon, C, {}, [&s, p]() -> double& { return s.Get<D>().Bonus(p); }, {}});
  }
  return f;
}

// A scene in a life with something everywhere, already reincarnated once, so that the reincarnation of the
// entry changes none of the fields above (no next-life gains, the refill no longer halves).
struct ChallengeScene : PrestigeScene {
  ChallengeScene() {
    fields = Fields(*this);
    AC().Challenge8Completion = 2;
    for (std::size_t k = 0; k < fields.size(); ++k) fields[k].Set(BigValue(100.0 + 10.0 * k));
    gm->ManaLimitBD = BigValue(5e9);
    gm->NextLifeManaBD = BigValue(0);
    gm->NextLifePower = 0;
    Get<AcceptReincarnation>().Reincarnate();
  }
  AcceptChallenge& AC() { return Get<AcceptChallenge>(); }
  StatsSaveChallenge& SSC() { return Get<StatsSaveChallenge>(); }
  void Enter(int id) {
    AC().ChallengeNumber = id;
    AC().GoInChallenge();
  }
  // Makes challenge `id`'s goal met and runs one step of the controller alone (no payouts in between).
  void Complete(int id) {
    switch (id) {
      case 12: gm->TownTotalLevel = 100000; break;
      case 19: Get<Dungeon>().AttackFloor = 100000; break;
      case 20: Get<BattlefieldMain>().BattlefieldLevel = 1e6; break;
      default: gm->MaxStage = 100000; break;
    }
    AC().Update(0);
  }
  std::vector<Field> fields;
};

bool SetAside(const Field& f, std::uint32_t groups, int id) {
  if ((f.group & groups) == 0) return false;
  // Challenge 19 takes only the attack dungeon.
  return id != 19 || f.name.rfind("dungeon0.", 0) == 0;
}

struct RoundTrip {
  int id;
  bool complete;
};
class ChallengeRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(ChallengeRoundTrip, GivesBackExactlyTheGroupsItSetAside) {
  const auto [id, complete] = GetParam();
  ChallengeScene s;
  const std::uint32_t groups = challenges::Find(id)->groups;
  std::vector<BigValue> before;
  for (const Field& f : s.fields) before.push_back(f.Get());
  const BigValue cap = s.gm->ManaLimitBD;
  const BigValue refill = s.AC().FirstStepManaRefillBD = BigValue(400);

  s.Enter(id);
  ASSERT_EQ(s.AC().CurrentChallenge, id);
  if (challenges::IsRegular(id)) {
    EXPECT_EQ(s.gm->ManaLimitBD, BigValue(1000000));
    EXPECT_EQ(s.gm->PowerLimit, 5000);
    EXPECT_EQ(s.gm->PowerPerTick, 0);
    EXPECT_EQ(s.SSC().TempManaLimitBD, cap);
    EXPECT_TRUE(s.AC().FirstStepManaRefillBD.IsZero());  // out of force before three First Step completions
  }
  if (id == 13 || id == 14) {
    EXPECT_EQ(s.gm->CurrentManaBD, BigValue(10000));
  }

  // The run: every field moves, whatever the challenge took.
  std::vector<BigValue> run;
  for (std::size_t k = 0; k < s.fields.size(); ++k) {
    const Field& f = s.fields[k];
    if (f.big) {
      f.big() += BigValue(7.0 + k);
    } else if (f.number) {
      f.number() += 7.0 + k;
    } else {
      f.integer() += static_cast<std::int32_t>(7 + k);
    }
    run.push_back(f.Get());
  }
  s.gm->ManaLimitBD = BigValue(123456);  // the run's own cap is lost either way
  const double demonsBefore = s.gm->CurrentSlaves;
  AcceptChallenge::RewardAmounts reward;
  if (complete) {
    reward = s.AC().NextReward(id);
    s.Complete(id);
  } else {
    s.AC().QuitChallenge();
    EXPECT_TRUE(s.AC().QuitDialogShown);
    s.AC().ConfirmQuitChallenge();
    EXPECT_FALSE(s.AC().QuitDialogShown);
  }
  ASSERT_EQ(s.AC().CurrentChallenge, 0);

  for (std::size_t k = 0; k < s.fields.size(); ++k) {
    const Field& f = s.fields[k];
    // The goal's own value, which the completion set.
    if (complete && (f.name == "BattlefieldLevel" || f.name == "dungeon0.floor")) continue;
    BigValue want = run[k];
    // An added field started the run from 0, so the run's value is what the run added on top.
    if (SetAside(f, groups, id)) want = f.back == Back::Copy ? before[k] : before[k] + run[k];
    if (f.name == "CurrentExpBD" && complete) want += reward.exp;
    if (f.big) {
      EXPECT_EQ(f.Get(), want) << f.name << " after challenge " << id << (complete ? " completed" : " quit");
    } else {
      // Whole numbers: the doubles' own sum.
      const double d =
          SetAside(f, groups, id) && f.back == Back::Add ? before[k].ToDouble() + run[k].ToDouble() : want.ToDouble();
      EXPECT_EQ(f.Get().ToDouble(), d) << f.name << " after challenge " << id << (complete ? " completed" : " quit");
    }
  }
  if (challenges::IsRegular(id)) {
    EXPECT_EQ(s.gm->ManaLimitBD, complete ? reward.cap + cap : cap);
    EXPECT_EQ(s.AC().FirstStepManaRefillBD, complete ? refill + BigValue(reward.refill) : refill);
    EXPECT_TRUE(s.SSC().TempManaLimitBD.IsZero());
  } else {
    EXPECT_EQ(s.gm->ManaLimitBD, BigValue(123456));
  }
  if (groups & challenges::kPlaza) {
    EXPECT_EQ(s.gm->CurrentSlaves - demonsBefore,
              s.Get<AutoConjuring>().ConjTotalLvl * s.Get<PlazaTown>().DemonMarketLevel +
                  (complete ? s.Get<AutoConjuring>().ConjTotalLvl * s.Get<ClassesMain>().ConjurerPerma : 0));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryClass, ChallengeRoundTrip,
                         ::testing::Values(RoundTrip{1, true}, RoundTrip{1, false}, RoundTrip{12, true},
                                           RoundTrip{12, false}, RoundTrip{13, true}, RoundTrip{13, false},
                                           RoundTrip{14, true}, RoundTrip{14, false}, RoundTrip{15, true},
                                           RoundTrip{15, false}, RoundTrip{19, true}, RoundTrip{19, false},
                                           RoundTrip{20, true}, RoundTrip{20, false}),
                         [](const auto& info) {
                           return "Challenge" + std::to_string(info.param.id) +
                                  (info.param.complete ? "Complete" : "Quit");
                         });

// The completion counts are saved 32-bit integers: one more completion past the highest wraps to the lowest,
// and what is derived from the count (challenge 3's demons, challenge 4's percentage) follows the wrapped
// count.
TEST(ChallengeRun, ACompletionPastTheHighestCountWrapsToTheLowest) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    int id;
    std::int32_t AcceptChallenge::*count;
  } const cases[] = {
      {3, &AcceptChallenge::Challenge3Completion},
      {4, &AcceptChallenge::Challenge4Completion},
      {10, &AcceptChallenge::Challenge10Completion},
      {15, &AcceptChallenge::IFChallenge1Completion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    PrestigeScene s;
    AcceptChallenge& ac = s.Get<AcceptChallenge>();
    ac.*c.count = kMax;
    ac.CurrentChallenge = c.id;
    s.gm->TotalSlaves = 1e12;
    s.gm->MaxStage = 1e12;  // past every goal, the infinite one of the highest count too
    ac.Update(0);
    EXPECT_EQ(ac.CurrentChallenge, 0);
    EXPECT_EQ(ac.*c.count, kMin);
    if (c.id == 3) {
      EXPECT_EQ(ac.Challenge3Slaves, kMin);
    }
    if (c.id == 4) {
      EXPECT_EQ(s.gm->Challenge4Bonus, kMin + 100);  // 100 - 5 x count, wrapped
    }
  }
}

// The loadouts and the lab slots that challenges 1 and 2 pay are saved 32-bit integers too.
TEST(ChallengeRun, TheLoadoutAndLabSlotRewardsWrapAtTheIntegerEdge) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    int id;
    std::int32_t before;  // completions before this one
  } const cases[] = {{1, 1}, {1, 4}, {2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " after " << c.before);
    PrestigeScene s;
    AcceptChallenge& ac = s.Get<AcceptChallenge>();
    LoadoutUnlocked& ll = s.Get<LoadoutUnlocked>();
    MinionLab& ml = s.Get<MinionLab>();
    if (c.id == 1) ac.FirstStepCompletion = c.before;
    if (c.id == 2) ac.SecondChallengeCompletion = c.before;
    ll.LoadoutUnlock = kMax;
    ml.PointChargeMax = kMax;
    ac.CurrentChallenge = c.id;
    ac.SecondChallengeGoal = -1;  // met by any training level
    s.gm->MaxStage = 1e12;
    ac.Update(0);
    ASSERT_EQ(ac.CurrentChallenge, 0);
    EXPECT_EQ(ll.LoadoutUnlock, c.before == 1 ? kMin : kMax);
    EXPECT_EQ(ml.PointChargeMax, c.id == 1 && c.before == 4 ? kMin : kMax);
  }
  LoadoutUnlocked ll;
  ll.LoadoutUnlock = kMax;
  ll.SoulLoadoutUnlock = 1;
  EXPECT_EQ(ll.UsableLoadouts(), kMin);
}

}  // namespace
}  // namespace vork
