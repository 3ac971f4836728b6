// TributeMain's pages: the exchange, the converter, the mech windows and the openers that switch between them.
// The rules change the fields; the texts come from TributePageTexts.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "economy/TransferRule.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "synergy/TributePageTexts.h"
#include "synergy/TributeShop.h"
#include "synergy/TributeTexts.h"

namespace vork {

using tribute::MechId;
using tribute::Resource;
using tribute::Stage;
namespace ct = content::tribute;
namespace texts = TributePageTexts;

namespace {
// Each resource has mechs at places 1 to 9; the last one gates the next resource.
constexpr int kLastPlace = 9;

std::size_t Index(Resource r) { return static_cast<std::size_t>(r); }
// Stages alternate raw and refined for each resource, so resource 2 has its raw stage at 4 and its
// refined stage at 5.
Stage RawOf(Resource r) { return tribute::StageAt(2 * static_cast<int>(r)); }
Stage RefinedOf(Resource r) { return tribute::StageAt(2 * static_cast<int>(r) + 1); }
}  // namespace

// ---- the exchange ----------------------------------------------------------------------------------------------

double TributeMain::ExchangePrice(int r, int e) {
  // The resource `r` counts from 0 and the energy `e` from 1. Neither is checked here, so
  // ClickExchange and InfoUpdate test the selection before they call this.
  return ct::kExchangePrices[static_cast<std::size_t>(r)][static_cast<std::size_t>(e - 1)];
}

// The old highlight is cleared before the new one is set, so one resource at most stays marked.
// The prices depend on the resource alone and are rewritten here, while the description also needs
// an energy and is left to InfoUpdate.
void TributeMain::ClickResource(Resource r) {
  ResourceSelectedOff();
  CurrentResource = tribute::IndexOf(r);
  ResourceSelected[Index(r)] = true;
  for (int e = 1; e <= ct::kEnergies; ++e) {
    PriceTexts[static_cast<std::size_t>(e - 1)] = texts::Price(ExchangePrice(static_cast<int>(r), e), GM->NumberFormat);
  }
  InfoUpdate();
}

// `energy` counts from 1 and indexes the highlight array directly, so it must be a valid energy.
void TributeMain::ClickEnergy(int energy) {
  EnergySelectedOff();
  CurrentEnergy = energy;
  EnergySelected[static_cast<std::size_t>(energy - 1)] = true;
  InfoUpdate();
}

// A selection of 0 means nothing is chosen. The input and button appear once both selections are
// set, and the range test keeps the price lookup inside its table.
void TributeMain::InfoUpdate() {
  const bool both = CurrentResource != 0 && CurrentEnergy != 0;
  ExchangeInputShown = ExchangeButtonShown = both;
  if (CurrentResource >= 1 && CurrentResource <= 4 && CurrentEnergy >= 1 && CurrentEnergy <= 3) {
    ExchangeDescription = texts::ExchangeInfo(ExchangeInputAmount, ExchangePrice(CurrentResource - 1, CurrentEnergy),
                                              CurrentEnergy, CurrentResource - 1, GM->NumberFormat);
  } else {
    ExchangeDescription = TributeTexts::Fixed("SelectResource");
  }
}

// Every check comes before the first change, so a refused exchange leaves energy, stock and totals
// as they were.
void TributeMain::ClickExchange() {
  if (CurrentResource < 1 || CurrentResource > 4 || CurrentEnergy < 1 || CurrentEnergy > 3) return;
  const double n = ExchangeInputAmount;
  // A negative amount (only a damaged save holds one) would turn the exchange around and pay energy out.
  if (n < 0) return;
  const double cost = n * ExchangePrice(CurrentResource - 1, CurrentEnergy);
  SynergyMain& sym = *GM->SYM;
  double* const energies[] = {&sym.SinEnergyCurrent, &sym.CosEnergyCurrent, &sym.TanEnergyCurrent};
  double& energy = *energies[CurrentEnergy - 1];
  // Written as a negated comparison so that a NaN cost or energy also refuses the exchange, since
  // comparisons with NaN are false.
  if (!(energy >= cost)) return;
  double* const stocks[] = {&ComosCurrent, &RomosCurrent, &AtomosCurrent, &PomosCurrent};
  // The total rises along with the stock but is not lowered when the stock is spent elsewhere on
  // these pages, such as by investing or tiering up.
  double* const totals[] = {&ComosTotal, &RomosTotal, &AtomosTotal, &PomosTotal};
  *stocks[CurrentResource - 1] += n;
  *totals[CurrentResource - 1] += n;
  energy -= cost;
}

// Only a plain run of digits within the 32-bit range reads; "1,0005" or "2e3" leave the amount as it was.
void TributeMain::ChangeInput() {
  if (!ExchangeInputEditing) return;
  const std::string& text = ExchangeInputText;
  if (text.empty()) return;
  // Leading zeros may make the text long; the value stops being read once it leaves the range.
  std::int64_t value = 0;
  // `value` is at most INT32_MAX before each multiplication, so the 64-bit arithmetic cannot
  // overflow however long the text is. "2147483648" is refused at its last digit, and "007" reads
  // as 7.
  for (const char c : text) {
    if (c < '0' || c > '9') return;
    value = value * 10 + (c - '0');
    if (value > INT32_MAX) return;
  }
  ExchangeInputAmount = static_cast<std::int32_t>(value);
  InfoUpdate();
}

// Rewrites the field from the last accepted amount, which discards any typed text that ChangeInput
// refused.
void TributeMain::ExitInput() { ExchangeInputText = FormatInt(ExchangeInputAmount, "N0"); }

void TributeMain::InputUpdated() {
  if (!ExchangeInputEditing) ExitInput();
}

char TributeMain::ValidateInput(std::string_view text, int charIndex, char addedChar) {
  return StringUtils::ValidateInput(text, charIndex, addedChar);
}

void TributeMain::RefreshExchangePage() {
  const int nf = GM->NumberFormat;
  const double stocks[] = {ComosCurrent, RomosCurrent, AtomosCurrent, PomosCurrent};
  for (int r = 0; r < tribute::kResourceCount; ++r) {
    ExchangeStockTexts[static_cast<std::size_t>(r)] =
        texts::Stock(ct::kResourceNames[static_cast<std::size_t>(r)], stocks[r], nf);
  }
  const SynergyMain& sym = *GM->SYM;
  const double energies[] = {sym.SinEnergyCurrent, sym.CosEnergyCurrent, sym.TanEnergyCurrent};
  for (int e = 0; e < ct::kEnergies; ++e) {
    ExchangeEnergyTexts[static_cast<std::size_t>(e)] =
        texts::Stock(ct::kEnergyNames[static_cast<std::size_t>(e)], energies[e], nf);
  }
  // ChangeInput accepts a typed 0, so the minimum of 1 is enforced here, on the page's refresh. A
  // negative amount is raised to 1 as well.
  if (ExchangeInputAmount < 1) {
    ExchangeInputAmount = 1;
    ExitInput();  // "1", also while the player is editing
  }
}

// ---- the converter ---------------------------------------------------------------------------------------------

bool TributeMain::ResourceUnlocked(Resource r) const {
  // This has to come first: Comos has no resource before it, and the subtraction below would leave
  // the enum's range.
  if (r == Resource::Comos) return true;
  const auto before = static_cast<Resource>(static_cast<int>(r) - 1);
  return MechLevel(tribute::MechOf(before, kLastPlace)) >= kUnlockLevel;
}

// Selects and writes the text at once, for clicks that need an immediate answer. The fills call
// SelectConverter alone and leave the text to FormatDuePanels.
void TributeMain::ClickConverter(int code) {
  if (code < 1 || code > ct::kConverterPanels) return;
  SelectConverter(code);
  FormatConverterPanel();
}

// Copies the figures the panel needs into `converterPanel_` and marks the text as due without
// writing it. Several fills in one step can therefore select repeatedly and still cost a single
// formatting, which shows the last copy.
void TributeMain::SelectConverter(int code) {
  const ct::ConverterPanel& panel = ct::ConverterPanelOf(code);
  const auto r = static_cast<Resource>(panel.resource);
  CurrentConverter = code;
  ConverterSelectedOff();
  ConverterSelected[static_cast<std::size_t>(code - 1)] = true;
  UpgradeButton = panel.upgrade;
  ConverterValues v;
  v.code = code;
  const bool refined = panel.kind == ct::ConverterKind::RefinedBox || panel.kind == ct::ConverterKind::RefinedTier;
  // The pure amount is what the refined stage puts out, so it is read from that stage's output.
  // Tier, level and bonus do not matter for this panel and keep their defaults.
  if (panel.kind == ct::ConverterKind::PureBox) {
    v.amount = this->*tribute::StageOf(RefinedOf(r)).output;
  } else {
    const Stage s = refined ? RefinedOf(r) : RawOf(r);
    const tribute::StageRow& row = tribute::StageOf(s);
    v.amount = this->*row.invested;
    v.tier = this->*row.tier;
    v.level = this->*row.level;
    // Only the box panels state an output, so the tier panels skip the bonus.
    if (!panel.upgrade) v.bonus = OutputBonus(s);
  }
  converterPanel_ = v;
  converterPanelDue_ = true;
}

void TributeMain::FormatConverterPanel() {
  // Cleared before the early return, so an empty selection does not stay due. Code 0 is the empty
  // copy that Open leaves behind, and its texts are not touched.
  converterPanelDue_ = false;
  const ConverterValues& v = converterPanel_;
  if (v.code == 0) return;
  const ct::ConverterPanel& panel = ct::ConverterPanelOf(v.code);
  const auto r = static_cast<Resource>(panel.resource);
  const int nf = GM->NumberFormat;
  ConverterTitleText = std::string(panel.title);
  switch (panel.kind) {
    case ct::ConverterKind::RawBox:
    case ct::ConverterKind::RefinedBox: {
      const tribute::StageRow& row =
          tribute::StageOf(panel.kind == ct::ConverterKind::RawBox ? RawOf(r) : RefinedOf(r));
      // Each tenfold of the amount multiplies the output by `outputBase`. With a base of 5 an
      // amount of 1,000 gives 5^3 = 125, and tier 1 raises that to 137.5. An amount of 0 makes the
      // logarithm minus infinity, which gives 0 for a base above 1.
      const double g =
          std::pow(row.outputBase, std::log10(v.amount)) * std::pow(1.1, v.tier) * std::pow(1.025, v.level);
      // Experience follows the amount alone; tier and level do not raise it.
      const double e = std::pow(row.expBase, std::log10(v.amount));
      ConverterInfoBonusText = texts::ConverterBox(panel, v.amount, g * v.bonus, g, e, nf);
      break;
    }
    case ct::ConverterKind::PureBox:
      ConverterInfoBonusText = texts::ConverterPure(tribute::kResourceNames[Index(r)], v.amount, nf);
      break;
    case ct::ConverterKind::RawTier:
    case ct::ConverterKind::RefinedTier: {
      // The cost grows fivefold per tier: at tier 3 it is 1,250 for raw and 62,500 for refined.
      // ClickTieringUp charges by the same formula, so the two must change together or the panel
      // will state a wrong price.
      const double base = panel.kind == ct::ConverterKind::RawTier ? 10 : 500;
      ConverterInfoBonusText = texts::ConverterTier(panel, v.tier, v.level, std::pow(5, v.tier) * base, nf);
      UpgradeButtonText = TributeTexts::Fixed("TierUp");
      break;
    }
  }
}

// Moves stock into the raw stage, with the size of the move governed by GM->ManaInputBD().
// RemoveRaw is the same call with source and destination swapped.
void TributeMain::AddRaw(Resource r) {
  const tribute::StageRow& row = tribute::StageOf(RawOf(r));
  double* const stocks[] = {&ComosCurrent, &RomosCurrent, &AtomosCurrent, &PomosCurrent};
  TransferRule::Move(*stocks[Index(r)], this->*row.invested, GM->ManaInputBD());
  // Switches to this resource's raw box whichever panel was selected before, so the new amount is
  // visible at once.
  ClickConverter(ct::ConverterCode(static_cast<int>(r), ct::ConverterKind::RawBox));
}

void TributeMain::RemoveRaw(Resource r) {
  const tribute::StageRow& row = tribute::StageOf(RawOf(r));
  double* const stocks[] = {&ComosCurrent, &RomosCurrent, &AtomosCurrent, &PomosCurrent};
  TransferRule::Move(this->*row.invested, *stocks[Index(r)], GM->ManaInputBD());
  ClickConverter(ct::ConverterCode(static_cast<int>(r), ct::ConverterKind::RawBox));
}

// Works on the selected panel, and only the two tier kinds can be bought; a box panel returns
// without a change.
void TributeMain::ClickTieringUp() {
  if (CurrentConverter < 1 || CurrentConverter > ct::kConverterPanels) return;
  const ct::ConverterPanel& panel = ct::ConverterPanelOf(CurrentConverter);
  const auto r = static_cast<Resource>(panel.resource);
  if (panel.kind == ct::ConverterKind::RawTier) {
    const tribute::StageRow& row = tribute::StageOf(RawOf(r));
    double* const stocks[] = {&ComosCurrent, &RomosCurrent, &AtomosCurrent, &PomosCurrent};
    double& current = *stocks[Index(r)];
    double& invested = this->*row.invested;
    const double c = std::pow(5, this->*row.tier) * 10;
    if (!(current + invested >= c)) return;
    // The free stock pays first and the invested amount covers the rest. At tier 1 the cost is 50,
    // so a stock of 30 with 40 invested ends at 0 and 20. `invested` must be reduced before
    // `current` is zeroed, because the remainder is computed from it.
    if (current >= c) {
      current -= c;
    } else {
      invested -= c - current;
      current = 0;
    }
    this->*row.tier += 1;
  } else if (panel.kind == ct::ConverterKind::RefinedTier) {
    const tribute::StageRow& row = tribute::StageOf(RefinedOf(r));
    double& invested = this->*row.invested;
    const double c = std::pow(5, this->*row.tier) * 500;
    // Unlike the raw tier, this one is paid from the invested amount alone, as refined resources
    // have no separate stock here.
    if (!(invested >= c)) return;
    invested -= c;
    this->*row.tier += 1;
  } else {
    return;
  }
  // Selecting the same panel again takes a fresh copy, so the raised tier and the next cost appear
  // immediately.
  ClickConverter(CurrentConverter);
}

// Sets the bars for all four resources, locked ones included. A raw timer is full at 10 and a
// refined one at 20, so a timer of 5 gives 0.5 and 0.25. Clearing the flag first keeps
// FormatDuePanels from repeating the work.
void TributeMain::ConverterUISlider() {
  convertersSlidersDue_ = false;
  for (int k = 0; k < tribute::kResourceCount; ++k) {
    const auto r = static_cast<Resource>(k);
    const tribute::StageRow& raw = tribute::StageOf(RawOf(r));
    const tribute::StageRow& refined = tribute::StageOf(RefinedOf(r));
    ConverterRow& row = ConverterRows[static_cast<std::size_t>(k)];
    row.rawTimer = this->*raw.timer / 10.0f;
    row.rawExp = static_cast<float>(this->*raw.exp / tribute::StageTarget(RawOf(r), this->*raw.level));
    row.refinedTimer = this->*refined.timer / 20.0f;
    row.refinedExp = static_cast<float>(this->*refined.exp / tribute::StageTarget(RefinedOf(r), this->*refined.level));
  }
}

// The refining fills' end: a level rewrites the stage's selected panel (page shown or not); with the page shown
// a full bar rewrites the selected receiving box and every fill moves the sliders. The sliders and the texts
// are worked out once after the step, from the state the last fill left.
void TributeMain::RefiningFillEnd(Stage s, bool leveled, bool fullBar) {
  const int r = static_cast<int>(tribute::StageOf(s).resource);
  const bool refined = tribute::StageOf(s).refined;
  if (leveled) {
    // Both the tier panel and the box state figures that depend on the level, so either one needs
    // a new copy when it is the one selected.
    const int tierCode = ct::ConverterCode(r, refined ? ct::ConverterKind::RefinedTier : ct::ConverterKind::RawTier);
    const int boxCode = ct::ConverterCode(r, refined ? ct::ConverterKind::RefinedBox : ct::ConverterKind::RawBox);
    if (CurrentConverter == tierCode) {
      SelectConverter(tierCode);
    } else if (CurrentConverter == boxCode) {
      SelectConverter(boxCode);
    }
  }
  if (!ConverterWindow) return;
  // A full raw bar yields refined resource and a full refined bar yields pure, so the panel to
  // renew is the one after the stage that filled.
  const int receiving = ct::ConverterCode(r, refined ? ct::ConverterKind::PureBox : ct::ConverterKind::RefinedBox);
  if (fullBar && CurrentConverter == receiving) SelectConverter(receiving);
  convertersSlidersDue_ = true;
}

void TributeMain::RefreshConverterPage() {
  ConverterUISlider();
  const int nf = GM->NumberFormat;
  int lines = 1;
  // Tested from the last resource down, so the furthest one unlocked sets the number of summary
  // lines.
  if (ResourceUnlocked(Resource::Pomos)) {
    lines = 4;
  } else if (ResourceUnlocked(Resource::Atomos)) {
    lines = 3;
  } else if (ResourceUnlocked(Resource::Romos)) {
    lines = 2;
  }
  const double stocks[] = {ComosCurrent, RomosCurrent, AtomosCurrent, PomosCurrent};
  ConverterSummaryText = texts::Summary(stocks, lines, nf);
  for (int k = 0; k < tribute::kResourceCount; ++k) {
    const auto r = static_cast<Resource>(k);
    // A locked row keeps its old texts; its bars have already been set by ConverterUISlider above.
    if (!ResourceUnlocked(r)) continue;
    const tribute::StageRow& raw = tribute::StageOf(RawOf(r));
    const tribute::StageRow& refined = tribute::StageOf(RefinedOf(r));
    const std::string name(tribute::kResourceNames[Index(r)]);
    ConverterRow& row = ConverterRows[static_cast<std::size_t>(k)];
    row.rawTierLevel = texts::TierLevel(this->*raw.tier, this->*raw.level, nf);
    row.raw = texts::Stock(name, this->*raw.invested, nf);
    row.rawExpText = texts::ExpOfTarget(this->*raw.exp, tribute::StageTarget(RawOf(r), this->*raw.level), nf);
    row.refinedTierLevel = texts::TierLevel(this->*refined.tier, this->*refined.level, nf);
    row.refined = texts::Stock("Ref " + name, this->*refined.invested, nf);
    row.refinedExpText =
        texts::ExpOfTarget(this->*refined.exp, tribute::StageTarget(RefinedOf(r), this->*refined.level), nf);
    row.pure = texts::Stock("Pure " + name, this->*refined.output, nf);
  }
}

// ---- the mechs -------------------------------------------------------------------------------------------------

std::int32_t& TributeMain::CurrentMech(Resource r) {
  // Returned by reference so that callers can both read and assign the selection. It holds a place
  // from 1 to 9, or 0 for none.
  std::int32_t* const selections[] = {&CurrentComosMech, &CurrentRomosMech, &CurrentAtomosMech, &CurrentPomosMech};
  return *selections[Index(r)];
}

void TributeMain::ClickMech(MechId m) {
  SelectMech(m);
  FormatMechPanel(tribute::ResourceOf(m));
}

void TributeMain::SelectMech(MechId m) {
  const Resource r = tribute::ResourceOf(m);
  CurrentMech(r) = tribute::PlaceOf(m);
  // Copies everything the text depends on, including the shared bonus and the total pure output,
  // because later fills may change them before the text is written. The values must stay in the
  // field order of MechValues.
  mechPanels_[Index(r)] = {m,          MechLevel(m), MechQty(m),
                           MechExp(m), MechExpBonus, this->*tribute::StageOf(RefinedOf(r)).outputTotal};
  mechPanelDue_[Index(r)] = true;
}

void TributeMain::FormatMechPanel(Resource r) {
  mechPanelDue_[Index(r)] = false;
  const MechValues& v = mechPanels_[Index(r)];
  const ct::MechPanel& row = ct::kMechPanels[static_cast<std::size_t>(v.mech)];
  const double target = tribute::MechTarget(v.mech, v.level);
  // Experience per second is a tenth of the invested quantity times the bonus: 500 invested with a
  // bonus of 1.2 gives 60. With nothing invested this shows 0, although the time left below still
  // assumes a rate.
  const double rate = v.qty / 10 * v.expBonus;
  // Computed with the bonus the panel saw, as the fill's own rate is.
  const double saved = MechExpBonus;
  // TributeTimeleft reads this member rather than taking a parameter, so the copied bonus stands
  // in for the live one during that single call and is put back right after.
  MechExpBonus = v.expBonus;
  const std::string left = TributeTimeleft(v.qty, v.pureTotal, target, v.exp);
  MechExpBonus = saved;
  MechTitle[Index(r)] = std::string(row.title);
  MechDescription[Index(r)] = texts::MechDescription(row, v.level, rate, v.exp, target, left, GM->NumberFormat);
}

// Experience above the target means the level is due at the next fill (a fill raises one level at most), so
// the time left is 0 rather than a negative span.
std::string TributeMain::TributeTimeleft(double QtyInvested, double TotalQty, double Target, double Current) const {
  // With nothing invested the estimate assumes the whole `TotalQty` were. A total of 200 with a
  // bonus of 1.5 gives 30 per second, so 600 missing experience takes 20 seconds. The minimum of
  // 0.1 on the next line avoids a division by zero when both quantities are 0.
  double rate = QtyInvested > 0 ? QtyInvested * 0.1 * MechExpBonus : TotalQty * 0.1 * MechExpBonus;
  rate = std::max(rate, 0.1);
  const double s = std::max((Target - Current) / rate, 0.0);
  return texts::TimeLeft(s);
}

// Moves pure resource into the mech, and RemoveMech moves it back. Both then select that mech, so
// its panel shows the new quantity and time left.
void TributeMain::AddMech(MechId m) {
  double* const pure[] = {&PureComosCurrent, &PureRomosCurrent, &PureAtomosCurrent, &PurePomosCurrent};
  TransferRule::Move(*pure[Index(tribute::ResourceOf(m))], MechQty(m), GM->ManaInputBD());
  ClickMech(m);
}

void TributeMain::RemoveMech(MechId m) {
  double* const pure[] = {&PureComosCurrent, &PureRomosCurrent, &PureAtomosCurrent, &PurePomosCurrent};
  TransferRule::Move(MechQty(m), *pure[Index(tribute::ResourceOf(m))], GM->ManaInputBD());
  ClickMech(m);
}

// Each mech from place 2 on is locked until the one before it reaches the unlock level. Place 1
// has no predecessor and its lock is not written here.
void TributeMain::MechUnlock(Resource r) {
  for (int place = 2; place <= kLastPlace; ++place) {
    const MechId m = tribute::MechOf(r, place);
    MechLocks[static_cast<std::size_t>(m)] = !(MechLevel(tribute::MechOf(r, place - 1)) >= kUnlockLevel);
  }
}

void TributeMain::TributeUILock() {
  // Starts at 1 because Comos is open from the start.
  for (int k = 1; k < tribute::kResourceCount; ++k) {
    ResourceLocks[static_cast<std::size_t>(k)] = !ResourceUnlocked(static_cast<Resource>(k));
  }
}

void TributeMain::MechSliderUI(Resource r) {
  for (int place = 1; place <= kLastPlace; ++place) {
    const MechId m = tribute::MechOf(r, place);
    // Experience can exceed the target while a level is still due, so the bar is capped at full.
    expSliders_[static_cast<std::size_t>(m)] =
        std::min(static_cast<float>(MechExp(m) / tribute::MechTarget(m, MechLevel(m))), 1.0f);
  }
}

// The mech fills' end: the selected mech's panel follows its fills while its window is open, and level 100
// opens the next mech (places 1 to 8) or the next resource (place 9).
void TributeMain::MechFillEnd(MechId m, bool leveled) {
  const Resource r = tribute::ResourceOf(m);
  // A closed window needs no new copy, since opening a mech page through Open clears its selection
  // anyway.
  if (MechWindow(r) && CurrentMech(r) == tribute::PlaceOf(m)) SelectMech(m);
  // Equality rather than "at least" makes this run at the level that unlocks and not at each level
  // after it. Rounding absorbs small drift in a level held as a double.
  if (leveled && cs::Round(MechLevel(m)) == kUnlockLevel) {
    if (tribute::PlaceOf(m) < kLastPlace) {
      MechUnlock(r);
    } else {
      TributeUILock();
    }
  }
}

void TributeMain::RefreshMechPage(Resource r) {
  const int nf = GM->NumberFormat;
  MechStockTexts[Index(r)] = texts::Stock("Pure " + std::string(tribute::kResourceNames[Index(r)]),
                                          this->*tribute::StageOf(RefinedOf(r)).output, nf);
  // All nine rows are rewritten, locked ones included, from the live values rather than from the
  // copies behind the panels.
  for (int place = 1; place <= kLastPlace; ++place) {
    const MechId m = tribute::MechOf(r, place);
    MechRowTexts& row = MechRows[static_cast<std::size_t>(m)];
    row.level = StringUtils::ToShortString(MechLevel(m), 6, 2, nf);
    row.qty = StringUtils::ToShortString(MechQty(m), 6, 2, nf);
    row.bonus = texts::RowBonus(ct::kMechPanels[static_cast<std::size_t>(m)].f, MechLevel(m), nf);
  }
}

// Does the work that the fills only marked, and should run after a step's last fill so the texts
// show its final state. Each called method clears its own flag, so a second call with nothing new
// does nothing.
void TributeMain::FormatDuePanels() {
  if (convertersSlidersDue_) ConverterUISlider();
  if (converterPanelDue_) FormatConverterPanel();
  for (int k = 0; k < tribute::kResourceCount; ++k) {
    if (mechPanelDue_[static_cast<std::size_t>(k)]) FormatMechPanel(static_cast<Resource>(k));
  }
}

// ---- the openers -----------------------------------------------------------------------------------------------

void TributeMain::OpenCloseInfo() {
  // Returns the pages to an unselected state. The selections and highlights are cleared separately
  // because the numbers drive the logic and the flags drive the display.
  CurrentEnergy = 0;
  CurrentResource = 0;
  CurrentConverter = 0;
  CurrentComosMech = 0;
  ExchangeInputShown = ExchangeButtonShown = ExchangeMaxButtonShown = false;
  TributeUILock();
  ResourceSelectedOff();
  EnergySelectedOff();
  ConverterSelectedOff();
  OpenExchange();
  ExchangeDescription = TributeTexts::Fixed("SelectResource");
  // Prices belong to a chosen resource, so they stay blank until ClickResource fills them again.
  for (std::string& price : PriceTexts) price.clear();
}

// Runs one opener from its table entry: reset the target page's selection, renew the locks, then
// hide and show windows. Adding a page means extending the table and the list of windows below
// together.
void TributeMain::Open(ct::OpenerId id) {
  const ct::Opener& o = ct::OpenerOf(id);
  switch (o.reset) {
    case ct::OpenerReset::None: break;
    case ct::OpenerReset::Converter:
      ConverterTitleText.clear();
      ConverterInfoBonusText = TributeTexts::Fixed("SelectConverter");
      CurrentConverter = 0;
      // Without dropping the flag, the next FormatDuePanels would write the old panel over the
      // prompt just set.
      converterPanelDue_ = false;
      converterPanel_ = {};
      UpgradeButton = false;
      break;
    case ct::OpenerReset::Mech: {
      const auto r = static_cast<Resource>(o.mechResource);
      MechTitle[Index(r)].clear();
      MechDescription[Index(r)] = TributeTexts::Fixed("SelectMech");
      CurrentMech(r) = 0;
      // The old copy stays in `mechPanels_`, but with the flag down it is not formatted until a
      // mech is selected again.
      mechPanelDue_[Index(r)] = false;
      MechUnlock(r);
      break;
    }
    case ct::OpenerReset::Shop: TRS->ResetSelection(); break;
  }
  TributeUILock();
  // Only a mech page needs its experience bars renewed on opening.
  if (o.reset == ct::OpenerReset::Mech) MechSliderUI(static_cast<Resource>(o.mechResource));
  if (o.shopCounters) {
    TRS->PureComosItemsStates();
    TRS->SoulItemsStates();
  }
  // The order is fixed by the masks: bit k of `hides` and `shows` stands for entry k. A `hides`
  // value of 3 closes the exchange and converter windows.
  bool* const pages[] = {&ExchangeWindow,  &ConverterWindow, &ComosMechWindow, &RomosMechWindow, &AtomosMechWindow,
                         &PomosMechWindow, &ShopWindow,      &TSPage1Window,   &TSPage2Window,   &TSPage3Window};
  for (std::size_t k = 0; k < std::size(pages); ++k) {
    if (o.hides & (1u << k)) *pages[k] = false;
  }
  // Showing comes after hiding, so a window named in both masks ends up open, and one named in
  // neither keeps its state.
  for (std::size_t k = 0; k < std::size(pages); ++k) {
    if (o.shows & (1u << k)) *pages[k] = true;
  }
}

}  // namespace vork
