// TributeShop (synergy V2): twenty-four lasting upgrades, three for souls and twenty-one for pure Comos, one
// level per purchase. It applies no effect itself: the refining bars, the mech clock and about twenty features
// of other subsystems read the level fields. An item button selects the item and shows its title, description
// and price; the one purchase button buys a level of the selected item.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "synergy/TributeTables.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class TributeMain;

class TributeShop : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder

  // The select handlers, one per item (item table order).
  void ClickSoulRefinedBonus() { Select(1); }
  void ClickSoulPureBonus() { Select(2); }
  void ClickSoulMechExpBonus() { Select(3); }
  void ClickTSDailyTrophy() { Select(4); }
  void ClickTSAdvItems() { Select(5); }
  void ClickTSAlchemyVats() { Select(6); }
  void ClickTSDemonsBoost() { Select(7); }
  void ClickTSCheaperShadow() { Select(8); }
  void ClickTSDropRarity() { Select(9); }
  void ClickTSMinionStats() { Select(10); }
  void ClickTSTrainingExp() { Select(11); }
  void ClickTSQuestToken() { Select(12); }
  void ClickTSSanctuaryLevel() { Select(13); }
  void ClickTSSpecialCooking() { Select(14); }
  void ClickTSClassesExpReduction() { Select(15); }
  void ClickTSSlimeDRReduction() { Select(16); }
  void ClickTSArenaNuke() { Select(17); }
  void ClickTSDumpBumpReset() { Select(18); }
  void ClickTSSlimeFeedFishDR() { Select(19); }
  void ClickTSBabyDemonsRate() { Select(20); }
  void ClickTSArenaSkillExp() { Select(21); }
  void ClickTSGeneratorV2Bonus() { Select(22); }
  void ClickTSClassesTalentReset() { Select(23); }
  void ClickTSMuseumBonus() { Select(24); }
  // Selects item n (1 to 24) and writes its title, description and the purchase button.
  void Select(int n);
  // Buys one level of the selected item when its currency covers the price and it is below its maximum.
  void ClickPurchase();
  void SoulItemsStates();       // the three soul items' counters
  void PureComosItemsStates();  // the twenty-one pure Comos items' counters
  // What every shop page opener does first: nothing selected, the purchase button hidden.
  void ResetSelection();

  double& Level(int n);
  double Level(int n) const;
  // The price of item n's next level: 250,000 souls, or R(b^L × m) pure Comos at its current level L.
  double Price(int n) const;
  bool Completed(int n) const;   // R(level) has reached the maximum
  bool Affordable(int n) const;  // the currency covers the price

  // The shop's labels, as their operations last wrote them (the screen copies them while the tab shows).
  struct Labels {
    std::string MainTitleText, DescriptionText, PurchaseButtonText;
    bool PurchaseButtonShown = false;
    std::array<std::string, tribute::kShopItemCount> BoughtTexts;  // the counters, by item number - 1
  };
  Labels Texts;
  std::int32_t CurrentPurchase = 0;  // not saved: the selected item, 0 none

  GameManager* GM = nullptr;
  TributeMain* TRM = nullptr;

  // Saved.
  double SoulRefinedBonus = 0;
  double SoulPureBonus = 0;
  double SoulMechExpBonus = 0;
  double TSDailyTrophy = 0;
  double TSAdvItems = 0;
  double TSAlchemyVats = 0;
  double TSDemonsBoost = 0;
  double TSCheaperShadow = 0;
  double TSDropRarity = 0;
  double TSMinionStats = 0;
  double TSTrainingExp = 0;
  double TSQuestToken = 0;
  double TSSanctuaryLevel = 0;
  double TSSpecialCooking = 0;
  double TSClassesExpReduction = 0;
  double TSSlimeDRReduction = 0;
  double TSArenaNuke = 0;
  double TSDumpBumpReset = 0;
  double TSSlimeFeedFishDR = 0;
  double TSBabyDemonRate = 0;
  double TSArenaSkillExp = 0;
  double TSGeneratorV2Bonus = 0;
  double TSClassesTalentReset = 0;
  double TSMuseumBonus = 0;

 private:
  bool wired_ = false;
};

}  // namespace vork
