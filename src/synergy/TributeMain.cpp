/*
 * Works off two stored clocks a slice per frame, turning the slices into refined output, mech
 * experience and levels. Update runs the refining slice, then the mech slice, then formats due
 * panels and refreshes the shown page. Fills reach their saved fields through member pointers in
 * the stage and mech tables, so one routine serves all bars and another all mechs. Labels gather
 * in the public fields until WriteTab copies them to display_ and hands that to the binding.
 * SetSceneReferences must run before Start, because both Start and Update return at once while
 * wired_ is false.
 */
#include "synergy/TributeMain.h"

#include <algorithm>
#include <cmath>

#include "adventure/MinionMain.h"
#include "arena/ArenaShop.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "darkness/DarknessMain.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "shops/TrophyMain.h"
#include "synergy/TributePanel.h"
#include "synergy/TributeShop.h"
#include "synergy/TributeTexts.h"
#include "towns/PlazaPrestige.h"
#include "ui/ElementWrites.h"
#include "ui/InputField.h"

namespace vork {

using tribute::MechId;
using tribute::Resource;
using tribute::Stage;

namespace {
constexpr int kBatchPasses = 100;
constexpr float kBatchBarSeconds = 60;     // a bar pass of a 6000 s batch
constexpr double kBatchMechAmount = 3000;  // fiftieths of a second in each pass of a 6000 s batch
constexpr double kMechLongStep = 20;       // seconds
constexpr double kMechLongAmount = 1000;   // fiftieths in 20 s
constexpr double kMechShortAmount = 5;     // fiftieths in 0.1 s
// The mech clock's smallest step is 0.1 taken as a float, slightly above the double 0.1.
constexpr double kMechShortStep = static_cast<double>(0.1f);
// One unit of quantity earns 1/500 experience per fiftieth of a second, so 10 units earn 1 a
// second before the bonus.
constexpr double kMechDivisor = 500;

// Indexed by the Resource value, so the entries must stay in that enum's order.
constexpr std::array<bool TributeMain::*, tribute::kResourceCount> kMechWindows{
    &TributeMain::ComosMechWindow, &TributeMain::RomosMechWindow, &TributeMain::AtomosMechWindow,
    &TributeMain::PomosMechWindow};
}  // namespace

// Saved levels start at 0, so a zero-filled cache would look valid and return a target of 0. No
// level starts at -1, which forces the first computation.
TributeMain::TributeMain() { targetLevel_.fill(-1); }
TributeMain::~TributeMain() = default;

void TributeMain::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  AC = m.Get<AcceptChallenge>();
  OCF = m.Get<OpenCloseFeature>();
  TRS = m.Get<TributeShop>();
  wired_ = true;
}

void TributeMain::Start() {
  if (!wired_) return;
  OpenCloseInfo();
  ExchangeInputAmount = 1;
  ExitInput();  // the field shows "1"
  OCF->Calls.TributeMain.OpenCloseInfo = platform::WeakCall(this, &TributeMain::OpenCloseInfo);
  OCF->Calls.TributeMain.ExitInput = platform::WeakCall(this, &TributeMain::ExitInput);
  BindTab();
}

// ---- the frame clock -------------------------------------------------------------------------------------------

bool TributeMain::ClocksRun() const { return wired_ && Unlocked(AC->Challenge14Completion); }

// The time is only banked here; Update spends it over the following frames. 43200 s on the
// refining clock take seven frames of 6000 s, and the remaining 1200 s go in steps of 100 s.
void TributeMain::AddTimeAway(double seconds) {
  if (!ClocksRun()) return;
  const double away = cs::Round(seconds);
  TributeTime += away;
  TributeTime2 += away;
}

void TributeMain::Update(float deltaTime) {
  if (!wired_) return;
  if (ClocksRun()) {
    TributeTime += static_cast<double>(deltaTime);
    TributeTime2 += static_cast<double>(deltaTime);
    RefiningStep();
    MechStep();
    FormatDuePanels();
  }
  // Outside the clock test, so an open page is refreshed even when the clocks stand still.
  if (PanelShown()) RefreshShownPage();
}

