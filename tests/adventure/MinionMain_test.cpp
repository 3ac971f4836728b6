// The minion: its protected values, the equipment sums, the per-frame derivation, levelling and the sheet.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "AdventureScene.h"
#include "adventure/MinionMain.h"
#include "items/InventoryScript.h"

namespace vork {
namespace {

using test::AdventureScene;

// A bare object without a scene is enough here, since the accessors need none of the linked parts.
// A value read before its first write must come out as 0.
TEST(MinionMainProtectedValues, ReadZeroWhenNewAndReadBackWhatWasWritten) {
  MinionMain pm;
  EXPECT_EQ(pm.PetDamage(), 0.0);
  EXPECT_EQ(pm.PetDefense(), 0.0);
  EXPECT_EQ(pm.PetLevel(), 0.0);
  pm.SetPetDamage(25);
  pm.SetPetDefense(10);
  pm.SetPetLevel(7);
  EXPECT_EQ(pm.PetDamage(), 25.0);
  EXPECT_EQ(pm.PetDefense(), 10.0);
  EXPECT_EQ(pm.PetLevel(), 7.0);
}

// ---- the equipment sums -----------------------------------------------------------------------------------

Armor& FirstOf(InventoryScript& inv, ArmorType type) {
  // AsArmor gives null for items that are not armour, so the type may be compared only after that
  // check. The result refers to the inventory's own item, so changes made through it are seen by
  // the game under test.
  for (const auto& item : inv.items) {
    Armor* a = item->AsArmor();
    if (a != nullptr && a->armorType == type) return *a;
  }
  // A reference cannot say "nothing found", so a missing item ends the test with an exception.
  throw std::logic_error("no such item");
}

// One ring of known stats: attack 10 + 1 a level, mana refill 4 + 2 a level, evade 2 (no level term).
Armor& KnownRing(AdventureScene& s) {
  Armor& ring = FirstOf(*s.m.Get<InventoryScript>(), ArmorType::Ring);
  // Clears every stat that the sums read, so that only the three set below can contribute. A stat
  // without growth per level has a null increase pointer, which must be checked before it is used.
  for (const MinionMain::SumRow& row : MinionMain::SumTable()) {
    const ArmorStatRow& stat = StatRow(row.stat);
    ring.*stat.base = 0;
    if (stat.increase != nullptr) ring.*stat.increase = 0;
  }
  ring.Power = 10;
  ring.PowerIncrease = 1;
  ring.ManaRefill = 4;
  ring.ManaRefillIncrease = 2;
  ring.EvadeChance = 2;
  return ring;
}

TEST(MinionEquipmentSums, WornInFullBagsAtAShareChallenge14OnlyTheFightSums) {
  AdventureScene s;
  auto& inv = *s.m.Get<InventoryScript>();
  Armor& ring = KnownRing(s);
  // At level 3 the ring is worth 10 + 3 = 13 attack, 4 + 2 * 3 = 10 mana refill and 2 evade; the
  // bag share is applied to these.
  ASSERT_TRUE(inv.AddItem(&ring, 3));
  // In the bag at level 3: a tenth.
  EXPECT_DOUBLE_EQ(s.pm->PullDamage, 1.3);
  EXPECT_DOUBLE_EQ(s.pm->PullManaRefill, 1.0);
  EXPECT_DOUBLE_EQ(s.pm->PullEvadeChance, 0.2);
  // Both shops: 0.1 + 0.15 = a quarter.
  s.m.Get<ArenaShop>()->ATAdvItems = 5;
  s.m.Get<TributeShop>()->TSAdvItems = 10;
  // A changed shop value reaches the sums only through a new calculation, while AddItem and Equip
  // start one themselves.
  s.pm->UpdateStats();
  EXPECT_DOUBLE_EQ(s.pm->PullDamage, 13 * 0.25);
  // Worn: in full.
  ring.Equip();
  EXPECT_DOUBLE_EQ(s.pm->PullDamage, 13.0);
  EXPECT_DOUBLE_EQ(s.pm->PullManaRefill, 10.0);
  EXPECT_DOUBLE_EQ(s.pm->PullEvadeChance, 2.0);
  // Challenge 14 keeps only the eight fight and drop sums.
  s.m.Get<AcceptChallenge>()->CurrentChallenge = 14;
  s.pm->UpdateStats();
  EXPECT_DOUBLE_EQ(s.pm->PullDamage, 13.0);
  // Mana refill is not among the kept sums, so it drops to 0 even though the ring is still worn.
  EXPECT_EQ(s.pm->PullManaRefill, 0.0);
}

TEST(MinionEquipmentSums, SlotChangesWaitWhileMoreThanTenKillsAreBanked) {
  AdventureScene s;
  auto& inv = *s.m.Get<InventoryScript>();
  Armor& ring = KnownRing(s);
  // Eleven is the first count that holds the recalculation back; at ten, slot changes count again.
  // The later Equip rebuilds the sums from nothing, giving 10 + 1 = 11 without a leftover bag
  // share.
  s.ptf->OfflineMobKilled = 11;
  ASSERT_TRUE(inv.AddItem(&ring, 1));
  EXPECT_EQ(s.pm->PullDamage, 0.0);
  s.ptf->OfflineMobKilled = 10;
  ring.Equip();
  EXPECT_EQ(s.pm->PullDamage, 11.0);
}

TEST(MinionEquipmentSums, LevelZeroAddsTheBaseAndEvadeNeverGrows) {
  AdventureScene s;
  Armor& ring = KnownRing(s);
  // Empties the sums first, because AddItem adds to what is there: 10 at level 0, then 10 + 50
  // more at level 50. Evade gains its flat 2 both times.
  s.pm->UpdateStats();
  s.pm->AddItem(ring, 0, 1, false);
  EXPECT_EQ(s.pm->PullDamage, 10.0);
  s.pm->AddItem(ring, 50, 1, false);
  EXPECT_EQ(s.pm->PullDamage, 10.0 + 60);
  EXPECT_EQ(s.pm->PullEvadeChance, 4.0);
}

// ---- the per-frame derivation -----------------------------------------------------------------------------

TEST(MinionDerivation, NeutralLevelOneValuesAndTheStatBuff) {
  AdventureScene s;
  s.gm->PetStage = 0;
  s.runtime->Step(0.0f);
  // The level-one values carry one percent on top of 25, 10 and 100.
  EXPECT_DOUBLE_EQ(s.pm->PetDamage(), 25.25);
  EXPECT_DOUBLE_EQ(s.pm->PetDefense(), 10.1);
  EXPECT_DOUBLE_EQ(s.pm->PetMaxHealth, 101.0);
  EXPECT_EQ(s.pm->PetCriticalChance, 6.0);
  EXPECT_EQ(s.pm->PetCriticalDamage, 50.0);
  EXPECT_EQ(s.pm->PetAttackSpeed, 150.0);
  EXPECT_EQ(s.pm->PetDoubleChance, 6.0);
  EXPECT_EQ(s.pm->PetEvadeChance, 5.0);
  EXPECT_DOUBLE_EQ(s.pm->PetDropChance, 100.0);

  s.fa->IncreaseStatsOnOff = 100;
  s.pm->Update(0);
  EXPECT_DOUBLE_EQ(s.pm->PetDamage(), 25.25 * 1.25);
  EXPECT_DOUBLE_EQ(s.pm->PetMaxHealth, 101.0 * 1.25);
  // Each update derives the values afresh, so switching the buff off returns exactly to 25.25 and
  // nothing compounds from frame to frame.
  s.fa->IncreaseStatsOnOff = 0;
  s.pm->Update(0);
  EXPECT_DOUBLE_EQ(s.pm->PetDamage(), 25.25);
}

// ---- levelling --------------------------------------------------------------------------------------------

TEST(MinionLevelling, ThresholdBandsAndTheirSeams) {
  struct Case {
    double levelBefore, next;
  };
  // The pairs sit on both sides of the band borders. Up to level 9 the next threshold is 400 *
  // (level + 1), and from 10 to 19 it grows by 1500 a level. It does not rise everywhere: it falls
  // from 510000 to 420000 between levels 149 and 150.
  const Case cases[] = {{1, 800},          {9, 4000},     {10, 5500},    {19, 19000},
                        {149, 510000},     {150, 420000}, {199, 910000}, {519, 2e13 + 1.5e12 * 20},
                        {520, 5e13 + 5e13}};
  for (const Case& c : cases) EXPECT_EQ(MinionMain::ExpToLevelAfter(c.levelBefore), c.next) << c.levelBefore;
}

TEST(MinionLevelling, OneLevelAFrameWithTheSurplusCarriedOver) {
  AdventureScene s;
  s.pm->PetCurrentExp = 399;
  s.pm->Update(0);
  EXPECT_EQ(s.pm->PetLevel(), 1.0) << "one short of the threshold";
  s.pm->PetCurrentExp = 400 + 800 + 1200;  // exactly three levels
  // Each update pays one threshold: 2400 - 400 = 2000, then 2000 - 800 = 1200, then 1200 - 1200 =
  // 0 at level 4.
  s.pm->Update(0);
  EXPECT_EQ(s.pm->PetLevel(), 2.0);
  EXPECT_EQ(s.pm->PetExpToLevel, 800.0);
  EXPECT_EQ(s.ab->BattleLevelCurrent, 2.0);
  s.pm->Update(0);
  s.pm->Update(0);
  EXPECT_EQ(s.pm->PetLevel(), 4.0);
  EXPECT_EQ(s.pm->PetCurrentExp, 0.0);
  EXPECT_EQ(s.pm->PetExpToLevel, 1600.0);
}

TEST(MinionLevelling, AboveTheCapExperienceIsHeldBelowTheThreshold) {
  AdventureScene s;
  s.pm->SetPetLevel(1e10 + 1);
  s.pm->PetExpToLevel = 1000;
  s.pm->PetCurrentExp = 5000;
  // Past the level cap no level is given. The experience is cut to one below the threshold, 1000 -
  // 1 = 999, so the level-up condition cannot be met.
  s.pm->Update(0);
  EXPECT_EQ(s.pm->PetLevel(), 1e10 + 1);
  EXPECT_EQ(s.pm->PetCurrentExp, 999.0);
}

// ---- the equipment sheet ----------------------------------------------------------------------------------

TEST(MinionSheet, EmptySheetShowsTheStatLinesAndTheAlwaysShownBonuses) {
  AdventureScene s;
  s.pm->UpdateStats();
  s.pm->DisplayStats();
  const std::string& t = s.pm->DisplayBonus;
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the sheet begins with this text.
  EXPECT_EQ(
      t.rfind("<size=25><align=center>EQUIPMENT</align></size>\n\n<size=24>STATS</size>\n\nAttack: 0\nDefense: 0\n"
              "\n<size=24>BONUSES</size>\n\nDrop Chance: 0%\nMonster Rarity: 0%\n",
              0),
      0u);
  EXPECT_EQ(t.find("Critical Chance"), std::string::npos);
  EXPECT_EQ(t.find("Pet Point"), std::string::npos);
  EXPECT_NE(t.find("Pet Food: 0%\n"), std::string::npos);
  // DisplayStats prints the sums as they stand, so a value set by hand appears without
  // UpdateStats. Fractions get two decimals, while a plain zero is shown as 0%.
  s.pm->PullDropChance = 12.5;
  s.pm->DisplayStats();
  EXPECT_NE(s.pm->DisplayBonus.find("Drop Chance: 12.50%\n"), std::string::npos);
}

}  // namespace
}  // namespace vork
