#include "economy/TrainingManager.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "achievements/TrainingAchievement.h"
#include "battlefield/BattlefieldHellSpiritShop.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/SoulProgress.h"
#include "core/TooltipManager.h"
#include "core/Tutorial.h"
#include "core/base/ManagerLookup.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/TrainingModules.h"
#include "economy/TrainingPanel.h"
#include "economy/TransferRule.h"
#include "platform/NumberFormat.h"
#include "platform/RepeatedSum.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "towns/SchoolTown.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"

namespace vork {
namespace {

// Each weapon's power also trains the module it feeds.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kFed{{
    {"Sword", "Body"},
    {"Axe", "Shield"},
    {"Bow", "Running"},
    {"Spear", "Dodge"},
}};

}  // namespace

TrainingManager* TrainingManager::i() {
  static platform::Ref<TrainingManager> cache;
  return ManagerLookup::GetManager(cache, "TrainingManager");
}

std::string_view TrainingManager::FedModule(std::string_view weapon) {
  for (const auto& [from, to] : kFed)
    if (from == weapon) return to;
  return {};
}

void TrainingManager::SetSceneReferences(const GameSceneManagers& m) {
  AC = m.Get<AcceptChallenge>();
  GM = m.Get<GameManager>();
  trainingTypes.clear();
  for (const TrainingModuleRow& row : TrainingModules::All()) {
    TrainingObject& module = trainingTypes.emplace_back(row);
    module.ST = m.Get<SchoolTown>();
    module.TA = m.Get<TrainingAchievement>();
    module.AC = AC;
    module.BFU = m.Get<BattlefieldUpgrade>();
    module.BFHS = m.Get<BattlefieldHellSpiritShop>();
    module.GM = GM;
  }
  fed_.clear();
  for (const TrainingObject& module : trainingTypes) {
    const TrainingObject* other = nullptr;
    if (const std::string_view fed = FedModule(module.trainingName); !fed.empty()) other = GetModule(fed);
    fed_.push_back(other != nullptr ? static_cast<int>(other - trainingTypes.data()) : -1);
  }
  fedBy_.assign(trainingTypes.size(), -1);
  for (std::size_t k = 0; k < fed_.size(); ++k)
    if (fed_[k] >= 0) fedBy_[static_cast<std::size_t>(fed_[k])] = static_cast<int>(k);
  wired_ = true;
}

void TrainingManager::Start() {
  for (TrainingObject& module : trainingTypes) {
    module.log = services().log;
    module.SetUp();
  }
  InvokeRepeatingBatched("Tick", tickTime_, tickTime_, [this](std::int64_t ticks) { Tick(ticks); });
  if (!wired_) return;
  // The calls of the game core into the tower: the tab navigation's tick period, the tooltips' and the
  // tutorial's module look-ups.
  if (GM->OCF != nullptr)
    GM->OCF->Calls.TrainingManager.SetTickTime = platform::WeakCall(
        this, [](TrainingManager& tm, double seconds) { tm.SetTickTime(static_cast<float>(seconds)); });
  if (TooltipManager* tips = TooltipManager::i())
    tips->Calls.GetModule =
        platform::WeakCall(this, [](TrainingManager& tm, std::string_view name) -> std::optional<TrainingModuleView> {
          const TrainingObject* m = tm.GetModule(name);
          if (m == nullptr) return std::nullopt;
          return TrainingModuleView{static_cast<std::int32_t>(m->trainingType),
                                    m->bonusIncrement,
                                    m->currentLevel(),
                                    m->currentBonusBD(),
                                    m->currentPowerBD(),
                                    m->powerRequiredBD()};
        });
  if (GM->TT != nullptr)
    GM->TT->Calls.TrainingModuleLevel = platform::WeakCall(this, [](TrainingManager& tm, std::string_view name) {
      const TrainingObject* m = tm.GetModule(name);
      return m != nullptr ? m->currentLevel() : 0.0;
    });
  BindTab();
}

