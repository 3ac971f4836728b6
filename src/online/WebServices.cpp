/*
 * Builds endpoint addresses from the installed settings and downloads a picture across frames.
 * LoadImage calls Step once a frame; Step owns the single request, and ReadPicture decides from
 * the body whether the caller's image is replaced.
 */
#include "online/WebServices.h"

#include "core/base/ManagerLookup.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "ui/RichText.h"

namespace vork::online {
namespace {

platform::Ref<APIManager> instance;

bool Https(const std::string& base) { return base.rfind("https://", 0) == 0; }

// The address as the log shows it: without its query, which may carry a token.
std::string Logged(const std::string& url) { return ui::EscapeRichText(url.substr(0, url.find_first_of("?#"))); }

// Each byte goes through unsigned char, since a signed char such as 0x89 would extend its sign
// over the higher bits. The bytes 00 00 01 00 give 256. The caller makes sure four bytes exist at
// `at`.
std::uint32_t BigEndian(const std::string& b, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

}  // namespace

APIManager* APIManager::i() { return ManagerLookup::MyInstance(instance); }

APIManager& APIManager::Install(platform::Runtime& runtime, ApiSettings settings) {
  APIManager* manager = runtime.FindFirst<APIManager>();
  if (manager == nullptr) {
    manager = runtime.CreateObjectWith<APIManager>("APIManager");
    runtime.DontDestroyOnLoad(manager->gameObject());
  }
  // Replaces the settings of an existing holder too, so the latest Install wins.
  manager->settings = std::move(settings);
  return *manager;
}

std::string APIManager::PlatformURL(const std::string& endpoint) {
  const std::string& base = settings.SECURE_URI;
  if (base.empty()) return endpoint;
  if (!Https(base)) {
    // exchange returns the old flag, so only the first refusal on this object logs; a later
    // Install does not reset it.
    if (!std::exchange(refusedLogged_, true))
      runtime().log().Error("The web API's address is not https://: its endpoints are not used");
    return endpoint;
  }
  return base + endpoint;
}

std::optional<WebPicture> ReadPicture(std::string bytes) {
  static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  // Signature, the IHDR chunk's length and type, then width and height.
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return std::nullopt;
  const std::uint32_t w = BigEndian(bytes, 16), h = BigEndian(bytes, 20);
  // The upper bound also keeps both casts to int32_t from turning negative.
  if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
  return WebPicture{std::move(bytes), static_cast<std::int32_t>(w), static_cast<std::int32_t>(h)};
}

// `image` and `log` are held by reference, so both must outlive the loader.
LoadWWW::LoadWWW(WebPicture& image, std::string imageUrl, platform::ILog& log, platform::HttpsGetSettings settings)
    : image(image), imageUrl(std::move(imageUrl)), log_(log), settings_(std::move(settings)) {}

platform::Flow LoadWWW::LoadImage() {
  while (!Step()) co_await platform::WaitFrames(1);
}

bool LoadWWW::Step() {
  // The request is gone once ended; without this test another call would start the download again.
  if (ended_) return true;
  if (!request_) {
    log_.Info("Loading " + Logged(imageUrl));
    request_ = std::make_unique<platform::HttpsGet>(imageUrl, settings_);
  }
  if (!request_->Done()) return false;
  ended_ = true;
  const platform::HttpsResult& r = request_->Result();
  // A failed answer's body is still a picture when it is one; no picture leaves the image as it was.
  std::optional<WebPicture> picture = ReadPicture(r.body);
  const std::string tex =
      picture ? std::to_string(picture->width) + "x" + std::to_string(picture->height) + " PNG" : std::string("none");
  log_.Info("www.isDone: err: " + ui::EscapeRichText(r.error) + " tex: " + tex + " ");
  if (picture) image = std::move(*picture);
  // Released only after the last use of `r`, which may refer into the request.
  request_.reset();
  return true;
}

}  // namespace vork::online
