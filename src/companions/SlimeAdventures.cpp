/*
 * Runs the slime party's fight against waves, from turning a companion into a fighter to paying
 * out juice, experience and prestige points. A repeating timer feeds Ticks, and each Tick either
 * counts up to SpawnWave or runs the fight, where Hit drains the wave until WinWave or LoseWave
 * settles it. EnemyHealth is the shared switch: above zero a fight is on, at or below zero the
 * wait for the next wave runs. CurrentStage sets the wave's health, and beating MaxStage moves the
 * frontier on. SetSceneReferences has to come before Start, which schedules no ticks while the
 * manager is unwired.
 */
#include "companions/SlimeAdventures.h"

#include <algorithm>
#include <cmath>

#include "achievements/AchievementsWaifu.h"
#include "companions/AlchemyLab.h"
#include "companions/WaifuMain.h"
#include "companions/WaifuSO.h"
#include "core/DebugWindowManager.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/base/ManagerLookup.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "prestige/AcceptChallenge.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {

void SlimeAdventures::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  NM = m.Get<NotificationManager>();
  AW = m.Get<AchievementsWaifu>();
  // GM can be set while this is false, so methods reached outside the tick test GM for themselves.
  wired_ = GM != nullptr && NM != nullptr && AW != nullptr && GM->WM != nullptr && GM->AL != nullptr &&
           GM->SS != nullptr && GM->TM != nullptr;
}

SlimeAdventures* SlimeAdventures::i() {
  static platform::Ref<SlimeAdventures> cache;
  return ManagerLookup::GetManager(cache, "SlimeAdventures");
}

void SlimeAdventures::Start() {
  // A generator set beforehand is kept. SpawnWave dereferences Rand unchecked, so it has to be in
  // place before the first tick.
  if (Rand == nullptr) Rand = services().random;
  if (!wired_) return;
  InvokeRepeatingBatched("Tick", 1.0f, TickTime, [this](std::int64_t n) { Ticks(n); });
  TryBind();
  RefreshParty();
}

double SlimeAdventures::BestPrestigePoints() const {
  // The field holds the double's bit pattern shifted by an integer offset, so the offset comes off
  // before the bits are read as a number.
  const double value = std::bit_cast<double>(bestPrestigePoints_ - kBestPrestigeOffset);
  return value < 0 ? 0 : value;
}

double SlimeAdventures::SlimePartyLimit() const {
  if (GM == nullptr) return 1;
  return 1 + GM->TM->SlimeAdvSlot1Bonus + GM->TM->SlimeAdvSlot2Bonus + GM->AL->USlimePartySlot +
         GM->PP->SlimesPartyPerk + GM->ESS->SlimesPartySlot + GM->SS->SoulPartyLimit +
         (GM->AC->Challenge5Completion > 4 ? 1 : 0);
}

std::int32_t SlimeAdventures::nextSlimeID() const {
  // One past the highest id in use, so ids 0, 4, 2 give 5 and an empty party gives 0. INT_MAX
  // wraps to a negative number, which loses to the running maximum.
  std::int32_t next = 0;
  // A saved id of INT_MAX must not overflow: 32-bit ids wrap like every other counter.
  for (const auto& s : SlimeParty)
    if (s) next = std::max(next, cs::WrapAdd(s->SlimeID, 1));
  return next;
}

namespace {
// What a companion's bonus id makes of a party fighter: strength, resource, speed, or nothing (39, 41, above 42).
enum class Stat : std::uint8_t { None, Strength, Resource, Speed };
constexpr Stat S = Stat::Strength, R = Stat::Resource, V = Stat::Speed, N = Stat::None;
constexpr Stat kStatOf[43] = {R, V, S, R, S, S, R, R, S, S, S, V, S, R, R, R, R, R, R, R, V, V,
                              S, V, V, V, S, S, V, S, S, S, S, S, S, R, R, R, R, N, S, N, S};
}  // namespace

