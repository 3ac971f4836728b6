// The shapes the save record's members have in .NET: strings and arrays that may be null,
// objects shared by reference, and the generic list with its spare capacity. Shared ownership keeps object
// identity: two members that hold the same object are written once and read back as one object.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vork {

using NetString = std::optional<std::string>;  // nullopt = null

// Selects a record's constructor that leaves every member zero, false or null: a record read from a stream
// is built without its new-record defaults.
struct NoDefaults {
  explicit NoDefaults() = default;
};
inline constexpr NoDefaults kNoDefaults{};

template <class T>
using NetArray = std::shared_ptr<std::vector<T>>;  // nullptr = null array

template <class T>
NetArray<T> MakeNetArray(std::vector<T> values = {}) {
  return std::make_shared<std::vector<T>>(std::move(values));
}

// The runtime's List<T>: a backing array whose length is the capacity, the element count and the version
// counter. Slots past the count are null.
template <class T>
struct NetList {
  std::vector<std::shared_ptr<T>> items;
  std::int32_t size = 0;
  std::int32_t version = 0;

  std::int32_t Count() const { return size; }
  std::int32_t Capacity() const { return static_cast<std::int32_t>(items.size()); }
  std::shared_ptr<T>& operator[](std::int32_t i) { return items[static_cast<std::size_t>(i)]; }
  const std::shared_ptr<T>& operator[](std::int32_t i) const { return items[static_cast<std::size_t>(i)]; }

  // Grows as the runtime's list does: capacity 4 first, then doubled.
  void Add(std::shared_ptr<T> item) {
    if (size == Capacity()) items.resize(items.empty() ? 4 : items.size() * 2);
    items[static_cast<std::size_t>(size++)] = std::move(item);
    ++version;
  }
  void RemoveAt(std::int32_t index) {
    if (index < 0 || index >= size) return;
    for (std::int32_t i = index; i + 1 < size; ++i) (*this)[i] = std::move((*this)[i + 1]);
    (*this)[--size] = nullptr;
    ++version;
  }
  void Clear() {
    for (std::int32_t i = 0; i < size; ++i) (*this)[i] = nullptr;
    size = 0;
    ++version;
  }
};

template <class T>
using NetListRef = std::shared_ptr<NetList<T>>;  // nullptr = null list

}  // namespace vork
