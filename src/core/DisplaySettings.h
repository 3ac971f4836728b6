// The two button groups of the settings screen's display choices: the number format and the notification
// speed. Each button is one of these; pressing it stores its choice and recolours its whole group so that
// the chosen button stands out; the settings' opening marks the current choice the same way.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/Button.h"

namespace vork {

class GameManager;
class NotificationManager;

// What both groups share: the group's buttons in choice order and the two colours.
struct SettingButtonGroup {
  std::vector<ui::ElementRef> Buttons;  // the button at position i stands for choice i
  ui::Color ColorOn{1, 1, 1, 1};
  ui::Color ColorOff{0.255f, 0.255f, 0.255f, 1};

  // The chosen button's normal colour becomes ColorOn, the others' ColorOff; every one is ColorOn when
  // highlighted, and only the chosen one is drawn selected; pressed, selected and disabled colours, the
  // multiplier and the fade time stay.
  void Recolor(std::int32_t chosen) const;
};

class SettingNumberFormat : public SettingButtonGroup {
 public:
  SettingNumberFormat(GameManager& gm, std::int32_t format) : numberformat(format), gm_(&gm) {}
  void SetFormat();  // the button's press handler

  std::int32_t numberformat;  // MyNumberFormat: SHORT 0, SCIENTIFIC 1, ENGINEERING 2

 private:
  GameManager* gm_;
};

class SettingNotifications : public SettingButtonGroup {
 public:
  SettingNotifications(NotificationManager& nm, std::int32_t speed) : NotifySetting(speed), nm_(&nm) {}
  void SetFormat();  // the button's press handler

  std::int32_t NotifySetting;  // NotificationSettings: NORMAL 0, FAST 1, OFF 2

 private:
  NotificationManager* nm_;
};

}  // namespace vork
