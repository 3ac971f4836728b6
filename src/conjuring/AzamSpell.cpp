#include "conjuring/AzamSpell.h"

#include "battle/Dungeon.h"
#include "core/GameManager.h"

namespace vork {

void AzamSpell::Update(float /*deltaTime*/) { DrawOwnRow(OwnRow); }

// A higher AzamPower lowers the base price, so the same spirit buys more shadows at once.
void AzamSpell::AfterCounter() { GM->CountShadows(GM->ShadowBaseCost()); }

void AzamSpell::AfterDemons() { DG->AutoDungeon(); }

}  // namespace vork