void TrainingManager::SetTickTime(float value) {
  if (value == tickTime_) return;
  tickTime_ = value;
  CancelInvoke("Tick");
  InvokeRepeatingBatched("Tick", tickTime_, tickTime_, [this](std::int64_t ticks) { Tick(ticks); });
}

void TrainingManager::Tick(std::int64_t ticks) {
  if (GM == nullptr || ticks <= 0 || !(GM->Second > 0)) return;  // no training in a life's first second
  const double time = static_cast<double>(tickTime_);
  const std::size_t count = trainingTypes.size();
  if (count == 0) return;
  const double s = trainingTypes.front().Speed();  // the same for every module: they share their references
  // What a module's mana gives a tick: the same on every tick of a batch, since neither its mana nor the
  // mana power moves between them. No mana gives nothing (as the product would, for a finite mana power).
  const BigValue dt(time);
  const bool finiteRate = GM->ManaPowerBD.IsFinite() && dt.IsFinite();
  gain_.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    const BigValue mana = trainingTypes[k].currentManaBD();
    gain_[k] = mana.IsZero() && finiteRate ? BigValue() : mana * GM->ManaPowerBD * dt;
  }
  // The whole batch, its first tick too, where every module can run it alone: the runs are all worked out
  // before any is taken (TickAllAlone). Where that fails, the next batches go the usual way without trying.
  bool alone = false;
  if (aloneWait_ > 0)
    --aloneWait_;
  else if (alone = TickAllAlone(ticks, time, s); !alone)
    aloneWait_ = 15;
  if (!alone) {
    const auto feed = [this](std::size_t k, const BigValue& power) {
      TrainingObject& module = trainingTypes[k];
      // Adding nothing leaves the power as it is; the setter only has to see a power that is not a number.
      if (power.IsZero() && !module.PowerIsNaN()) return false;
      module.AddPowerBD(power);
      return true;
    };
    // One tick over the modules in list order (the order their levels add to the shared totals). A module
    // that bought nothing and logged nothing, and gains no power, does the same on every later tick: after
    // the first tick only the others (the movers) are visited.
    movers_.clear();
    // One visit of module k on a tick; `feedsFed` leaves out the power its weapon hands the module it feeds.
    const auto visit = [&](std::size_t k, bool first, bool feedsFed) {
      TrainingObject& module = trainingTypes[k];
      bool moved = feed(k, gain_[k]);
      if (fed_[k] >= 0 && feedsFed) moved = feed(static_cast<std::size_t>(fed_[k]), gain_[k]) || moved;
      bool steady = module.Steady(time, s);
      // A module's kept cap settles most ticks without the purchase: above its price it buys the cap's levels;
      // after the first tick (which records a module that buys nothing as steady) short of a cap of one level it
      // only gathers power.
      using Kept = TrainingObject::KeptCap;
      Kept kept = steady ? Kept::Unknown : module.ByKeptCap(time, s);
      if (first && kept == Kept::Short) kept = Kept::Unknown;
      if (kept == Kept::Covered)
        module.BuyKeptLevels(s);
      else if (!steady && kept == Kept::Unknown)
        module.BuyLevels(time, s, &steady);
      if (first && (moved || !steady || (fedBy_[k] >= 0 && !gain_[static_cast<std::size_t>(fedBy_[k])].IsZero())))
        movers_.push_back(k);
    };
    for (std::size_t k = 0; k < count; ++k) visit(k, true, true);
    // The later ticks, up to 64 at a time. A mover with a kept cap runs them on its own
    // (RunKeptTicks: it reads and writes nothing of the others'); what its purchases give the shared totals,
    // and the power it hands a module that visits tick by tick, are then added tick by tick in list order,
    // between the visits of the others, as one tick after the other would.
    const BigValue none;
    alone_.assign(count, 0);
    moving_.assign(count, 0);
    for (const std::size_t k : movers_) moving_[k] = 1;
    bought_.resize(movers_.size());
    for (std::int64_t start = 1; start < ticks; start += 64) {
      const int span = static_cast<int>(std::min<std::int64_t>(64, ticks - start));
      bool allAlone = true;
      for (std::size_t v = 0; v < movers_.size(); ++v) {
        const std::size_t k = movers_[v];
        const int by = fedBy_[k];
        // A weapon feeds its module on the ticks it is visited: when it is a mover.
        const bool feeder = by >= 0 && moving_[static_cast<std::size_t>(by)];
        alone_[k] = trainingTypes[k].RunKeptTicks(span, feeder ? gain_[static_cast<std::size_t>(by)] : none, gain_[k],
                                                  time, s, bought_[v]);
        allAlone = allAlone && alone_[k];
      }
      if (allAlone) {
        ShareSpan(span, s);
        continue;
      }
      for (int t = 0; t < span; ++t) {
        for (std::size_t v = 0; v < movers_.size(); ++v) {
          const std::size_t k = movers_[v];
          const int fed = fed_[k];
          const bool fedAlone = fed >= 0 && alone_[static_cast<std::size_t>(fed)];
          if (!alone_[k]) {
            visit(k, false, !fedAlone);
            continue;
          }
          if (fed >= 0 && !fedAlone) feed(static_cast<std::size_t>(fed), gain_[k]);
          if ((bought_[v] >> t) & 1) trainingTypes[k].ShareKeptLevels(s);
        }
      }
    }
  }
  // The tab and the bonus as the last tick leaves them: nothing they read moves during a batch. The modules
  // share their references (SetSceneReferences), so one list of bonus factors serves them all.
  const bool shown = binding_ != nullptr && TabOpen();
  TrainingObject::BonusFactor factors[TrainingObject::kBonusFactors];
  const std::size_t used = count > 0 ? trainingTypes.front().BonusFactors(factors) : 0;
  bool same = used == factorsUsed_;
  for (std::size_t f = 0; same && f < used; ++f)
    same = factors[f].value == factors_[f].value && factors[f].divides == factors_[f].divides;
  if (!same) {
    ++factorsVersion_;
    factorsUsed_ = used;
    std::copy(factors, factors + used, factors_);
  }
  bool finite = true;
  for (std::size_t f = 0; f < used; ++f) finite = finite && factors[f].value.IsFinite();
  for (TrainingObject& module : trainingTypes) {
    if (shown) module.ShowOnTab();
    module.RefreshBonus(factors, used, finite, factorsVersion_);
  }
}

