// Crafting (gathering and gem crafting): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class Crafting : public platform::Component {
 public:
  // Saved.
  double VoidCraftingSkill = 0;
  double AstralCraftingSkill = 0;
  double DivineCraftingSkill = 0;
  double CraftingItem = 0;
  double CraftingQueue = 0;
  double CraftingTime = 0;
  double CraftingSkill = 0;
  std::int32_t CraftOnOff = 0;
  std::int32_t GemMaxOnOff = 0;

  // Not saved: seconds of crafting time still to apply (the offline pass hands over the time away).
  double OfflineCraft = 0;
};

}  // namespace vork
