// companion/exit_status.cpp - the one status of the subcommand that ran.
#include "companion/exit_status.h"

namespace femtool {

namespace {
int status = 0;
}  // namespace

void setCommandStatus(int value) { status = value; }
int commandStatus() { return status; }

}  // namespace femtool
