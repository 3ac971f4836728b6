/*
 * Lays out the settings window and connects it to SettingOnOff. Build creates the elements under
 * fixed names, Binding finds them again by those names, and TryBind adds the button groups and
 * click handlers. From then on clicks go to SettingOnOff, which changes its Display and passes it
 * to Write. The names are the sole link between Build and Binding, so a renamed element has to
 * change in both.
 */
#include "core/SettingsPanel.h"

#include <array>
#include <string>

#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/SettingOnOff.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "core/screen/ScreenStyle.h"
#include "platform/Runtime.h"
#include "platform/WeakCall.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Panel.h"

namespace vork::SettingsPanel {
namespace {

// Rows are 34 high on a pitch of 44, which leaves 10 between them.
constexpr float kRow = 44;
constexpr float kCaptionWidth = 170;

// The name is a prefix: "Fancy" gives the label "FancyCaption" and the group "FancyButtons". The
// returned group is where the caller adds its buttons; three of 140 take 420 of its 450 width.
ui::LayoutGroup& AddRow(ui::Element& content, const std::string& name, float top, const char* caption) {
  content.Add<ui::Label>(name + "Caption", ui::Rect::At(0, top, kCaptionWidth, 34), caption, 15).color =
      screen::kDimText;
  return content.Add<ui::LayoutGroup>(name + "Buttons", ui::Rect::At(kCaptionWidth, top, 450, 34),
                                      ui::LayoutKind::Horizontal, 8);
}

// A confirmation over the settings' lower rows.
void AddConfirmation(ui::Element& content, const std::string& name, const char* text) {
  // The reload row ends at 3 * 44 + 34 = 166, so a box starting at 176 leaves its buttons visible
  // and covers the last-save line, which starts at 182.
  auto& box = content.Add<ui::Panel>(name + "ConfirmationBox", ui::Rect::At(60, 176, 500, 150), ui::PanelStyle::Card);
  auto& line = box.Add<ui::Label>(name + "ConfirmationText", ui::Rect::Fill(16, 12, 16, 56), text, 15);
  line.hAlign = ui::HAlign::Center;
  // Both buttons hang from the middle of the bottom edge, one to each side with an offset of 8, so
  // 16 lies between them.
  box.Add<ui::Button>(name + "ConfirmButton", ui::Rect::Anchored({0.5f, 1}, {1, 1}, -8, -12, 150, 36), "Load",
                      ui::ButtonStyle::Danger);
  box.Add<ui::Button>(name + "CancelButton", ui::Rect::Anchored({0.5f, 1}, {0, 1}, 8, -12, 150, 36), "Cancel",
                      ui::ButtonStyle::Secondary);
  // Hidden until Write sees the matching flag in SettingsDisplay.
  box.active = false;
}

}  // namespace

void Build(ui::Element& content) {
  constexpr std::array<const char*, 3> kFormats{"Suffixes", "Scientific", "Engineering"};
  // 1.5 million reads the same in the last two formats. The second number shows the difference:
  // engineering keeps the exponent a multiple of three, so 20.000e9 stays as it is where
  // scientific would give 2.000e10.
  constexpr std::array<const char*, 3> kFormatTips{"1.500M, 2.000B", "1.500e6, 2.000e9", "1.500e6, 20.000e9"};
  auto& formats = AddRow(content, "NumberFormat", 0, "Number format");
  // The index in the name is also the choice's number: TryBind makes the group for button i with
  // the value i, so the order of these captions carries meaning.
  for (std::size_t i = 0; i < kFormats.size(); ++i) {
    formats
        .Add<ui::Button>("NumberFormatButton" + std::to_string(i), ui::Rect::Sized(140, 34), kFormats[i],
                         ui::ButtonStyle::Secondary)
        .SetTooltip(kFormatTips[i]);
  }
  constexpr std::array<const char*, 3> kSpeeds{"Normal", "Fast", "Off"};
  auto& speeds = AddRow(content, "Notification", kRow, "Notifications");
  for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
    speeds.Add<ui::Button>("NotificationButton" + std::to_string(i), ui::Rect::Sized(140, 34), kSpeeds[i],
                           ui::ButtonStyle::Secondary);
  }

