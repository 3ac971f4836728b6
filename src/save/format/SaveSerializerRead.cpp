// The binder of the save serializer: builds the game's own classes from a parsed stream, matching classes and
// members by name through the classes' ForEachMember lists. No type named by a stream is ever built.
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "save/format/GameData.h"
#include "save/format/NrbfReader.h"
#include "save/format/SaveError.h"
#include "save/format/SaveMetaData.h"
#include "save/format/SaveSerializer.h"
#include "save/format/SaveSerializerDetail.h"

namespace vork {
namespace {

using namespace serializer;

// ---- binder ----

[[noreturn]] void Mismatch(std::string_view member, const std::string& what) {
  throw SaveError("member " + std::string(member) + ": " + what);
}

// Works from the game's side: it walks the members of the C++ class, fetches each value by name
// and lets the field's type pick the Bind overload, which recurses into whatever the value refers
// to. Finished and half-built objects are kept by stream id, so one Binder serves one graph.
class Binder {
 public:
  explicit Binder(const nrbf::Graph& graph) : g_(graph), lookups_(graph.classes.size()) {}

  template <class T>
  std::shared_ptr<T> Root() {
    const nrbf::Object* root = g_.Find(g_.rootId);
    // A root of another class is an answer, not an error, so it gives nullptr, while a mismatch
    // found below the root throws. The kind is tested before ClassName, which uses the class index
    // and so needs a class record.
    if (root == nullptr || root->kind != nrbf::Object::Kind::Class || ClassName(*root) != Reflect<T>::Name()) {
      return nullptr;
    }
    return BindRecord<T>(g_.rootId, "root");
  }

 private:
  const std::string& ClassName(const nrbf::Object& o) const {
    return g_.classes[static_cast<std::size_t>(o.classIndex)].name;
  }

  // Member name -> value index of a class record, built once per class.
  const std::unordered_map<std::string_view, std::size_t>& Lookup(std::int32_t classIndex) {
    auto& slot = lookups_[static_cast<std::size_t>(classIndex)];
    if (slot) return *slot;
    slot.emplace();
    const auto& names = g_.classes[static_cast<std::size_t>(classIndex)].memberNames;
    slot->reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      // The keys are views into the graph's own strings, so the graph must outlive this table. A
      // repeated name is refused because one of its two values would otherwise be dropped without
      // notice.
      if (!slot->emplace(names[i], i).second) {
        throw SaveError("class " + g_.classes[static_cast<std::size_t>(classIndex)].name + " lists member " + names[i] +
                        " twice");
      }
    }
    return *slot;
  }

  // Null is refused here as well, so a caller that accepts null has to test for it first.
  const nrbf::Object& Target(const nrbf::Value& v, std::string_view member) const {
    if (v.tag != nrbf::Value::Tag::Reference) Mismatch(member, "expected an object");
    const nrbf::Object* o = g_.Find(v.ref);
    if (o == nullptr) Mismatch(member, "refers to missing object " + std::to_string(v.ref));
    return *o;
  }

  // The class name alone decides; the library it was recorded under is not compared.
  const nrbf::Object& ClassTarget(const nrbf::Value& v, std::string_view member, std::string_view name) {
    const nrbf::Object& o = Target(v, member);
    if (o.kind != nrbf::Object::Kind::Class || ClassName(o) != name) {
      Mismatch(member, "expected an object of class " + std::string(name));
    }
    return o;
  }

  template <class R>
  void BindMembers(const nrbf::Object& o, R& r) {
    const auto& lookup = Lookup(o.classIndex);
    Reflect<R>::Each(r, [&](std::string_view member, auto& field) {
      const auto it = lookup.find(member);
      if (it == lookup.end()) return;  // an older stream: the member keeps zero, false or null
      // The values run parallel to the class's memberNames: with names {a, b}, the lookup gives 1
      // for b and values[1] is bound.
      Bind(o.values[it->second], field, member);
    });
  }

  // The object already made for an id, so shared objects stay shared; nullptr before it is made.
  template <class T>
  std::shared_ptr<T> Cached(std::int32_t id, std::string_view member) {
    const auto it = cache_.find(id);
    if (it == cache_.end()) return nullptr;
    // The cached pointer is untyped, so the tag must match before the cast. If id 7 was bound as a
    // record and another member wants it as an array, this throws instead of reinterpreting the
    // object.
    if (it->second.first != &kTag<T>) Mismatch(member, "object " + std::to_string(id) + " is read as two kinds");
    return std::static_pointer_cast<T>(it->second.second);
  }

  template <class T>
  void Remember(std::int32_t id, const std::shared_ptr<T>& p) {
    cache_[id] = {&kTag<T>, p};
  }

