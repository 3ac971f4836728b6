// The mage tower over the time away: the mana power in its offline form, then every module that holds mana
// (or already more power than its next level costs) takes its own mana's power for the whole span, and each
// of the twenty-two spell modules levels up once over that time, in closed form.
#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "adventure/MinionMain.h"
#include "arena/ArenaBonus.h"
#include "arena/ArenaShop.h"
#include "battle/Dungeon.h"
#include "conjuring/AutoConjuring.h"
#include "conjuring/DabraSpell.h"
#include "core/GameManager.h"
#include "core/base/Utils.h"
#include "darkness/DarknessMain.h"
#include "economy/BoostAll.h"
#include "economy/BoostMana.h"
#include "economy/PowerMana.h"
#include "economy/TrainingManager.h"
#include "fishing/CookingMain.h"
#include "offline/OfflineFactors.h"
#include "offline/OfflineSections.h"
#include "offline/OfflineTexts.h"
#include "offline/TimeSpanComponent.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ReincarnationBonus.h"
#include "shops/DailyReward.h"
#include "shops/DumpResMain.h"
#include "shops/EventShop.h"
#include "shops/ExpShop.h"
#include "shops/SoulShop.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"

namespace vork::offline {
namespace {

// The modules that level up offline, by key, and the spell each report line names. Other modules (the
// defence ones) take their power but no level and no line.
struct SpellModule {
  std::string_view key, spell;
};
constexpr std::array<SpellModule, 22> kSpellModules{{
    {"Sword", "Magic Missile"},
    {"Axe", "Fire Bolt"},
    {"Bow", "Lightning Bolt"},
    {"Spear", "Poison Cloude"},
    {"Claymore", "Ice Lance"},
    {"Mace", "Sleep"},
    {"Partisan", "Firewall"},
    {"Crossbow", "Phantom Soldiers"},
    {"Katana", "Animated Blades"},
    {"Guisarme", "Suffocation"},
    {"Hammer", "Summon Hydra"},
    {"Sword2", "Disintegrate Water"},
    {"Axe2", "Fire Ball"},
    {"Bow2", "Chain Lightning"},
    {"Spear2", "Acid Bath"},
    {"Claymore2", "Devils Fork"},
    {"Mace2", "Coma"},
    {"Partisan2", "Blazing Invocation"},
    {"Crossbow2", "Revenants"},
    {"Katana2", "Blade Fury"},
    {"Guisarme2", "Death Grip"},
    {"Hammer2", "Summon Dragon"},
}};

const SpellModule* FindModule(std::string_view key) {
  for (const SpellModule& m : kSpellModules)
    if (m.key == key) return &m;
  return nullptr;
}

BigValue Times(BigValue v, std::initializer_list<double> factors) {
  for (const double f : factors) v *= BigValue(f);
  return v;
}

// The hocus spell's percentage amplified by the dabra spell.
double PowerSpell(const GameManager& gm) { return Amplified(gm.HocusManaPower, gm.DS->DabraPower); }

BigValue HardestManaPower(const OfflinePass& pass) {
  const GameManager& gm = pass.gm;
  BigValue v = BigValue(15) + gm.ES->ExpPowerBonusBD + BigValue(gm.EVS->EventBaseMana / 100) +
               BigValue(gm.DR->DailyBaseMana / 100);
  v = Times(v, {PowerSpell(gm) * gm.ATC->ConjuringBonusTotal, gm.POM->ManaPowerCurrent / 100,
                gm.POM->ManaPowerPermanent / 100});
  v *= pass.tsc.RB->ReincarnateBonusBD / BigValue(100);
  v *= BigValue(Trophies(gm) / 50000 + 1);
  v *= gm.ES->ExpUniqueBonusBD / BigValue(100);
  return Times(v, {static_cast<double>(gm.EVS->EventPointBonus) / 100 + 1, gm.DR->DailyManaBonus + 1,
                   gm.SS->SoulManaPowerBonus, gm.SS->SoulManaTimeBonusb});
}

// GameInfo::ManaPower in the time away's form: the averaged buff and pot, the offline queries and ConjBonus.
BigValue ManaPower(const OfflinePass& pass) {
  const GameManager& gm = pass.gm;
  const PlazaPrestige& pp = *gm.PP;
  // The event's base mana enters whole here, and the daily base mana not at all.
  BigValue v = BigValue(15) + gm.ES->ExpPowerBonusBD + BigValue(gm.EVS->EventBaseMana);
  v *= BigValue(gm.BM->BoostManaPowerPower100 / 100 + gm.BA->BoostManaPower100 / 100 - 1);
  v += BigValue(gm.BM->BoostManaPowerPower);
  v += BigValue(gm.BA->BoostManaPower);
  v = Times(v, {pass.tsc.ConjBonus * PowerSpell(gm), (gm.PM->PullManaPower + 100) / 100, gm.POM->ManaPowerCurrent / 100,
                gm.POM->ManaPowerPermanent / 100, DungeonFactor(gm, gm.DG->ManaBonus)});
  v *= pass.tsc.RB->ReincarnateBonusBD / BigValue(100);
  v *= BigValue(Trophies(gm) / 2000 + 1);
  v *= gm.ES->ExpUniqueBonusBD / BigValue(100);
  return Times(
      v, {static_cast<double>(gm.EVS->EventPointBonus) / 100 + 1, gm.CM->Line5Buffb + 1, gm.CM->Row2Perma / 100 + 1,
          Mood(gm, 2), Alchemy(gm, 2), gm.SYM->Layer9Bonus + 1, gm.AB->ABPowerBonus + 1,
          Utils::Triangle(pp.ManaPowPerk) * 0.05 + 1, gm.DRM->ManaPowerDumpBonus, gm.DRM->ManaPowerDumpBonusAscend,
          gm.DR->DailyManaBonus + 1, std::pow(1.05, gm.AS->ATManaPowLevel), std::pow(1.005, gm.TRM->ComosManaPowLevel),
          gm.DAM->ManaPowAGLevel / 1000 + 1, gm.SS->SoulManaPowerBonus, gm.SS->SoulManaTimeBonusb});
}

}  // namespace

void SpellTraining(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  gm.ManaPowerBD =
      gm.AC->CurrentChallenge == challenges::kHardestChallengeEver ? HardestManaPower(pass) : ManaPower(pass);
  pass.Write(texts::kSpellGain);
  const BigValue s(pass.span);
  for (TrainingObject& m : pass.tsc.TRM->trainingTypes) {
    if (!(m.currentManaBD() > BigValue(0)) && !(m.currentPowerBD() > m.powerRequiredBD())) continue;
    const BigValue power = m.currentManaBD() * gm.ManaPowerBD * s;
    m.SetCurrentPowerBD(m.currentPowerBD() + power);
    const SpellModule* spell = FindModule(m.trainingName);
    if (spell == nullptr) continue;
    const double levels = m.Update(pass.span);
    pass.Write(texts::TrainingLine(Short(gm, levels), Short(gm, power), spell->spell));
  }
}

}  // namespace vork::offline
