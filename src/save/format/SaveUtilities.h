// SaveUtilities: one object to compressed bytes and back, the two halves of each part of the save string.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vork {

class SaveUtilities {
 public:
  // The object's stream, gzipped. Throws SaveError when it cannot be written (the caller's save pass ends).
  template <class T>
  static std::vector<std::uint8_t> Serialize(const T& object);

  // Gunzips and reads one stream; when that fails, logs "Deserialized error: " with the reason and reads
  // the bytes as raw deflate instead; when that fails too, logs "Deserialized error (second): " and gives
  // nullptr. A stream whose root is another class gives nullptr without a log line.
  template <class T>
  static std::shared_ptr<T> Deserialize(std::span<const std::uint8_t> bytes);
};

}  // namespace vork