void SlimeAdventures::ConvertFrom(SlimeData& slime, const WaifuData& wd) {
  slime.waifuSOID = wd.WaifuSOID;
  slime.level = 1;
  // The training level is a copy taken now: the multiplications below use it, and the companion
  // itself stays unchanged.
  const std::int32_t t = cs::WrapAdd(wd.Level, wd.AncestryLevels);
  slime.trainingLevel = t;
  double a = 0, r = 0, s = 0;
  if (wd.BonusIDs) {
    for (std::int32_t id : *wd.BonusIDs) {
      if (id < 0 || id >= 43) continue;
      switch (kStatOf[id]) {
        case Stat::Strength: a += 0.0025; break;
        case Stat::Resource: r += 0.000125; break;
        case Stat::Speed: s += 0.0025; break;
        case Stat::None: break;
      }
    }
  }
  // Each rarity step below 6 adds 2.5 %. With Rarity 2, three strength ids and t = 100, f is 1.1
  // and AttackBonus is 1 + 1.1 * 0.0075 * 100 = 1.825.
  const double f = 1 + 0.025 * (6 - wd.Rarity);
  slime.AttackBonus = 1 + f * a * t;
  slime.SpeedBonus = 1 + f * s * t;
  // Speed is capped at 5 and the excess moves to attack: a speed of 6.5 becomes 5, with 1.5 added
  // to AttackBonus.
  if (slime.SpeedBonus > 5) {
    slime.AttackBonus += slime.SpeedBonus - 5;
    slime.SpeedBonus = 5;
  }
  // Unlike the other two this has no base of 1, so a companion without resource ids gets 0.
  slime.ResourceBonus = f * r * t;
}

void SlimeAdventures::ConvertWaifuToAdventure(const WaifuData& wd) {
  // The limit is a double, so the size is converted for the comparison. With a limit of 4, a party
  // of three takes one more and a party of four is refused.
  if (!(SlimePartyLimit() > static_cast<double>(SlimeParty.size()))) {
    if (NM != nullptr)
      NM->AddNotification("SlimeIcon", "Party Full",
                          "Slime party has no room. Complete challenges or visit the soul shop.", 2, 6, -1, true);
    return;
  }
  auto slime = std::make_shared<SlimeData>();
  ConvertFrom(*slime, wd);
  slime->SlimeID = nextSlimeID();
  SlimeParty.push_back(std::move(slime));
  RefreshParty();
}

// ---- the fight -----------------------------------------------------------------------------------------------

void SlimeAdventures::Ticks(std::int64_t n) {
  // A batch of n due ticks is replayed one by one, so several waves can be settled in a single
  // call.
  for (std::int64_t k = 0; k < n && !SlimeParty.empty(); ++k) Tick();
}

void SlimeAdventures::Tick() {
  if (!wired_ || SlimeParty.empty()) return;
  const double dt = TickTime;
  WaifuMain& wm = *GM->WM;
  for (const auto& s : SlimeParty) {
    if (!s) continue;
    wm.AncestryExp += wm.AncestryXPPerSecond(cs::WrapAdd(s->level, s->trainingLevel), false) * 0.1 * dt;
    const double cost = SlimeLevelCost(s->level);
    // One level at most per tick; experience beyond the cost stays and counts towards the next
    // level on later ticks.
    if (s->experience > cost) {
      s->experience -= cost;
      s->level = cs::WrapAdd(s->level, 1);
    }
  }
  if (EnemyHealth <= 0) {
    TimeToSpawn += dt;
    if (TimeToSpawn > RespawnWait()) SpawnWave();
    return;
  }
  // The clock runs before the attacks, so a wave that times out on this tick is lost even if a hit
  // was due.
  TimeLeft -= dt;
  if (TimeLeft <= 0) {
    LoseWave();
    return;
  }
  for (std::size_t k = 0; k < SlimeParty.size() && EnemyHealth > 0; ++k) {
    if (!SlimeParty[k]) continue;
    SlimeData& s = *SlimeParty[k];
    const double speed = s.AttackSpeed();
    s.TimeToAttack -= speed * dt;
    // The figure sets off for the wave's first place shortly before its hit falls.
    if (k < PartyFigures.size() && speed > 0 && s.TimeToAttack < 0.7 / speed) {
      SlimeFigure& f = PartyFigures[k];
      // A figure already attacking is left alone, otherwise every tick up to the hit would restart
      // its run.
      if (f.shown && f.curAction != SlimeFigure::ATTACK) {
        const ui::Vec2 from = SlimeAdventurePanel::AnchorPosition(false, static_cast<int>(k));
        const ui::Vec2 to = SlimeAdventurePanel::AnchorPosition(true, 0);
        // Anchors measure y downwards from the top while a figure's offset has y up, hence the
        // swapped order for y.
        f.SetAttack(to.x - from.x, from.y - to.y);
      }
    }
    if (s.TimeToAttack <= 0) Hit(k);
  }
  if (EnemyHealth <= 0) WinWave();
}

