// onedim/targets.h - read targets for a run of consecutive table entries.
// realTargets<N>(first) points N targets at first[0..N-1] without allocating; a read statement
// takes the first n of them.
#pragma once
#include <array>    // std::array
#include <cstddef>  // size_t
#include <utility>  // std::index_sequence

#include "recordio/value.h"

namespace onedim {

namespace detail {
template <size_t... I>
std::array<recordio::Target, sizeof...(I)> realTargets(float* first, std::index_sequence<I...>) {
  return {recordio::Target(first + I)...};
}
}  // namespace detail

template <size_t N>
std::array<recordio::Target, N> realTargets(float* first) {
  return detail::realTargets(first, std::make_index_sequence<N>{});
}

}  // namespace onedim
