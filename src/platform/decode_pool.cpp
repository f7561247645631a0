#include "platform/decode_pool.h"

#include <sys/resource.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace plat::detail {
namespace {

// Cores left to the main thread and to the movie libraries loading beside it at start-up.
constexpr unsigned kCoresKeptFree = 2;
// How far below the main thread the workers run (a thread's own niceness, on Linux).
constexpr int kWorkerNiceness = 5;

class Pool {
public:
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            // Whoever still waits on an unstarted job finds it abandoned; at exit nobody does.
            jobs_.clear();
        }
        wake_.notify_all();
        for (std::thread& t : workers_) t.join();
    }

    void add(std::function<void()> job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (workers_.empty()) {
                const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
                const unsigned workers = cores > kCoresKeptFree ? cores - kCoresKeptFree : 1;
                for (unsigned i = 0; i < workers; ++i)
                    workers_.emplace_back([this] {
                        // Behind the main thread: it plays the intro and draws while pictures
                        // decode, and a stutter there shows where a picture a little later
                        // does not.
                        ::setpriority(PRIO_PROCESS, 0, kWorkerNiceness);
                        work();
                    });
            }
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

Pool& pool() {
    static Pool p;
    return p;
}

}  // namespace

void runInBackground(std::function<void()> job) { pool().add(std::move(job)); }

}  // namespace plat::detail