void SlimeAdventures::GiveShares() {
  // 60 % is split evenly and the first enemy gets the other 40 % on top: with four enemies, 0.55
  // for the first and 0.15 for each of the rest. EnemyMaxHealth must be set before the call.
  const double q = static_cast<double>(0.6f / static_cast<float>(EnemyParty.size()));
  for (std::size_t k = 0; k < EnemyParty.size(); ++k) {
    SlimeEnemy& e = EnemyParty[k];
    e.MaxHealth = (k == 0 ? q + 0.4 : q) * EnemyMaxHealth;
    e.CurHealth = e.MaxHealth;
  }
}

void SlimeAdventures::SpawnWave() {
  platform::IRandom& random = *Rand;
  EnemyParty.clear();
  // 1 enemy in 29 % of waves, then 2, 3, 4, 6 and 8; never 5 or 7.
  const int r = random.Range(1, 100);
  const std::size_t size = r < 30 ? 1 : r < 50 ? 2 : r < 60 ? 3 : r < 80 ? 4 : r < 90 ? 6 : 8;
  EnemyHealth = EnemyMaxHealth = EnemyHealthAtStage(CurrentStage);
  TimeToSpawn = 0;
  TimeLeft = kWaveTime;
  EnemyParty.resize(size);
  for (std::size_t k = 0; k < size; ++k) {
    SlimeEnemy& e = EnemyParty[k];
    e.SlimeColorType = random.Range(0, 8);
    e.bodyType = random.Range(0, 3);
    // The first enemy is the big one.
    e.sx = k == 0 ? random.Range(0.8f, 2.5f) : random.Range(0.5f, 1.2f);
    e.sy = k == 0 ? random.Range(0.8f, 2.5f) : random.Range(0.5f, 1.2f);
  }
  GiveShares();
  for (std::size_t k = 0; k < EnemyFigures.size(); ++k) {
    // Hiding all figures first clears those left from a larger wave before the new ones are set
    // up.
    EnemyFigures[k].shown = false;
    if (k < size)
      EnemyFigures[k].Setup(EnemyParty[k].SlimeColorType, EnemyParty[k].bodyType, false, 1, EnemyParty[k].sx,
                            EnemyParty[k].sy);
  }
  for (SlimeFigure& f : PartyFigures)
    if (f.shown) f.SetIdle();
}

void SlimeAdventures::LoseWave() {
  TimeLeft = kWaveTime;
  TimeToSpawn = 0;
  // Any value at or below zero sends the next Tick into the respawn wait; no reward is paid on
  // this path.
  EnemyHealth = -1;
  // Back to where the party wins within 27.5 s.
  const double reach = 27.5 * SlimePartyDPS();
  while (reach < EnemyHealthAtStage(CurrentStage) && CurrentStage > 1) --CurrentStage;
}

// The hit goes through the wave from its last enemy to its first; what kills one goes on to the next.
void SlimeAdventures::Hit(std::size_t index) {
  // Damage is scaled by 2.5 here and the wait by the same 2.5 below, so hits are fewer and heavier
  // at the same average rate. A hit of 50 on healths 40, 20, 20 fells the last two and leaves the
  // first with 30.
  double d = 2.5 * AttackDamage(*SlimeParty[index]);
  bool anyAlive = false;
  for (std::size_t k = EnemyParty.size(); k-- > 0;) {
    SlimeEnemy& e = EnemyParty[k];
    if (e.CurHealth <= 0) continue;
    if (d < e.CurHealth) {
      e.CurHealth -= d;
      EnemyHealth -= d;
      // A hit that exactly kills one enemy reaches the next with d = 0 and still lands here, which
      // keeps the wave from counting as won while that one lives.
      anyAlive = true;
      if (k < EnemyFigures.size()) EnemyFigures[k].SetDefense();
      break;
    }
    EnemyHealth -= e.CurHealth;
    d -= e.CurHealth;
    e.CurHealth = 0;
    if (k < EnemyFigures.size()) EnemyFigures[k].SetDying();
  }
  // The shares are rounded, so the wave's health can outlast its last enemy by a hair: no enemy left is a win.
  if (EnemyHealth < 0 || !anyAlive) EnemyHealth = 0;
  // Adding instead of assigning keeps the overshoot below zero, so the tick length doesn't slow
  // the attack rate.
  SlimeParty[index]->TimeToAttack += 2.5 * HitInterval();
}

