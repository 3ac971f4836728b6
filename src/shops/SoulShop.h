// SoulShop (shops, trophies, daily reset and events): the soul shop. Souls buy nine kinds of timed potions
// (SoulPotionTable.h) into stocks; a use adds its duration to its kind's countdown, which runs down once a
// second and meanwhile holds the kind's factor at its ladder value; with offline potions on they also run
// down while the player is away, averaged over the time away. Souls also buy 47 permanent items
// (SoulItemTable.h): bonuses, slots, speed-ups and automations whose fields other features read. The window
// (SoulShopPanel) has three pages (SoulShopSwitchPage); the entry buttons and the countdown are SoulShopTime.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "shops/SoulItemTable.h"
#include "shops/SoulPotionTable.h"
#include "shops/SoulShopTime.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class OpenCloseFeature;
class SoulShopSwitchPage;
class PowerTimer;
class MinionLab;
class BattlefieldMain;
class LoadoutUnlocked;
class Dungeon;
class FishingMain;
class AcceptChallenge;
namespace SoulShopPanel {
class Binding;
}

// What the soul shop window shows of the shop (the pages are SoulShopSwitchPage's): texts under the labels'
// names, in table order.
struct SoulShopDisplay {
  std::array<std::string, kPotionSizeCount> PotionLabels;  // SoulManaTime1hText ... SoulArenaTime24hText
  std::array<std::string, kItemCounterCount> TitleTexts;   // GenChargeTitleText ... SlimeBedSlotTitleText
  std::array<bool, kSoulItemCount> SoldShown{};            // by item, in code order
  std::string SoulWaifuSlotPriceText;
  bool OfflinePotsOn = false;
  bool ConfirmationShown = false;
};

