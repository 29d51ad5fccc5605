// onedim/driver.h - one run of umbrik, from the console dialogue to the job end.
// Exports run. All state of a run is local to it, so each call starts from zero tables.
#pragma once

namespace onedim {

// run - the console dialogue, the two files, the deck, its solution and its report; every run
// ends with the job end line and the stop, which does not return.
int run(int argc, char** argv);

}  // namespace onedim
