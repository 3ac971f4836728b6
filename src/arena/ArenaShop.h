// ArenaShop (arena): 46 upgrades, five paid with souls and 41 with arena tokens (arena/shop.txt). Clicking
// an item selects it and shows its title, description and cost; the one purchase button buys the selected
// item. Features all over the game read the levels directly.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "arena/ArenaShopTable.h"
#include "platform/Component.h"

namespace vork {

class GameManager;
class ArenaMain;
struct GameSceneManagers;
namespace ArenaShopPanel {
class Binding;
}

class ArenaShop : public platform::Component {
 public:
  using Item = arenashop::Item;

  ArenaShop();
  ~ArenaShop() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;
  void Update(float deltaTime) override;  // the shop's window, only while the arena tab shows it

#define VORK_ARENA_SHOP_ITEM(handler, n) \
  void handler() { Select(n); }
  VORK_ARENA_SHOP_ITEM(ClickSoulDamageBoost, 1)
  VORK_ARENA_SHOP_ITEM(ClickSoulSkillSpeed, 2)
  VORK_ARENA_SHOP_ITEM(ClickSoulArenaReward, 3)
  VORK_ARENA_SHOP_ITEM(ClickSoulDailyQuestToken, 4)
  VORK_ARENA_SHOP_ITEM(ClickSoulDailyAutoQuest, 5)
  VORK_ARENA_SHOP_ITEM(ClickATDailySoulCap, 6)
  VORK_ARENA_SHOP_ITEM(ClickATDailyTrophy, 7)
  VORK_ARENA_SHOP_ITEM(ClickATAdventureItems, 8)
  VORK_ARENA_SHOP_ITEM(ClickATAlchemyVats, 9)
  VORK_ARENA_SHOP_ITEM(ClickATDemonsBoost, 10)
  VORK_ARENA_SHOP_ITEM(ClickATCheaperShadow, 11)
  VORK_ARENA_SHOP_ITEM(ClickATDropRarity, 12)
  VORK_ARENA_SHOP_ITEM(ClickATMinionStats, 13)
  VORK_ARENA_SHOP_ITEM(ClickATSlimeDrop, 14)
  VORK_ARENA_SHOP_ITEM(ClickATMuseumBonus, 15)
  VORK_ARENA_SHOP_ITEM(ClickATAutofeeder, 16)
  VORK_ARENA_SHOP_ITEM(ClickATTrainingExp, 17)
  VORK_ARENA_SHOP_ITEM(ClickATAutoQuestTimer, 18)
  VORK_ARENA_SHOP_ITEM(ClickATQuestToken, 19)
  VORK_ARENA_SHOP_ITEM(ClickATArenaPoint, 20)
  VORK_ARENA_SHOP_ITEM(ClickATSanctuaryLevel, 21)
  VORK_ARENA_SHOP_ITEM(ClickATSpecialCooking, 22)
  VORK_ARENA_SHOP_ITEM(ClickATWarriorDamage, 23)
  VORK_ARENA_SHOP_ITEM(ClickATClassesExpReduction, 24)
  VORK_ARENA_SHOP_ITEM(ClickATSlimeDRReduction, 25)
  VORK_ARENA_SHOP_ITEM(ClickATArenaNukeReduction, 26)
  VORK_ARENA_SHOP_ITEM(ClickATDumpBumpResetBonus, 27)
  VORK_ARENA_SHOP_ITEM(ClickATWarriorMaxHP, 28)
  VORK_ARENA_SHOP_ITEM(ClickATDSMaxTimeleft, 29)
  VORK_ARENA_SHOP_ITEM(ClickATDumpBumpResetTimer, 30)
  VORK_ARENA_SHOP_ITEM(ClickATOffDef, 31)
  VORK_ARENA_SHOP_ITEM(ClickATManaRef, 32)
  VORK_ARENA_SHOP_ITEM(ClickATManaPow, 33)
  VORK_ARENA_SHOP_ITEM(ClickATMeditationExp, 34)
  VORK_ARENA_SHOP_ITEM(ClickATGold, 35)
  VORK_ARENA_SHOP_ITEM(ClickATExp, 36)
  VORK_ARENA_SHOP_ITEM(ClickATEssence, 37)
  VORK_ARENA_SHOP_ITEM(ClickATDungeon, 38)
  VORK_ARENA_SHOP_ITEM(ClickATPetFood, 39)
  VORK_ARENA_SHOP_ITEM(ClickATPetPoint, 40)
  VORK_ARENA_SHOP_ITEM(ClickATHellMana, 41)
  VORK_ARENA_SHOP_ITEM(ClickATHellSpirit, 42)
  VORK_ARENA_SHOP_ITEM(ClickATFishingBonuses, 43)
  VORK_ARENA_SHOP_ITEM(ClickATRefinedBonus, 44)
  VORK_ARENA_SHOP_ITEM(ClickATPureBonus, 45)
  VORK_ARENA_SHOP_ITEM(ClickATMechExpBonus, 46)
#undef VORK_ARENA_SHOP_ITEM
  // An item button: selects item n (1 to 46), shows the purchase button and writes the title, the description
  // with the cost, and the button's label.
  void Select(int n);
  // Buys the selected item once when the currency covers the price and a capped item is below its limit;
  // otherwise nothing changes.
  void ClickPurchase();
  void SoulItemsStates();   // the five soul counters
  void TokenItemsStates();  // the 41 token counters
  // Nothing selected: the purchase button hidden, an empty title, the "click an item" description.
  void OpenCloseInfo();
  void OpenSoulShopWindow();
  void OpenTokenShopWindow();  // on its first page
  void OpenTokenShopPage(int page);
  void OpenTokenShopPage1() { OpenTokenShopPage(1); }
  void OpenTokenShopPage2() { OpenTokenShopPage(2); }
  void OpenTokenShopPage3() { OpenTokenShopPage(3); }
  void OpenTokenShopPage4() { OpenTokenShopPage(4); }

