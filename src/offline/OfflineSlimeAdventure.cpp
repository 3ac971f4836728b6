// The slime adventure over the time away, with the bait-master quest's two waits, and the event's snowballs.
// The party gathers at its stage's rate and each slime earns its share of experience for the span (no level
// is taken here: play levels them); the alchemy lab banks the span as time warp for its tick to spend.
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "companions/AlchemyLab.h"
#include "companions/SlimeAdventures.h"
#include "companions/WaifuMain.h"
#include "core/GameManager.h"
#include "fishing/MasterBaitQuest.h"
#include "offline/OfflineFactors.h"
#include "offline/OfflineSections.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "shops/GameEvent.h"

namespace vork::offline {
namespace {

constexpr double kSlimeAdventurePetStage = SlimeAdventures::kUnlockPetStage;

void SlimeAdventure(const OfflinePass& pass) {
  GameManager& gm = pass.gm;
  SlimeAdventures& sa = *gm.SA;
  const double s = pass.span;
  const double r = sa.PotPS(sa.CurrentStage, true);
  pass.Write("\nSlime Adventure\n");
  const double juice = r * s;
  std::vector<double>* juices = gm.AL->SlimeJuices.get();
  const std::size_t kinds = juices != nullptr ? juices->size() : 0;
  // A save without juice kinds has nowhere to put them: nothing is shared out, rather than a division by 0.
  const double each = kinds > 0 ? juice / static_cast<double>(kinds) : 0;
  pass.Write("Slimes gathered up " + Short(gm, std::floor(each)) + " slime juices (each).\n");
  for (std::size_t k = 0; k < kinds; ++k) (*juices)[k] += each;
  const double x = sa.ExpPS(sa.CurrentStage, true);
  WaifuMain& wm = *gm.WM;
  for (const std::shared_ptr<SlimeData>& slime : sa.SlimeParty) {
    if (!slime) continue;
    wm.AncestryExp += s * 0.1 * wm.AncestryXPPerSecond(cs::WrapAdd(slime->trainingLevel, 1), true);
    slime->experience += x * s;
  }
  gm.AL->AddTimeAway(s);
}

}  // namespace

void SlimeAdventureAndBaitQuests(const OfflinePass& pass) {
  if (pass.gm.PetStage >= kSlimeAdventurePetStage) SlimeAdventure(pass);
  // The quest's waits are clocks of their own: they run whatever the stage.
  pass.gm.MBQ->OfflineWaitedSeconds(pass.span);
}

// Credited in one amount: nothing is built while away, the bars' payouts in play build one snowman each.
void XMasEvent(const OfflinePass& pass) {
  GameEvent& ge = *pass.gm.GE;
  const double n = ge.SnowballsFor(pass.span);
  ge.SpookyMonsterHP += n;
  pass.Write("\nXMas Event.\n");
  pass.Write("Gained " + FormatDouble(n) + " Snowball\n");
}

}  // namespace vork::offline
