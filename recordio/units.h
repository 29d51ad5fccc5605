// recordio/units.h - units: the console and the disk files connected by openUnit.
// Units 0, 5 and 6 mean the console until connected, consoleUnit always does; at most 61 units are
// connected at once. putRecord and getRecord move one record; every other statement of the record
// layer is built on them. Each either completes or ends the run with the run-time error report.
#pragma once
#include <string>       // std::string
#include <string_view>  // std::string_view

namespace recordio {

constexpr int consoleUnit = -1;

// openUnit - connects unit to the named file; status "OLD", "REPLACE" or "UNKNOWN" (any case,
// trailing blanks allowed). A blank name is taken from the next command-line argument, then asked
// for at the console.
void openUnit(int unit, std::string_view name, std::string_view status);

// putRecord - writes one finished output record: on a disk file its characters and CR LF (the
// first write after opening cuts the file); on the console after the control sequence that its
// first character asks for.
void putRecord(int unit, std::string_view record);

// getRecord - reads the next input record of unit into record, without its line end; false at the
// end of the input. On the console an open output line is ended first.
bool getRecord(int unit, std::string& record);

// getRecord - the same record as a view that lasts until the next read of unit: of the unit's
// input block where the record lies whole in it, else of storage.
bool getRecord(int unit, std::string& storage, std::string_view& record);

// unitName - the name a run-time error report gives the unit: its file name, "CON" for the
// console, or the unit number for a unit that is neither.
std::string unitName(int unit);

// closeUnit - completes the file of unit (its records written) and disconnects it; nothing when
// the unit is not connected. The ends of a run close every unit; tests close units early.
void closeUnit(int unit);

}  // namespace recordio
