/*
 * Turns the settings window's clicks into changes on the managers and mirrors the outcome in
 * Display, which SettingsPanel::Write puts on the screen. Handlers change the state first and
 * write afterwards. SetSceneReferences has to come before Start, because the binding made there
 * reads GM to create the number-format groups.
 */
#include "core/SettingOnOff.h"

#include "core/FancySlidersOnOff.h"
#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "core/SettingsPanel.h"
#include "game/registry/GameSceneManagers.h"
#include "shops/SoulShop.h"

namespace vork {

void SettingOnOff::SetSceneReferences(const GameSceneManagers& m) {
  SLS = m.Get<SoulShop>();
  FSOO = m.Get<FancySlidersOnOff>();
  ATC = m.Get<AutoConjuring>();
  ESS = m.Get<ExpShopSpecial>();
  GM = m.Get<GameManager>();
}

void SettingOnOff::Start() {
  screen_ = SettingsPanel::TryBind(*this);
  SettingsPanel::Write(screen_, Display);
}

void SettingOnOff::CurrentStates() {
  // The current number format and notification speed are marked, pressed or not.
  if (GM != nullptr && !NumberFormats.empty()) NumberFormats.front().Recolor(GM->NumberFormat);
  // Each group object holds the whole row of buttons, so one call on the first covers the row.
  if (!Notifications.empty()) Notifications.front().Recolor(NotificationManager::i()->NotificationSpeed);
  const bool off = FSOO != nullptr && FSOO->Setting != 0;
  Display.FancyButtonOn = !off;
  Display.FancyButtonOff = off;
  // 0 means not owned and hides the button, 1 is on, 2 is owned but off. A missing SLS counts as
  // 0.
  const std::int32_t automation = SLS != nullptr ? SLS->DungeonAuto : 0;
  if (automation == 0) {
    Display.DungeonAuto = false;
  } else {
    Display.DungeonAuto = true;
    if (automation == 2) {
      Display.DungeonAutoOn = false;
      Display.DungeonAutoText = "Auto\nOff";
    } else if (automation == 1) {
      Display.DungeonAutoOn = true;
      Display.DungeonAutoText = "Auto\nOn";
    }
  }
  SettingsPanel::Write(screen_, Display);
}

void SettingOnOff::FancyOnOff() {
  if (FSOO == nullptr) return;
  // The setting runs against its name: 1 is the plain look, so 1 leads to SetOn.
  if (FSOO->Setting == 1)
    FSOO->SetOn();
  else
    FSOO->SetOff();
  CurrentStates();
}

void SettingOnOff::DungeonAutoOnOff() {
  if (SLS == nullptr) return;
  if (SLS->DungeonAuto == 2) {
    SLS->DungeonAuto = 1;
    // DungeonAuto is already 1 when the hook runs.
    Calls.AutoDungeon();
  } else if (SLS->DungeonAuto == 1) {
    SLS->DungeonAuto = 2;
  } else {
    return;  // not owned: the markers stay as they were
  }
  CurrentStates();
}

void SettingOnOff::LoadOffline() {
  // This opens the question; no load starts before ConfirmLoadOffline.
  Display.LoadOfflineConfirmationBox = true;
  SettingsPanel::Write(screen_, Display);
}

void SettingOnOff::LoadOnline() {
  Display.LoadOnlineConfirmationBox = true;
  SettingsPanel::Write(screen_, Display);
}

void SettingOnOff::CloseConfirmationBox() {
  // One handler serves both Cancel buttons, so it clears both flags whichever box was open.
  Display.LoadOnlineConfirmationBox = false;
  Display.LoadOfflineConfirmationBox = false;
  SettingsPanel::Write(screen_, Display);
}

// The reloads close both boxes when they start.
void SettingOnOff::ConfirmLoadOffline() {
  CloseConfirmationBox();
  Calls.OfflineLoading();
}

void SettingOnOff::ConfirmLoadOnline() {
  CloseConfirmationBox();
  Calls.CloudLoad();
}

}  // namespace vork
