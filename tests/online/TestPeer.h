// TestPeer: the game server of these tests (server/server.js on Node.js), started on 127.0.0.1 and a free
// port, driven line by line: commands on its stdin, what the client did on its stdout. Every wait has a
// time-out; the server ends by itself when its stdin closes, so a failed test never leaves it behind.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vork::test {

inline std::string ServerDir() { return VORK_ONLINE_SERVER_DIR; }

// The two pinned peers: socket.io 4 with the engine.io 3 clients allowed, and socket.io 2 on its own engine.io 3.
inline const std::vector<std::string>& Peers() {
  static const std::vector<std::string> peers{"4", "2"};
  return peers;
}
inline std::string PeerName(const std::string& peer) { return "SocketIo" + peer; }

// `npm ci` once in the peer's folder when its packages are not there (scripts/test.sh runs it before the tests).
inline bool PeerInstalled(const std::string& peer = "4") {
  const std::string dir = ServerDir() + (peer == "2" ? "/socketio2" : "");
  if (std::filesystem::exists(dir + "/node_modules/socket.io/package.json")) return true;
  // Test programs run side by side: one installs under a lock while the others wait, and a finished install is
  // not done again (a second `npm ci` would delete the packages under a running peer).
  const std::string command = "cd '" + dir +
                              "' && flock .install.lock sh -c '[ -f node_modules/socket.io/package.json ] || "
                              "npm ci --no-audit --no-fund' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0 && std::filesystem::exists(dir + "/node_modules/socket.io/package.json");
}

// A port on 127.0.0.1 where nothing listens (bound, then let go).
inline std::string ClosedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  close(fd);
  return std::to_string(ntohs(a.sin_port));
}

class TestPeer {
 public:
  explicit TestPeer(std::vector<std::string> args = {}, const std::string& peer = "4") {
    args.insert(args.begin(), {"--peer", peer});
    int in[2], out[2];
    // Close-on-exec: a later peer must not hold this one's stdin open (it ends when its stdin closes).
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      std::vector<std::string> all{"node", ServerDir() + "/server.js"};
      all.insert(all.end(), args.begin(), args.end());
      std::vector<char*> argv;
      for (auto& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      execvp("node", argv.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toPeer_ = in[1];
    fromPeer_ = out[0];
    signal(SIGPIPE, SIG_IGN);
    if (auto line = WaitFor("PORT ", 10)) port_ = line->substr(5);
  }
  ~TestPeer() {
    if (toPeer_ >= 0) close(toPeer_);  // the server quits when its stdin closes
    if (pid_ > 0) {
      for (int i = 0; i < 200 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) usleep(10'000);
      if (waitpid(pid_, nullptr, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
      }
    }
    if (fromPeer_ >= 0) close(fromPeer_);
  }
  TestPeer(const TestPeer&) = delete;
  TestPeer& operator=(const TestPeer&) = delete;

  const std::string& port() const { return port_; }
  bool Running() const { return !port_.empty(); }

  void Command(const std::string& json) {
    const std::string line = json + "\n";
    if (write(toPeer_, line.data(), line.size()) < 0) return;
  }

  // The next line starting with `prefix` (earlier lines are kept in `seen`), or nullopt after `seconds`.
  std::optional<std::string> WaitFor(const std::string& prefix, double seconds,
                                     const std::function<void()>& pump = {}) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i].rfind(prefix, 0) == 0) {
          std::string line = pending_[i];
          pending_.erase(pending_.begin() + static_cast<long>(i));
          return line;
        }
      }
      if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      if (pump) pump();
      pollfd p{fromPeer_, POLLIN, 0};
      if (poll(&p, 1, 5) > 0) {
        char buf[65536];
        const ssize_t n = read(fromPeer_, buf, sizeof buf);
        if (n <= 0) return std::nullopt;
        partial_.append(buf, static_cast<std::size_t>(n));
        for (std::size_t nl; (nl = partial_.find('\n')) != std::string::npos;) {
          pending_.push_back(partial_.substr(0, nl));
          partial_.erase(0, nl + 1);
        }
      }
    }
  }

 private:
  pid_t pid_ = -1;
  int toPeer_ = -1, fromPeer_ = -1;
  std::string port_, partial_;
  std::vector<std::string> pending_;
};

// A CA and a server certificate for 127.0.0.1 made here, with the openssl tool.
struct Certificates {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vork-tls-" + std::to_string(getpid()));
  bool made = false;
  Certificates() {
    std::filesystem::create_directories(dir);
    const std::string d = dir.string();
    const std::string quiet = " >/dev/null 2>&1";
    const auto run = [&](const std::string& c) { return std::system((c + quiet).c_str()) == 0; };
    std::ofstream(d + "/san.ext") << "subjectAltName=IP:127.0.0.1\n";
    made = run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=VorkTestCA "
               "-keyout " +
               d + "/ca.key -out " + d + "/ca.pem") &&
           run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=OtherCA "
               "-keyout " +
               d + "/other.key -out " + d + "/other.pem") &&
           run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1 -keyout " + d +
               "/server.key -out " + d + "/server.csr") &&
           run("openssl x509 -req -in " + d + "/server.csr -CA " + d + "/ca.pem -CAkey " + d +
               "/ca.key -CAcreateserial -days 2 -extfile " + d + "/san.ext -out " + d + "/server.pem");
  }
  ~Certificates() { std::filesystem::remove_all(dir); }
  std::string operator/(const char* f) const { return (dir / f).string(); }
};

}  // namespace vork::test
