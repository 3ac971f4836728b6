// DarknessInfo: the info box of the three darkness windows. Picking a counter or a slot selects it in
// DarknessMain.CurrentSelection and writes its title and description (what it does, its bonus, its experience
// a second, the time to its next level); the slots' ticks and buttons call the same builders so the box stays
// live. It also keeps the black-hole cost factor the sliders use.
#pragma once

#include <string>

#include "darkness/DarknessTables.h"
#include "platform/Component.h"

namespace vork {

class GameManager;
class DarknessMain;
class DarknessShop;
struct GameSceneManagers;

class DarknessInfo : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // The refresh: while a darkness window shows, the dark matter text (when selected) and the cost factor.
  void Update(float deltaTime) override;

  void ClickDarkMatterRefill();
  void ClickShadow();
  void ClickBabyShadow();
  void ClickBabyCreation() { Lab(darkness::LabSlot::BabyCreation); }
  void ClickDarkMatterCreation() { Lab(darkness::LabSlot::CapCreation); }
  void ClickRefillCreation() { Lab(darkness::LabSlot::RefillCreation); }
  void ClickCapIncrease() { Lab(darkness::LabSlot::CapBoost); }
  void ClickBoostAntigravity() { Lab(darkness::LabSlot::AntigravityBoost); }
#define VORK_DARKNESS_AG_INFO(X) \
  void Click##X() { AntiGravity(darkness::AGSlot::X); }
  VORK_DARKNESS_AG_INFO(OffDef)
  VORK_DARKNESS_AG_INFO(Meditation)
  VORK_DARKNESS_AG_INFO(Gold)
  VORK_DARKNESS_AG_INFO(Exp)
  VORK_DARKNESS_AG_INFO(Dungeon)
  VORK_DARKNESS_AG_INFO(ManaPow)
  VORK_DARKNESS_AG_INFO(ManaRef)
  VORK_DARKNESS_AG_INFO(Classes)
  VORK_DARKNESS_AG_INFO(SynV2)
  VORK_DARKNESS_AG_INFO(Essence)
#undef VORK_DARKNESS_AG_INFO
#define VORK_DARKNESS_BH_INFO(X) \
  void Click##X##Bonus() { BlackHole(darkness::BHSlot::X); }
  VORK_DARKNESS_BH_INFO(Demons)
  VORK_DARKNESS_BH_INFO(Conjuring)
  VORK_DARKNESS_BH_INFO(Dungeon)
  VORK_DARKNESS_BH_INFO(Alchemy)
  VORK_DARKNESS_BH_INFO(Slimes)
  VORK_DARKNESS_BH_INFO(Generator)
#undef VORK_DARKNESS_BH_INFO
  void Lab(darkness::LabSlot s);
  void AntiGravity(darkness::AGSlot s);
  void BlackHole(darkness::BHSlot s);

  // The time to the next level: at the invested slot's own rate, or, with nothing invested, at the rate all
  // that is available would give.
  std::string DarknessTimeleft(double QtyInvested, double ExpTarget, double ExpCurrent, double ExpSeconds,
                               double ExpSecondsMax) const;
  std::string DarkMatterToCap() const;
  // Closing the windows: an empty title and "Info Box".
  void ResetBox();

  GameManager* GM = nullptr;
  DarknessMain* DAM = nullptr;
  DarknessShop* DAS = nullptr;

  // Not saved.
  std::string CloningLabTitleText;
  std::string CloningLabDescriptionText;
  double Reduction = 1;

 private:
  bool wired_ = false;
};

}  // namespace vork
