/*
 * Builds the JSON tree by overload: Object walks a type's ForEachMember and calls Value on each
 * field, and Value on a shared record calls Object again, so nested records unfold recursively. An
 * object that two members share comes out in full under both.
 */
#include "save/format/GameDataJson.h"

#include "save/format/GameData.h"
#include "save/format/SaveMetaData.h"

namespace vork {
namespace {

using Json = nlohmann::ordered_json;

Json Value(double v) { return v; }
Json Value(float v) { return v; }
Json Value(std::int32_t v) { return v; }
Json Value(bool v) { return v; }
Json Value(std::uint8_t v) { return v; }
Json Value(const NetString& v) { return v ? Json(*v) : Json(nullptr); }
Json Value(const BigValue& v) { return Json{{"mantissa", v.mantissa}, {"exponent", v.exponent}}; }

Json Value(const platform::DateTime& v) {
  return Json{{"ticks", v.ticks}, {"kind", static_cast<int>(v.kind)}, {"text", v.ToDateTimeText()}};
}

// As a non-template this wins over the shared_ptr template below, so a generator is written as its
// state and needs no ForEachMember.
Json Value(const std::shared_ptr<platform::SeededRandom>& r) {
  if (!r) return nullptr;
  const auto& s = r->GetState();
  return Json{{"inext", s.inext}, {"inextp", s.inextp}, {"SeedArray", s.seedArray}};
}

// Declared ahead because it and Object call each other, and because the array and list templates
// must see it for elements that are shared records.
template <class R>
Json Value(const std::shared_ptr<R>& p);

template <class T>
Json Value(const NetArray<T>& a) {
  if (!a) return nullptr;
  Json out = Json::array();
  for (const auto& v : *a) out.push_back(Value(v));
  return out;
}

template <class T>
Json Value(const NetListRef<T>& list) {
  if (!list) return nullptr;
  Json out = Json::array();
  for (std::int32_t i = 0; i < list->Count(); ++i) out.push_back(Value((*list)[i]));
  return out;
}

template <class R>
Json Object(const R& r) {
  Json out = Json::object();
  R::ForEachMember(r, [&](std::string_view name, const auto& field) { out[std::string(name)] = Value(field); });
  return out;
}

template <class R>
Json Value(const std::shared_ptr<R>& p) {
  return p ? Object(*p) : Json(nullptr);
}

}  // namespace

nlohmann::ordered_json ToJson(const GameData& record) { return Object(record); }
nlohmann::ordered_json ToJson(const SaveMetaData& meta) { return Object(meta); }

std::string JsonText(const nlohmann::ordered_json& value, int indent) {
  return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace vork
