// The small web pieces around the server client: the holder of web endpoints (APIManager) and a loader that
// fetches a picture (LoadWWW). Nothing in the game calls either today; they are kept safe for a build that
// does. Every address is https: the endpoints' base is only ever the secure one, and the loader fetches
// nothing else, with a time-out and a size limit. No key is kept in the code: a key a web API needs is a
// setting handed in at start, like the addresses.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Flow.h"
#include "platform/HttpsGet.h"

namespace vork::platform {
class ILog;
class Runtime;
}  // namespace vork::platform

namespace vork::online {

struct ApiSettings {
  std::string GAME_ID, SECURE_URI, INSECURE_URI, TIME_ENDPOINT, BOSS_ENDPOINT, ATTACK_ENDPOINT, LEADER_ENDPOINT,
      VERSION_ENDPOINT, SERVER_HOST, CLOUD_ENDPOINT;
};

class APIManager : public platform::Component {
 public:
  static constexpr std::int32_t CLIENT_VERSION = 1;
  static APIManager* i();
  // The runtime's holder, made in the persistent scene on first use, with these settings.
  static APIManager& Install(platform::Runtime& runtime, ApiSettings settings);

  // The secure base followed by `endpoint`, in every build: the plain-http base is never used. A base that
  // is not https is refused (logged once) and `endpoint` comes back alone; so does an empty base.
  std::string PlatformURL(const std::string& endpoint);
  void UpdateCheck(const std::function<void()>& callback) { (void)callback; }  // no update service: never called

  ApiSettings settings;

 private:
  bool refusedLogged_ = false;
};

// A picture as downloaded: the file's bytes and its size in pixels (read from a PNG's header).
struct WebPicture {
  std::string bytes;
  std::int32_t width = 0, height = 0;
};
// The size of a PNG file, or nullopt when the bytes are not one.
std::optional<WebPicture> ReadPicture(std::string bytes);

class LoadWWW {
 public:
  LoadWWW(WebPicture& image, std::string imageUrl, platform::ILog& log, platform::HttpsGetSettings settings = {});

  // The download spread over frames: a flow for a component to run (StartFlow).
  platform::Flow LoadImage();
  // The same by hand: starts the request on the first call; true once it has ended and the picture is set
  // (a request that brought no picture leaves `image` as it was).
  bool Step();

  WebPicture& image;
  std::string imageUrl;

 private:
  platform::ILog& log_;
  platform::HttpsGetSettings settings_;
  std::unique_ptr<platform::HttpsGet> request_;
  bool ended_ = false;
};

}  // namespace vork::online
