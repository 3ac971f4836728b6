/*
 * Sells mana upgrades for experience and keeps the shop's labels current. Clicks arrive through
 * the handlers set in TryBind, and a two-second timer repeats the chosen purchase even while the
 * tab is hidden; both reach BuyChoice, which buys a fixed size or a share. A purchase moves the
 * line's bonus, its price and the experience together, then rebuilds the price labels. Update
 * words the figures into Display and hands it to the binding, with textsVersion telling the panel
 * when a text changed.
 */
#include "shops/ExpShop.h"

#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/base/Utils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/BoostAll.h"
#include "economy/BoostMana.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/DailyReward.h"
#include "shops/EventShop.h"
#include "shops/ExpShopPanel.h"
#include "shops/SoulShop.h"

namespace vork {
namespace {

constexpr double kNewGamePrice = 20;
constexpr double kNewGameManaLimit = 1000000;  // the hub's own, which the base text adds the shop's to
constexpr int kSettleSteps = 4;                // the root's estimate is off by a unit at most, but for rounding

// The first value is 1, so it differs from the 0 a fresh display starts with. The counter is
// shared by all shops.
std::uint64_t NextTextsVersion() {
  static std::uint64_t versions = 0;  // the interface runs on the main thread only
  return ++versions;
}

// The figures of a text that shows `v` in number format `nf`.
std::array<double, 3> Shown(const BigValue& v, int nf) {
  const std::array<double, 2> f = ExpFigures(v);
  return {f[0], f[1], static_cast<double>(nf)};
}

}  // namespace

void ExpShop::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  BM = m.Get<BoostMana>();
  BA = m.Get<BoostAll>();
  AC = m.Get<AcceptChallenge>();
  EVS = m.Get<EventShop>();
  DLR = m.Get<DailyReward>();
  OCF = m.Get<OpenCloseFeature>();
  SOS = m.Get<SoulShop>();
  // True only when all eight were found. Update's test of this flag also covers ManaTexts and
  // InfoText, which use the pointers without testing it themselves.
  wired_ = GM != nullptr && BM != nullptr && BA != nullptr && AC != nullptr && EVS != nullptr && DLR != nullptr &&
           OCF != nullptr && SOS != nullptr;
}

void ExpShop::Start() {
  // The prices and bonuses are set before the wiring check, so an unwired shop still holds
  // new-game values. The auto choices are left as they are.
  BuyLimitPriceBD = BuyRefillPriceBD = BuyPowerPriceBD = BigValue(kNewGamePrice);
  ExpManaLimitBD = ExpRefillBonusBD = ExpPowerBonusBD = BigValue(0);
  BuyUniquePriceBD = BigValue(10000);
  ExpUniqueBonusBD = BigValue(100);
  UniqueBought = 0;
  if (!wired_) return;
  InvokeRepeating("ExpAuto", 1.0f, 2.0f, [this] { ExpAuto(); });
  OCF->Calls.ExpShop.ExpShopStates = platform::WeakCall(this, &ExpShop::ExpShopStates);
  OCF->Calls.ExpShop.ExpAutoStates = platform::WeakCall(this, &ExpShop::ExpAutoStates);
  // Without a screen this leaves binding_ empty. The texts are built regardless, and Update skips
  // the write.
  TryBind();
  ExpShopStates();
  ExpAutoStates();
}

void ExpShop::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ = std::make_shared<ExpShopPanel::Binding>(s->TabBinder("ExpShopFeature"));
  ExpShopPanel::Handlers h;
  h.buy = platform::WeakCall(this, &ExpShop::BuyChoice);
  h.autoSwitch = platform::WeakCall(this, &ExpShop::AutoSwitch);
  h.unique = platform::WeakCall(this, &ExpShop::BuyUnique);
  h.manaPage = platform::WeakCall(this, [](ExpShop& es) { es.OCF->ExpShopManaOpening(); });
  h.miscPage = platform::WeakCall(this, [](ExpShop& es) { es.OCF->ExpShopMiscOpening(); });
  binding_->SetHandlers(h);
  binding_->LongPresses(*s, h);
}

