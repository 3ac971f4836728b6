// NotificationManager: the sink of the short messages that many features post (saving, loadouts, the
// slime party, alchemy, world-raid rewards, offline time, chat errors, ...). It keeps no list and shows
// nothing: a message flagged important goes to the platform log, every other one is dropped. It also
// holds the notification-speed setting and the icons the callers pass.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace vork {

// Values of NotificationManager::NotificationSpeed.
enum class NotificationSettings : std::int32_t { NORMAL = 0, FAST = 1, OFF = 2 };

class NotificationManager : public platform::Component {
 public:
  static NotificationManager* i();  // the scene's NotificationManager, made on first use when there is none

  // Target screens callers pass as ClickToScreen (-1 also means none).
  static constexpr int SCR_NONE = 0, SCR_ADVENTURE = 1, SCR_WAIFU = 2, SCR_SETTINGS = 3, SCR_ACHIEVEMENTS = 4,
                       SCR_FISHING = 5, SCR_SOULSHOP = 6, SCR_BOSS = 7, SCR_COOKING = 8, SCR_DUNGEON = 9,
                       SCR_SLIMEADVENTURE = 10, SCR_ALCHEMY = 11, SCR_OFFLINE = 12;
  // Achievement pages, passed as SpecificItem with the achievements screen (-1 or 0: none).
  static constexpr int ACH_ADVMIN = 1, ACH_FISHCOOKGATHER = 2, ACH_REINC = 3, ACH_BATTRAGENDUN = 4, ACH_CONDEMTOWN = 5,
                       ACH_PLAZAANDBF = 6, ACH_OTHERS = 7, ACH_WAIFU = 8;

  // Posts a message. Only `important` ones leave a trace: "Notification: " + title + " " + text at
  // information level in the platform log. `time` is the display time in seconds the caller intends;
  // image, time, screen and item are not used.
  void AddNotification(std::string_view image, std::string_view title, std::string_view text, double time,
                       int ClickToScreen, int SpecificItem, bool important);
  void ShowScreen(int ClickToScreen, int SpecificItem);  // does nothing
  // Whether a message of this flag leaves a trace: callers that post many skip building texts that are dropped.
  bool Keeps(bool important) const { return important; }

  // Icons callers pass as a message's image (sprite names).
  std::string SettingsSprite = "SettingsSprite";
  std::string FishingSprite = "FishingSprite";
  std::string MinionSprite = "MinionSprite";
  std::string BrokenHeartSprite = "BrokenHeartSprite";
  std::string AchievementsSprite = "AchievementsSprite";
  std::string DungeonsSprite = "DungeonsSprite";
  std::string AlchemySprite = "AlchemySprite";

  // Saved. NotificationSettings; no operation of the sink reads it, and a loaded save sets it to OFF.
  std::int32_t NotificationSpeed = static_cast<std::int32_t>(NotificationSettings::OFF);
};

}  // namespace vork
