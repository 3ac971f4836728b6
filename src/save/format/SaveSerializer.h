// The save system's binary object serializer: writes a record (and everything it refers to) as one MS-NRBF
// stream the way .NET's BinaryFormatter writes such classes, and reads such a stream back into the game's own
// classes only, matching classes and members by name. No type named by a stream is ever built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace vork {

class GameData;
struct SaveMetaData;

// The library name our classes are recorded under: the game's script assembly.
inline constexpr std::string_view kSaveLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The uncompressed stream of one object. T is GameData or SaveMetaData. `fixedHead`, when given, gets the
// length of the stream's beginning that is the same for every object of T (the header, the library and the
// root's class metadata), which the compressor keeps compressed (GzipCompress).
template <class T>
std::vector<std::uint8_t> NrbfSerialize(const T& root, std::size_t* fixedHead = nullptr);

// The stream's root object when it is a T, nullptr when the root is of another class. A malformed stream, or
// one whose members do not fit the game's classes, throws SaveError. Members the stream lacks keep zero,
// false or null (the constructor does not run); members the class lacks are skipped.
template <class T>
std::shared_ptr<T> NrbfDeserialize(std::span<const std::uint8_t> stream);

extern template std::vector<std::uint8_t> NrbfSerialize<GameData>(const GameData&, std::size_t*);
extern template std::vector<std::uint8_t> NrbfSerialize<SaveMetaData>(const SaveMetaData&, std::size_t*);
extern template std::shared_ptr<GameData> NrbfDeserialize<GameData>(std::span<const std::uint8_t>);
extern template std::shared_ptr<SaveMetaData> NrbfDeserialize<SaveMetaData>(std::span<const std::uint8_t>);

}  // namespace vork
