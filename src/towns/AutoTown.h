// AutoTown (towns and plaza): levels the gold-town buildings by itself. Once a second, while the soul shop's
// town automation is on, every building whose toggle is on gets the soul shop's number of level-up attempts,
// in the table's order, so earlier buildings are served first from the same gold. The toggles' "off" covers
// sit in the town window; a second timer keeps them in line with the toggles (after a load too).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "towns/TownTable.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class SoulShop;
namespace TownPanel {
class AutoPart;
}

class AutoTown : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the TownAuto and TownStats timers, the screen

  // The toggles: 1 becomes 0 and shows the cover, 0 becomes 1 and hides it; another value stays.
  void HouseAuto() { Toggle(TownId::House); }
  void CottageAuto() { Toggle(TownId::Cottage); }
  void SchoolAuto() { Toggle(TownId::School); }
  void TempleAuto() { Toggle(TownId::Temple); }
  void SanctuaryAuto() { Toggle(TownId::Sanctuary); }
  void BrothelAuto() { Toggle(TownId::Brothel); }
  void SlavesQuartersAuto() { Toggle(TownId::DemonsQuarters); }
  void SlavesPensAuto() { Toggle(TownId::DemonsPens); }
  void SmithyAuto() { Toggle(TownId::Enchanter); }
  void ArmorerAuto() { Toggle(TownId::Tailor); }
  void PagodaAuto() { Toggle(TownId::Pagoda); }
  void EssenceAltarAuto() { Toggle(TownId::Altar); }
  void BarnAuto() { Toggle(TownId::Barn); }
  void FarmAuto() { Toggle(TownId::Farm); }
  void Toggle(TownId id);

  // The pass (every second): while SoulShop.SoulAutoTown is 1, each switched-on building that can be levelled
  // now gets SoulAutoTownQty level-up attempts; then the window's prices.
  void TownAuto();
  // The covers (every second): a toggle of 1 hides its cover, 0 shows it, another value leaves it.
  void TownStats();

  std::int32_t& OnOff(TownId id);
  std::int32_t OnOff(TownId id) const;

  GameManager* GM = nullptr;
  SoulShop* SS = nullptr;

  // Not saved: the "off" covers, shown while a toggle is 0 (all shown until the first TownStats).
  std::array<bool, kTownCount> OnOffBoxShown = [] {
    std::array<bool, kTownCount> a{};
    a.fill(true);
    return a;
  }();

  // Saved.
  std::int32_t HouseOnOff = 0;
  std::int32_t CottageOnOff = 0;
  std::int32_t SchoolOnOff = 0;
  std::int32_t TempleOnOff = 0;
  std::int32_t SanctuaryOnOff = 0;
  std::int32_t BrothelOnOff = 0;
  std::int32_t SlavesQuartersOnOff = 0;
  std::int32_t SlavesPensOnOff = 0;
  std::int32_t SmithyOnOff = 0;
  std::int32_t ArmorerOnOff = 0;
  std::int32_t PagodaOnOff = 0;
  std::int32_t EssenceAltarOnOff = 0;
  std::int32_t BarnOnOff = 0;
  std::int32_t FarmOnOff = 0;

 private:
  void SetCover(TownId id);  // from the toggle: 1 hides, 0 shows, another value leaves it
  void WriteCovers() const;
  void TryBind();

  bool wired_ = false;
  std::shared_ptr<TownPanel::AutoPart> part_;
};

}  // namespace vork
