#include "towns/AutoPrestige.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/DebugWindowManager.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "panels/Tooltip.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/SoulShop.h"
#include "towns/PlazaPanel.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTexts.h"
#include "towns/PlazaTown.h"

namespace vork {
namespace {

using A = AutoPrestige;
constexpr std::array<std::int32_t A::*, kPlazaCount> kMaxima{
    &A::MaxHellWell,      &A::MaxAqueduct,          &A::MaxArena,           &A::MaxCommando,
    &A::MaxMagicCircle,   &A::MaxGeneticLab,        &A::MaxDwarvenWorkshop, &A::MaxAdventureGuild,
    &A::MaxBlazingFields, &A::MaxUnderworldAcademy, &A::MaxAncientLib,      &A::MaxDemonMarket};

// The prestige's own floor before the maxima: level 5 of every building but the Genetic Laboratory, Blazing
// Fields and Underworld Academy, which need 2.
constexpr std::array<double, kPlazaSaveCount> kPrestigeFloor{5, 5, 5, 5, 5, 2, 5, 5, 2, 2};
// The smallest maximum that lets the offline prestige run (or no limit): the same floors, with 5 for the
// Genetic Laboratory.
constexpr std::array<std::int32_t, kPlazaSaveCount> kOfflineFloor{5, 5, 5, 5, 5, 5, 5, 5, 2, 2};
constexpr double kShortestCycle = 18;

// Math.Min of the old runtime: not a number wins.
double MinOf(double a, double b) { return std::isnan(a) || std::isnan(b) ? std::nan("") : std::min(a, b); }

}  // namespace

void AutoPrestige::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  PT = m.Get<PlazaTown>();
  PP = m.Get<PlazaPrestige>();
  wired_ = GM && PT && PP && GM->AC && GM->SS && GM->TLT && GM->OCF;
}

void AutoPrestige::Start() {
  if (!wired_) return;
  InvokeRepeating("AutoBuild", 1, 0.5f, [this] { AutoBuild(); });
  TryBind();
}

void AutoPrestige::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  part_ = std::make_shared<PlazaPanel::AutoPart>(s->TabBinder(PlazaPanel::kFeature));
  part_->SetHandlers(platform::WeakCall(this,
                                        [](AutoPrestige& ap, PlazaPanel::AutoAction a) {
                                          using Act = PlazaPanel::AutoAction;
                                          switch (a) {
                                            case Act::Open: ap.Open(); break;
                                            case Act::Close: ap.Close(); break;
                                            case Act::ToggleBuild: ap.ToggleAutoTown(); break;
                                            case Act::TogglePrestige: ap.ToggleAutoPrestige(); break;
                                            case Act::ToggleContinue: ap.ToggleAutoContinue(); break;
                                            case Act::HelpBuild: ap.GM->TLT->ClickAutoBuildPlaza(); break;
                                            case Act::HelpPrestige: ap.GM->TLT->ClickAutoPrestigePlaza(); break;
                                            case Act::HelpContinue: ap.GM->TLT->ClickPlazaAutoReincStop(); break;
                                          }
                                          ap.Write();
                                        }),
                     platform::WeakCall(this, [](AutoPrestige& ap) {
                       ap.MaxInputs = ap.part_->Fields();
                       ap.UpdatedFields();
                     }));
}

// A change while the tab is closed (the reincarnation closes the window) reaches the screen when it shows.
void AutoPrestige::Update(float /*deltaTime*/) {
  if (unwritten_ && wired_ && GM->OCF->Shown(TabObject::PlazaFeature)) Write();
}

void AutoPrestige::Write() {
  if (!part_) return;
  unwritten_ = !GM->OCF->Shown(TabObject::PlazaFeature);
  if (unwritten_) return;
  PlazaPanel::AutoDisplay d;
  d.shown = PanelShown;
  d.switches = SwitchImagesOn;
  d.help = GM->TLT->Display.PlazaAutoDescriptionText;
  part_->Write(d);
}

std::int32_t& AutoPrestige::Max(PlazaId id) { return this->*kMaxima[static_cast<std::size_t>(id)]; }
std::int32_t AutoPrestige::Max(PlazaId id) const { return this->*kMaxima[static_cast<std::size_t>(id)]; }

