// companion/model/element_threads.cpp - chunks of an element loop taken in turn by a few threads.
#include "companion/model/element_threads.h"

#include <algorithm>     // std::min, std::max, std::clamp
#include <atomic>        // std::atomic
#include <system_error>  // std::system_error
#include <thread>        // std::thread
#include <vector>        // std::vector

namespace femtool {

int elementThreads(int most) {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores, 1u, static_cast<unsigned>(std::max(most, 1))));
}

void forEachElement(std::size_t count, std::size_t chunk, int threads,
                    const std::function<void(std::size_t begin, std::size_t end, int worker)>& work) {
  if (count == 0) return;
  chunk = std::max<std::size_t>(chunk, 1);
  const std::size_t chunks = (count + chunk - 1) / chunk;
  std::atomic<std::size_t> next{0};
  auto take = [&](int worker) {
    for (std::size_t k = next++; k < chunks; k = next++) work(k * chunk, std::min(count, (k + 1) * chunk), worker);
  };
  std::vector<std::thread> workers;
  const std::size_t helpers = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), chunks);
  try {
    for (std::size_t t = 1; t < helpers; ++t) workers.emplace_back(take, static_cast<int>(t));
  } catch (const std::system_error&) {  // no more threads to be had: the ones made do the rest
  }
  take(0);
  for (std::thread& w : workers) w.join();
}

}  // namespace femtool
