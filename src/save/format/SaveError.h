// SaveError: a save string, stream or compressed block that cannot be read or written. Its text names what
// was wrong; the reader logs it and refuses the save.
#pragma once

#include <stdexcept>
#include <string>

namespace vork {

class SaveError : public std::runtime_error {
 public:
  explicit SaveError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace vork
