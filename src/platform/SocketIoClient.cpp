// SocketIoClient: one io_context on one thread owns every socket. The main thread only posts work to it
// (Connect, Send, CheckReachable) and drains what it posted back (MainThreadQueue), so no game state is
// ever touched off the main thread.
#include "platform/SocketIoClient.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <thread>
#include <tuple>

namespace vork::platform {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = beast::error_code;

namespace {

// Keeps one Socket.IO connection going over a WebSocket and reports what happens on it to the main
// thread. Connect posts to Net, which runs one Session at a time; the Session looks up the host,
// connects, shakes hands, then reads, writes and pings until Fail ends it. SessionEnded reports
// the end and, while a connection is wanted, schedules the next attempt. The session and its flags
// are touched only on the network thread, and callbacks run only inside Dispatch. CheckReachable
// borrows the same thread for a separate HTTP probe.
std::chrono::steady_clock::duration Seconds(double s) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(s));
}

// True for a literal IPv4 or IPv6 address, without brackets. Nothing is looked up: a host name
// simply fails to parse.
bool IsAddress(const std::string& host) {
  error_code ec;
  asio::ip::make_address(host, ec);
  return !ec;
}

}  // namespace

// Returns interval and time-out in seconds. A positive setting wins and is used as it is;
// otherwise the server's value is clamped to the allowed range, with 25 and 20 standing in when
// the server gave none. The clamp keeps a server from asking for a flood of pings or for a
// time-out that never comes.
std::pair<double, double> PingTiming(const SocketIoSettings& settings, const sio::Packet& open) {
  const auto bound = [](double server, double fallback) {
    return std::clamp(server > 0 ? server : fallback, kMinPingSeconds, kMaxPingSeconds);
  };
  return {settings.pingIntervalSeconds > 0 ? settings.pingIntervalSeconds : bound(open.pingIntervalSeconds, 25),
          settings.pingTimeoutSeconds > 0 ? settings.pingTimeoutSeconds : bound(open.pingTimeoutSeconds, 20)};
}

// %g drops trailing zeros: 20.0 gives "20 s" and 2.5 gives "2.5 s".
std::string SecondsText(double seconds) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g s", seconds);
  return buffer;
}

// Returns why the file cannot serve as a CA file, or nullopt when it can. The certificates are
// loaded into a throwaway context, so a live connection's trust settings are not touched.
std::optional<std::string> CaFileProblem(const std::string& path) {
  std::error_code ec;
  const auto type = std::filesystem::status(path, ec).type();
  if (type == std::filesystem::file_type::not_found) return path + " does not exist";
  if (type != std::filesystem::file_type::regular) return path + " is not a regular file";
  asio::ssl::context probe(asio::ssl::context::tls_client);
  error_code loaded;
  probe.load_verify_file(path, loaded);
  if (loaded) return path + " holds no PEM certificate that can be read (" + loaded.message() + ")";
  return std::nullopt;
}

std::optional<ServerUrl> ServerUrl::Parse(std::string_view url) {
  ServerUrl out;
  if (url.starts_with("wss://")) {
    out.tls = true;
    url.remove_prefix(6);
  } else if (url.starts_with("ws://")) {
    url.remove_prefix(5);
  } else {
    return std::nullopt;
  }
  url = url.substr(0, url.find_first_of("/?#"));
  if (url.find('@') != std::string_view::npos) return std::nullopt;  // no user names in the address
  std::string_view host = url, port;
  if (url.starts_with('[')) {
    const std::size_t close = url.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // The brackets are left out because the resolver and IsAddress take the bare address;
    // WebSocketHandshake puts them back for the Host header.
    host = url.substr(1, close - 1);
    const std::string_view rest = url.substr(close + 1);
    if (!rest.empty() && (rest.front() != ':' || rest.size() < 2)) return std::nullopt;
    if (!rest.empty()) port = rest.substr(1);
  } else if (const std::size_t colon = url.rfind(':'); colon != std::string_view::npos) {
    host = url.substr(0, colon);
    port = url.substr(colon + 1);
    if (port.empty()) return std::nullopt;
  }
  if (host.empty()) return std::nullopt;
  for (const char c : port)
    if (c < '0' || c > '9') return std::nullopt;
  // The length test comes first so that stoi sees at most five digits and cannot overflow; "70000"
  // passes it and is then refused by value.
  if (port.size() > 5 || (!port.empty() && std::stoi(std::string(port)) > 65535)) return std::nullopt;
  out.host = std::string(host);
  out.port = port.empty() ? (out.tls ? "443" : "80") : std::string(port);
  return out;
}

