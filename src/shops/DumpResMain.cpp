/*
 * Runs the trade of game resources for Dump Tokens and of tokens for bonuses that compound by 2% a
 * level, plus the reset that turns part of those bonuses into permanent ones. Table rows hold
 * member pointers to their level, price and bonus fields, so one piece of code serves every row.
 * Clicks change the state and the Display struct, and Update passes Display to the panel while the
 * tab is open. The stored resource prices are for the quantity in QtyInputAmount, so a change of
 * quantity must be followed by GetCost.
 */
#include "shops/DumpResMain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "adventure/FoodProd.h"
#include "adventure/MinionMain.h"
#include "adventure/WorldRaidReward.h"
#include "arena/ArenaShop.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "crafting/Gathering.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/Services.h"
#include "platform/WeakCall.h"
#include "shops/DumpPanel.h"
#include "shops/TrophyMain.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeShop.h"
#include "towns/PlazaPrestige.h"

namespace vork {
namespace {

// Held in 64 bits so that sums are compared with the limit before they are narrowed.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr double kPerLevel = 1.02;
// Greater than any 32-bit token count, so a bonus with this price is never affordable, and
// BuyBonus also refuses it through Fits.
constexpr std::int64_t kNoPrice = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLargestFactor = 3037000499;  // its square still fits in 64 bits
constexpr const char* kNoSelection = "Click a resource or bonus\nfor more info";
constexpr const char* kOffDefName = "Offense & Defense";

// A sum of 32-bit counts that must stay a 32-bit count.
bool Fits(std::int64_t v) { return v >= 0 && v <= kInt32Max; }

std::string Short(double v, int numberFormat) { return StringUtils::ToShortString(v, 9, 3, numberFormat); }

std::string Red(const std::string& title) { return "<color=#FF3F39>" + title + "</color>"; }

// Number 0 stands for no selection and is neither a resource nor a bonus.
bool IsResource(int purchase) { return purchase >= 1 && purchase < kFirstDumpBonus; }
bool IsBonus(int purchase) { return purchase >= kFirstDumpBonus && purchase < kFirstDumpBonus + kDumpBonusCount; }

}  // namespace

void DumpResMain::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  OCF = m.Get<OpenCloseFeature>();
  FP = m.Get<FoodProd>();
  GA = m.Get<Gathering>();
  SYM = m.Get<SynergyMain>();
  PP = m.Get<PlazaPrestige>();
  MM = m.Get<MinionMain>();
  AS = m.Get<ArenaShop>();
  TRS = m.Get<TributeShop>();
  TM = m.Get<TrophyMain>();
  WRR = m.Get<WorldRaidReward>();
  // All or nothing: a single missing manager leaves the feature unwired. Stock and Take use their
  // managers without null checks, so they may only be reached once this flag has been tested, as
  // WindowShown and ClickDRPurchase do.
  wired_ = GM != nullptr && OCF != nullptr && FP != nullptr && GA != nullptr && SYM != nullptr && PP != nullptr &&
           MM != nullptr && AS != nullptr && TRS != nullptr && TM != nullptr && WRR != nullptr;
}

// The defaults are set before the wiring test, so an unwired object still holds consistent values.
// The factors start at 1, which means a bonus of 0%.
void DumpResMain::Start() {
  DumpToken = 0;
  for (const DumpResourceRow& r : DumpResources()) {
    this->*r.level = 0;
    this->*r.price = r.startPrice;
  }
  for (const DumpBonusRow& b : DumpBonuses()) {
    this->*b.level = 0;
    this->*b.cost = b.startCost();
    this->*b.bonus = 1;
    this->*b.ascend = 1;
  }
  OffDefDumpBonus = OffDefDumpBonusAscend = 1;
  TotalDumpLevel = 0;
  DumpResetTimer = kResetCycle;
  QtyInputAmount = 1;
  QtyFieldText = "1";
  CurrentPurchase = 0;
  BuyMax = 0;
  GetBonusesFormat();
  if (!wired_) return;
  OCF->Calls.DumpResMain.OpenCloseInfo = platform::WeakCall(this, &DumpResMain::OpenCloseInfo);
  OCF->Calls.DumpResMain.ExitInput = platform::WeakCall(this, &DumpResMain::ExitInput);
  OCF->Calls.DumpResMain.HideBonusListAndResetWindows = platform::WeakCall(this, [](DumpResMain& d) {
    d.Display.BonusListShown = false;
    d.Display.ResetShown = false;
  });
  WRR->Calls.BossLittleReset = platform::WeakCall(this, &DumpResMain::BossLittleReset);
  OpenCloseInfo();
  TryBind();
}

