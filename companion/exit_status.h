// companion/exit_status.h - the exit status a subcommand leaves for main: a subcommand's
// callback cannot return one through CLI11, so it sets it here.
#pragma once

namespace femtool {

void setCommandStatus(int status);
int commandStatus();

}  // namespace femtool
