// NrbfReader: parses one MS-NRBF stream into a graph of plain records (classes with named member values,
// strings, arrays) without building any game object. Every length, count, id and nesting depth is checked
// against the input before it is trusted; a malformed stream throws SaveError. Building the game's classes
// from the graph, by class and member names, is the binder's business (SaveSerializer.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "save/format/NrbfFormat.h"

namespace vork::nrbf {

// Limits for hostile input. Real saves stay far below them.
inline constexpr int kMaxDepth = 64;                 // nested inline records
inline constexpr std::int32_t kMaxMembers = 65'536;  // members of one class
inline constexpr std::size_t kMaxSlots = 1u << 20;   // member values and object-array slots of one stream

struct Value {
  enum class Tag : std::uint8_t { Null, Primitive, Reference };
  Tag tag = Tag::Null;
  PrimitiveType primitive = PrimitiveType::None;
  std::uint64_t bits = 0;  // a primitive's value: integers sign-extended, floats by their bit pattern
  std::int32_t ref = 0;    // Reference: the object id
};

struct ClassInfo {
  std::string name;
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;  // for untyped records, taken from the reader's schema
};

struct Object {
  enum class Kind : std::uint8_t { Class, String, PrimitiveArray, ObjectArray };
  Kind kind = Kind::Class;
  std::int32_t classIndex = -1;                   // Class: index into Graph::classes
  std::vector<Value> values;                      // Class: member values in record order; ObjectArray: the elements
  std::string text;                               // String
  PrimitiveType primitive = PrimitiveType::None;  // PrimitiveArray element type
  std::vector<std::uint8_t> raw;                  // PrimitiveArray of a fixed-size type: the little-endian elements
  std::int32_t length = 0;                        // arrays: total element count
  bool singleZeroBased = true;                    // arrays: one dimension starting at 0 (the only shape the game uses)
};

struct Graph {
  std::int32_t rootId = 0;
  std::vector<ClassInfo> classes;
  std::vector<Object> objects;
  std::unordered_map<std::int32_t, std::size_t> byId;

  const Object* Find(std::int32_t id) const {
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : &objects[it->second];
  }
};

// For class records that carry no member types: the type of a member of a class the reader knows, or
// nullopt. Such a record with a member the schema does not know cannot be read.
using UntypedSchema = std::function<std::optional<MemberType>(std::string_view className, std::string_view member)>;

// Reads the stream up to its MessageEnd record; bytes after it are ignored.
Graph ReadGraph(std::span<const std::uint8_t> bytes, const UntypedSchema& schema);

}  // namespace vork::nrbf
