// A lock cover's hover text (screen::LockCover): what lifts it.
#pragma once

#include <string>
#include <string_view>

#include "platform/NumberFormat.h"
#include "ui/Element.h"

namespace vork::screen {

// "Beat Stage 400 to unlock", with what it unlocks where the caller names it: the words of every stage lock.
inline std::string BeatStageToUnlock(double stage, std::string_view what = {}) {
  std::string text = "Beat Stage " + FormatDouble(stage) + " to unlock";
  if (!what.empty()) text += " " + std::string(what);
  return text;
}

// The cover still lets the pointer through to what it covers: the text shows, the click goes on.
inline void LockReason(ui::Element& cover, std::string_view why) {
  if (cover.Tooltip() != why) cover.SetTooltip(std::string(why));
  cover.pointerTarget = false;
}

}  // namespace vork::screen
