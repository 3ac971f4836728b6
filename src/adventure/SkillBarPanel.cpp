/*
 * Creates the skill bar as named UI elements, then finds the same elements again by name to attach
 * handlers and refresh them. Build has to run before a Binding is made for the tab, because the
 * Binding's constructor looks those names up. SetHandlers sends clicks and pointer entries out
 * through callbacks, and Write copies a FightActionDisplay into the elements. The slot number k
 * alone links a button, its caption, its cooldown label and its FightSkill, so the tables here
 * must keep that enum's order.
 */
#include "adventure/SkillBarPanel.h"

#include <string>
#include <string_view>

#include "adventure/FightAction.h"
#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace vork::SkillBarPanel {
namespace {

// Button names, captions (key and short name) and the status icons' names, letters and colours.
constexpr std::array<std::string_view, 12> kSkillNames = {
    "BasicAttack",   "DoubleAttack", "PoisonAttack", "ParalyzeAttack", "BlockAttack", "AbsorbAttack",
    "CounterAttack", "ParryAttack",  "Heal",         "Regen",          "Buff",        "Debuff"};
// Same order as kSkillNames: slot 8 is "Heal" there and "Z\nHeal" here. The key letter is only
// painted, so changing it here rebinds nothing.
constexpr std::array<std::string_view, 12> kCaptions = {"Q\nHit",   "W\nDouble", "E\nPoison",  "R\nStun",
                                                        "A\nBlock", "S\nAbsorb", "D\nCounter", "F\nParry",
                                                        "Z\nHeal",  "X\nRegen",  "C\nBuff",    "V\nWeaken"};
// Letters, tips and colours share one index with FightActionDisplay::buffShown: index 6 is "R",
// "Regeneration" and 0x00FF00. Reorder all of them together.
constexpr std::array<std::string_view, 9> kBuffLetters = {"P", "Z", "B", "A", "C", "Y", "R", "+", "-"};
constexpr std::array<std::string_view, 9> kBuffTips = {"Poison", "Paralyze",     "Block",     "Absorb", "Counter",
                                                       "Parry",  "Regeneration", "Stat buff", "Debuff"};
constexpr std::array<ui::Color, 9> kBuffColors = {
    ui::Color::Rgb(0x00A200), ui::Color::Rgb(0x8E3FD0), ui::Color::Rgb(0x8C8C8C),
    ui::Color::Rgb(0x4FA3FF), ui::Color::Rgb(0xD9534F), ui::Color::Rgb(0x3B6BD6),
    ui::Color::Rgb(0x00FF00), ui::Color::Rgb(0x2AA7C9), ui::Color::Rgb(0xC97A2A)};

// Build and the Binding both get their names here, so the two cannot drift apart: "Heal" with
// "CoolDown" gives "SkillBarHealCoolDown".
std::string Name(std::string_view skill, std::string_view part) {
  return "SkillBar" + std::string(skill) + std::string(part);
}

}  // namespace

// The layout is 660 wide. Twelve buttons at a step of 46 end at 552, so the switches start at 556
// and are 104 wide. Buttons (46) and cooldown labels (14) end at 60, just above the icon row at
// 62.
void Build(ui::Element& area) {
  constexpr float kButtonW = 44, kButtonH = 46, kGap = 2;
  for (int k = 0; k < 12; ++k) {
    const float x = static_cast<float>(k) * (kButtonW + kGap);
    auto& b = area.Add<ui::Button>(Name(kSkillNames[k], "Button"), ui::Rect::At(x, 0, kButtonW, kButtonH),
                                   std::string(kCaptions[k]), ui::ButtonStyle::Secondary);
    b.Caption().SetFontSize(11);
    b.Caption().rect = ui::Rect::Fill(2, 2, 2, 2);  // "Counter" and "Weaken" want the button's whole width
    b.SetTooltip(FightAction::TooltipText(static_cast<FightSkill>(k)));
    auto& cd = area.Add<ui::Label>(Name(kSkillNames[k], "CoolDown"), ui::Rect::At(x, kButtonH, kButtonW, 14), "", 11);
    cd.hAlign = ui::HAlign::Center;
    cd.wrap = false;
    cd.color = screen::kGoldText;
  }
  // The switches on the right.
  constexpr float kRight = 12 * (kButtonW + kGap) + 4, kRightW = 660 - kRight;
  auto& autoButton = area.Add<ui::Button>("SkillBarAutoButton", ui::Rect::At(kRight, 0, kRightW, 22), "Auto Q + A",
                                          ui::ButtonStyle::Secondary);
  autoButton.Caption().SetFontSize(11);
  auto& off = area.Add<ui::Label>("SkillBarAutoOff", ui::Rect::At(kRight, 22, kRightW, 14), "Auto off", 10);
  off.color = screen::kDemonRed;
  off.hAlign = ui::HAlign::Center;
  auto& tip = area.Add<ui::Button>("SkillBarTipButton", ui::Rect::At(kRight, 38, kRightW, 20), "Tips",
                                   ui::ButtonStyle::Secondary);
  tip.Caption().SetFontSize(11);
  tip.SetTooltip("Show or hide the skill description line");
  // The status icons and the tooltip line below the buttons.
  constexpr float kRowY = 62, kIcon = 18;
  for (int k = 0; k < 9; ++k) {
    auto& icon = area.Add<ui::Panel>("SkillBarBuff" + std::to_string(k + 1),
                                     ui::Rect::At(static_cast<float>(k) * (kIcon + 2), kRowY, kIcon, kIcon),
                                     ui::PanelStyle::Inset);
    icon.SetTooltip(std::string(kBuffTips[k]));
    auto& letter = icon.Add<ui::Label>("SkillBarBuff" + std::to_string(k + 1) + "Letter",
                                       ui::Rect::At(0, 0, kIcon, kIcon), std::string(kBuffLetters[k]), 12);
    letter.bold = true;
    letter.hAlign = ui::HAlign::Center;
    letter.color = kBuffColors[k];
    // Icons start hidden and appear only once Write finds their buffShown flag set.
    icon.active = false;
  }
  // Nine icons at a step of 20, plus a gap of 6, put the line at 186; the 186 in the width repeats
  // that sum and must change with kIcon.
  auto& text =
      area.Add<ui::Label>("SkillBarTooltipText", ui::Rect::At(9 * (kIcon + 2) + 6, kRowY - 2, 660 - 186, 22), "", 11);
  text.color = screen::kDimText;
  text.wrap = false;
}

