// AutoPrestige (towns and plaza): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace vork {

class AutoPrestige : public platform::Component {
 public:
  // Reincarnation: the automatic plaza and prestige stop unless the player chose to continue them.
  void ResetForNewLife() {
    if (AutoPlazaContinue == 0) AutoPlazaOn = AutoPrestigeOn = 0;
  }

  // Saved.
  std::int32_t AutoPrestigeOn = 0;
  std::int32_t AutoPlazaOn = 0;
  std::int32_t AutoPlazaContinue = 0;
  std::int32_t MaxHellWell = 0;
  std::int32_t MaxAqueduct = 0;
  std::int32_t MaxArena = 0;
  std::int32_t MaxCommando = 0;
  std::int32_t MaxMagicCircle = 0;
  std::int32_t MaxGeneticLab = 0;
  std::int32_t MaxDwarvenWorkshop = 0;
  std::int32_t MaxAdventureGuild = 0;
  std::int32_t MaxBlazingFields = 0;
  std::int32_t MaxUnderworldAcademy = 0;
  std::int32_t MaxAncientLib = 0;
  std::int32_t MaxDemonMarket = 0;
};

}  // namespace vork
