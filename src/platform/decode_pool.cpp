#include "platform/decode_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace plat::detail {
namespace {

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
                for (unsigned i = 0; i < cores; ++i) workers_.emplace_back([this] { work(); });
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
