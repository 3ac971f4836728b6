// A long play-through: a scripted player skips the tutorial, feeds the conjuring spells and the demon boosts
// through their buttons (and now and then takes some back), switches the stage auto modes, sends the minion to
// the adventure map once it opens, invests spirit into the generator and reincarnates once; half-way it quits
// and goes on in a fresh scene loaded from its save. Every two minutes no saved value may be NaN or infinite and
// no value that a new game starts at zero or above may have gone negative; at the end the game has moved on
// and its save string loads and saves again to the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "../support/HeadlessScene.h"
#include "../support/SaveString.h"
#include "../support/SavedNumbers.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/SpellSet.h"
#include "save/GameDataManager.h"
#include "save/format/GameData.h"
#include "save/format/GameDataJson.h"
#include "save/format/LoadedGame.h"
#include "save/snapshot/SnapshotCopies.h"
#include "save/snapshot/SnapshotRules.h"

namespace vork {
namespace {

using test::FloorOf;
using test::HeadlessScene;
using test::LoadRecordInto;
using test::NonFinitePaths;
using test::NumberOf;
using test::RecordOf;
using test::SaveStringOf;

constexpr float kFrame = 0.1f;  // the fights step every 0.02 s and catch up to ten steps a frame
constexpr int kFramesPerSecond = 10;
constexpr int kSeconds = 3 * 3600;  // three hours of play
constexpr int kCheckEvery = 120;    // seconds between the invariant checks

// The record members in which two save strings differ, with both values.
std::string DifferingMembers(const std::string& a, const std::string& b) {
  LoadedGame la, lb;
  la.LoadCombinedSave(a);
  lb.LoadCombinedSave(b);
  if (!la.ValidSave() || !lb.ValidSave()) return " (not loadable)";
  const nlohmann::ordered_json ja = ToJson(*la.mainData), jb = ToJson(*lb.mainData);
  std::string out;
  for (const auto& [name, value] : ja.items()) {
    if (!jb.contains(name) || jb[name] != value)
      out += "\n  " + name + ": " + value.dump().substr(0, 200) + " / " +
             jb.value(name, nlohmann::ordered_json()).dump().substr(0, 200);
  }
  return out.empty() ? " (none: the metadata)" : out;
}

// One line of where the run stands, to read in the test's output.
std::string Progress(HeadlessScene& s, int second) {
  std::ostringstream o;
  const Fighting& ft = s.Get<Fighting>();
  o << second << " s: stage " << s.gm->Stage << " best " << s.gm->MaxStage << " pet stage " << s.gm->PetStage
    << " minion " << s.Get<MinionMain>().PetLevel() << " mana " << s.gm->CurrentManaBD << " gold "
    << s.gm->GoldCurrentBD << " spirit " << s.gm->CurrentPower << " demons " << s.gm->CurrentSlaves << " kills "
    << s.Get<TrainingAchievement>().TrainingTotalKillCurrent << " hero " << ft.PlayerDamageBD << "/"
    << ft.PlayerDefenseBD << " foe def " << ft.MonsterDefenseBD << " mode " << s.Get<SoulShop>().StageAutoOnOff;
  return o.str();
}

// The save string of a fresh scene that loaded `saveString`, or nothing when it does not load.
std::string RoundTrip(const std::string& saveString) {
  const std::shared_ptr<GameData> record = RecordOf(saveString);
  if (!record) return {};
  HeadlessScene fresh;
  if (!LoadRecordInto(fresh, *record)) return {};
  return SaveStringOf(fresh);
}

// Whether two save strings hold the same record but for the members named.
::testing::AssertionResult Same(const std::string& a, const std::string& b, const std::set<std::string>& except) {
  LoadedGame la, lb;
  la.LoadCombinedSave(a);
  lb.LoadCombinedSave(b);
  if (!la.ValidSave() || !lb.ValidSave()) return ::testing::AssertionFailure() << "not loadable";
  nlohmann::ordered_json ja = ToJson(*la.mainData), jb = ToJson(*lb.mainData);
  for (const std::string& name : except) ja.erase(name), jb.erase(name);
  if (ja == jb) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the members that differ:" << DifferingMembers(a, b);
}

struct Player {
  HeadlessScene& s;
  GameManager& gm;
  bool joinedAdventure = false;
  int reincarnations = 0;

  explicit Player(HeadlessScene& scene) : s(scene), gm(*scene.gm) {}

