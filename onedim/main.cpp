// onedim/main.cpp - umbrik: one-dimensional bars, steady flow, transient heat and
// consolidation on a chain of two-node elements. Exports main, which is one run.
#include "onedim/driver.h"

int main(int argc, char** argv) { return onedim::run(argc, argv); }
