/*
 * Stores a pressed button's choice in its manager, then repaints the group from the stored value.
 * A button is matched to a choice by position alone.
 */
#include "core/DisplaySettings.h"

#include "core/GameManager.h"
#include "core/NotificationManager.h"
#include "ui/ElementWrites.h"

namespace vork {

void SettingButtonGroup::Recolor(std::int32_t chosen) const {
  for (std::size_t i = 0; i < Buttons.size(); ++i) {
    auto* button = ui::As<ui::Button>(Buttons[i]);
    // An entry that is no button is skipped but still uses up its index.
    if (button == nullptr) continue;
    // Working on a copy of the block keeps the colours not set here.
    ui::ColorBlock colors = button->colors;
    colors.normal = static_cast<std::int32_t>(i) == chosen ? ColorOn : ColorOff;
    colors.highlighted = ColorOn;
    button->colors = colors;
    button->selected = static_cast<std::int32_t>(i) == chosen;  // marked as the current choice
  }
}

void SettingNumberFormat::SetFormat() {
  gm_->NumberFormat = numberformat;
  Recolor(gm_->NumberFormat);
}

void SettingNotifications::SetFormat() {
  nm_->NotificationSpeed = NotifySetting;
  Recolor(nm_->NotificationSpeed);
}

}  // namespace vork
