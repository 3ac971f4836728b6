// The reader's schema for class records that carry no member types: the member types of every class the
// stream may carry, built once from the classes' ForEachMember lists.
#include <map>
#include <optional>
#include <string>

#include "save/format/GameData.h"
#include "save/format/SaveMetaData.h"
#include "save/format/SaveSerializerDetail.h"

namespace vork::serializer {
namespace {

using MemberTypes = std::map<std::string, MemberType, std::less<>>;

// The sample exists only so that Each has fields to visit: TypeOf looks at their C++ types, never
// at their values. The library id is 0 because the schema belongs to no particular stream.
template <class T>
void AddSchema(std::map<std::string, MemberTypes, std::less<>>& schema, const std::string& name) {
  T sample{};
  MemberTypes& members = schema[name];
  Reflect<T>::Each(sample, [&](std::string_view member, const auto& field) {
    members.emplace(std::string(member), TypeOf(&field, 0));
  });
}

// Lists are filed under a short key such as "List`1:TrainingData", free of the library text that a
// full list name carries. SchemaLookup builds the same key.
template <class T>
void AddListSchema(std::map<std::string, MemberTypes, std::less<>>& schema) {
  MemberTypes& members = schema["List`1:" + Reflect<T>::Name()];
  members.emplace("_items", ClassType(Reflect<T>::Name() + "[]", 0));
  members.emplace("_size", Primitive(PrimitiveType::Int32));
  members.emplace("_version", Primitive(PrimitiveType::Int32));
}

// Built on the first lookup and unchanged afterwards; the language makes initialising a local
// static safe across threads.
const std::map<std::string, MemberTypes, std::less<>>& Schema() {
  static const auto schema = [] {
    std::map<std::string, MemberTypes, std::less<>> s;
    // These keys are matched against class names from the stream, so each must equal the class's
    // wire name or its entry is never found.
    AddSchema<GameData>(s, "GameData");
    AddSchema<SaveMetaData>(s, "SaveMetaData");
    AddSchema<WaifuData>(s, "WaifuData");
    AddSchema<WantsData>(s, "WantsData");
    AddSchema<SlimeData>(s, "SlimeData");
    AddSchema<TrainingData>(s, "TrainingData");
    AddSchema<LoadoutData>(s, "LoadoutData");
    AddSchema<LoadoutWrapper>(s, "LoadoutWrapper");
    AddSchema<BigValue>(s, "BigValue");
    AddListSchema<TrainingData>(s);
    AddListSchema<WantsData>(s);
    // The generator has no Reflect walk, so its members are listed by hand, under the names the
    // binder asks for.
    MemberTypes& random = s[std::string(kRandomName)];
    random.emplace("inext", Primitive(PrimitiveType::Int32));
    random.emplace("inextp", Primitive(PrimitiveType::Int32));
    random.emplace("SeedArray", PrimitiveArray(PrimitiveType::Int32));
    return s;
  }();
  return schema;
}

}  // namespace

std::optional<MemberType> SchemaLookup(std::string_view className, std::string_view member) {
  const auto& schema = Schema();
  std::string key(className);
  // A list's name is reduced to its short key first; other names are looked up as they stand.
  if (const auto element = ListElementName(className); !element.empty()) key = "List`1:" + std::string(element);
  const auto cls = schema.find(key);
  if (cls == schema.end()) return std::nullopt;
  const auto it = cls->second.find(member);
  if (it == cls->second.end()) return std::nullopt;
  return it->second;
}

}  // namespace vork::serializer
