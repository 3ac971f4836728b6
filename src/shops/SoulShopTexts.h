// The soul shop window's screen texts, from content/data/shops/soulshop.txt and soulitems.txt: the rules say
// what to show, these functions word it.
#pragma once

#include <cstdint>
#include <string>

namespace vork {
struct PotionSizeRow;
struct SoulItemRow;
struct ItemCounter;
}  // namespace vork

namespace vork::SoulShopTexts {

enum class Page { Potion, Item, Idler, None };
const std::string& PageText(Page page);
const std::string& InfoText();
const std::string& OfflineLabel(bool on);
const std::string& OfflineText(bool on);

// A potion button: its label, the stock, the kind's time left.
std::string PotionButton(const PotionSizeRow& size, std::int32_t stock, const std::string& timeLeft);
// A potion's description; `percent` the bonus the kind gives now ("50", or the ladder's at the best stage).
std::string PotionDescription(const PotionSizeRow& size, const std::string& percent);

const std::string& ItemTitle(const SoulItemRow& item);  // the button's title of an item without a count
// The description, with what to reach first when `hinted` and the item has such a hint.
const std::string& ItemDescription(const SoulItemRow& item, bool hinted);
std::string CounterText(const ItemCounter& counter, double count);
std::string BedPrice(double souls);

}  // namespace vork::SoulShopTexts