bool AutoPrestige::Running() const {
  const std::int32_t ch = GM->AC->CurrentChallenge;
  return ch != challenges::kLearnToWalkAgain && ch != challenges::kHardestChallengeEver;
}

// ---- in play ----------------------------------------------------------------------------------------------------

void AutoPrestige::AutoBuild() {
  if (!wired_ || !Running()) return;  // the tick is not counted either
  AutoPlazaTime = cs::WrapAdd(AutoPlazaTime, 1);
  if (AutoPlazaTime < cs::WrapSub(6, GM->SS->PlazaAuto)) return;
  // Kept counting, so the first tick after the first completion acts at once.
  if (GM->AC->Challenge12Completion < 1) return;
  if (AutoPlazaOn != 1) {
    AutoPlazaTime = 0;
    return;
  }
  for (const PlazaInfo& info : PlazaTable()) {
    const std::int32_t max = Max(info.id);
    if (max == kNoLimit || PT->Level(info.id) < max) PT->Buy(info.id);
  }
  if (AutoPrestigeOn == 1 && CycleComplete()) {
    PP->PrestigeConfirmationCount = 10;  // so the one confirmation prestiges at once
    PP->ClickYes();
  }
  AutoPlazaTime = 0;
}

bool AutoPrestige::CycleComplete() const {
  for (int k = 0; k < kPlazaSaveCount; ++k) {
    const auto id = static_cast<PlazaId>(k);
    const double level = PT->Level(id);
    // A maximum of −1 or 0 always passes.
    if (!(level >= kPrestigeFloor[static_cast<std::size_t>(k)]) || !(level >= Max(id))) return false;
  }
  return true;
}

// ---- the time away -----------------------------------------------------------------------------------------

double AutoPrestige::CycleSeconds(double actions) const {
  return static_cast<double>(cs::WrapSub(6, GM->SS->PlazaAuto)) * 0.5 * actions;
}

std::optional<AutoPrestige::Cycle> AutoPrestige::OfflineCycle() const {
  Cycle c;
  c.actions = kShortestCycle;
  for (int k = 0; k < kPlazaSaveCount; ++k) {
    const auto id = static_cast<PlazaId>(k);
    const std::int32_t m = Max(id);
    if (!(m == kNoLimit || m >= kOfflineFloor[static_cast<std::size_t>(k)])) return std::nullopt;
    // In doubles: a maximum near the 32-bit end plus its offset must not wrap.
    if (m != kNoLimit) c.actions = std::max(c.actions, static_cast<double>(m) + InfoOf(id).cycleOffset);
  }
  for (int k = 0; k < kPlazaSaveCount; ++k) {
    const auto id = static_cast<PlazaId>(k);
    const std::int32_t m = Max(id);
    c.levels[static_cast<std::size_t>(k)] = m == kNoLimit ? c.actions - InfoOf(id).cycleOffset : m;
  }
  c.perks = PlazaPrestige::GainAt(c.levels);
  return c;
}

