// tests/recordio/record_driver.cpp - a test-only program that performs a script of record-layer
// statements, so that end-to-end cases can run the layer as a real process.
// Usage: record_driver SCRIPT [ARGUMENTS...]; the arguments after the script are the command line
// that console reads and the blank-name rule take their answers from. In the script, '~' stands
// for one blank.
//   open U NAME STATUS          openmany FIRST COUNT PREFIX STATUS (units FIRST.., files PREFIXn)
//   put U RECORD                (the rest of the line after one blank, as it stands)
//   list U i:N t:TEXT ...       writeList
//   readlist U i r tL ...       readList into fresh targets (-99, -99.0, L dots)
//   readfmt U i tL ... | FORMAT readFormatted into fresh targets
//   write U i:N r:X t:TEXT ... | FORMAT   writeFormatted
//   get U                       getRecord
//   show U                      puts what the last readlist/get/div gave as a record on U
//   div A B                     the 32-bit real division A / B
//   left                        shows whether a command-line argument is left (left=1 or left=0)
//   info USAGE VERSION          answerInfoOption with USAGE and VERSION, each followed by a line
//                               end; when it answers, the run ends there with status 0
//   stop | end | error N none|read|write|open NAME
#include <charconv>  // std::to_chars
#include <fstream>   // std::ifstream
#include <sstream>   // std::istringstream
#include <string>
#include <vector>

#include "recordio/recordio.h"

using namespace recordio;

namespace {

std::string blanks(std::string text) {
  for (char& ch : text)
    if (ch == '~') ch = ' ';
  return text;
}

// The targets of the last readlist and the results of get and div, shown by "show".
struct Results {
  std::vector<char> kinds;
  std::vector<int32_t> integers;
  std::vector<float> reals;
  std::vector<std::string> texts;
  std::string shown;
};

std::string realText(float value) {
  char digits[32];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// readCommand - readList, or readFormatted with the format, into fresh targets of the specs.
void readCommand(int unit, const std::vector<std::string>& specs, bool formatted,
                 const std::string& format, Results& results) {
  results.integers.assign(specs.size(), -99);
  results.reals.assign(specs.size(), -99.0f);
  results.texts.assign(specs.size(), std::string());
  std::vector<Target> targets;
  for (size_t k = 0; k < specs.size(); ++k) {
    if (specs[k][0] == 'i') targets.emplace_back(&results.integers[k]);
    else if (specs[k][0] == 'r') targets.emplace_back(&results.reals[k]);
    else {
      results.texts[k].assign(static_cast<size_t>(std::stoi(specs[k].substr(1))), '.');
      targets.emplace_back(std::span<char>(results.texts[k].data(), results.texts[k].size()));
    }
  }
  if (!formatted) readList(unit, std::span<const Target>(targets));
  else readFormatted(unit, format, std::span<const Target>(targets));
  results.shown.clear();
  for (size_t k = 0; k < specs.size(); ++k) {
    if (specs[k][0] == 'i') results.shown += " i=" + std::to_string(results.integers[k]);
    else if (specs[k][0] == 'r') results.shown += " r=" + realText(results.reals[k]);
    else results.shown += " t=[" + results.texts[k] + "]";
  }
}

// splitFormat - the words before " | " and the format text after it.
std::vector<std::string> splitFormat(const std::string& line, std::string& format) {
  size_t bar = line.find(" | ");
  format = bar == std::string::npos ? std::string() : line.substr(bar + 3);
  std::istringstream words(line.substr(0, bar));
  std::vector<std::string> list;
  for (std::string word; words >> word;) list.push_back(blanks(word));
  list.erase(list.begin(), list.begin() + 2);  // the command and the unit
  return list;
}

// valuesOf - the values of items i:N, r:X and t:TEXT; texts point into items.
std::vector<Value> valuesOf(const std::vector<std::string>& items) {
  std::vector<Value> values;
  for (const std::string& item : items) {
    if (item[0] == 'i') values.emplace_back(static_cast<int32_t>(std::stol(item.substr(2))));
    else if (item[0] == 'r') values.emplace_back(std::stof(item.substr(2)));
    else values.emplace_back(std::string_view(item).substr(2));
  }
  return values;
}

StatementKind kindOf(const std::string& word) {
  if (word == "read") return StatementKind::Read;
  if (word == "write") return StatementKind::Write;
  if (word == "open") return StatementKind::Open;
  return StatementKind::None;
}

// The command line as startRun saw it, for "info".
int commandCount = 0;
char** commandWords = nullptr;

// perform - one script line; false at "end" (or when "info" answered).
bool perform(const std::string& line, Results& results) {
  std::istringstream words(line);
  std::string command;
  int unit = 0;
  words >> command;
  if (command.empty() || command[0] == '#') return true;
  if (command == "stop") stopRun();
  if (command == "end") return false;
  if (command == "left") {
    results.shown = commandArgumentLeft() ? " left=1" : " left=0";
    return true;
  }
  if (command == "info") {
    std::string usage, version;
    words >> usage >> version;
    return !answerInfoOption(commandCount, commandWords, blanks(usage) + "\n", blanks(version) + "\n");
  }
  if (command == "div") {
    volatile float a = 0.0f, b = 0.0f;  // volatile: the division happens at run time
    float x, y;
    words >> x >> y;
    a = x;
    b = y;
    results.shown = " q=" + realText(a / b);
    return true;
  }
  if (command == "error") {
    int number;
    std::string kind, name;
    words >> number >> kind >> name;
    reportRuntimeError(number, kindOf(kind), blanks(name));
  }
  words >> unit;
  if (command == "open") {
    std::string name, status;
    words >> name >> status;
    openUnit(unit, blanks(name), blanks(status));
  } else if (command == "openmany") {
    int count;
    std::string prefix, status;
    words >> count >> prefix >> status;
    for (int k = 0; k < count; ++k) openUnit(unit + k, prefix + std::to_string(k + 1), status);
  } else if (command == "put") {
    size_t start = line.find(' ', line.find_first_not_of(' ', 4));
    putRecord(unit, start == std::string::npos ? std::string() : line.substr(start + 1));
  } else if (command == "list" || command == "write") {
    std::string format;
    std::vector<std::string> items = splitFormat(line, format);
    std::vector<Value> values = valuesOf(items);
    if (command == "list") writeList(unit, std::span<const Value>(values));
    else writeFormatted(unit, format, std::span<const Value>(values));
  } else if (command == "readlist" || command == "readfmt") {
    std::string format;
    std::vector<std::string> specs = splitFormat(line, format);
    readCommand(unit, specs, command == "readfmt", format, results);
  } else if (command == "get") {
    std::string record;
    results.shown = getRecord(unit, record) ? " [" + record + "]" : " <end>";
  } else if (command == "show") {
    putRecord(unit, results.shown);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::ifstream script(argv[1]);
  commandCount = argc - 1;
  commandWords = argv + 1;
  startRun(commandCount, commandWords);
  Results results;
  for (std::string line; std::getline(script, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!perform(line, results)) break;
  }
  return endRun();
}
