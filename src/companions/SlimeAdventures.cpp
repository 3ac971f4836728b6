#include "companions/SlimeAdventures.h"

#include "core/base/ManagerLookup.h"

namespace vork {

SlimeAdventures* SlimeAdventures::i() {
  static platform::Ref<SlimeAdventures> cache;
  return ManagerLookup::GetManager(cache, "SlimeAdventures");
}

double SlimeAdventures::BestPrestigePoints() const {
  const double value = bestPrestigePoints_ - kBestPrestigeOffset;
  return value < 0 ? 0 : value;
}

}  // namespace vork
