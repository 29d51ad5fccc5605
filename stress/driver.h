// stress/driver.h - the stages of a run that belong to the driver: the console dialogue and the
// three files, and the band width of the mesh with its report and check.
#pragma once

namespace korvel {

// openFiles - asks for the file prefix and opens PREFIX.dat (unit 5, OLD), PREFIX.out (unit 6,
// REPLACE) and PREFIX.mtx (unit 7, REPLACE).
void openFiles();

// bandWidth - IBAND = 2 x (largest node-number difference within an element) + 2.
int bandWidth();

// checkBandwidth - sets IBAND and NEQ, writes the band width block to the trace and the
// console; an IBAND above MAXBW writes the block and the message to the report and stops.
void checkBandwidth();

}  // namespace korvel