std::optional<std::string> AutoPrestige::OfflineAutoPrestige(double seconds, const BigValue& manaGained) {
  if (!wired_ || seconds == 0 || !Running() || GM->AC->Challenge12Completion <= 0) return std::nullopt;
  if (!(AutoPlazaOn == 1 && AutoPrestigeOn == 1)) return std::nullopt;
  const std::optional<Cycle> cycle = OfflineCycle();
  if (!cycle) return std::nullopt;
  const double h = CycleSeconds(cycle->actions);
  // Shorter than one cycle pays nothing; this also keeps a typed maximum near 2^31 from being summed. A soul-shop
  // level past 5 from a save would make the cycle take no time: no count of cycles follows from that.
  if (!(h > 0) || !(seconds >= h)) return std::nullopt;

  const BigValue r = manaGained / BigValue(seconds);
  const BigValue A =
      vork::Min(GM->ManaLimitBD + GM->NextLifeManaBD - BigValue(kManaCapFloor), GM->CurrentManaBD + GM->NextLifeManaBD);
  const std::array<double, 3> S{PT->LowestStock(1), PT->LowestStock(2), PT->LowestStock(3)};
  if (!(A > BigValue(0))) return std::nullopt;

  // The costs of one cycle from level 0. The sums only grow: once one alone rules out a whole cycle (a stock
  // below its sum, or the mana past what the cap and one cycle's refill cover) no cycle fits, and summing
  // stops there.
  const BigValue manaLimit = A + r * BigValue(h);
  BigValue C(0);
  std::array<double, 3> R{0, 0, 0};
  for (int k = 0; k < kPlazaSaveCount; ++k) {
    const PlazaInfo& info = InfoOf(static_cast<PlazaId>(k));
    const auto kind = static_cast<std::size_t>(info.stock - 1);
    const double levels = cycle->levels[static_cast<std::size_t>(k)];
    for (double L = 0; L < levels; ++L) {
      C += PT->ManaCost(info.curve, L);
      R[kind] += PT->ResCost(info.curve, L);
      if (C > manaLimit || !(R[kind] <= S[kind]) || !std::isfinite(R[kind])) return std::nullopt;
    }
  }

  const BigValue N = vork::Max(BigValue(0), C / BigValue(h) - r) * BigValue(h);
  double n = seconds / h;
  if (N > BigValue(0)) n = MinOf(n, (A / N).ToDouble());
  n = std::floor(MinOf(MinOf(MinOf(n, S[0] / R[0]), S[1] / R[1]), S[2] / R[2]));
  if (!std::isfinite(n)) {
    DebugWindowManager::i()->LogError(PlazaTexts::OfflineMathError(n));
    return std::nullopt;
  }
  if (n <= 0) return std::nullopt;

  for (int kind = 1; kind <= 3; ++kind) {
    const double paid = R[static_cast<std::size_t>(kind - 1)] * n;
    for (double* s : PT->Stocks(kind)) *s -= paid;
  }
  PT->PayMana(BigValue(n) * N);
  const double P = cycle->perks * PP->PerksBonus() * n;
  PP->PlazaPrestigePerks += P;
  PP->PlazaPrestigeTotalPerks += P;
  return PlazaTexts::OfflineReport(n, P, GM->NumberFormat);
}

// ---- the settings window ----------------------------------------------------------------------------------------

void AutoPrestige::Open() {
  if (!wired_ || !(PP->PlazaPrestigeCount > 0)) return;
  GM->TLT->ClickOpenAutoPlaza();
  PanelShown = true;
  PP->ClickNo();  // the prestige's box closes
  for (const PlazaInfo& info : PlazaTable()) MaxInputs[static_cast<std::size_t>(info.id)] = FormatInt(Max(info.id));
  SwitchImagesOn = {AutoPlazaOn != 0, AutoPrestigeOn != 0, AutoPlazaContinue != 0};
  if (part_) part_->SetFields(MaxInputs);
  Write();
}

void AutoPrestige::Close() {
  PanelShown = false;
  Write();
}

void AutoPrestige::UpdatedFields() {
  for (const PlazaInfo& info : PlazaTable()) Max(info.id) = ParseInt(MaxInputs[static_cast<std::size_t>(info.id)]);
}

std::int32_t AutoPrestige::ParseInt(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return 0;
  constexpr std::int64_t kTop = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
  std::int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return 0;
    // Held just past the range while reading, so a long run of digits cannot overflow.
    v = std::min(v * 10 + (c - '0'), kTop);
  }
  if (negative) return static_cast<std::int32_t>(-v);  // −2^31 fits exactly
  return static_cast<std::int32_t>(std::min<std::int64_t>(v, kTop - 1));
}

void AutoPrestige::Toggle(std::int32_t& on, int image) {
  on = on == 1 ? 0 : 1;
  SwitchImagesOn[static_cast<std::size_t>(image)] = on == 1;
  Write();
}

void AutoPrestige::ToggleAutoTown() { Toggle(AutoPlazaOn, 0); }
void AutoPrestige::ToggleAutoPrestige() { Toggle(AutoPrestigeOn, 1); }
void AutoPrestige::ToggleAutoContinue() { Toggle(AutoPlazaContinue, 2); }

void AutoPrestige::ResetForNewLife() {
  if (AutoPlazaContinue == 0) AutoPlazaOn = AutoPrestigeOn = 0;
  Close();
}

}  // namespace vork
