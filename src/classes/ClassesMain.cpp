// ClassesMain: the roster and the change popup, experience and levels, bonuses and traits, the multipliers
// and the class window.
#include "classes/ClassesMain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "achievements/OtherAchievements.h"
#include "adventure/MonsterPop.h"
#include "arena/ArenaShop.h"
#include "classes/ClassesPanel.h"
#include "classes/ClassesTexts.h"
#include "classes/ClassesTooltip.h"
#include "classes/TalentTreeMain.h"
#include "classes/TalentTreePanel.h"
#include "conjuring/AutoConjuring.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/DailyReward.h"
#include "shops/TrophyMain.h"
#include "synergy/TributeShop.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"

namespace vork {
namespace {

constexpr double kMaxExp = std::numeric_limits<double>::max();

// Experience beyond the double range: held at the largest finite double, so a level, a bank and a target
// stay numbers (a class whose curve has left the range needs a full bank for each further level).
double Held(double x) {
  // NaN fails both comparisons and comes back unchanged, so TargetExpAt and BankExp test for it
  // before they call this.
  if (x > kMaxExp) return kMaxExp;
  if (x < -kMaxExp) return -kMaxExp;
  return x;
}

// A bonus as its role writes it, from the stored level.
double BonusValue(const classes::Bonus& b, ClassRole role, double level) {
  // The cap starts strictly past the limit. As main, 700.5 rounds to 700 and still uses the
  // formula; 701 gives 50.
  if (b.extra == classes::Extra::TripleCap && cs::Round(level) > (role == ClassRole::Main ? 700 : 1200)) return 50;
  // The level goes in unrounded; only the gates and the cap round it. A rate of 2 with an offset
  // of 100 and a divisor of 100 gives 2 x 150 / 100 = 3 at level 250. Below the offset the result
  // is negative unless a gate keeps it from being written.
  return (role == ClassRole::Main ? b.main : b.sub) * (level - b.offset) / b.divisor;
}

}  // namespace

ClassesMain::ClassesMain() = default;
ClassesMain::~ClassesMain() = default;

// Has to run before Start: unless both managers are found, Start sets up no timers, calls or
// window, and ClassesStates returns at once.
void ClassesMain::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  MP = m.Get<MonsterPop>();
  wired_ = GM != nullptr && MP != nullptr;
}

void ClassesMain::Start() {
  // A new game's overlays: every class past the first two needs levels first.
  for (const classes::Row& r : classes::Rows()) Display.locked[static_cast<std::size_t>(r.id - 1)] = !Unlocked(r.id);
  if (!wired_) return;
  // This timer also levels: while the class window shows, ClassesStates takes one level step per
  // run, so a large bank drains at up to ten levels a second. With the window closed only the
  // ten-second timer below steps.
  InvokeRepeating("ClassesStates", 1, 0.1f, [this] { ClassesStates(); });
  InvokeRepeating("ClassesLeveling", 10, 10, [this] { ClassesLeveling(); });
  if (OpenCloseFeature* ocf = GM->OCF) {
    auto& c = ocf->Calls.ClassesMain;
    c.SetClassTalentText = platform::WeakCall(this, [](ClassesMain& m, std::string_view text) {
      m.Display.talentSwitch = std::string(text);
      m.WriteWindow();
    });
    c.ClassesStates = platform::WeakCall(this, [](ClassesMain& m) { m.ClassesStates(); });
    c.ClassesBonuses = platform::WeakCall(this, [](ClassesMain& m) { m.ClassesBonuses(); });
    c.SubClassesBonuses = platform::WeakCall(this, [](ClassesMain& m) { m.SubClassesBonuses(); });
    c.ClassesLock = platform::WeakCall(this, [](ClassesMain& m) { m.ClassesLock(); });
  }
  // Entering, quitting and completing challenges 13 and 14 switch the bonuses off and back on.
  if (AcceptChallenge* ac = GM->AC) {
    // Both are needed. Outside the challenges each writes the fields of its own role only, so one
    // alone would leave the other slot's bonuses at zero after a challenge ends.
    ac->Calls.ClassesBonuses = platform::WeakCall(this, [](ClassesMain& m) {
      m.ClassesBonuses();
      m.SubClassesBonuses();
    });
  }
  BindWindow();
}

bool ClassesMain::Challenge13Or14() const {
  const std::int32_t c = GM->AC->CurrentChallenge;
  return c == challenges::kLearnToWalkAgain || c == challenges::kHardestChallengeEver;
}

