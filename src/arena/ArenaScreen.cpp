// ArenaMain's screen: the panels' texts, built only while one of the two panels shows, and the controls.
#include <algorithm>
#include <cmath>

#include "arena/ArenaBonus.h"
#include "arena/ArenaFields.h"
#include "arena/ArenaMain.h"
#include "arena/ArenaPanel.h"
#include "arena/ArenaTexts.h"
#include "arena/SkillsMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {

namespace A = content::arena;
namespace T = ArenaTexts;
using Kind = A::Kind;

// Without a screen the method returns early and binding_ stays as it was, null if it was never
// made, so users of binding_ must allow for that. With one, a new Binding replaces the old and its
// buttons are connected at once. The two binders keep the tab's names and the pit window's apart.
void ArenaMain::BindTab() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ =
      std::make_unique<ArenaPanel::Binding>(s->TabBinder(ArenaPanel::kFeature), s->TabBinder(ArenaPanel::kPitFeature));
  // The closure captures nothing and receives the manager as m from WeakCall, so a button's
  // handler holds no raw this of its own.
  binding_->SetHandlers(platform::WeakCall(this, [](ArenaMain& m, ArenaPanel::Action action, int index) {
    using Ac = ArenaPanel::Action;
    switch (action) {
      case Ac::ArenaPoint: m.ClickArenaPoint(); break;
      case Ac::QuestToken: m.ClickQuestToken(); break;
      case Ac::ArenaLevel: m.ClickArenaLevel(); break;
      case Ac::ArenaToken: m.ClickArenaToken(); break;
      case Ac::Warrior: m.WarriorWindowOpening(); break;
      case Ac::DarkShadow: m.DarkShadowWindowOpening(); break;
      case Ac::Skills: m.SkillsWindowOpening(); break;
      case Ac::Shop: m.ShopWindowOpening(); break;
      case Ac::ArenaBonus: m.ArenaBonusWindowOpening(); break;
      case Ac::Info: m.InfoWindowOpening(); break;
      case Ac::Story: m.StoryWindowOpening(); break;
      case Ac::Nuke: m.NukeWindowOpening(); break;
      case Ac::Entry:
        // The index is the pit's place in kPitStems: 0 and 1 are the monster pits, 2 and 3 the
        // champion pits, the Warrior first in both pairs. Another number does nothing.
        switch (index) {
          case 0: m.WarriorMonsterPitEntry(); break;
          case 1: m.DarkShadowMonsterPitEntry(); break;
          case 2: m.WarriorChampionPitEntry(); break;
          case 3: m.DarkShadowChampionPitEntry(); break;
          default: break;
        }
        break;
      case Ac::Exit: m.ArenaFightExit(); break;
    }
  }));
}