// The shop's frame only writes texts: it runs while its tab shows, the mana texts while their page shows.
void ExpShop::Update(float /*deltaTime*/) {
  if (!wired_) return;
  const bool shown = OCF->Shown(TabObject::ExpShopFeature);
  if (shown && !wasShown_) {
    // The tab opens on the mana page.
    if (!OCF->Shown(TabObject::ExpShopMana) && !OCF->Shown(TabObject::ExpShopMisc) &&
        !OCF->Shown(TabObject::ExpShopSpecial) && !OCF->Shown(TabObject::ExpShopSpecial2))
      OCF->ExpShopManaOpening();
    // Purchases rebuild these labels themselves; doing it on opening as well picks up changes made
    // elsewhere, such as another number format.
    ExpShopStates();
    ExpAutoStates();
  }
  // Stored before the early return, so that closing the tab is remembered and the next opening is
  // noticed.
  wasShown_ = shown;
  if (!shown) return;
  const bool mana = OCF->Shown(TabObject::ExpShopMana);
  if (mana)
    ManaTexts();
  else  // the experience stands above every page
    InfoText();
  if (binding_) binding_->Write(Display, mana, OCF->Shown(TabObject::ExpShopMisc));
}

// The first unit costs the stored price and each later one 20 more, which adds 20 (0 + 1 + ... +
// (n - 1)). Ten units at price 20 cost 200 + 900 = 1,100.
BigValue ExpShop::Cost(ExpLine line, const BigValue& n) const {
  const BigValue& price = this->*ExpLineOf(line).price;
  return n * price + BigValue(10) * n * (n - BigValue(1));
}

BigValue ExpShop::Level(ExpLine line) const {
  // Multiplying by 0.001 can land just beside a whole number, so the result is rounded: a bonus of
  // 3,000 is level 3.
  if (line == ExpLine::Limit) return Round(ExpManaLimitBD * BigValue(0.001));
  return this->*ExpLineOf(line).bonus;
}

void ExpShop::BuySize(ExpLine line, int size) {
  if (!wired_ || size < 0 || size >= kExpSizeCount) return;
  const ExpLineRow& row = ExpLineOf(line);
  const BigValue n(ExpSizes()[static_cast<std::size_t>(size)].units);
  const BigValue cost = Cost(line, n);
  if (GM->CurrentExpBD < cost) return;
  this->*row.bonus += n * BigValue(row.perUnit);
  GM->CurrentExpBD -= cost;
  // The stored price becomes that of the next unit: ten units bought from 20 leave 20 + 20 * 10 =
  // 220. The cost was taken above, before this rise.
  this->*row.price += BigValue(kExpUnitStep) * n;
  ExpShopStates();
}

// Works from the level, not the stored price. What the owned units cost by the level rule, plus
// the offer, is turned back into the level it would reach; less the present level, that is the
// estimate. At level 2 with 150 offered: S = 60 + 150 = 210, S / 20 = 10.5, the root is about 4.1,
// so n = 2 at a cost of 20 * (10 - 3) = 140.
ExpCount ExpShop::CountQuery(ExpLine line, double share) const {
  const BigValue L = Level(line);
  const BigValue offered = (wired_ ? GM->CurrentExpBD : BigValue(0)) * BigValue(share);
  const BigValue step(kExpUnitStep);
  const BigValue before = Utils::Triangle(L);
  auto costOf = [&](const BigValue& n) { return step * (Utils::Triangle(L + n) - before); };
  const BigValue S = step * before + offered;
  BigValue n = Floor(Utils::ReverseTriangle(S / step) - L);
  if (!(n > BigValue(0))) n = BigValue(0);
  // Settle the root's estimate on the largest count whose price the share meets (exact at triangular sums).
  for (int k = 0; k < kSettleSteps && n > BigValue(0) && costOf(n) > offered; ++k) n -= BigValue(1);
  // Adds a unit while the next one still fits the offer. The last test stops the loop at numbers
  // so large that adding 1 no longer changes them.
  for (int k = 0; k < kSettleSteps && !(costOf(n + BigValue(1)) > offered) && n + BigValue(1) != n; ++k)
    n += BigValue(1);
  if (costOf(n) > offered) return {BigValue(0), BigValue(0)};  // digits lost at huge levels: buy nothing
  return {n, costOf(n)};
}

void ExpShop::BuyShare(ExpLine line, double share) {
  if (!wired_) return;
  const ExpLineRow& row = ExpLineOf(line);
  const ExpCount q = CountQuery(line, share);
  // When the share affords nothing, count and cost are both 0, and the steps below leave bonus,
  // price and experience unchanged.
  if (GM->CurrentExpBD < q.cost) return;
  this->*row.bonus += q.n * BigValue(row.perUnit);
  this->*row.price += BigValue(kExpUnitStep) * q.n;
  GM->CurrentExpBD -= q.cost;
  ExpShopStates();
}

// ---- unique upgrades and the auto-buy ------------------------------------------------------------------------

