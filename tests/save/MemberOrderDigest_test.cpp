// Pins the save format itself: for every class the save stream carries, the ordered list of its members'
// names and wire types, as the stream writer walks them. A swapped, renamed, retyped or inserted member
// changes the class's digest here even when every round trip still passes (our reader matches by name).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "save/format/GameData.h"
#include "save/format/SaveMetaData.h"
#include "save/format/SaveRecords.h"
#include "save/format/SaveSerializerDetail.h"

namespace vork {
namespace {

// FNV-1a, 64 bits: small, stable across platforms and compilers.
struct Digest {
  std::uint64_t value = 14695981039346656037ull;
  void Add(std::string_view text) {
    for (const char c : text) {
      value ^= static_cast<unsigned char>(c);
      value *= 1099511628211ull;
    }
    value ^= 0xff;  // a separator no text contains, so "ab"+"c" differs from "a"+"bc"
    value *= 1099511628211ull;
  }
};

std::string Hex(std::uint64_t v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = kDigits[v & 15];
  return out;
}

// The class's wire name, then each member's name, binary type, primitive type and class name in walk order.
template <class T>
std::string MemberOrderDigest() {
  Digest d;
  d.Add(serializer::Reflect<T>::Name());
  T sample{};
  serializer::Reflect<T>::Each(sample, [&](std::string_view name, const auto& field) {
    const nrbf::MemberType type = serializer::TypeOf(&field, 2);
    d.Add(name);
    d.Add(std::to_string(static_cast<int>(type.binaryType)));
    d.Add(std::to_string(static_cast<int>(type.primitive)));
    d.Add(type.className);
  });
  return Hex(d.value);
}

// To change a digest on purpose (a member appended for a new save version, say), check the change against
// the format first, then paste the new value the failure prints.
TEST(MemberOrderDigest, EveryStreamClassKeepsItsMembersOrderAndKinds) {
  const struct {
    const char* what;
    std::string actual;
    const char* pinned;
  } classes[] = {
      {"GameData (the rows of save/format/GameDataMembers.inc)", MemberOrderDigest<GameData>(), "6cb900c1cf40b195"},
      {"SaveMetaData", MemberOrderDigest<SaveMetaData>(), "ecc098a910fde14f"},
      {"WaifuData", MemberOrderDigest<WaifuData>(), "89561db16fade48f"},
      {"WantsData", MemberOrderDigest<WantsData>(), "659e829f24d36bf5"},
      {"SlimeData", MemberOrderDigest<SlimeData>(), "9ace842a6e2ba4c1"},
      {"TrainingData", MemberOrderDigest<TrainingData>(), "0a95bb23bc20d580"},
      {"LoadoutData", MemberOrderDigest<LoadoutData>(), "104e8c6b876a28ad"},
      {"LoadoutWrapper", MemberOrderDigest<LoadoutWrapper>(), "60015cfb8630c8f2"},
      {"BigValue", MemberOrderDigest<BigValue>(), "6148eef99cd1a8a5"},
  };
  for (const auto& c : classes) {
    EXPECT_EQ(c.actual, c.pinned)
        << "The members of " << c.what << " are no longer in the pinned order with the pinned names and kinds. "
        << "This list is the save format: the game's saves carry these members in this order with these kinds, "
        << "so a member swapped, renamed, retyped or inserted makes this build write saves of another format, "
        << "while our own round trips still pass (the reader matches members by name). Put the order back; for "
        << "a deliberate format change, pin the new digest " << c.actual << ".";
  }
}

}  // namespace
}  // namespace vork
