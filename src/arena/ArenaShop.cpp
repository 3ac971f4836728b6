// ArenaShop: selecting, pricing and buying the 46 items, the counters and the shop's windows.
#include "arena/ArenaShop.h"

#include <cmath>

#include "arena/ArenaMain.h"
#include "arena/ArenaShopPanel.h"
#include "arena/ArenaShopTexts.h"
#include "arena/ArenaTexts.h"
#include "classes/ClassesMain.h"
#include "core/GameManager.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "fishing/FishingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"
#include "shops/DailyReward.h"
#include "synergy/TributeShop.h"

namespace vork {

namespace S = arenashop;

namespace {
// Starting value of the one price that is stored instead of computed: Law::Kept returns
// ATAdvItemsCost as it stands, and each purchase with the matching extra raises it.
constexpr double kAdvItemsFirstCost = 50;
constexpr std::int32_t kDailyAutoQuests = 500;
}  // namespace

// Replaces the field's initial 0. Covers accepts a price of 0 from a balance of 0, so without this
// the first purchase at the kept price would cost nothing.
ArenaShop::ArenaShop() { ATAdvItemsCost = kAdvItemsFirstCost; }
ArenaShop::~ArenaShop() = default;

void ArenaShop::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  AM = m.Get<ArenaMain>();
  // Methods that reach through GM or AM test this one flag instead of both pointers. It has to be
  // set before Start, which otherwise returns without registering its calls or binding the window.
  wired_ = GM != nullptr && AM != nullptr;
}

void ArenaShop::Start() {
  if (!wired_) return;
  AM->Calls.SoulItemsStates = platform::WeakCall(this, &ArenaShop::SoulItemsStates);
  AM->Calls.TokenItemsStates = platform::WeakCall(this, &ArenaShop::TokenItemsStates);
  // The shop's opening clears the selection and lands on the token shop's first page.
  AM->Calls.OpenCloseInfo = platform::WeakCall(this, &ArenaShop::OpenTokenShopWindow);
  GM->DR->Calls.SoulItemsStates = platform::WeakCall(this, &ArenaShop::SoulItemsStates);
  // There is no binding yet, so the Show inside these three calls returns at once and they only
  // fill the texts and counters. BindWindow comes last and draws them all together.
  OpenCloseInfo();
  SoulItemsStates();
  TokenItemsStates();
  BindWindow();
}

// ---- prices and limits -----------------------------------------------------------------------------------------

double ArenaShop::Price(const Item& item) const {
  // The level already owned sets the price of the next one. With a = 10, b = 2 and L = 2, Linear
  // gives 30, Affine 22, Pow 40 and Grow (20 + 10) * 4 = 120. At level 0 Affine costs b, while
  // Linear, Pow and Grow cost a.
  const double L = Level(item);
  switch (item.law) {
    case S::Law::Fixed: return item.a;
    case S::Law::Linear: return item.a * (L + 1);
    case S::Law::Affine: return item.a * L + item.b;
    case S::Law::Pow: return item.a * std::pow(item.b, L);
    case S::Law::Round: return cs::Round(item.a * std::pow(item.b, L));
    case S::Law::Grow: return (item.a * L + item.a) * std::pow(item.b, L);
    case S::Law::Kept: return ATAdvItemsCost;
  }
  // Reached only by a law that has no case above. Covers would accept this 0, so a new law needs
  // its own case.
  return 0;
}

bool ArenaShop::AtLimit(const Item& item) const { return item.Capped() && cs::Round(Level(item)) >= item.limit; }

std::int32_t ArenaShop::DailyQuestTokens() const {
  // The fraction is cut off after multiplying: bonuses of 2 and 0.0005 make 2000.5, so 2000 extra
  // and 3000 in all. Without the scene references only the base 1000 is left.
  const std::int32_t extra = wired_ ? cs::ToInt32Truncate(1000 * (ATQuestToken + GM->TRS->TSQuestToken)) : 0;
  return cs::WrapAdd(extra, 1000);
}

// ---- selecting and buying --------------------------------------------------------------------------------------

void ArenaShop::Select(int n) {
  // A number without an item returns before anything is written, so the earlier selection stays on
  // screen.
  const Item* item = S::ItemOf(n);
  if (!wired_ || item == nullptr) return;
  CurrentPurchase = n;
  TitleText = ArenaShopTexts::Title(*item);
  PurchaseShown = true;
  // The fishing bonus reads its own mark: bought once it is 1, whatever its rounding.
  const bool atLimit = item->kind == S::Kind::Fishing ? ATFishingBonusesLevel >= 1 : AtLimit(*item);
  ArenaShopTexts::Offer offer;
  offer.level = Level(*item);
  offer.price = Price(*item);
  offer.covered = Covers(item->Souls() ? GM->CurrentSoul() : AM->ArenaToken, offer.price);
  offer.atLimit = atLimit;
  offer.fishingSkill = GM->FM->FishingSkill;
  offer.questTokens = DailyQuestTokens();
  offer.numberFormat = GM->NumberFormat;
  DescriptionText = ArenaShopTexts::Description(*item, offer);
  PurchaseText = ArenaShopTexts::PurchaseLabel(atLimit);
  Show();
}

