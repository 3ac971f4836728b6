// Fuzz target of the save reader. Each input is tried as a whole save string, as an uncompressed stream of
// either record and as a compressed record part. The only allowed failure is a refusal: anything thrown
// besides SaveError, and any crash, leak or undefined behaviour, is a finding.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "save/format/GameData.h"
#include "save/format/LoadedGame.h"
#include "save/format/SaveError.h"
#include "save/format/SaveMetaData.h"
#include "save/format/SaveSerializer.h"
#include "save/format/SaveUtilities.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vork;
  const std::span<const std::uint8_t> bytes(data, size);

  LoadedGame slot;
  slot.LoadCombinedSave(std::string_view(reinterpret_cast<const char*>(data), size));

  try {
    NrbfDeserialize<GameData>(bytes);
  } catch (const SaveError&) {
  }
  try {
    NrbfDeserialize<SaveMetaData>(bytes);
  } catch (const SaveError&) {
  }
  SaveUtilities::Deserialize<SaveMetaData>(bytes);
  return 0;
}
