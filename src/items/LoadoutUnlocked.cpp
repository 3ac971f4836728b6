/*
 * Turns the usable loadout count into ten show flags and builds the tooltip for one loadout.
 * SetSceneReferences has to run before Start, because Start hooks the check into OCF only if that
 * pointer is set. The flags are a snapshot: after either counter changes, LoadoutUnlockedCheck
 * must run again.
 */
#include "items/LoadoutUnlocked.h"

#include "core/OpenCloseFeature.h"
#include "core/base/ManagerLookup.h"
#include "game/registry/GameSceneManagers.h"
#include "items/InventoryScript.h"
#include "platform/WeakCall.h"

namespace vork {

LoadoutUnlocked* LoadoutUnlocked::MyInstance() {
  static platform::Ref<LoadoutUnlocked> instance;
  return ManagerLookup::MyInstance(instance);
}

void LoadoutUnlocked::SetSceneReferences(const GameSceneManagers& m) {
  IS = m.Get<InventoryScript>();
  OCF = m.Get<OpenCloseFeature>();
}

void LoadoutUnlocked::Start() {
  // Assigns and doesn't add, so a count restored before Start would be lost.
  LoadoutUnlock = 1;
  if (OCF != nullptr) {
    OCF->Calls.LoadoutUnlocked.LoadoutUnlockedCheck = platform::WeakCall(this, &LoadoutUnlocked::LoadoutUnlockedCheck);
  }
  LoadoutUnlockedCheck();
}

void LoadoutUnlocked::LoadoutUnlockedCheck() {
  // With 3 usable, n = 1 to 3 set indexes 0 to 2 and the rest become false.
  for (std::int32_t n = 1; n <= 10; ++n) LoadoutShown[static_cast<std::size_t>(n - 1)] = UsableLoadouts() >= n;
}

void LoadoutUnlocked::ShowLoadoutTooltip(std::int32_t LoadOut) {
  LoadoutTooltipShown = true;
  std::string name;
  // The sign is tested before the cast to size_t. A bad index, an empty entry or a missing name
  // leaves the name blank.
  if (IS != nullptr && LoadOut >= 0) {
    const auto& loadouts = *IS->LoadOuts();
    if (static_cast<std::size_t>(LoadOut) < loadouts.size() && loadouts[static_cast<std::size_t>(LoadOut)])
      name = loadouts[static_cast<std::size_t>(LoadOut)]->loname.value_or("");
  }
  LoadoutTooltipText = "Loadout: " + name +
                       "\nLeft click or press 1,2,3 hotkeys to equip a loadout\n\nRight click or press Shift 1,2,3 "
                       "hotkeys to save a loadout";
}

}  // namespace vork
