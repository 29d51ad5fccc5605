// companion/model/element_threads.h - the loops over a mesh's elements shared among a few
// threads: each element's work is its own (its matrices, its stresses), so the results are the
// same whatever the threads, and whatever must be summed in order is summed afterwards by the
// caller, in element order.
#pragma once
#include <cstddef>     // std::size_t
#include <functional>  // std::function

namespace femtool {

// elementThreads - the threads of the element loops: `most` at most (four, the result writers'
// count, unless a loop measured better with more), as the machine has.
int elementThreads(int most = 4);

// forEachElement - work(begin, end, worker) over 0 .. count - 1 in chunks of `chunk`, taken in
// turn by up to `threads` workers (worker 0 the caller, each worker's number below `threads`).
void forEachElement(std::size_t count, std::size_t chunk, int threads,
                    const std::function<void(std::size_t begin, std::size_t end, int worker)>& work);

}  // namespace femtool
