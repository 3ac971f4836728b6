// SkillsMain (arena): the ten arena skills. Mana put into a skill is held, never spent; while a skill holds
// mana its own one-second timer trains it, by the logarithm of its mana times the mana power, shared among the
// skills trained together. Each level raises one stat of its fighter.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "content/ArenaSkills.h"
#include "platform/BigValue.h"
#include "platform/Component.h"

namespace vork {

class GameManager;
struct GameSceneManagers;
namespace SkillsPanel {
class Binding;
}

// What the skills window shows, filled only while it shows.
struct SkillsDisplay {
  std::array<std::string, content::arena::kSkillCount> mana, timeLeft;
  std::array<double, content::arena::kSkillCount> bars{};
  // Whether a press of the add (lower) button would change anything (SkillsMain::PressActs); drawn disabled else,
  // saying why.
  std::array<bool, content::arena::kSkillCount> canAdd{}, canLower{};
  std::array<std::string, content::arena::kSkillCount> addWhyNot, lowerWhyNot;
  std::string title, description;
};

class SkillsMain : public platform::Component {
 public:
  static constexpr int kCount = static_cast<int>(content::arena::kSkillCount);
  // A skill is its row in content::arena::kSkills (0 War Attack … 9 DS Exp); SkillSelected is that + 1.
  using Skill = int;

  SkillsMain();
  ~SkillsMain() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;
  void Update(float deltaTime) override;

  // ---- the laws, pure: the live tick and the offline pass share them ----
  // The experience level `level` needs under skill k's law; false when its 32-bit value would wrap (such a
  // level is never taken: the experience waits).
  static bool ExpNeed(Skill k, std::int32_t level, double& need);
  // The experience per tick before the bonuses: (log10(mana × mana power) / 10 − 14) / max(active, 1).
  static double TrainingRate(const BigValue& mana, const BigValue& manaPower, double skillActive);
  // The rate a trained skill gets: `rate` while rate × factor is positive, else the floor of 0.01.
  static double RateOrFloor(double rate, double factor) { return rate * factor > 0 ? rate : kFloorRate; }
  static constexpr double kFloorRate = 0.01;
  // Every level `exp` covers from `level` (each level consumes the target in force and sets the next one); a
  // level whose target would wrap is not taken. Equal to the one-level-at-a-time loop while exp < 2^53.
  struct Levels {
    std::int32_t level;
    double exp, target;
    std::int64_t gained;
  };
  static Levels TakeLevels(Skill k, std::int32_t level, double exp, double target);
  // The time-left text of t seconds (t below 0 shows as 0, a t that is not finite as nothing).
  static std::string TimeLeftText(double t);

  // ---- the operations ----
  void WarAtkExpNeed();  // WarAtkExpToLevel from WarAtkLevel by the attack bands
  void DSAtkExpNeed();
  void ClickSkill(Skill k);  // the description button: fills the box, selects the skill
  void AddMana(Skill k);
  void LowerMana(Skill k);
  // Whether a press of skill k's add (add true) or lower button would change anything now. The press has no
  // early return: it moves what it can, stores the pool in its slot, writes its mana text, recounts and refreshes
  // the ten time-left figures and runs the timer switch; this is false only when none of those would change a
  // thing. `refreshWrites` is RefreshWrites(), the same for all twenty buttons.
  bool PressActs(Skill k, bool add, bool refreshWrites);
  bool PressActs(Skill k, bool add) { return PressActs(k, add, RefreshWrites()); }
  // Whether SkillActiveProc would change anything now: the count, a shown time-left text, Target or Exp.
  bool RefreshWrites();
  void Tick(Skill k);           // the skill's one-second tick (its timer's only caller)
  void TickOnOff(Skill k);      // the skill's timer switch: on while it holds mana
  bool TickOnOffActs(Skill k);  // whether TickOnOff(k) would start or stop the timer now
  void Timeleft(Skill k);       // Target, Exp and (while the window shows) the time-left text
  void AllTicksOnOff();         // the ten switches in table order
  void LoadedTicks();           // the load: the old timers stopped, then the ten switches
  void SkillActiveProc();       // recounts SkillActive, refreshes the ten time-left texts
  void SliderUpdate();
  void TextUpdate();
  void ResetSelection();  // the window's opening: no skill selected, the prompt shown
  // Whoever changed skill k's mana (the reclaim, the spell refill) calls this: its text, the recount, its switch.
  void ManaChanged(Skill k);
  void ComputeExpBonus();  // the frame's SkillsExpBonus
  // The reclaim and the reincarnation: the ten manas to 0 (the callers then run the switches and the recount).
  void EmptySkillPools();