void DumpResMain::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen binding_ stays null, and for that reason each later use tests it first.
  if (s == nullptr) return;
  binding_ = std::make_shared<DumpPanel::Binding>(s->TabBinder("DumpDumpFeature"));
  DumpPanel::Handlers h;
  h.select = platform::WeakCall(this, &DumpResMain::Select);
  h.purchase = platform::WeakCall(this, [](DumpResMain& d) { d.ClickDRPurchase(); });
  h.buyMax = platform::WeakCall(this, &DumpResMain::ClickDRBuyMax);
  h.bonusList = platform::WeakCall(this, &DumpResMain::OpenBonusList);
  h.back = platform::WeakCall(this, &DumpResMain::OpenDumpDump);
  h.reset = platform::WeakCall(this, &DumpResMain::OpenReset);
  h.acceptReset = platform::WeakCall(this, &DumpResMain::AcceptReset);
  h.closeReset = platform::WeakCall(this, &DumpResMain::CloseReset);
  h.validate = [](const std::string& text, int at, char c) { return ValidateInput(text, at, c); };
  h.changed = platform::WeakCall(this, &DumpResMain::ChangeInput);
  h.endEdit = platform::WeakCall(this, &DumpResMain::ExitInput);
  binding_->SetHandlers(h);
  // The new field takes over the current quantity text, since Build always puts a "1" in it.
  binding_->ShowQuantity(QtyFieldText);
}

bool DumpResMain::WindowShown() const { return wired_ && OCF->Shown(TabObject::DumpDumpFeature); }

// The windows' texts: nothing is built while the tab is closed.
void DumpResMain::Update(float /*deltaTime*/) {
  if (!WindowShown()) return;
  const int nf = GM->NumberFormat;
  Display.DumpTokenText = "Dump Token : " + Short(DumpToken, nf);
  ResetTimerString = TimeText(DumpResetTimer);
  Display.ResetTimerText = "Next Reset in\n" + ResetTimerString;
  // Typing a 0 is accepted by ChangeInput and lands here on the next update, which puts the
  // quantity back to 1 even while the field has focus.
  if (QtyInputAmount < 1) {
    QtyInputAmount = 1;
    QtyFieldText = "1";
    if (binding_) binding_->ShowQuantity(QtyFieldText);
    GetCost();  // prices worked out for 0 levels are 0 and must not outlive the 0
  }
  InputUpdated();
  // Comes after the quantity has been corrected, so the cost shown belongs to the final quantity.
  if (describeOwed_) Describe();
  if (Display.BonusListShown) {
    std::string current, permanent;
    for (int k = 0; k < kDumpBonusLines; ++k) {
      const std::string name = k < kDumpBonusCount ? DumpBonuses()[static_cast<std::size_t>(k)].listName : kOffDefName;
      // The lead closes the previous line with its percent sign, so the first entry has none and
      // the last one gets its sign after the loop. The entry at kDumpBonusCount is the shared
      // offense and defense bonus, set apart by an empty line.
      const std::string lead = k == 0 ? "" : (k == kDumpBonusCount ? "%\n\n" : "%\n");
      current += lead + name + " +" + BonusStrings[static_cast<std::size_t>(k)];
      permanent += lead + name + " +" + AscendStrings[static_cast<std::size_t>(k)];
    }
    Display.CurrentBonusText = current + "%";
    Display.PermanentBonusText = permanent + "%";
  }
  if (binding_) binding_->Write(Display);
}

// ---- selection and texts ----