BigValue ExpShop::UniquePrice(int k) const {
  BigValue price = BuyUniquePriceBD;
  // For k = 1 the loop does not run and the price is the base, 10,000 in a new game; k = 2
  // multiplies it by 5 to 50,000, and k = 3 by 5 and 6 to 300,000.
  for (int f = 5; f <= k + 3; ++f) price *= BigValue(f);
  return price;
}

void ExpShop::BuyUnique(int k) {
  // Requiring UniqueBought to be k - 1 enforces the order and also rejects an upgrade already
  // bought. The range test keeps the table index k - 1 valid.
  if (!wired_ || k < 1 || k > kUniqueCount || UniqueBought != k - 1) return;
  if (GM->CurrentExpBD < UniquePrice(k)) return;
  ExpUniqueBonusBD += BigValue(ExpUniques()[static_cast<std::size_t>(k - 1)].adds);
  GM->CurrentExpBD -= UniquePrice(k);
  UniqueBought += 1;
  ExpShopStates();
}

void ExpShop::AutoSwitch(ExpLine line, std::int32_t choice) {
  if (!wired_ || choice < 1 || choice > kAutoChoices) return;
  if (SOS->ExpAuto >= 1) {
    std::int32_t& mine = this->*ExpLineOf(line).autoChoice;
    if (mine == choice) {
      mine = 0;
    } else {
      // All three are cleared first because mine refers to one of them; setting it earlier would
      // lose the choice.
      AutoCap = AutoRef = AutoPow = 0;
      mine = choice;
    }
  }
  ExpAutoStates();
}

// A stored 0 matches no c, so the line's markers all go off. No new textsVersion is taken, since
// the panel writes the markers on every call.
void ExpShop::ExpAutoStates() {
  for (int l = 0; l < kExpLineCount; ++l) {
    const std::int32_t choice = this->*ExpLineOf(static_cast<ExpLine>(l)).autoChoice;
    for (int c = 1; c <= kAutoChoices; ++c)
      Display.AutoOn[static_cast<std::size_t>(l)][static_cast<std::size_t>(c - 1)] = choice == c;
  }
}

void ExpShop::BuyChoice(ExpLine line, std::int32_t choice) {
  if (choice < 1 || choice > kAutoChoices) return;
  const ExpChoice& c = ExpChoiceOf(choice);
  // A size below 0 marks the choice as a share, and only then is its share index read.
  if (c.size >= 0)
    BuySize(line, c.size);
  else
    BuyShare(line, ExpShares()[static_cast<std::size_t>(c.share)].share);
}

// A stored choice keeps buying whether or not the soul shop's item is still owned.
void ExpShop::ExpAuto() {
  // Rejects 0, which means no choice, and values outside the table. Only the first valid line is
  // tried: when refill cannot be paid for, power does not get a turn.
  auto valid = [](std::int32_t c) { return c >= 1 && c <= kAutoChoices; };
  if (valid(AutoRef))
    BuyChoice(ExpLine::Refill, AutoRef);
  else if (valid(AutoPow))
    BuyChoice(ExpLine::Power, AutoPow);
  else if (valid(AutoCap))
    BuyChoice(ExpLine::Limit, AutoCap);
}

// ---- labels ---------------------------------------------------------------------------------------------------

void ExpShop::ExpShopStates() {
  if (!wired_) return;
  Display.textsVersion = NextTextsVersion();
  const int nf = GM->NumberFormat;
  for (int k = 1; k <= kUniqueCount; ++k) {
    std::string& label = Display.UniqueLabels[static_cast<std::size_t>(k - 1)];
    if (UniqueBought >= k)
      label = "BOUGHT";
    else if (UniqueBought == k - 1)
      label = std::string(ExpUniques()[static_cast<std::size_t>(k - 1)].text) +
              StringUtils::ToShortString(UniquePrice(k), 6, 3, nf) + " exp";
    else
      label = "Buy Above Upgrade First";
  }
  for (int l = 0; l < kExpLineCount; ++l) {
    const auto line = static_cast<ExpLine>(l);
    const ExpLineRow& row = ExpLineOf(line);
    for (int k = 0; k < kExpSizeCount; ++k) {
      const double units = ExpSizes()[static_cast<std::size_t>(k)].units;
      // The label names the bonus gained, not the units: ten units of the limit read as 10,000.
      const double amount = units * row.perUnit;
      const bool shortForm = ShortAmount(line, k);
      Display.SizeLabels[static_cast<std::size_t>(l)][static_cast<std::size_t>(k)] =
          StringUtils::ToShortString(Cost(line, BigValue(units)), 6, 3, nf) + " exp for " +
          StringUtils::ToShortString(amount, shortForm ? 9 : 2, shortForm ? 3 : 0, nf);
    }
  }
}