void ArenaShop::ClickPurchase() {
  const Item* item = S::ItemOf(CurrentPurchase);
  if (!wired_ || item == nullptr) return;
  // Read before the level rises, because most laws depend on it; the test and the deduction must
  // use the same figure.
  const double price = Price(*item);
  const double balance = item->Souls() ? GM->CurrentSoul() : AM->ArenaToken;
  if (!Covers(balance, price) || AtLimit(*item)) return;
  if (item->Souls()) {
    GM->SetCurrentSoul(balance - price);
  } else {
    AM->ArenaToken = balance - price;
  }
  if (item->kind == S::Kind::Fishing) {
    // A mark set to 1, not a count to raise; Select reads it as bought from 1 upwards.
    ATFishingBonusesLevel = 1;
  } else {
    Level(*item) += 1;
  }
  // The extras run after the payment and the level change, so those that read a level see the
  // raised one.
  switch (item->extra) {
    case S::Extra::None: break;
    case S::Extra::QuestToken: GM->QuestToken = cs::WrapAdd(GM->QuestToken, DailyQuestTokens()); break;
    case S::Extra::AutoQuest: GM->AutoQuestCharges = cs::WrapAdd(GM->AutoQuestCharges, kDailyAutoQuests); break;
    // Grows by a larger step each time: with ATAdvItems now at 1, a cost of 50 becomes 50 + 50 * 2
    // = 150.
    case S::Extra::AdvItemsCost: ATAdvItemsCost += 50 * (ATAdvItems + 1); break;
    // Recounted at once with the new price, whether or not a shadow is due.
    case S::Extra::Shadows: GM->CountShadows(GM->ShadowBaseCost()); break;
    case S::Extra::ClassesExp: break;  // after the item is shown again
    case S::Extra::Fishing: GM->FM->FishingOffDefBonuses = GM->FM->OffDefBonusAt(GM->FM->FishingSkill); break;
  }
  // Selecting the same item again rebuilds its description, price and button label. It follows the
  // extras so that a kept price is already the new one.
  Select(CurrentPurchase);
  if (item->extra == S::Extra::ClassesExp) GM->CLM->RefreshTargetExp();
  if (item->Souls()) {
    SoulItemsStates();
  } else {
    TokenItemsStates();
  }
}

// ---- counters and windows --------------------------------------------------------------------------------------

void ArenaShop::SoulItemsStates() {
  if (!wired_) return;
  // Slots are item number - 1, so item 1 fills slot 0. Slots of token items are left as they were.
  for (const Item& item : S::Items())
    if (item.Souls())
      Counters[static_cast<std::size_t>(item.number - 1)] =
          ArenaShopTexts::Counter(item, Level(item), GM->NumberFormat);
  Show();
}

void ArenaShop::TokenItemsStates() {
  if (!wired_) return;
  for (const Item& item : S::Items())
    if (!item.Souls())
      Counters[static_cast<std::size_t>(item.number - 1)] =
          ArenaShopTexts::Counter(item, Level(item), GM->NumberFormat);
  Show();
}

// PurchaseText keeps its old label, which goes unseen while the button is hidden; Select writes a
// new one when it shows the button again.
void ArenaShop::OpenCloseInfo() {
  CurrentPurchase = 0;
  PurchaseShown = false;
  TitleText.clear();
  DescriptionText = ArenaShopTexts::Fixed("InfoBox");
  Show();
}

void ArenaShop::OpenSoulShopWindow() {
  OpenCloseInfo();
  TokenShopShown = false;
  SoulShopShown = true;
  Show();
}

void ArenaShop::OpenTokenShopWindow() {
  OpenCloseInfo();
  SoulShopShown = false;
  TokenPage = 1;
  TokenShopShown = true;
  Show();
}

void ArenaShop::OpenTokenShopPage(int page) {
  // Tested before OpenCloseInfo, so a page out of range leaves the selection alone too.
  if (page < 1 || page > S::kTokenPages) return;
  OpenCloseInfo();
  TokenPage = page;
  Show();
}

// ---- the screen ------------------------------------------------------------------------------------------------

void ArenaShop::BindWindow() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen there is no binding: Show and Update then do nothing, while selecting and
  // buying still work.
  if (s == nullptr) return;
  binding_ = std::make_unique<ArenaShopPanel::Binding>(s->TabBinder("ArenaFeature"));
  // The index is the item number for Item and the page for Page; the other actions ignore it.
  binding_->SetHandlers(platform::WeakCall(this, [](ArenaShop& shop, ArenaShopPanel::Action action, int index) {
    using Ac = ArenaShopPanel::Action;
    switch (action) {
      case Ac::Item: shop.Select(index); break;
      case Ac::Purchase: shop.ClickPurchase(); break;
      case Ac::SoulShop: shop.OpenSoulShopWindow(); break;
      case Ac::TokenShop: shop.OpenTokenShopWindow(); break;
      case Ac::Page: shop.OpenTokenShopPage(index); break;
    }
  }));
  Show();
}

void ArenaShop::Show() {
  if (!binding_ || !wired_) return;
  ArenaShopPanel::View v;
  v.shown = AM->ShownWindow == ArenaMain::Window::Shop;
  if (!v.shown) {  // nothing is built for a hidden window
    binding_->Write(v);
    return;
  }
  v.soulShop = SoulShopShown;
  v.tokenShop = TokenShopShown;
  v.page = TokenPage;
  // The balances as they are now, whichever of this frame's updates ran first.
  v.tokens = ArenaTexts::ShopTokens(AM->ArenaToken, GM->NumberFormat);
  v.souls = ArenaTexts::ShopSouls(GM->CurrentSoul(), GM->NumberFormat);
  // The view borrows these members instead of copying them; it lives only for this call, so the
  // pointers cannot outlast the strings.
  v.title = &TitleText;
  v.description = &DescriptionText;
  v.purchase = &PurchaseText;
  v.purchaseShown = PurchaseShown;
  v.counters = &Counters;
  binding_->Write(v);
}

void ArenaShop::Update(float /*deltaTime*/) {
  // Redrawn on each update while the arena window is open, so balances changed elsewhere show up.
  // If another of its windows is chosen, Show writes a hidden view, which takes the shop off the
  // screen.
  if (binding_ && AM->ArenaWindowShown()) Show();
}

}  // namespace vork
