// TalentTreeMain: the point ladder, the page, the purchases, the Active and Perma effects and the reset.
#include "classes/TalentTreeMain.h"

#include <cmath>

#include "classes/ClassesMain.h"
#include "classes/TalentTexts.h"
#include "classes/TalentTreePanel.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/Meditation.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "synergy/TributeShop.h"

namespace vork {
namespace {

using TT = TalentTreeMain;

// An Active effect by level: a fixed table of six values (levels 0 to 5; another level writes nothing), or
// the level times a rate, the sub class's rounded up where `subCeil` says so.
struct Law {
  // Chooses which half of the struct counts: the two tables when true, the two rates when false.
  // Apply never reads the other half.
  bool byTable = false;
  std::array<double, 6> main{}, sub{};
  double mainRate = 0, subRate = 0;
  bool subCeil = false;
};
// Table and Rate fill Law by position, so a member added to Law or moved within it must be carried
// into both.
constexpr Law Table(std::array<double, 6> main, std::array<double, 6> sub) { return {true, main, sub, 0, 0, false}; }
constexpr Law Rate(double main, double sub, bool subCeil = false) { return {false, {}, {}, main, sub, subCeil}; }

// Pointers to members let one code path serve every class. Of takes the row at id - 1, so the rows
// of kTalents must stay in the order of the class ids.
struct Talent {
  std::int32_t TT::*active;
  std::int32_t TT::*perma;
  double TT::*effect;
  Law law;
  double TT::*effect2 = nullptr;  // the Druid's second Active effect
  Law law2{};
};

// clang-format off
// Per class: its two talent levels, then its Active effect field(s) and their values by level.
const std::array<Talent, classes::kCount> kTalents{{
    {&TT::BattleMageActiveLevel, &TT::BattleMagePermaLevel, &TT::BattleMageQuestBonus,
     Table({0, 1, 3, 7, 15, 31}, {0, 0.5, 1, 3, 7, 15})},
    {&TT::DruidActiveLevel, &TT::DruidPermaLevel, &TT::DruidManaRefBonus,
     Table({0, 2, 2, 9, 9, 24}, {0, 0.5, 0.5, 4, 4, 11.5}),
     &TT::DruidSpiritRefBonus, Table({0, 0, 2, 2, 9, 24}, {0, 0, 0.5, 0.5, 4, 11.5})},
    {&TT::ConjurerActiveLevel, &TT::ConjurerPermaLevel, &TT::ConjurerRightBonus, Rate(0.0001, 0.00005)},
    {&TT::DemonistActiveLevel, &TT::DemonistPermaLevel, &TT::DemonistBDExpBonus, Rate(0.2, 0.1)},
    {&TT::BeastmasterActiveLevel, &TT::BeastmasterPermaLevel, &TT::BeastmasterExtraItemBonus, Rate(1, 0.5, true)},
    {&TT::AnimistActiveLevel, &TT::AnimistPermaLevel, &TT::AnimistTrainingExpBonus,
     Table({0, 0.5, 1.5, 3, 6, 10}, {0, 0.25, 0.75, 1.5, 3, 5})},
    {&TT::MachinistActiveLevel, &TT::MachinistPermaLevel, &TT::MachinistGenV2TimeBonus, Rate(0.05, 0.025)},
    {&TT::CultistActiveLevel, &TT::CultistPermaLevel, &TT::CultistDungeonBeatBonus, Rate(0.001, 0.0005)},
    {&TT::NecromancerActiveLevel, &TT::NecromancerPermaLevel, &TT::NecromancerPriceBonus, Rate(0.5, 0.25)},
}};
// clang-format on

const Talent& Of(std::int32_t id) { return kTalents[static_cast<std::size_t>(id - 1)]; }

// Writes one Active effect for the role; a table leaves the field alone for a level it has no value for.
void Apply(TalentTreeMain& t, double TT::*field, const Law& law, std::int32_t level, bool main) {
  if (law.byTable) {
    // The bound protects the array access below; a rate law needs no such check and takes the
    // level as it is.
    if (level < 0 || level > 5) return;
    t.*field = (main ? law.main : law.sub)[static_cast<std::size_t>(level)];
    return;
  }
  const double v = (main ? law.mainRate : law.subRate) * level;
  // Only the sub role rounds up. A Beastmaster at level 3 gets 1 * 3 = 3 as main, and 0.5 * 3 =
  // 1.5, raised to 2, as sub.
  t.*field = !main && law.subCeil ? std::ceil(v) : v;
}

// Points a purchase needs already spent in the tree, by the level bought from (levels 1 to 4).
constexpr std::array<std::int32_t, 5> kSpentBefore{0, 10, 30, 60, 100};

// The point ladder: from each band's start, one point per step of class levels.
struct Band {
  double start, step, base;
};
// Each base is what the bands below have already paid: 10000 / 100 = 100 points, then 20000 / 200
// = 100 more, then 30000 / 300 = 100 more. Changing a start or a step means redoing the bases
// after it, or the total jumps at the border. The starts must rise, because the search keeps the
// last band that fits.
constexpr std::array<Band, 4> kBands{{{0, 100, 0}, {10000, 200, 100}, {30000, 300, 200}, {60000, 400, 300}}};

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// TalentTreePanel::Binding, and the std::unique_ptr member needs the complete type to destroy it.
TalentTreeMain::TalentTreeMain() = default;
TalentTreeMain::~TalentTreeMain() = default;

void TalentTreeMain::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  // Until this is true TalentPointRefresh returns at once, since its sums go through GM.
  wired_ = GM != nullptr;
}

void TalentTreeMain::Start() { BindPage(); }

bool TalentTreeMain::Challenge13Or14() const {
  const std::int32_t c = GM->AC->CurrentChallenge;
  return c == challenges::kLearnToWalkAgain || c == challenges::kHardestChallengeEver;
}

// Answers false while GM or its OCF is null, so the page writers can ask at any time.
bool TalentTreeMain::PageShown() const {
  return GM != nullptr && GM->OCF != nullptr && GM->OCF->Shown(TabObject::ClassesTalentFeature);
}

// No range check here: the id must be that of a class. Callers test IsClass first or walk
// classes::Rows(). The reference is to the saved level itself, so assigning to it changes the
// save's value.
std::int32_t& TalentTreeMain::LevelOf(std::int32_t id, Side side) {
  return this->*(side == Side::Active ? Of(id).active : Of(id).perma);
}
std::int32_t TalentTreeMain::LevelOf(std::int32_t id, Side side) const {
  return this->*(side == Side::Active ? Of(id).active : Of(id).perma);
}

std::string TalentTreeMain::ResetTimeText(double seconds) { return TalentTexts::ResetTime(seconds); }

// In seconds: at shop level 24 the wait is 518400 - 86400 = 432000, which is five days.
double TalentTreeMain::ResetCountdown() const { return 518400 - 3600 * GM->TRS->TSClassesTalentReset; }

// ---- points and page ---------------------------------------------------------------------------------

void TalentTreeMain::TalentPointRefresh() {
  if (!wired_) return;
  ResetTime = ResetTimeText(TalentTreeResetTime);
  double sum = 0;
  for (const classes::Row& r : classes::Rows()) sum += GM->CLM->LevelOf(r.id);
  const double T = cs::Round(sum);
  TotalClassesLevel = T;
  // Starting on the first band keeps the pointer valid even if no start is reached.
  const Band* band = &kBands[0];
  for (const Band& b : kBands)
    if (T >= b.start) band = &b;
  // Whole steps done inside the band. With 10450 class levels the second band applies: floor(450 /
  // 200) = 2, so the total is 100 + 2 = 102 points.
  const double k = std::floor((T - band->start) / band->step);
  TotalTalentPoint = cs::ToInt32Truncate(band->base + k);
  // Class levels still missing for the next point: in the same example 3 * 200 - 450 = 150.
  // Exactly on a step it is a full step, not 0.
  NextTalentPoint = cs::ToInt32Truncate((k + 1) * band->step - (T - band->start));
  // Derived anew from total and spent at each refresh, so a value written to CurrentTalentPoint
  // elsewhere lasts only until then. A lasting change has to go through SpentTalentPoint or the
  // class levels.
  CurrentTalentPoint = cs::WrapSub(TotalTalentPoint, SpentTalentPoint);
  if (!PageShown()) return;  // the numbers above stay current; the page's texts only while it shows
  Display.points =
      TalentTexts::Points(CurrentTalentPoint, SpentTalentPoint, NextTalentPoint, ResetTime, GM->NumberFormat);
  for (const classes::Row& r : classes::Rows()) {
    // Two neighbouring slots per class, Active then Perma: class 3 uses 4 and 5. Binding::Write
    // reads the same layout.
    const auto k2 = static_cast<std::size_t>(2 * (r.id - 1));
    Display.levels[k2] = FormatInt(LevelOf(r.id, Side::Active), "F0");
    Display.levels[k2 + 1] = FormatInt(LevelOf(r.id, Side::Perma), "F0");
  }
  WritePage();
}

void TalentTreeMain::OpenPage() {
  CurrentClasses = 0;
  Display.activeDescription = Display.permaDescription = TalentTexts::SelectAClass();
  Display.activeCost.clear();
  Display.permaCost.clear();
  // With no class chosen there is nothing to buy, so both upgrade buttons stay hidden until Select
  // shows them.
  Display.activeButton = Display.permaButton = false;
  TalentPointRefresh();
  // One refresh a second for as long as the page exists; opening it again starts no second one.
  InvokeRepeating("TalentPointRefresh", 1, 1, [this] { TalentPointRefresh(); });
  CloseIcon();
  Display.icons = 0;
  // The refresh above wrote the page before the icons were set, so this second write is what
  // brings up the pair for no class.
  WritePage();
}

void TalentTreeMain::CloseIcon() { Display.icons = -1; }

// Runs for a class button and again after each purchase, when it rewrites both sides from the new
// level. An id that is no class changes nothing.
void TalentTreeMain::Select(std::int32_t id) {
  if (!classes::IsClass(id)) return;
  Display.activeButton = Display.permaButton = true;
  CloseIcon();
  Display.icons = id;
  CurrentClasses = id;
  WriteSide(Side::Active, id);
  WriteSide(Side::Perma, id);
  WritePage();
}

// Fills only Display; the caller follows with WritePage to bring the texts onto the screen.
void TalentTreeMain::WriteSide(Side side, std::int32_t id) {
  const std::int32_t level = LevelOf(id, side);
  if (level < 0 || level > 5) return;  // a level the page has no texts for leaves them as they were
  // TalentTreeMain::Side and TalentTexts::Side are separate types, so the value is mapped by hand.
  const auto s = side == Side::Active ? TalentTexts::Side::Active : TalentTexts::Side::Perma;
  std::string& description = side == Side::Active ? Display.activeDescription : Display.permaDescription;
  std::string& cost = side == Side::Active ? Display.activeCost : Display.permaCost;
  std::string& upgrade = side == Side::Active ? Display.activeUpgrade : Display.permaUpgrade;
  description = TalentTexts::Description(id, s, level);
  cost = TalentTexts::Cost(level);
  upgrade = TalentTexts::UpgradeLabel(level);
}

// ---- purchases and reset -----------------------------------------------------------------------------

void TalentTreeMain::Upgrade(Side side) {
  const std::int32_t id = CurrentClasses;
  if (!classes::IsClass(id)) {
    // Without a selected class nothing is bought, but the Perma effects are still worked out again
    // from their levels.
    if (side == Side::Perma) PermaTalentBonuses();
    TalentPointRefresh();
    return;
  }
  std::int32_t& level = LevelOf(id, side);
  // The step from level L costs L + 1 points and, from level 1 on, also needs kSpentBefore[L]
  // already spent in the whole tree. Going from 2 to 3 takes 3 free points and 30 spent. Level 5
  // is refused, and a talent taken all the way costs 1 + 2 + 3 + 4 + 5 = 15.
  const bool allowed = level == 0 ? CurrentTalentPoint >= 1
                                  : level >= 1 && level <= 4 && CurrentTalentPoint >= level + 1 &&
                                        SpentTalentPoint >= kSpentBefore[static_cast<std::size_t>(level)];
  if (allowed) {
    // Copied before the level moves: level is a reference to the saved field, so level + 1 would
    // give a different number after the increment.
    const std::int32_t cost = level + 1;
    CurrentTalentPoint -= cost;
    level += 1;
    SpentTalentPoint += cost;
    Select(id);
  }
  // The effects are set again whether or not the purchase went through; they are computed from the
  // levels, so a repeat changes nothing by itself.
  if (side == Side::Active)
    TalentBonuses(id);
  else
    PermaTalentBonuses();
  TalentPointRefresh();
}

void TalentTreeMain::ResetTalent() {
  // A reset needs the countdown at exactly 0, and starts the next countdown itself.
  if (TalentTreeResetTime != 0) return;
  // Zeroing the spent points is what gives them back: the refresh below sets the free points to
  // total minus spent.
  SpentTalentPoint = 0;
  TalentTreeResetTime = ResetCountdown();
  for (const classes::Row& r : classes::Rows()) LevelOf(r.id, Side::Active) = LevelOf(r.id, Side::Perma) = 0;
  // Unlike ClearForChallenge this list includes the Beastmaster's three fields. The effects are
  // stored values, so zeroing the levels does not clear them; a new effect field has to be added
  // here too.
  for (double TT::*f : {&TT::BattleMageQuestBonus,      &TT::BattleMageSpellBonus,       &TT::DruidSpiritTimerBonus,
                        &TT::DruidManaRefBonus,         &TT::DruidSpiritRefBonus,        &TT::ConjurerBDBonus,
                        &TT::ConjurerRightBonus,        &TT::DemonistMedExpBonus,        &TT::DemonistBDExpBonus,
                        &TT::BeastmasterBuffStatsBonus, &TT::BeastmasterDoubleAutoBonus, &TT::BeastmasterExtraItemBonus,
                        &TT::AnimistBuffBonus,          &TT::AnimistTrainingExpBonus,    &TT::MachinistGenV2Bonus,
                        &TT::MachinistGenV2TimeBonus,   &TT::CultistDungeonBeatBonus,    &TT::CultistPermaBonus,
                        &TT::NecromancerLowSumBonus,    &TT::NecromancerPriceBonus})
    this->*f = 0;
  TalentPointRefresh();
  GM->MD->CheckExp();
}

// ---- effects -----------------------------------------------------------------------------------------

void TalentTreeMain::TalentBonuses(std::int32_t id) {
  if (!classes::IsClass(id)) return;
  // The Beastmaster's extra item level stays in force during challenges 13 and 14; the others do not.
  if (id != classes::kBeastmaster && Challenge13Or14()) return;
  const ClassesMain& c = *GM->CLM;
  // Main is tested first and selects the main values; any class past the next line is the sub
  // class.
  const bool main = c.CurrentMainClass == id;
  // Leaves an old effect standing for a class without a role; ClearActiveEffect is what removes
  // it.
  if (!main && c.CurrentSubClass != id) return;
  const Talent& t = Of(id);
  Apply(*this, t.effect, t.law, this->*t.active, main);
  // The Druid's two tables climb in turns: as main at level 3 the first effect is 9 and the second
  // 2, at level 4 both are 9.
  if (t.effect2 != nullptr) Apply(*this, t.effect2, t.law2, this->*t.active, main);
}

void TalentTreeMain::ClearActiveEffect(std::int32_t id) {
  if (!classes::IsClass(id)) return;
  const Talent& t = Of(id);
  this->*t.effect = 0;
  if (t.effect2 != nullptr) this->*t.effect2 = 0;
}

// Sets every Perma effect from its level rather than adding to it, so it may be called any number
// of times.
void TalentTreeMain::PermaTalentBonuses() {
  if (!Challenge13Or14()) {
    BattleMageSpellBonus = BattleMagePermaLevel;
    // Five per level up to 20 at level 4, then 30 at level 5 instead of 25.
    DruidSpiritTimerBonus = DruidPermaLevel < 5 ? 5.0 * DruidPermaLevel : 30;
    ConjurerBDBonus = 2.0 * ConjurerPermaLevel;
    GM->CLM->RecomputeConjurerPerma();
    DemonistMedExpBonus = 0.1 * DemonistPermaLevel;
    AnimistBuffBonus = 0.015 * AnimistPermaLevel;
    MachinistGenV2Bonus = 0.2 * MachinistPermaLevel;
    CultistPermaBonus = 0.01 * CultistPermaLevel;
    NecromancerLowSumBonus = 0.05 * NecromancerPermaLevel;
    GM->MD->CheckExp();  // the meditation costs take the new exponent
  }
  // Outside the challenge test, so these two keep following the level in challenges 13 and 14.
  // Level 3 gives 3000 and 60.
  BeastmasterBuffStatsBonus = 1000.0 * BeastmasterPermaLevel;
  BeastmasterDoubleAutoBonus = 20.0 * BeastmasterPermaLevel;
}

// Only the effects go to zero. The levels stay, so TalentBonuses and PermaTalentBonuses can
// restore the effects once neither challenge is running.
void TalentTreeMain::ClearForChallenge() {
  for (double TT::*f :
       {&TT::BattleMageQuestBonus, &TT::BattleMageSpellBonus, &TT::DruidSpiritTimerBonus, &TT::DruidManaRefBonus,
        &TT::DruidSpiritRefBonus, &TT::ConjurerBDBonus, &TT::ConjurerRightBonus, &TT::DemonistBDExpBonus,
        &TT::DemonistMedExpBonus, &TT::AnimistTrainingExpBonus, &TT::AnimistBuffBonus, &TT::MachinistGenV2TimeBonus,
        &TT::MachinistGenV2Bonus, &TT::CultistDungeonBeatBonus, &TT::CultistPermaBonus, &TT::NecromancerLowSumBonus,
        &TT::NecromancerPriceBonus})
    this->*f = 0;
}

// ---- the page ----------------------------------------------------------------------------------------

void TalentTreeMain::BindPage() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen binding_ stays null and WritePage does nothing, while points, purchases and
  // effects work as before.
  if (s == nullptr) return;
  binding_ = std::make_unique<TalentTreePanel::Binding>(s->TabBinder(TalentTreePanel::kFeature));
  binding_->SetHandlers(platform::WeakCall(this, &TalentTreeMain::Select),
                        platform::WeakCall(this, [](TalentTreeMain& t, TalentTreePanel::Control c) {
                          switch (c) {
                            case TalentTreePanel::Control::UpgradeActive: t.UpgradeActiveTalent(); break;
                            case TalentTreePanel::Control::UpgradePerma: t.UpgradePermaTalent(); break;
                            case TalentTreePanel::Control::Reset: t.ResetTalent(); break;
                          }
                        }));
}

void TalentTreeMain::WritePage() {
  // Display may be filled while the tab is hidden; it reaches the elements at the next write with
  // the tab showing.
  if (binding_ && PageShown()) binding_->Write(Display);
}

}  // namespace vork