  auto& looks = AddRow(content, "Fancy", 2 * kRow, "Fancy bars");
  // The button's own caption stays empty. Two labels lie on top of each other inside it, and Write
  // shows the one that fits the state.
  auto& fancy = looks.Add<ui::Button>("FancyButton", ui::Rect::Sized(140, 34), "", ui::ButtonStyle::Secondary);
  fancy.Add<ui::Label>("FancyButtonOn", ui::Rect::Fill(), "On", 15).hAlign = ui::HAlign::Center;
  auto& off = fancy.Add<ui::Label>("FancyButtonOff", ui::Rect::Fill(), "Off", 15);
  off.hAlign = ui::HAlign::Center;
  // The starting state matches SettingsDisplay's defaults, where the fancy look is on.
  off.active = false;
  auto& dungeon = looks.Add<ui::Button>("DungeonAuto", ui::Rect::Sized(140, 34), "", ui::ButtonStyle::Secondary);
  // The caption gets a name of its own so that Binding can find it and Write can change its text.
  dungeon.Caption().Rename("DungeonAutoText");
  dungeon.Caption().SetFontSize(12);
  auto& on = dungeon.Add<ui::Panel>("DungeonAutoOn", ui::Rect::Anchored({0, 0.5f}, {0, 0.5f}, 8, 0, 10, 10),
                                    ui::PanelStyle::Clear);
  on.fill = screen::kExpGreen;
  // The dot sits on top of the button; as a pointer target it would take the clicks meant for the
  // button below.
  on.pointerTarget = false;
  dungeon.SetTooltip("The automatic dungeon choice");
  // Stays hidden while the automation is not owned; Write shows it once Display.DungeonAuto is
  // true.
  dungeon.active = false;
  // The alchemy lab's colour letters for colour-blind players; the lab binds and writes it.
  looks.Add<ui::Button>("ColorBlindButton", ui::Rect::Sized(140, 34), "Colour letters: Off", ui::ButtonStyle::Secondary)
      .SetTooltip("Letters A to H on the alchemy lab's juices");

  auto& saves = AddRow(content, "Reload", 3 * kRow, "Reload");
  saves.Add<ui::Button>("LoadOfflineButton", ui::Rect::Sized(180, 34), "Local save", ui::ButtonStyle::Secondary);
  saves.Add<ui::Button>("LoadOnlineButton", ui::Rect::Sized(180, 34), "Online save", ui::ButtonStyle::Secondary);

  auto& saved = content.Add<ui::Label>("SettingsAutoSaveText", ui::Rect::At(0, 4 * kRow + 6, 600, 24), "", 14);
  saved.color = screen::kDimText;

  AddConfirmation(content, "LoadOffline", "Load the local save? What has happened since it was written is lost.");
  AddConfirmation(content, "LoadOnline", "Load the online save? What has happened since it was written is lost.");
}

// The names repeat those Build puts together, including the prefixes: "LoadOffline" with
// "ConfirmButton" becomes "LoadOfflineConfirmButton".
Binding::Binding(const ui::Binder& window) {
  for (int i = 0; i < 3; ++i) {
    numberFormat[i] = window.Bind<ui::Button>("NumberFormatButton" + std::to_string(i)).Ref();
    notification[i] = window.Bind<ui::Button>("NotificationButton" + std::to_string(i)).Ref();
  }
  fancy = window.Bind<ui::Button>("FancyButton").Ref();
  fancyOn_ = window.Bind<ui::Label>("FancyButtonOn").Ref();
  fancyOff_ = window.Bind<ui::Label>("FancyButtonOff").Ref();
  dungeonAuto = window.Bind<ui::Button>("DungeonAuto").Ref();
  dungeonAutoOn_ = window.Bind<ui::Panel>("DungeonAutoOn").Ref();
  dungeonAutoText_ = window.Bind<ui::Label>("DungeonAutoText").Ref();
  loadOffline = window.Bind<ui::Button>("LoadOfflineButton").Ref();
  loadOnline = window.Bind<ui::Button>("LoadOnlineButton").Ref();
  offlineBox_ = window.Bind<ui::Panel>("LoadOfflineConfirmationBox").Ref();
  onlineBox_ = window.Bind<ui::Panel>("LoadOnlineConfirmationBox").Ref();
  confirmOffline = window.Bind<ui::Button>("LoadOfflineConfirmButton").Ref();
  confirmOnline = window.Bind<ui::Button>("LoadOnlineConfirmButton").Ref();
  cancelOffline = window.Bind<ui::Button>("LoadOfflineCancelButton").Ref();
  cancelOnline = window.Bind<ui::Button>("LoadOnlineCancelButton").Ref();
  window.Bind<ui::Label>("SettingsAutoSaveText");  // the tutorial's step writes it
}

