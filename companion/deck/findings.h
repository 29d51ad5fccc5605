// companion/deck/findings.h - what check reports: one finding per mistake, with its deck line and a
// one-line fix. Notes (what generation will do, what renumbering would gain) inform only;
// warnings and errors make check exit with status 2.
#pragma once
#include <ostream>  // std::ostream
#include <string>   // std::string
#include <vector>   // std::vector

namespace femtool {

enum class Severity { Note, Warning, Error };

struct Finding {
  int line = 0;          // deck line, 0 when the finding belongs to no single line
  Severity severity = Severity::Error;
  std::string rule;      // short stable name, for tools: "leftover-values", "clockwise", ...
  std::string message;
  std::string fix;
  int first = 0, last = 0;  // a "generated" note: the numbers it covers
};

using Findings = std::vector<Finding>;

inline void addFinding(Findings& out, int line, Severity severity, std::string rule,
                       std::string message, std::string fix) {
  out.push_back({line, severity, std::move(rule), std::move(message), std::move(fix), 0, 0});
}

// countsAgainst - the number of warnings and errors: the findings that fail a check.
int countFailing(const Findings& findings);

// writeFindingsText - "deck:line: severity: message [rule]" then "    fix: ..." per finding, and
// the count line ("deck: 1 finding, 2 notes"); quiet leaves the notes out of both.
void writeFindingsText(const Findings& findings, const std::string& deck, std::ostream& out,
                       bool quiet = false);

// writeFindingsJson - {"deck":..., "program":..., "findings":[{line,severity,rule,message,fix}]};
// quiet leaves the notes out.
void writeFindingsJson(const Findings& findings, const std::string& deck,
                       const std::string& program, std::ostream& out, bool quiet = false);

// collapseGenerated - the "generated" notes from index from on merged into the first of them,
// their numbers as ranges ("nodes 3-41, 43 and 45-50 will be generated").
void collapseGenerated(Findings& findings, size_t from);

}  // namespace femtool
