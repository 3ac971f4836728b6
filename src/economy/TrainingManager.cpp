#include "economy/TrainingManager.h"

#include <array>
#include <utility>

#include "achievements/TrainingAchievement.h"
#include "battlefield/BattlefieldHellSpiritShop.h"
#include "battlefield/BattlefieldUpgrade.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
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
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "towns/SchoolTown.h"
#include "ui/Button.h"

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
  wired_ = true;
}

void TrainingManager::Start() {
  for (TrainingObject& module : trainingTypes) {
    module.log = services().log;
    module.SetUp();
  }
  InvokeRepeating("Tick", tickTime_, tickTime_, [this] { Tick(); });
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
  InvokeRepeating("Tick", tickTime_, tickTime_, [this] { Tick(); });
}

void TrainingManager::Tick() {
  if (GM == nullptr) return;
  const BigValue dt(static_cast<double>(tickTime_));
  for (TrainingObject& module : trainingTypes) {
    if (!(GM->Second > 0)) break;  // no training in a life's first second
    const BigValue power = module.currentManaBD() * GM->ManaPowerBD * dt;
    module.SetCurrentPowerBD(module.currentPowerBD() + power);
    // A fed module missing from the list simply goes without its weapon's share.
    if (const std::string_view fed = FedModule(module.trainingName); !fed.empty()) {
      if (TrainingObject* other = GetModule(fed)) other->SetCurrentPowerBD(other->currentPowerBD() + power);
    }
    module.Update(static_cast<double>(tickTime_));
  }
}

TrainingObject* TrainingManager::GetModule(std::string_view name) {
  for (auto it = trainingTypes.rbegin(); it != trainingTypes.rend(); ++it)
    if (it->trainingName == name) return &*it;
  return nullptr;
}

void TrainingManager::ClickAdd(std::string_view name) {
  if (trainingTypes.empty() || GM == nullptr || (AC != nullptr && AC->CurrentChallenge == challenges::kOPM)) return;
  for (TrainingObject& module : trainingTypes) {
    if (module.trainingName != name) continue;
    BigValue mana = module.currentManaBD();
    TransferRule::Move(GM->CurrentManaBD, mana, GM->ManaInputBD());
    module.SetCurrentManaBD(mana);
    SetGoal(module);
  }
}

void TrainingManager::ClickLower(std::string_view name) {
  if (trainingTypes.empty() || GM == nullptr || (AC != nullptr && AC->CurrentChallenge == challenges::kOPM)) return;
  for (TrainingObject& module : trainingTypes) {
    if (module.trainingName != name) continue;
    BigValue mana = module.currentManaBD();
    TransferRule::Move(mana, GM->CurrentManaBD, GM->ManaInputBD());
    module.SetCurrentManaBD(mana);
    SetGoal(module);
  }
}

void TrainingManager::SetGoal(const TrainingObject& module) {
  NetArray<BigValue>& goals =
      TrainingModules::InDefenseGoals(module.trainingName) ? GM->DefenseGoalBD : GM->OffenseGoalBD;
  // A goal array a damaged save shortened keeps what it has.
  if (goals && module.position >= 0 && static_cast<std::size_t>(module.position) < goals->size())
    (*goals)[static_cast<std::size_t>(module.position)] = module.currentManaBD();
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
    binding_->rows[k].add->SetOnClick(platform::WeakCall(this, &TrainingManager::ClickAdd, name));
    binding_->rows[k].lower->SetOnClick(platform::WeakCall(this, &TrainingManager::ClickLower, name));
    if (tips != nullptr)
      tips->AttachModuleTooltip(*binding_->rows[k].name, name, std::string(TrainingModules::TitleOf(name)));
  }
}

void TrainingManager::Update(float /*deltaTime*/) {
  if (binding_ == nullptr || !TabOpen()) return;
  const std::int32_t nf = GM->NumberFormat;
  Display.modules.resize(trainingTypes.size());
  for (std::size_t k = 0; k < trainingTypes.size(); ++k) {
    const TrainingObject& module = trainingTypes[k];
    TrainingModuleDisplay& d = Display.modules[k];
    d.level = "Lv " + FormatDouble(module.currentLevel(), "#,0");
    // Until the module's first update with the tab open, its mana label is taken from the mana itself.
    d.mana = module.trainingMana.empty() ? StringUtils::ToShortString(module.currentManaBD(), 6, 3, nf)
                                         : module.trainingMana;
    d.bar = module.trainingSlider;
  }
  Display.offense = StringUtils::ToShortString(GM->TrainingDamageBD, 9, 3, nf);
  Display.defense = StringUtils::ToShortString(GM->TrainingDefenseBD, 9, 3, nf);
  binding_->Write(Display);
}

}  // namespace vork
