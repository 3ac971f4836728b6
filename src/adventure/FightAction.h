// FightAction: the adventure tab's bar of twelve skills (keys Q W E R A S D F Z X C V or the bar's buttons).
// Each skill has a cooldown in hundredths of a second; the attacks fire the minion's attack rounds, the
// defensive ones leave charges that the fight loop spends on the foe's next attacks, and a fixed 0.05 s skill
// step runs the cooldowns, the poison, the regeneration and the stat buff. Two automatic modes fire skills on
// their own: basic attack with block (a soul-shop item) and the double attack (a talent's chance).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class MonsterMain;
class MonsterPop;
class SoulShop;
class StageMap;
class GameManager;
class PetFighting;
class MinionMain;
class TalentTreeMain;
class OpenCloseFeature;
namespace platform {
class IRandom;
}
namespace SkillBarPanel {
class Binding;
}

// The twelve skills in bar order (also the order of their keys, labels and cooldown fields).
enum class FightSkill : std::uint8_t {
  BasicAttack,
  DoubleAttack,
  PoisonAttack,
  ParalyzeAttack,
  BlockAttack,
  AbsorbAttack,
  CounterAttack,
  ParryAttack,
  Heal,
  Regen,
  Buff,
  Debuff,
};
inline constexpr int kFightSkillCount = 12;

// Why a skill's button or key would do nothing now (None: it fires).
enum class SkillBlock : std::uint8_t { None, CoolingDown, NoFight, MinionDead, Portal, FullHealth };

// What the bar shows: each skill's cooldown text, the nine status icons and the auto marker.
struct FightActionDisplay {
  std::array<std::string, kFightSkillCount> cooldownText;  // "2.5 s", or empty while ready
  std::array<SkillBlock, kFightSkillCount> blocked{};      // a blocked skill's button is drawn disabled
  std::array<bool, 9> buffShown{};  // poison, paralyze, block, absorb, counter, parry, regen, stat buff, debuff
  bool babBlockOffShown = true;     // the "auto off" marker
  bool babBlockOwned = false;       // the auto switch acts only once its soul-shop item is bought
  std::string skillText;            // the tooltip line
};

class FightAction : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the screen's bar, when there is one
  // The skill clock, the display, the automatic modes and the keys.
  void Update(float deltaTime) override;

  // The twelve skill handlers (buttons and keys).
  void BasicAttack();
  void DoubleAttack();
  void PoisonAttack();
  void ParalyzeAttack();
  void BlockAttack();
  void AbsorbAttack();
  void CounterAttack();
  void ParryAttack();
  void Heal();
  void Regen();
  void Buff();
  void Debuff();
  void Fire(FightSkill skill);  // the handler of `skill`

  // The skill step (every 0.05 s of frame time) and its parts.
  void Skill();
  void SkillCoolDown();
  void PoisonTime();
  void RegenTime();
  void BuffTime();  // lowers the stat buff by 5; the skill step does this itself

  // The soul shop's auto basic attack and block is bought (1 on, 2 off): only then does its switch act, and
  // it is drawn disabled before.
  bool BABlockAutoOwned() const;
  void BABlockAutoOnOff();  // the auto basic attack and block switch: 1 <-> 2, nothing unless owned
  void TTOnOff();           // the tooltip switch: 0 <-> 1

  // Tooltip handlers: each writes its fixed text into FightSkillText.
  void TTBasicAttack();
  void TTDoubleAttack();
  void TTPoisonAttack();
  void TTParalyzeAttack();
  void TTBlockAttack();
  void TTAbsorb();
  void TTCounter();
  void TTParry();
  void TTHeal();
  void TTRegen();
  void TTBuff();
  void TTDebuff();
  void BABlockAutoInfo();
  static const char* TooltipText(FightSkill skill);
  // What pointing at a blocked skill's button says.
  static const char* BlockedText(SkillBlock why);

  // Whether `skill` would act now, and if not, why: its cooldown, then the conditions of its row.
  SkillBlock Blocked(FightSkill skill) const;

  // The cooldown field of `skill`.
  float& CoolDown(FightSkill skill);
  float CoolDown(FightSkill skill) const { return const_cast<FightAction*>(this)->CoolDown(skill); }
  // True while the fight runs: neither the foe nor the minion dead and the fight not lost.
  bool FightRunning() const;
  // True unless the current map is a portal map whose portal still stands.
  bool PortalRule() const;
  // The adventure screen's opacity (its tab's group): the bar shows above 0.2, the keys act at exactly 1.
  float AdvScreenOpacity() const;
  // What the bar shows now (the display step copies it to the screen).
  void FillDisplay(FightActionDisplay& out) const;

  MonsterMain* MM = nullptr;
  MonsterPop* MP = nullptr;
  SoulShop* SOS = nullptr;
  StageMap* SM = nullptr;
  PetFighting* PTF = nullptr;
  MinionMain* PM = nullptr;
  TalentTreeMain* TTM = nullptr;
  OpenCloseFeature* OCF = nullptr;
  GameManager* GM = nullptr;
  platform::IRandom* Rand = nullptr;  // the automatic double attack's roll: the platform's, set at Start

  // Saved.
  std::int32_t SkillTooltipOnOff = 0;

  // Not saved: every cooldown, charge and timer starts at 0 with the scene.
  float BasicAttackCD = 0;
  float DoubleAttackCD = 0;
  float PoisonAttackCD = 0;
  float ParalyzeAttackCD = 0;
  float BlockAttackCD = 0;
  float AbsorbAttackCD = 0;
  float CounterAttackCD = 0;
  float ParryAttackCD = 0;
  float HealCD = 0;
  float RegenCD = 0;
  float IncreaseStatsCD = 0;
  float WeakenMonsterCD = 0;
  std::int32_t PoisonOnOff = 0;         // 0 = none, else the poison's phase, 1 to 100
  std::int32_t ParalyzeOnOff = 0;       // paralyze charges (the foe's next attack is skipped)
  std::int32_t BlockAttackOnOff = 0;    // block charges, 0 to 2 (a hit that lands is halved)
  std::int32_t AbsorbAttackOnOff = 0;   // absorb charge (the next hit heals instead)
  std::int32_t CounterAttackOnOff = 0;  // counter charge (the next hit strikes the foe instead)
  std::int32_t ParryAttackOnOff = 0;    // parry charge (the foe's next attack is skipped)
  std::int32_t RegenOnOff = 0;          // the regeneration's time left, in hundredths of a second
  std::int32_t RegenCount = 0;          // the regeneration's phase, 1 to 100
  // The stat buff's time left, in hundredths of a second.
  std::int32_t IncreaseStatsOnOff = 0;
  std::int32_t WeakenMonsterOnOff = 0;  // 1 while the current foe carries the debuff
  double DoubleAttackTime = 0;          // seconds of skill steps since the last failed auto double roll
  std::int32_t AutoDoubleAttack = 0;    // 1 while an automatic double attack is armed
  float DeltaSkill = 0;                 // frame time gathered towards the next skill step
  std::string FightSkillText;           // the tooltip line

 private:
  void AttackRound();  // one attack round of the minion
  void Log(const std::string& line);
  int NumberFormat() const;
  void PressedKeys();
  void TryBind();

  std::shared_ptr<SkillBarPanel::Binding> binding_;
};

}  // namespace vork
