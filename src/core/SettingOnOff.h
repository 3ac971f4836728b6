// SettingOnOff (game core): the settings window's switches and the display choices. It refreshes the
// fancy-look and dungeon-automation markers, switches the fancy look, shows the two reload confirmations,
// and owns the number-format and notification-speed button groups. With a game screen present it binds the
// settings window (SettingsPanel); headless, the markers live in Display alone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/DisplaySettings.h"
#include "core/Hook.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class SoulShop;
class FancySlidersOnOff;
class AutoConjuring;
class ExpShopSpecial;
class GameManager;
namespace SettingsPanel {
class Binding;
}

// The markers the settings window shows.
struct SettingsDisplay {
  bool FancyButtonOn = true, FancyButtonOff = false;
  bool DungeonAuto = false, DungeonAutoOn = false;
  std::string DungeonAutoText;
  bool LoadOnlineConfirmationBox = false, LoadOfflineConfirmationBox = false;
};

class SettingOnOff : public platform::Component {
 public:
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // binds the settings window, when there is a screen
  // Keeps the marked number format and notification speed on those in use: a reload or a key may change
  // them while the window is open.
  void Update(float deltaTime) override;

  void CurrentStates();  // the fancy-look and dungeon-automation markers
  void FancyOnOff();     // switches the fancy look, then refreshes the markers
  void DungeonAutoOnOff();
  void LoadOffline();
  void LoadOnline();
  void CloseConfirmationBox();
  void ConfirmLoadOffline();  // the confirmations' buttons: the save system's reloads
  void ConfirmLoadOnline();

  SettingsDisplay Display;
  // The display choices' button groups, one per button (made when the window is bound).
  std::vector<SettingNumberFormat> NumberFormats;
  std::vector<SettingNotifications> Notifications;

  // Calls into the dungeons and the save system, set by them at their start.
  struct {
    Hook<void()> AutoDungeon;     // Dungeon.AutoDungeon: the automatic dungeon choice, run at once
    Hook<void()> OfflineLoading;  // SaveManager.OfflineLoading: reload the local save
    Hook<void()> CloudLoad;       // SaveManager.CloudLoad: reload the online save
  } Calls;

  // Set in the scene.
  SoulShop* SLS = nullptr;
  FancySlidersOnOff* FSOO = nullptr;
  AutoConjuring* ATC = nullptr;
  ExpShopSpecial* ESS = nullptr;
  GameManager* GM = nullptr;

 private:
  void MarkChoices();  // marks the choices in use, rewriting a group only when its choice moved
  std::shared_ptr<const SettingsPanel::Binding> screen_;
  std::int32_t markedFormat_ = -1, markedSpeed_ = -1;  // the choices last marked (-1: none yet)
};

}  // namespace vork
