// recordio/fp_trap.cpp - the SIGFPE handler: the M report on standard error, then the end of the
// run. The handler uses only write and close (closeAllUnits keeps to them) and leaves through the
// exit path (_exit, or the in-process runner's jump back), so it is safe wherever the trapped
// operation stood; records written before it stay in their files.
#include "recordio/internal/fp_trap.h"

#include <cfenv>     // feclearexcept, feenableexcept (a glibc extension), FE_* flags
#include <csignal>   // sigaction, siginfo_t, SIGFPE, FPE_* codes

#include "recordio/internal/console.h"
#include "recordio/internal/descriptor_io.h"
#include "recordio/internal/run_exit.h"
#include "recordio/internal/unit_table.h"

namespace recordio {
namespace {

struct TrapReport {
  int code;         // si_code of the signal
  char report[80];  // every byte written to standard error (in the table: a read-only section)
};

// The reports, whole; an integer division by zero (an error of the program) reads like the real one.
constexpr TrapReport trapReports[] = {
    {FPE_FLTINV, "\r\nrun-time error M6101: MATH\r\n- floating-point error: invalid\r\n"},
    {FPE_FLTDIV, "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by zero\r\n"},
    {FPE_FLTOVF, "\r\nrun-time error M6104: MATH\r\n- floating-point error: overflow\r\n"},
    {FPE_INTDIV, "\r\nrun-time error M6103: MATH\r\n- integer divide by zero\r\n"},
    {FPE_INTOVF, "\r\nrun-time error M6104: MATH\r\n- integer overflow\r\n"},
};

void onTrap(int, siginfo_t* info, void*) {
  const char* report = trapReports[0].report;  // any other code: an invalid operation
  for (const TrapReport& r : trapReports)
    if (r.code == info->si_code) report = r.report;
  writeAll(consoleFiles().error, report);
  closeAllUnits();
  endConsoleLine();
  exitRun(1, true);
}

}  // namespace

void enableFloatingPointTraps() {
  struct sigaction action {};
  action.sa_sigaction = onTrap;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGINT);  // the stop signals wait: this handler completes the files
  sigaddset(&action.sa_mask, SIGTERM);
  sigaction(SIGFPE, &action, nullptr);
  std::feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

}  // namespace recordio
