// The object writer and the binder of the save serializer. Both walk the game's classes through their
// ForEachMember lists, so the record's member table is the only place members are named.
//
// Writing follows BinaryFormatter: the root record first, then every referenced object in the order it was
// first met (breadth first), each with the next object id; strings inline where first met; value types
// (BigValue) inline under negative ids; a class's metadata written once and named by id afterwards.
#include "save/format/SaveSerializer.h"

#include <bit>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "save/format/GameData.h"
#include "save/format/NrbfReader.h"
#include "save/format/NrbfWriter.h"
#include "save/format/SaveError.h"
#include "save/format/SaveMetaData.h"

namespace vork {
namespace {

using nrbf::BinaryType;
using nrbf::MemberType;
using nrbf::PrimitiveType;
using platform::DateTime;
using platform::SeededRandom;

// WriteArray appends a vector's memory to the stream as it stands and the binder copies it back
// with memcpy, neither swapping bytes. On a big-endian host every multi-byte element would come
// out reversed, so the build stops instead.
static_assert(std::endian::native == std::endian::little, "primitive arrays are copied as little-endian bytes");

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kRandomName = "System.Random";
constexpr std::string_view kBigValueName = "BigValue";

// Reflect<T>: the wire name and member walk of every class the stream carries.
template <class T>
struct Reflect {
  static std::string Name() { return std::string(T::kWireName); }
  template <class S, class F>
  static void Each(S& s, F&& f) {
    T::ForEachMember(s, f);
  }
};

// BigValue lists its members here because it has no kWireName and walk of its own that Reflect
// uses. WriteMember for BigValue writes mantissa and then exponent by hand, so a change to this
// order must be made there too.
template <>
struct Reflect<BigValue> {
  static std::string Name() { return std::string(kBigValueName); }
  template <class S, class F>
  static void Each(S& s, F&& f) {
    f("mantissa", s.mantissa);
    f("exponent", s.exponent);
  }
};

// For TrainingData this gives the prefix, then "TrainingData, ", the library name and "]]".
// WriteList also uses the string as its metadata key, so lists of two element classes get separate
// metadata.
template <class T>
std::string ListName() {
  return std::string(kListPrefix) + Reflect<T>::Name() + ", " + std::string(kSaveLibraryName) + "]]";
}

// The element class of a generic list's name, whatever library it names.
std::string_view ListElementName(std::string_view className) {
  // An empty view means "not a list" to the callers, also when the name has no "," or "]" after
  // the prefix. "System.Collections.Generic.List`1[[WantsData, X]]" is cut at the comma and gives
  // "WantsData". The result points into className, so it must not outlive that string.
  if (!className.starts_with(kListPrefix)) return {};
  std::string_view rest = className.substr(kListPrefix.size());
  const std::size_t end = rest.find_first_of(",]");
  if (end == std::string_view::npos) return {};
  rest = rest.substr(0, end);
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  return rest;
}

// ---- member types, from the C++ type of a field ----

MemberType Primitive(PrimitiveType t) { return {BinaryType::Primitive, t, {}, 0}; }
MemberType PrimitiveArray(PrimitiveType t) { return {BinaryType::PrimitiveArray, t, {}, 0}; }
MemberType ClassType(std::string name, std::int32_t libraryId) {
  return {BinaryType::Class, PrimitiveType::None, std::move(name), libraryId};
}
MemberType SystemClassType(std::string name) {
  return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), 0};
}

// The primary template has no definition, so an element type without a specialization fails to
// compile rather than getting a wrong tag. A new raw-copied element type needs an entry here and
// in kIsPrimitiveElement, plus a TypeOf overload if it is also used as a plain field.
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
constexpr bool kIsPrimitiveElement = false;
template <>
constexpr bool kIsPrimitiveElement<double> = true;
template <>
constexpr bool kIsPrimitiveElement<std::int32_t> = true;
template <>
constexpr bool kIsPrimitiveElement<std::uint8_t> = true;