Binding::Binding(const ui::Binder& tab) {
  for (int k = 0; k < 12; ++k) {
    buttons_[k] = tab.Bind<ui::Button>(Name(kSkillNames[k], "Button")).Ref();
    cooldowns_[k] = tab.Bind<ui::Label>(Name(kSkillNames[k], "CoolDown")).Ref();
  }
  for (int k = 0; k < 9; ++k) buffs_[k] = tab.Bind<ui::Panel>("SkillBarBuff" + std::to_string(k + 1)).Ref();
  autoButton_ = tab.Bind<ui::Button>("SkillBarAutoButton").Ref();
  autoOff_ = tab.Bind<ui::Label>("SkillBarAutoOff").Ref();
  tipButton_ = tab.Bind<ui::Button>("SkillBarTipButton").Ref();
  tipText_ = tab.Bind<ui::Label>("SkillBarTooltipText").Ref();
}

// The lambdas hold their own copies of fire and tip, and take k by value because the loop variable
// is gone by the time of a click.
void Binding::SetHandlers(const std::function<void(FightSkill)>& fire, const std::function<void(int)>& tip,
                          const std::function<void()>& autoSwitch, const std::function<void()>& tipSwitch) const {
  for (int k = 0; k < 12; ++k) {
    auto* b = ui::As<ui::Button>(buttons_[k]);
    // A slot whose button is not there is skipped, and the remaining slots still get their
    // handlers.
    if (b == nullptr) continue;
    b->SetOnClick([fire, k] { fire(static_cast<FightSkill>(k)); });
    b->On(ui::PointerEventType::Enter, [tip, k](const ui::PointerEvent&) { tip(k); });
  }
  if (auto* b = ui::As<ui::Button>(autoButton_)) {
    b->SetOnClick(autoSwitch);
    b->On(ui::PointerEventType::Enter, [tip](const ui::PointerEvent&) { tip(-1); });
  }
  ui::OnClick(tipButton_, tipSwitch);
}

// Only reads the display and overwrites what the elements showed before, so it can be repeated
// freely.
void Binding::Write(const FightActionDisplay& d, bool tipsShown) const {
  for (int k = 0; k < 12; ++k) {
    SetText(cooldowns_[k], d.cooldownText[k]);
    // A skill that would do nothing now is drawn disabled, and pointing at it says why.
    ui::SetLive(buttons_[k], d.blocked[k] == SkillBlock::None, FightAction::BlockedText(d.blocked[k]),
                FightAction::TooltipText(static_cast<FightSkill>(k)));
  }
  for (int k = 0; k < 9; ++k) ui::Show(buffs_[k], d.buffShown[k]);
  ui::Show(autoOff_, d.babBlockOffShown);
  ui::SetLive(autoButton_, d.babBlockOwned, "Buy Basic Attack & Block Auto in the soul shop first");
  if (auto* b = ui::As<ui::Button>(tipButton_)) b->selected = tipsShown;
  // The tooltip texts break their lines for a tall box; the bar's line holds them on one.
  std::string line = tipsShown ? d.skillText : std::string();
  // The label does not wrap, so each line break becomes a space. This works on a copy; d.skillText
  // keeps its breaks.
  for (char& c : line)
    if (c == '\n') c = ' ';
  SetText(tipText_, line);
}

// The temporary Binding is dropped at once, so only the name lookups run; no handler is set and
// nothing is written.
void Bind(const ui::Binder& tab) { Binding binding(tab); }

}  // namespace vork::SkillBarPanel