  template <class R>
  std::shared_ptr<R> BindRecord(std::int32_t id, std::string_view member) {
    if (auto p = Cached<R>(id, member)) return p;
    // The root arrives as a bare id, so a reference value is made up here to pass through the same
    // checks as a member's.
    nrbf::Value v;
    v.tag = nrbf::Value::Tag::Reference;
    v.ref = id;
    const nrbf::Object& o = ClassTarget(v, member, Reflect<R>::Name());
    std::shared_ptr<R> p;
    // Members the stream lacks stay as construction left them, so a class that offers the
    // NoDefaults constructor is built through it.
    if constexpr (std::is_constructible_v<R, NoDefaults>) {
      p = std::make_shared<R>(kNoDefaults);
    } else {
      p = std::make_shared<R>();
    }
    // Must come before the members are bound: a member that leads back to this id then finds p in
    // the cache, where BindRecord would otherwise recurse without end.
    Remember(id, p);
    BindMembers(o, *p);
    return p;
  }

  // The type must match exactly, with no widening: an Int32 in the stream is refused for a 64-bit
  // field. The result is the raw bits, which each caller converts to its own type.
  std::uint64_t Expect(const nrbf::Value& v, PrimitiveType type, std::string_view member, const char* what) {
    if (v.tag != nrbf::Value::Tag::Primitive || v.primitive != type) Mismatch(member, std::string("expected ") + what);
    return v.bits;
  }

  void Bind(const nrbf::Value& v, double& f, std::string_view m) {
    f = std::bit_cast<double>(Expect(v, PrimitiveType::Double, m, "a double"));
  }
  void Bind(const nrbf::Value& v, float& f, std::string_view m) {
    f = std::bit_cast<float>(static_cast<std::uint32_t>(Expect(v, PrimitiveType::Single, m, "a float")));
  }
  void Bind(const nrbf::Value& v, std::int32_t& f, std::string_view m) {
    // The cut to 32 bits comes first, so low bits of 0xFFFFFFFF become -1 whatever the upper half
    // holds.
    f = static_cast<std::int32_t>(static_cast<std::uint32_t>(Expect(v, PrimitiveType::Int32, m, "an int")));
  }
  void Bind(const nrbf::Value& v, std::int64_t& f, std::string_view m) {
    f = static_cast<std::int64_t>(Expect(v, PrimitiveType::Int64, m, "a long"));
  }
  void Bind(const nrbf::Value& v, bool& f, std::string_view m) {
    f = Expect(v, PrimitiveType::Boolean, m, "a bool") != 0;
  }
  void Bind(const nrbf::Value& v, DateTime& f, std::string_view m) {
    const auto t = DateTime::FromBinary(Expect(v, PrimitiveType::DateTime, m, "a date-time"));
    if (!t) Mismatch(m, "date-time out of range");
    f = *t;
  }

  void Bind(const nrbf::Value& v, NetString& f, std::string_view m) {
    if (v.tag == nrbf::Value::Tag::Null) return f.reset();
    const nrbf::Object& o = Target(v, m);
    if (o.kind != nrbf::Object::Kind::String) Mismatch(m, "expected a string");
    f = o.text;
  }

  void Bind(const nrbf::Value& v, BigValue& f, std::string_view m) {
    if (v.tag == nrbf::Value::Tag::Null) return void(f = BigValue());  // a value type has no null: zero
    const nrbf::Object& o = ClassTarget(v, m, kBigValueName);
    // Filled in place and never cached: two members that name the same id each get their own
    // value, as befits a value type.
    BindMembers(o, f);
  }

  template <class R>
  void Bind(const nrbf::Value& v, std::shared_ptr<R>& f, std::string_view m) {
    if (v.tag == nrbf::Value::Tag::Null) return f.reset();
    if (v.tag != nrbf::Value::Tag::Reference) Mismatch(m, "expected an object");
    f = BindRecord<R>(v.ref, m);
  }

  // Preferred over the shared_ptr template because it is an ordinary function. A generator is not
  // filled member by member like a record: its state is gathered first, and FromState then accepts
  // or refuses it as a whole.
  void Bind(const nrbf::Value& v, std::shared_ptr<SeededRandom>& f, std::string_view m) {
    if (v.tag == nrbf::Value::Tag::Null) return f.reset();
    const nrbf::Object& o = ClassTarget(v, m, kRandomName);
    if (auto p = Cached<SeededRandom>(v.ref, m)) {
      f = p;
      return;
    }
    SeededRandom::State state;
    NetArray<std::int32_t> seeds;
    const auto& lookup = Lookup(o.classIndex);
    const auto get = [&](std::string_view name) -> const nrbf::Value* {
      const auto it = lookup.find(name);
      return it == lookup.end() ? nullptr : &o.values[it->second];
    };
    if (const auto* x = get("inext")) Bind(*x, state.inext, m);
    if (const auto* x = get("inextp")) Bind(*x, state.inextp, m);
    if (const auto* x = get("SeedArray")) Bind(*x, seeds, m);
    // A missing or null SeedArray leaves seeds null and fails here too. The size must be exact
    // because the copy below writes into a fixed-size array.
    if (!seeds || seeds->size() != state.seedArray.size()) Mismatch(m, "generator state is not 56 entries");
    std::copy(seeds->begin(), seeds->end(), state.seedArray.begin());
    auto r = SeededRandom::FromState(state);
    if (!r) Mismatch(m, "generator index out of range");
    f = std::make_shared<SeededRandom>(*r);
    // Caching it only now is early enough: two ints and an int array cannot refer back to the
    // generator.
    Remember(v.ref, f);
  }

