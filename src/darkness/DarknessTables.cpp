/*
 * Holds the constant data behind the lab, anti-gravity, black-hole and shop code, and hands it out
 * by reference. The rows carry pointers to members, not values, so one table serves whatever
 * DarknessMain or DarknessShop object the caller applies them to, and a change through a row lands
 * in that object's own field. Slot rows are found by using the enum value as an index and shop
 * rows by number minus one, so the order of the rows is part of the contract; the static_asserts
 * check it at compile time as far as they reach.
 */
#include "darkness/DarknessTables.h"

#include "darkness/DarknessMain.h"
#include "darkness/DarknessShop.h"

namespace vork::darkness {
namespace {

using M = DarknessMain;
using S = DarknessShop;

// clang-format off
// slot, stem, selection, pool, invested, experience, requirement, its start, levels a tick
constexpr std::array<LabRow, kLabCount> kLab{{
  {LabSlot::BabyCreation, "BabyCreation", 1, LabPool::Shadow, &M::BabyCreationCurrentShadow,
   &M::BabyCreationCurrentExp, &M::BabyCreationRequiredExp, 1000, LabLevels::One},
  {LabSlot::CapCreation, "DarkMatterCreation", 2, LabPool::Shadow, &M::DarkMatterCreationCurrentShadow,
   &M::DarkMatterCreationCurrentExp, &M::DarkMatterCreationRequiredExp, 5000, LabLevels::AllAtOnce},
  {LabSlot::RefillCreation, "RefillCreation", 3, LabPool::Baby, &M::BabyDarkMatterRefillCurrentBaby,
   &M::BabyDarkMatterRefillCurrentExp, &M::BabyDarkMatterRefillRequiredExp, 10000, LabLevels::UpToFifty},
  {LabSlot::CapBoost, "CapIncrease", 4, LabPool::Baby, &M::BabyDarkMatterCapCurrentBaby,
   &M::BabyDarkMatterCapCurrentExp, &M::BabyDarkMatterCapRequiredExp, 150000, LabLevels::UpToFifty},
  {LabSlot::AntigravityBoost, "BoostAntigravity", 5, LabPool::Baby, &M::BabyAntigravityBoostCurrentBaby,
   &M::BabyAntigravityBoostCurrentExp, &M::BabyAntigravityBoostRequiredExp, 2000000, LabLevels::One},
}};

// slot, stem, selection, k, lock stage, text divisor, invested, experience, price, level, keep upgrade
constexpr std::array<AGRow, kAGCount> kAG{{
  {AGSlot::OffDef, "OffDef", 6, 1, 0, 10, &M::OffDefCurrentDarkMatter, &M::OffDefAGCurrentExp,
   &M::OffDefAGRequiredExp, &M::OffDefAGLevel, &S::OffDefDAUpgrade},
  {AGSlot::Meditation, "Meditation", 7, 2, 0, 10, &M::MeditationCurrentDarkMatter, &M::MeditationAGCurrentExp,
   &M::MeditationAGRequiredExp, &M::MeditationAGLevel, &S::MeditationDAUpgrade},
  {AGSlot::Gold, "Gold", 8, 5, 765, 10, &M::GoldCurrentDarkMatter, &M::GoldAGCurrentExp,
   &M::GoldAGRequiredExp, &M::GoldAGLevel, &S::GoldDAUpgrade},
  {AGSlot::Exp, "Exp", 9, 10, 770, 10, &M::ExpCurrentDarkMatter, &M::ExpAGCurrentExp,
   &M::ExpAGRequiredExp, &M::ExpAGLevel, &S::ExpDAUpgrade},
  {AGSlot::Dungeon, "Dungeon", 10, 20, 775, 10, &M::DungeonCurrentDarkMatter, &M::DungeonAGCurrentExp,
   &M::DungeonAGRequiredExp, &M::DungeonAGLevel, &S::DungeonDAUpgrade},
  {AGSlot::ManaPow, "ManaPow", 11, 50, 780, 10, &M::ManaPowCurrentDarkMatter, &M::ManaPowAGCurrentExp,
   &M::ManaPowAGRequiredExp, &M::ManaPowAGLevel, &S::ManaPowDAUpgrade},
  {AGSlot::ManaRef, "ManaRef", 12, 100, 785, 20, &M::ManaRefCurrentDarkMatter, &M::ManaRefAGCurrentExp,
   &M::ManaRefAGRequiredExp, &M::ManaRefAGLevel, &S::ManaRefDAUpgrade},
  {AGSlot::Classes, "Classes", 13, 200, 790, 20, &M::ClassesCurrentDarkMatter, &M::ClassesAGCurrentExp,
   &M::ClassesAGRequiredExp, &M::ClassesAGLevel, &S::ClassesExpDAUpgrade},
  {AGSlot::SynV2, "SynV2", 14, 500, 795, 20, &M::SynV2CurrentDarkMatter, &M::SynV2AGCurrentExp,
   &M::SynV2AGRequiredExp, &M::SynV2AGLevel, &S::SynergyV2DAUpgrade},
  {AGSlot::Essence, "Essence", 15, 1000, 800, 20, &M::EssenceCurrentDarkMatter, &M::EssenceAGCurrentExp,
   &M::EssenceAGRequiredExp, &M::EssenceAGLevel, &S::EssenceDAUpgrade},
}};

// slot, stem, selection, E, C, lock stage, invested, cost, experience, target, level
constexpr std::array<BHRow, kBHCount> kBH{{
  {BHSlot::Demons, "Demons", 16, 20000000, 1000, 770, &M::DemonsBonusCurrentDarkMatterCap,
   &M::DemonsBonusRequiredDarkMatterCap, &M::DemonsBonusAGCurrentExp, &M::DemonsBonusAGRequiredExp,
   &M::DemonsBonusAGLevel},
  {BHSlot::Conjuring, "Conjuring", 17, 50000000, 2500, 780, &M::ConjuringBonusCurrentDarkMatterCap,
   &M::ConjuringBonusRequiredDarkMatterCap, &M::ConjuringBonusAGCurrentExp, &M::ConjuringBonusAGRequiredExp,
   &M::ConjuringBonusAGLevel},
  {BHSlot::Dungeon, "Dungeon", 18, 100000000, 5000, 790, &M::DungeonBonusCurrentDarkMatterCap,
   &M::DungeonBonusRequiredDarkMatterCap, &M::DungeonBonusAGCurrentExp, &M::DungeonBonusAGRequiredExp,
   &M::DungeonBonusAGLevel},
  {BHSlot::Alchemy, "Alchemy", 19, 200000000, 10000, 800, &M::AlchemyBonusCurrentDarkMatterCap,
   &M::AlchemyBonusRequiredDarkMatterCap, &M::AlchemyBonusAGCurrentExp, &M::AlchemyBonusAGRequiredExp,
   &M::AlchemyBonusAGLevel},
  {BHSlot::Slimes, "Slimes", 20, 500000000, 25000, 810, &M::SlimesBonusCurrentDarkMatterCap,
   &M::SlimesBonusRequiredDarkMatterCap, &M::SlimesBonusAGCurrentExp, &M::SlimesBonusAGRequiredExp,
   &M::SlimesBonusAGLevel},
  {BHSlot::Generator, "Generator", 21, 1000000000, 50000, 820, &M::GeneratorBonusCurrentDarkMatterCap,
   &M::GeneratorBonusRequiredDarkMatterCap, &M::GeneratorBonusAGCurrentExp, &M::GeneratorBonusAGRequiredExp,
   &M::GeneratorBonusAGLevel},
}};

// number, stem, count, currency, base or price, price per level, cap
constexpr std::array<ShopRow, kShopCount> kShop{{
  {1, "OffDef", &S::OffDefDAUpgrade, Currency::Refill, 25, true, 10},
  {2, "Meditation", &S::MeditationDAUpgrade, Currency::Refill, 50, true, 10},
  {3, "Gold", &S::GoldDAUpgrade, Currency::Refill, 75, true, 10},
  {4, "Exp", &S::ExpDAUpgrade, Currency::Refill, 100, true, 10},
  {5, "Dungeon", &S::DungeonDAUpgrade, Currency::Refill, 150, true, 10},
  {6, "ManaPow", &S::ManaPowDAUpgrade, Currency::Refill, 250, true, 10},
  {7, "ManaRef", &S::ManaRefDAUpgrade, Currency::Refill, 500, true, 10},
  {8, "ClassesExp", &S::ClassesExpDAUpgrade, Currency::Refill, 1000, true, 10},
  {9, "SynergyV2", &S::SynergyV2DAUpgrade, Currency::Refill, 2500, true, 10},
  {10, "Essence", &S::EssenceDAUpgrade, Currency::Refill, 5000, true, 10},
  {11, "ShadowReset", &S::ShadowResetDAUpgrade, Currency::Refill, 50000, false, 1},
  {12, "DarkMatterReset", &S::DarkMatterResetDAUpgrade, Currency::Refill, 250000, false, 1},
  {13, "ShadowBoost", &S::ShadowDABoost, Currency::Souls, 250000, false, 2},
  {14, "BabyShadowBoost", &S::BabyShadowDABoost, Currency::Souls, 250000, false, 2},
  {15, "AntigravityBoost", &S::AntigravityDABoost, Currency::Souls, 250000, false, 2},
}};
// clang-format on

template <class Rows>
constexpr bool InOrder(const Rows& rows) {
  // Works for the three slot tables, whose rows have a slot member; shop rows have a number
  // instead and get their own check below.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (static_cast<std::size_t>(rows[i].slot) != i) return false;
  }
  return true;
}
// RowOf trusts this order. If the Gold and Exp rows changed places, RowOf(AGSlot::Gold) would
// return the Exp row and its fields. A row left out also fails here, since the array's last
// element would be zero-filled and its slot would be 0, not its index.
static_assert(InOrder(kLab) && InOrder(kAG) && InOrder(kBH), "a darkness table is out of its slot order");
// Compares the numbers where one table ends and the next begins: 5 to 6, then 15 to 16, with 21 as
// the last. Numbers inside a table are not compared, so keep them consecutive by hand when editing
// rows.
static_assert(kLab.back().selection == 5 && kAG.front().selection == 6 && kAG.back().selection == 15 &&
                  kBH.front().selection == 16 && kBH.back().selection == 21,
              "the info box's selection numbers run 1 to 21 through the three tables");
// With a row missing, the last element would be zero-filled and its number 0, not 15, so the build
// stops. Only the last number is compared; the others must follow their position, because
// ShopRowOf looks up by position.
static_assert(kShop.back().number == static_cast<int>(kShopCount));

}  // namespace

