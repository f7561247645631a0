// Runs independent jobs on every core. Each job must write only its own output, so the
// result is the same whatever order the threads finish in.
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace datagen {

inline void parallelFor(int count, const std::function<void(int)>& job) {
    const int threads = std::max(1, std::min<int>(count, static_cast<int>(std::thread::hardware_concurrency())));
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
}

}  // namespace datagen
