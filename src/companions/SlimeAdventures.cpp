#include "companions/SlimeAdventures.h"

#include <algorithm>

#include "companions/AlchemyLab.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/base/ManagerLookup.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "prestige/AcceptChallenge.h"
#include "shops/ExpShopSpecial.h"
#include "shops/SoulShop.h"
#include "shops/TrophyMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {

void SlimeAdventures::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  NM = m.Get<NotificationManager>();
}

SlimeAdventures* SlimeAdventures::i() {
  static platform::Ref<SlimeAdventures> cache;
  return ManagerLookup::GetManager(cache, "SlimeAdventures");
}

double SlimeAdventures::BestPrestigePoints() const {
  const double value = bestPrestigePoints_ - kBestPrestigeOffset;
  return value < 0 ? 0 : value;
}

}  // namespace vork

namespace vork {

double SlimeAdventures::SlimePartyLimit() const {
  if (GM == nullptr) return 1;
  return 1 + GM->TM->SlimeAdvSlot1Bonus + GM->TM->SlimeAdvSlot2Bonus + GM->AL->USlimePartySlot +
         GM->PP->SlimesPartyPerk + GM->ESS->SlimesPartySlot + GM->SS->SoulPartyLimit +
         (GM->AC->Challenge5Completion > 4 ? 1 : 0);
}

std::int32_t SlimeAdventures::nextSlimeID() const {
  std::int32_t next = 0;
  for (const auto& s : SlimeParty)
    if (s) next = std::max(next, s->SlimeID + 1);
  return next;
}

namespace {
// What a companion's bonus id makes of a party fighter: strength, resource, speed, or nothing (39, 41, above 42).
enum class Stat : std::uint8_t { None, Strength, Resource, Speed };
constexpr Stat S = Stat::Strength, R = Stat::Resource, V = Stat::Speed, N = Stat::None;
constexpr Stat kStatOf[43] = {R, V, S, R, S, S, R, R, S, S, S, V, S, R, R, R, R, R, R, R, V, V,
                              S, V, V, V, S, S, V, S, S, S, S, S, S, R, R, R, R, N, S, N, S};
}  // namespace

void SlimeAdventures::ConvertFrom(SlimeData& slime, const WaifuData& wd) {
  slime.waifuSOID = wd.WaifuSOID;
  slime.level = 1;
  const std::int32_t t = cs::WrapAdd(wd.Level, wd.AncestryLevels);
  slime.trainingLevel = t;
  double a = 0, r = 0, s = 0;
  if (wd.BonusIDs) {
    for (std::int32_t id : *wd.BonusIDs) {
      if (id < 0 || id >= 43) continue;
      switch (kStatOf[id]) {
        case Stat::Strength: a += 0.0025; break;
        case Stat::Resource: r += 0.000125; break;
        case Stat::Speed: s += 0.0025; break;
        case Stat::None: break;
      }
    }
  }
  const double f = 1 + 0.025 * (6 - wd.Rarity);
  slime.AttackBonus = 1 + f * a * t;
  slime.SpeedBonus = 1 + f * s * t;
  if (slime.SpeedBonus > 5) {
    slime.AttackBonus += slime.SpeedBonus - 5;
    slime.SpeedBonus = 5;
  }
  slime.ResourceBonus = f * r * t;
}

void SlimeAdventures::ConvertWaifuToAdventure(const WaifuData& wd) {
  if (!(SlimePartyLimit() > static_cast<double>(SlimeParty.size()))) {
    if (NM != nullptr)
      NM->AddNotification("SlimeIcon", "Party Full",
                          "Slime party has no room. Complete challenges or visit the soul shop.", 2, 6, -1, true);
    return;
  }
  auto slime = std::make_shared<SlimeData>();
  ConvertFrom(*slime, wd);
  slime->SlimeID = nextSlimeID();
  SlimeParty.push_back(std::move(slime));
}

}  // namespace vork
