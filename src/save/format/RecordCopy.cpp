#include "save/format/RecordCopy.h"

#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace vork {
namespace {

template <class T>
concept HasMembers = requires(T& t) {
  T::ForEachMember(t, [](auto, auto&) {});
};

class Detacher {
 public:
  template <class T>
  void Field(std::shared_ptr<T>& p) {
    if (!p) return;
    const Key key{p.get(), std::type_index(typeid(T))};
    if (const auto it = copies_.find(key); it != copies_.end()) {
      p = std::static_pointer_cast<T>(it->second);
      return;
    }
    auto copy = std::make_shared<T>(*p);
    copies_.emplace(key, copy);
    p = copy;
    Inside(*copy);
  }
  template <class T>
  void Field(T& value) {
    Inside(value);
  }

  template <class T>
  void Inside(std::vector<T>& values) {
    for (T& v : values) Field(v);
  }
  template <class T>
  void Inside(NetList<T>& list) {
    Inside(list.items);
  }
  template <class T>
  void Inside(T& record) {
    if constexpr (HasMembers<T>) {
      T::ForEachMember(record, [&](auto, auto& field) { Field(field); });
    } else {
      // Anything else was copied whole by its owner's copy: it must hold nothing shared with the game, or an
      // autosave read later would show later values. A new shape of save field gets its case above.
      static_assert(std::is_same_v<T, NetString> || std::is_same_v<T, std::string> ||
                        (std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>),
                    "a save field of a shape the record copy does not know: copy what it points to");
    }
  }

 private:
  using Key = std::pair<const void*, std::type_index>;
  std::map<Key, std::shared_ptr<void>> copies_;
};

}  // namespace

std::shared_ptr<GameData> DetachedCopy(const GameData& record) {
  auto copy = std::make_shared<GameData>(record);
  Detacher detacher;
  GameData::ForEachMember(*copy, [&detacher](auto, auto& field) { detacher.Field(field); });
  return copy;
}

}  // namespace vork