// Host names other than "localhost" give false without a lookup, even if they would resolve to
// this machine.
bool ServerUrl::Loopback() const {
  if (host == "localhost") return true;
  error_code ec;
  const asio::ip::address address = asio::ip::make_address(host, ec);
  return !ec && address.is_loopback();
}

// ---- the network side ----

struct SocketIoClient::Net {
  struct Session;

  Net(SocketIoClient& owner, const ServerUrl& url)
      : owner(owner), url(url), ssl(asio::ssl::context::tls_client), reconnect(ioc) {}

  // Called on the network thread. The handler is looked up when the message is drained, not when
  // it is posted, so a message already queued goes to whichever handler is set by then.
  void Post(SocketIoIncoming in) {
    owner.queue_.Post([client = &owner, in = std::move(in)] {
      if (client->handler_) client->handler_(in);
    });
  }
  void Start() {
    if (thread.joinable()) return;
    // Without the guard, run() would return as soon as no operation is pending, for example before
    // the first Connect is posted.
    work.emplace(asio::make_work_guard(ioc));
    thread = std::thread([this] { ioc.run(); });
  }
  void Stop() {
    if (!thread.joinable()) return;
    // Session and timers belong to the network thread, so the shutdown is posted there. The flag
    // is set first: it makes SessionEnded skip the reconnect when CloseSession ends the session.
    // The join then guarantees that no handler runs once Stop returns.
    asio::post(ioc, [this] {
      stopping = true;
      reconnect.cancel();
      CloseSession();
      work.reset();
      ioc.stop();
    });
    thread.join();
  }
  void Open();
  void CloseSession();
  void SessionEnded(bool announced, const std::string& reason);

  SocketIoClient& owner;
  const ServerUrl url;
  asio::ssl::context ssl;  // outlives every session: declared before the io_context
  asio::io_context ioc;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
  std::thread thread;
  asio::steady_timer reconnect;
  // Empty between attempts; pending handlers hold their own references, so a session may outlive
  // its place here.
  std::shared_ptr<Session> session;
  bool stopping = false;
  bool wantConnection = false;
};

// One connection attempt and, when it succeeds, the connection's life: lookup, TCP, TLS, the WebSocket
// handshake, then the read loop, the write queue and the engine.io pings.
struct SocketIoClient::Net::Session : std::enable_shared_from_this<Session> {
  using Plain = websocket::stream<beast::tcp_stream>;
  using Secure = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

  // Exactly one of plain and secure is filled, for the object's whole life; WithStream and Lowest
  // rely on it.
  Session(Net& net) : net(net), resolver(net.ioc), openTimer(net.ioc), pingTimer(net.ioc), pongTimer(net.ioc) {
    if (net.url.tls)
      secure.emplace(net.ioc, net.ssl);
    else
      plain.emplace(net.ioc);
  }

  template <class F>
  void WithStream(F&& f) {
    if (secure)
      f(*secure);
    else
      f(*plain);
  }
  beast::tcp_stream& Lowest() { return secure ? beast::get_lowest_layer(*secure) : beast::get_lowest_layer(*plain); }

  void Start() {
    const SocketIoSettings& s = net.owner.settings_;
    // One deadline for TCP connect and TLS handshake together, already running during the lookup:
    // with 10 s allowed, a lookup of 3 s leaves 7 s for the rest.
    Lowest().expires_after(Seconds(s.connectTimeoutSeconds));
    resolver.async_resolve(net.url.host, net.url.port,
                           [self = shared_from_this()](error_code ec, tcp::resolver::results_type results) {
                             if (ec) return self->Fail("the address could not be looked up: " + ec.message());
                             self->Lowest().async_connect(results, [self](error_code e, const tcp::endpoint&) {
                               if (e) return self->Fail("no connection: " + e.message());
                               self->Connected();
                             });
                           });
  }