  // The price of the item's next level, by its law from the level it has.
  double Price(const Item& item) const;
  // A capped item whose level, rounded half to even, has reached its limit.
  bool AtLimit(const Item& item) const;
  // The currency held pays the price: what the cost's colour and the purchase both test. A price that is no
  // number or below 0 (a damaged save's kept price) is never paid.
  static bool Covers(double balance, double price) { return price >= 0 && balance >= price; }
  // What the daily quest token purchase grants.
  std::int32_t DailyQuestTokens() const;
  double& Level(const Item& item) { return this->*item.level; }
  double Level(const Item& item) const { return this->*item.level; }

  // Not saved: the selection and what the shop's window shows.
  std::int32_t CurrentPurchase = 0;
  std::string TitleText, DescriptionText, PurchaseText;
  bool PurchaseShown = false;
  std::array<std::string, arenashop::kItemCount> Counters;  // by item number - 1
  bool SoulShopShown = false, TokenShopShown = true;
  int TokenPage = 1;

 private:
  void BindWindow();
  void Show();  // copies the texts and the windows' state to the screen

  GameManager* GM = nullptr;
  ArenaMain* AM = nullptr;
  bool wired_ = false;
  std::unique_ptr<ArenaShopPanel::Binding> binding_;

 public:
  // Saved.
  double SoulDamageBoost = 0;
  double SoulSkillsSpeed = 0;
  double SoulArenaReward = 0;
  double SoulDailyQuestToken = 0;
  double SoulDailyAutoQuest = 0;
  double ATDailySoulCap = 0;
  double ATDailyTrophy = 0;
  double ATAdvItems = 0;
  double ATAdvItemsCost = 0;
  double ATAlchemyVats = 0;
  double ATDemonsBoost = 0;
  double ATCheaperShadow = 0;
  double ATDropRarity = 0;
  double ATMinionStats = 0;
  double ATSlimeDrop = 0;
  double ATMuseumBonus = 0;
  double ATAutofeeder = 0;
  double ATTrainingExp = 0;
  double ATAutoQuestTimer = 0;
  double ATQuestToken = 0;
  double ATArenaPoint = 0;
  double ATSanctuaryLevel = 0;
  double ATSpecialCooking = 0;
  double ATWarriorDamage = 0;
  double ATClassesExpReduction = 0;
  double ATSlimeDRReduction = 0;
  double ATBabyDemonsJuice = 0;
  double ATArenaNukeReduction = 0;
  double ATDumpBumpResetBonus = 0;
  double ATWarriorMaxHP = 0;
  double ATDSMaxTimeleft = 0;
  double ATDumpBumpResetTimer = 0;
  double ATOffDefLevel = 0;
  double ATManaRefLevel = 0;
  double ATManaPowLevel = 0;
  double ATMeditationLevel = 0;
  double ATGoldLevel = 0;
  double ATExpLevel = 0;
  double ATEssenceLevel = 0;
  double ATDungeonDmgLevel = 0;
  double ATPetFoodLevel = 0;
  double ATPetPointLevel = 0;
  double ATHellManaLevel = 0;
  double ATHellSpiritLevel = 0;
  double ATFishingBonusesLevel = 0;
  double ATRefinedBonus = 0;
  double ATPureBonus = 0;
  double ATMechExpBonus = 0;
};

}  // namespace vork