// At most one branch runs per call and the remainder stays on the clock: 250 s give two 100 s
// passes on successive frames, then passes of 1 s.
void TributeMain::RefiningStep() {
  if (TributeTime >= kBatchSeconds) {
    TributeTime -= kBatchSeconds;
    // BarFill raises at most one level per call, so a hundred short passes can give a hundred
    // levels where one 6000 s pass could give one. Later passes also use the levels and invested
    // amounts the earlier ones left.
    for (int k = 0; k < kBatchPasses; ++k) BarPass(kBatchBarSeconds);
  } else if (TributeTime >= 100) {
    TributeTime -= 100;
    BarPass(100);
  } else if (TributeTime >= 1) {
    TributeTime -= 1;
    BarPass(1);
  }
}

// Each branch refreshes MechExpBonus before its fills, which read the field and not the sources. A
// batch therefore uses one multiplier throughout its 100 passes.
void TributeMain::MechStep() {
  if (TributeTime2 >= kBatchSeconds) {
    MechExpBonus = MechExpBonusNow();
    TributeTime2 -= kBatchSeconds;
    for (int k = 0; k < kBatchPasses; ++k) MechPass(kBatchMechAmount);
  } else if (TributeTime2 >= kMechLongStep) {
    MechExpBonus = MechExpBonusNow();
    TributeTime2 -= kMechLongStep;
    MechPass(kMechLongAmount);
  } else if (TributeTime2 >= kMechShortStep) {
    MechExpBonus = MechExpBonusNow();
    TributeTime2 -= kMechShortStep;
    MechPass(kMechShortAmount);
  }
}

// The invested amount is tested just before each fill, so a raw bar's first refined resource lets the refined
// stage fill in the same pass.
void TributeMain::BarPass(float seconds) {
  for (int k = 0; k < tribute::kStageCount; ++k) {
    const Stage s = tribute::StageAt(k);
    if (this->*tribute::StageOf(s).invested > 0) BarFill(s, seconds);
  }
}

void TributeMain::MechPass(double offline) {
  for (int k = 0; k < tribute::kMechCount; ++k) {
    const MechId m = tribute::MechAt(k);
    if (MechQty(m) > 0) MechBarFill(m, offline);
  }
}

// Separate sources multiply, but the 30 and 70 trophy terms add inside one factor: with both at 1
// it is 1 + 0.3 + 0.7 = 2.
double TributeMain::MechExpBonusNow() const {
  const MinionMain& pm = *GM->PM;
  const TrophyMain& tm = *GM->TM;
  return (1 + 0.25 * TRS->SoulMechExpBonus) * (1 + 0.01 * pm.PullSynV2MechExp) * (1 + 0.02 * GM->AS->ATMechExpBonus) *
         (1 + 0.3 * tm.SynV2MechExp30Bonus + 0.7 * tm.SynV2MechExp70Bonus) * (1 + 0.02 * GM->PP->SynV2MechExp) *
         (1 + GM->DAM->SynV2AGLevel / 2000);
}

double TributeMain::OutputBonus(Stage s) const {
  const MinionMain& pm = *GM->PM;
  const TrophyMain& tm = *GM->TM;
  const PlazaPrestige& pp = *GM->PP;
  const ArenaShop& as = *GM->AS;
  // The bonus follows what the stage makes, not what it consumes: a raw stage takes the refined
  // bonuses, a refined stage the pure ones.
  if (!tribute::StageOf(s).refined) {
    return (1 + 0.25 * TRS->SoulRefinedBonus) * (1 + 0.01 * pm.PullSynV2Refined) * (1 + 0.02 * as.ATRefinedBonus) *
           (1 + 0.3 * tm.SynV2RefBonus30Bonus + 0.7 * tm.SynV2RefBonus70Bonus) * (1 + 0.02 * pp.SynV2RefinedBonus);
  }
  double B = (1 + 0.25 * TRS->SoulPureBonus) * (1 + 0.01 * pm.PullSynV2Pure) * (1 + 0.02 * as.ATPureBonus) *
             (1 + 0.3 * tm.SynV2PureBonus30Bonus + 0.7 * tm.SynV2PureBonus70Bonus) * (1 + 0.02 * pp.SynV2PureBonus);
  if (s == Stage::ComosRefined) B *= 1 + 0.02 * pp.SynV2PureComosBonus;
  return B;
}