void ExpShop::InfoText() {
  ExpShopDisplay& d = Display;
  if (!d.InfoIn.Stale(Shown(GM->CurrentExpBD, GM->NumberFormat))) return;
  d.ExpShopInfo = StringUtils::ToShortString(GM->CurrentExpBD, 9, 3, GM->NumberFormat);
  d.textsVersion = NextTextsVersion();
}

// Each text is built as before, but only when the figure it shows or the number format moved.
void ExpShop::ManaTexts() {
  ExpShopDisplay& d = Display;
  const int nf = GM->NumberFormat;
  auto s6 = [nf](const BigValue& v) { return StringUtils::ToShortString(v, 6, 3, nf); };
  bool moved = false;
  auto kept = [&](KeptFigures<3>& in, std::string& text, const char* title, const BigValue& v) {
    if (!in.Stale(Shown(v, nf))) return;
    text = title + s6(v);
    moved = true;
  };
  InfoText();
  kept(d.SpeedBaseIn, d.SpeedBase, "Base Mana Limit\n", BigValue(kNewGameManaLimit) + ExpManaLimitBD);
  kept(d.SpeedTotalIn, d.SpeedTotal, "Total Mana Limit\n", GM->ManaLimitBD + ExpManaLimitBD);
  const BigValue event(EVS->EventBaseMana), daily(DLR->DailyBaseMana);
  BigValue refill, power;
  // In this challenge the boosts and the first-step refill drop out, and event and daily mana
  // count at a hundredth: 200 and 300 add 2 + 3 = 5, which makes the refill 55 with no shop bonus.
  if (AC->CurrentChallenge == challenges::kHardestChallengeEver) {
    const BigValue shared = BigValue(EVS->EventBaseMana / 100) + BigValue(DLR->DailyBaseMana / 100);
    refill = BigValue(50) + ExpRefillBonusBD + shared;
    power = BigValue(15) + ExpPowerBonusBD + shared;
  } else {
    refill = BigValue(BM->BoostManaRefillPower) + BigValue(50) + BigValue(BA->BoostManaPower) + ExpRefillBonusBD +
             AC->FirstStepManaRefillBD + event + daily;
    power = BigValue(BM->BoostManaPowerPower) + BigValue(15) + BigValue(BA->BoostManaPower) + ExpPowerBonusBD + event +
            daily;
  }
  kept(d.RefillBaseIn, d.RefillBase, "Base Mana Refill\n", refill);
  kept(d.PowerBaseIn, d.PowerBase, "Base Mana Power\n", power);
  kept(d.RefillTotalIn, d.RefillTotal, "Total Mana Refill\n", GM->ManaPerTickBD);
  kept(d.PowerTotalIn, d.PowerTotal, "Total Mana Power\n", GM->ManaPowerBD);
  // The Max labels show what the Max buttons buy: 99.999 % of the experience. A count needs only the experience
  // and the line's level; its label only the count, its cost and the format.
  const std::array<double, 2> exp = ExpFigures(GM->CurrentExpBD);
  for (int l = 0; l < kExpLineCount; ++l) {
    const auto line = static_cast<ExpLine>(l);
    const auto li = static_cast<std::size_t>(l);
    // The raw bonus stands in for the level. For the limit it is 1,000 times as large, but it
    // moves whenever the level does, which is enough to notice a change.
    const std::array<double, 2> level = ExpFigures(this->*ExpLineOf(line).bonus);
    // The number format is left out because it alters only the wording; the labels' own inputs
    // below include it.
    if (d.CountIn[li].Stale({exp[0], exp[1], level[0], level[1]})) {
      d.MaxCounts[li] = CountQuery(line, MaxShare());
      d.HalfMaxCounts[li] = CountQuery(line, HalfShare());
    }
    // A unit of the limit is worth 1,000, so a count of 3 is shown as 3,000.
    const double perShown = line == ExpLine::Limit ? 1000 : 1;
    auto label = [&](KeptFigures<5>& in, std::string& text, const ExpCount& q) {
      const std::array<double, 2> cost = ExpFigures(q.cost), n = ExpFigures(q.n);
      if (!in.Stale({cost[0], cost[1], n[0], n[1], static_cast<double>(nf)})) return;
      text = s6(q.cost) + " exp for\n" + s6(q.n * BigValue(perShown));
      moved = true;
    };
    label(d.MaxIn[li], d.MaxLabels[li], d.MaxCounts[li]);
    label(d.HalfMaxIn[li], d.HalfMaxLabels[li], d.HalfMaxCounts[li]);
  }
  if (moved) d.textsVersion = NextTextsVersion();
}

}  // namespace vork