// Writes the whole display each time, so a caller changes the fields it needs and leaves the
// others at their current values; a field left stale would go to the screen as well.
void Binding::Write(const SettingsDisplay& d) const {
  // A switch that is on is marked as a chosen option is.
  if (auto* b = ui::As<ui::Button>(fancy)) b->selected = d.FancyButtonOn;
  // The marking and the green dot follow the same flag; whether the button is there at all is
  // decided separately by DungeonAuto.
  if (auto* b = ui::As<ui::Button>(dungeonAuto)) b->selected = d.DungeonAutoOn;
  Show(fancyOn_, d.FancyButtonOn);
  Show(fancyOff_, d.FancyButtonOff);
  Show(dungeonAuto, d.DungeonAuto);
  Show(dungeonAutoOn_, d.DungeonAutoOn);
  SetText(dungeonAutoText_, d.DungeonAutoText);
  Show(offlineBox_, d.LoadOfflineConfirmationBox);
  Show(onlineBox_, d.LoadOnlineConfirmationBox);
}

// Looks up each name once and drops the references; no handler is set and nothing is kept.
void Bind(const ui::Binder& window) { Binding binding(window); }

std::shared_ptr<const Binding> TryBind(SettingOnOff& settings) {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(settings.runtime());
  if (s == nullptr) return nullptr;
  auto binding = std::make_shared<const Binding>(s->TabBinder("SettingsFeature"));
  // The buttons outlive a scene change; the settings may not.
  settings.NumberFormats.clear();
  settings.Notifications.clear();
  for (int i = 0; i < 3; ++i) {
    // A number-format group needs the GameManager, so without one this list stays empty while the
    // notification groups are still made.
    if (settings.GM != nullptr) settings.NumberFormats.emplace_back(*settings.GM, i);
    settings.Notifications.emplace_back(*NotificationManager::i(), i);
  }
  // Each group gets all three buttons, not just its own, because choosing one option must also
  // unmark the other two.
  for (auto& group : settings.NumberFormats)
    group.Buttons.assign(std::begin(binding->numberFormat), std::end(binding->numberFormat));
  for (auto& group : settings.Notifications)
    group.Buttons.assign(std::begin(binding->notification), std::end(binding->notification));
  for (std::size_t i = 0; i < 3; ++i) {
    // The handler keeps the index and looks the group up at click time. A pointer to the group
    // would dangle once a later binding clears and refills the vector.
    OnClick(binding->numberFormat[i], platform::WeakCall(&settings, [i](SettingOnOff& so) {
              // The list is empty when there was no GameManager, and the click then does nothing.
              if (i < so.NumberFormats.size()) so.NumberFormats[i].SetFormat();
            }));
    OnClick(binding->notification[i],
            platform::WeakCall(&settings, [i](SettingOnOff& so) { so.Notifications[i].SetFormat(); }));
  }
  auto handler = [&settings](void (SettingOnOff::*fn)()) { return platform::WeakCall(&settings, fn); };
  OnClick(binding->fancy, handler(&SettingOnOff::FancyOnOff));
  OnClick(binding->dungeonAuto, handler(&SettingOnOff::DungeonAutoOnOff));
  OnClick(binding->loadOffline, handler(&SettingOnOff::LoadOffline));
  OnClick(binding->loadOnline, handler(&SettingOnOff::LoadOnline));
  OnClick(binding->confirmOffline, handler(&SettingOnOff::ConfirmLoadOffline));
  OnClick(binding->confirmOnline, handler(&SettingOnOff::ConfirmLoadOnline));
  OnClick(binding->cancelOffline, handler(&SettingOnOff::CloseConfirmationBox));
  OnClick(binding->cancelOnline, handler(&SettingOnOff::CloseConfirmationBox));
  // The caller holds the binding and hands it back to Write; the click handlers do not depend on
  // it.
  return binding;
}

void Write(const std::shared_ptr<const Binding>& binding, const SettingsDisplay& d) {
  // A null binding is the headless case: Display keeps the state and nothing is drawn.
  if (binding) binding->Write(d);
}

}  // namespace vork::SettingsPanel
