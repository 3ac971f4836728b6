// AndroidManager (online services): the platform manager that outlives the scenes. The resume hook hands the
// time between going to the background and coming back to the offline pass. Desktop builds have no such
// events; a gap of the local clock of more than 5 s between two frames (the process stopped, the machine
// asleep) counts as a pause at the first frame and a resume now.
// This build has no Google Play: the sign-in reports "Failed" at once, so no server code is ever asked for
// and the game server's "android" sign-in never happens. A platform that has one plugs in `codeSource`.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/DateTime.h"

namespace vork::platform {
class Runtime;
}

namespace vork::online {

class AndroidManager : public platform::Component {
 public:
  static constexpr double kShortPauseSeconds = 300;  // below this a resume shows no report, only a notice
  static constexpr double kFrameGapSeconds = 5;

  // The runtime's manager, made in the persistent scene on first use.
  static AndroidManager& Of(platform::Runtime& runtime);

  void OnApplicationPause(bool paused) override;  // the platform's events, at the local clock's now
  void Paused(platform::DateTime at);
  // Outside the pre-loader: the span since the pause goes to the offline pass (under 300 s with a notice
  // and the report window closed at its end). A resume without a pause before it does nothing.
  void Resumed(platform::DateTime now);
  // Each frame's time on builds without pause events. The gap is judged on the universal clock, so a change
  // of the local time (a daylight-saving step) is no pause; the span handed over is the local one.
  void FrameClock(platform::DateTime utcNow, platform::DateTime localNow);

  // ---- Google Play ----
  void InitGooglePlay();  // the one sign-in; does nothing once made
  // A fresh server code for `callback`, only while signed in; otherwise the callback is never called.
  void GetAnotherAuthCode(std::function<void(const std::string&)> callback);
  std::string GetAndroidName() const { return {}; }  // no player name without a sign-in
  // A sign-in the player asked for: its result goes to the pre-loader's message box. On success the server
  // sign-in and the start-up load run again; otherwise the start-up load is asked for.
  void ManualGPLogin();
  // Keeps a fresh code and makes it the account string ("android|" and the code).
  void SecondAuthCallback(const std::string& code);
  void GetAnotherAuthCode() {
    GetAnotherAuthCode([this](const std::string& code) { SecondAuthCallback(code); });
  }
  // A fresh code for a link, whose answer is dropped (nothing links by it in this build).
  void GetAnotherAuthCodeAndLink();
  std::string GetServerAuthCode();  // the code service's current code, kept; empty without the service
  // The device's id: this build has no platform id, so it is the game's own device id ("Guid").
  std::string GetHardwareID();

  // The platform's code service: absent on this build. Given one, a sign-in reports "Success". Its codes
  // are credentials: never logged or saved.
  std::function<std::string()> codeSource;

  platform::DateTime lastPause{};
  bool HasAttemptedGPLogin = false;
  bool LoggedIn = false;
  bool initialized = false;
  std::string serverAuthCode;  // a credential: never logged or saved

 private:
  bool paused_ = false;
  std::optional<platform::DateTime> lastFrameUtc_;
  platform::DateTime lastFrameLocal_{};
};

}  // namespace vork::online