// Tests its pointers itself, so it answers false when the scene references are not set.
bool ClassesMain::WindowShown() const {
  return GM != nullptr && GM->OCF != nullptr && GM->OCF->Shown(TabObject::ClassesFeature);
}

// ---- the roster --------------------------------------------------------------------------------------

bool ClassesMain::TabUnlocked(double petStage, int challenge) {
  return petStage >= kUnlockPetStage && challenge != challenges::kLearnToWalkAgain &&
         challenge != challenges::kHardestChallengeEver;
}

bool ClassesMain::TalentsUnlocked(double petStage, int challenge) {
  return petStage >= kTalentPetStage && challenge != challenges::kLearnToWalkAgain &&
         challenge != challenges::kHardestChallengeEver;
}

bool ClassesMain::Unlocked(std::int32_t id) const {
  // All needs must hold, and a class without any is open. A need of 100 is met at 99.5, which
  // rounds to 100, but not at 99.4.
  for (const classes::Need& n : classes::Of(id).needs)
    if (n.cls != classes::kNone && !(cs::Round(LevelOf(n.cls)) >= n.level)) return false;
  return true;
}

void ClassesMain::Choose(std::int32_t id) {
  // The id is tested first because the table is only defined for ids 1 to 9. A locked or invalid
  // id leaves the popup and the selection as they were.
  if (!classes::IsClass(id) || !Unlocked(id)) return;
  Display.popupShown = true;
  if (GM != nullptr && GM->CTT != nullptr) GM->CTT->Click(id);
  FillPopup(id);
  ClassesSelect = id;
  WriteWindow();
}

// Runs only when a class is chosen, so the texts stay fixed while the popup is open, whatever the
// later refreshes do.
void ClassesMain::FillPopup(std::int32_t id) {
  const std::string_view name = classes::Of(id).screen;
  Display.popupTitle = std::string(name);
  if (CurrentMainClass == id) {
    Display.changeFree = Display.changeSoul = ClassesTexts::AlreadyMain(name);
    Display.changeSub = ClassesTexts::MainNotSub();
  } else {
    if (ChangeFreeCharge < 1) {
      // NextReset is the text FillWindow stored at its last run, not a time worked out here.
      Display.changeFree = ClassesTexts::FreeLater(NextReset);
    } else {
      const TrophyMain& tm = *GM->TM;
      Display.changeFree = ClassesTexts::Free(ChangeFreeCharge, 1 + tm.ClassesCharge1Bonus + tm.ClassesCharge2Bonus);
    }
    Display.changeSoul = ClassesTexts::Soul(ChangeSoulCost, GM->NumberFormat);
  }
  // The main class matches neither branch, since no class holds both slots, and so keeps the text
  // set for it above.
  if (CurrentSubClass == id) {
    Display.changeSub = ClassesTexts::AlreadySub(name);
  } else if (CurrentMainClass != id) {
    Display.changeSub = ClassesTexts::Sub();
  }
}

void ClassesMain::MainClassesFree() {
  if (ChangeFreeCharge < 1) return;
  // Picking the class that is already main costs no charge; the selection is still dropped by
  // EndChange.
  if (classes::IsClass(ClassesSelect) && ClassesSelect != CurrentMainClass) {
    ChangeFreeCharge = cs::WrapSub(ChangeFreeCharge, 1);
    MakeSelectedMain();
  }
  EndChange();
}

void ClassesMain::MainClassesSoul() {
  // Souls and the price compare and pay as whole numbers: souls that round up to the price pay it and keep 0.
  const double souls = cs::Round(GM->CurrentSoul());
  const double cost = cs::Round(ChangeSoulCost);
  if (souls < cost) return;
  if (classes::IsClass(ClassesSelect) && ClassesSelect != CurrentMainClass) {
    // The clamp covers the rounding: 9,999.6 souls count as 10,000 and pass a price of 10,000, and
    // the difference of -0.4 becomes 0.
    GM->SetCurrentSoul(std::max(GM->CurrentSoul() - cost, 0.0));
    // The price grows by a fixed step with each paid change: 10,000, then 20,000, then 30,000. It
    // is a saved field.
    ChangeSoulCost += 10000;
    MakeSelectedMain();
  }
  EndChange();
}

// The selected class becomes the main class (and leaves the sub slot); the popup closes.
void ClassesMain::MakeSelectedMain() {
  CurrentMainClass = ClassesSelect;
  // Keeps the rule that one class never fills both slots. Both roles write the same bonus fields,
  // so a class in both would have its main values overwritten by its sub values.
  if (CurrentSubClass == ClassesSelect) CurrentSubClass = classes::kNone;
  Display.popupShown = false;
}