// ---- the refining bars -----------------------------------------------------------------------------------------

void TributeMain::BarFill(Stage s, float seconds) {
  const tribute::StageRow& row = tribute::StageOf(s);
  float& timer = this->*row.timer;
  timer += seconds;  // single precision, as the bar has always counted
  const double t = static_cast<double>(timer);
  // The rounded time decides whether the bar is full, but the payout uses the exact time: 9.6 s
  // fill a 10 s bar and pay for 9.6 s.
  const bool full = cs::Round(t) >= row.length;
  bool leveled = false;
  if (full) {
    const double invested = this->*row.invested;
    // Time beyond the bar's length is paid here in proportion, which is why the timer can be set
    // to 0 below without losing it.
    const double bars = t * row.timeFactor;
    // Each tenfold of invested multiplies the output by outputBase: with a base of 2, 1000
    // invested gives 2^3 = 8. The amount must be above 0 for the logarithm, which BarPass checks
    // before calling.
    const double o = std::pow(row.outputBase, std::log10(invested)) * std::pow(1.1, this->*row.tier) *
                     std::pow(1.025, this->*row.level) * bars * OutputBonus(s);
    this->*row.output += o;
    this->*row.outputTotal += o;
    double& exp = this->*row.exp;
    // Experience depends on the invested amount and time alone; tier, level and bonuses do not
    // speed it up.
    exp += std::pow(row.expBase, std::log10(invested)) * bars;
    timer = 0;
    const double target = tribute::StageTarget(s, this->*row.level);
    // One level per full bar. With 250 experience against a target of 100, the level rises once
    // and 150 stay for the next full bar, even if they already cover the next target.
    if (exp >= target) {
      exp -= target;
      this->*row.level += 1;
      leveled = true;
    }
  }
  // Runs on every fill, including those that only advance the timer, and after all amounts are
  // final.
  RefiningFillEnd(s, leveled, full);
}

// ---- the mech fills --------------------------------------------------------------------------------------------

bool& TributeMain::MechWindow(Resource r) { return this->*kMechWindows[static_cast<std::size_t>(r)]; }
bool TributeMain::MechWindow(Resource r) const { return this->*kMechWindows[static_cast<std::size_t>(r)]; }

// Comparing the stored level makes the cache correct itself: a level changed from anywhere, not
// just by a fill, causes a new computation.
double TributeMain::CachedMechTarget(MechId m) {
  const auto i = static_cast<std::size_t>(m);
  const double level = MechLevel(m);
  if (targetLevel_[i] != level) {
    target_[i] = tribute::MechTarget(m, level);
    targetLevel_[i] = level;
  }
  return target_[i];
}

