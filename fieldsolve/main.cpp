// fieldsolve/main.cpp - Tessan, steady two-dimensional field problems on four-node quadrilaterals.
// The program is its driver's run: the dialogue, the deck's problems and the stop; main holds
// no state of its own, so every run starts from zeroed tables.
#include "fieldsolve/driver.h"

int main(int argc, char** argv) { return fieldsolve::run(argc, argv); }
