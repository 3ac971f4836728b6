// DarknessShop: fifteen permanent purchases. Ten keep-level upgrades (one per anti-gravity slot) and the two
// reset exemptions are paid with the dark matter refill, the three boosts with souls. The player picks an
// item, reads its description and presses the one purchase button.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "darkness/DarknessTables.h"
#include "platform/Component.h"

namespace vork {

class GameManager;
class DarknessMain;
struct GameSceneManagers;

class DarknessShop : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder

#define VORK_DARKNESS_SHOP_ITEM(stem, n) \
  void Click##stem##Upgrade() { Select(n); }
  VORK_DARKNESS_SHOP_ITEM(OffDef, 1)
  VORK_DARKNESS_SHOP_ITEM(Meditation, 2)
  VORK_DARKNESS_SHOP_ITEM(Gold, 3)
  VORK_DARKNESS_SHOP_ITEM(Exp, 4)
  VORK_DARKNESS_SHOP_ITEM(Dungeon, 5)
  VORK_DARKNESS_SHOP_ITEM(ManaPow, 6)
  VORK_DARKNESS_SHOP_ITEM(ManaRef, 7)
  VORK_DARKNESS_SHOP_ITEM(ClassesExp, 8)
  VORK_DARKNESS_SHOP_ITEM(SynergyV2, 9)
  VORK_DARKNESS_SHOP_ITEM(Essence, 10)
  VORK_DARKNESS_SHOP_ITEM(ShadowReset, 11)
  VORK_DARKNESS_SHOP_ITEM(DarkMatterReset, 12)
  VORK_DARKNESS_SHOP_ITEM(ShadowBoost, 13)
  VORK_DARKNESS_SHOP_ITEM(BabyShadowBoost, 14)
  VORK_DARKNESS_SHOP_ITEM(AntigravityBoost, 15)
#undef VORK_DARKNESS_SHOP_ITEM
  // An item button: selects item n (1 to 15), shows the purchase button and writes the title and description.
  void Select(int n);
  // Buys the selected item once, when the rounded balance meets the rounded price and the count is below its
  // cap; then the bought labels.
  void ClickPurchase();
  void ShopStates();  // the fifteen bought labels
  // Closing the windows: nothing selected, an empty title, "Info Box", the purchase button hidden.
  void ResetWindow();
  double& Count(const darkness::ShopRow& row) { return this->*row.count; }
  double Count(const darkness::ShopRow& row) const { return this->*row.count; }

  GameManager* GM = nullptr;
  DarknessMain* DAM = nullptr;

  // Not saved.
  std::int32_t CurrentPurchase = 0;
  std::string TitleText, DescriptionText;
  bool PurchaseShown = false;
  std::array<std::string, darkness::kShopCount> BoughtTexts;  // by item number - 1

  // Saved.
  double OffDefDAUpgrade = 0;
  double MeditationDAUpgrade = 0;
  double GoldDAUpgrade = 0;
  double ExpDAUpgrade = 0;
  double DungeonDAUpgrade = 0;
  double ManaPowDAUpgrade = 0;
  double ManaRefDAUpgrade = 0;
  double ClassesExpDAUpgrade = 0;
  double SynergyV2DAUpgrade = 0;
  double EssenceDAUpgrade = 0;
  double ShadowResetDAUpgrade = 0;
  double DarkMatterResetDAUpgrade = 0;
  double ShadowDABoost = 0;
  double BabyShadowDABoost = 0;
  double AntigravityDABoost = 0;

 private:
  bool wired_ = false;
};

}  // namespace vork
