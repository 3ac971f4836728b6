/*
 * Runs six boss fights from repeating steps: an attack lowers hit points, a kill pays the reward
 * and sets a countdown, and a one-second clock runs that countdown down until the boss can be hit
 * again. One table of member pointers leads to each boss's own fields, so the same attack, kill
 * and display code serves all six. Update turns the fight state into texts and flags in Views, and
 * FillDisplay copies them into a WorldBossDisplay for the panel's binding. SetSceneReferences has
 * to run before Start, because Start schedules the steps only when every manager was found.
 */
#include "adventure/WorldBoss.h"

#include <cmath>

#include "adventure/MinionMain.h"
#include "adventure/PetFighting.h"
#include "adventure/WorldBossPanel.h"
#include "adventure/WorldRaidReward.h"
#include "arena/ArenaMain.h"
#include "companions/AlchemyLab.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "items/InventoryScript.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/SeededRandom.h"
#include "platform/Services.h"
#include "platform/UniformDraw.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "save/SaveManager.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"

namespace vork {

// What differs between the six bosses: the saved fields, the first hit points and the name.
struct WorldBoss::Row {
  std::string_view name;
  // Pointers to members, not to values, so one static table serves any WorldBoss object:
  // this->*r.hp picks the field of the object at hand.
  double WorldBoss::*hp;
  double WorldBoss::*maxHp;
  double WorldBoss::*timer;
  double WorldBoss::*join;
  // Used by Start alone; after a kill RespawnHP decides. Galg begins with 50,000,000 and returns
  // at minion level 101 with 51,000,000.
  double firstHp;
};

namespace {

using WB = WorldBoss;
using B = BossId;
using Hit = WorldBoss::Hit;

// Pads 0 to 9 only: 7 gives "07", while 125 stays "125". The cast drops a fraction.
std::string TwoDigits(double value) {
  const auto v = static_cast<long long>(value);
  return (v >= 0 && v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

// The enum value is the index into the table, so the rows must stand in BossId order.
const WorldBoss::Row& WorldBoss::RowOf(BossId boss) {
  static const Row kRows[kBossCount] = {
      {"Dullahan", &WB::DullahanBossHP, &WB::DullahanBossMaxHP, &WB::DullahanBossTimer, &WB::DullahanJoinFight,
       500'000},
      {"Galg", &WB::GalgHP, &WB::GalgMaxHP, &WB::GalgTimer, &WB::GalgJoinFight, 50'000'000},
      {"Kane", &WB::KaneHP, &WB::KaneMaxHP, &WB::KaneTimer, &WB::KaneJoinFight, 3'000'000'000},
      {"Auburned", &WB::AuburnedHP, &WB::AuburnedMaxHP, &WB::AuburnedTimer, &WB::AuburnedJoinFight, 750'000},
      {"Terra Scraper", &WB::TerraScraperHP, &WB::TerraScraperMaxHP, &WB::TerraScraperTimer, &WB::TerraScraperJoinFight,
       5'000'000},
      {"Endavers", &WB::EndaversHP, &WB::EndaversMaxHP, &WB::EndaversTimer, &WB::EndaversJoinFight, 5'000'000},
  };
  return kRows[static_cast<int>(boss)];
}

WorldBoss::WorldBoss() {
  for (BossLog& log : Logs) log.cap = 30;
}

// A single missing manager leaves wired_ false; Start then schedules nothing and Update returns at
// once.
void WorldBoss::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  PM = m.Get<MinionMain>();
  WRR = m.Get<WorldRaidReward>();
  SS = m.Get<SoulShop>();
  TM = m.Get<TrophyMain>();
  AL = m.Get<AlchemyLab>();
  AC = m.Get<AcceptChallenge>();
  AM = m.Get<ArenaMain>();
  PTF = m.Get<PetFighting>();
  Saves = m.Get<SaveManager>();
  OCF = m.Get<OpenCloseFeature>();
  // The one test of the references: the bosses' formulas use them plainly.
  wired_ = GM && PM && WRR && SS && TM && AL && AC && AM && PTF && Saves && OCF;
}

// Every boss begins alive (timer 0), unjoined and at its first hit points. These fields are set
// before the wired_ test, so they hold these values even when a manager is missing.
void WorldBoss::Start() {
  Rand = services().random;
  BossWindow = EntryWindow = false;
  for (int k = 0; k < kBossCount; ++k) {
    const Row& r = RowOf(static_cast<BossId>(k));
    this->*r.hp = this->*r.maxHp = r.firstHp;
    this->*r.timer = this->*r.join = 0;
  }
  // The steps below use the managers without null tests, so none may be scheduled unless all were
  // found.
  if (!wired_) return;
  InvokeRepeating("WorldBossAttack", 1.0f, 1.0f, [this] { WorldBossAttack(); });
  // The 0.5 s period is what gives Galg its two hits a second; AttackStep itself knows no rate.
  InvokeRepeating("GalgAttack", 1.0f, 0.5f, [this] { GalgAttack(); });
  InvokeRepeating("WorldBossTime", 1.0f, 1.0f, [this] { WorldBossTime(); });
  InvokeRepeating("BossStates", 1.0f, 0.5f, [this] { BossStates(); });
  // Auburned has no repeating step: its hits come when these two callbacks are called, the first
  // with a log line and the second without.
  PTF->Calls.AuburnedAttack = platform::WeakCall(this, &WorldBoss::AuburnedAttack);
  PTF->Calls.AuburnedAttackb = platform::WeakCall(this, &WorldBoss::AuburnedAttackb);
  TryBind();
}

// Without a screen both pointers stay null and the fights run unseen; Update tests each pointer
// before it writes.
void WorldBoss::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ = std::make_shared<WorldBossPanel::Binding>(s->TabBinder("WorldBossEntryFeature"));
  markers_ = std::make_shared<const WorldBossPanel::Markers>(*s);
  // The screen outlives the scene.
  binding_->SetHandlers(platform::WeakCall(this, [](WorldBoss& wb, int boss) { wb.Join(static_cast<BossId>(boss)); }),
                        platform::WeakCall(this, &WorldBoss::BackToEntry),
                        platform::WeakCall(this, &WorldBoss::ClickEndaversCSBG),
                        platform::WeakCall(this, &WorldBoss::ReplayEnding));
}

// ---- fields by boss ---------------------------------------------------------------------------------------------

double& WorldBoss::HP(BossId boss) { return this->*RowOf(boss).hp; }
// These accessors return references, so an assignment such as the one in Kill changes the boss's
// saved field itself.
double& WorldBoss::MaxHP(BossId boss) { return this->*RowOf(boss).maxHp; }
double& WorldBoss::Timer(BossId boss) { return this->*RowOf(boss).timer; }
double& WorldBoss::JoinFight(BossId boss) { return this->*RowOf(boss).join; }
std::string_view WorldBoss::Name(BossId boss) { return RowOf(boss).name; }
const WorldBoss::BossLog& WorldBoss::LogOf(BossId boss) const { return Logs[static_cast<int>(boss)]; }
WorldBoss::BossLog& WorldBoss::LogOf(BossId boss) { return Logs[static_cast<int>(boss)]; }

// Worked out anew at each call and stored nowhere, so a boss is locked again as soon as one
// condition stops holding. All conditions count: stage 400 and level 250 leave Kane locked while
// UWorldBoss3 is 0.
bool WorldBoss::GateHolds(BossId boss) const {
  const double stage = GM->PetStage;
  const double level = PM->PetLevel();
  switch (boss) {
    case B::Dullahan: return Unlocked(stage);
    case B::Galg: return stage >= 180 && level >= 101;
    case B::Kane: return stage >= 350 && level >= 201 && AL->UWorldBoss3 >= 1;
    case B::Auburned: return stage >= 470 && level >= 301 && AC->Challenge13Completion >= 3;
    case B::TerraScraper: return stage >= 670 && level >= 401 && AC->Challenge14Completion >= 1;
    case B::Endavers: return stage >= 800 && level >= 501 && AC->IFChallenge1Completion >= 35;
  }
  return false;
}

// Read at the moment of the kill, so a bonus gained later does not shorten a countdown already
// running. Bonuses of 300 and 600 would make the wait 2,700 s.
double WorldBoss::RespawnWait() const { return 3600 - TM->BossTime5Bonus - TM->BossTime10Bonus; }

double WorldBoss::RespawnHP(BossId boss) const {
  const double level = PM->PetLevel();
  switch (boss) {
    // The two formulas meet at level 100, where 100 * 100,000 equals the 10,000,000 the second
    // starts from. Level 150 gives 50 * 200,000 + 10,000,000 = 20,000,000.
    case B::Dullahan: return level <= 100 ? level * 100'000 : (level - 100) * 200'000 + 10'000'000;
    case B::Galg: return (level - 100) * 1'000'000 + 50'000'000;
    // Counts the levels above 200, the last level at which Kane is still locked: level 201 gives
    // 3,060,000,000.
    case B::Kane: return (level - 200) * 60'000'000 + 3'000'000'000.0;
    // This boss and the two below return with the hit points they first had, whatever the minion's
    // level.
    case B::Auburned: return 750'000;
    case B::TerraScraper:
    case B::Endavers: return 5'000'000;
  }
  return 0;
}

// ---- the fight ------------------------------------------------------------------------------------------------

void WorldBoss::WorldBossAttack() {
  // The four steps share the Rand stream. When they strike, Dullahan and Terra Scraper take two
  // draws, Kane one and Endavers none, so another order would hand the rolls to other bosses.
  AttackStep(B::Dullahan);
  AttackStep(B::Kane);
  AttackStep(B::TerraScraper);
  AttackStep(B::Endavers);
}

void WorldBoss::GalgAttack() { AttackStep(B::Galg); }
void WorldBoss::AuburnedAttack() { AttackStep(B::Auburned, true); }
void WorldBoss::AuburnedAttackb() { AttackStep(B::Auburned, false); }

// Lands one hit: it leaves if the boss may not be fought, draws, works out the damage by the
// boss's own rule, subtracts it, logs it and kills at 0 or less.
void WorldBoss::AttackStep(BossId boss, bool withLog) {
  double& hp = HP(boss);
  const double timer = Timer(boss);
  if (hp < 0 || !GateHolds(boss)) return;
  // The two ways in have different bounds. At a timer of 0.5 an automatic fight already hits,
  // while a joined one waits for the next tick of the clock.
  const bool joined = timer <= 0 && JoinFight(boss) > 0;
  const bool automatic = timer < 1 && SS->DullahanAuto >= 1;
  if (!joined && !automatic) return;

  // Both draws are taken even when the first decides.
  double r1 = 0, r2 = 0;
  // r1 decides a critical hit and r2 a double one. Endavers uses neither and Kane cannot be hit
  // double, so the draws they have no use for are not taken.
  if (boss != B::Endavers) r1 = platform::UniformDraw(*Rand, 0, 100);
  if (boss != B::Endavers && boss != B::Kane) r2 = platform::UniformDraw(*Rand, 0, 100);

  // PetCriticalDamage is a percentage on top of the normal hit: 50 gives 1.5, and a double
  // critical hit of 100 then deals 2 * 100 * 1.5 = 300.
  const double critFactor = 1 + PM->PetCriticalDamage / 100;
  // The case of both has to be tested first, or such a hit would count as merely critical.
  const auto outcomeOf = [](bool crit, bool dbl) {
    return crit && dbl ? Hit::DoubleCritical : crit ? Hit::Critical : dbl ? Hit::Double : Hit::Plain;
  };
  // A critical hit multiplies by the critical factor, a double hit doubles, and both do both.
  const auto scaled = [critFactor](Hit o, double d) {
    return o == Hit::DoubleCritical ? 2 * d * critFactor
           : o == Hit::Critical     ? d * critFactor
           : o == Hit::Double       ? 2 * d
                                    : d;
  };
  // Endavers relies on this default outcome, and Kane on both defaults when the roll fails.
  Hit outcome = Hit::Plain;
  double damage = 0;
  switch (boss) {
    case B::Dullahan: {
      const double d = PM->PetDamage();
      // The roll must be below the chance: 25 lets rolls under 25 through, and 0 lets none
      // through.
      const bool crit = PM->PetCriticalChance > r1, dbl = PM->PetDoubleChance > r2;
      outcome = outcomeOf(crit, dbl);
      damage = scaled(outcome, d);
      break;
    }
    case B::Galg:
    case B::Auburned: {
      const double d = boss == B::Galg ? PM->PetDefense() : PM->PetLevel();
      // Fixed chances of 10 and 5 percent, whatever the minion's own chances are. The rolls are
      // separate, so both succeed in about 0.5 percent of hits.
      const bool crit = r1 < 10, dbl = r2 < 5;
      outcome = outcomeOf(crit, dbl);
      damage = scaled(outcome, d);
      break;
    }
    case B::Kane:
      // A failed roll still counts as a hit: 0 damage is subtracted and a line is logged.
      if (PM->PetCriticalChance > r1) {
        outcome = Hit::Critical;
        damage = PM->PetDamage() * critFactor;
      }
      break;
    case B::TerraScraper: {
      // The two fighter levels and their multiples wrap as 32-bit integers.
      const std::int32_t d = cs::WrapAdd(AM->WarriorLevel, AM->DarkShadowLevel);
      const bool crit = r1 < 10, dbl = r2 < 5;
      outcome = outcomeOf(crit, dbl);
      // A critical hit here is a flat three times and ignores PetCriticalDamage. Fighter levels 40
      // and 25 give 65, so a critical hit deals 195 and a double critical one 390.
      const std::int32_t times = outcome == Hit::DoubleCritical ? 6
                                 : outcome == Hit::Critical     ? 3
                                 : outcome == Hit::Double       ? 2
                                                                : 1;
      // Multiplied as integers and converted afterwards; a product of doubles would not wrap.
      damage = static_cast<double>(cs::WrapMul(times, d));
      break;
    }
    // At stage 800 the 5,000,000 hit points take 6,250 hits, one a second.
    case B::Endavers: damage = GM->PetStage; break;
  }

  hp -= damage;
  // Logged before Kill, so the last hit stands above the lines the reward writes to the same log.
  if (withLog) LogTo(boss, HitLine(boss, outcome, damage, GM->NumberFormat));
  if (hp <= 0) Kill(boss);
}

void WorldBoss::Kill(BossId boss) {
  // Paid first, while the join flag, timer and hit points still hold the values of the finished
  // fight. The stream is dereferenced here, so it has to exist before the first kill.
  WRR->Reward(boss, *Saves->bossRand, false);
  // Without automatic fights the player has to join again once the boss is back.
  JoinFight(boss) = 0;
  Timer(boss) += RespawnWait();  // added to: a kill at -1 waits one second less
  // Replaces what was left, so damage beyond 0 is not carried over. The hit points are fixed now,
  // by the minion's level at the kill and not at the return.
  MaxHP(boss) = HP(boss) = RespawnHP(boss);
  // Goes from 0 to 1 once and stays there; Update answers by raising the ending's confirmation.
  if (boss == B::Endavers && EndaversFirstKill == 0) EndaversFirstKill = 1;
}

void WorldBoss::WorldBossTime() {
  for (int k = 0; k < kBossCount; ++k) {
    double& timer = Timer(static_cast<BossId>(k));
    // A timer at 0 still falls, so a whole countdown runs 2, 1, 0, -1 and rests at -1. Locked
    // bosses are counted down too.
    if (timer >= 0) timer -= 1;
  }
}

void WorldBoss::BossStates() {
  const bool automatic = SS->DullahanAuto >= 1;
  // Automatic fights need no joining, and below the unlock stage no boss can be joined, so both
  // cases put the markers out.
  if (automatic || !Unlocked(GM->PetStage)) {
    BossReady3 = BossReadyMain = false;
    return;
  }
  int highest = 0;  // Dullahan when no other gate holds
  for (int k = kBossCount - 1; k > 0; --k) {
    if (GateHolds(static_cast<BossId>(k))) {
      highest = k;
      break;
    }
  }
  bool waiting = false;
  for (int k = 0; k <= highest; ++k) {
    const auto boss = static_cast<BossId>(k);
    // The join flag is a double that is set to 0 or 1 here, so below 0.2 means not joined.
    if (Timer(boss) < 1 && JoinFight(boss) < 0.2) waiting = true;
  }
  BossReady3 = BossReadyMain = waiting;
}

// ---- the views ------------------------------------------------------------------------------------------------

void WorldBoss::JoinDulla() { Join(B::Dullahan); }
void WorldBoss::JoinGalg() { Join(B::Galg); }
void WorldBoss::JoinKane() { Join(B::Kane); }
void WorldBoss::JoinAuburned() { Join(B::Auburned); }
void WorldBoss::JoinTerraScraper() { Join(B::TerraScraper); }
void WorldBoss::JoinEndavers() { Join(B::Endavers); }

void WorldBoss::Join(BossId boss) {
  if (!GateHolds(boss)) return;
  const int index = static_cast<int>(boss);
  // One above the enum value, which leaves 0 free for "none opened yet": Kane, index 2, gives 3.
  BossWindowOpen = index + 1;
  BossStates();  // before the join flag changes: a marker may stay lit until the next tick
  for (int k = 0; k < kBossCount; ++k) {
    BossView& view = Views[k];
    view.panelShown = k == index;
    // DisplayStep refreshes these two marks for the opened boss alone, so those of the others must
    // be cleared here or they would stay set.
    if (k != index) view.aliveShown = view.deadShown = false;
  }
  BossWindow = true;
  EntryWindow = false;
  // The view opens for a dead boss too, but that does not join it; the player has to press again
  // once the timer is below 1.
  if (Timer(boss) < 1) JoinFight(boss) = 1;
}

// The join flag and BossWindowOpen are left alone, so the fight goes on behind the list.
void WorldBoss::BackToEntry() {
  BossWindow = false;
  EntryWindow = true;
}

void WorldBoss::ClickEndaversCSBG() {
  EndaversAnimConfirmationBG = false;
  EndaversEndingAnimation = true;
  // Set at the click, not when the animation closes, so Update cannot raise the confirmation again
  // in the meantime.
  EndaversAnimSeen = 1;
  Invoke("CloseEndAnim", 16.0f, [this] { CloseEndAnim(); });
}

void WorldBoss::ReplayEnding() {
  EndaversEndingAnimation = true;
  Invoke("CloseEndAnim", 16.0f, [this] { CloseEndAnim(); });
}

void WorldBoss::CloseEndAnim() { EndaversEndingAnimation = false; }

bool WorldBoss::TabShown() const {
  return OCF->Shown(TabObject::WorldBossEntryFeature) || OCF->Shown(TabObject::WorldBossFeature);
}

// 3,547 s are 59 whole minutes with 3,547 - 3,540 = 7 s left, so "59:07". There is no hour part:
// 3,600 s show as "60:00".
std::string WorldBoss::CountdownText(double countdown) {
  const double minutes = std::floor(countdown / 60);
  const double seconds = std::floor(countdown) - minutes * 60;
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

// DisplayStep must come before FillDisplay, which copies Views; the other way round the panel
// would show the texts of the frame before.
void WorldBoss::Update(float /*deltaTime*/) {
  if (!wired_) return;
  // The tab shows the entry view when it opens on neither view.
  const bool tab = TabShown();
  if (tab && !tabWasShown_ && !EntryWindow && !BossWindow) EntryWindow = true;
  // Stored after the test above, which needs the value of the frame before to notice that the tab
  // has just opened.
  tabWasShown_ = tab;
  if (tab && (BossWindow || EntryWindow)) DisplayStep();
  // Stands outside the tab test, so a first Endavers kill raises the flag while another tab is
  // open.
  if (EndaversAnimSeen == 0 && EndaversFirstKill == 1 && !EndaversAnimConfirmationBG) {
    EndaversAnimConfirmationBG = true;
  }
  if (markers_) markers_->Write(BossReadyMain, BossReady3);
  if (binding_ && tab) {
    // Made new each frame because FillDisplay appends to claimedItems; a reused object would
    // repeat the list.
    WorldBossDisplay display;
    FillDisplay(display);
    binding_->Write(display);
  }
}

void WorldBoss::DisplayStep() {
  const bool automatic = SS->DullahanAuto >= 1;
  const std::int32_t nf = GM->NumberFormat;
  for (int k = 0; k < kBossCount; ++k) {
    const auto boss = static_cast<BossId>(k);
    BossView& view = Views[k];
    view.lockShown = !GateHolds(boss);
    const double timer = Timer(boss);
    const bool gate = GateHolds(boss);
    // Tested first because Kill has already put the new hit points into HP; without this branch a
    // dead boss would show a full bar.
    if (timer > 0) {
      view.hpSlider = 0;
      view.hpText = "DEAD";
      view.timerText = CountdownText(timer);
      view.countdown = true;
      continue;
    }
    // Goes on to the bar and hit points below, so a living boss shows its health before anyone
    // joins it.
    if (JoinFight(boss) < 1 && !automatic) {
      view.timerText = "Ready To Fight!";
      view.countdown = false;
    } else if (boss == B::Dullahan || gate) {
      view.timerText = "Fighting Right Now!!!";
      view.countdown = false;
    } else {
      continue;  // a locked boss's texts are left alone
    }
    const double hp = HP(boss), most = MaxHP(boss);
    // A maximum of 0 gives an empty bar instead of a division by 0; 250,000 of 500,000 gives 0.5.
    view.hpSlider = most != 0 ? static_cast<float>(hp / most) : 0.0f;
    view.hpText =
        boss == B::Dullahan || boss == B::Galg ? FormatDouble(hp, "N0") : StringUtils::ToShortString(hp, 9, 3, nf);
  }
  // BossWindowOpen is 0 until the first join, which would index Views at -1.
  if (BossWindowOpen >= 1 && BossWindowOpen <= kBossCount) {
    const auto boss = static_cast<BossId>(BossWindowOpen - 1);
    BossView& view = Views[BossWindowOpen - 1];
    const bool dead = Timer(boss) > 0;
    view.aliveShown = !dead;
    view.deadShown = boss != B::Auburned && dead;  // Auburned has only the alive marker
  }
  ReplayEndingButton = EndaversFirstKill == 1;
}

// ---- logs -----------------------------------------------------------------------------------------------------

void WorldBoss::Log(std::string_view text) { LogTo(B::Dullahan, text); }
void WorldBoss::LogGalg(std::string_view text) { LogTo(B::Galg, text); }
void WorldBoss::LogKane(std::string_view text) { LogTo(B::Kane, text); }
void WorldBoss::LogAuburned(std::string_view text) { LogTo(B::Auburned, text); }
void WorldBoss::LogTerraScraper(std::string_view text) { LogTo(B::TerraScraper, text); }
void WorldBoss::LogEndavers(std::string_view text) { LogTo(B::Endavers, text); }

void WorldBoss::LogTo(BossId boss, std::string_view text) {
  BossLog& log = LogOf(boss);
  log.lines.emplace_back(text);
  // A negative cap becomes 0; cast directly to an unsigned size it would turn huge and the log
  // would never be trimmed.
  const std::size_t cap = log.cap > 0 ? static_cast<std::size_t>(log.cap) : 0;
  while (log.lines.size() > cap) log.lines.pop_front();
  if (!log.lines.empty()) {
    // The six logs share this buffer, so without the clearing a log would begin with the lines
    // joined last.
    templog.clear();
    for (const std::string& line : log.lines) templog += line;
    log.text = templog;
  }
  // The panel compares this number, not the text, to learn that the log has changed.
  ++log.version;
}

// ---- the tab --------------------------------------------------------------------------------------------------

void WorldBoss::FillDisplay(WorldBossDisplay& out) const {
  out.entryShown = EntryWindow;
  out.bossShown = BossWindow;
  out.opened = BossWindowOpen;
  for (int k = 0; k < kBossCount; ++k) {
    const BossView& view = Views[k];
    WorldBossDisplay::Boss& b = out.bosses[k];
    b.lockShown = view.lockShown;
    b.hpSlider = view.hpSlider;
    b.hpText = view.hpText;
    b.timerText = view.timerText;
    b.countdown = view.countdown;
    b.lastReward = WRR->LastRewardText[k];
  }
  out.replayShown = ReplayEndingButton;
  out.confirmationShown = EndaversAnimConfirmationBG;
  out.endingShown = EndaversEndingAnimation;
  // What follows belongs to the opened boss. Before one is opened these fields keep their
  // defaults, and Binding::Write stops at the same test.
  if (BossWindowOpen < 1 || BossWindowOpen > kBossCount) return;
  const auto boss = static_cast<BossId>(BossWindowOpen - 1);
  const BossView& view = Views[BossWindowOpen - 1];
  out.aliveShown = view.aliveShown;
  out.deadShown = view.deadShown;
  out.combatLog = LogOf(boss).text;
  out.logVersion = LogOf(boss).version;
  out.chanceText = WRR->RewardChanceText(boss);
  // The unique items of the opened boss with the levels owned (the claimed rewards).
  const InventoryScript* is = WRR->IS;
  for (int k = 0; k < WorldRaidReward::kUniqueItems; ++k) {
    const WorldRaidReward::UniqueItem& item = WorldRaidReward::UniqueItems()[k];
    if (item.boss != boss) continue;
    // Claims() is read with the index of UniqueItems(), so entry k of both tables must mean the
    // same item. A missing inventory or item counts as level 0 and is listed as not found.
    const Item* owned =
        is != nullptr ? is->ItemAt(static_cast<std::size_t>(WorldBossClaims::Claims()[k].position)) : nullptr;
    const std::int32_t level = owned != nullptr ? owned->Count() : 0;
    out.claimedItems +=
        std::string(item.name) + (level > 0 ? "  level " + std::to_string(level) : "  not found") + "\n";
  }
  if (boss == B::Endavers) {
    // The mount is read from an inventory position of its own and not through the loop above. Its
    // line ends the list and so carries no line break.
    const Item* mount = is != nullptr ? is->ItemAt(WorldBossClaims::kEndaversMountPosition) : nullptr;
    const std::int32_t level = mount != nullptr ? mount->Count() : 0;
    out.claimedItems +=
        std::string("Endavers Mount") + (level > 0 ? "  level " + std::to_string(level) : "  not found");
  }
}

}  // namespace vork
