// FishingTooltip (fishing and cooking): the hover boxes of the fishing and cooking windows and the popup that
// confirms a fishing mode or the nuke. Rod and bait hovers are written once when the pointer enters; the live
// hovers (the fish stocks, the eating allowance, cooking's lines) keep their id in FishingTT and are rebuilt
// every frame from one table keyed by that id (SetLiveHover replaces an entry).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class FishingMain;
namespace FishingPanel {
class TooltipBinding;
}
namespace CookingPanel {
class HoverBinding;
}

// What the hovers and the popup show.
struct FishingTooltipDisplay {
  bool FishingToolTipBox = false, FishingToolTipBox2 = false, FishingRodToolTipBox = false, CookingToolTipBox = false;
  std::string FishingToolTipText, FishingToolTip2Text;    // the first stock box: names, quantities
  std::string FishingToolTipText2, FishingToolTip2Text2;  // the second
  std::string FishingRodToolTipText;
  std::string CookingToolTipText, CookingToolTip2Text;
  bool BulkPopup = false, BulkYesButton = false, BulkNoButton = false, BulkCloseButton = false;
  std::string BulkDescriptionText;
};

class FishingTooltip : public platform::Component {
 public:
  // The live hover ids of FishingTT (0: none).
  static constexpr int kLiveHovers = 52;
  static constexpr std::int32_t kTotalFishQty = 1, kTotalFishQuantity2 = 2, kEatingTT = 3, kEating2TT = 4,
                                kTotalFishQuantity3 = 23, kTotalFishQuantity4 = 24, kEating3TT = 25, kEating4TT = 26;
  // Cooking's ids: lines 1 to 18 at 5 to 22, lines 19 to 36 at 27 to 44, special lines 1 to 8 at 45 to 52.
  static constexpr std::int32_t CookLineHoverId(int line) { return line <= 18 ? line + 4 : line + 8; }
  static constexpr std::int32_t SpecialCookHoverId(int specialLine) { return specialLine + 44; }

  FishingTooltip();
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the fishing tab's hovers and popup
  void Update(float deltaTime) override;                // the live hover rebuilt

  // The operation that rebuilds live hover `id` (1 to 52) while it is open.
  void SetLiveHover(std::int32_t id, std::function<void()> rebuild);

  void RodHover(int pole);   // poles 1 to 10
  void BaitHover(int bait);  // baits 1 to 24
  // The stock groups of ten kinds and their eat buttons (groups 1 to 4).
  void TotalFishQty();
  void TotalFishQuantity2();
  void TotalFishQuantity3();
  void TotalFishQuantity4();
  void EatingTT();
  void Eating2TT();
  void Eating3TT();
  void Eating4TT();
  void StockHover(int group);
  void EatingHover(int group);

  // Cooking's hovers (CookingTooltip.cpp): line 1 to 36 (MouseOverLine1 ...) and special line 1 to 8
  // (MouseOverSCook1 ...). MegaTip writes a cooking line's two columns for `recipe`.
  void MouseOverLine(int line);
  void MouseOverSCook(int specialLine);
  void MegaTip(std::span<const std::int32_t> recipe);
  // `tstring` when `recipe` takes kind `fish`, else nothing; `ts` when the mastery allows `fishType`.
  static std::string_view AppendIfUsed(std::span<const std::int32_t> recipe, std::int32_t fish,
                                       std::string_view tstring);
  std::string_view AppendIfCanCatch(std::int32_t fishType, std::string_view ts) const;

  // The popup: the three modes and the nuke; its buttons.
  void BulkFishingOneTT();
  void BulkFishingTwoTT();
  void BulkFishingThreeTT();
  void NukeFishingLockedTT();
  void NukeFishingTT();
  void ClickYes();
  void ClickNo();
  void CloseBulkPopup();  // the popup's close button
  void CloseFishingTT();  // the pointer leaves a hovered element

  // The texts of a pole's and a bait's hover with the unlocks of now.
  std::string RodText(int pole) const;
  std::string BaitText(int bait) const;

  GameManager* GM = nullptr;
  FishingMain* FM = nullptr;

  // Not saved.
  std::int32_t FishingTT = 0;
  std::int32_t CurrentBulk = 0;
  FishingTooltipDisplay Display;

 private:
  void Popup(std::int32_t bulk, const std::string& text, bool confirm);
  void PopupLocked(const std::string& text);
  void TryBind();

  bool wired_ = false;
  std::array<std::function<void()>, kLiveHovers + 1> live_;
  std::shared_ptr<FishingPanel::TooltipBinding> binding_;
  std::shared_ptr<CookingPanel::HoverBinding> cookingBinding_;
};

}  // namespace vork
