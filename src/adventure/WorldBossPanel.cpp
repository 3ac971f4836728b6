/*
 * Builds the tab as named elements (a list of six cards, one fight view and the ending panels),
 * then finds them again by name and fills them from a WorldBossDisplay. Build has to come before a
 * Binding is made, since the Binding's constructor looks up the names given there. Values run one
 * way, from the display into the elements; clicks run back through the functions passed to
 * SetHandlers. The two ready dots go another way: Markers hangs them on buttons of the screen's
 * frame, outside the tab, and shows or hides them there.
 */
#include "adventure/WorldBossPanel.h"

#include <string>
#include <string_view>

#include "adventure/WorldBoss.h"
#include "core/screen/GameScreen.h"
#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"

namespace vork::WorldBossPanel {
namespace {

// Element prefixes, titles and what unlocks each boss, in BossId order.
constexpr std::array<std::string_view, 6> kPrefixes = {"Dulla", "Galg", "Kane", "Auburned", "TerraScraper", "Endavers"};
// Picture uses these titles as sprite names too, so a new wording here also asks for another
// sprite. They are not the names of WorldBoss::Name, which calls the last boss just "Endavers".
constexpr std::array<std::string_view, 6> kTitles = {"Dullahan", "Galg",          "Kane",
                                                     "Auburned", "Terra Scraper", "Endavers The Potato"};
// Text only: WorldBoss::GateHolds tests the real conditions, so a change to a gate there has to be
// worded here as well.
constexpr std::array<std::string_view, 6> kGates = {
    "Stage 30",
    "Stage 180, minion level 101",
    "Stage 350, minion level 201, alchemy unlock",
    "Stage 470, minion level 301, challenge 13 three times",
    "Stage 670, minion level 401, challenge 14 once",
    "Stage 800, minion level 501, infinite challenge 1 35 times",
};
// The cards' tooltips. They put the damage rules of WorldBoss::AttackStep into words and have to
// follow any change made there.
constexpr std::array<std::string_view, 6> kHits = {
    "Hit once a second with the minion's damage",
    "Reflects the minion's defense twice a second",
    "Only critical hits pass its guard",
    "Hit once for every adventure kill",
    "Hit with the arena fighters' levels each second",
    "Hit with the stage record each second",
};

constexpr ui::Color kText = ui::Color::Rgb(0xE8E0D0);

// Building and binding both get their per-boss names here, which keeps the two in step: k = 1 with
// "HPText" gives "WorldBossGalgHPText".
std::string Name(int k, std::string_view part) { return "WorldBoss" + std::string(kPrefixes[k]) + std::string(part); }

// Makes an empty label that does not wrap and returns it, so the caller can set the text and
// whatever differs; the lock text, for one, turns wrapping on again.
ui::Label& Text(ui::Element& parent, const std::string& name, ui::Rect rect, float size, ui::Color color = kText) {
  auto& label = parent.Add<ui::Label>(name, rect, "", size);
  label.color = color;
  label.wrap = false;
  return label;
}

// The boss's picture: its title names its sprite.
void Picture(ui::Element& parent, const std::string& name, ui::Rect rect, int k) {
  // With pointerTarget off the pointer passes to what lies behind the picture, so a card's tooltip
  // can still be reached there.
  parent.Add<ui::Image>(name, rect, std::string(kTitles[k])).pointerTarget = false;
}

// Said before the timer while it counts down to the boss's return; the timer keeps its own text.
void CountdownCaption(ui::Element& parent, const std::string& name, ui::Rect rect, float size) {
  auto& caption = Text(parent, name, rect, size, screen::kDimText);
  caption.SetText("Back in");
  caption.hAlign = ui::HAlign::Right;
  // Hidden until Write finds the countdown flag set; otherwise "Back in" would stand in front of
  // texts such as "Ready To Fight!".
  caption.active = false;
}

void BuildEntry(ui::Element& content) {
  // Shown as built: the tab opens on it (WorldBoss decides from the first frame on).
  auto& entry = content.Add<ui::Panel>("WorldBossEntryWindow", ui::Rect::At(0, 0, 1352, 380), ui::PanelStyle::Clear);
  auto& head = Text(entry, "WorldBossEntryCaption", ui::Rect::At(4, 0, 900, 20), 13, screen::kDimText);
  head.SetText("Each boss comes back one hour after it falls. Join a living boss to fight it until it dies.");

  constexpr float kGap = 8, kTop = 24;
  // Three cards a row and two rows share 1352 by 380: (1352 - 16) / 3 is about 445.3 wide, and
  // (380 - 24 - 8) / 2 = 174 high. The 24 at the top belong to the caption.
  constexpr float kCardW = (1352 - 2 * kGap) / 3, kCardH = (380 - kTop - kGap) / 2;
  for (int k = 0; k < 6; ++k) {
    // The remainder gives the column and the quotient the row. Terra Scraper, k = 4, lands in
    // column 1 of row 1, at x of about 453.3 and y = 24 + 182 = 206.
    const float x = static_cast<float>(k % 3) * (kCardW + kGap);
    const float y = kTop + static_cast<float>(k / 3) * (kCardH + kGap);
    auto& card = entry.Add<ui::Panel>(Name(k, "Card"), ui::Rect::At(x, y, kCardW, kCardH), ui::PanelStyle::Card);
    card.SetTooltip(std::string(kHits[k]));
    auto& title = Text(card, Name(k, "Title"), ui::Rect::At(12, 8, kCardW - 150, 24), 16, screen::kGoldText);
    title.SetText(std::string(kTitles[k]));
    title.bold = true;
    auto& timer = Text(card, Name(k, "TimerText"), ui::Rect::At(kCardW - 200, 10, 188, 22), 15);
    timer.hAlign = ui::HAlign::Right;
    timer.bold = true;
    // Lies inside the timer's own rectangle. It ends 66 before the card's right edge and the timer
    // 12 before it, which leaves 54 for the right-aligned digits. The longer timer texts run into
    // this space, and the caption is hidden for them.
    CountdownCaption(card, Name(k, "TimerCaption"), ui::Rect::At(kCardW - 146, 12, 80, 20), 12);
    ui::AddBar(card, Name(k, "HPSlider"), ui::Rect::At(12, 40, kCardW - 130, 12), screen::kDemonRed, 1);  // unhurt
    Text(card, Name(k, "HPText"), ui::Rect::At(12, 54, kCardW - 130, 18), 13);
    auto& reward = card.Add<ui::Label>(Name(k, "LastReward"), ui::Rect::At(12, 78, kCardW - 130, 64), "", 12);
    reward.color = screen::kExpGreen;
    Picture(card, Name(k, "Picture"), ui::Rect::At(kCardW - 106, 40, 88, 86), k);
    card.Add<ui::Button>(Name(k, "JoinButton"), ui::Rect::At(kCardW - 112, kCardH - 44, 100, 32), "Fight")
        .SetTooltip("Open this boss's fight; a living boss is joined until it dies");
    // Fills the whole card and so hides the title beneath, which is why the lock has a title of
    // its own. Write shows it from lockShown.
    auto& lock = card.Add<ui::Panel>(Name(k, "Lock"), ui::Rect::Fill(), ui::PanelStyle::Window);
    lock.active = false;
    auto& locked = Text(lock, Name(k, "LockText"), ui::Rect::Fill(12, 36, 12, 12), 13, screen::kDimText);
    locked.SetText("Locked: " + std::string(kGates[k]));
    locked.wrap = true;
    auto& lockTitle = Text(lock, Name(k, "LockTitle"), ui::Rect::At(12, 8, kCardW - 24, 24), 16, screen::kDimText);
    lockTitle.SetText(std::string(kTitles[k]));
    lockTitle.bold = true;
  }
}

// One view serves all six bosses: Write fills it with the values of the opened one, and apart from
// the portraits nothing here exists once per boss.
void BuildFight(ui::Element& content) {
  auto& fight = content.Add<ui::Panel>("WorldBossFightWindow", ui::Rect::At(0, 0, 1352, 380), ui::PanelStyle::Clear);
  // The list occupies the same 1352 by 380 and starts shown, so this view has to start hidden.
  fight.active = false;
  auto& left = fight.Add<ui::Panel>("WorldBossFightArea", ui::Rect::At(0, 0, 760, 380), ui::PanelStyle::Card);
  auto& title = Text(left, "WorldBossFightTitle", ui::Rect::At(12, 8, 420, 26), 18, screen::kGoldText);
  title.bold = true;
  // The Alive and Dead markers share one place, because WorldBoss sets at most one of the two
  // flags; for a dead Auburned it sets neither.
  auto& alive = Text(left, "WorldBossAliveMarker", ui::Rect::At(440, 12, 120, 20), 14, screen::kExpGreen);
  alive.SetText("Alive");
  alive.bold = true;
  auto& dead = Text(left, "WorldBossDeadMarker", ui::Rect::At(440, 12, 120, 20), 14, screen::kDemonRed);
  dead.SetText("Dead");
  dead.bold = true;
  left.Add<ui::Button>("WorldBossBackButton", ui::Rect::At(648, 8, 100, 28), "Back", ui::ButtonStyle::Secondary)
      .SetTooltip("Back to the list of bosses");
  ui::AddBar(left, "WorldBossFightHPSlider", ui::Rect::At(12, 42, 736, 14), screen::kDemonRed, 1);  // unhurt
  Text(left, "WorldBossFightHPText", ui::Rect::At(12, 58, 360, 18), 13);
  auto& timer = Text(left, "WorldBossFightTimerText", ui::Rect::At(388, 58, 360, 18), 13);
  timer.hAlign = ui::HAlign::Right;
  // Ends at x = 700 while the timer's rectangle runs from 388 to 748, so the last 48 are left for
  // the digits.
  CountdownCaption(left, "WorldBossFightTimerCaption", ui::Rect::At(600, 58, 100, 18), 12);
  auto& portrait = left.Add<ui::Panel>("WorldBossFightPortrait", ui::Rect::At(8, 84, 184, 184), ui::PanelStyle::Inset);
  // All six portraits lie on top of each other, and Write shows the one of the opened boss.
  for (int k = 0; k < 6; ++k) Picture(portrait, Name(k, "FightPicture"), ui::Rect::Fill(8, 8, 8, 8), k);
  auto& frame = left.Add<ui::Panel>("WorldBossLogFrame", ui::Rect::At(200, 84, 552, 288), ui::PanelStyle::Inset);
  auto& view = frame.Add<ui::ScrollView>("WorldBossLogScroll", ui::Rect::Fill(8, 6, 8, 6));
  auto& log = view.Content().Add<ui::Label>("WorldBossFightLog", ui::Rect::Sized(0, 20), "", 12);
  // The label grows with its text from the starting height of 20, so a long log becomes one tall
  // element that the scroll view can move.
  log.autoHeight = true;
  log.vAlign = ui::VAlign::Top;

  // Starts 8 after the fight area, which ends at 760, and closes the width: 768 + 584 = 1352.
  auto& rewards = fight.Add<ui::Panel>("WorldBossRewardPanel", ui::Rect::At(768, 0, 584, 380), ui::PanelStyle::Card);
  auto& chanceCap = Text(rewards, "WorldBossRewardCaption", ui::Rect::At(12, 8, 270, 22), 14, screen::kGoldText);
  chanceCap.SetText("Unique items: chance a kill");
  chanceCap.bold = true;
  auto& chances = rewards.Add<ui::Label>("WorldBossRewardChanceText", ui::Rect::At(12, 34, 270, 250), "", 12);
  chances.vAlign = ui::VAlign::Top;
  auto& foundCap = Text(rewards, "WorldBossClaimedCaption", ui::Rect::At(296, 8, 276, 22), 14, screen::kGoldText);
  foundCap.SetText("Found");
  foundCap.bold = true;
  auto& claimed = rewards.Add<ui::Label>("WorldBossClaimedItems", ui::Rect::At(296, 34, 276, 250), "", 12);
  claimed.vAlign = ui::VAlign::Top;
  claimed.color = screen::kExpGreen;
  auto& lastCap = Text(rewards, "WorldBossLastRewardCaption", ui::Rect::At(12, 290, 560, 18), 12, screen::kDimText);
  lastCap.SetText("Last kill");
  auto& last = rewards.Add<ui::Label>("WorldBossLastReward", ui::Rect::At(12, 308, 440, 64), "", 12);
  last.vAlign = ui::VAlign::Top;
  auto& replay = rewards.Add<ui::Button>("WorldBossReplayEndingButton", ui::Rect::At(462, 336, 110, 32), "Ending",
                                         ui::ButtonStyle::Secondary);
  replay.SetTooltip("Watch the ending again");
  // Write shows it in the Endavers view alone, and there only after the first Endavers kill.
  replay.active = false;
}

// Both panels hang on the content itself and not on the list or the fight view, so they can appear
// whichever of the two is open.
void BuildEnding(ui::Element& content) {
  auto& confirm =
      content.Add<ui::Panel>("WorldBossEndingConfirm", ui::Rect::At(426, 110, 500, 160), ui::PanelStyle::Window);
  confirm.active = false;
  auto& text = confirm.Add<ui::Label>("WorldBossEndingConfirmText", ui::Rect::At(16, 14, 468, 70),
                                      "Endavers The Potato has fallen. The story of your minion ends here.", 14);
  text.hAlign = ui::HAlign::Center;
  confirm.Add<ui::Button>("WorldBossEndingConfirmButton", ui::Rect::At(170, 100, 160, 36), "See the ending");
  // Covers the whole content and has no button of its own; WorldBoss takes it away after its 16 s
  // delay.
  auto& ending =
      content.Add<ui::Panel>("WorldBossEndingAnimation", ui::Rect::At(0, 0, 1352, 380), ui::PanelStyle::Window);
  ending.active = false;
  auto& theEnd = ending.Add<ui::Label>("WorldBossEndingText", ui::Rect::Fill(40, 140, 40, 140), "The End", 28);
  theEnd.hAlign = ui::HAlign::Center;
  theEnd.color = screen::kGoldText;
  theEnd.bold = true;
}

}  // namespace

void Build(ui::Element& content) {
  BuildEntry(content);
  BuildFight(content);
  BuildEnding(content);
}

// Looks each element up once and keeps the reference, so Write need not search by name on every
// frame. The names without a boss prefix are typed out both here and in the Build functions, so a
// renamed element has to be changed in both places.
Binding::Binding(const ui::Binder& tab) {
  entry_ = tab.Bind<ui::Panel>("WorldBossEntryWindow").Ref();
  fight_ = tab.Bind<ui::Panel>("WorldBossFightWindow").Ref();
  for (int k = 0; k < 6; ++k) {
    Card& c = cards_[k];
    c.slider = tab.Bind<ui::Slider>(Name(k, "HPSlider")).Ref();
    c.hp = tab.Bind<ui::Label>(Name(k, "HPText")).Ref();
    c.timer = tab.Bind<ui::Label>(Name(k, "TimerText")).Ref();
    c.reward = tab.Bind<ui::Label>(Name(k, "LastReward")).Ref();
    c.lock = tab.Bind<ui::Panel>(Name(k, "Lock")).Ref();
    c.join = tab.Bind<ui::Button>(Name(k, "JoinButton")).Ref();
    c.timerCaption = tab.Bind<ui::Label>(Name(k, "TimerCaption")).Ref();
    fightPictures_[k] = tab.Bind<ui::Image>(Name(k, "FightPicture")).Ref();
  }
  fightTimerCaption_ = tab.Bind<ui::Label>("WorldBossFightTimerCaption").Ref();
  title_ = tab.Bind<ui::Label>("WorldBossFightTitle").Ref();
  alive_ = tab.Bind<ui::Label>("WorldBossAliveMarker").Ref();
  dead_ = tab.Bind<ui::Label>("WorldBossDeadMarker").Ref();
  fightSlider_ = tab.Bind<ui::Slider>("WorldBossFightHPSlider").Ref();
  fightHP_ = tab.Bind<ui::Label>("WorldBossFightHPText").Ref();
  fightTimer_ = tab.Bind<ui::Label>("WorldBossFightTimerText").Ref();
  log_ = tab.Bind<ui::Label>("WorldBossFightLog").Ref();
  logScroll_ = tab.Bind<ui::ScrollView>("WorldBossLogScroll").Ref();
  chances_ = tab.Bind<ui::Label>("WorldBossRewardChanceText").Ref();
  claimed_ = tab.Bind<ui::Label>("WorldBossClaimedItems").Ref();
  lastReward_ = tab.Bind<ui::Label>("WorldBossLastReward").Ref();
  back_ = tab.Bind<ui::Button>("WorldBossBackButton").Ref();
  replay_ = tab.Bind<ui::Button>("WorldBossReplayEndingButton").Ref();
  confirm_ = tab.Bind<ui::Panel>("WorldBossEndingConfirm").Ref();
  confirmButton_ = tab.Bind<ui::Button>("WorldBossEndingConfirmButton").Ref();
  ending_ = tab.Bind<ui::Panel>("WorldBossEndingAnimation").Ref();
}

void Binding::SetHandlers(const std::function<void(int)>& join, const std::function<void()>& back,
                          const std::function<void()>& confirm, const std::function<void()>& replay) const {
  // The lambda copies k, so each button keeps its own number; a reference would outlive the loop
  // variable. The number counts from 0 like BossId, not from 1 like BossWindowOpen.
  for (int k = 0; k < 6; ++k) OnClick(cards_[k].join, [join, k] { join(k); });
  OnClick(back_, back);
  OnClick(confirmButton_, confirm);
  OnClick(replay_, replay);
}

void Binding::Write(const WorldBossDisplay& d) {
  Show(entry_, d.entryShown);
  Show(fight_, d.bossShown);
  // All six cards are written even while the fight view hides them, so the list is up to date in
  // the moment the player goes back to it.
  for (int k = 0; k < 6; ++k) {
    const Card& c = cards_[k];
    const WorldBossDisplay::Boss& b = d.bosses[k];
    SetBar(c.slider, b.hpSlider);
    SetText(c.hp, b.hpText);
    SetText(c.timer, b.timerText);
    Show(c.timerCaption, b.countdown);
    SetText(c.reward, b.lastReward);
    Show(c.lock, b.lockShown);
  }
  // These two come before the test of the opened boss, because automatic fights can fell Endavers
  // while no fight view was ever opened.
  Show(confirm_, d.confirmationShown);
  Show(ending_, d.endingShown);
  // 0 means that no boss was opened yet; the fight view then keeps the contents it has.
  if (d.opened < 1 || d.opened > 6) return;
  const int k = d.opened - 1;
  const WorldBossDisplay::Boss& b = d.bosses[k];
  SetText(title_, std::string(kTitles[k]));
  Show(alive_, d.aliveShown);
  Show(dead_, d.deadShown);
  SetBar(fightSlider_, b.hpSlider);
  SetText(fightHP_, b.hpText);
  SetText(fightTimer_, b.timerText);
  Show(fightTimerCaption_, b.countdown);
  for (int p = 0; p < 6; ++p) Show(fightPictures_[p], p == k);
  SetText(chances_, d.chanceText);
  SetText(claimed_, d.claimedItems);
  SetText(lastReward_, b.lastReward);
  // replayShown stays true for every opened boss after the first Endavers kill, so the position, 5
  // for Endavers, is tested as well.
  Show(replay_, d.replayShown && k == 5);
  // Without this test the view would jump to its end on every frame, and the player could not read
  // older lines. The boss is compared too, since two logs may stand at the same version: with both
  // at 12, a change of boss would otherwise leave the wrong log on show.
  if (d.logVersion != logVersion_ || k != opened_) {
    logVersion_ = d.logVersion;
    opened_ = k;
    SetText(log_, d.combatLog);
    // 0 is the bottom end, where the newest line stands.
    if (auto* view = ui::As<ui::ScrollView>(logScroll_)) view->Scroll().SetVerticalNormalized(0);
  }
}

// The Binding is dropped at once; the lookups its constructor makes are all this is for.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

// A breathing dot in the button's top right corner; the pointer passes to the button.
void BuildMarker(screen::GameScreen& screen, const char* button, const char* name) {
  ui::Element* target = screen.GetCanvas().Find(button);
  // The screen outlives the scene, so a later scene can come here with the dot already in place;
  // it is then left as it is and not added twice.
  if (target == nullptr || screen.GetCanvas().Find(name) != nullptr) return;  // the binder names what is missing
  auto& marker =
      target->Add<ui::Panel>(name, ui::Rect::Anchored({1, 0}, {0.5f, 0.5f}, -9, 9, 12, 12), ui::PanelStyle::Clear);
  marker.fill = screen::kDemonRed;
  marker.pointerTarget = false;
  marker.SetTooltip("A world boss is waiting for you");
  // Dark until the first Write that finds a boss waiting.
  marker.active = false;
  screen.Pulse(marker);
}

// The dots have to be built before the binder below can find them by name.
Markers::Markers(screen::GameScreen& screen) {
  BuildMarker(screen, kMainButton, "BossReadyMain");
  BuildMarker(screen, kMenuButton, "BossReady3");
  const ui::Binder frame = screen.FrameBinder("WorldBoss");
  main_ = frame.Bind<ui::Panel>("BossReadyMain").Ref();
  menu_ = frame.Bind<ui::Panel>("BossReady3").Ref();
}

void Markers::Write(bool readyMain, bool ready3) const {
  ui::Show(main_, readyMain);
  ui::Show(menu_, ready3);
}

}  // namespace vork::WorldBossPanel
