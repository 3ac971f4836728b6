/*
 * Appends each piece of a record to the end of one growing buffer, out_, and never goes back, so
 * the order of calls is the order of the stream. Record methods write a type byte and then the
 * record's own fields. Member values and array elements are left to the caller, who must append
 * them directly after the class or array record that announces them. Ids, counts and types go out
 * as given, so the caller has to keep them consistent.
 */
#include "save/format/NrbfWriter.h"

#include <bit>
#include <cstring>

namespace vork::nrbf {

// Bytes one element takes in the stream; 0 means the type has no fixed size here, so test for it
// before dividing by the result.
int PrimitiveSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 0;
  }
}

namespace {

// The stream is little-endian: on such a machine a value's bytes go out as they lie in memory.
template <class U>
void AppendLittleEndian(std::vector<std::uint8_t>& out, U u) {
  if constexpr (std::endian::native == std::endian::little) {
    // The old size is kept as an offset because resize may move the storage; data() is read only
    // afterwards.
    const std::size_t at = out.size();
    out.resize(at + sizeof(U));
    std::memcpy(out.data() + at, &u, sizeof(U));
  } else {
    // Shifting gives the same bytes on any host: 0x01020304 goes out as 04 03 02 01.
    for (std::size_t i = 0; i < sizeof(U); ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
  }
}

}  // namespace

void NrbfWriter::I32(std::int32_t v) { AppendLittleEndian(out_, static_cast<std::uint32_t>(v)); }

void NrbfWriter::I64(std::int64_t v) { AppendLittleEndian(out_, static_cast<std::uint64_t>(v)); }

void NrbfWriter::Raw(std::span<const std::uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

// The bit pattern is kept, not the number converted: 1.0f is 0x3F800000 and goes out as 00 00 80
// 3F.
void NrbfWriter::F64(double v) { I64(static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(v))); }
void NrbfWriter::F32(float v) { I32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v))); }

void NrbfWriter::LengthPrefixed(std::string_view text) {
  // 7 bits per byte, low bits first, the high bit marking that more follow.
  auto length = static_cast<std::uint32_t>(text.size());
  // The body runs at least once, so empty text still writes its length byte, 0. A length of 300
  // gives AC 02: the low seven bits 0x2C with the high bit set, then 2. The length counts bytes,
  // not characters.
  do {
    std::uint8_t b = length & 0x7F;
    length >>= 7;
    if (length != 0) b |= 0x80;
    U8(b);
  } while (length != 0);
  out_.insert(out_.end(), text.begin(), text.end());
}

void NrbfWriter::Header(std::int32_t rootId, std::int32_t headerId) {
  Record(RecordType::SerializedStreamHeader);
  I32(rootId);
  I32(headerId);
  I32(1);  // major version
  I32(0);  // minor version
}

void NrbfWriter::Library(std::int32_t libraryId, std::string_view name) {
  Record(RecordType::BinaryLibrary);
  I32(libraryId);
  LengthPrefixed(name);
}

void NrbfWriter::TypeInfo(const MemberType& type) {
  switch (type.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: U8(static_cast<std::uint8_t>(type.primitive)); break;
    case BinaryType::SystemClass: LengthPrefixed(type.className); break;
    case BinaryType::Class:
      LengthPrefixed(type.className);
      I32(type.libraryId);
      break;
    default: break;
  }
}

void NrbfWriter::ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                          std::span<const std::string_view> memberNames,
                                          std::span<const MemberType> memberTypes, bool system,
                                          std::int32_t libraryId) {
  Record(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
  I32(objectId);
  LengthPrefixed(className);
  I32(static_cast<std::int32_t>(memberNames.size()));
  for (const auto name : memberNames) LengthPrefixed(name);
  // All type bytes come before any extra type info, hence two passes. Only the name count is
  // written, so memberTypes must be as long as memberNames.
  for (const auto& type : memberTypes) U8(static_cast<std::uint8_t>(type.binaryType));
  for (const auto& type : memberTypes) TypeInfo(type);
  if (!system) I32(libraryId);
}

// Reuses the names and types of an earlier class record, whose object id is metadataId; the values
// must follow in that record's member order.
void NrbfWriter::ClassWithId(std::int32_t objectId, std::int32_t metadataId) {
  Record(RecordType::ClassWithId);
  I32(objectId);
  I32(metadataId);
}

void NrbfWriter::String(std::int32_t objectId, std::string_view value) {
  Record(RecordType::BinaryObjectString);
  I32(objectId);
  LengthPrefixed(value);
}

void NrbfWriter::Reference(std::int32_t idRef) {
  Record(RecordType::MemberReference);
  I32(idRef);
}

void NrbfWriter::Null() { Record(RecordType::ObjectNull); }

void NrbfWriter::Nulls(std::int32_t count) {
  if (count <= 0) return;
  if (count == 1) {
    Null();
  } else if (count < 256) {
    // 255 is the largest count that fits the single byte; 256 takes the four-byte form.
    Record(RecordType::ObjectNullMultiple256);
    U8(static_cast<std::uint8_t>(count));
  } else {
    Record(RecordType::ObjectNullMultiple);
    I32(count);
  }
}

// The elements follow as bare values without record headers, length times PrimitiveSize(type)
// bytes.
void NrbfWriter::ArraySinglePrimitive(std::int32_t objectId, std::int32_t length, PrimitiveType type) {
  Record(RecordType::ArraySinglePrimitive);
  I32(objectId);
  I32(length);
  U8(static_cast<std::uint8_t>(type));
}

void NrbfWriter::BinaryArrayOfClass(std::int32_t objectId, std::int32_t length, std::string_view elementClass,
                                    std::int32_t libraryId) {
  Record(RecordType::BinaryArray);
  I32(objectId);
  U8(static_cast<std::uint8_t>(BinaryArrayType::Single));
  I32(1);  // rank
  I32(length);
  U8(static_cast<std::uint8_t>(BinaryType::Class));
  LengthPrefixed(elementClass);
  I32(libraryId);
}

// Must come last: the reader stops at this record.
void NrbfWriter::MessageEnd() { Record(RecordType::MessageEnd); }

}  // namespace vork::nrbf