void TributeMain::MechBarFill(MechId m, double offline) {
  double& E = MechExp(m);
  const double Q = MechQty(m);
  double& L = MechLevel(m);
  const double target = CachedMechTarget(m);
  const bool open = MechWindow(tribute::ResourceOf(m));
  float& slider = expSliders_[static_cast<std::size_t>(m)];
  // With Q 1000, a bonus of 2 and a short step of 5 this adds 1000 / 500 * 2 * 5 = 20.
  E += Q / kMechDivisor * MechExpBonus * offline;
  if (open && AntiFlickering == 0) {
    slider = std::min(static_cast<float>(E / target), 1.0f);
    // Once a single fiftieth earns a tenth of the target before the bonus, the flag stops slider
    // writes. For a target of 1000 that is Q 50000. The flag is shared, so one fast mech holds the
    // other sliders too until a level-up in an open window.
    if (Q / kMechDivisor >= target / 10) AntiFlickering = 1;
  }
  bool leveled = false;
  // The rounded value is tested but the exact one is reduced, so 99.6 against 100 levels up and
  // leaves -0.4. Surplus beyond one target waits for the next fill.
  if (cs::Round(E) >= target) {
    E -= target;
    L += 1;
    leveled = true;
    if (open) {
      // A level-up under the flag clears it and leaves the slider where it stood, so a fast mech's
      // bar stays near full instead of dropping to 0 at every level.
      if (AntiFlickering == 1) {
        AntiFlickering = 0;
      } else {
        slider = 0;
      }
    }
  }
  MechFillEnd(m, leveled);
}

// ---- the window ------------------------------------------------------------------------------------------------

bool TributeMain::PanelShown() const { return wired_ && OCF->Shown(TabObject::TributeFeature); }

// One page is refreshed per call, in the order exchange, converter, mechs, shop. WriteTab comes
// last so that it copies the labels just written.
void TributeMain::RefreshShownPage() {
  if (ExchangeWindow) {
    RefreshExchangePage();
  } else if (ConverterWindow) {
    RefreshConverterPage();
  } else if (ComosMechWindow || RomosMechWindow || AtomosMechWindow || PomosMechWindow) {
    for (int k = 0; k < tribute::kResourceCount; ++k) {
      if (MechWindow(static_cast<Resource>(k))) {
        RefreshMechPage(static_cast<Resource>(k));
        break;
      }
    }
  } else if (ShopWindow) {
    RefreshShopPage();
  }
  WriteTab();
}

void TributeMain::RefreshShopPage() {
  CurrentResourceText = TributeTexts::Stock(PureComosCurrent, GM->CurrentSoul(), GM->NumberFormat);
}

void TributeMain::BindTab() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen binding_ stays null; the clocks still run and WriteTab skips the final write.
  if (s == nullptr) return;
  binding_ = std::make_unique<TributePanel::Binding>(s->TabBinder(TributePanel::kFeature));
  binding_->SetHandlers(
      platform::WeakCall(this, [](TributeMain& tm, TributePanel::Action action, int item) { tm.Act(action, item); }));
  auto* field = ui::As<ui::InputField>(binding_->ExchangeInput());
  if (field == nullptr) return;
  field->onValidateInput = [](const std::string& text, int at, char c) { return ValidateInput(text, at, c); };
  field->onValueChanged = platform::WeakCall(this, [field](TributeMain& tm, const std::string& text) {
    // The text and the focus state must be stored first, since ChangeInput and InputUpdated work
    // from these fields.
    tm.ExchangeInputText = text;
    tm.ExchangeInputEditing = field->IsFocused();
    tm.ChangeInput();
    tm.InputUpdated();  // a text set while the field is not edited is rewritten as the amount
  });
  field->onEndEdit = platform::WeakCall(this, [](TributeMain& tm, const std::string& /*text*/) {
    // Cleared before ExitInput so the field no longer counts as being edited when the amount is
    // written back.
    tm.ExchangeInputEditing = false;
    tm.ExitInput();
  });
}