// After a change, paid or not: the bonuses and states again, no selection, the window rewritten.
void ClassesMain::EndChange() {
  // The main pass is enough here: the sub slot is either unchanged or was just emptied because its
  // class became main. The former main class is in neither slot now, so this pass clears it.
  ClassesBonuses();
  ClassesStates();
  ClassesSelect = 0;
  WriteWindow();
}

void ClassesMain::SubClasses() {
  // A sub class change has no price. The main class is refused as sub, which keeps the two slots
  // apart; the popup closes either way.
  if (classes::IsClass(ClassesSelect) && ClassesSelect != CurrentSubClass && ClassesSelect != CurrentMainClass)
    CurrentSubClass = ClassesSelect;
  SubClassesBonuses();
  ClassesStates();
  Display.popupShown = false;
  ClassesSelect = 0;
  WriteWindow();
}

void ClassesMain::CloseChangeClass() {
  Display.popupShown = false;
  ClassesSelect = 0;
  WriteWindow();
}

// A toggle whose direction depends on which page is showing. The label names the page the button
// leads to, so it reads "Classes" on the talent page. Only the way in tests the stage and the
// challenge; the way back is open whenever the talent page shows.
void ClassesMain::ClassesTalentOpening() {
  OpenCloseFeature& ocf = *GM->OCF;
  TalentTreeMain& ttm = *GM->TTM;
  if (TalentsUnlocked(GM->PetStage, GM->AC->CurrentChallenge) && ocf.Shown(TabObject::ClassesFeature)) {
    Display.talentSwitch = "Classes";
    ocf.CloseBottomMenu();
    ocf.SetPanelShown(TabObject::ClassesTalentFeature, true);
    ocf.SetPanelShown(TabObject::ClassesFeature, false);
    ttm.OpenPage();
  } else if (ocf.Shown(TabObject::ClassesTalentFeature)) {
    Display.talentSwitch = "Talents";
    ocf.ShowMenu(BottomMenu::BottomUtilityMenu);
    ocf.SetPanelShown(TabObject::ClassesFeature, true);
    ocf.SetPanelShown(TabObject::ClassesTalentFeature, false);
  } else {
    return;
  }
  WriteWindow();
}

// FillWindow calls this first, so a slot whose id is no class ends up without an icon.
void ClassesMain::CloseIcon() { Display.main.icon = Display.sub.icon = -1; }

void ClassesMain::ClassesLock() {
  for (const classes::Row& r : classes::Rows()) Display.locked[static_cast<std::size_t>(r.id - 1)] = !Unlocked(r.id);
  WriteWindow();
}

// ---- experience and levels ---------------------------------------------------------------------------

double ClassesMain::TargetExpAt(std::int32_t id, double level) const {
  const classes::Curve& c = classes::Of(id).curve;
  // A class still at level 0 (the Machinist at first) needs what level 1 needs, so no level comes free.
  const double L = level < 1 ? 1 : level;
  double x = cs::Round(c.base * L);
  // At the threshold the exponent is exactly 1, so the curve has no jump there. With a base of
  // 10,000, a threshold of 100 and a divisor of 100, level 150 gives 1,500,000 to the power 1.5,
  // about 1.84 billion.
  if (L > c.threshold) x = std::pow(x, (L - c.threshold) / c.divisor + 1);
  // The two reductions multiply rather than add: two steps of the first and one of the second
  // leave 0.9 x 0.97 = 0.873 of the target.
  const double target = x * (1 - 0.05 * GM->AS->ATClassesExpReduction) * (1 - 0.03 * GM->TRS->TSClassesExpReduction);
  // The power can overflow to infinity, and infinity times a factor of 0 is NaN, which Held would
  // let through.
  return std::isnan(target) ? kMaxExp : Held(target);
}

// Targets are stored, not worked out on each read, so a changed reduction reaches a class only
// here or at its next level. Banks are not touched.
void ClassesMain::RefreshTargetExp() {
  for (const classes::Row& r : classes::Rows()) this->*r.target = TargetExpAt(r.id, this->*r.level);
}

bool ClassesMain::IsPartnerBonus(std::int32_t id, ClassRole role) const {
  const classes::Row& r = classes::Of(id);
  // The two directions are separate table entries, so a pair may pay one class and not the other.
  // The level tested is that of the class earning the experience, not its partner's.
  const classes::Partner& p = role == ClassRole::Main ? r.mainWithSub : r.subWithMain;
  const std::int32_t other = role == ClassRole::Main ? CurrentSubClass : CurrentMainClass;
  return p.cls != classes::kNone && other == p.cls && this->*r.level >= p.level;
}

