/*
 * Runs queued connection jobs on threads started on demand and kept until shutdown. enqueue adds a
 * job and wakes a worker, Work takes jobs from the front, and one mutex guards the queue, the
 * worker list, the idle count and the stop flag.
 */
#include "localserver/ConnectionPool.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace localserver {
namespace {

class ConnectionPool : public httplib::TaskQueue {
 public:
  ConnectionPool(std::size_t maxWorkers, std::atomic<std::size_t>& accepted)
      : maxWorkers_(maxWorkers > 0 ? maxWorkers : 1), accepted_(accepted) {}
  ~ConnectionPool() override { shutdown(); }

  void enqueue(std::function<void()> fn) override {
    // Counted before the lock, so the count also covers jobs still waiting for a worker.
    ++accepted_;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      jobs_.push_back(std::move(fn));
      // A woken worker counts as idle until it takes its job, so both numbers are compared: one
      // idle worker and two queued jobs start another thread.
      if (idle_ < jobs_.size() && workers_.size() < maxWorkers_) workers_.emplace_back([this] { Work(); });
    }
    wake_.notify_one();
  }

  // Serves the connections already taken, then ends every worker.
  void shutdown() override {
    {
      std::lock_guard lock(mutex_);
      if (stopping_ && workers_.empty()) return;
      stopping_ = true;
    }
    wake_.notify_all();
    // Joined without the lock, since workers need it to drain the queue; stopping_ already keeps
    // enqueue from changing workers_.
    for (std::thread& t : workers_)
      if (t.joinable()) t.join();
    std::lock_guard lock(mutex_);
    workers_.clear();
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (jobs_.empty()) return;  // stopping, nothing left
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job();
    }
  }

  const std::size_t maxWorkers_;
  std::atomic<std::size_t>& accepted_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> workers_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace

httplib::TaskQueue* NewConnectionPool(std::size_t maxWorkers, std::atomic<std::size_t>& accepted) {
  return new ConnectionPool(maxWorkers, accepted);
}

}  // namespace localserver
