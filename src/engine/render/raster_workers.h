#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"

namespace merivalo {

// A few threads that make bitmaps. Work that has not begun when they end is dropped.
class RasterWorkers {
 public:
  using Job = std::packaged_task<Bitmap()>;

  RasterWorkers();

  std::future<Bitmap> Run(Job job);

 private:
  void Work(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> jobs_;
  // Last, so that they end first.
  std::vector<std::jthread> threads_;
};

}  // namespace merivalo