bool TrainingManager::TickAllAlone(std::int64_t ticks, double time, double s) {
  if (ticks > 64) return false;
  const std::size_t count = trainingTypes.size();
  const int span = static_cast<int>(ticks);
  const BigValue none;
  runs_.resize(count);
  movers_.clear();
  for (std::size_t k = 0; k < count; ++k) {
    const int by = fedBy_[k];
    // A weapon's power reaches the module it feeds before the module's own, on every tick the weapon is
    // visited (all of them, where it gains any): the weapons come first in the list.
    if (by >= 0 && static_cast<std::size_t>(by) > k) return false;
    const BigValue& fed = by >= 0 ? gain_[static_cast<std::size_t>(by)] : none;
    // A module that bought nothing last time and gains no power does nothing on any tick (as its visits).
    TrainingObject& module = trainingTypes[k];
    if (fed.IsZero() && gain_[k].IsZero() && !module.PowerIsNaN() && module.Steady(time, s)) continue;
    if (!module.PlanKeptTicks(span, fed, gain_[k], time, s, runs_[k])) return false;
    movers_.push_back(k);
  }
  bought_.resize(movers_.size());
  for (std::size_t v = 0; v < movers_.size(); ++v) {
    trainingTypes[movers_[v]].TakeKeptRun(runs_[movers_[v]]);
    bought_[v] = runs_[movers_[v]].bought;
  }
  ShareSpan(span, s);
  return true;
}