  void Connected() {
    if (!secure) return WebSocketHandshake();
    SSL* handle = secure->next_layer().native_handle();
    const std::string& host = net.url.host;
    // Verifying the chain alone would accept a valid certificate issued to any other host, so the
    // expected identity is set before the handshake. An address is matched against the
    // certificate's IP entries and sends no SNI, which carries only host names.
    if (IsAddress(host)) {
      X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), host.c_str());
    } else {
      SSL_set_tlsext_host_name(handle, host.c_str());
      SSL_set1_host(handle, host.c_str());
    }
    secure->next_layer().async_handshake(asio::ssl::stream_base::client, [self = shared_from_this()](error_code ec) {
      if (ec) {
        // The handshake error alone only says that verification failed; the verify result adds the
        // cause, such as an expired certificate.
        const long verify = SSL_get_verify_result(self->secure->next_layer().native_handle());
        return self->Fail("the secure connection was refused: " + ec.message() +
                          (verify != X509_V_OK ? std::string(" (") + X509_verify_cert_error_string(verify) + ")" : ""));
      }
      self->WebSocketHandshake();
    });
  }

  void WebSocketHandshake() {
    const SocketIoSettings& s = net.owner.settings_;
    // The WebSocket stream keeps its own time-outs from here on, and the deadline set in Start
    // would otherwise cut off the running connection.
    Lowest().expires_never();
    // A colon can only come from an IPv6 address, since Parse has split off the port; "::1"
    // becomes "[::1]" so that the port can follow it.
    const std::string host = net.url.host.find(':') != std::string::npos ? "[" + net.url.host + "]" : net.url.host;
    const std::string target = s.path + "?EIO=3&transport=websocket";
    WithStream([&](auto& ws) {
      websocket::stream_base::timeout timeout{};
      timeout.handshake_timeout = Seconds(s.connectTimeoutSeconds);
      // A quiet connection is not an error at this level: the engine.io pings decide whether the
      // server is still there.
      timeout.idle_timeout = websocket::stream_base::none();
      timeout.keep_alive_pings = false;
      ws.set_option(timeout);
      ws.set_option(websocket::stream_base::decorator(
          [](websocket::request_type& req) { req.set(http::field::user_agent, "VORK"); }));
      // Frames over the codec's limit still arrive whole, so the codec drops them and the connection stays;
      // only far larger ones end it.
      ws.read_message_max(s.limits.maxFrameBytes * 4 + 65536);
      ws.async_handshake(host + ":" + net.url.port, target, [self = shared_from_this()](error_code ec) {
        if (ec) return self->Fail("the WebSocket handshake failed: " + ec.message());
        self->handshook = true;
        // A server that takes the WebSocket but never opens the session would leave the attempt waiting for
        // good, with nothing told and no new attempt.
        const double limit = self->net.owner.settings_.connectTimeoutSeconds;
        self->openTimer.expires_after(Seconds(limit));
        // A wait that has already completed cannot be cancelled any more, so the handler checks
        // both flags itself instead of relying on Fail or the Connect case having stopped the
        // timer.
        self->openTimer.async_wait([self, limit](error_code e) {
          if (!e && !self->ended && !self->announced)
            self->Fail("the server did not open the session within " + SecondsText(limit));
        });
        self->Read();
      });
    });
  }

  // Reads one message and starts the next read from its own handler, so there is never more than
  // one read in flight. The loop stops when a read fails or Handle returns false; the captured
  // pointer keeps the session alive meanwhile.
  void Read() {
    WithStream([&](auto& ws) {
      ws.async_read(buffer, [self = shared_from_this()](error_code ec, std::size_t) {
        if (ec) return self->Fail(ec == websocket::error::closed ? "closed by the server" : ec.message());
        // Copied out and consumed before the next read, which appends to the same buffer;
        // otherwise the next frame would begin with this one.
        const std::string frame = beast::buffers_to_string(self->buffer.data());
        self->buffer.consume(self->buffer.size());
        bool binary = false;
        self->WithStream([&](auto& stream) { binary = stream.got_binary(); });
        // Our generation sends only text frames: a binary one is dropped whatever it holds.
        if (binary)
          self->net.Post({SocketIoIncoming::Kind::Dropped, {}, false, {}, "a binary frame"});
        else if (!self->Handle(frame))
          return;
        self->Read();
      });
    });
  }

  // False when the frame ended the session.
  bool Handle(const std::string& frame) {
    const SocketIoSettings& s = net.owner.settings_;
    sio::Packet p = sio::Decode(frame, s.limits);
    using K = sio::Packet::Kind;
    switch (p.kind) {
      case K::Open:
        // The session's timing is set once: a later open packet would restart the pings at its own pace.
        if (opened) {
          net.Post({SocketIoIncoming::Kind::Dropped, {}, false, {}, "a second open packet in the same connection"});
          return true;
        }
        opened = true;
        std::tie(pingInterval, pingTimeout) = PingTiming(s, p);
        SchedulePing();
        return true;
      case K::Pong:
        // The answer is not matched to a particular ping. Clearing the flag lets the next ping
        // start a new time-out.
        awaitingPong = false;
        pongTimer.cancel();
        return true;
      case K::Close: Fail("the server closed the session"); return false;
      case K::Noop: return true;
      case K::Connect:
        // Only the first connect packet is reported, so the main thread sees one Connect per
        // session. It also ends the wait for the session to open.
        if (!announced) {
          announced = true;
          openTimer.cancel();
          net.Post({SocketIoIncoming::Kind::Connect, {}, false, {}, {}});
        }
        return true;
      case K::Disconnect: Fail("the server disconnected the socket"); return false;
      case K::Event:
        net.Post({SocketIoIncoming::Kind::Event, std::move(p.name), p.hasArg, std::move(p.arg), {}});
        return true;
      // Reported without ending the session. If no connect packet has come, openTimer keeps
      // running and ends the attempt when it expires.
      case K::Refused:
        net.Post({SocketIoIncoming::Kind::Dropped, {}, false, {}, "the server refused the socket: " + p.why});
        return true;
      case K::Dropped: net.Post({SocketIoIncoming::Kind::Dropped, {}, false, {}, std::move(p.why)}); return true;
    }
    return true;
  }

  // The first ping goes out one interval after the open packet, and each one schedules the next.
  // With an interval of 10 s and a time-out of 25 s, pings leave at 10, 20 and 30 s; if none is
  // answered, the session fails at 35 s, counted from the first.
  void SchedulePing() {
    pingTimer.expires_after(Seconds(pingInterval));
    pingTimer.async_wait([self = shared_from_this()](error_code ec) {
      if (ec || self->ended) return;
      self->Send(std::string(sio::kPing));
      // The time-out runs from the oldest ping not answered yet: later pings must not push it back.
      if (!self->awaitingPong) {
        self->awaitingPong = true;
        self->pongTimer.expires_after(Seconds(self->pingTimeout));
        self->pongTimer.async_wait([self](error_code e) {
          if (!e && !self->ended) self->Fail("no answer to a ping within " + SecondsText(self->pingTimeout));
        });
      }
      self->SchedulePing();
    });
  }

  // A frame offered before the handshake or after the end is dropped, not kept. The stream allows
  // one write at a time, so only the frame that finds the queue empty starts writing: of three
  // sent in a row, the second and third wait for the handler in WriteNext.
  void Send(std::string frame) {
    if (ended || !handshook) return;
    outbox.push_back(std::move(frame));
    if (outbox.size() == 1) WriteNext();
  }

  void WriteNext() {
    WithStream([&](auto& ws) {
      ws.text(true);
      // The write only refers to the string's bytes, so the frame stays at the front until the
      // handler pops it. Appending to a deque does not move its elements, so Send may add more
      // meanwhile.
      ws.async_write(asio::buffer(outbox.front()), [self = shared_from_this()](error_code ec, std::size_t) {
        if (ec) return self->Fail("a message could not be sent: " + ec.message());
        self->outbox.pop_front();
        if (!self->outbox.empty()) self->WriteNext();
      });
    });
  }

  // The single way a session ends, whoever ends it. Closing the socket makes the pending
  // operations finish with errors, and their handlers call Fail again; the ended flag turns those
  // calls into nothing, so the first reason is the one reported, once.
  void Fail(const std::string& reason) {
    if (ended) return;
    ended = true;
    openTimer.cancel();
    pingTimer.cancel();
    pongTimer.cancel();
    resolver.cancel();
    error_code ignored;
    Lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
    Lowest().close();
    // Last, because it drops Net's reference to this session; the caller's own reference keeps the
    // object alive until it returns.
    net.SessionEnded(announced, reason);
  }

  Net& net;
  tcp::resolver resolver;
  std::optional<Plain> plain;
  std::optional<Secure> secure;
  beast::flat_buffer buffer;
  std::deque<std::string> outbox;
  asio::steady_timer openTimer, pingTimer, pongTimer;
  double pingInterval = 25, pingTimeout = 20;
  bool announced = false;  // "connect" went to the main thread
  bool opened = false;     // the open packet set the ping timing
  bool ended = false;
  bool handshook = false;  // frames may go out
  bool awaitingPong = false;
};

