// ReincarnationBonus (reincarnation and challenges): the four life bonuses, the permanent reincarnation bonus
// they add up to (percent, 100 = none) that the game multiplies into its rates, and the preview of what the
// next reincarnation would bank. Every 0.2 s (first after 1 s) RBRefresh recomputes the multiplier R that
// scales every term, the total, the battlefield share, the preview, the Time Loop latch and the tab's texts.
// It also runs the reincarnation tab: the two columns and the reincarnate button with its confirmation box.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/base/KeptResult.h"
#include "platform/BigValue.h"
#include "platform/Component.h"
#include "prestige/Reincarnation.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class AcceptReincarnation;
class AcceptChallenge;
class AchievementBattle;
class CookingMain;
class PowerMana;
class ExpShop;
class Dungeon;
class PlazaTown;
class BattlefieldMain;
namespace screen {
class GameScreen;
}
namespace ReincarnationPanel {
class Binding;
}

class ReincarnationBonus : public platform::Component {
 public:
  ReincarnationBonus();
  ~ReincarnationBonus() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // The life bonuses at 100 (a save loaded a second later replaces them), the refresh, the button's
  // description and its timer, the tab's binding.
  void Start() override;
  // The tab's labels, from the texts of the last refresh, in the frames it is open.
  void Update(float deltaTime) override;

  void RBRefresh();

  // The four terms of a reincarnation now, from the life counters and R as it stands. The essence term
  // counts only after two completions of challenge 11 and never in challenge 14.
  struct Terms {
    BigValue stage, conjuring, meditation, essence;
    bool essenceActive = false;
    BigValue Sum() const;
  };
  Terms CurrentTerms() const;
  // 3 ^ (log10(x) × 0.25 + c); a counter of 0 (no logarithm) counts as 1.
  static BigValue P(const BigValue& x, double c);
  // The multiplier R, a double product of every feature's reincarnation factor.
  double Multiplier() const;
  // The banking (AcceptReincarnation's first step): each life bonus becomes 100 + its term; the essence
  // bonus only while its term is active, and 100 when that is not a finite number.
  void BankLifeBonuses(const Terms& t);

  // The panel's texts: the last step of a refresh while the tab shows on a screen, else built when it next
  // shows (nothing else reads them).
  void WritePanelTexts();

  // Set in the scene.
  GameManager* GM = nullptr;
  AcceptReincarnation* AR = nullptr;
  AcceptChallenge* AC = nullptr;
  AchievementBattle* AB = nullptr;
  CookingMain* CM = nullptr;
  PowerMana* POM = nullptr;
  ExpShop* ES = nullptr;
  Dungeon* DG = nullptr;
  PlazaTown* PTO = nullptr;
  BattlefieldMain* BM = nullptr;

  // The reincarnate button, its confirmation box and the box's cancel button.
  DialogPanel ConfirmationBox;
  Reincarnation ReincarnateButton;
  CancelReincarnation CancelButton;

  // Saved.
  BigValue LifeConjuringBonusBD;
  BigValue LifeMeditationBonusBD;
  BigValue LifeStageBonusBD;
  BigValue LifeDEBonusBD;
  BigValue ReincarnateBonusBD = BigValue(100);
  BigValue ReincBFBonusBD = BigValue(1);  // 1 = none, also before the first refresh
  std::int32_t TimeLoopCondition = 0;

  // Not saved: recomputed within 0.2 s.
  BigValue ReincBonusBD = BigValue(1);
  BigValue NextLifeBonusBD;
  std::string Stage, Conj, Medit, DemEss, NextBonus, CurrentDemEss;
  std::string OldBonus, NewBonus;  // the "current" and "next" columns

 private:
  bool TabOpen() const;
  void BindTab();

  screen::GameScreen* screen_ = nullptr;
  std::unique_ptr<ReincarnationPanel::Binding> binding_;
  bool textsStale_ = true;  // a refresh ran since the columns' texts were last built
  // What CurrentDemEss was last built from: whether it shows, the number format and its two figures.
  InputKey<6> demEssKey_;
  bool demEssBuilt_ = false;
};

}  // namespace vork
