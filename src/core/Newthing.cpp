/*
 * Clamps two GameManager values to a floor a short while after start: a negative one is replaced,
 * zero is kept, and without a GameManager nothing happens.
 */
#include "core/Newthing.h"

#include "core/GameManager.h"
#include "game/registry/GameSceneManagers.h"

namespace vork {

void Newthing::SetSceneReferences(const GameSceneManagers& m) { GM = m.Get<GameManager>(); }

void Newthing::Start() {
  Invoke("LoadUpdate", 2, [this] { LoadUpdate(); });
}

void Newthing::LoadUpdate() {
  if (GM == nullptr) return;
  if (GM->ManaLimitBD < BigValue(0)) GM->ManaLimitBD = BigValue(500);
  if (GM->NextLifeManaBD < BigValue(0)) GM->NextLifeManaBD = BigValue(0);
}

}  // namespace vork