void SocketIoClient::Net::Open() {
  // Covers a reconnect wait that had already completed when Stop cancelled the timer.
  if (stopping) return;
  session = std::make_shared<Session>(*this);
  session->Start();
}

void SocketIoClient::Net::CloseSession() {
  // The copy is needed: Fail leads to SessionEnded, which resets the member and could otherwise
  // destroy the session while its method is still running.
  if (const std::shared_ptr<Session> s = session) s->Fail("the client closed");
}

// A session that was announced ends with Disconnect, even during shutdown, so each Connect is
// paired with one. An attempt that never got that far gives ConnectFailed, except when the client
// itself is stopping.
void SocketIoClient::Net::SessionEnded(bool announced, const std::string& reason) {
  if (announced)
    Post({SocketIoIncoming::Kind::Disconnect, {}, false, {}, reason});
  else if (!stopping)
    Post({SocketIoIncoming::Kind::ConnectFailed, {}, false, {}, reason});
  session.reset();
  if (stopping || !wantConnection) return;
  // The wait is the same after every failure and does not grow.
  reconnect.expires_after(Seconds(owner.settings_.reconnectSeconds));
  reconnect.async_wait([this](error_code ec) {
    if (!ec) Open();
  });
}

// ---- the reachability check ----

namespace {

// Asks for "/" over plain HTTP and counts any complete response header as reachable, whatever its
// status; the body is not read. It lives through the references its handlers hold and goes away
// when the last one has run.
struct Probe : std::enable_shared_from_this<Probe> {
  using Done = std::function<void(bool, const std::string&)>;
  Probe(asio::io_context& ioc, Done done) : resolver(ioc), stream(ioc), done(std::move(done)) {}

