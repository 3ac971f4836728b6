// ExpShopSpecial (shops, trophies, daily reset and events): the experience shop's thirty specials
// (ExpSpecialTable.h), bought with experience once or a few times. Each sets a field here that other features
// read as an unlock, a slot count or a factor. The manager owns the selection, the description and the buy
// button of the two special pages, the bought markers and the counted specials' price labels.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/BigValue.h"
#include "platform/Component.h"
#include "shops/ExpSpecialTable.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class OpenCloseFeature;
namespace ExpShopPanel {
class SpecialBinding;
}

// What the two special pages show (texts under the labels' names).
struct ExpSpecialDisplay {
  std::string DescriptionText = "Experience Shop";
  bool BuyShown = false;                        // BuyButton
  std::array<bool, kExpSpecialCount> Bought{};  // the markers, by special number - 1 (none for 21, 22, 25)
  std::string AdvTimeWarpText, AdvDropRarityText, SlimesVatsText;
  std::string SlimesBedTitleText, SlimesBedPriceText, SlimesPartyTitleText, SlimesPartyPriceText;
};

class ExpShopSpecial : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the new game; the buy button hidden
  void Update(float deltaTime) override;                // writes the pages while one shows

  // The thirty selectors: select special k (1 to 30) and describe it.
  void Select(int k);
  void ClickBuyButton();    // buys the selected special
  void ExpSpecialStates();  // the markers and the price labels
  void ResetPurchase();     // no selection, the buy button hidden
  void SetDescriptionText(std::string_view text) { Display.DescriptionText = std::string(text); }

  BigValue Price(const ExpSpecialRow& row) const;
  double Count(const ExpSpecialRow& row) const;  // the row's count field, 0 without one
  bool SoldOut(const ExpSpecialRow& row) const;  // bought once, or both slots; the counters never sell out
  bool Locked(const ExpSpecialRow& row) const;   // Drop & Rarity before challenge 1's fourth completion

  ExpSpecialDisplay Display;
  std::int32_t CurrentBuy = 0;  // the selection, 0 none (not saved)
  GameManager* GM = nullptr;
  OpenCloseFeature* OCF = nullptr;

  // Saved.
  std::int32_t ExpSpeedBonus = 100;
  std::int32_t ExpSpecialSpeed1 = 0;
  std::int32_t ExpSpecialTraining1 = 0;
  std::int32_t ExpSpecialConjuring1 = 0;
  std::int32_t ExpSpecialDungeon1 = 0;
  std::int32_t ExpSpecialDungeon2 = 0;
  std::int32_t ExpSpecialChallenge1 = 0;
  std::int32_t ExpSpecialGenerator1 = 0;
  std::int32_t ExpSpecialGathering1 = 0;
  std::int32_t ExpSpecialGathering2 = 0;
  std::int32_t ExpSpecialSpeed2 = 0;
  std::int32_t ExpSpecialFishingRod1 = 0;
  std::int32_t ExpSpecialFishingBait1 = 0;
  std::int32_t FishingBulk1 = 0;
  std::int32_t ExpSpecialFishingRod9 = 0;
  std::int32_t ExpSpecialFishingBait7 = 0;
  std::int32_t ExpSpecialFishingBait10 = 0;
  std::int32_t ExpSpecialFishingBait12 = 0;
  std::int32_t ExpSpecialFishingBait17 = 0;
  std::int32_t ExpSpecialFishingBait20 = 0;
  std::int32_t ExpSpecialAutoPowerInGenerator = 0;
  std::int32_t AdvDropRarityTime = 0;
  std::int32_t ExpMuseumSlot = 0;
  std::int32_t DemoninGathering = 0;
  std::int32_t RemoveSlimeWantFish = 0;
  std::int32_t ChangeMeditation = 0;
  std::int32_t BFWaveBoostOffDef = 0;
  std::int32_t ArenaLightSpeed = 0;
  double AdvDropRarityPrice = 0;
  double AdvDropRarityBonus = 0;
  double AdvTimeWarpPrice = 0;
  double BFWaveOffDefBonus = 0;
  double SlimesBedsSlot = 0;
  double SlimesPartySlot = 0;
  double SlimesVatsSlot = 0;

 private:
  void Apply(const SpecialStep& step);
  std::string Description(const ExpSpecialRow& row) const;
  bool wired_ = false;
  std::shared_ptr<ExpShopPanel::SpecialBinding> binding_;
};

}  // namespace vork