  // The element class of an object array is not compared here; the elements are checked one by one
  // as they are bound.
  const nrbf::Object& ArrayTarget(const nrbf::Value& v, std::string_view m, nrbf::Object::Kind kind) {
    const nrbf::Object& o = Target(v, m);
    if (o.kind != kind || !o.singleZeroBased) Mismatch(m, "expected an array of another kind");
    return o;
  }

  template <class T>
  void Bind(const nrbf::Value& v, NetArray<T>& f, std::string_view m) {
    if (v.tag == nrbf::Value::Tag::Null) return f.reset();
    if (v.tag != nrbf::Value::Tag::Reference) Mismatch(m, "expected an array");
    if (auto p = Cached<std::vector<T>>(v.ref, m)) {
      f = p;
      return;
    }
    auto a = std::make_shared<std::vector<T>>();
    if constexpr (kIsPrimitiveElement<T>) {
      const nrbf::Object& o = ArrayTarget(v, m, nrbf::Object::Kind::PrimitiveArray);
      // The elements are still raw bytes here, so the type must agree before the block copy gives
      // them a meaning; int data would otherwise be read as doubles.
      if (o.primitive != ArrayPrimitive<T>::kType) Mismatch(m, "array of another element type");
      a->resize(static_cast<std::size_t>(o.length));
      if (!o.raw.empty()) std::memcpy(a->data(), o.raw.data(), o.raw.size());
    } else {
      const nrbf::Object& o = ArrayTarget(v, m, nrbf::Object::Kind::ObjectArray);
      // Sized up front so that each element is bound in its own slot. A null entry becomes a null
      // pointer, or zero for BigValue.
      a->resize(o.values.size());
      for (std::size_t i = 0; i < o.values.size(); ++i) Bind(o.values[i], (*a)[i], m);
    }
    Remember(v.ref, a);
    f = std::move(a);
  }

  template <class T>
  void Bind(const nrbf::Value& v, NetListRef<T>& f, std::string_view m) {
    if (v.tag == nrbf::Value::Tag::Null) return f.reset();
    const nrbf::Object& o = Target(v, m);
    // Only the element name inside the list's name counts, so the library text after it may
    // differ: "List`1[[TrainingData, ...]]" gives TrainingData. A class that is not a list gives
    // an empty name and is refused.
    if (o.kind != nrbf::Object::Kind::Class || ListElementName(ClassName(o)) != Reflect<T>::Name()) {
      Mismatch(m, "expected a list of " + Reflect<T>::Name());
    }
    if (auto p = Cached<NetList<T>>(v.ref, m)) {
      f = p;
      return;
    }
    auto list = std::make_shared<NetList<T>>();
    // Remembered before the items are bound, since an item may refer back to this list.
    Remember(v.ref, list);
    const auto& lookup = Lookup(o.classIndex);
    if (const auto it = lookup.find("_items"); it != lookup.end()) {
      NetArray<std::shared_ptr<T>> items;
      Bind(o.values[it->second], items, m);
      // Copies the element pointers, so the list has its own backing array even when the stream
      // shares that array, while the records in it stay shared.
      if (items) list->items = *items;
    }
    if (const auto it = lookup.find("_size"); it != lookup.end()) Bind(o.values[it->second], list->size, m);
    if (const auto it = lookup.find("_version"); it != lookup.end()) Bind(o.values[it->second], list->version, m);
    // The array may be longer than the count in use: with a capacity of 4, a _size of 3 passes,
    // while 5 or -1 throws.
    if (list->size < 0 || list->size > list->Capacity()) Mismatch(m, "list count outside its capacity");
    f = std::move(list);
  }

  const nrbf::Graph& g_;
  // One slot per entry of g_.classes, empty until an object of that class is bound.
  std::vector<std::optional<std::unordered_map<std::string_view, std::size_t>>> lookups_;
  // Object id to its kind tag and the object; the shared_ptr<void> still destroys the object as
  // its real type.
  std::unordered_map<std::int32_t, std::pair<const void*, std::shared_ptr<void>>> cache_;
};

}  // namespace

template <class T>
std::shared_ptr<T> NrbfDeserialize(std::span<const std::uint8_t> stream) {
  // Kept in a named local because the Binder holds only a reference to it.
  const nrbf::Graph graph = nrbf::ReadGraph(stream, SchemaLookup);
  return Binder(graph).Root<T>();
}

// The template's body is visible in this file alone, so a root class without an instantiation here
// would fail to link.
template std::shared_ptr<GameData> NrbfDeserialize<GameData>(std::span<const std::uint8_t>);
template std::shared_ptr<SaveMetaData> NrbfDeserialize<SaveMetaData>(std::span<const std::uint8_t>);

}  // namespace vork