double ClassesMain::GrantAmount(std::int32_t id, double raw, double mainMulti, double subMulti) const {
  // Also keeps id 0 out: it would equal an empty slot below and reach the table with an id it has
  // no row for.
  if (!classes::IsClass(id)) return 0;
  if (CurrentMainClass == id) {
    // A raw 200 with a multiplier of 3 gives 600, or 900 with the partner.
    const double a = raw * mainMulti;
    return IsPartnerBonus(id, ClassRole::Main) ? a * 1.5 : a;
  }
  if (CurrentSubClass == id) {
    const double a = raw * subMulti;
    return IsPartnerBonus(id, ClassRole::Sub) ? a * 1.5 : a;
  }
  return 0;
}

void ClassesMain::GrantExp(std::int32_t id, double raw, double times) {
  if (!classes::IsClass(id) || (CurrentMainClass != id && CurrentSubClass != id)) return;
  // Uses the multipliers ClassesStates last stored. Both are 0 before its first run, so a grant
  // made earlier adds nothing.
  const double a = GrantAmount(id, raw, ClassesMulti, SubClassesMulti);
  BankExp(id, times == 1 ? a : times * a);
}

void ClassesMain::BankExp(std::int32_t id, double amount) {
  double& bank = ExpOf(id);
  const double sum = bank + amount;
  // A sum past the range becomes infinite and is held at the limit; a NaN sum leaves the bank as
  // it was, since one stored NaN would stop the class from ever levelling.
  if (!std::isnan(sum)) bank = Held(sum);
}

void ClassesMain::AddShareOfTargets(double share) {
  for (const classes::Row& r : classes::Rows()) BankExp(r.id, this->*r.target * share);
}

// Walks the classes in id order and stops at the first that can level, so a low id with a big bank
// goes first on every call until its bank falls below its target.
bool ClassesMain::LevelStep() {
  for (const classes::Row& r : classes::Rows()) {
    double& exp = this->*r.exp;
    double& target = this->*r.target;
    if (!(exp >= target)) continue;
    // The old target is paid before the new one replaces it, and the rest carries over: a bank of
    // 25,000 against 10,000 leaves 15,000 towards the next level.
    exp = Held(exp - target);
    double& level = this->*r.level;
    level += 1;
    target = TargetExpAt(r.id, level);
    if (r.id == classes::kConjurer) {
      // Every (15 - Conjurer Perma talent)-th Conjurer level brings a demon per conjuring level, and one.
      const double every = 15 - GM->TTM->ConjurerBDBonus;
      // Tests the level just reached. A talent bonus of 5 makes it every 10th level: 20 pays, 25
      // does not. The first test keeps a zero or negative interval out of fmod.
      if (every > 0 && std::fmod(std::floor(level), every) == 0) {
        const double demons = GM->ATC->ConjTotalLvl + 1;
        GM->AddDemons(demons);
        GM->OA->NoteDemonsCreated(demons);
      }
    }
    return true;
  }
  return false;
}

void ClassesMain::ClassesLeveling() {
  if (!LevelStep()) return;
  if (WindowShown()) {
    // While the window shows, this takes a level step of its own, so one run of the timer can
    // raise two levels.
    ClassesStates();
    ClassesLock();
  }
  // Runs whichever class levelled: this pass also recomputes the traits, which count for classes
  // in neither slot.
  ClassesBonuses();
  SubClassesBonuses();
}

// ---- bonuses and traits ------------------------------------------------------------------------------

void ClassesMain::ComputeBonuses(std::int32_t id, ClassRole role) {
  const classes::Row& r = classes::Of(id);
  const double level = this->*r.level;
  const double rounded = cs::Round(level);
  const bool portal = MP->DimensionalDead > 0;
  for (int k = 0; k < r.bonusCount; ++k) {
    const classes::Bonus& b = r.bonuses[static_cast<std::size_t>(k)];
    if (b.gate > 0 && !(rounded >= b.gate)) continue;  // an unmet gate leaves the field as it was
    if (role == ClassRole::Main) {
      if (b.extra == classes::Extra::Portal && !portal) continue;
      if (b.extra == classes::Extra::PortalHellSpirit && !(portal && GM->HellPowerPerTick > 0)) continue;
    }
    this->*b.field = BonusValue(b, role, level);
  }
  GM->TTM->TalentBonuses(id);
}

