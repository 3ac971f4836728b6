// DumpTable: the Dump Bump's ten resources and ten bonuses. What differs in numbers and words is authored
// content (content/data/shops/dump.txt); the fields each row reads and writes are member-pointer columns here,
// in the same order, and the loader holds the two to each other by the selector names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vork {

class DumpResMain;

inline constexpr int kDumpResourceCount = 10;
inline constexpr int kDumpBonusCount = 10;
// The offense-and-defense bonus follows the total of the ten levels; it is the eleventh line of the bonus list.
inline constexpr int kDumpBonusLines = kDumpBonusCount + 1;
// CurrentPurchase: 0 none, 1 to 10 a resource, 11 to 20 a bonus.
inline constexpr int kFirstDumpBonus = kDumpResourceCount + 1;

// Where a resource's stock lives: one pool, or the same kind in each of the three gathering nodes.
enum class DumpStock : std::uint8_t { PetFood, PetPoint, HellMana, HellSpirit, Log, Ore, Gem, Sin, Cos, Tan };

struct DumpResourceRow {
  DumpStock stock;
  std::int32_t DumpResMain::*level;
  double DumpResMain::*price;
  std::string selector, title, stockName;
  double base = 0, growth = 0, yield = 0, startPrice = 0;
};

enum class DumpGroup : std::uint8_t { A, B };

struct DumpBonusRow {
  std::int32_t DumpResMain::*level;
  std::int32_t DumpResMain::*cost;
  double DumpResMain::*bonus;
  double DumpResMain::*ascend;
  std::string selector, title, descriptionName, listName;
  DumpGroup group = DumpGroup::A;
  std::int32_t startCost() const { return group == DumpGroup::A ? 1 : 2; }
};

// Resource k (0 to 9) and bonus k (0 to 9), in selector order. A content file that does not fit the code's
// columns throws content::ContentError naming the line.
const std::array<DumpResourceRow, kDumpResourceCount>& DumpResources();
const std::array<DumpBonusRow, kDumpBonusCount>& DumpBonuses();

}  // namespace vork
