// Internal to the save serializer: the classes the stream carries as the writer and the binder both see
// them (wire names, member walks, member types), and the head every stream of a class begins with. Included
// only by SaveSerializerWrite.cpp and SaveSerializerRead.cpp, which are split so that their heavy walks of the
// record compile in parallel, and by the build's tool that compresses the record's head
// (tools/RecordHeadDeflate.cpp).
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BigValue.h"
#include "platform/DateTime.h"
#include "platform/SeededRandom.h"
#include "save/format/NetTypes.h"
#include "save/format/NrbfFormat.h"
#include "save/format/NrbfWriter.h"
#include "save/format/SaveSerializer.h"

namespace vork::serializer {

using nrbf::BinaryType;
using nrbf::MemberType;
using nrbf::PrimitiveType;
using platform::DateTime;
using platform::SeededRandom;

static_assert(std::endian::native == std::endian::little, "primitive arrays are copied as little-endian bytes");

inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view kRandomName = "System.Random";
inline constexpr std::string_view kBigValueName = "BigValue";

// Reflect<T>: the wire name and member walk of every class the stream carries.
template <class T>
struct Reflect {
  static std::string Name() { return std::string(T::kWireName); }
  template <class S, class F>
  static void Each(S& s, F&& f) {
    T::ForEachMember(s, f);
  }
};

template <>
struct Reflect<BigValue> {
  static std::string Name() { return std::string(kBigValueName); }
  template <class S, class F>
  static void Each(S& s, F&& f) {
    f("mantissa", s.mantissa);
    f("exponent", s.exponent);
  }
};

template <class T>
std::string ListName() {
  return std::string(kListPrefix) + Reflect<T>::Name() + ", " + std::string(kSaveLibraryName) + "]]";
}

// The element class of a generic list's name, whatever library it names.
inline std::string_view ListElementName(std::string_view className) {
  if (!className.starts_with(kListPrefix)) return {};
  std::string_view rest = className.substr(kListPrefix.size());
  const std::size_t end = rest.find_first_of(",]");
  if (end == std::string_view::npos) return {};
  rest = rest.substr(0, end);
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  return rest;
}

// ---- member types, from the C++ type of a field ----

inline MemberType Primitive(PrimitiveType t) { return {BinaryType::Primitive, t, {}, 0}; }
inline MemberType PrimitiveArray(PrimitiveType t) { return {BinaryType::PrimitiveArray, t, {}, 0}; }
inline MemberType ClassType(std::string name, std::int32_t libraryId) {
  return {BinaryType::Class, PrimitiveType::None, std::move(name), libraryId};
}
inline MemberType SystemClassType(std::string name) {
  return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), 0};
}

template <class T>
struct ArrayPrimitive;
template <>
struct ArrayPrimitive<double> {
  static constexpr PrimitiveType kType = PrimitiveType::Double;
};
template <>
struct ArrayPrimitive<std::int32_t> {
  static constexpr PrimitiveType kType = PrimitiveType::Int32;
};
template <>
struct ArrayPrimitive<std::uint8_t> {
  static constexpr PrimitiveType kType = PrimitiveType::Byte;
};

template <class T>
inline constexpr bool kIsPrimitiveElement = false;
template <>
inline constexpr bool kIsPrimitiveElement<double> = true;
template <>
inline constexpr bool kIsPrimitiveElement<std::int32_t> = true;
template <>
inline constexpr bool kIsPrimitiveElement<std::uint8_t> = true;

inline MemberType TypeOf(const double*, std::int32_t) { return Primitive(PrimitiveType::Double); }
inline MemberType TypeOf(const std::int32_t*, std::int32_t) { return Primitive(PrimitiveType::Int32); }
inline MemberType TypeOf(const std::int64_t*, std::int32_t) { return Primitive(PrimitiveType::Int64); }
inline MemberType TypeOf(const float*, std::int32_t) { return Primitive(PrimitiveType::Single); }
inline MemberType TypeOf(const bool*, std::int32_t) { return Primitive(PrimitiveType::Boolean); }
inline MemberType TypeOf(const DateTime*, std::int32_t) { return Primitive(PrimitiveType::DateTime); }
inline MemberType TypeOf(const NetString*, std::int32_t) { return {BinaryType::String, PrimitiveType::None, {}, 0}; }
inline MemberType TypeOf(const BigValue*, std::int32_t lib) { return ClassType(std::string(kBigValueName), lib); }
inline MemberType TypeOf(const std::shared_ptr<SeededRandom>*, std::int32_t) {
  return SystemClassType(std::string(kRandomName));
}
template <class T>
MemberType TypeOf(const NetArray<T>*, std::int32_t lib) {
  if constexpr (kIsPrimitiveElement<T>) {
    return PrimitiveArray(ArrayPrimitive<T>::kType);
  } else if constexpr (std::is_same_v<T, BigValue>) {
    return ClassType(std::string(kBigValueName) + "[]", lib);
  } else {
    return ClassType(Reflect<typename T::element_type>::Name() + "[]", lib);
  }
}
template <class T>
MemberType TypeOf(const NetListRef<T>*, std::int32_t) {
  return SystemClassType(ListName<T>());
}
template <class R>
MemberType TypeOf(const std::shared_ptr<R>*, std::int32_t lib) {
  return ClassType(Reflect<R>::Name(), lib);
}

template <class T>
inline constexpr char kTag = 0;  // one address per type, for identity keys

// The class record of `r`'s class carrying its member names and types.
template <class R>
void WriteMembersAndTypes(nrbf::NrbfWriter& out, std::int32_t id, const R& r, std::string_view name, bool system,
                          std::int32_t libraryId) {
  std::vector<std::string_view> names;
  std::vector<MemberType> types;
  Reflect<R>::Each(r, [&](std::string_view member, const auto& field) {
    names.push_back(member);
    types.push_back(TypeOf(&field, libraryId));
  });
  out.ClassWithMembersAndTypes(id, name, names, types, system, libraryId);
}

// The ids the writer gives a stream's root and our library, and the bytes every stream whose root is of R's
// class begins with: the header, the library and the root's class metadata.
inline constexpr std::int32_t kRootId = 1;
inline constexpr std::int32_t kLibraryId = 2;
template <class R>
void WriteStreamHead(nrbf::NrbfWriter& out, const R& root) {
  out.Header(kRootId, -1);
  out.Library(kLibraryId, kSaveLibraryName);
  WriteMembersAndTypes(out, kRootId, root, Reflect<R>::Name(), false, kLibraryId);
}

// The type of a member of a class the game knows, for class records that carry no member types
// (SaveSerializerSchema.cpp); nullopt for a class or member it does not know.
std::optional<MemberType> SchemaLookup(std::string_view className, std::string_view member);

}  // namespace vork::serializer
