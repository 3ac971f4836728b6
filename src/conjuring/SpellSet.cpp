/*
 * Builds the array of base-class pointers to the spells, either by type from the scene's managers
 * or from the pointers the hub holds. Both lists have to follow SpellId order, because a position
 * in the array stands for a row of the spell table.
 */
#include "conjuring/SpellSet.h"

#include "conjuring/AbracaSpell.h"
#include "conjuring/AlakSpell.h"
#include "conjuring/AzamSpell.h"
#include "conjuring/BibbidiSpell.h"
#include "conjuring/BobbidiSpell.h"
#include "conjuring/CrappisSpell.h"
#include "conjuring/DabraSpell.h"
#include "conjuring/HappisSpell.h"
#include "conjuring/HocusSpell.h"
#include "conjuring/IzzySpell.h"
#include "conjuring/JaduMantar.h"
#include "conjuring/JantarMantarSpell.h"
#include "conjuring/LabalaSpell.h"
#include "conjuring/LabimSpell.h"
#include "conjuring/OpenSpell.h"
#include "conjuring/PocusSpell.h"
#include "conjuring/SesameSpell.h"
#include "conjuring/ShabaSpell.h"
#include "conjuring/SimsaSpell.h"
#include "conjuring/WizzySpell.h"
#include "core/GameManager.h"
#include "game/registry/GameSceneManagers.h"

namespace vork {

SpellSet SpellsOf(const GameSceneManagers& m) {
  // Every entry converts to ConjuringSpell*, so the compiler accepts two swapped entries; a list
  // that is too short also compiles and leaves null pointers at the end.
  return {m.Get<AbracaSpell>(),       m.Get<HocusSpell>(),   m.Get<OpenSpell>(),   m.Get<IzzySpell>(),
          m.Get<SimsaSpell>(),        m.Get<AlakSpell>(),    m.Get<HappisSpell>(), m.Get<BibbidiSpell>(),
          m.Get<JantarMantarSpell>(), m.Get<ShabaSpell>(),   m.Get<DabraSpell>(),  m.Get<PocusSpell>(),
          m.Get<SesameSpell>(),       m.Get<WizzySpell>(),   m.Get<LabimSpell>(),  m.Get<AzamSpell>(),
          m.Get<CrappisSpell>(),      m.Get<BobbidiSpell>(), m.Get<JaduMantar>(),  m.Get<LabalaSpell>()};
}

SpellSet SpellsOf(const GameManager& gm) {
  // Copies the pointers as they are now, so a set taken before the hub's references are filled
  // does not follow later changes.
  return {gm.ABS, gm.HOS, gm.OPS, gm.IZS, gm.SIS, gm.ALS, gm.HAS, gm.BIS, gm.JMS, gm.SHS,
          gm.DS,  gm.PS,  gm.SES, gm.WS,  gm.LBS, gm.AZS, gm.CS,  gm.BOS, gm.JAS, gm.LAS};
}

}  // namespace vork