void DumpResMain::Select(int purchase) {
  // Any other number leaves the current selection as it is.
  if (!IsResource(purchase) && !IsBonus(purchase)) return;
  CurrentPurchase = purchase;
  const std::string& title = IsResource(purchase)
                                 ? DumpResources()[static_cast<std::size_t>(purchase - 1)].title
                                 : DumpBonuses()[static_cast<std::size_t>(purchase - kFirstDumpBonus)].title;
  Display.MainTitleText = Red(title);
  // A purchase re-selects its row, so the string is renewed here for the new bonus; Describe only
  // reads the stored one.
  if (IsBonus(purchase)) {
    const int k = purchase - kFirstDumpBonus;
    BonusStrings[static_cast<std::size_t>(k)] =
        BonusString(this->*DumpBonuses()[static_cast<std::size_t>(k)].bonus,
                    GM != nullptr ? GM->NumberFormat : StringUtils::DefaultNumberFormat);
  }
  // The description is built when it shows: a max buy re-selects at every step.
  describeOwed_ = true;
  if (WindowShown()) Describe();
}

// Reads stocks through managers that may be null, so call it only after WindowShown has returned
// true. A resource's cost is the price field kept by GetCost, while a bonus's cost is worked out
// here from the current quantity.
void DumpResMain::Describe() {
  describeOwed_ = false;
  const int nf = GM != nullptr ? GM->NumberFormat : StringUtils::DefaultNumberFormat;
  if (IsResource(CurrentPurchase)) {
    const int k = CurrentPurchase - 1;
    const DumpResourceRow& r = DumpResources()[static_cast<std::size_t>(k)];
    const double price = this->*r.price;
    Display.DescriptionText =
        "Get " + Short(Yield(k), nf) + " Dump Token\n\n" + r.stockName + "\n" + Short(Stock(k), nf) +
        (Covers(k, price) ? "\n\n<color=green>Cost\n" : "\n\n<color=red>Cost\n") + Short(price, nf) + "</color>";
  } else if (IsBonus(CurrentPurchase)) {
    const int k = CurrentPurchase - kFirstDumpBonus;
    const std::int64_t p = BonusPrice(k, QtyInputAmount);
    Display.DescriptionText = "Multiply " + DumpBonuses()[static_cast<std::size_t>(k)].descriptionName +
                              " by 2% Per level\n\n" + (DumpToken >= p ? "<color=green>Cost\n" : "<color=red>Cost\n") +
                              Short(static_cast<double>(p), nf) + "</color>\n\nBonus\n" +
                              BonusStrings[static_cast<std::size_t>(k)] + "%";
  }
}

void DumpResMain::OpenCloseInfo() {
  CurrentPurchase = 0;
  describeOwed_ = false;
  Display.MainTitleText.clear();
  Display.DescriptionText = kNoSelection;
}

// The list's back button leads here: it drops the selection and closes both extra windows, which
// leaves the dump window.
void DumpResMain::OpenDumpDump() {
  OpenCloseInfo();
  Display.BonusListShown = false;
  Display.ResetShown = false;
}

void DumpResMain::OpenBonusList() {
  // A purchase renews only the string of the bonus bought, so all of them, the shared and
  // permanent ones included, are rebuilt before the list shows.
  GetBonusesFormat();
  Display.ResetShown = false;
  Display.BonusListShown = true;
}

// The share is written once, on opening. AcceptReset works it out afresh, so it applies the value
// of that moment. With no additions the share is 0.02 and the text says 2.0%.
void DumpResMain::OpenReset() {
  Display.ResetBonusText = "By resetting " + FormatDouble(100 * ResetShare(), "N1") +
                           "% of your current bonuses will be retained as permanent bonuses\n\nCurrent bonuses will be "
                           "back to 0 % and all price will be reverted back to default\n\n<color=red>WARNING: DUMP "
                           "TOKEN RESET AS WELL MAKE SURE YOU SPENT THEM ALL</color>";
  Display.ResetShown = true;
}

void DumpResMain::CloseReset() { Display.ResetShown = false; }

// Turns a factor into a percentage without its sign, which callers add: 1.5 gives "50.00". Factors
// above 9.99, about 899%, use the short number format instead.
std::string DumpResMain::BonusString(double factor, int numberFormat) {
  const double percent = (factor - 1) * 100;
  if (factor <= 9.99) return FormatDouble(percent, "N2");
  return StringUtils::ToShortString(percent, 9, 3, numberFormat);
}

