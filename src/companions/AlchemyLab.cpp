#include "companions/AlchemyLab.h"

#include "core/base/ManagerLookup.h"
#include "game/registry/GameSceneManagers.h"

namespace vork {

void AlchemyLab::SetSceneReferences(const GameSceneManagers& m) { KnownRecipes = m.Get<RecipeList>(); }

AlchemyLab* AlchemyLab::i() {
  static platform::Ref<AlchemyLab> cache;
  return ManagerLookup::GetManager(cache, "AlchemyLab");
}

}  // namespace vork
