#include "battlefield/BattlefieldPanel.h"

#include "battlefield/BattlefieldDisplay.h"
#include "core/screen/ScreenStyle.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

namespace vork::BattlefieldPanel {
namespace {

std::string Name(std::string_view part) { return "Battlefield" + std::string(part); }
std::string Troop(int n, std::string_view part) { return Name("Unit" + std::to_string(n) + std::string(part)); }

constexpr float kCardW = 176, kCardH = 300, kCardGap = 6;
constexpr float kSideX = 5 * (kCardW + kCardGap) + 10, kSideW = 1352 - kSideX;
constexpr const char* kTroopTitles[] = {"Skeletons", "Goblins", "Succubus", "Cyclopes", "Fallen Angels"};
constexpr const char* kPriceParts[] = {"AtkText", "CodText", "SpeedText"};

ui::Label& Text(ui::Element& parent, const std::string& name, ui::Rect rect, float size, std::string_view text = "") {
  auto& label = parent.Add<ui::Label>(name, rect, std::string(text), size);
  label.wrap = false;
  return label;
}

void BuildCard(ui::Element& content, int n) {
  const float x = static_cast<float>(n - 1) * (kCardW + kCardGap);
  auto& card = content.Add<ui::Panel>(Troop(n, "Card"), ui::Rect::At(x, 40, kCardW, kCardH), ui::PanelStyle::Card);
  auto& title = Text(card, Troop(n, "Title"), ui::Rect::At(8, 4, kCardW - 16, 22), 15, kTroopTitles[n - 1]);
  title.bold = true;
  auto& text = card.Add<ui::Label>(CardName(n), ui::Rect::At(8, 28, kCardW - 16, 176), "", 13);
  text.vAlign = ui::VAlign::Top;
  auto& bar = card.Add<ui::Slider>(Troop(n, "AttackBar"), ui::Rect::At(8, 208, kCardW - 16, 10));
  bar.interactable = false;
  for (int k = 0; k < 3; ++k) {
    auto& price = card.Add<ui::Label>(PriceName(3 * (n - 1) + k),
                                      ui::Rect::At(4 + static_cast<float>(k) * 56, 226, 54, 70), "", 11);
    price.vAlign = ui::VAlign::Top;
    price.hAlign = ui::HAlign::Center;
  }
  if (n == 1) return;
  screen::LockCover(card, Troop(n, "UpgradeLock"), ui::Rect::At(0, 222, kCardW, kCardH - 222));
  screen::LockCover(content, Troop(n, "Lock"), ui::Rect::At(x, 40, kCardW, 222), 14);
}

void BuildSide(ui::Element& content) {
  auto& side = content.Add<ui::Panel>(Name("WavePanel"), ui::Rect::At(kSideX, 0, kSideW, 340), ui::PanelStyle::Inset);
  const float w = kSideW - 20;
  auto& wave = Text(side, Name("WaveText"), ui::Rect::At(10, 6, 200, 24), 17, "Wave 1");
  wave.bold = true;
  Text(side, Name("WaveReadyMarker"), ui::Rect::At(220, 6, w - 210, 24), 13, "Ready to fight!").active = false;
  auto& hp = side.Add<ui::Slider>(Name("HPBar"), ui::Rect::At(10, 36, w, 12));
  hp.interactable = false;
  Text(side, Name("HPText"), ui::Rect::At(10, 52, 160, 22), 14);
  Text(side, Name("CounterText"), ui::Rect::At(180, 52, w - 170, 22), 14);
  Text(side, Name("RewardText"), ui::Rect::At(10, 76, w, 22), 14);

  Text(side, Name("UnitResetCaption"), ui::Rect::At(10, 108, 120, 22), 13, "Unit reset");
  Text(side, Name("UnitResetTime"), ui::Rect::At(130, 108, 150, 22), 13);
  Text(side, Name("WaveResetCaption"), ui::Rect::At(10, 132, 120, 22), 13, "Wave reset");
  Text(side, Name("WaveResetTime"), ui::Rect::At(130, 132, 150, 22), 13);
  Text(side, Name("WarpCaption"), ui::Rect::At(10, 156, 120, 22), 13, "Time warp");
  Text(side, Name("WarpTime"), ui::Rect::At(130, 156, 150, 22), 13);

  side.Add<ui::Button>(kWarpButton, ui::Rect::At(10, 184, 180, 32), "Time Warp");
  Text(side, Name("TimeWarpOff"), ui::Rect::At(200, 184, 60, 32), 13, "Off");

  auto& resets = side.Add<ui::Panel>(Name("ResetPanel"), ui::Rect::At(0, 222, kSideW, 118), ui::PanelStyle::Clear);
  resets.active = false;
  resets.Add<ui::Button>(kUnitResetButton, ui::Rect::At(10, 0, 130, 30), "Reset prices");
  resets.Add<ui::Button>(kUnitResetSwitch, ui::Rect::At(146, 0, 110, 30), "Manual", ui::ButtonStyle::Secondary);
  Text(resets, Name("UnitResetOff"), ui::Rect::At(262, 0, 60, 30), 13, "Auto");
  resets.Add<ui::Button>(kWaveResetButton, ui::Rect::At(10, 36, 130, 30), "Reset wave");
  resets.Add<ui::Button>(kWaveResetSwitch, ui::Rect::At(146, 36, 110, 30), "Manual", ui::ButtonStyle::Secondary);
  Text(resets, Name("WaveResetOff"), ui::Rect::At(262, 36, 60, 30), 13, "Auto");
  Text(resets, Name("ResetReadyMarker"), ui::Rect::At(10, 72, w, 24), 13, "A reset is ready").active = false;
}

}  // namespace

std::string CardName(int troop) { return Troop(troop, "Text"); }
std::string PriceName(int upgrade) { return Troop(upgrade / 3 + 1, kPriceParts[upgrade % 3]); }

void Build(ui::Element& content) {
  Text(content, Name("HellManaText"), ui::Rect::At(0, 4, 260, 26), 15);
  auto& bar = content.Add<ui::Slider>(Name("HellManaBar"), ui::Rect::At(270, 14, 200, 10));
  bar.interactable = false;
  Text(content, Name("DemonicEssenceText"), ui::Rect::At(490, 4, 300, 26), 15);
  for (int n = 1; n <= 5; ++n) BuildCard(content, n);
  BuildSide(content);
}

void Bind(const ui::Binder& tab) {
  Binding binding(tab);
  PriceBinding prices(tab);
}

Binding::Binding(const ui::Binder& tab) {
  for (int n = 1; n <= 5; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    cards_[i] = tab.Bind<ui::Label>(CardName(n)).Ref();
    bars_[i] = tab.Bind<ui::Slider>(Troop(n, "AttackBar")).Ref();
    if (n == 1) continue;
    locks_[i] = tab.Bind<ui::Panel>(Troop(n, "Lock")).Ref();
    upgradeLocks_[i] = tab.Bind<ui::Panel>(Troop(n, "UpgradeLock")).Ref();
  }
  hellMana_ = tab.Bind<ui::Label>(Name("HellManaText")).Ref();
  hellManaBar_ = tab.Bind<ui::Slider>(Name("HellManaBar")).Ref();
  essence_ = tab.Bind<ui::Label>(Name("DemonicEssenceText")).Ref();
  reward_ = tab.Bind<ui::Label>(Name("RewardText")).Ref();
  hitPoints_ = tab.Bind<ui::Label>(Name("HPText")).Ref();
  hitPointBar_ = tab.Bind<ui::Slider>(Name("HPBar")).Ref();
  wave_ = tab.Bind<ui::Label>(Name("WaveText")).Ref();
  counter_ = tab.Bind<ui::Label>(Name("CounterText")).Ref();
  waveMarker_ = tab.Bind<ui::Label>(Name("WaveReadyMarker")).Ref();
  unitTime_ = tab.Bind<ui::Label>(Name("UnitResetTime")).Ref();
  waveTime_ = tab.Bind<ui::Label>(Name("WaveResetTime")).Ref();
  warpTime_ = tab.Bind<ui::Label>(Name("WarpTime")).Ref();
  resetPanel_ = tab.Bind<ui::Panel>(Name("ResetPanel")).Ref();
  resetMarker_ = tab.Bind<ui::Label>(Name("ResetReadyMarker")).Ref();
  unitOff_ = tab.Bind<ui::Label>(Name("UnitResetOff")).Ref();
  waveOff_ = tab.Bind<ui::Label>(Name("WaveResetOff")).Ref();
  warpOff_ = tab.Bind<ui::Label>(Name("TimeWarpOff")).Ref();
  warp_ = tab.Bind<ui::Button>(kWarpButton).Ref();
  unitReset_ = tab.Bind<ui::Button>(kUnitResetButton).Ref();
  waveReset_ = tab.Bind<ui::Button>(kWaveResetButton).Ref();
  unitSwitch_ = tab.Bind<ui::Button>(kUnitResetSwitch).Ref();
  waveSwitch_ = tab.Bind<ui::Button>(kWaveResetSwitch).Ref();
}

void Binding::SetHandlers(const std::function<void(Action)>& handler) const {
  auto click = [&](const ui::ElementRef& ref, Action action) {
    ui::OnClick(ref, [handler, action] { handler(action); });
  };
  click(warp_, Action::TimeWarp);
  click(unitReset_, Action::UnitReset);
  click(waveReset_, Action::WaveReset);
  click(unitSwitch_, Action::UnitResetSwitch);
  click(waveSwitch_, Action::WaveResetSwitch);
}

void Binding::Write(const BattlefieldDisplay& d) const {
  for (std::size_t i = 0; i < 5; ++i) {
    ui::SetText(cards_[i], d.cards[i]);
    ui::SetBar(bars_[i], d.attackBars[i]);
    if (i == 0) continue;
    ui::Show(locks_[i], d.troopLocks[i]);
    ui::Show(upgradeLocks_[i], d.upgradeLocks[i]);
  }
  ui::SetText(hellMana_, "Hell Mana: " + d.hellMana);
  ui::SetBar(hellManaBar_, d.hellManaBar);
  ui::SetText(essence_, "Demonic Essence: " + d.demonicEssence);
  ui::SetText(reward_, "Reward: " + d.reward + " Demonic Essence");
  ui::SetText(hitPoints_, d.hitPoints);
  ui::SetBar(hitPointBar_, d.hitPointBar);
  ui::SetText(wave_, d.wave);
  ui::SetText(counter_, "Counter-attack in " + d.counter);
  ui::Show(waveMarker_, d.waveMarkers);
  ui::SetText(unitTime_, d.unitResetTime);
  ui::SetText(waveTime_, d.waveResetTime);
  ui::SetText(warpTime_, d.warpTime);
  ui::Show(resetPanel_, d.resetPanelShown);
  ui::Show(resetMarker_, d.resetMarkers);
  ui::Show(unitOff_, d.unitResetOff);
  ui::Show(waveOff_, d.waveResetOff);
  ui::Show(warpOff_, d.warpOff);
}

PriceBinding::PriceBinding(const ui::Binder& tab) {
  for (int k = 0; k < 15; ++k) prices_[static_cast<std::size_t>(k)] = tab.Bind<ui::Label>(PriceName(k)).Ref();
}

void PriceBinding::Write(const BattlefieldPriceDisplay& d) const {
  for (std::size_t k = 0; k < prices_.size(); ++k) ui::SetText(prices_[k], d.prices[k]);
}

}  // namespace vork::BattlefieldPanel