void DumpResMain::GetBonusesFormat() {
  const int nf = GM != nullptr ? GM->NumberFormat : StringUtils::DefaultNumberFormat;
  for (int k = 0; k < kDumpBonusCount; ++k) {
    const DumpBonusRow& b = DumpBonuses()[static_cast<std::size_t>(k)];
    BonusStrings[static_cast<std::size_t>(k)] = BonusString(this->*b.bonus, nf);
    AscendStrings[static_cast<std::size_t>(k)] = BonusString(this->*b.ascend, nf);
  }
  // The slot after the last table row belongs to the shared offense and defense bonus, which has
  // no row of its own.
  BonusStrings[kDumpBonusCount] = BonusString(OffDefDumpBonus, nf);
  AscendStrings[kDumpBonusCount] = BonusString(OffDefDumpBonusAscend, nf);
}

// Whole days, then hours, minutes and seconds of what is left, each rounded down.
std::string DumpResMain::TimeText(double seconds) {
  // Negative time counts as 0. For 90061 seconds the parts are 1 day, 1 hour, 1 minute and 1
  // second, shown as "1 Days 1:01:01"; 75 seconds give "01:15".
  const double t = std::max(0.0, seconds);
  const double s = std::floor(std::fmod(t, 60));
  const double m = std::floor(std::fmod(t, 3600) / 60);
  const std::string mmss = FormatDouble(m, "0#") + ":" + FormatDouble(s, "0#");
  if (t >= 86400) {
    return FormatDouble(std::floor(t / 86400), "F0") + " Days " +
           FormatDouble(std::floor(std::fmod(t, 86400) / 3600), "F0") + ":" + mmss;
  }
  if (t >= 3600) return FormatDouble(std::floor(t / 3600), "F0") + ":" + mmss;
  if (t >= 60) return mmss;
  return FormatDouble(std::floor(t), "F0");
}

// ---- the rules ----

double DumpResMain::ResourcePrice(const DumpResourceRow& row, std::int32_t level, std::int32_t q) {
  // Closed form of a geometric series: the sum of the prices of the next q levels. With base 100,
  // growth 1.1, level 0 and q 2 it is 100 * 0.21 / 0.1 = 210, that is 100 + 110. A quantity of 0
  // costs 0, and growth must not be 1, as the divisor would be 0.
  return row.base * std::pow(row.growth, level) * (std::pow(row.growth, q) - 1) / (row.growth - 1);
}

// Tokens for one level, before rounding. The two boosts multiply: a perk of 2 and a pull of 10
// give 1.1 * 1.1 = 1.21 times the row's yield. A missing manager counts as no boost.
double DumpResMain::Yield(int k) const {
  const double perk = PP != nullptr ? PP->DumpBumpToken : 0.0;
  const double pull = MM != nullptr ? MM->PullDBBonus : 0.0;
  return DumpResources()[static_cast<std::size_t>(k)].yield * (1 + 0.05 * perk) * (1 + pull / 100);
}

// Group A: c + (c + 1) + ... + (c + q - 1); group B: c + (c + 2) + ... for q levels. The sum is taken in 64
// bits: in 32 it wraps past a quantity of about 46,000 and a negative price would pay the player.
std::int64_t DumpResMain::BonusPrice(int k, std::int32_t q) const {
  const DumpBonusRow& b = DumpBonuses()[static_cast<std::size_t>(k)];
  const std::int64_t c = this->*b.cost, n = q;
  if (c < 0 || n < 0) return kNoPrice;  // only a damaged save holds either
  if (b.group == DumpGroup::A) {
    // Keeps the products below within 64 bits.
    if (c + n > kLargestFactor) return kNoPrice;
    // The difference of two triangular sums: c 5 and q 3 give (8 * 7 - 5 * 4) / 2 = 18, which is 5
    // + 6 + 7.
    return ((c + n) * (c + n - 1) - c * (c - 1)) / 2;
  }
  // For c 5 and q 3 this is 9 + 15 - 3 = 21, which is 5 + 7 + 9. Two 32-bit factors keep each
  // product under 2^62, so the sum fits.
  return n * n + c * n - n;
}

