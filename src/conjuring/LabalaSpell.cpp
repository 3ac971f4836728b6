#include "conjuring/LabalaSpell.h"

#include "core/GameManager.h"
#include "fishing/MasterBaitQuest.h"

namespace vork {

// Step 5 of the second bait-master quest asks for 100 Labala levels; this is its counter.
void LabalaSpell::AfterSoulGrant() {
  MasterBaitQuest& quest = *GM->MBQ;
  if (quest.Quest2 == 5 && quest.Quest2Item1 <= 99) quest.Quest2Item1 += 1;
}

}  // namespace vork
