// recordio/held_traps.h - the floating-point traps held for a stretch of arithmetic that must not
// end the run (the double shadow of a program's system): HeldTraps holds them for its life and
// says afterwards whether an operation divided by zero, overflowed or was invalid in that time.
#pragma once
#include <cfenv>  // feholdexcept, fesetenv, fetestexcept, FE_* flags

namespace recordio {

struct HeldTraps {
  std::fenv_t saved;
  HeldTraps() { std::feholdexcept(&saved); }
  ~HeldTraps() { std::fesetenv(&saved); }
  HeldTraps(const HeldTraps&) = delete;
  HeldTraps& operator=(const HeldTraps&) = delete;
  // failed - whether a trapped exception was raised since the traps were held.
  bool failed() const { return std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID) != 0; }
};

}  // namespace recordio
