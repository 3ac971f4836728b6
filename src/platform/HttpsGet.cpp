/*
 * Splits an https URL into host, port and target, then fetches it on a worker thread that drives
 * one io_context. The steps run as a chain of nested callbacks (lookup, connect, handshake, write,
 * read), and each failure, the deadline and the final success all finish through Work::End. End
 * fills the result owned by HttpsGet, and the worker sets done_ only after the io_context has run
 * dry. The caller must therefore see Done() return true before it reads Result().
 */
#include "platform/HttpsGet.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <chrono>

namespace vork::platform {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using error_code = beast::error_code;

std::optional<HttpsAddress> HttpsAddress::Parse(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (!url.starts_with(kScheme)) return std::nullopt;
  url.remove_prefix(kScheme.size());
  HttpsAddress out;
  const std::size_t pathAt = url.find_first_of("/?#");
  std::string_view authority = url.substr(0, pathAt);
  if (pathAt != std::string_view::npos) {
    std::string_view target = url.substr(pathAt);
    target = target.substr(0, target.find('#'));
    out.target = target.starts_with('/') ? std::string(target) : "/" + std::string(target);
  }
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
  std::string_view host = authority;
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // The brackets of an IPv6 literal are dropped, so "[::1]:8443" gives host "::1" and port
    // "8443". Only a port may follow the closing bracket.
    host = authority.substr(1, close - 1);
    authority.remove_prefix(close + 1);
    if (!authority.empty() && !authority.starts_with(':')) return std::nullopt;
    if (!authority.empty()) out.port = std::string(authority.substr(1));
  } else if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    out.port = std::string(authority.substr(colon + 1));
  }
  if (host.empty() || out.port.empty() || out.port.size() > 5) return std::nullopt;
  for (char c : out.port)
    if (c < '0' || c > '9') return std::nullopt;
  out.host = std::string(host);
  return out;
}

// Member order matters: the timer, resolver and stream refer to ioc, and the stream to ssl, so
// both contexts are declared earlier and destroyed later.
struct HttpsGet::Work {
  explicit Work(HttpsGetSettings s) : settings(std::move(s)), ssl(asio::ssl::context::tls_client), deadline(ioc) {}

  HttpsGetSettings settings;
  asio::io_context ioc;
  asio::ssl::context ssl;
  asio::steady_timer deadline;
  std::optional<tcp::resolver> resolver;
  std::optional<beast::ssl_stream<beast::tcp_stream>> stream;
  http::request<http::empty_body> request;
  beast::flat_buffer buffer;
  std::optional<http::response_parser<http::string_body>> parser;
  HttpsResult* result = nullptr;
  bool ended = false;

  // The first call decides the outcome. Cancelling the timer and resolver and closing the socket
  // makes pending handlers finish with errors; their own calls to End then return at once, and
  // ioc.run() is left without work.
  void End(std::string error) {
    if (ended) return;
    ended = true;
    deadline.cancel();
    if (resolver) resolver->cancel();
    if (stream) beast::get_lowest_layer(*stream).close();
    result->error = std::move(error);
    if (result->error.empty() && parser) {
      result->status = static_cast<int>(parser->get().result_int());
      result->ok = result->status >= 200 && result->status < 300;
      if (!result->ok) result->error = "the server answered " + std::to_string(result->status);
      // The body is handed over for a non-2xx answer too, alongside the error text.
      result->body = std::move(parser->get().body());
    }
  }

  void Run(const HttpsAddress& address) {
    ssl.set_verify_mode(asio::ssl::verify_peer);
    SSL_CTX_set_min_proto_version(ssl.native_handle(), TLS1_2_VERSION);
    error_code ec;
    if (settings.caFile.empty())
      ssl.set_default_verify_paths(ec);
    else
      ssl.load_verify_file(settings.caFile, ec);  // unreadable: nothing is trusted, every server refused
    stream.emplace(ioc, ssl);
    resolver.emplace(ioc);
    parser.emplace();
    parser->body_limit(settings.maxBodyBytes);
    parser->header_limit(16 * 1024);
    request = {http::verb::get, address.target, 11};
    request.set(http::field::host, address.host);
    request.set(http::field::user_agent, "VORK");
    // One deadline for the whole request, lookup included.
    deadline.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(settings.timeoutSeconds)));
    deadline.async_wait([this](error_code e) {
      // Cancelling the timer in End also runs this handler, but with an error set, so only a real
      // expiry counts as a time-out.
      if (!e) End("no answer in time");
    });
    SSL* handle = stream->native_handle();
    error_code notAddress;
    asio::ip::make_address(address.host, notAddress);
    // An IP literal is matched against the certificate's addresses and sends no server name; a
    // host name is sent as SNI and matched as a name. Both must be set before the handshake.
    if (!notAddress) {
      X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), address.host.c_str());
    } else {
      SSL_set_tlsext_host_name(handle, address.host.c_str());
      SSL_set1_host(handle, address.host.c_str());
    }
    resolver->async_resolve(address.host, address.port, [this](error_code e, tcp::resolver::results_type r) {
      if (e) return End("the address could not be looked up: " + e.message());
      beast::get_lowest_layer(*stream).async_connect(r, [this](error_code ce, const tcp::endpoint&) {
        if (ce) return End("no connection: " + ce.message());
        stream->async_handshake(asio::ssl::stream_base::client, [this](error_code he) {
          if (he) return End("the secure connection was refused: " + he.message());
          http::async_write(*stream, request, [this](error_code we, std::size_t) {
            if (we) return End("the request could not be sent: " + we.message());
            http::async_read(*stream, buffer, *parser, [this](error_code re, std::size_t) {
              if (re == http::error::body_limit) return End("the answer is larger than allowed");
              if (re) return End("the answer could not be read: " + re.message());
              End({});
            });
          });
        });
      });
    });
    ioc.run();
  }
};

HttpsGet::HttpsGet(std::string url, HttpsGetSettings settings) {
  const std::optional<HttpsAddress> address = HttpsAddress::Parse(url);
  if (!address) {
    result_.error = "not an https:// address";
    // A rejected URL starts no thread: the object is done from construction, with the error
    // already in place.
    done_.store(true, std::memory_order_release);
    return;
  }
  work_ = std::make_unique<Work>(std::move(settings));
  work_->result = &result_;
  thread_ = std::thread([this, a = *address] {
    work_->Run(a);
    // The release store pairs with the acquire load in Done(), so a caller that sees true also
    // sees the finished result_.
    done_.store(true, std::memory_order_release);
  });
}

HttpsGet::~HttpsGet() {
  // Stopping makes run() return even with operations pending. The join must come before the
  // members go, since the worker still uses work_, result_ and done_.
  if (work_) work_->ioc.stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace vork::platform
