// The adventure side's detail texts: the monster info box of the adventure tab (the foe's stats, its reward
// and the zone's drop chances) and the minion lab's card (a lab's level cap, its bonus and, for the four labs
// fed with pet points, the time to its next level).
#include <array>
#include <string_view>

#include "adventure/DropChance.h"
#include "adventure/MinionLab.h"
#include "adventure/MonsterMain.h"
#include "adventure/PetFighting.h"
#include "adventure/StageMap.h"
#include "core/GameManager.h"
#include "panels/Tooltip.h"
#include "platform/NumberFormat.h"

namespace vork {
namespace {

// A lab's level cap grows with the two trophy cap bonuses (MinionLab::Cap); the labs whose cap does not grow
// write theirs in the opening text.
constexpr bool kCapFigure = true, kCapInText = false;

// The bonus reads as a percentage, or as the multiplier 1 / (bonus + 1) of a time.
enum class Figure { Percent, Divider };

struct LabEntry {
  std::string_view opening;
  bool capFigure;
  std::string_view middle;  // after the cap, where the cap is a figure
  double MinionLab::*bonus;
  Figure figure;
  std::string_view closing;
  bool timed;  // the pet-point labs: the time to the next level follows
};
constexpr std::string_view kFood10 = "Consume 10 Pet Food every 0.5s (Max level ", kTime = "\n\nTime To Complete: ";
constexpr std::array<LabEntry, 8> kLabs{{
    {kFood10, kCapFigure, ")\n\nIn return you get a bonus to your adventure attack\n\nCurrent Bonus: ",
     &MinionLab::AttackBonus, Figure::Percent, "%", false},
    {kFood10, kCapFigure, ")\n\nIn return you get a bonus to your adventure defense\n\nCurrent Bonus: ",
     &MinionLab::DefenseBonus, Figure::Percent, "%", false},
    {"Consume 100 Pet Food every 1s (Max level 10,000,000)\n\nIn return you get a bonus to your adventure critical "
     "damage\n\nCurrent Bonus: ",
     kCapInText, "", &MinionLab::CritDmgBonus, Figure::Percent, "%", false},
    {"Consume 500 Pet Food every 2s (Max level 5,000,000)\n\nIn return you get a bonus to your adventure "
     "speed\n\nCurrent multiplier: ",
     kCapInText, "", &MinionLab::SpeedBonus, Figure::Divider, "", false},
    {"Increase adventure experience earned (Max level ", kCapFigure, ")\n\nCurrent Bonus: ", &MinionLab::AdvExpBonus,
     Figure::Percent, "%", true},
    {"Increase drop chance in the adventure (Max level ", kCapFigure, ")\n\nCurrent Bonus: ", &MinionLab::DropBonus,
     Figure::Percent, "%", true},
    {"Increase monster rarity chance in the adventure (Max level ", kCapFigure,
     ")\n\nCurrent Bonus: ", &MinionLab::RarityBonus, Figure::Percent, "%", true},
    {"Decrease respawn time of monster in the adventure (Max level 5,000,000)\n\nCurrent multiplier: ", kCapInText, "",
     &MinionLab::RespawnBonus, Figure::Divider, "", true},
}};

}  // namespace

void Tooltip::ClickMonsterInfo() {
  if (GM == nullptr || GM->MM == nullptr || GM->PTF == nullptr) return;
  const MonsterMain& foe = *GM->MM;
  // The zone's drop chances, as the drop-chance panel last wrote them (nothing before its first refresh).
  const DropRarity* drops = GM->SMA != nullptr ? GM->SMA->DR : nullptr;
  // The critical chance carries no "%"; the drop-chance text brings its own paragraph breaks.
  Display.AdventureMonsterInfoText = "Attack: " + Short(foe.MonsterAttack) + "\nDefense: " + Short(foe.MonsterDefense) +
                                     "\nCritical Chance: " + FormatDouble(foe.MonsterCriticalChance, "F1") +
                                     "\nCritical Damage: " + FormatDouble(foe.MonsterCriticalDamage, "F1") +
                                     "%\nEvade Chance: " + FormatDouble(foe.MonsterEvadeChance, "F1") +
                                     "%\nReward: " + FormatDouble(GM->PTF->ExpGained, "#,0") +
                                     (drops != nullptr ? drops->DropList : std::string());
}

void Tooltip::ClickMinionLab(int lab) {
  if (lab < 1 || lab > 8 || ML == nullptr) return;
  const LabEntry& e = kLabs[static_cast<std::size_t>(lab - 1)];
  CurrentMinionLab = lab;
  std::string text(e.opening);
  if (e.capFigure) {
    text += Short(ML->Cap(static_cast<LabId>(lab - 1)));
    text += e.middle;
  }
  const double bonus = ML->*e.bonus;
  text += e.figure == Figure::Percent ? FormatDouble(bonus * 100, "N2") : FormatDouble(1 / (bonus + 1), "N4");
  text += e.closing;
  // The time left by the frame's last computation, which runs just before the refresh of these labs.
  if (e.timed) text += std::string(kTime) + Timecs;
  Display.MinionLabDescriptionText = std::move(text);
}

}  // namespace vork
