// Rods and baits: equipping them, their lock overlays and labels, the cancel of the round under way on every
// equip, and the master bait (bait 24) whose list follows the player's dropdowns and the quests' finishes.
#include <algorithm>

#include "core/GameManager.h"
#include "core/base/StringUtils.h"
#include "fishing/FishingMain.h"
#include "fishing/FishingTexts.h"
#include "fishing/MasterBaitQuest.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"

namespace vork {

// These ten calls differ only in the rod number they pass on; the ownership test and the effects
// are in EquipFishingRod.
void FishingMain::EquipFishingRodOne() { EquipFishingRod(1); }
void FishingMain::EquipFishingRodTwo() { EquipFishingRod(2); }
void FishingMain::EquipFishingRodThree() { EquipFishingRod(3); }
void FishingMain::EquipFishingRodFour() { EquipFishingRod(4); }
void FishingMain::EquipFishingRodFive() { EquipFishingRod(5); }
void FishingMain::EquipFishingRodSix() { EquipFishingRod(6); }
void FishingMain::EquipFishingRodSeven() { EquipFishingRod(7); }
void FishingMain::EquipFishingRodEight() { EquipFishingRod(8); }
void FishingMain::EquipFishingRodNine() { EquipFishingRod(9); }
void FishingMain::EquipFishingRodTen() { EquipFishingRod(10); }

// Rods count from 1 and the table from 0, so rod 3 is entry 2. The range test comes first, so a
// number such as 0 never indexes the table.
bool FishingMain::RodOwned(int rod) const {
  return rod >= 1 && rod <= fishing::kRods && fishing::Rods()[static_cast<std::size_t>(rod - 1)].flag.Owned(*GM);
}

// An unowned rod returns at once and leaves the cast alone, unlike SetBait. FishingRod holds the
// number less one (rod 4 is stored as 3) and is set before FishingRodBaitText, which compares it
// to pick the equipped label.
void FishingMain::EquipFishingRod(int rod) {
  if (!RodOwned(rod)) return;
  const fishing::Rod& r = fishing::Rods()[static_cast<std::size_t>(rod - 1)];
  FishingRod = rod - 1;
  FishingRodBaitStates();
  FishingRodBaitText();
  FishRodEquipCancel();
  IdleFishSpeed = r.idleSpeed;
  ActiveFishSpeed = r.activeSpeed;
  RodMasteryGain = r.masteryGain;
}

// Takes an index from 0, as CurrentBait holds it. Index 0 needs nothing, the master bait its flag
// only, the others both flag and mastery level.
bool FishingMain::BaitUsable(std::int32_t bait) const {
  if (bait == 0) return true;
  if (bait < 1 || bait >= fishing::kBaits) return false;
  const fishing::Bait& b = fishing::Baits()[static_cast<std::size_t>(bait)];
  if (bait == fishing::kMasterBait) return b.flag.Owned(*GM);
  return b.flag.Owned(*GM) && FishingSkill >= b.skill;
}

void FishingMain::SetBait(std::int32_t bait) {
  if (BaitUsable(bait)) CurrentBait = bait;
  FishingRodBaitStates();
  FishingRodBaitText();
  FishRodEquipCancel();
}

void FishingMain::FishingRodBaitStates() {
  for (int rod = 2; rod <= fishing::kRods; ++rod)
    Display.RodLock[static_cast<std::size_t>(rod)] =
        !fishing::Rods()[static_cast<std::size_t>(rod - 1)].flag.Owned(*GM);
  for (int bait = 2; bait <= fishing::kBaits; ++bait)
    Display.BaitLock[static_cast<std::size_t>(bait)] =
        !fishing::Baits()[static_cast<std::size_t>(bait - 1)].flag.Owned(*GM);
}

void FishingMain::FishingRodBaitText() {
  const std::string& equipped = FishingTexts::Window("Equipped");
  const std::string& click = FishingTexts::Window("ClickToEquip");
  // An index outside the table leaves the rod labels as they were.
  if (FishingRod >= 0 && FishingRod < fishing::kRods) {
    for (int rod = 1; rod <= fishing::kRods; ++rod)
      Display.RodText[static_cast<std::size_t>(rod)] = FishingRod == rod - 1 ? equipped : click;
  }
  Display.BaitText[1] = CurrentBait == 0 ? equipped : click;
  // Label 5 stands for index 4, hence the bait - 1 below. The last label is left out because it
  // follows a quest.
  for (int bait = 2; bait < fishing::kBaits; ++bait) {
    const fishing::Bait& b = fishing::Baits()[static_cast<std::size_t>(bait - 1)];
    std::string& label = Display.BaitText[static_cast<std::size_t>(bait)];
    if (BaitUsable(bait - 1))
      label = CurrentBait == bait - 1 ? equipped : click;
    else
      label = FishingTexts::Fill(FishingTexts::Window("SkillRequired"), {{"level", FormatDouble(b.skill)}});
  }
  // Before the first quest is done, the label keeps the text it already has, such as the locked
  // text from Start.
  if (GM->MBQ->Quest1Done >= 1)
    Display.BaitText[fishing::kBaits] = CurrentBait == fishing::kMasterBait ? equipped : click;
}

// An equip ends the active round as the stop does, and restarts the idle cast too.
void FishingMain::FishRodEquipCancel() {
  StopFishing();
  // Both go back together: IdleFishing tests timer and round at each step, so round 3 with a timer
  // at 0 would keep the old fish until 450 instead of casting at 100.
  IdleRound = 0;
  IdleFishingTimer = 0;
}

// The master bait's span views bait23 itself, so BulkFishing takes it once and still sees what
// UpdateBait writes before each catch.
std::span<const std::int32_t> FishingMain::BaitList(std::int32_t bait) const {
  if (bait == fishing::kMasterBait) return bait23;
  if (bait < 1 || bait >= fishing::kBaits) return fishing::Baits()[0].kinds;
  return fishing::Baits()[static_cast<std::size_t>(bait)].kinds;
}

// With both quests done the list stands. Before the second, slot 0 fills it: 5, 9, 2 becomes 5, 5,
// 5. Between them the third slot is drawn again at each call: 5, 9, 2 becomes 5, 9, 9 when the
// draw is 1.
void FishingMain::UpdateBait() {
  const MasterBaitQuest& q = *GM->MBQ;
  if (q.Quest3Done >= 1 && q.Quest2Done > 0) return;
  if (q.Quest2Done == 0) {
    bait23[1] = bait23[0];
    bait23[2] = bait23[0];
  } else if (q.Quest3Done == 0) {
    bait23[2] = bait23[static_cast<std::size_t>(Rand->Range(0, 2))];
  }
}

std::string FishingMain::FishIcon(int kind) { return "Fish" + std::to_string(kind); }
std::string FishingMain::RodIcon(int rod) { return "Rod" + std::to_string(rod); }
std::string FishingMain::BaitIcon(int bait) { return "Bait" + std::to_string(bait); }

// Dropdown value 0 means kind 1. The slot is written before UpdateBait, which may copy it into the
// others.
void FishingMain::OnValueChanged1() {
  const std::int32_t v = MasterBaitDropdown1;
  Display.MasterBaitSprite[0] = FishIcon(v + 1);
  Display.MasterBaitFishQty[0] = StringUtils::ToShortString(FishOfType(v + 1), 9, 3, GM->NumberFormat);
  bait23[0] = v + 1;
  UpdateBait();
}

// While Quest2Done is 0, UpdateBait puts slot 0's kind back over the one written here.
void FishingMain::OnValueChanged2() {
  const std::int32_t v = MasterBaitDropdown2;
  Display.MasterBaitSprite[1] = FishIcon(v + 1);
  Display.MasterBaitFishQty[1] = StringUtils::ToShortString(FishOfType(v + 1), 9, 3, GM->NumberFormat);
  bait23[1] = v + 1;
  UpdateBait();
}

void FishingMain::OnValueChanged3() {}

void FishingMain::BaitDropdownsLoaded() {
  // A dropdown offers the 32 plain kinds only: a saved value outside them would pick no fish at all.
  for (int slot = 0; slot < 3; ++slot) Dropdown(slot) = std::clamp<std::int32_t>(Dropdown(slot), 0, MaxFishType - 1);
  // bait23 is not saved, so its first two slots are taken again from the clamped dropdowns.
  OnValueChanged1();
  OnValueChanged2();
  OnValueChanged3();
}

}  // namespace vork
