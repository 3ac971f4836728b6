/*
 * Answers the soul shop window's buttons and runs its one-second clock. A handler name is turned
 * into a code, and the code selects a potion size or an item, which is kept in the shop as the
 * current purchase for a later buy or use click. Buying, using and counting down are passed on to
 * the shop through SOS, while the resulting texts are composed and kept here.
 */
#include "shops/SoulShopTime.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "platform/NumberFormat.h"
#include "shops/SoulShop.h"
#include "shops/SoulShopSwitchPage.h"
#include "shops/SoulShopTexts.h"

namespace vork {

// The countdown runs whether or not the window is visible; only the texts depend on that. They are
// made after CountDown, so they show the time left once this second is gone.
void SoulShopTime::PotionTime() {
  SOS->CountDown(1);
  if (SOS->WindowVisible()) {
    for (const PotionKindRow& kind : PotionKinds()) {
      TimeTexts[static_cast<int>(kind.kind)] = TimeText(SOS->*kind.time);
    }
  }
  SOS->SoulShopTimer();
}

std::string SoulShopTime::TimeText(std::int32_t s) {
  const auto two = [](std::int32_t v) { return FormatInt(v, "0#"); };
  // For 90061 seconds both come to 1; with 1 day and 25 - 24 = 1 hour the text reads "1 D
  // 1:01:01".
  const std::int32_t minutes = s / 60 - 60 * (s / 3'600), seconds = s - 60 * (s / 60);
  if (s >= 86'400) {
    const std::int32_t days = s / 86'400;
    return FormatInt(days, "F0") + " D " + FormatInt(s / 3'600 - 24 * days, "F0") + ":" + two(minutes) + ":" +
           two(seconds);
  }
  if (s >= 3'600) return FormatInt(s / 3'600, "F0") + ":" + two(minutes) + ":" + two(seconds);
  return two(minutes) + ":" + two(seconds);
}

int SoulShopTime::CodeOf(std::string_view handler) {
  for (const PotionSizeRow& size : PotionSizes()) {
    if (size.handler == handler) return size.code;
  }
  for (const SoulItemRow& item : SoulItems()) {
    if (item.handler == handler) return item.code;
  }
  return 0;
}

void SoulShopTime::Select(int code) {
  // A code found in neither table changes nothing: the earlier selection and description remain.
  if (const PotionSizeRow* size = PotionSizeOf(code)) {
    SOS->CurrentBuy = code;
    SOS->SSP->PotionButton();
    const PotionKindRow& kind = PotionKindOf(size->kind);
    const double maxStage = SOS->GM->MaxStage;
    // Below its threshold a kind gives its base 50 %; from there on the ladder's share at the best stage.
    const std::string percent =
        maxStage < kind.threshold
            ? std::string("50")
            : StringUtils::ToShortString(100 * PotionBoost(kind, maxStage), 9, 3, SOS->GM->NumberFormat);
    DescriptionText = SoulShopTexts::PotionDescription(*size, percent);
    return;
  }
  if (const SoulItemRow* item = SoulItemOf(code)) {
    SOS->CurrentBuy = code;
    SOS->SSP->BuyButton();
    DescriptionText = SoulShopTexts::ItemDescription(*item, SOS->ItemHintHolds(*item));
  }
}

void SoulShopTime::ClickBuyPotion() { SOS->BuyPotion(); }
void SoulShopTime::ClickUsePotion() { SOS->UsePots(); }
void SoulShopTime::ClickBuyOthers() { SOS->BuyIdlerItem(); }

void SoulShopTime::ClickUseOffPots() {
  // Any value but 1 counts as off, so the click then turns the switch on.
  const bool on = SOS->OfflinePots != 1;
  SOS->OfflinePots = on ? 1 : 0;
  SOS->Display.OfflinePotsOn = on;
  OfflinePotsText = SoulShopTexts::OfflineLabel(on);
  DescriptionText = SoulShopTexts::OfflineText(on);
}

void SoulShopTime::ClickSoulShopInfo() {
  SOS->SSP->HideBuyButtons();
  DescriptionText = SoulShopTexts::InfoText();
}

}  // namespace vork
