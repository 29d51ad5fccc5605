// tests/onedim/run_state.h - the structs of one umbrik run, from zero as run() has them, for the
// tests that fill a deck directly and call the stages.
#pragma once
#include "onedim/tables.h"

namespace onedim {

struct RunState {
  Deck deck{};
  System system{};
  TimeState time{};
};

}  // namespace onedim
