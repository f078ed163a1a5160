// The worker pool of a batch run. Workers claim the next puzzle number while it lies
// within the window ahead of the next page to be taken, build it in their own record
// and put the page in its slot; the calling thread takes the slots in order. The end
// signals are blocked in the workers, so their handlers (which remove the temporary
// file and end the program) run on the calling thread.
#include "batch/batch_pool.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace batch {
namespace {

// Pages a worker may run ahead of the next one taken, per worker.
constexpr int kWindowPerJob = 4;

// One slot of the window: the page of a puzzle number, once built.
struct Slot {
  bool ready = false;                        // whether the rest holds a finished build
  BuildResult result = BuildResult::kBuilt;  // how the build ended
  MadePage page;                             // the page, when built
  std::exception_ptr error;                  // what the build or the page raised, if anything
};

// The pool's shared state and its workers; the destructor stops and joins them, so
// an early return or an exception on the calling thread leaves none running.
class Pool {
 public:
  Pool(const BatchOptions& options, std::uint32_t first, int jobs, const PageMaker& make)
      : options_(options),
        first_(first),
        make_(make),
        window_(jobs * kWindowPerJob),
        slots_(static_cast<size_t>(window_)) {
    sigset_t blocked;
    sigset_t before;
    sigemptyset(&blocked);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&blocked, sig);
    pthread_sigmask(SIG_BLOCK, &blocked, &before);
    for (int j = 0; j < jobs; ++j) workers_.emplace_back([this] { Work(); });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
  }
  ~Pool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    claimable_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  // Waits for the slot of puzzle index i (from 0) and moves it out.
  Slot Take(int i) {
    std::unique_lock lock(mutex_);
    Slot& slot = slots_[static_cast<size_t>(i % window_)];
    finished_.wait(lock, [&] { return slot.ready; });
    Slot taken = std::move(slot);
    slot = Slot{};
    ++taken_;
    lock.unlock();
    claimable_.notify_all();
    return taken;
  }

 private:
  // A worker: claims puzzle indexes in turn and builds each in its own record.
  void Work() {
    model::ProgramState s = model::state();
    for (;;) {
      std::unique_lock lock(mutex_);
      claimable_.wait(
          lock, [&] { return stopping_ || next_ >= options_.count || next_ < taken_ + window_; });
      if (stopping_ || next_ >= options_.count) return;
      const int i = next_++;
      lock.unlock();
      Slot built;
      try {
        built.result = BuildBatchPuzzle(options_, first_ + static_cast<std::uint32_t>(i), s);
        if (built.result == BuildResult::kBuilt) built.page = make_(s, i + 1);
      } catch (...) {
        built.error = std::current_exception();
      }
      built.ready = true;
      lock.lock();
      slots_[static_cast<size_t>(i % window_)] = std::move(built);
      lock.unlock();
      finished_.notify_all();
    }
  }

  const BatchOptions& options_;
  const std::uint32_t first_;
  const PageMaker& make_;
  const int window_;         // slots, pages that may wait at most
  std::vector<Slot> slots_;  // puzzle index i in slot i % window_
  std::mutex mutex_;
  std::condition_variable claimable_;  // a number may be claimed, or the pool stops
  std::condition_variable finished_;   // a slot became ready
  int next_ = 0;                       // the next puzzle index to claim, 0..count
  int taken_ = 0;                      // pages taken so far, 0..count
  bool stopping_ = false;              // the workers are to end
  std::vector<std::thread> workers_;
};

}  // namespace

int JobsFor(const BatchOptions& options) {
  int jobs = options.jobs;
  if (jobs == 0) {
    cpu_set_t cpus;
    jobs = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
  }
  return std::clamp(std::min(jobs, options.count), 1, kMaxJobs);
}

BuildResult BuildPages(const BatchOptions& options, std::uint32_t first, bool announce_seeds,
                       int jobs, const PageMaker& make, const PageTaker& take) {
  auto announce = [&](std::uint32_t seed) {
    if (announce_seeds) std::fprintf(stderr, "quillorama: seed %u\n", seed);
  };
  if (jobs <= 1) {
    model::ProgramState s = model::state();
    for (int i = 0; i < options.count; ++i) {
      std::uint32_t seed = first + static_cast<std::uint32_t>(i);
      announce(seed);
      BuildResult result = BuildBatchPuzzle(options, seed, s);
      if (result != BuildResult::kBuilt) return result;
      MadePage page = make(s, i + 1);
      take(seed, i + 1, page);
    }
    return BuildResult::kBuilt;
  }
  // ICU sets up its normaliser and case maps on first use; that use is made here, so
  // the workers started after it only read them.
  MessageLetters(options.message);
  Pool pool(options, first, jobs, make);
  for (int i = 0; i < options.count; ++i) {
    std::uint32_t seed = first + static_cast<std::uint32_t>(i);
    announce(seed);
    Slot slot = pool.Take(i);
    if (slot.error) std::rethrow_exception(slot.error);
    if (slot.result != BuildResult::kBuilt) return slot.result;
    take(seed, i + 1, slot.page);
  }
  return BuildResult::kBuilt;
}

}  // namespace batch