void TrainingManager::ShareSpan(int span, double s) {
  buyers_.clear();
  for (std::size_t v = 0; v < movers_.size(); ++v) {
    if (bought_[v] == 0) continue;
    const TrainingObject& m = trainingTypes[movers_[v]];
    // GrantTrainingLevels' amount, the same for each of the module's purchases.
    const double soul = m.KeptLevels() / s * 0.02;
    buyers_.push_back({bought_[v],
                       soul,
                       soul / 1000,
                       m.KeptLevels(),
                       m.KeptGain(),
                       m.KeptGainBD(),
                       m.trainingType == TrainingType::Attack,
                       {},
                       {}});
  }
  if (buyers_.empty()) return;
  // Nothing but these purchases reads or writes the shared totals during the span: they are added on copies
  // in the order the ticks one after the other add them, and written back once.
  SoulProgress::SoulFields soul = SoulProgress::FieldsOf(*GM);
  const double cap = SoulProgress::TrainingCap(*GM);
  // As ShareLevels: the two totals grow together, and while they hold the same number (bit for bit) they keep
  // doing so, one sum serving both; otherwise each takes its own.
  const BigValue& d = GM->TrainingDamageBD;
  const BigValue& f = GM->TrainingDefenseBD;
  const bool alike =
      std::bit_cast<std::uint64_t>(d.mantissa) == std::bit_cast<std::uint64_t>(f.mantissa) && d.exponent == f.exponent;
  BigSum damage(d), defense(f);
  TrainingAchievement* ta = trainingTypes.front().TA;  // the modules share their references
  double str = 0, def = 0, strLevels = 0, defLevels = 0;
  if (ta != nullptr) {
    str = ta->TrainingStrBonusCurrent;
    def = ta->TrainingDefBonusCurrent;
    strLevels = ta->TrainingStrLevelCurrent;
    defLevels = ta->TrainingDefLevelCurrent;
  }
  if (!ShareUniformSpan(span, cap, soul, strLevels, defLevels)) {
    for (int t = 0; t < span; ++t) {
      for (Buyer& b : buyers_) {
        if (((b.bought >> t) & 1) == 0) continue;
        SoulProgress::GrantTrainingTo(soul, cap, b.soul, b.soulLimit);
        if (!b.attack) continue;
        damage.Add(b.gainedBD, b.damage);
        if (!alike) defense.Add(b.gainedBD, b.defense);
        str += b.gained;
        def += b.gained;
        strLevels += b.levels;
        defLevels += b.levels;
      }
    }
  } else {
    // The soul fields and the level sums are done: the bonus sums and the hero's totals, tick by tick.
    for (int t = 0; t < span; ++t) {
      for (Buyer& b : buyers_) {
        if (!b.attack) continue;
        damage.Add(b.gainedBD, b.damage);
        if (!alike) defense.Add(b.gainedBD, b.defense);
        str += b.gained;
        def += b.gained;
      }
    }
  }
  SoulProgress::SetFields(*GM, soul);
  GM->TrainingDamageBD = damage.Value();
  GM->TrainingDefenseBD = alike ? GM->TrainingDamageBD : defense.Value();
  if (ta != nullptr) {
    ta->TrainingStrBonusCurrent = str;
    ta->TrainingDefBonusCurrent = def;
    ta->TrainingStrLevelCurrent = strLevels;
    ta->TrainingDefLevelCurrent = defLevels;
  }
}

bool TrainingManager::ShareUniformSpan(int span, double cap, SoulProgress::SoulFields& soul, double& strLevels,
                                       double& defLevels) const {
  // Every buyer bought on every tick of the span, all with the same grant, the attack buyers with the same
  // levels: each of these five sums adds one amount again and again, in runs (cs::RepeatedSum) that give the
  // bits of the additions one by one.
  const std::uint64_t all = span >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << span) - 1;
  const auto same = [](double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  };
  const Buyer& first = buyers_.front();
  const Buyer* attacker = nullptr;
  std::uint64_t attackers = 0;
  for (const Buyer& b : buyers_) {
    if (b.bought != all || !same(b.soul, first.soul)) return false;
    if (!b.attack) continue;
    if (attacker != nullptr && !same(b.levels, attacker->levels)) return false;
    attacker = &b;
    ++attackers;
  }
  const double e = first.soul;
  if (!(e >= 0)) return false;
  // The day's count only grows (by e / 1000 a grant): the cap holds every grant of the span when it holds the
  // last, which then sees the count after all the others.
  const auto grants = static_cast<std::uint64_t>(buyers_.size()) * static_cast<std::uint64_t>(span);
  cs::RepeatedSum limit(soul.limit, first.soulLimit);
  limit.Add(grants - 1);
  if (!(limit.Value() + e <= cap)) return false;
  soul.limit = limit.Value() + first.soulLimit;
  cs::RepeatedSum current(soul.current, e), total(soul.total, e);
  current.Add(grants);
  total.Add(grants);
  soul.current = current.Value();
  soul.total = total.Value();
  if (attacker != nullptr) {
    cs::RepeatedSum str(strLevels, attacker->levels), def(defLevels, attacker->levels);
    str.Add(attackers * static_cast<std::uint64_t>(span));
    def.Add(attackers * static_cast<std::uint64_t>(span));
    strLevels = str.Value();
    defLevels = def.Value();
  }
  return true;
}