void ClassesMain::ClearBonuses(std::int32_t id) {
  const classes::Row& r = classes::Of(id);
  // Stops at bonusCount because entries past it can hold a null member pointer, which must not be
  // written through.
  for (int k = 0; k < r.bonusCount; ++k) this->*r.bonuses[static_cast<std::size_t>(k)].field = 0;
  GM->TTM->ClearActiveEffect(id);
}

void ClassesMain::RecomputeConjurerPerma() {
  // Level 30 with a talent bonus of 5 gives 30 / 10 = 3.
  ConjurerPerma = cs::ToInt32Truncate(std::floor(ConjurerLevel / (15 - GM->TTM->ConjurerBDBonus)));
}

void ClassesMain::ComputeTraits() {
  const TalentTreeMain& ttm = *GM->TTM;
  // The cap test rounds while the formulas floor, so a fractional level can reach the cap early: a
  // Battle Mage at 499.6 gets 5, though the formula alone gives 4.
  auto capped = [](double level, double capFrom, double cap, double value) {
    return cs::Round(level) >= capFrom ? cap : value;
  };
  BattleMagePerma = cs::ToInt32Truncate(capped(BattleMageLevel, 500, 5, std::floor(BattleMageLevel / 100)));
  DruidPerma = cs::ToInt32Truncate(capped(DruidLevel, 500, 50, std::floor(DruidLevel / 10)));
  RecomputeConjurerPerma();
  DemonistPerma = cs::ToInt32Truncate(std::floor(DemonistLevel / 10));
  BeastmasterPerma = BeastmasterTrait();
  AnimistPerma = cs::ToInt32Truncate(capped(AnimistLevel, 350, 7, std::floor(AnimistLevel / 50)));
  MachinistPerma = capped(MachinistLevel, 300, 6, std::floor(MachinistLevel / 50));
  // The talent scales the trait only below the cap. Without it level 949 gives 94; from 950 on the
  // value is 99.75 whatever the talent.
  CultistPerm = capped(CultistLevel, 950, 99.75, (1 + ttm.CultistPermaBonus) * std::floor(CultistLevel / 10));
  NecromancerPerm = NecromancerTrait();
}

std::int32_t ClassesMain::BeastmasterTrait() const {
  // Starts at 1, not 0: level 1 gives 1, level 150 gives 2, level 599 gives 4, and 5 is the most.
  return cs::ToInt32Truncate(cs::Round(BeastmasterLevel) >= 600 ? 5 : std::floor(BeastmasterLevel / 150 + 1));
}

double ClassesMain::NecromancerTrait() const { return std::floor(NecromancerLevel / 5); }

double ClassesMain::DruidSpeed() const { return static_cast<double>(DruidPerma) / 100 + 1; }

// Zeroes derived values only. Levels, banks and both slots stay, which is what lets the two bonus
// passes rebuild everything once the challenge is over.
void ClassesMain::ChallengeClear() {
  for (const classes::Row& r : classes::Rows())
    for (int k = 0; k < r.bonusCount; ++k) this->*r.bonuses[static_cast<std::size_t>(k)].field = 0;
  DruidPerma = BattleMagePerma = ConjurerPerma = DemonistPerma = AnimistPerma = 0;
  MachinistPerma = CultistPerm = 0;
  // The adventure drops keep their Beastmaster levels and the demonic essence its Necromancer percent.
  BeastmasterPerma = BeastmasterTrait();
  NecromancerPerm = NecromancerTrait();
  GM->TTM->ClearForChallenge();
}

void ClassesMain::ClassesBonuses() {
  if (Challenge13Or14()) return ChallengeClear();
  for (const classes::Row& r : classes::Rows()) {
    if (CurrentMainClass == r.id) {
      ComputeBonuses(r.id, ClassRole::Main);
    } else if (CurrentSubClass != r.id) {
      ClearBonuses(r.id);
    }
  }
  ComputeTraits();
  GM->TTM->PermaTalentBonuses();
}

// The mirror of ClassesBonuses, without the traits, as those follow from levels and not from the
// sub slot.
void ClassesMain::SubClassesBonuses() {
  if (Challenge13Or14()) return ChallengeClear();
  for (const classes::Row& r : classes::Rows()) {
    if (CurrentSubClass == r.id) {
      ComputeBonuses(r.id, ClassRole::Sub);
    } else if (CurrentMainClass != r.id) {
      ClearBonuses(r.id);
    }
  }
}