  void Start(const std::string& host, const std::string& port, double timeoutSeconds) {
    late = "no answer within " + SecondsText(timeoutSeconds);
    stream.expires_after(Seconds(timeoutSeconds));
    // A member, not a local, because the asynchronous write still reads it after Start has
    // returned.
    request = {http::verb::get, "/", 11};
    request.set(http::field::host, host);
    request.set(http::field::user_agent, "VORK");
    // The lookup is bounded by the same deadline as the rest.
    deadline = std::make_shared<asio::steady_timer>(resolver.get_executor());
    deadline->expires_after(Seconds(timeoutSeconds));
    deadline->async_wait([self = shared_from_this()](error_code ec) {
      // The stream's own deadline does not reach the resolver, so the lookup is cancelled here. If
      // it is already done, this does nothing and the stream's deadline applies.
      if (!ec) self->resolver.cancel();
    });
    resolver.async_resolve(host, port, [self = shared_from_this()](error_code ec, tcp::resolver::results_type r) {
      if (ec) return self->Failed(ec, "the address could not be looked up");
      self->stream.async_connect(r, [self](error_code e, const tcp::endpoint&) {
        if (e) return self->Failed(e, "no connection");
        http::async_write(self->stream, self->request, [self](error_code we, std::size_t) {
          if (we) return self->Failed(we, "the request could not be sent");
          http::async_read_header(self->stream, self->buffer, self->parser, [self](error_code re, std::size_t) {
            if (re) return self->Failed(re, "no HTTP answer");
            self->End(true, {});
          });
        });
      });
    });
  }

  void Failed(error_code ec, const char* what) {
    // A cancelled lookup reports operation_aborted and an expired stream reports timeout; both
    // mean the same to the caller, for example "no answer within 5 s".
    const bool timedOut = ec == beast::error::timeout || ec == asio::error::operation_aborted;
    End(false, timedOut ? late : std::string(what) + ": " + ec.message());
  }

