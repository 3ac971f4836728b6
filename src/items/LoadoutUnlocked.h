// LoadoutUnlocked (items and inventory): the loadout bar. How many of the ten loadouts can be used is the
// loadouts unlocked by play (1 at start, +1 at the second completion of challenges 1 and 2) plus those bought
// in the soul shop (at most 7); the bar shows that many buttons and their tooltip.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/CsNumeric.h"

namespace vork {

class InventoryScript;
class OpenCloseFeature;
struct GameSceneManagers;

class LoadoutUnlocked : public platform::Component {
 public:
  static LoadoutUnlocked* MyInstance();                 // the scene's LoadoutUnlocked, or none; never makes one
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // LoadoutUnlock 1; the adventure opening's check

  // Saved.
  std::int32_t LoadoutUnlock = 0;
  std::int32_t SoulLoadoutUnlock = 0;

  void AddSoulLoadout() { ++SoulLoadoutUnlock; }  // the soul shop's Adventure Loadout

  // Loadout index n (0 to 9) can be saved and put on while n is below this.
  std::int32_t UsableLoadouts() const { return cs::WrapAdd(LoadoutUnlock, SoulLoadoutUnlock); }

  std::array<bool, 10> LoadoutShown{};  // Loadout1Unlocked .. Loadout10Unlocked
  bool LoadoutTooltipShown = false;     // LoadoutTooltipBox
  std::string LoadoutTooltipText;

  void LoadoutUnlockedCheck();  // button n shows exactly when n loadouts are usable
  void ShowLoadoutTooltip(std::int32_t LoadOut);
  void HideLoadoutTooltip() { LoadoutTooltipShown = false; }

  InventoryScript* IS = nullptr;
  OpenCloseFeature* OCF = nullptr;
};

}  // namespace vork