TrainingObject* TrainingManager::GetModule(std::string_view name) {
  for (auto it = trainingTypes.rbegin(); it != trainingTypes.rend(); ++it)
    if (it->trainingName == name) return &*it;
  return nullptr;
}

bool TrainingManager::Closed() const {
  return trainingTypes.empty() || GM == nullptr || (AC != nullptr && AC->CurrentChallenge == challenges::kOPM);
}

bool TrainingManager::Acts(std::string_view name, bool add) const {
  if (Closed()) return false;
  const BigValue& amount = GM->ManaInputBD();
  // A module that changes nothing leaves the pool as it was, so each of a name is judged on the pool of now.
  for (const TrainingObject& module : trainingTypes) {
    if (module.trainingName != name) continue;
    const BigValue mana = module.currentManaBD();
    if (add ? TransferRule::Changes(GM->CurrentManaBD, mana, amount)
            : TransferRule::Changes(mana, GM->CurrentManaBD, amount))
      return true;
    if (const BigValue* goal = GoalOf(module); goal != nullptr && *goal != mana) return true;
  }
  return false;
}

bool TrainingManager::CanAdd(std::string_view name) const { return Acts(name, true); }

bool TrainingManager::CanLower(std::string_view name) const { return Acts(name, false); }

std::string_view TrainingManager::WhyNot(std::string_view name, bool add) const {
  if (GM != nullptr && AC != nullptr && AC->CurrentChallenge == challenges::kOPM)
    return "Training is closed during the OPM Challenge";
  const TrainingObject* module = nullptr;
  for (const TrainingObject& m : trainingTypes)
    if (m.trainingName == name) module = &m;
  if (GM == nullptr || module == nullptr) return {};
  return add ? TransferRule::WhyNothingMoves(GM->CurrentManaBD.IsZero(), GM->ManaInputBD(), "No free mana to add")
             : TransferRule::WhyNothingMoves(module->currentManaBD().IsZero(), GM->ManaInputBD(),
                                             "This module holds no mana to take back");
}

void TrainingManager::ClickAdd(std::string_view name) {
  if (!CanAdd(name)) return;
  for (TrainingObject& module : trainingTypes) {
    if (module.trainingName != name) continue;
    BigValue mana = module.currentManaBD();
    TransferRule::Move(GM->CurrentManaBD, mana, GM->ManaInputBD());
    module.SetCurrentManaBD(mana);
    SetGoal(module);
  }
}

void TrainingManager::ClickLower(std::string_view name) {
  if (!CanLower(name)) return;
  for (TrainingObject& module : trainingTypes) {
    if (module.trainingName != name) continue;
    BigValue mana = module.currentManaBD();
    TransferRule::Move(mana, GM->CurrentManaBD, GM->ManaInputBD());
    module.SetCurrentManaBD(mana);
    SetGoal(module);
  }
}

BigValue* TrainingManager::GoalOf(const TrainingObject& module) const {
  NetArray<BigValue>& goals =
      TrainingModules::InDefenseGoals(module.trainingName) ? GM->DefenseGoalBD : GM->OffenseGoalBD;
  if (!goals || module.position < 0 || static_cast<std::size_t>(module.position) >= goals->size()) return nullptr;
  return &(*goals)[static_cast<std::size_t>(module.position)];
}