void SlimeAdventures::WinWave() {
  const double jps = PartyResourceBonus(true) * CurrentStage * 0.05;
  if (jps > HighestJPS) {
    HighestJPS = jps;
    AW->HighestJPSCurrent = jps;
  }
  HighestStage = std::max(HighestStage, CurrentStage);
  AW->HighestStageCurrent = HighestStage;
  // The live kill applies the companion's slime experience again, on top of the base rate's.
  const double xp = 2 * GM->WM->GetBonusMultiMood(26, false) * BaseSlimeXPPerSecond(false) * EnemyMaxHealth * 0.025 *
                    (1 + 0.05 * Level(PU_MOREEXP)) / static_cast<double>(SlimeParty.size());
  for (const auto& s : SlimeParty)
    if (s) s->experience += xp;
  // The wave pays the juice rate for its whole cycle (the wait and the fight), split by the health shares.
  const double cycleJuice = PartyResourceBonus(false) * CurrentStage * 0.05 * (RespawnWait() + kWaveTime - TimeLeft);
  for (const SlimeEnemy& e : EnemyParty) AddReward(e.SlimeColorType, cycleJuice * (e.MaxHealth / EnemyMaxHealth));
  if (CurrentStage == MaxStage) BeatFrontier();
  for (SlimeFigure& f : PartyFigures)
    if (f.shown && f.curAction != SlimeFigure::ATTACK) f.SetWalking();
  // This comes last because it can change CurrentStage or trigger a prestige, and the rewards
  // above are computed from the stage just beaten.
  if (GM->SS->SoulAutoAdvance == 1) AutoAdvance();
}

void SlimeAdventures::BeatFrontier() {
  // The essence is for the stage just beaten, so it is added before MaxStage moves on. Stages
  // below 6 give none.
  if (MaxStage >= 6) SetNextPrestigePoints(NextPrestigePoints() + SlimeEssence(MaxStage));
  MaxStage = cs::WrapAdd(MaxStage, 1);
}

bool SlimeAdventures::CanAdvance() const {
  // LoseWave uses the same 27.5 s reach, so a stage entered on this test isn't dropped again while
  // the party's damage holds.
  return 27.5 * SlimePartyDPS() > EnemyHealthAtStage(cs::WrapAdd(CurrentStage, 1));
}

// Up to N stages past the frontier count as beaten on the way; one more move lands the next fight.
void SlimeAdventures::AutoAdvance() {
  const double bonus = GM->TM->SlimeAutoAdvance3Bonus + GM->TM->SlimeAutoAdvance7Bonus;
  // The clamp keeps the bonus within what the integer cast can hold, and a fraction is dropped:
  // 2.9 allows two skipped stages.
  const auto n = static_cast<std::int64_t>(std::floor(std::clamp(bonus, 0.0, 1e6)));
  for (std::int64_t k = 0; k < n && CanAdvance() && CurrentStage < MaxStage; ++k) {
    NextStage();
    if (CurrentStage == MaxStage) BeatFrontier();
  }
  if (CanAdvance()) {
    NextStage();
  } else if (AutoPrestige) {
    // Reached when the party is too weak for the next stage. Once no prestiges are left the toggle
    // switches itself off.
    SlimePrestigeConfirmed();
    if (PrestigesLeft < 1) AutoPrestige = false;
  }
}

void SlimeAdventures::NextStage() {
  if (!CanGoOn()) return;
  ++CurrentStage;
  // Between waves nothing needs restarting, since SpawnWave reads CurrentStage itself.
  if (EnemyHealth > 0) ResetFight();
}

void SlimeAdventures::PreviousStage() {
  if (!CanGoBack()) return;
  --CurrentStage;
  if (EnemyHealth > 0) ResetFight();
}

