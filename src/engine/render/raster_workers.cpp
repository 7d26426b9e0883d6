#include "engine/render/raster_workers.h"

namespace merivalo {
namespace {

// Enough that a full-screen backdrop does not hold up the pieces on it.
constexpr int kThreads = 3;

}  // namespace

RasterWorkers::RasterWorkers() {
  for (int i = 0; i < kThreads; ++i) {
    threads_.emplace_back([this](std::stop_token stop) { Work(stop); });
  }
}

std::future<Bitmap> RasterWorkers::Run(Job job) {
  std::future<Bitmap> result = job.get_future();
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  return result;
}

void RasterWorkers::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace merivalo