// The TypeOf overloads pick the wire type from the pointer's static type alone; the pointer is not
// dereferenced. The second argument is the library id, which matters just for classes named from
// the save library, so the primitive, string and system-class overloads ignore it.
MemberType TypeOf(const double*, std::int32_t) { return Primitive(PrimitiveType::Double); }
MemberType TypeOf(const std::int32_t*, std::int32_t) { return Primitive(PrimitiveType::Int32); }
MemberType TypeOf(const std::int64_t*, std::int32_t) { return Primitive(PrimitiveType::Int64); }
MemberType TypeOf(const float*, std::int32_t) { return Primitive(PrimitiveType::Single); }
MemberType TypeOf(const bool*, std::int32_t) { return Primitive(PrimitiveType::Boolean); }
MemberType TypeOf(const DateTime*, std::int32_t) { return Primitive(PrimitiveType::DateTime); }
MemberType TypeOf(const NetString*, std::int32_t) { return {BinaryType::String, PrimitiveType::None, {}, 0}; }
MemberType TypeOf(const BigValue*, std::int32_t lib) { return ClassType(std::string(kBigValueName), lib); }
// Being a non-template, this overload wins over the general shared_ptr template below. Without it
// a generator field would be described as a save-library record, and Reflect has no member walk
// for it.
MemberType TypeOf(const std::shared_ptr<SeededRandom>*, std::int32_t) {
  return SystemClassType(std::string(kRandomName));
}
template <class T>
MemberType TypeOf(const NetArray<T>*, std::int32_t lib) {
  if constexpr (kIsPrimitiveElement<T>) {
    return PrimitiveArray(ArrayPrimitive<T>::kType);
  } else if constexpr (std::is_same_v<T, BigValue>) {
    return ClassType(std::string(kBigValueName) + "[]", lib);
  } else {
    // An object array's elements are shared pointers, so the class comes from their element_type:
    // an array of LoadoutData pointers is declared as "LoadoutData[]".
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

// ---- writer ----

template <class T>
constexpr char kTag = 0;  // one address per type, for identity keys

struct KeyHash {
  std::size_t operator()(const std::pair<const void*, const void*>& k) const {
    return std::hash<const void*>()(k.first) * 31 + std::hash<const void*>()(k.second);
  }
};

// Writes one object graph as one stream. Referenced objects are queued and written after the
// record that mentions them, and the queued jobs hold raw pointers into the graph, so the root and
// all it reaches must stay alive and unchanged until Run returns. Ids and metadata belong to a
// single stream and Run moves the bytes out, so an instance serves one call.
class StreamWriter {
 public:
  template <class T>
  std::vector<std::uint8_t> Run(const T& root) {
    // With the counter starting at 1, the root gets id 1 and the library id 2, and the first
    // string or object met gets 3. Header needs the root's id, and the class records need the
    // library's, so both are taken before anything is written.
    const std::int32_t rootId = nextId_++;
    libraryId_ = nextId_++;
    w_.Header(rootId, -1);
    w_.Library(libraryId_, kSaveLibraryName);
    WriteClass(rootId, root);
    while (!pending_.empty()) {
      // A job may append further jobs while it runs, so it is moved out and taken off the queue
      // first. Working from the front keeps objects in the order they were met, and a long chain
      // of references costs queue space rather than call depth.
      auto job = std::move(pending_.front());
      pending_.pop_front();
      job();
    }
    w_.MessageEnd();
    return std::move(w_.Bytes());
  }

 private:
  // Class metadata the first time a class is met, its id afterwards.
  template <class R>
  void WriteClassHeader(std::int32_t id, const R& r, const std::string& name, bool system) {
    // metadata_ maps a class name to the id of the first record of that class. The first
    // TrainingData is written with its full member list; a later one just names that first
    // record's id, and the reader takes names and types from there.
    if (const auto it = metadata_.find(name); it != metadata_.end()) {
      w_.ClassWithId(id, it->second);
      return;
    }
    std::vector<std::string_view> names;
    std::vector<MemberType> types;
    // Names and types come from the same walk that later writes the values. The values carry no
    // names in the stream, so the walk must give the same members in the same order for all
    // objects of a class, whatever they contain.
    Reflect<R>::Each(r, [&](std::string_view member, const auto& field) {
      names.push_back(member);
      types.push_back(TypeOf(&field, libraryId_));
    });
    w_.ClassWithMembersAndTypes(id, name, names, types, system, libraryId_);
    metadata_.emplace(name, id);
  }

  template <class R>
  void WriteClass(std::int32_t id, const R& r) {
    WriteClassHeader(id, r, Reflect<R>::Name(), false);
    Reflect<R>::Each(r, [&](std::string_view, const auto& field) { WriteMember(field); });
  }

  // A reference to an object written later; the object itself is queued the first time it is met.
  template <class T, class Job>
  void Refer(const void* address, Job job) {
    // The key pairs the address with a type tag because an object and its first member can share
    // an address; a list and its item vector must still count as two objects. The 0 is a
    // placeholder: a number is drawn from nextId_ just for a new entry, so a repeated reference
    // uses up no id.
    const auto [it, inserted] = ids_.try_emplace({address, &kTag<T>}, 0);
    if (!inserted) {
      w_.Reference(it->second);
      return;
    }
    it->second = nextId_++;
    w_.Reference(it->second);
    // Writing the object at this point would put its record in the middle of the members of the
    // current one. Queuing it lets the current record finish, and since the id is already
    // registered, objects that refer to each other do not queue each other again.
    pending_.push_back([job = std::move(job), id = it->second] { job(id); });
  }

  void WriteMember(double v) { w_.F64(v); }
  void WriteMember(std::int32_t v) { w_.I32(v); }
  void WriteMember(std::int64_t v) { w_.I64(v); }
  void WriteMember(float v) { w_.F32(v); }
  void WriteMember(bool v) { w_.Bool(v); }
  void WriteMember(const DateTime& v) { w_.I64(static_cast<std::int64_t>(v.ToBinary())); }

  // Null and empty text stay distinct: an unset string writes a null record, an empty one writes a
  // string record of length zero. Strings are not looked up in ids_, so the same text met twice is
  // written twice under two ids.
  void WriteMember(const NetString& v) {
    if (!v) return w_.Null();
    w_.String(nextId_++, *v);
  }

  void WriteMember(const BigValue& v) {
    // The negative id draws on the same counter as the positive ones, so no number is used twice:
    // with nextId_ at 7 this value becomes -7 and the next object gets 8. The first BigValue
    // carries the metadata, and later ones refer to its negative id.
    const std::int32_t id = -(nextId_++);
    WriteClassHeader(id, v, std::string(kBigValueName), false);
    w_.F64(v.mantissa);
    w_.I64(v.exponent);
  }

  template <class R>
  void WriteMember(const std::shared_ptr<R>& p) {
    if (!p) return w_.Null();
    const R* r = p.get();
    Refer<R>(r, [this, r](std::int32_t id) { WriteClass(id, *r); });
  }

  void WriteMember(const std::shared_ptr<SeededRandom>& p) {
    if (!p) return w_.Null();
    const SeededRandom* r = p.get();
    Refer<SeededRandom>(r, [this, r](std::int32_t id) { WriteRandom(id, *r); });
  }

  template <class T>
  void WriteMember(const NetArray<T>& p) {
    if (!p) return w_.Null();
    const std::vector<T>* a = p.get();
    Refer<std::vector<T>>(a, [this, a](std::int32_t id) { WriteArray(id, *a); });
  }

  template <class T>
  void WriteMember(const NetListRef<T>& p) {
    if (!p) return w_.Null();
    const NetList<T>* list = p.get();
    Refer<NetList<T>>(list, [this, list](std::int32_t id) { WriteList(id, *list); });
  }

  template <class T>
  void WriteArray(std::int32_t id, const std::vector<T>& a) {
    const auto length = static_cast<std::int32_t>(a.size());
    if constexpr (kIsPrimitiveElement<T>) {
      w_.ArraySinglePrimitive(id, length, ArrayPrimitive<T>::kType);
      auto& out = w_.Bytes();
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(a.data());
      // Elements go in as one block without a record for each: three int32 values add 12 bytes
      // after the array header.
      out.insert(out.end(), bytes, bytes + a.size() * sizeof(T));
    } else if constexpr (std::is_same_v<T, BigValue>) {
      w_.BinaryArrayOfClass(id, length, kBigValueName, libraryId_);
      // BigValue elements are written inline, each with its own negative id and class header, not
      // as references. They have no null, so the null folding in WriteElements does not apply.
      for (const auto& v : a) WriteMember(v);
    } else {
      w_.BinaryArrayOfClass(id, length, Reflect<typename T::element_type>::Name(), libraryId_);
      WriteElements(a);
    }
  }

  // Object-array elements: references, with runs of nulls folded into one record.
  template <class P>
  void WriteElements(const std::vector<P>& a) {
    // For [A, null, null, B] the calls are Nulls(0), A, Nulls(2), B, Nulls(0). The count must be
    // flushed before the next object or the elements after it would shift position, and the call
    // after the loop covers nulls at the end. Nulls therefore has to add nothing for a count of 0.
    std::int32_t nulls = 0;
    for (const auto& p : a) {
      if (!p) {
        ++nulls;
        continue;
      }
      w_.Nulls(nulls);
      nulls = 0;
      WriteMember(p);
    }
    w_.Nulls(nulls);
  }

  // A list goes out as a class of three members: a reference to its item array, the count in use
  // and a version number. The array is written at its full length, so a list with 2 entries in 4
  // slots gives a length of 4 and a _size of 2, with the spare slots folded as nulls if they are
  // null.
  template <class T>
  void WriteList(std::int32_t id, const NetList<T>& list) {
    const std::string name = ListName<T>();
    if (const auto it = metadata_.find(name); it != metadata_.end()) {
      w_.ClassWithId(id, it->second);
    } else {
      const std::string_view names[] = {"_items", "_size", "_version"};
      const MemberType types[] = {ClassType(Reflect<T>::Name() + "[]", libraryId_), Primitive(PrimitiveType::Int32),
                                  Primitive(PrimitiveType::Int32)};
      w_.ClassWithMembersAndTypes(id, name, names, types, true, libraryId_);
      metadata_.emplace(name, id);
    }
    // The vector is an object of its own with its own id, and is keyed by its own type so that it
    // is not taken for the list around it. The reference, size and version must follow the order
    // of names above.
    const auto* items = &list.items;
    Refer<decltype(list.items)>(items, [this, items](std::int32_t arrayId) {
      w_.BinaryArrayOfClass(arrayId, static_cast<std::int32_t>(items->size()), Reflect<T>::Name(), libraryId_);
      WriteElements(*items);
    });
    w_.I32(list.size);
    w_.I32(list.version);
  }

  // The generator's three members are spelled out by hand here, in Schema and in the binder's
  // SeededRandom overload. A change to a name or type has to reach all three places.
  void WriteRandom(std::int32_t id, const SeededRandom& r) {
    const std::string name(kRandomName);
    if (const auto it = metadata_.find(name); it != metadata_.end()) {
      w_.ClassWithId(id, it->second);
    } else {
      const std::string_view names[] = {"inext", "inextp", "SeedArray"};
      const MemberType types[] = {Primitive(PrimitiveType::Int32), Primitive(PrimitiveType::Int32),
                                  PrimitiveArray(PrimitiveType::Int32)};
      w_.ClassWithMembersAndTypes(id, name, names, types, true, libraryId_);
      metadata_.emplace(name, id);
    }
    const auto& state = r.GetState();
    w_.I32(state.inext);
    w_.I32(state.inextp);
    // The queued job reads these seeds after this method has returned, so GetState has to hand out
    // the generator's own state and not a temporary copy.
    const auto* seeds = &state.seedArray;
    Refer<SeededRandom::State>(seeds, [this, seeds](std::int32_t arrayId) {
      w_.ArraySinglePrimitive(arrayId, SeededRandom::kStateSize, PrimitiveType::Int32);
      for (const std::int32_t v : *seeds) w_.I32(v);
    });
  }

  nrbf::NrbfWriter w_;
  std::int32_t nextId_ = 1;
  std::int32_t libraryId_ = 0;
  // Object address and type tag to the positive id already given out. This is what keeps an object
  // shared by two fields a single object in the stream.
  std::unordered_map<std::pair<const void*, const void*>, std::int32_t, KeyHash> ids_;
  std::unordered_map<std::string, std::int32_t> metadata_;
  std::deque<std::function<void()>> pending_;
};

// ---- untyped-record schema ----

using MemberTypes = std::map<std::string, MemberType, std::less<>>;

// Records the member types of a class, for class records whose stream gives no types. The types
// come from the fields of a default-constructed sample, so the schema follows ForEachMember
// without a second table. The library id is 0 because there is no output stream to take one from.
template <class T>
void AddSchema(std::map<std::string, MemberTypes, std::less<>>& schema, const std::string& name) {
  T sample{};
  MemberTypes& members = schema[name];
  Reflect<T>::Each(sample, [&](std::string_view member, const auto& field) {
    members.emplace(std::string(member), TypeOf(&field, 0));
  });
}

template <class T>
void AddListSchema(std::map<std::string, MemberTypes, std::less<>>& schema) {
  // Lists are filed under a short key such as "List`1:WantsData". The full class name contains a
  // library name, which may differ between streams; SchemaLookup reduces it to the same key.
  MemberTypes& members = schema["List`1:" + Reflect<T>::Name()];
  members.emplace("_items", ClassType(Reflect<T>::Name() + "[]", 0));
  members.emplace("_size", Primitive(PrimitiveType::Int32));
  members.emplace("_version", Primitive(PrimitiveType::Int32));
}

const std::map<std::string, MemberTypes, std::less<>>& Schema() {
  // Built once, on first use, and constant afterwards. A new record class, or a list of a new
  // element class, has to be added here as well, or SchemaLookup finds nothing for it.
  static const auto schema = [] {
    std::map<std::string, MemberTypes, std::less<>> s;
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
    MemberTypes& random = s[std::string(kRandomName)];
    random.emplace("inext", Primitive(PrimitiveType::Int32));
    random.emplace("inextp", Primitive(PrimitiveType::Int32));
    random.emplace("SeedArray", PrimitiveArray(PrimitiveType::Int32));
    return s;
  }();
  return schema;
}

std::optional<MemberType> SchemaLookup(std::string_view className, std::string_view member) {
  const auto& schema = Schema();
  std::string key(className);
  // A list's full name is turned into the key AddListSchema used; another name is looked up as it
  // is. An unknown class and an unknown member both give nullopt.
  if (const auto element = ListElementName(className); !element.empty()) key = "List`1:" + std::string(element);
  const auto cls = schema.find(key);
  if (cls == schema.end()) return std::nullopt;
  const auto it = cls->second.find(member);
  if (it == cls->second.end()) return std::nullopt;
  return it->second;
}

// ---- binder ----

[[noreturn]] void Mismatch(std::string_view member, const std::string& what) {
  throw SaveError("member " + std::string(member) + ": " + what);
}

// Builds game objects from a parsed graph. Members are matched by name, so the order in the stream
// may differ from the walk's. It keeps a reference to the graph and string views into its names,
// so the graph must outlive the binder.
class Binder {
 public:
  explicit Binder(const nrbf::Graph& graph) : g_(graph), lookups_(graph.classes.size()) {}

  template <class T>
  std::shared_ptr<T> Root() {
    const nrbf::Object* root = g_.Find(g_.rootId);
    // A missing root or a root of another class gives nullptr, while trouble found further in
    // throws SaveError. A caller has to handle both outcomes.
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
      // The keys are views of the graph's own strings. A plain emplace would silently keep the
      // first of two equal names, so a repeated member is refused before a value is taken from
      // either.
      if (!slot->emplace(names[i], i).second) {
        throw SaveError("class " + g_.classes[static_cast<std::size_t>(classIndex)].name + " lists member " + names[i] +
                        " twice");
      }
    }
    return *slot;
  }

  const nrbf::Object& Target(const nrbf::Value& v, std::string_view member) const {
    if (v.tag != nrbf::Value::Tag::Reference) Mismatch(member, "expected an object");
    const nrbf::Object* o = g_.Find(v.ref);
    if (o == nullptr) Mismatch(member, "refers to missing object " + std::to_string(v.ref));
    return *o;
  }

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
    // The walk runs over the C++ fields, not over the stream's members, so a stream member with no
    // matching field is passed over without an error.
    Reflect<R>::Each(r, [&](std::string_view member, auto& field) {
      const auto it = lookup.find(member);
      if (it == lookup.end()) return;  // an older stream: the member keeps zero, false or null
      Bind(o.values[it->second], field, member);
    });
  }

  // The object already built for an id, so shared objects stay shared; nullptr when not built yet.
  template <class T>
  std::shared_ptr<T> Cached(std::int32_t id, std::string_view member) {
    const auto it = cache_.find(id);
    if (it == cache_.end()) return nullptr;
    // The cache holds untyped pointers, so the cast below would accept anything. The tag check
    // stops an id bound as one type from being handed out as another, which would be undefined
    // behaviour.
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
    nrbf::Value v;
    v.tag = nrbf::Value::Tag::Reference;
    v.ref = id;
    const nrbf::Object& o = ClassTarget(v, member, Reflect<R>::Name());
    std::shared_ptr<R> p;
    // A type constructible from NoDefaults is built through that constructor; the others start
    // from their member initialisers. A SlimeData whose stream lacks AttackBonus therefore keeps
    // 1, not 0.
    if constexpr (std::is_constructible_v<R, NoDefaults>) {
      p = std::make_shared<R>(kNoDefaults);
    } else {
      p = std::make_shared<R>();
    }
    // Registered before its members are bound: if a member leads back to this id, Cached returns
    // the partly filled object, where otherwise the recursion would not end.
    Remember(id, p);
    BindMembers(o, *p);
    return p;
  }

  std::uint64_t Expect(const nrbf::Value& v, PrimitiveType type, std::string_view member, const char* what) {
    // The primitive type must match exactly, with no widening: an int stored where a double is
    // expected is refused. This matters because the callers reinterpret the returned bits, and an
    // int's bits read as a double would be a meaningless number.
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
    // The value sits in the low 32 bits: 0xFFFFFFFF is cut to 32 bits and then becomes -1,
    // whatever the upper half holds.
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
    // Bound directly into the field and not cached, since a value type has no shared identity. A
    // member absent from the stream leaves what the field already held.
    BindMembers(o, f);
  }

  template <class R>
  void Bind(const nrbf::Value& v, std::shared_ptr<R>& f, std::string_view m) {
    if (v.tag == nrbf::Value::Tag::Null) return f.reset();
    if (v.tag != nrbf::Value::Tag::Reference) Mismatch(m, "expected an object");
    f = BindRecord<R>(v.ref, m);
  }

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
    // This check must precede the copy, which takes its length from seeds and writes into a fixed
    // array; a longer list would run past its end. An absent or null SeedArray is refused here
    // too, while an absent index keeps the State's initial value.
    if (!seeds || seeds->size() != state.seedArray.size()) Mismatch(m, "generator state is not 56 entries");
    std::copy(seeds->begin(), seeds->end(), state.seedArray.begin());
    auto r = SeededRandom::FromState(state);
    if (!r) Mismatch(m, "generator index out of range");
    f = std::make_shared<SeededRandom>(*r);
    // Remembering the generator last is enough here: its members are two ints and an int array, so
    // none can lead back to it.
    Remember(v.ref, f);
  }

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
      if (o.primitive != ArrayPrimitive<T>::kType) Mismatch(m, "array of another element type");
      // The vector is sized from length but the copy from raw, so this relies on the reader
      // keeping raw at exactly length times the element size: 3 doubles mean 24 bytes. An empty
      // array skips memcpy, whose pointers might be null.
      a->resize(static_cast<std::size_t>(o.length));
      if (!o.raw.empty()) std::memcpy(a->data(), o.raw.data(), o.raw.size());
    } else {
      const nrbf::Object& o = ArrayTarget(v, m, nrbf::Object::Kind::ObjectArray);
      a->resize(o.values.size());
      // Each element goes through the overload for its type, so nulls and shared records work as
      // they do for fields. Errors name the array member, not the index.
      for (std::size_t i = 0; i < o.values.size(); ++i) Bind(o.values[i], (*a)[i], m);
    }
    Remember(v.ref, a);
    f = std::move(a);
  }

  template <class T>
  void Bind(const nrbf::Value& v, NetListRef<T>& f, std::string_view m) {
    if (v.tag == nrbf::Value::Tag::Null) return f.reset();
    const nrbf::Object& o = Target(v, m);
    if (o.kind != nrbf::Object::Kind::Class || ListElementName(ClassName(o)) != Reflect<T>::Name()) {
      Mismatch(m, "expected a list of " + Reflect<T>::Name());
    }
    if (auto p = Cached<NetList<T>>(v.ref, m)) {
      f = p;
      return;
    }
    auto list = std::make_shared<NetList<T>>();
    Remember(v.ref, list);
    const auto& lookup = Lookup(o.classIndex);
    if (const auto it = lookup.find("_items"); it != lookup.end()) {
      NetArray<std::shared_ptr<T>> items;
      Bind(o.values[it->second], items, m);
      // The vector is copied but the records in it stay shared, so two lists over one stream array
      // can change length separately while pointing at the same records.
      if (items) list->items = *items;
    }
    if (const auto it = lookup.find("_size"); it != lookup.end()) Bind(o.values[it->second], list->size, m);
    if (const auto it = lookup.find("_version"); it != lookup.end()) Bind(o.values[it->second], list->version, m);
    // Checked after both items and size are bound, as it compares them: 2 of 4 passes, while 5 of
    // 4 or -1 is refused. Code that walks the list up to size depends on this.
    if (list->size < 0 || list->size > list->Capacity()) Mismatch(m, "list count outside its capacity");
    f = std::move(list);
  }

  const nrbf::Graph& g_;
  // One slot per class, by class index. The optional tells a table not built yet from that of a
  // class with no members.
  std::vector<std::optional<std::unordered_map<std::string_view, std::size_t>>> lookups_;
  std::unordered_map<std::int32_t, std::pair<const void*, std::shared_ptr<void>>> cache_;
};

}  // namespace

template <class T>
std::vector<std::uint8_t> NrbfSerialize(const T& root) {
  return StreamWriter().Run(root);
}

template <class T>
std::shared_ptr<T> NrbfDeserialize(std::span<const std::uint8_t> stream) {
  // The graph dies when this function returns. The result can outlive it because binding copies
  // strings and array contents instead of pointing into it.
  const nrbf::Graph graph = nrbf::ReadGraph(stream, SchemaLookup);
  return Binder(graph).Root<T>();
}

// The template bodies are in this source file, so other files can link just the root types
// instantiated here. A new root type needs its own pair of lines.
template std::vector<std::uint8_t> NrbfSerialize<GameData>(const GameData&);
template std::vector<std::uint8_t> NrbfSerialize<SaveMetaData>(const SaveMetaData&);
template std::shared_ptr<GameData> NrbfDeserialize<GameData>(std::span<const std::uint8_t>);
template std::shared_ptr<SaveMetaData> NrbfDeserialize<SaveMetaData>(std::span<const std::uint8_t>);

}  // namespace vork
