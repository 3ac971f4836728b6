#include "adventure/PetFighting.h"

#include "game/registry/GameSceneManagers.h"

namespace vork {

void PetFighting::SetSceneReferences(const GameSceneManagers& m) { MM = m.Get<MonsterMain>(); }

}  // namespace vork
