// The arena shop's 46 items: one shape over the table in content/data/arena/shop.txt. A row names its button's
// operation, the ArenaShop level it raises, how it is paid and priced, its limit, what a level item's bonus
// shows, its page and the one extra step a purchase may take.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vork {

class ArenaShop;

namespace arenashop {

inline constexpr int kItemCount = 46;
inline constexpr int kTokenPages = 4;

// soul: souls, up to the limit; daily: souls, up to the limit a day; token: arena tokens, up to the limit;
// level: arena tokens, no limit; fishing: arena tokens, once.
enum class Kind : std::uint8_t { Soul, Daily, Token, Level, Fishing };
// The price at level L: fixed a; linear a(L + 1); affine aL + b; pow a·b^L; round a·b^L half to even;
// grow (aL + a)·b^L; kept the price held in ATAdvItemsCost.
enum class Law : std::uint8_t { Fixed, Linear, Affine, Pow, Round, Grow, Kept };
enum class Extra : std::uint8_t { None, QuestToken, AutoQuest, AdvItemsCost, Shadows, ClassesExp, Fishing };

struct Item {
  int number = 0;
  std::string handler;  // the operation and the button's name
  std::string fieldName;
  double ArenaShop::*level = nullptr;
  Kind kind = Kind::Token;
  Law law = Law::Fixed;
  double a = 0, b = 0;
  double limit = 0;   // 0: none (the level items)
  double factor = 1;  // a level item's bonus is factor^L
  int shortFrom = 0;  // and is written in the short form from this level on
  int page = 0;       // 0 the soul shop, 1 to 4 the token pages
  Extra extra = Extra::None;
  std::string title, description;

  bool Souls() const { return kind == Kind::Soul || kind == Kind::Daily; }
  bool Capped() const { return kind != Kind::Level; }
};

std::span<const Item> Items();
// Item `number` (1 to 46), or none.
const Item* ItemOf(int number);

// Reads the table's text (`name` is the file's, for the errors); throws content::ContentError on a fault.
std::vector<Item> ParseItems(std::string_view name, std::string_view text);

}  // namespace arenashop
}  // namespace vork
