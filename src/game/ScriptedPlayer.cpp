#include "game/ScriptedPlayer.h"

#include <cmath>
#include <limits>
#include <vector>

#include "conjuring/SpellSet.h"
#include "game/AllManagers.h"

namespace vork {
namespace {

// The release buttons the script presses, in turn: mana power, strength, defense, mana refill.
constexpr int kReleases[] = {1, 2, 3, 0};
// Seconds of a life after which the script reincarnates, once the bonus has grown.
constexpr std::int64_t kLifeSeconds = 2 * 3600;

// A free pool the script spends whole, through its place's add button, once the pool holds `least`.
struct WholePool {
  double GameManager::*pool;
  double least;
  void (*add)(const GameSceneManagers&);
};
// The spirit into the generator at any amount at all; the shadows into the first dungeon a whole one at least.
constexpr WholePool kSpiritIntoGenerator{&GameManager::CurrentPower, std::numeric_limits<double>::denorm_min(),
                                         [](const GameSceneManagers& m) { m.Get<PowerUse>()->AddPower(); }};
constexpr WholePool kShadowsIntoDungeon{&GameManager::CurrentShadow, 1,
                                        [](const GameSceneManagers& m) { m.Get<Dungeon>()->AddShadow(0); }};

void SpendWhole(const GameSceneManagers& m, const WholePool& p) {
  GameManager& gm = *m.Get<GameManager>();
  if (!(gm.*p.pool >= p.least)) return;
  gm.SetManaInputBD(BigValue(gm.*p.pool));
  p.add(m);
}

}  // namespace

void ScriptedPlayer::EverySecond(std::int64_t second) {
  if (!begun_) Begin();
  Adventure();
  if (second % 5 == 0) Conjure();
  if (second % 5 == 2) Train();
  if (second % 10 == 0) PlaceDemons();
  if (second % 10 == 5) SpendWhole(m_, kSpiritIntoGenerator);
  if (second % 20 == 7) Release();
  if (second % 30 == 11) SpendWhole(m_, kShadowsIntoDungeon);
  if (second % 3 == 1) PushStage(second);
  if (second % 60 == 0) MaybeReincarnate(second);
}

// Up a stage while the hero kills, down one after a long while without a kill.
void ScriptedPlayer::PushStage(std::int64_t second) {
  GameManager& gm = *m_.Get<GameManager>();
  const double kills = m_.Get<TrainingAchievement>()->TrainingTotalKillCurrent;
  if (kills > lastKills_) {
    lastKills_ = kills;
    lastKill_ = second;
    gm.ClickNextStage();
  } else if (second - lastKill_ >= 30 && gm.Stage > 1) {
    lastKill_ = second;
    gm.ClickPreviousStage();
  }
}

void ScriptedPlayer::Begin() {
  begun_ = true;
  Tutorial& t = *m_.Get<Tutorial>();
  t.OpenSkip();
  t.ConfirmSkip();
}

// Half of the current mana into the spells: the open spell whose level costs least takes half of it, the
// other open spells share the rest, each through its row's add button.
void ScriptedPlayer::Conjure() {
  GameManager& gm = *m_.Get<GameManager>();
  std::vector<ConjuringSpell*> open;
  ConjuringSpell* cheapest = nullptr;
  for (ConjuringSpell* spell : SpellsOf(m_)) {
    if (!spell->AutomationOpen()) continue;
    open.push_back(spell);
    if (cheapest == nullptr || spell->EffectiveCost() < cheapest->EffectiveCost()) cheapest = spell;
  }
  if (open.empty() || !(gm.CurrentManaBD > BigValue(0))) return;
  const BigValue half = gm.CurrentManaBD / BigValue(2);
  gm.SetManaInputBD(half / BigValue(2));
  cheapest->ClickAdd();
  if (open.size() < 2) return;
  gm.SetManaInputBD(half / BigValue(2.0 * static_cast<double>(open.size() - 1)));
  for (ConjuringSpell* spell : open)
    if (spell != cheapest) spell->ClickAdd();
}

// A third of the current mana into the mage tower: the attack modules whose next levels it pays for (placed
// mana stays in a module and trains it for the rest of the life).
void ScriptedPlayer::Train() {
  GameManager& gm = *m_.Get<GameManager>();
  TrainingManager& tower = *m_.Get<TrainingManager>();
  if (!(gm.CurrentManaBD > BigValue(0))) return;
  std::vector<const TrainingObject*> chosen;
  const BigValue third = gm.CurrentManaBD / BigValue(3);
  for (const TrainingObject& module : tower.trainingTypes)
    if (module.trainingType == TrainingType::Attack && BigValue(module.EXPBase) <= third * BigValue(10))
      chosen.push_back(&module);
  if (chosen.empty()) return;
  gm.SetManaInputBD(third / BigValue(static_cast<double>(chosen.size())));
  for (const TrainingObject* module : chosen) tower.ClickAdd(module->trainingName);
}

// The free demons: six tenths into the mana refill, one into mana power, the rest into strength and defense.
void ScriptedPlayer::PlaceDemons() {
  GameManager& gm = *m_.Get<GameManager>();
  if (!(gm.CurrentSlaves >= 10)) return;
  const double tenth = std::floor(gm.CurrentSlaves / 10);
  BoostMana& bm = *m_.Get<BoostMana>();
  BoostStats& bs = *m_.Get<BoostStats>();
  gm.SetManaInputBD(BigValue(6 * tenth));
  bm.ClickBoostRefillAdd();
  gm.SetManaInputBD(BigValue(tenth));
  bm.ClickBoostPowerAdd();
  gm.SetManaInputBD(BigValue(1.5 * tenth));
  bs.ClickBoostStrengthAdd();
  bs.ClickBoostDefenseAdd();
}

// Every charge the generator holds, spread over the releases in turn.
void ScriptedPlayer::Release() {
  PowerMana& pm = *m_.Get<PowerMana>();
  const PowerTimer& timer = *m_.Get<PowerTimer>();
  for (int k = 0; timer.CurrentCharge >= 1 && k < 4; ++k)
    pm.ReleaseV1(kReleases[(reincarnations_ + k) % std::size(kReleases)]);
}

void ScriptedPlayer::Adventure() {
  GameManager& gm = *m_.Get<GameManager>();
  if (joinedAdventure_ || !MinionMain::Unlocked(gm.PetStage)) return;
  m_.Get<StageMap>()->ClickJoin();
  joinedAdventure_ = true;
}

// After a long enough life: the tab's button, then the box's accept.
void ScriptedPlayer::MaybeReincarnate(std::int64_t second) {
  if (second - lifeStart_ < kLifeSeconds) return;
  ReincarnationBonus& rb = *m_.Get<ReincarnationBonus>();
  rb.ReincarnateButton.ToggleVisibility();
  if (!rb.ConfirmationBox.shown) return;
  m_.Get<AcceptReincarnation>()->Reincarnate();
  rb.CancelButton.ToggleVisibility();
  ++reincarnations_;
  lifeStart_ = second;
}

}  // namespace vork
