// Worker threads, one per core but two, that decode pictures while start-up goes on: the
// title's pictures decode side by side instead of one after another. Internal to
// src/platform/.
#pragma once

#include <functional>

namespace plat::detail {

// Runs job on a worker thread, some time soon. Jobs must not touch SDL or the image
// handles: they only turn file bytes into pixels.
void runInBackground(std::function<void()> job);

}  // namespace plat::detail
