// The object writer of the save serializer: walks the game's classes through their ForEachMember lists, so the
// record's member table is the only place members are named.
//
// Writing follows BinaryFormatter: the root record first, then every referenced object in the order it was
// first met (breadth first), each with the next object id; strings inline where first met; value types
// (BigValue) inline under negative ids; a class's metadata written once and named by id afterwards.
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "save/format/GameData.h"
#include "save/format/NrbfWriter.h"
#include "save/format/SaveMetaData.h"
#include "save/format/SaveSerializer.h"
#include "save/format/SaveSerializerDetail.h"

namespace vork {
namespace {

using namespace serializer;

struct KeyHash {
  std::size_t operator()(const std::pair<const void*, const void*>& k) const {
    return std::hash<const void*>()(k.first) * 31 + std::hash<const void*>()(k.second);
  }
};

class StreamWriter {
 public:
  template <class T>
  std::vector<std::uint8_t> Run(const T& root, std::size_t* fixedHead) {
    w_.Bytes().reserve(kReserve);
    libraryId_ = kLibraryId;
    nextId_ = std::max(kRootId, kLibraryId) + 1;
    if constexpr (std::is_same_v<T, GameData>) {
      // The record's head (3,362 member names and types) never changes: written once a thread.
      thread_local const std::vector<std::uint8_t> head = [&] {
        nrbf::NrbfWriter alone;
        WriteStreamHead(alone, root);
        return std::move(alone.Bytes());
      }();
      w_.Raw(head);
    } else {
      WriteStreamHead(w_, root);
    }
    metadata_.emplace(Reflect<T>::Name(), kRootId);
    if (fixedHead != nullptr) *fixedHead = w_.Bytes().size();
    WriteMembers(root);
    while (!pending_.empty()) {
      auto job = std::move(pending_.front());
      pending_.pop_front();
      job();
    }
    w_.MessageEnd();
    return std::move(w_.Bytes());
  }

 private:
  static constexpr std::size_t kReserve = 128 * 1024;  // a late game's record is about 120 KB

  // Class metadata the first time a class is met, its id afterwards.
  template <class R>
  void WriteClassHeader(std::int32_t id, const R& r, const std::string& name, bool system) {
    if (const auto it = metadata_.find(name); it != metadata_.end()) {
      w_.ClassWithId(id, it->second);
      return;
    }
    WriteMembersAndTypes(w_, id, r, name, system, libraryId_);
    metadata_.emplace(name, id);
  }

  template <class R>
  void WriteClass(std::int32_t id, const R& r) {
    WriteClassHeader(id, r, Reflect<R>::Name(), false);
    WriteMembers(r);
  }

  template <class R>
  void WriteMembers(const R& r) {
    Reflect<R>::Each(r, [&](std::string_view, const auto& field) { WriteMember(field); });
  }

  // A reference to an object written later; the object itself is queued the first time it is met.
  template <class T, class Job>
  void Refer(const void* address, Job job) {
    const auto [it, inserted] = ids_.try_emplace({address, &kTag<T>}, 0);
    if (!inserted) {
      w_.Reference(it->second);
      return;
    }
    it->second = nextId_++;
    w_.Reference(it->second);
    pending_.push_back([job = std::move(job), id = it->second] { job(id); });
  }

  void WriteMember(double v) { w_.F64(v); }
  void WriteMember(std::int32_t v) { w_.I32(v); }
  void WriteMember(std::int64_t v) { w_.I64(v); }
  void WriteMember(float v) { w_.F32(v); }
  void WriteMember(bool v) { w_.Bool(v); }
  void WriteMember(const DateTime& v) { w_.I64(static_cast<std::int64_t>(v.ToBinary())); }

  void WriteMember(const NetString& v) {
    if (!v) return w_.Null();
    w_.String(nextId_++, *v);
  }

  void WriteMember(const BigValue& v) {
    const std::int32_t id = -(nextId_++);
    // Met hundreds of times a record: its metadata id is kept at hand rather than looked up by name.
    if (bigValueMetadata_ != 0) {
      w_.ClassWithId(id, bigValueMetadata_);
    } else {
      WriteClassHeader(id, v, std::string(kBigValueName), false);
      bigValueMetadata_ = metadata_.at(std::string(kBigValueName));
    }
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
      out.insert(out.end(), bytes, bytes + a.size() * sizeof(T));
    } else if constexpr (std::is_same_v<T, BigValue>) {
      w_.BinaryArrayOfClass(id, length, kBigValueName, libraryId_);
      for (const auto& v : a) WriteMember(v);
    } else {
      w_.BinaryArrayOfClass(id, length, Reflect<typename T::element_type>::Name(), libraryId_);
      WriteElements(a);
    }
  }

  // Object-array elements: references, with runs of nulls folded into one record.
  template <class P>
  void WriteElements(const std::vector<P>& a) {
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
    const auto* items = &list.items;
    Refer<decltype(list.items)>(items, [this, items](std::int32_t arrayId) {
      w_.BinaryArrayOfClass(arrayId, static_cast<std::int32_t>(items->size()), Reflect<T>::Name(), libraryId_);
      WriteElements(*items);
    });
    w_.I32(list.size);
    w_.I32(list.version);
  }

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
    const auto* seeds = &state.seedArray;
    Refer<SeededRandom::State>(seeds, [this, seeds](std::int32_t arrayId) {
      w_.ArraySinglePrimitive(arrayId, SeededRandom::kStateSize, PrimitiveType::Int32);
      for (const std::int32_t v : *seeds) w_.I32(v);
    });
  }

  nrbf::NrbfWriter w_;
  std::int32_t nextId_ = 1;
  std::int32_t libraryId_ = 0;
  std::int32_t bigValueMetadata_ = 0;  // the id BigValue's metadata was written under, once it was
  std::unordered_map<std::pair<const void*, const void*>, std::int32_t, KeyHash> ids_;
  std::unordered_map<std::string, std::int32_t> metadata_;
  std::deque<std::function<void()>> pending_;
};

}  // namespace

template <class T>
std::vector<std::uint8_t> NrbfSerialize(const T& root, std::size_t* fixedHead) {
  return StreamWriter().Run(root, fixedHead);
}

template std::vector<std::uint8_t> NrbfSerialize<GameData>(const GameData&, std::size_t*);
template std::vector<std::uint8_t> NrbfSerialize<SaveMetaData>(const SaveMetaData&, std::size_t*);

}  // namespace vork
