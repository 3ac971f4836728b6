// vork-cli as the tests start it, the way a user does: in a folder of its own, with the arguments as the shell
// passes them, its output and exit code caught. For the binaries that name the program in VORK_CLI.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempFolder.h"

namespace vork::test {

struct CliResult {
  int code = -1;    // the exit code, or -1 when it did not exit (a signal)
  std::string out;  // stdout and stderr together
};

// The fixture of a test that runs vork-cli in a folder of its own: runs it there and reads what it wrote.
struct CliFolder : ::testing::Test, TempFolder {
  explicit CliFolder(const std::string& prefix) : TempFolder(prefix) {}
  // Runs vork-cli in the folder with `args` as the shell would pass them.
  CliResult Run(const std::string& args) const {
    const std::string command = "cd '" + dir.string() + "' && '" VORK_CLI "' " + args + " 2>&1";
    CliResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) r.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
  }
  std::string Read(const std::string& name) const { return ReadFileBytes(dir / name); }
};

}  // namespace vork::test
