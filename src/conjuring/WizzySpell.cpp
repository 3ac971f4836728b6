#include "conjuring/WizzySpell.h"

namespace vork {

void WizzySpell::Update(float /*deltaTime*/) { DrawOwnRow(OwnRow); }

}  // namespace vork
