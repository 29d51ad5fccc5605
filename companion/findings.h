// companion/findings.h - what check reports: one finding per mistake, with its deck line and a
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
};

using Findings = std::vector<Finding>;

inline void addFinding(Findings& out, int line, Severity severity, std::string rule,
                       std::string message, std::string fix) {
  out.push_back({line, severity, std::move(rule), std::move(message), std::move(fix)});
}

// countsAgainst - the number of warnings and errors: the findings that fail a check.
int countFailing(const Findings& findings);

// writeFindingsText - "deck:line: severity: message [rule]" then "    fix: ..." per finding.
void writeFindingsText(const Findings& findings, const std::string& deck, std::ostream& out);

// writeFindingsJson - {"deck":..., "program":..., "findings":[{line,severity,rule,message,fix}]}.
void writeFindingsJson(const Findings& findings, const std::string& deck,
                       const std::string& program, std::ostream& out);

}  // namespace femtool