// The part of each bonus that a reset makes permanent. The sources add up first and the pull bonus
// then scales the sum: an arena value of 10 gives 0.03, and a pull of 50 raises that to 0.045.
double DumpResMain::ResetShare() const {
  const double arena = AS != nullptr ? AS->ATDumpBumpResetBonus : 0.0;
  const double tribute = TRS != nullptr ? TRS->TSDumpBumpReset : 0.0;
  const double t1 = TM != nullptr ? TM->DumpReset1Bonus : 0.0, t3 = TM != nullptr ? TM->DumpReset3Bonus : 0.0;
  const double plaza = PP != nullptr ? PP->DumpBumpBonus : 0.0;
  const double pull = MM != nullptr ? MM->PullDBBonus : 0.0;
  return (0.02 + 0.001 * arena + 0.002 * tribute + 0.01 * t1 + 0.03 * t3 + 0.005 * plaza) * (1 + pull / 100);
}

// Length of the next cycle in seconds. The arena value is in hours and is converted, while the two
// trophy values are subtracted as they stand.
double DumpResMain::ResetCycle() const {
  const double hours = AS != nullptr ? AS->ATDumpBumpResetTimer : 0.0;
  const double t6 = TM != nullptr ? TM->DumpResetTimer6Bonus : 0.0,
               t18 = TM != nullptr ? TM->DumpResetTimer18Bonus : 0.0;
  return kResetCycle - (3600 * hours + t6 + t18);
}

double DumpResMain::Stock(int k) const {
  const auto& r = DumpResources()[static_cast<std::size_t>(k)];
  switch (r.stock) {
    case DumpStock::PetFood: return FP->CurrentPetFood;
    case DumpStock::PetPoint: return FP->CurrentPetPoint;
    case DumpStock::HellMana: return GM->HellMana;
    case DumpStock::HellSpirit: return GM->HellPower;
    case DumpStock::Sin: return SYM->SinEnergyCurrent;
    case DumpStock::Cos: return SYM->CosEnergyCurrent;
    case DumpStock::Tan: return SYM->TanEnergyCurrent;
    default: break;
  }
  // The remaining stocks are gathered goods, numbered from 1 starting at Log. The enumerators from
  // Log on must therefore stay together and in the order of the kinds that Gathering uses; Take
  // repeats the same mapping.
  const int kind = static_cast<int>(r.stock) - static_cast<int>(DumpStock::Log) + 1;
  return std::min(
      {GA->Ressource(Node::Void, kind), GA->Ressource(Node::Astral, kind), GA->Ressource(Node::Divine, kind)});
}

// The smallest node holds the price only when every node does.
bool DumpResMain::Covers(int k, double price) const { return Stock(k) >= price; }

// Subtracts without a check, so Covers must have passed for the same price. Gathered goods lose
// the full price in each of the three nodes, which is why Stock reports the smallest of them.
void DumpResMain::Take(int k, double price) {
  const auto& r = DumpResources()[static_cast<std::size_t>(k)];
  switch (r.stock) {
    case DumpStock::PetFood: FP->CurrentPetFood -= price; return;
    case DumpStock::PetPoint: FP->CurrentPetPoint -= price; return;
    case DumpStock::HellMana: GM->HellMana -= price; return;
    case DumpStock::HellSpirit: GM->HellPower -= price; return;
    case DumpStock::Sin: SYM->SinEnergyCurrent -= price; return;
    case DumpStock::Cos: SYM->CosEnergyCurrent -= price; return;
    case DumpStock::Tan: SYM->TanEnergyCurrent -= price; return;
    default: break;
  }
  const int kind = static_cast<int>(r.stock) - static_cast<int>(DumpStock::Log) + 1;
  for (Node n : {Node::Void, Node::Astral, Node::Divine}) GA->Ressource(n, kind) -= price;
}

// ---- buying ----

bool DumpResMain::ClickDRPurchase() {
  if (platform::ILog* log = wired_ ? services().log : nullptr) log->Info("Purchase Tried");
  const std::int32_t q = QtyInputAmount;
  bool bought = false;
  if (wired_ && q >= 1) {
    // The two ranges do not overlap, so at most one purchase runs; with nothing selected neither
    // does and the click counts as refused.
    if (IsResource(CurrentPurchase)) bought = DumpResource(CurrentPurchase - 1, q);
    if (IsBonus(CurrentPurchase)) bought = BuyBonus(CurrentPurchase - kFirstDumpBonus, q);
  }
  if (bought) {
    // Price, stock and bonus have changed, so the selection is made again to renew its texts.
    Select(CurrentPurchase);
  } else {
    // Any refusal ends a running max buy, whether it came from the timer or from a click on the
    // buy button.
    StopBuyMax();
  }
  return bought;
}

