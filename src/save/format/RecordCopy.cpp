#include "save/format/RecordCopy.h"

#include <map>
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
    if constexpr (HasMembers<T>) T::ForEachMember(record, [this](auto, auto& field) { Field(field); });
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
