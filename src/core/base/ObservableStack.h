// ObservableStack: a last-in-first-out stack that raises an event after each push, pop and clear. Handlers
// may be added and removed from any thread; each event calls the handlers present when it is raised.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stack>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vork {

using UpdateStackEvent = std::function<void()>;

// A list of parameterless handlers; Add returns the id that Remove takes.
class StackEvent {
 public:
  std::uint64_t Add(UpdateStackEvent handler) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(handlers_ ? *handlers_ : List{});
    next->emplace_back(++lastId_, std::move(handler));
    handlers_ = std::move(next);
    return lastId_;
  }
  void Remove(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    if (!handlers_) return;
    auto next = std::make_shared<List>(*handlers_);
    std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
    handlers_ = next->empty() ? nullptr : std::move(next);
  }
  void Raise() const {
    std::shared_ptr<const List> current;
    {
      std::lock_guard lock(mutex_);
      current = handlers_;
    }
    if (!current) return;  // raised only when it has handlers
    for (const auto& entry : *current) entry.second();
  }

 private:
  using List = std::vector<std::pair<std::uint64_t, UpdateStackEvent>>;
  mutable std::mutex mutex_;
  std::shared_ptr<const List> handlers_;
  std::uint64_t lastId_ = 0;
};

template <class T>
class ObservableStack : public std::stack<T> {
 public:
  ObservableStack() = default;
  // Filled from another stack by enumerating it top first, as the original container did: the copy holds
  // the items in reverse order.
  explicit ObservableStack(const ObservableStack& other) : std::stack<T>() {
    std::stack<T> copy = other;
    while (!copy.empty()) {
      std::stack<T>::push(copy.top());
      copy.pop();
    }
  }

  void Push(T item) {
    std::stack<T>::push(std::move(item));
    OnPush.Raise();
  }
  // Pops the top item; an empty stack is an error (std::out_of_range) and raises nothing.
  T Pop() {
    if (std::stack<T>::empty()) throw std::out_of_range("ObservableStack::Pop on an empty stack");
    T item = std::move(std::stack<T>::top());
    std::stack<T>::pop();
    OnPop.Raise();
    return item;
  }
  void Clear() {
    while (!std::stack<T>::empty()) std::stack<T>::pop();
    OnClear.Raise();
  }

  StackEvent OnPush, OnPop, OnClear;
};

}  // namespace vork