// Sells q levels of a resource for tokens. Every refusal comes before Take, so a refused sale
// changes nothing.
bool DumpResMain::DumpResource(int k, std::int32_t q) {
  const DumpResourceRow& r = DumpResources()[static_cast<std::size_t>(k)];
  const double price = this->*r.price;
  // A price of 0 (a quantity of 0 still in the field) would pay tokens for nothing.
  if (!(price > 0) || !Covers(k, price)) return false;
  // One level's yield is rounded before it is multiplied by the quantity: 2.6 becomes 3, so ten
  // levels pay 30 tokens and not 26.
  const double perLevel = cs::Round(Yield(k));
  // A yield or a level past the 32-bit counts is refused rather than wrapped.
  if (!(perLevel >= 0 && perLevel <= static_cast<double>(kInt32Max))) return false;
  const std::int64_t tokens = static_cast<std::int64_t>(DumpToken) + q * static_cast<std::int64_t>(perLevel);
  const std::int64_t level = static_cast<std::int64_t>(this->*r.level) + q;
  if (!Fits(tokens) || !Fits(level)) return false;
  Take(k, price);
  this->*r.level = static_cast<std::int32_t>(level);
  DumpToken = static_cast<std::int32_t>(tokens);
  // The next purchase of the same quantity starts at the new level, so its price is stored at
  // once.
  this->*r.price = ResourcePrice(r, this->*r.level, q);
  return true;
}

bool DumpResMain::BuyBonus(int k, std::int32_t q) {
  const DumpBonusRow& b = DumpBonuses()[static_cast<std::size_t>(k)];
  // Each level raises the cost by 1 in group A and by 2 in group B, in line with the sums in
  // BonusPrice. In group B a cost of 5 becomes 11 after three levels, the term that follows 5, 7
  // and 9.
  const std::int64_t step = b.group == DumpGroup::A ? 1 : 2;
  const std::int64_t cost = static_cast<std::int64_t>(this->*b.cost) + step * q;
  const std::int64_t level = static_cast<std::int64_t>(this->*b.level) + q;
  const std::int64_t total = static_cast<std::int64_t>(TotalDumpLevel) + q;
  // With the cost field in range the price cannot overflow 64 bits; one that passes 32 bits is never covered.
  if (!Fits(cost) || !Fits(level) || !Fits(total) || this->*b.cost < 1) return false;
  const std::int64_t price = BonusPrice(k, q);
  if (!Fits(price) || DumpToken < price) return false;
  DumpToken = static_cast<std::int32_t>(DumpToken - price);
  this->*b.level = static_cast<std::int32_t>(level);
  // Computed from the level rather than multiplied onto the old factor, so rounding errors do not
  // build up over many small purchases. Level 10 gives 1.02^10, about 1.219 or +21.9%.
  this->*b.bonus = std::pow(kPerLevel, this->*b.level);
  this->*b.cost = static_cast<std::int32_t>(cost);
  TotalDumpLevel = static_cast<std::int32_t>(total);
  // The shared bonus grows with the levels of all bonuses together, whichever one was bought.
  OffDefDumpBonus = std::pow(kPerLevel, TotalDumpLevel);
  return true;
}

// Clears the flag along with the timer; with the flag left set, ClickDRBuyMax would ignore further
// clicks.
void DumpResMain::StopBuyMax() {
  BuyMax = 0;
  CancelInvoke("ClickDRPurchase");
}

// A step each 0.02 s; a frame's due steps run in one call and end at the first refused one.
void DumpResMain::ClickDRBuyMax() {
  // A second click during a max buy must not start another timer.
  if (BuyMax != 0) return;
  BuyMax = 1;
  // The name has to match the one StopBuyMax cancels. Each tick buys the quantity in the field at
  // that moment, and the first refused purchase cancels the timer through StopBuyMax.
  InvokeRepeatingBatched("ClickDRPurchase", 0.02f, 0.02f, [this](std::int64_t ticks) {
    for (std::int64_t n = 0; n < ticks; ++n)
      if (!ClickDRPurchase()) return;
  });
}

