// recordio/internal/fp_trap.h - the floating-point traps of a run.
// Invalid operation, division by zero and overflow stop the run at once with the M report;
// underflow, denormal operands and inexact results are not trapped.
#pragma once

namespace recordio {

// enableFloatingPointTraps - enables the three traps and installs the handler that reports the
// first one, completes and closes every file and ends the run with exit status 1.
void enableFloatingPointTraps();

}  // namespace recordio
