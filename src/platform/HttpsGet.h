// HttpsGet: one HTTP GET over TLS (Boost.Beast, OpenSSL: the server's certificate checked against the trusted
// CAs and the host name), for the small web services. Only https addresses are fetched. The whole request
// (lookup, connection, handshake, the answer) has one time-out, and an answer whose body is larger than the
// limit is refused, so a slow or hostile server can neither hold the caller nor fill its memory. The request
// runs on a thread of its own; the main thread polls Done() once a frame.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace vork::platform {

struct HttpsAddress {
  std::string host, port = "443", target = "/";
  // "https://host[:port][/path]"; anything else (http, a user name, no host) is nullopt.
  static std::optional<HttpsAddress> Parse(std::string_view url);
};

struct HttpsGetSettings {
  double timeoutSeconds = 15;
  std::size_t maxBodyBytes = 4u << 20;
  std::string caFile;  // PEM file of the trusted CAs; empty: the system's
};

struct HttpsResult {
  bool ok = false;  // a 2xx answer, read whole within the limits
  int status = 0;   // the HTTP status, 0 without an answer
  std::string body;
  std::string error;  // why it failed, for the log (never the body)
};

class HttpsGet {
 public:
  HttpsGet(std::string url, HttpsGetSettings settings = {});
  ~HttpsGet();  // a request still running is cut off
  HttpsGet(const HttpsGet&) = delete;
  HttpsGet& operator=(const HttpsGet&) = delete;

  bool Done() const { return done_.load(std::memory_order_acquire); }
  const HttpsResult& Result() const { return result_; }  // only once Done()

 private:
  struct Work;
  HttpsResult result_;
  std::atomic<bool> done_{false};
  std::unique_ptr<Work> work_;
  std::thread thread_;
};

}  // namespace vork::platform
