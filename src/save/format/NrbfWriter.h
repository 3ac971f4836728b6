// NrbfWriter: appends MS-NRBF records to a byte buffer. It knows the record layouts only; which objects are
// written, in which order and under which ids is the object writer's business (SaveSerializer.cpp).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "save/format/NrbfFormat.h"

namespace vork::nrbf {

class NrbfWriter {
 public:
  std::vector<std::uint8_t>& Bytes() { return out_; }

  void Header(std::int32_t rootId, std::int32_t headerId);
  void Library(std::int32_t libraryId, std::string_view name);
  // A class record carrying its member names and types; system classes carry no library id.
  void ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                std::span<const std::string_view> memberNames, std::span<const MemberType> memberTypes,
                                bool system, std::int32_t libraryId);
  void ClassWithId(std::int32_t objectId, std::int32_t metadataId);
  void String(std::int32_t objectId, std::string_view value);
  void Reference(std::int32_t idRef);
  void Null();
  void Nulls(std::int32_t count);  // ObjectNull, ObjectNullMultiple256 or ObjectNullMultiple by count
  void ArraySinglePrimitive(std::int32_t objectId, std::int32_t length, PrimitiveType type);
  // A single-dimension, zero-based array of a class type; its elements follow as records.
  void BinaryArrayOfClass(std::int32_t objectId, std::int32_t length, std::string_view elementClass,
                          std::int32_t libraryId);
  void MessageEnd();

  void U8(std::uint8_t v) { out_.push_back(v); }
  void I32(std::int32_t v);
  void I64(std::int64_t v);
  void F64(double v);
  void F32(float v);
  void Bool(bool v) { U8(v ? 1 : 0); }
  void LengthPrefixed(std::string_view text);
  void Raw(std::span<const std::uint8_t> bytes);  // bytes written before, as they were

 private:
  void Record(RecordType type) { U8(static_cast<std::uint8_t>(type)); }
  void TypeInfo(const MemberType& type);

  std::vector<std::uint8_t> out_;
};

}  // namespace vork::nrbf
