// A folder of a test's own under the system's temporary one, and a file's bytes read back.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vork::test {

// A file's bytes, or empty when it cannot be read.
inline std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A new empty folder under the system's temporary one, named `prefix` and six random letters; removed with all
// it holds when the object goes.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix) : dir(Make(prefix)) {}
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path dir;

 private:
  static std::filesystem::path Make(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    return ::mkdtemp(pattern.data());
  }
};

}  // namespace vork::test
