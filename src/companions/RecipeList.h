// RecipeList (slime companions, slime adventure and alchemy): one manager object of the game scene.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>

#include "core/base/Persisted.h"
#include "platform/Component.h"

namespace vork {

class RecipeList : public platform::Component {
 public:
  // Saved.
  NetArray<std::uint8_t> recipes;  // saved as ALabrecipes
  std::int32_t TestedCount = 0;    // saved as TestedRecipes
  double randseed = 0;             // saved as ALabRandSeed
};

}  // namespace vork
