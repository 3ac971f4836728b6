// A change notice without arguments: listeners are called in the order they were added.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vork {

class ChangeNotice {
 public:
  void Add(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }

  // A listener added while the notice is raised is first called on the next raise.
  void Raise() const {
    const std::size_t count = listeners_.size();
    for (std::size_t k = 0; k < count; ++k) listeners_[k]();
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace vork