  void End(bool reachable, const std::string& why) {
    // done is emptied before it is called, so the answer is given once. Cancelling the deadline
    // also releases the reference its handler holds, so the probe need not wait out the full time.
    if (!done) return;
    deadline->cancel();
    error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream.close();
    std::exchange(done, nullptr)(reachable, why);
  }

  tcp::resolver resolver;
  beast::tcp_stream stream;
  std::shared_ptr<asio::steady_timer> deadline;
  http::request<http::empty_body> request;
  beast::flat_buffer buffer;
  http::response_parser<http::empty_body> parser;
  std::string late;
  Done done;
};

}  // namespace

// ---- the main thread's side ----

SocketIoClient::SocketIoClient(SocketIoSettings settings) : settings_(std::move(settings)) {
  // Without a valid address net_ stays null, and every public call has to check for that. The TLS
  // settings below are made before the network thread exists, so they need no locking.
  const std::optional<ServerUrl> url = ServerUrl::Parse(settings_.url);
  if (!url) return;  // a bad address: nothing ever connects
  net_ = std::make_unique<Net>(*this, *url);
  if (!url->tls) return;
  // An OpenSSL client does not check the server's certificate unless told to.
  net_->ssl.set_verify_mode(asio::ssl::verify_peer);
  SSL_CTX_set_min_proto_version(net_->ssl.native_handle(), TLS1_2_VERSION);
  error_code ec;
  // A named CA file replaces the system's default certificates; it is not added to them.
  if (settings_.caFile.empty())
    net_->ssl.set_default_verify_paths(ec);
  else
    net_->ssl.load_verify_file(settings_.caFile, ec);
  // A CA file that cannot be read trusts nothing: every secure connection is then refused.
}

SocketIoClient::~SocketIoClient() {
  // Joins the network thread before the members go, since its handlers use the queue and the
  // settings.
  if (net_) net_->Stop();
}

void SocketIoClient::Connect() {
  if (!net_) return;
  net_->Start();
  // wantConnection is read and set on the network thread, so it needs no lock. It stays set, so
  // calling Connect again changes nothing: later attempts come from the reconnect timer.
  asio::post(net_->ioc, [net = net_.get()] {
    if (net->wantConnection) return;
    net->wantConnection = true;
    net->Open();
  });
}

void SocketIoClient::Send(std::string frame) {
  // With no thread running, a posted frame would wait in the io_context until a later Connect. On
  // the network thread, a frame that finds no session is dropped and not sent after a reconnect.
  if (!net_ || !net_->thread.joinable()) return;
  asio::post(net_->ioc, [net = net_.get(), frame = std::move(frame)]() mutable {
    if (net->session) net->session->Send(std::move(frame));
  });
}

void SocketIoClient::CheckReachable(std::string port, double timeoutSeconds,
                                    std::function<void(bool, const std::string&)> done) {
  if (!net_) {
    // Even this immediate answer goes through the queue, so done runs from Dispatch and never
    // inside the call itself.
    queue_.Post(
        [done = std::move(done)] { done(false, "the game server's address is not a ws:// or wss:// address"); });
    return;
  }
  // Starts the thread but no session, so the check works without Connect.
  net_->Start();
  asio::post(net_->ioc,
             [this, net = net_.get(), port = std::move(port), timeoutSeconds, done = std::move(done)]() mutable {
               auto answer = [this, done = std::move(done)](bool reachable, const std::string& why) mutable {
                 // Runs on the network thread, so it only passes the result on. why is captured by
                 // value because the string it refers to is gone by the time the queue is drained.
                 queue_.Post([done = std::move(done), reachable, why] { done(reachable, why); });
               };
               std::make_shared<Probe>(net->ioc, std::move(answer))->Start(net->url.host, port, timeoutSeconds);
             });
}

// Queued messages and probe answers wait until this is called, so the main thread has to call it
// regularly.
std::size_t SocketIoClient::Dispatch() { return queue_.Drain(); }

bool SocketIoClient::ThreadStarted() const { return net_ && net_->thread.joinable(); }

}  // namespace vork::platform
