// onedim/driver.h - one run of umbrik, from the console dialogue to the job end.
// Exports run and runObserved. All state of a run is local to it, so each call starts from zero
// tables.
#pragma once

#include "onedim/observer.h"

namespace onedim {

// run - the console dialogue, the two files, the deck, its solution and its report; every run
// ends with the job end line and the stop, which does not return. runObserved with no observer
// and the console dialogue.
int run(int argc, char** argv);

// runObserved - the same run, the one sequence of umbrik's stages, with the observer called after
// each stage and at the end (onedim/observer.h), and the two files named by files instead of the
// console dialogue when files is not null.
int runObserved(int argc, char** argv, const Observer& observer, const Files* files);

}  // namespace onedim
