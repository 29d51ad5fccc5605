// fuzz/quick_write_fuzz.cpp - the quick write path held to the walker, byte for byte.
// Input: as format_write_fuzz (4 control bytes, the format text on the first line, value bytes
// after it). The statement is performed twice, each time in process on a disk unit whose output
// has begun: once from its format text (the quick path takes what it can, the walker the rest)
// and once from the parsed FormatSpec (the walker alone). The file written, the run-time error
// report and the exit status of the two runs must be the same; any difference aborts.
#include <cstdint>   // uint8_t
#include <cstdlib>   // std::abort
#include <fcntl.h>   // open
#include <fstream>   // std::ifstream
#include <iterator>  // std::istreambuf_iterator
#include <string>    // std::string
#include <unistd.h>  // close, lseek, ftruncate

#include "fuzz/write_statement.h"
#include "fuzz/scratch_file.h"
#include "recordio/format_items.h"
#include "recordio/in_process.h"
#include "recordio/run_end.h"
#include "recordio/units.h"
#include "recordio/write_formatted.h"

namespace {

// The statement of one input, as both runs perform it, and the file they write.
struct Statement : fuzz::WriteStatement {
  std::string path;
};
Statement statement;

constexpr int unit = 17;

// begin - starts the run as a program does (the floating-point trap on), connects the unit and
// writes its first record, so that its output has begun.
void begin(int argc, char** argv) {
  recordio::startRun(argc, argv);
  recordio::openUnit(unit, statement.path, "REPLACE");
  recordio::putRecord(unit, "begun");
}

int quickRun(int argc, char** argv) {
  begin(argc, argv);
  recordio::writeFormatted(unit, std::string_view(statement.text), statement.values,
                           statement.counts);
  return 0;
}

int walkerRun(int argc, char** argv) {
  begin(argc, argv);
  recordio::writeFormatted(unit, statement.spec, statement.values, statement.counts);
  return 0;
}

// The bytes of a run: its status, the file it wrote and its run-time error report.
struct Outcome {
  int status = 0;
  std::string file;
  std::string report;
};

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Outcome perform(recordio::ProgramRun run) {
  static const std::string reportPath = fuzz::scratchFolder() + "/report.txt";
  const int report = ::open(reportPath.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  if (report < 0) std::abort();
  char name[] = "quick";
  char* argv[] = {name, nullptr};
  Outcome outcome;
  outcome.status = recordio::runInProcess(
      run, 1, argv, recordio::ConsoleFiles{fuzz::nullDescriptor(), fuzz::nullDescriptor(), report});
  ::close(report);
  outcome.file = contents(statement.path);
  outcome.report = contents(reportPath);
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::decodeWriteStatement(data, size, statement)) return 0;
  if (statement.path.empty()) statement.path = fuzz::scratchFolder() + "/quick.out";
  const Outcome quick = perform(quickRun);
  const Outcome walker = perform(walkerRun);
  if (quick.status != walker.status || quick.file != walker.file || quick.report != walker.report)
    std::abort();
  return 0;
}