// Turns the arena's state into texts, fractions and flags in display_ and changes nothing else, so
// it can run each frame during a fight. display_ is reused between calls: a field that no branch
// sets keeps its former value, which is why several branches clear theirs explicitly.
void ArenaMain::FillDisplay() {
  // GM and the managers behind it are used below without a null check, so nothing may be read
  // before the wiring is done.
  if (!wired_) return;
  const GameManager& g = *GM;
  const int nf = g.NumberFormat;
  const auto shortText = [nf](double v) { return T::Short(v, nf); };
  const auto exp6 = [nf](double v) { return StringUtils::ToShortString(v, 6, 3, nf); };
  ArenaDisplay& d = display_;
  d.infoBox = InfoBoxText;

  // The arena window.
  d.points = shortText(ArenaCurrentPoint) + " / " + shortText(ArenaTargetPoint);
  d.level = shortText(ArenaLevelS);
  d.questTokens = shortText(g.QuestToken);
  d.tokens = shortText(ArenaToken);
  const SkillsMain& sm = *g.SM;
  // The speed is worked out from the skill level and not read from WarriorSpeed: level 10 gives (1
  // + 0.2) * 0.5 = 0.60. Chances are stored as fractions, so 0.05 reads 5.00, and critical damage
  // is stored as the part above the normal hit, so 0.5 reads 150.
  d.warriorStats = T::Fill("Stats.Warrior", {{"level", std::to_string(WarriorLevel)},
                                             {"exp", exp6(WarriorCurrentExp)},
                                             {"target", exp6(WarriorTargetExp)},
                                             {"attack", FormatDouble(WarriorAttack)},
                                             {"speed", FormatDouble((1 + 0.02 * sm.WarSpeedLevel) * 0.5, "N2")},
                                             {"crit", FormatDouble(WarriorCritChance * 100, "N2")},
                                             {"critdmg", FormatDouble((1 + WarriorCritDmg) * 100)},
                                             {"piercing", FormatDouble(WarriorPiercing, "N0")}});
  d.darkShadowStats = T::Fill("Stats.DarkShadow", {{"level", std::to_string(DarkShadowLevel)},
                                                   {"exp", exp6(DarkShadowCurrentExp)},
                                                   {"target", exp6(DarkShadowTargetExp)},
                                                   {"attack", FormatDouble(DarkShadowAttack)},
                                                   {"speed", FormatDouble((1 + 0.02 * sm.DSSpeedLevel) * 0.5, "N2")},
                                                   {"freeze", FormatDouble(DarkShadowFreezeChance * 100, "N2")},
                                                   {"duration", FormatDouble(DarkShadowFreezeDuration)},
                                                   {"multi", FormatDouble(DarkShadowMulti, "N0")}});
  const bool nuke = NukeWindowOn == 1;
  d.nukeView = nuke;
  // During this challenge the skills button reads as locked and gets its cover. This sets the look
  // alone; what a press does is up to SkillsWindowOpening.
  const bool challenge14 = g.AC->CurrentChallenge == challenges::kHardestChallengeEver;
  d.skillsButton = T::Fixed(challenge14 ? "Locked" : "Skills");
  d.skillsLockShown = challenge14;
  d.skillsShown = ShownWindow == Window::Skills;
  // In the nuke view the same button leads back to the pits, so it is never covered there,
  // whatever the stage. In the pit view it opens from stage 625: 624 still reads as locked.
  if (nuke) {
    d.nukeButton = T::Fixed("Pit");
    d.nukeLockShown = false;
  } else {
    const bool open = NukeUnlocked(g.PetStage);
    d.nukeButton = T::Fixed(open ? "Nuke" : "Locked");
    d.nukeLockShown = !open;
  }
  for (int i = 0; i < A::kFightCount; ++i) {
    const A::Pit& pit = A::kPits[i];
    // Fields holds pointers to members, so an expression such as this->*f.bestAP reads the
    // Warrior's or the Dark Shadow's value with the same code. A value both fighters have is
    // reached through f, not by name.
    const Fields& f = Of(pit.fighter);
    const bool monster = pit.kind == Kind::MonsterPit;
    if (nuke) {
      d.pitTexts[i] = monster ? T::Fill("View.Nuke", {{"ap", FormatDouble(this->*f.bestAP)},
                                                      {"at", FormatDouble(this->*f.bestAT)},
                                                      {"exp", FormatDouble(this->*f.bestExp)}})
                              : T::Fixed("View.CantNukeChampion");
    } else if (monster) {
      d.pitTexts[i] = T::Fill("View.MonsterPit", {{"round", std::to_string(this->*f.lastRound)}});
    } else {
      const std::string best = std::to_string(this->*f.cpBest), current = std::to_string(this->*f.cpRoundReset);
      // From round 2 on the text adds how much of the monster's hit points is left: 250 of 1000
      // gives 25. At round 1 or below the plain text is used and no division takes place.
      d.pitTexts[i] =
          this->*f.cpRoundReset > 1
              ? T::Fill("View.ChampionPitHP", {{"best", best},
                                               {"current", current},
                                               {"percent", shortText(this->*f.cpHP / (this->*f.cpMaxHP) * 100)}})
              : T::Fill("View.ChampionPit", {{"best", best}, {"current", current}});
    }
    // The entry buttons: this pit's own words while it runs, "LOCKED" while another one does.
    const auto fight = static_cast<std::int32_t>(pit.fight);
    std::string text;
    // The caption follows the running fight and the view, and does not look at the stage or the
    // quest tokens. A pit can thus show its fee and still be closed; EntryPressOf below settles
    // that, and the tip gives the reason.
    if (ArenaCurrentFight == 0) {
      if (!nuke) {
        text = monster ? T::Fill("Pay.MonsterPit", {{"fee", FormatInt(MonsterPitFee(pit.fighter), "N0")}})
                       : T::Fixed("Pay.ChampionPit");
      } else {
        text = monster ? T::Fill("Pay.Nuke", {{"price", FormatDouble(NukePrice(pit.fighter), "N0")}})
                       : T::Fixed("CantNuke");
      }
    } else if (ArenaCurrentFight == fight) {
      text = !nuke ? T::Fixed("Enter") : T::Fixed(monster ? "InBattle" : "CantNuke");
    } else {
      text = T::Fixed("Locked");
    }
    d.entryButtons[i] = std::move(text);
    // Whether a click acts now (the entries' own question), and when not, why.
    const EntryPress press = EntryPressOf(pit.fight);
    // Acts goes by the order of the enum, counting everything up to Nuke as acting, so a new
    // value's place in the enum decides whether the button is live.
    d.entryOpen[i] = Acts(press);
    switch (press) {
      case EntryPress::Running: d.entryTips[i] = T::Fixed(monster ? "InBattle" : "CantNuke"); break;
      case EntryPress::Busy: d.entryTips[i] = T::Fixed("Tip.Busy"); break;
      case EntryPress::NoChampionNuke: d.entryTips[i] = T::Fixed("View.CantNukeChampion"); break;
      case EntryPress::Locked: d.entryTips[i] = T::Fixed("Locked"); break;
      case EntryPress::Tokens: d.entryTips[i] = T::Fill("Tip.Tokens", {{"qt", FormatInt(g.QuestToken, "N0")}}); break;
      // The default takes the four presses that act. Clearing is needed because the tip of an
      // earlier frame, such as too few tokens, would otherwise stay on an open button.
      default: d.entryTips[i].clear(); break;
    }
  }
  d.shownWindow = static_cast<int>(ShownWindow);
  // The two stats texts were filled above whichever window is shown, so this merely picks one.
  // None and Skills fall to the default and leave the text empty.
  switch (ShownWindow) {
    case Window::Warrior: d.windowText = d.warriorStats; break;
    case Window::DarkShadow: d.windowText = d.darkShadowStats; break;
    case Window::Info: d.windowText = InfoText; break;
    case Window::Story: d.windowText = StoryText; break;
    case Window::ArenaBonus: d.windowText = g.AB->BonusText; break;
    case Window::Shop: d.windowText.clear(); break;  // the shop's own window shows the two balances
    default: d.windowText.clear(); break;
  }

  // The pit window: the running fight's, or the last one's.
  if (ArenaCurrentFight >= 1 && ArenaCurrentFight <= A::kFightCount) {
    const A::Pit& pit = A::PitOf(static_cast<Fight>(ArenaCurrentFight));
    const Fields& f = Of(pit.fighter);
    const bool monster = pit.kind == Kind::MonsterPit;
    const double hp = monster ? this->*f.mpHP : this->*f.cpHP, max = monster ? this->*f.mpMaxHP : this->*f.cpMaxHP;
    const std::int32_t round = monster ? this->*f.mpStage : this->*f.cpStage;
    d.pitName = T::Fill(std::string("Name.") + pit.key, {{"round", std::to_string(round)}});
    d.fighterIcon = A::FighterIcon(pit.fighter);
    d.opponentIcon = A::OpponentIcon(pit.kind);
    // Hit points below zero read as 0 in the text and the bar: -50 of 200 gives 0 and an empty
    // bar, 150 of 200 gives 0.75.
    d.monsterHP = T::Fill("MonsterHP", {{"hp", shortText(std::max(0.0, hp))}, {"max", shortText(max)}});
    d.pitBar = static_cast<float>(std::max(0.0, hp) / max);
    d.exp = T::Fill("Exp", {{"exp", shortText(this->*f.currentExp)}, {"target", shortText(this->*f.targetExp)}});
    d.expBar = static_cast<float>(this->*f.currentExp / (this->*f.targetExp));
    // A pit is lost through hit points, the Dark Shadow's timer or the champion clock. The
    // fighter's row belongs to the first and the time row to the other two, so exactly one of the
    // rows shows. The hit point texts are filled in any case and stay hidden when they do not
    // apply.
    d.fighterHPShown = pit.losing == A::Losing::HitPoints;
    d.fighterHP = T::Fill("FighterHP", {{"hp", shortText(WarriorCurrentHP)}, {"max", shortText(WarriorMaxHP)}});
    d.fighterHPBar = WarriorMaxHP > 0 ? WarriorCurrentHP / WarriorMaxHP : 0;
    d.timeLeftTextShown = pit.losing != A::Losing::HitPoints;
    // The pit's kind is tested too, so a frozen flag that is still set cannot colour the champion
    // clock.
    d.frozenColour = pit.losing == A::Losing::Timer && TimerFrozenColour;
    if (pit.losing == A::Losing::Timer) {
      d.timeLeft = T::Fill("Timeleft.MonsterPit",
                           {{"left", shortText(DarkShadowCurrentTimer)}, {"max", shortText(DarkShadowMaxTimer)}});
      d.timeLeftBar = DarkShadowCurrentTimer / DarkShadowMaxTimer;
    } else if (pit.losing == A::Losing::ChampionClock) {
      d.timeLeft = T::Fill("Timeleft.ChampionPit", {{"left", shortText(ChampionPitTimer)}});
      // The champion clock runs against a fixed length, so the bar divides by the constant, while
      // the Dark Shadow's timer above has a maximum of its own: 45 of 60 gives 0.75.
      d.timeLeftBar = ChampionPitTimer / A::kChampionSeconds;
    } else {
      d.timeLeft.clear();
      d.timeLeftBar = 0;
    }
    switch (pit.fight) {
      case Fight::WarriorMonsterPit:
        // The chance shown falls with the round and by a tenth for each critical hit counted: a
        // chance of 0.5 in round 5 with WarCritCount at 2 gives 50 / 5 * 0.81 = 8.10. The cap
        // matters in early rounds, where a chance of 3 in round 1 would read 300 and is shown as
        // 100.00.
        d.fightStats = T::Fill(
            "Fight.WarriorMonsterPit",
            {{"attack", shortText(WarriorAttack)},
             {"chance",
              FormatDouble(std::min(WarriorCritChance * 100 / round * std::pow(0.9, WarCritCount), 100.0), "N2")},
             {"critdmg", shortText((1 + WarriorCritDmg) * 100)},
             {"piercing", FormatDouble(WarriorPiercing, "N0")}});
        break;
      case Fight::DarkShadowMonsterPit:
        // The attack here includes the multiplier, so 200 with a multiplier of 3 reads 600, while
        // the stats window lists the two separately. The freeze chance follows the same rule as
        // the critical chance, with DSFreezeCount: 0.2 in round 4 after one freeze gives 4.50.
        d.fightStats = T::Fill(
            "Fight.DarkShadowMonsterPit",
            {{"attack", shortText(DarkShadowAttack * DarkShadowMulti)},
             {"chance",
              FormatDouble(std::min(DarkShadowFreezeChance * 100 / round * std::pow(0.9, DSFreezeCount), 100.0), "N2")},
             {"duration", shortText(DarkShadowFreezeDuration)},
             {"multi", FormatDouble(DarkShadowMulti, "N0")}});
        break;
      default: d.fightStats = T::Fill("Fight.ChampionPit", {{"attack", shortText(this->*f.attack)}}); break;
    }
  }
  // This stands outside the fight's block, so the last round's pay stays readable after the fight
  // has ended, for as long as LastRound.shown is set.
  if (LastRound.shown) {
    d.roundLog = T::Fill("Log", {{"round", std::to_string(LastRound.round)},
                                 {"exp", shortText(LastRound.exp)},
                                 {"tokens", shortText(LastRound.tokens)},
                                 {"points", shortText(LastRound.points)}});
    // The extra line is appended, so it must come after the assignment above, which starts the
    // text afresh. LastRound.warrior chooses the wording, not the running pit, since the log may
    // describe a fight that is over.
    if (LastRound.champion) {
      d.roundLog +=
          T::Fill(LastRound.warrior ? "Log.Warrior" : "Log.DarkShadow", {{"attack", shortText(LastRound.baseAttack)}});
    }
  } else {
    d.roundLog.clear();
  }
}

}  // namespace vork
