// companion/findings.cpp - the text and JSON forms of the findings of check.
#include "companion/findings.h"

#include <algorithm>  // std::stable_sort

namespace femtool {

namespace {

// Turns a list of findings into readable lines or one JSON object. Both writers go through a copy
// sorted by deck line, so the caller's list keeps its order, and both take their failing count
// from the same function, so text and JSON agree.
const char* severityName(Severity s) {
  switch (s) {
    case Severity::Note: return "note";
    case Severity::Warning: return "warning";
    case Severity::Error: return "error";
  }
  return "";
}

// jsonString - text as a JSON string literal.
std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          const char* hex = "0123456789abcdef";
          out += "\\u00";
          out += hex[(c >> 4) & 15];
          out += hex[c & 15];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

Findings byLine(const Findings& findings) {
  Findings sorted = findings;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  return sorted;
}

}  // namespace

int countFailing(const Findings& findings) {
  int n = 0;
  for (const Finding& f : findings) n += f.severity != Severity::Note;
  return n;
}

void writeFindingsText(const Findings& findings, const std::string& deck, std::ostream& out) {
  for (const Finding& f : byLine(findings)) {
    out << deck << ':';
    if (f.line > 0) out << f.line << ':';
    out << ' ' << severityName(f.severity) << ": " << f.message << " [" << f.rule << "]\n";
    if (!f.fix.empty()) out << "    fix: " << f.fix << '\n';
  }
  int failing = countFailing(findings);
  out << deck << ": " << failing << (failing == 1 ? " finding" : " findings");
  // Whatever does not fail is a note: five findings with three failing end in "3 findings, 2
  // notes".
  if (findings.size() > static_cast<size_t>(failing))
    out << ", " << findings.size() - failing << " notes";
  out << '\n';
}

void writeFindingsJson(const Findings& findings, const std::string& deck,
                       const std::string& program, std::ostream& out) {
  out << "{\"deck\": " << jsonString(deck) << ", \"program\": " << jsonString(program)
      << ", \"failing\": " << countFailing(findings) << ", \"findings\": [";
  bool first = true;
  for (const Finding& f : byLine(findings)) {
    out << (first ? "\n  " : ",\n  ") << "{\"line\": " << f.line
        << ", \"severity\": " << jsonString(severityName(f.severity))
        << ", \"rule\": " << jsonString(f.rule) << ", \"message\": " << jsonString(f.message)
        << ", \"fix\": " << jsonString(f.fix) << "}";
    first = false;
  }
  // With no findings the bracket closes directly, giving an empty array.
  out << (first ? "]}\n" : "\n]}\n");
}

}  // namespace femtool