class SoulShop : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                  // the live factors, the countdown, the tab's opening calls, the panel
  void Update(float deltaTime) override;  // the window, only while it is visible

  // Potions (CurrentBuy 1 to 24): one potion of the selected size bought, or used.
  void BuyPotion();
  void UsePots();
  // Items (CurrentBuy 25 to 70 and 93): the selected item bought when the souls and its cap allow it.
  void BuyIdlerItem();
  // The window's texts: the item titles, the bed price, the offline switch and the sold-out markers; the 24
  // potion labels. Both do nothing while the window is not visible.
  void SoulShopStates();
  void SoulShopTimer();
  void Cancel();  // the confirmation panel's cancel: nothing selected, the panel hidden
  void ResetPurchase() { CurrentBuy = 0; }
  // The description panel, which the pages' texts share with the entries' descriptions.
  void WriteDescription(std::string text) { SST.DescriptionText = std::move(text); }

  // The countdown's closed form: `ticks` seconds of every kind (a kind runs down to 0 and then stands idle
  // with a factor of 1), its arithmetic whether the window shows or not.
  void CountDown(std::int32_t ticks);
  // The offline pass, before it derives any rate: every live factor and offline average back to 1, then with
  // offline potions on each kind but Arena with more than 10 s left is averaged over `away` seconds and run
  // down by them (possibly below 0; the next second makes it idle).
  void SoulPotsAvgBonuses(double away);
  void ResetPotFactors();  // every live factor and offline average at 1
  // The offline pass's end: a kind still running holds 1.5 until the next second gives its ladder value.
  void EndOfflinePotions();

  // The item's rules, as the purchase and the markers test them.
  double ItemPriceOf(const SoulItemRow& item) const;
  double ItemValue(const SoulItemRow& item) const;
  bool ItemCapHolds(const SoulItemRow& item) const;
  bool ItemHintHolds(const SoulItemRow& item) const;

  bool WindowVisible() const;  // the window's opacity is above 0.2

  std::int32_t CurrentBuy = 0;  // the selection: 0 none, 1 to 24 a potion, 25 to 70 and 93 an item
  SoulShopTime SST{*this};
  SoulShopDisplay Display;

  // The offline averages of the live factors (not saved: each pass sets them).
  double SoulManaTimeBonusb = 0;
  double SoulRewardTimeBonusb = 0;
  double SoulYogaTimeBonusb = 0;
  double SoulGatheringTimeBonusb = 0;
  double SoulSlimesTimeBonusb = 0;
  double SoulPerksTimeBonusb = 0;
  double SoulClassesTimeBonusb = 0;
  double SoulSynergyTimeBonusb = 0;

  GameManager* GM = nullptr;
  OpenCloseFeature* OCF = nullptr;
  SoulShopSwitchPage* SSP = nullptr;
  PowerTimer* PT = nullptr;
  MinionLab* ML = nullptr;
  BattlefieldMain* BFM = nullptr;
  LoadoutUnlocked* LU = nullptr;
  Dungeon* DG = nullptr;
  FishingMain* FM = nullptr;
  AcceptChallenge* AC = nullptr;

  // Reincarnation: the stage auto mode starts the new life on experience per second.
  void StageAutoExpForNewLife() { StageAutoOnOff = 1; }
  // The alchemy lab's auto experiment: on (1) and off (2) swap; not bought (0) stays.
  void SwitchAutoExperiment() { SoulAutoExperiment = SoulAutoExperiment == 1 ? 2 : (SoulAutoExperiment == 2 ? 1 : 0); }

  // Saved.
  std::int32_t OfflinePots = 0;
  std::int32_t SoulManaTimeQuantity1h = 0;
  std::int32_t SoulManaTimeQuantity6h = 0;
  std::int32_t SoulManaTimeQuantity24h = 0;
  std::int32_t SoulManaTimeQuantity72h = 0;
  std::int32_t SoulRewardTimeQuantity1h = 0;
  std::int32_t SoulRewardTimeQuantity6h = 0;
  std::int32_t SoulRewardTimeQuantity24h = 0;
  std::int32_t SoulRewardTimeQuantity72h = 0;
  std::int32_t SoulYogaTimeQuantity1h = 0;
  std::int32_t SoulYogaTimeQuantity6h = 0;
  std::int32_t SoulYogaTimeQuantity24h = 0;
  std::int32_t SoulYogaTimeQuantity72h = 0;
  std::int32_t SoulGatheringTimeQuantity6h = 0;
  std::int32_t SoulGatheringTimeQuantity24h = 0;
  std::int32_t SoulSlimesTimeQuantity6h = 0;
  std::int32_t SoulSlimesTimeQuantity24h = 0;
  std::int32_t SoulPerksTimeQuantity6h = 0;
  std::int32_t SoulPerksTimeQuantity24h = 0;
  std::int32_t SoulClassesTimeQuantity6h = 0;
  std::int32_t SoulClassesTimeQuantity24h = 0;
  std::int32_t SoulSynergyTimeQuantity6h = 0;
  std::int32_t SoulSynergyTimeQuantity24h = 0;
  std::int32_t SoulArenaTimeQuantity6h = 0;
  std::int32_t SoulArenaTimeQuantity24h = 0;
  std::int32_t SoulLovePotion = 0;
  double SoulManaTimeBonus = 1;  // the nine live potion factors are always saved as 1
  double SoulManaSpeedBonus = 1;
  double SoulManaPowerBonus = 1;
  double SoulPowerSpeedBonus = 1;
  double SoulAdvBoostBonus = 1;  // a factor on the minion's attack and defense: 1 until bought
  double SoulRewardTimeBonus = 1;
  double SoulYogaTimeBonus = 1;
  double SoulGatheringTimeBonus = 1;
  double SoulSlimesTimeBonus = 1;  // 1 while no slime-time potion runs
  double SoulPerksTimeBonus = 1;
  double SoulClassesTimeBonus = 1;
  double SoulSynergyTimeBonus = 1;
  double SoulArenaTimeBonus = 1;
  double SoulGatheringExpBonus = 1;  // a factor of the gathering speed: 1 until bought
  double SoulDemonicEssenceBonus = 1;
  double SoulFishingSpeedBonus = 1;  // a factor of the fishing speeds: 1 until bought
  double SoulLovePillBonus = 1;      // the love pill eases mood loss to 0.75 once bought
  std::int32_t SoulManaTime = 0;
  std::int32_t SoulRewardTime = 0;
  std::int32_t SoulYogaTime = 0;
  std::int32_t SoulGatheringTime = 0;
  std::int32_t SoulSlimesTime = 0;
  std::int32_t SoulPerksTime = 0;
  std::int32_t SoulClassesTime = 0;
  std::int32_t SoulSynergyTime = 0;
  std::int32_t SoulArenaTime = 0;
  std::int32_t SoulFoodSlot = 0;
  std::int32_t SoulPointSlot = 0;
  std::int32_t SoulGenCharge = 0;
  std::int32_t SoulGenSpeed = 0;
  std::int32_t StageAutoOnOff = 5;
  std::int32_t StageAutoKill = 10;
  std::int32_t StageAutoBought = 0;
  std::int32_t AutoConj = 1;  // a new game owns auto-conjuring
  std::int32_t AutoConjTimer = 0;
  std::int32_t DullahanAuto = 0;
  std::int32_t GatheringGem = 0;
  std::int32_t SoulCustomInput = 1;
  std::int32_t SoulAutoTown = 1;
  std::int32_t SoulAutoTownQty = 1;
  std::int32_t SoulAutoSlaves = 0;
  std::int32_t BattlefieldReset = 0;
  std::int32_t BABlockAuto = 0;
  std::int32_t AutoMinionLab = 0;
  std::int32_t ExpAuto = 0;
  std::int32_t DungeonAuto = 0;
  std::int32_t WaifuSlot = 1;  // slime beds: a new game has one
  std::int32_t PlazaAuto = 0;
  std::int32_t SoulTrophyStage = 0;
  std::int32_t SynergyAuto = 0;
  double DropRarity = 0;
  std::int32_t SoulQuestTimer = 0;
  std::int32_t SoulPartyLimit = 0;
  std::int32_t SoulAutoAdvance = 0;
  std::int32_t SoulVats = 0;
  std::int32_t SoulAutoExperiment = 0;
  std::int32_t SoulImprovedConversion = 0;
  double SoulMainClassExp = 0;
  std::int32_t SoulSubClassExp = 0;
  std::int32_t SoulFishingBulk = 0;
  std::int32_t AutoSlimeFeeder = 0;
  double SoulSynergyExp = 0;
  double SoulSynergyPow = 0;
  std::int32_t SoulMuseumSlot = 0;
  std::int32_t SoulMuseumPow = 0;
  std::int32_t SoulAutoFeederMin = 0;  // saved as SoulMuseumMin
  std::int32_t SoulIFChallengeRetry = 0;

 private:
  void ApplyItem(const SoulItemRow& item);
  void ApplyExtra(ItemExtra extra);
  void TryBind();

  bool wired_ = false;
  bool wasVisible_ = false;
  std::shared_ptr<SoulShopPanel::Binding> binding_;
};

}  // namespace vork
