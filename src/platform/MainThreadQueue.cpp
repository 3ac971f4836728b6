// MainThreadQueue: swap under the lock, run outside it.
#include "platform/MainThreadQueue.h"

namespace vork::platform {

void MainThreadQueue::Post(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    const std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  // The lock is already released here, so a work item may itself call Post without deadlocking;
  // what it posts lands in pending_, not in this batch.
  for (auto& work : batch) work();
  return batch.size();
}

bool MainThreadQueue::empty() const {
  const std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace vork::platform
