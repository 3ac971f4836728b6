// The trophy shop's catalogue: 158 one-time trophies on ten pages of sixteen (the tenth holds fourteen), in
// shop order. A row says what differs between them: the button's handler (also the key of its texts in
// content/data/shops/trophies.txt), the bonus field its purchase writes, the cost, the value written, the
// not-bought marker where its name is not the handler's, and the few side effects a purchase runs at once.
// Pages 2 to 10 open at a pet stage each.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vork {

class TrophyMain;

inline constexpr int kTrophyCount = 158;
inline constexpr int kTrophyPageCount = 10;
inline constexpr int kTrophiesPerPage = 16;

// What a purchase does beyond writing its field, at once (the bonus alone would only act on later events).
enum class TrophySideKind : std::uint8_t {
  None,
  ReproductionCap,    // the reproduction demon cap rises by `amount`
  ConjuringDemons,    // pays `amount` demons per conjuring level already reached
  GenV2Countdown,     // the running generator V2 countdown loses `amount` seconds
  MeditationCosts,    // the meditation costs take the new exponent
  DemonMarketPrices,  // the plaza prices take the lower Demon Market base
};
struct TrophySide {
  TrophySideKind kind = TrophySideKind::None;
  double amount = 0;
};
// A not-bought marker named otherwise than handler + "NotBought".
struct TrophyMarker {
  std::string_view name;
};

struct TrophyRow {
  std::string_view handler;
  double TrophyMain::*bonus;
  std::int32_t cost;  // trophy points
  double value;       // written into `bonus`; never 0
  std::string_view marker{};
  TrophySide side{};

  constexpr TrophyRow(std::string_view h, double TrophyMain::*b, std::int32_t c, double v, TrophySide s = {})
      : handler(h), bonus(b), cost(c), value(v), side(s) {}
  constexpr TrophyRow(std::string_view h, double TrophyMain::*b, std::int32_t c, double v, TrophyMarker m,
                      TrophySide s = {})
      : handler(h), bonus(b), cost(c), value(v), marker(m.name), side(s) {}
};

// Every trophy in shop order; a trophy's index is its place in this list.
std::span<const TrophyRow> Trophies();
const TrophyRow& Trophy(int index);

// Page (1 to 10) and position on it (1 to 16) of the trophy at `index`.
constexpr int TrophyPage(int index) { return index / kTrophiesPerPage + 1; }
constexpr int TrophyPosition(int index) { return index % kTrophiesPerPage + 1; }
// The trophy at `position` of `page`, or -1 where the page has none (position 0, 15 or 16 on page 10, ...).
constexpr int TrophyIndex(int page, int position) {
  if (page < 1 || page > kTrophyPageCount || position < 1 || position > kTrophiesPerPage) return -1;
  const int index = (page - 1) * kTrophiesPerPage + position - 1;
  return index < kTrophyCount ? index : -1;
}
// The trophy whose handler is `handler`, or -1.
int TrophyIndexOf(std::string_view handler);
// The name of the trophy's not-bought marker.
std::string TrophyMarkerName(const TrophyRow& row);

// The pet stage from which `page` opens (page 1: 0, it opens with the tab).
int TrophyPageStage(int page);

}  // namespace vork