// A wave that was never spawned (a new game, a load) has nothing to restart: the next spawn comes as usual.
void SlimeAdventures::ResetFight() {
  if (EnemyParty.empty()) return;
  // The same enemies stay, with their colours and sizes; health and clock start over for the new
  // stage.
  EnemyHealth = EnemyMaxHealth = EnemyHealthAtStage(CurrentStage);
  TimeLeft = kWaveTime;
  GiveShares();
  // Every enemy lives again, the fallen ones too: each stands at its place.
  for (std::size_t k = 0; k < EnemyParty.size() && k < EnemyFigures.size(); ++k) {
    SlimeFigure& f = EnemyFigures[k];
    if (!f.shown) continue;
    f.SetIdle();
    f.x = f.y = 0;
  }
}

void SlimeAdventures::ToggleAdvance() {
  if (GM == nullptr) return;
  // Any value other than 1 turns to 1, so an initial 0 switches the feature on; WinWave advances
  // on 1 alone.
  GM->SS->SoulAutoAdvance = GM->SS->SoulAutoAdvance == 1 ? 2 : 1;
}

void SlimeAdventures::AddReward(std::int32_t color, double Total) {
  if (GM == nullptr || color < 0 || color > 7 || !GM->AL->SlimeJuices) return;
  std::vector<double>& juices = *GM->AL->SlimeJuices;
  // The juice is credited before the pause test, so pausing the animation costs the popup and not
  // the reward.
  if (static_cast<std::size_t>(color) < juices.size()) juices[static_cast<std::size_t>(color)] += Total;
  if (PauseAnimation) return;
  // A popup still well before its fade takes the amount; otherwise a fresh one shows it for 2 s.
  PotNotification& popup = CurrentPotNotifications[static_cast<std::size_t>(color)];
  if (popup.fadeTime > 0.25f) {
    popup.DamageCount += Total;
  } else {
    popup.DamageCount = Total;
    popup.fadeTime = 2;
  }
}

void SlimeAdventures::ClearParty() {
  SlimeParty.clear();
  RefreshParty();
}

void SlimeAdventures::PartyRestored() {
  // With zero left to wait, each slime strikes on the first tick of the next fight.
  for (const auto& s : SlimeParty)
    if (s) s->TimeToAttack = 0;
  EnemyParty.clear();
  EnemyHealth = 0;
  EnemyMaxHealth = 30;
  TimeToSpawn = 0;
  TimeLeft = kWaveTime;
  if (GM == nullptr) return;
  for (const auto& s : SlimeParty)
    if (s && GM->WM->GetWaifuTemplateByID(s->waifuSOID) == nullptr)
      DebugWindowManager::i()->LogWarning("A party slime has no template " + std::to_string(s->waifuSOID) +
                                          ": it keeps its place with a plain look");
  for (SlimeFigure& f : EnemyFigures) f.shown = false;
  RefreshParty();
}

// Rounded up: a best of 130 with DailyPrestiges at 3 gives 19.5, paid as 20.
double SlimeAdventures::RecycleEssence() const { return std::ceil(BestPrestigePoints() * 0.05 * DailyPrestiges()); }

void SlimeAdventures::DismissSlime(std::int32_t id) {
  // The id is remembered instead of the position, so a party that changes while the box is open
  // can't shift the choice to another slime. An unknown id opens no box.
  dismissingId = id;
  dismissOrPrestige = 0;
  const auto it =
      std::find_if(SlimeParty.begin(), SlimeParty.end(), [id](const auto& s) { return s && s->SlimeID == id; });
  if (it == SlimeParty.end()) return;
  ConfirmMessage = RecycleMessage(**it);
  ConfirmBoxShown = true;
}

void SlimeAdventures::DismissSlimeConfirmed() {
  ConfirmBoxShown = false;
  // The same box serves both questions, and a nonzero dismissOrPrestige means the answer was for
  // the prestige.
  if (dismissOrPrestige != 0) {
    SlimePrestigeConfirmed();
    return;
  }
  const double essence = RecycleEssence();
  // Walking backwards keeps erase from shifting entries not yet visited. If the slime has gone
  // meanwhile, nothing is paid.
  for (std::size_t k = SlimeParty.size(); k-- > 0;) {
    if (!SlimeParty[k] || SlimeParty[k]->SlimeID != dismissingId) continue;
    SetPrestigePoints(PrestigePoints() + essence);
    TotalSlimeEssense += essence;
    SlimeParty.erase(SlimeParty.begin() + static_cast<std::ptrdiff_t>(k));
  }
  RefreshParty();
}

void SlimeAdventures::CancelDismiss() { ConfirmBoxShown = false; }

}  // namespace vork