void TrainingManager::SetGoal(const TrainingObject& module) {
  if (BigValue* goal = GoalOf(module)) *goal = module.currentManaBD();
}

double TrainingManager::GetLevels(TrainingType type) const {
  double sum = 0;
  for (const TrainingObject& module : trainingTypes)
    if (module.trainingType == type) sum += module.currentLevel();
  return sum;
}

BigValue TrainingManager::GetBonuses(TrainingType type) const {
  BigValue sum;
  for (const TrainingObject& module : trainingTypes)
    if (module.trainingType == type) sum += module.currentValueBD();
  return sum;
}

void TrainingManager::Reset() {
  for (TrainingObject& module : trainingTypes) module.Reset();
}

std::vector<std::shared_ptr<TrainingData>> TrainingManager::Save() const {
  std::vector<std::shared_ptr<TrainingData>> out;
  out.reserve(trainingTypes.size());
  for (const TrainingObject& module : trainingTypes) out.push_back(module.ToData());
  return out;
}

void TrainingManager::Load(const std::vector<std::shared_ptr<TrainingData>>& loadData) {
  for (const std::shared_ptr<TrainingData>& record : loadData) {
    if (record == nullptr || !record->Name) continue;
    for (TrainingObject& module : trainingTypes)
      if (module.trainingName == *record->Name) module.FromData(record.get());
  }
}

// ---- the spells tab ----------------------------------------------------------------------------------

bool TrainingManager::TabOpen() const { return GM != nullptr && GM->TabShown && GM->TabShown(HubTab::SpellFeature); }

void TrainingManager::BindTab() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ = std::make_shared<TrainingPanel::Binding>(s->TabBinder(TrainingPanel::kFeature));
  // The screen outlives the scene; the manager may not.
  TooltipManager* tips = TooltipManager::i();
  for (std::size_t k = 0; k < binding_->rows.size() && k < trainingTypes.size(); ++k) {
    const std::string name = trainingTypes[k].trainingName;
    const TrainingPanel::Binding::Row& row = binding_->rows[k];
    ui::OnClick(row.add, platform::WeakCall(this, &TrainingManager::ClickAdd, name));
    ui::OnClick(row.lower, platform::WeakCall(this, &TrainingManager::ClickLower, name));
    if (ui::Element* e = row.name.get(); e != nullptr && tips != nullptr)
      tips->AttachModuleTooltip(*e, name, std::string(TrainingModules::TitleOf(name)));
  }
}

void TrainingManager::Update(float /*deltaTime*/) {
  if (binding_ == nullptr || !TabOpen()) return;
  const std::int32_t nf = GM->NumberFormat;
  Display.modules.resize(trainingTypes.size());
  for (std::size_t k = 0; k < trainingTypes.size(); ++k) {
    const TrainingObject& module = trainingTypes[k];
    TrainingModuleDisplay& d = Display.modules[k];
    // Late levels run into the billions: past seven digits the short form keeps the row's box readable.
    d.level = "Lv " + StringUtils::ToShortString(module.currentLevel(), 7, 3, nf);
    // Until the module's first update with the tab open, its mana label is taken from the mana itself.
    d.mana = StringUtils::ToShortString(module.trainingMana.value_or(module.currentManaBD()), 6, 3, nf);
    d.bar = module.trainingSlider;
    d.canAdd = CanAdd(module.trainingName);
    d.canLower = CanLower(module.trainingName);
    d.addWhy = d.canAdd ? std::string_view() : WhyNot(module.trainingName, true);
    d.lowerWhy = d.canLower ? std::string_view() : WhyNot(module.trainingName, false);
  }
  Display.offense = StringUtils::ToShortString(GM->TrainingDamageBD, 9, 3, nf);
  Display.defense = StringUtils::ToShortString(GM->TrainingDefenseBD, 9, 3, nf);
  binding_->Write(Display);
}

}  // namespace vork