  // The fields of skill k.
  std::int32_t& Level(Skill k);
  BigValue& Mana(Skill k);
  double& CurrentExp(Skill k);
  double& ExpToLevel(Skill k);
  std::int32_t& TickOn(Skill k);
  static const content::arena::SkillRow& Row(Skill k) { return content::arena::kSkills[k]; }
  // The remembered amount's slot of skill k, or nullptr when the hub's array has no such slot.
  BigValue* Remembered(Skill k) const;
  // The description box's text of skill k.
  std::string DescriptionText(Skill k);

  bool WindowShown() const;
  const SkillsDisplay& Display() const { return display_; }

  // Not saved.
  std::array<std::int32_t, content::arena::kSkillCount> TickOnFlags{};
  std::int32_t SkillSelected = 0;
  double Target = 0;
  double Exp = 0;

 private:
  void BindWindow();
  void LevelUp(Skill k);
  // What Timeleft(k) works out with `skillActive` as the count: the experience still needed and a second's gain.
  struct TimeLeftFigures {
    double target, exp;
  };
  TimeLeftFigures TimeLeftOf(Skill k, double skillActive);
  double CountedActive();  // SkillActive as the recount would make it
  std::string ManaText(Skill k);
  void WriteLooks();  // the twenty buttons' looks, while the window shows

  GameManager* GM = nullptr;
  bool wired_ = false;
  bool shownLastFrame_ = false;
  SkillsDisplay display_;
  std::unique_ptr<SkillsPanel::Binding> binding_;

 public:
  // Saved.
  double SkillActive = 0;
  std::int32_t WarAtkLevel = 0;
  BigValue WarAtkMana;
  double WarAtkCurrentExp = 0;
  double WarAtkExpToLevel = 0;
  std::int32_t DSAtkLevel = 0;
  BigValue DSAtkMana;
  double DSAtkCurrentExp = 0;
  double DSAtkExpToLevel = 0;
  std::int32_t WarCritChanceLevel = 0;
  BigValue WarCritChanceMana;
  double WarCritChanceCurrentExp = 0;
  double WarCritChanceExpToLevel = 0;
  std::int32_t DSFreezeChanceLevel = 0;
  BigValue DSFreezeChanceMana;
  double DSFreezeChanceCurrentExp = 0;
  double DSFreezeChanceExpToLevel = 0;
  std::int32_t WarCritDmgLevel = 0;
  BigValue WarCritDmgMana;
  double WarCritDmgCurrentExp = 0;
  double WarCritDmgExpToLevel = 0;
  std::int32_t DSFreezeDurationLevel = 0;
  BigValue DSFreezeDurationMana;
  double DSFreezeDurationCurrentExp = 0;
  double DSFreezeDurationExpToLevel = 0;
  std::int32_t WarSpeedLevel = 0;
  BigValue WarSpeedMana;
  double WarSpeedCurrentExp = 0;
  double WarSpeedExpToLevel = 0;
  std::int32_t DSSpeedLevel = 0;
  BigValue DSSpeedMana;
  double DSSpeedCurrentExp = 0;
  double DSSpeedExpToLevel = 0;
  std::int32_t WarExpLevel = 0;
  BigValue WarExpMana;
  double WarExpCurrentExp = 0;
  double WarExpExpToLevel = 0;
  std::int32_t DSExpLevel = 0;
  BigValue DSExpMana;
  double DSExpCurrentExp = 0;
  double DSExpExpToLevel = 0;
  std::int32_t MonsterPitRewardLevel = 0;
  BigValue MonsterPitRewardMana;
  double MonsterPitRewardCurrentExp = 0;
  double MonsterPitRewardExpToLevel = 0;
  std::int32_t ChampionPitRewardLevel = 0;
  BigValue ChampionPitRewardMana;
  double ChampionPitRewardCurrentExp = 0;
  double ChampionPitRewardExpToLevel = 0;
  double SkillsExpBonus = 0;
};

}  // namespace vork