// Brings all resource prices in line with the current quantity. Bonus prices are not stored, so
// for them re-selecting is enough to have the description rebuilt.
void DumpResMain::GetCost() {
  for (const DumpResourceRow& r : DumpResources()) this->*r.price = ResourcePrice(r, this->*r.level, QtyInputAmount);
  if (CurrentPurchase != 0) Select(CurrentPurchase);
}

// ---- the quantity field ----

char DumpResMain::ValidateInput(std::string_view text, int charIndex, char addedChar) {
  return StringUtils::ValidateInput(text, charIndex, addedChar);
}

void DumpResMain::ChangeInput(std::string_view text, bool editing) {
  if (!editing) return;  // the game's own writes into the field
  QtyFieldText = std::string(text);
  // An emptied field keeps the last quantity, which ExitInput writes back when editing ends.
  if (text.empty()) return;
  std::int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return;
    v = v * 10 + (c - '0');
    // Tested after each digit, so v cannot overflow 64 bits. Typing 2147483648 is refused and the
    // last accepted quantity stays in force.
    if (v > kInt32Max) return;  // leading zeros keep v at 0, so only the value limits the length
  }
  QtyInputAmount = static_cast<std::int32_t>(v);
  GetCost();
}

// Replaces whatever was typed with the quantity actually in use, so rejected or empty text does
// not stay in the field.
void DumpResMain::ExitInput() {
  QtyFieldText = FormatInt(QtyInputAmount, "N0");
  if (binding_) binding_->ShowQuantity(QtyFieldText);
}

void DumpResMain::InputUpdated() {
  // Rewriting the text during editing would undo what the player is typing.
  if (binding_ && binding_->Editing()) return;
  ExitInput();
}

// ---- the reset ----

void DumpResMain::BankShare(double share) {
  // Only the part above 1 is banked, and it adds to what earlier resets left: a bonus of 1.5 at a
  // share of 0.02 raises the permanent factor by 0.01. The current bonuses are left as they are.
  for (const DumpBonusRow& b : DumpBonuses()) this->*b.ascend += share * (this->*b.bonus - 1);
  OffDefDumpBonusAscend += share * (OffDefDumpBonus - 1);
}

// Does nothing until the countdown has reached 0; the window then stays open.
void DumpResMain::AcceptReset() {
  if (DumpResetTimer > 0) return;
  OpenCloseInfo();
  // A max buy still running would go on spending after the reset.
  StopBuyMax();
  DumpToken = 0;
  // Must run before the loops below, which set the bonuses back to 1 and would leave nothing to
  // bank.
  BankShare(ResetShare());
  for (const DumpResourceRow& r : DumpResources()) {
    this->*r.level = 0;
    // Priced for the quantity still in the field, which the reset does not change.
    this->*r.price = ResourcePrice(r, 0, QtyInputAmount);
  }
  for (const DumpBonusRow& b : DumpBonuses()) {
    this->*b.level = 0;
    this->*b.bonus = 1;
    this->*b.cost = b.startCost();
  }
  OffDefDumpBonus = 1;
  TotalDumpLevel = 0;
  // The bonuses that shorten the cycle are read here, so one gained later counts from the
  // following reset.
  DumpResetTimer = ResetCycle();
  GetBonusesFormat();
  Display.ResetShown = false;
}

// Shortens a running countdown by whole seconds and stops at 0: taking 90 from 60 leaves 0. A
// finished countdown is left alone.
void DumpResMain::TakeTimeAway(double seconds) {
  if (!(DumpResetTimer > 0)) return;
  DumpResetTimer = std::max(0.0, DumpResetTimer - cs::Round(seconds));
}

// Banks a fraction of the normal share and keeps levels, tokens, current bonuses and countdown, so
// the same bonuses can still be banked by the full reset.
void DumpResMain::BossLittleReset() { BankShare(ResetShare() * kLittleResetShare); }

}  // namespace vork
