// recordio/recordio.h - everything a program needs of the record layer, in one include.
#pragma once
#include "recordio/command_line.h"
#include "recordio/held_traps.h"
#include "recordio/in_process.h"
#include "recordio/read_formatted.h"
#include "recordio/read_list.h"
#include "recordio/run_end.h"
#include "recordio/statement_list.h"
#include "recordio/units.h"
#include "recordio/value.h"
#include "recordio/write_formatted.h"
#include "recordio/write_list.h"