  void Begin() {
    Tutorial& t = s.Get<Tutorial>();
    t.OpenSkip();
    t.ConfirmSkip();
    // What the soul shop sells early: faster mana and spirit ticks.
    s.Get<SoulShop>().SoulManaSpeedBonus = 0.05;
    s.Get<SoulShop>().SoulPowerSpeedBonus = 0.01;
    gm.PowerPerTick = 40;
    PushMode();
  }
  void PushMode() { Mode(3); }
  // The mode's own button, unless it is on already (a second press turns it off).
  void Mode(std::int32_t mode) {
    if (s.Get<SoulShop>().StageAutoOnOff == mode) return;
    Fighting& ft = s.Get<Fighting>();
    switch (mode) {
      case 1: ft.StageAutoEPS(); break;
      case 2: ft.StageAutoGPS(); break;
      case 3: ft.StageAutoPush(); break;
      default: ft.StageAutoQuest(); break;
    }
  }
  // Every twenty minutes: mostly pushing, then a while of gold per second, experience per second and quests.
  void ChooseMode(int second) {
    const int t = second % 1200;
    Mode(t < 700 ? 3 : t < 850 ? 2 : t < 1000 ? 1 : 4);
  }

  // Now and then the player takes mana back from a spell and demons back from a boost, to place them anew.
  void Reclaim() {
    for (ConjuringSpell* spell : SpellsOf(s.m))
      if (spell->AutomationOpen() && spell->Pool() > BigValue(0)) {
        gm.SetManaInputBD(spell->Pool() / BigValue(2));
        spell->ClickLower();
      }
    gm.SetManaInputBD(BigValue(5));
    s.Get<BoostIncome>().ClickBoostGoldLower();
    s.Get<BoostMana>().ClickBoostPowerLower();
  }

  // Half of the current mana shared among the spells that are open, through each row's add button.
  void Conjure() {
    std::vector<ConjuringSpell*> open;
    for (ConjuringSpell* spell : SpellsOf(s.m))
      if (spell->AutomationOpen()) open.push_back(spell);
    if (open.empty() || !(gm.CurrentManaBD > BigValue(0))) return;
    gm.SetManaInputBD(gm.CurrentManaBD / BigValue(2.0 * static_cast<double>(open.size())));
    for (ConjuringSpell* spell : open) spell->ClickAdd();
  }

  // The free demons shared among the seven boosts.
  void PlaceDemons() {
    if (!(gm.CurrentSlaves >= 7)) return;
    gm.SetManaInputBD(BigValue(std::floor(gm.CurrentSlaves / 7)));
    BoostMana& bm = s.Get<BoostMana>();
    BoostStats& bs = s.Get<BoostStats>();
    BoostIncome& bi = s.Get<BoostIncome>();
    bm.ClickBoostRefillAdd();
    bm.ClickBoostPowerAdd();
    bs.ClickBoostStrengthAdd();
    bs.ClickBoostDefenseAdd();
    bi.ClickBoostExpAdd();
    bi.ClickBoostGoldAdd();
    s.Get<BoostAll>().ClickBoostAllAdd();
  }

  void InvestSpirit() {
    if (!(gm.CurrentPower > 0)) return;
    gm.SetManaInputBD(BigValue(gm.CurrentPower));
    s.Get<PowerUse>().AddPower();
  }

  void Adventure() {
    if (joinedAdventure || !(gm.PetStage >= 12)) return;
    s.Get<StageMap>().ClickJoin();
    joinedAdventure = true;
  }

  // Once, as soon as the confirmation opens: the tab's button, then its accept.
  void MaybeReincarnate() {
    if (reincarnations > 0) return;
    ReincarnationBonus& rb = s.Get<ReincarnationBonus>();
    rb.ReincarnateButton.ToggleVisibility();
    if (!rb.ConfirmationBox.shown) return;
    s.Get<AcceptReincarnation>().Reincarnate();
    rb.CancelButton.ToggleVisibility();
    ++reincarnations;
  }

  // The mage tower's training, which the script does not drive: its totals grow a tenth every minute.
  void Train() {
    for (BigValue* total : {&gm.TrainingDamageBD, &gm.TrainingDefenseBD})
      *total = *total < BigValue(100) ? BigValue(100) : *total * BigValue(1.1);
  }

  void EverySecond(int second) {
    if (second % 60 == 0) Train();
    Adventure();
    if (second % 5 == 0) Conjure();
    if (second % 10 == 0) PlaceDemons();
    if (second % 10 == 5) InvestSpirit();
    if (second % 600 == 300) Reclaim();
    if (second % 30 == 0) {
      ChooseMode(second);
      MaybeReincarnate();
    }
  }
};

class PlayThrough : public ::testing::Test {
 protected:
  std::unique_ptr<HeadlessScene> scene = std::make_unique<HeadlessScene>();
  std::map<std::string, double> startValues;  // the new game's numbers, by member

