#include "conjuring/LabalaSpell.h"

#include "core/GameManager.h"
#include "fishing/MasterBaitQuest.h"

namespace vork {

// Step 5 of the second bait-master quest asks for 100 Labala levels; this is its counter.
void LabalaSpell::AfterSoulGrant() { GM->MBQ->OnLabalaLevel(); }

}  // namespace vork