const std::array<LabRow, kLabCount>& LabRows() { return kLab; }
// The enum value is the index and is not range-checked, so pass a named slot, not a number cast to
// the enum.
const LabRow& RowOf(LabSlot s) { return kLab[static_cast<std::size_t>(s)]; }
const std::array<AGRow, kAGCount>& AGRows() { return kAG; }
// AGSlot::Gold has the value 2 and so gives the third row: selection 8, weight 5, lock stage 765.
const AGRow& RowOf(AGSlot s) { return kAG[static_cast<std::size_t>(s)]; }
const std::array<BHRow, kBHCount>& BHRows() { return kBH; }
// The enum type picks the overload, which matters for names that two tables share: AGSlot::Dungeon
// leads to selection 10, BHSlot::Dungeon to selection 18.
const BHRow& RowOf(BHSlot s) { return kBH[static_cast<std::size_t>(s)]; }
// Items 1 to 10 count in the same DarknessShop fields that the anti-gravity rows name as keep, so
// a purchase is seen through both tables. The stems can differ, though: "ClassesExp" here is
// "Classes" there.
const std::array<ShopRow, kShopCount>& ShopRows() { return kShop; }
// The number is not checked: 0 would wrap to a huge index. Callers test the range first, as
// DarknessShop does before both of its calls.
const ShopRow& ShopRowOf(int number) { return kShop[static_cast<std::size_t>(number - 1)]; }

// Here count is what is already owned, hence the + 1. Item 1 with 2 owned costs (2 + 1) × 25 = 75,
// while item 13 stays at 250000 whatever the count. The cap is not looked at: item 1 at its cap of
// 10 still yields 275, so the caller has to refuse the sale.
double PriceOf(const ShopRow& row, double count) { return row.perLevel ? (count + 1) * row.base : row.base; }

}  // namespace vork::darkness