  void SetUp() override {
    for (std::size_t k = 0; k < snapshot::kMemberCount; ++k) {
      double v = 0;
      if (NumberOf(snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), scene->m), v))
        startValues[std::string(snapshot::kMemberNames[k])] = v;
    }
  }

  // Names of the scalar members that are not finite, or negative while they started at zero or above.
  void CheckInvariants(int second) {
    HeadlessScene& s = *scene;
    std::vector<std::string> nonFinite, negative;
    for (std::size_t k = 0; k < snapshot::kMemberCount; ++k) {
      double v = 0;
      if (!NumberOf(snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), s.m), v)) continue;
      const std::string name(snapshot::kMemberNames[k]);
      if (!std::isfinite(v))
        nonFinite.push_back(name);
      else if (v < FloorOf(name) && startValues[name] >= 0 && !reported_.count(name))
        negative.push_back(name);
    }
    GameDataManager& gdm = s.Get<GameDataManager>();
    gdm.SetManagers(s.m);
    if (const std::shared_ptr<GameData> record = gdm.GetDataSnapshot()) NonFinitePaths(ToJson(*record), "", nonFinite);
    for (const std::string& name : nonFinite) ADD_FAILURE() << name << " is not finite at " << second << " s";
    for (const std::string& name : negative) {
      ADD_FAILURE() << name << " went negative at " << second << " s";
      reported_.insert(name);  // once per member
    }
  }

  // The player quits and comes back: the game goes on in a fresh scene loaded from the save string.
  void ReloadInFreshScene(std::unique_ptr<Player>& player) {
    const std::shared_ptr<GameData> record = RecordOf(SaveStringOf(*scene));
    ASSERT_TRUE(record);
    auto fresh = std::make_unique<HeadlessScene>();
    ASSERT_TRUE(LoadRecordInto(*fresh, *record));
    auto next = std::make_unique<Player>(*fresh);
    next->joinedAdventure = player->joinedAdventure;
    next->reincarnations = player->reincarnations;
    player = std::move(next);
    scene = std::move(fresh);
    platform::Runtime::SetCurrent(scene->runtime.get());
  }

 private:
  std::set<std::string> reported_;
};

TEST_F(PlayThrough, ThreeHoursOfScriptedPlayStayFiniteAdvanceAndSaveStably) {
  auto player = std::make_unique<Player>(*scene);
  player->Begin();
  EXPECT_EQ(scene->Get<SoulShop>().StageAutoOnOff, 3);

  const double startMana = scene->gm->TotalManaBD.ToDouble();
  const double startGold = scene->gm->GoldTotalBD.ToDouble();
  double bestStage = 0, bestPetLevel = scene->Get<MinionMain>().PetLevel();
  for (int second = 1; second <= kSeconds; ++second) {
    if (second == kSeconds / 2) {
      ReloadInFreshScene(player);
      if (HasFatalFailure()) return;
    }
    HeadlessScene& s = *scene;
    s.Frames(kFramesPerSecond, kFrame);
    player->EverySecond(second);
    bestStage = std::max(bestStage, s.gm->MaxStage);
    bestPetLevel = std::max(bestPetLevel, s.Get<MinionMain>().PetLevel());
    if (second % 1800 == 0) std::cout << Progress(s, second) << "\n";
    if (second % kCheckEvery == 0) {
      CheckInvariants(second);
      if (HasFailure()) break;
    }
  }

  HeadlessScene& s = *scene;
  EXPECT_GE(bestStage, 20);
  EXPECT_GT(s.gm->TotalManaBD.ToDouble(), startMana);
  EXPECT_GT(s.gm->GoldTotalBD.ToDouble(), startGold);
  EXPECT_TRUE(player->joinedAdventure);
  EXPECT_GT(bestPetLevel, 1);
  EXPECT_EQ(player->reincarnations, 1);
  EXPECT_GT(s.gm->ConjuringTotalLevel, 0);
  EXPECT_GT(s.Get<PowerUse>().PowerInvestedCurrent, 0);

  // A load refills the minion: saved at full health, the round trip has nothing to change there.
  s.Get<MinionMain>().PetCurrentHealth = s.Get<MinionMain>().PetMaxHealth;
  const std::string saved = SaveStringOf(s);
  ASSERT_FALSE(saved.empty());
  // A load also starts a new adventure fight, whose foe (and so its experience) is drawn anew: the first round
  // trip may change that alone, and from then on a save loads and saves again to the same bytes.
  const std::string once = RoundTrip(saved);
  const std::string twice = RoundTrip(once);
  EXPECT_TRUE(Same(saved, once, {"ExpReward"}));
  EXPECT_TRUE(twice == once) << "the members that differ:" << DifferingMembers(once, twice);
}

}  // namespace
}  // namespace vork