// The meaning of item depends on the action: a resource index from 0, an energy from 1 to 3, a
// converter code from 1 to 20 or a mech index. Some actions ignore it.
void TributeMain::Act(TributePanel::Action action, int item) {
  using A = TributePanel::Action;
  switch (action) {
    case A::ShopPage1: OpenTributeShop(); break;
    case A::ShopPage2: OpenTributeShopPage2(); break;
    case A::ShopPage3: OpenTributeShopPage3(); break;
    case A::SelectItem: TRS->Select(item); break;
    case A::Purchase: TRS->ClickPurchase(); break;
    case A::Page: Open(static_cast<content::tribute::OpenerId>(item)); break;
    case A::Resource: ClickResource(static_cast<Resource>(item)); break;
    case A::Energy: ClickEnergy(item); break;
    case A::Exchange: ClickExchange(); break;
    case A::Converter: ClickConverter(item); break;
    case A::AddRaw: AddRaw(static_cast<Resource>(item)); break;
    case A::RemoveRaw: RemoveRaw(static_cast<Resource>(item)); break;
    case A::TierUp: ClickTieringUp(); break;
    case A::Mech: ClickMech(tribute::MechAt(item)); break;
    case A::AddMech: AddMech(tribute::MechAt(item)); break;
    case A::RemoveMech: RemoveMech(tribute::MechAt(item)); break;
  }
  // Shows the result of a click at once instead of at the next Update.
  if (PanelShown()) WriteTab();
}

// Only the shown page's labels are copied: the others keep what they showed until their page shows again.
void TributeMain::WriteTab() {
  TributeDisplay& d = display_;
  d.pages = {ExchangeWindow,   ConverterWindow, ComosMechWindow, RomosMechWindow,
             AtomosMechWindow, PomosMechWindow, ShopWindow};
  d.resourceLocks = ResourceLocks;
  if (ExchangeWindow) {
    d.resourceMarks = ResourceSelected;
    d.energyMarks = EnergySelected;
    d.prices = PriceTexts;
    d.energies = ExchangeEnergyTexts;
    d.stocks = ExchangeStockTexts;
    d.exchangeDescription = ExchangeDescription;
    d.exchangeInput = ExchangeInputText;
    d.exchangeInputShown = ExchangeInputShown;
    d.exchangeButtonShown = ExchangeButtonShown;
  }
  if (ConverterWindow) {
    d.converterTitle = ConverterTitleText;
    d.converterInfo = ConverterInfoBonusText;
    d.upgradeCaption = UpgradeButtonText.empty() ? TributeTexts::Fixed("TierUp") : UpgradeButtonText;
    d.summary = ConverterSummaryText;
    d.upgradeShown = UpgradeButton;
    d.converterMarks = ConverterSelected;
    d.converterRows = ConverterRows;
  }
  // Reset first, so the value stays -1 unless the loop finds a mech window to show.
  d.mechResource = -1;
  for (int k = 0; k < tribute::kResourceCount; ++k) {
    const auto r = static_cast<Resource>(k);
    // Exchange and converter take precedence over mech windows, matching RefreshShownPage.
    if (!MechWindow(r) || ExchangeWindow || ConverterWindow) continue;
    d.mechResource = k;
    const auto i = static_cast<std::size_t>(k);
    d.mechTitle = MechTitle[i];
    d.mechDescription = MechDescription[i];
    d.mechStock = MechStockTexts[i];
    for (int place = 1; place <= tribute::kMechsPerResource; ++place) {
      // Places count from 1 within a resource, while the display rows count from 0 and MechRows is
      // indexed by mech across all resources.
      const MechId m = tribute::MechOf(r, place);
      const auto p = static_cast<std::size_t>(place - 1);
      d.mechRows[p] = MechRows[static_cast<std::size_t>(m)];
      d.mechSliders[p] = ExpSlider(m);
      d.mechLocks[p] = MechLocked(m);
    }
    break;
  }
  d.shopWindow = ShopWindow;
  if (ShopWindow) {
    const TributeShop::Labels& t = TRS->Texts;
    d.shopPages = {TSPage1Window, TSPage2Window, TSPage3Window};
    d.stock = CurrentResourceText;
    d.title = t.MainTitleText;
    d.description = t.DescriptionText;
    d.purchaseCaption = t.PurchaseButtonText;
    d.purchaseShown = t.PurchaseButtonShown;
    d.counters = t.BoughtTexts;
  }
  // display_ is filled even without a binding, so Display() still returns current values.
  if (binding_) binding_->Write(d);
}

}  // namespace vork
