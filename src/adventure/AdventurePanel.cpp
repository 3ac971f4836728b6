/*
 * Builds the adventure tab out of named elements, and later finds them by those names to write a
 * fight's state into them. Build lays out three areas and leaves the skill bar, the map and the
 * monster info box to their own modules. Bind looks up what Build made, so Build has to come
 * first. A Binding keeps the references, and its Write copies one AdventureDisplay into them; a
 * name changed in the building code must change in the Binding constructor too.
 */
#include "adventure/AdventurePanel.h"

#include <string>

#include "adventure/AdventureMapPanel.h"
#include "adventure/MinionPanel.h"
#include "adventure/SkillBarPanel.h"
#include "core/screen/ScreenStyle.h"
#include "panels/DetailPanel.h"
#include "ui/Binder.h"
#include "ui/ElementWrites.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"

namespace vork::AdventurePanel {
namespace {

constexpr ui::Color kMinionGreen = ui::Color::Rgb(0x6CCB5F);
constexpr ui::Color kTimeBlue = ui::Color::Rgb(0x4FA3FF);

// Wrapping is off, so a long text is not broken into lines. The label is returned so that a caller
// can set what differs, such as boldness or alignment.
ui::Label& Text(ui::Element& parent, const char* name, ui::Rect rect, float size,
                ui::Color color = ui::Color::Rgb(0xE8E0D0)) {
  auto& label = parent.Add<ui::Label>(name, rect, "", size);
  label.color = color;
  label.wrap = false;
  return label;
}

// One fighter's column: its picture, then caption, stats line, health bar and its text; the caption's label.
constexpr float kPortrait = 72, kColumnW = 310 - kPortrait - 8;
struct Picture {
  std::string name, sprite;
  ui::Color tint;
};
// Lays the column out from x: the 72-wide portrait, a gap of 8, then texts 310 - 72 - 8 = 230
// wide. The minion's x is 10, so its texts run from 90 to 320; the foe's x is 340, so its texts
// run from 420 to 650, inside the 660-wide area.
ui::Label& Fighter(ui::Element& area, float x, const Picture& picture, const char* caption, const char* stats,
                   const char* bar, const char* hp, ui::Color tint) {
  auto& frame =
      area.Add<ui::Panel>(picture.name + "Frame", ui::Rect::At(x, 6, kPortrait, kPortrait), ui::PanelStyle::Inset);
  frame.Add<ui::Image>(picture.name, ui::Rect::Fill(4, 4, 4, 4), picture.sprite, picture.tint).pointerTarget = false;
  x += kPortrait + 8;
  auto& title = Text(area, caption, ui::Rect::At(x, 6, kColumnW, 20), 15, screen::kGoldText);
  title.bold = true;
  Text(area, stats, ui::Rect::At(x, 28, kColumnW, 18), 12, screen::kDimText).shrinkToFit = true;
  ui::AddBar(area, bar, ui::Rect::At(x, 50, kColumnW, 12), tint, 1);  // a fighter starts unhurt
  Text(area, hp, ui::Rect::At(x, 64, kColumnW, 18), 13);
  return title;
}

void BuildFightArea(ui::Element& area) {
  // This caption is fixed here, so Binding keeps no reference to it; the foe's caption gets its
  // text from Write.
  Fighter(area, 10, {"AdventureMinionPicture", MinionPanel::PortraitSprite(0), MinionPanel::PortraitColor(0)},
          "AdventureMinionCaption", "AdventurePetAtkDefText", "AdventurePetHPHUD", "AdventurePetHPText", kMinionGreen)
      .SetText("Minion");
  // The foe's aura takes its rank's colour.
  Fighter(area, 340, {"AdventureMonsterPicture", "AdventureMonster", ui::Color::Rgb(0xFFFFFF)},
          "AdventureMonsterRarity", "AdventureMonsterStats", "AdventureMonsterHPHUD", "AdventureMonsterHPText",
          screen::kDemonRed);
  ui::AddBar(area, "AdventureTimerLeftSlider", ui::Rect::At(10, 88, 640, 8), kTimeBlue, 1);  // the whole time left
  auto& time = Text(area, "AdventureTimeLeftText", ui::Rect::At(10, 97, 640, 16), 12, screen::kDimText);
  time.hAlign = ui::HAlign::Center;

  auto& frame = area.Add<ui::Panel>("AdventureCombatFrame", ui::Rect::At(6, 116, 648, 172), ui::PanelStyle::Card);
  auto& view = frame.Add<ui::ScrollView>("AdventureCombatScroll", ui::Rect::Fill(8, 6, 8, 6));
  // The label starts 20 high and grows with its text, which gives the scroll view something to
  // scroll.
  auto& log = view.Content().Add<ui::Label>("AdventureCombatLog", ui::Rect::Sized(0, 20), "", 12);
  log.autoHeight = true;
  log.vAlign = ui::VAlign::Top;
}

}  // namespace

void Build(ui::Element& content) {
  auto& fight = content.Add<ui::Panel>("AdventureFightArea", ui::Rect::At(0, 0, 660, 292), ui::PanelStyle::Clear);
  auto& skills = content.Add<ui::Panel>("AdventureSkillBarArea", ui::Rect::At(0, 298, 660, 82), ui::PanelStyle::Clear);
  auto& map = content.Add<ui::Panel>("AdventureMapArea", ui::Rect::At(670, 0, 682, 380), ui::PanelStyle::Clear);
  BuildFightArea(fight);
  SkillBarPanel::Build(skills);
  AdventureMapPanel::Build(map);
  DetailPanel::BuildAdventure(content);  // the monster info box over the fight area, its switch in the strip
}

void Bind(const ui::Binder& tab) {
  // This Binding lives only until Bind returns: it runs the fight area's lookups, and a caller
  // that wants to write needs a Binding of its own.
  Binding binding(tab);
  SkillBarPanel::Bind(tab);
  AdventureMapPanel::Bind(tab);
  DetailPanel::BindAdventure(tab);
}

Binding::Binding(const ui::Binder& tab) {
  // These three are looked up but not kept, because Write changes nothing on them.
  tab.Bind<ui::Panel>("AdventureFightArea");
  tab.Bind<ui::Label>("AdventureMinionCaption");
  tab.Bind<ui::Panel>("AdventureCombatFrame");
  petBar_ = tab.Bind<ui::Slider>("AdventurePetHPHUD").Ref();
  monsterBar_ = tab.Bind<ui::Slider>("AdventureMonsterHPHUD").Ref();
  timeBar_ = tab.Bind<ui::Slider>("AdventureTimerLeftSlider").Ref();
  petHP_ = tab.Bind<ui::Label>("AdventurePetHPText").Ref();
  monsterHP_ = tab.Bind<ui::Label>("AdventureMonsterHPText").Ref();
  timeLeft_ = tab.Bind<ui::Label>("AdventureTimeLeftText").Ref();
  rarity_ = tab.Bind<ui::Label>("AdventureMonsterRarity").Ref();
  petStats_ = tab.Bind<ui::Label>("AdventurePetAtkDefText").Ref();
  monsterStats_ = tab.Bind<ui::Label>("AdventureMonsterStats").Ref();
  log_ = tab.Bind<ui::Label>("AdventureCombatLog").Ref();
  logScroll_ = tab.Bind<ui::ScrollView>("AdventureCombatScroll").Ref();
  minionPicture_ = tab.Bind<ui::Image>("AdventureMinionPicture").Ref();
  monsterPicture_ = tab.Bind<ui::Image>("AdventureMonsterPicture").Ref();
}

void Binding::Write(const AdventureDisplay& d) {
  SetBar(petBar_, d.PetHPHUD);
  SetBar(monsterBar_, d.MonsterHPHUD);
  SetBar(timeBar_, d.TimerLeftSlider);
  SetText(petHP_, d.PetHPText);
  SetText(monsterHP_, d.MonsterHPText);
  SetText(timeLeft_, d.TimeLeftText);
  SetText(rarity_, d.MonsterRarity.empty() ? std::string("Monster") : d.MonsterRarity);
  MinionPanel::WritePortrait(minionPicture_, d.Portrait);
  // The cast gives null when the reference yields no image, and the tint is then left alone.
  if (auto* foe = ui::As<ui::Image>(monsterPicture_)) foe->color = ui::Color::Rgb(d.MonsterRarityColor);
  SetText(petStats_, d.PetAtkDefText);
  SetText(monsterStats_, d.MonsterStats);
  // The log is rewritten only when its version changes, so a player who scrolled up is not pulled
  // down by each Write. logVersion_ starts at the largest 64-bit value, so the first display
  // counts as new unless it carries that very number.
  if (d.CombatLogVersion != logVersion_) {
    logVersion_ = d.CombatLogVersion;
    SetText(log_, d.CombatLog);
    // The newest line is the last: the view goes to its bottom.
    if (auto* view = ui::As<ui::ScrollView>(logScroll_)) view->Scroll().SetVerticalNormalized(0);
  }
}

}  // namespace vork::AdventurePanel