// ---- the refresh and the window ----------------------------------------------------------------------

void ClassesMain::ClassesStates() {
  if (!wired_) return;
  // Comes before the window test because grants use the multipliers while the window is closed
  // too.
  ClassesMulti = ClassExpProduct(LiveClassExpInputs(*GM, ClassRole::Main));
  SubClassesMulti = ClassExpProduct(LiveClassExpInputs(*GM, ClassRole::Sub));
  if (!WindowShown()) return;
  FillWindow();
  // The texts were filled before this step, so a new level and its target appear with the next
  // refresh.
  if (LevelStep()) {
    ClassesBonuses();
    SubClassesBonuses();
    ClassesLock();
  }
  WriteWindow();
}

void ClassesMain::FillWindow() {
  CloseIcon();
  const ClassesTexts::Context ctx{MP->DimensionalDead, GM->HellPowerPerTick, GM->NumberFormat};
  const int nf = GM->NumberFormat;
  auto slot = [&](ClassSlotDisplay& s, std::int32_t id, ClassRole role) {
    if (id == classes::kNone) {
      s.icon = 0;
      s.bar = 0;
      s.name = role == ClassRole::Main ? "Main Class" : "Sub Class";
      s.level.clear();
      s.exp.clear();
      s.bonus.clear();
      return;
    }
    if (!classes::IsClass(id)) return;  // no icon, the texts as they were
    s.icon = id;
    // Passes 1 when the bank holds more than the next level needs: 25,000 of 10,000 gives 2.5.
    s.bar = cs::Single(ExpOf(id) / TargetOf(id));
    s.name = std::string(ClassesTexts::WindowName(id));
    s.level = ClassesTexts::LevelText(LevelOf(id), nf);
    s.exp = ClassesTexts::ExpText(ExpOf(id), TargetOf(id), nf);
    s.bonus = ClassesTexts::BonusText(*this, id, role, ctx);
  };
  slot(Display.main, CurrentMainClass, ClassRole::Main);
  slot(Display.sub, CurrentSubClass, ClassRole::Sub);
  for (const classes::Row& r : classes::Rows()) {
    ClassRowDisplay& row = Display.rows[static_cast<std::size_t>(r.id - 1)];
    row.bar = cs::Single(this->*r.exp / this->*r.target);
    row.level = ClassesTexts::LevelText(this->*r.level, nf);
    row.exp = ClassesTexts::ExpText(this->*r.exp, this->*r.target, nf);
  }
  NextReset = ClassesTexts::NextResetText(GM->DR->DailyTimer);
}

void ClassesMain::BindWindow() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen the binding stays empty and WriteWindow does nothing, while levels and
  // bonuses go on as usual.
  if (s == nullptr) return;
  binding_ = std::make_unique<ClassesPanel::Binding>(s->TabBinder(ClassesPanel::kFeature));
  binding_->SetHandlers(platform::WeakCall(this,
                                           [](ClassesMain& m, std::int32_t id) {
                                             // A locked class's button tells what the class needs.
                                             if (!m.Unlocked(id) && m.GM->CTT != nullptr) m.GM->CTT->ClickLocked(id);
                                             // Safe to call for a locked class as well: Choose
                                             // tests the unlock again and returns.
                                             m.Choose(id);
                                           }),
                        platform::WeakCall(this, [](ClassesMain& m, ClassesPanel::Control c) {
                          switch (c) {
                            case ClassesPanel::Control::Free: m.MainClassesFree(); break;
                            case ClassesPanel::Control::Soul: m.MainClassesSoul(); break;
                            case ClassesPanel::Control::Sub: m.SubClasses(); break;
                            case ClassesPanel::Control::Close: m.CloseChangeClass(); break;
                            case ClassesPanel::Control::Switch: m.ClassesTalentOpening(); break;
                          }
                        }));
  talentSwitch_ = TalentTreePanel::SwitchButton(s->TabBinder(TalentTreePanel::kFeature)).Ref();
  // The talent page's button shares the handler of the window's own switch, since the handler
  // picks the direction from the page that shows.
  ui::OnClick(talentSwitch_, platform::WeakCall(this, &ClassesMain::ClassesTalentOpening));
}

void ClassesMain::WriteWindow() {
  if (!binding_) return;
  // Written even while the class window is hidden, because this button sits on the talent page.
  ui::SetCaption(talentSwitch_, Display.talentSwitch);
  if (WindowShown()) binding_->Write(Display);
}

}  // namespace vork
