/*
 * Turns save objects into compressed bytes and back by chaining the object serializer with a
 * compressor. Writing produces gzip, while reading tries gzip first and plain deflate second. A
 * failed attempt is logged rather than thrown, and nullptr is returned when both fail.
 */
#include "save/format/SaveUtilities.h"

#include <string>

#include "save/format/Compression.h"
#include "save/format/GameData.h"
#include "save/format/SaveError.h"
#include "save/format/SaveLog.h"
#include "save/format/SaveMetaData.h"
#include "save/format/SaveSerializer.h"

namespace vork {

template <class T>
std::vector<std::uint8_t> SaveUtilities::Serialize(const T& object) {
  std::size_t fixedHead = 0;
  // The head length describes this very stream, so the two go to the compressor together.
  const std::vector<std::uint8_t> stream = NrbfSerialize(object, &fixedHead);
  return GzipCompress(stream, fixedHead);
}

template <class T>
std::shared_ptr<T> SaveUtilities::Deserialize(std::span<const std::uint8_t> bytes) {
  try {
    return NrbfDeserialize<T>(GzipDecompress(bytes));
  } catch (const SaveError& e) {
    SaveLog::Log("Deserialized error: " + SaveLog::Quote(e.what()));
  } catch (const std::bad_alloc&) {
    SaveLog::Log("Deserialized error: out of memory");
  }
  // Reached only when the gzip attempt threw. A stream that parses but has a root of another class
  // has already returned nullptr above.
  try {
    return NrbfDeserialize<T>(DeflateDecompress(bytes));
  } catch (const SaveError& e) {
    SaveLog::Log("Deserialized error (second): " + SaveLog::Quote(e.what()));
  } catch (const std::bad_alloc&) {
    SaveLog::Log("Deserialized error (second): out of memory");
  }
  return nullptr;
}

template std::vector<std::uint8_t> SaveUtilities::Serialize<GameData>(const GameData&);
template std::vector<std::uint8_t> SaveUtilities::Serialize<SaveMetaData>(const SaveMetaData&);
template std::shared_ptr<GameData> SaveUtilities::Deserialize<GameData>(std::span<const std::uint8_t>);
template std::shared_ptr<SaveMetaData> SaveUtilities::Deserialize<SaveMetaData>(std::span<const std::uint8_t>);

}  // namespace vork
