// companion/deck/findings.cpp - the text and JSON forms of the findings of check.
#include "companion/deck/findings.h"

#include <algorithm>  // std::min, std::stable_sort
#include <utility>    // std::move, std::pair
#include <vector>     // std::vector

namespace femtool {

namespace {

// Turns a list of findings into a text report or a JSON object, and merges runs of "generated"
// notes into one. Both writers work on a copy sorted by deck line, can leave out the notes, and
// take their failing count from the whole list, so quiet never changes that number. Merging edits
// the caller's list in place and goes by the rule name "generated", the first word of the message
// and the first and last fields.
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

std::string plural(size_t n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// rangeText - "3-41", or "3" for one number.
std::string rangeText(int first, int last) {
  return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

// rangeList - "2, 4-5 and 9", or past eight ranges the first eight, the last and the count:
// "7-9, ..., 197-199 (117 nodes in 39 gaps)".
std::string rangeList(const std::vector<std::pair<int, int>>& ranges, const std::string& kind) {
  constexpr size_t kShown = 8;
  int count = 0;
  std::string list;
  for (size_t k = 0; k < ranges.size(); ++k) {
    // Counted before the skip below, so the total covers the ranges that are not shown too.
    count += ranges[k].second - ranges[k].first + 1;
    if (k >= kShown) continue;
    // " and " can only come up in a list of at most eight ranges, since a longer one never reaches
    // its last range here.
    list += k == 0 ? "" : k + 1 == ranges.size() ? " and " : ", ";
    list += rangeText(ranges[k].first, ranges[k].second);
  }
  if (ranges.size() <= kShown) return list;
  return list + ", ... " + rangeText(ranges.back().first, ranges.back().second) + " (" +
         plural(static_cast<size_t>(count), kind.c_str()) + " in " + std::to_string(ranges.size()) + " gaps)";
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

void writeFindingsText(const Findings& findings, const std::string& deck, std::ostream& out,
                       bool quiet) {
  for (const Finding& f : byLine(findings)) {
    if (quiet && f.severity == Severity::Note) continue;
    out << deck << ':';
    if (f.line > 0) out << f.line << ':';
    out << ' ' << severityName(f.severity) << ": " << f.message << " [" << f.rule << "]\n";
    if (!f.fix.empty()) out << "    fix: " << f.fix << '\n';
  }
  int failing = countFailing(findings);
  // Cannot wrap below zero, as each finding adds at most one to failing.
  size_t notes = findings.size() - static_cast<size_t>(failing);
  out << deck << ": " << plural(static_cast<size_t>(failing), "finding");
  if (notes > 0 && !quiet) out << ", " << plural(notes, "note");
  out << '\n';
}

void writeFindingsJson(const Findings& findings, const std::string& deck,
                       const std::string& program, std::ostream& out, bool quiet) {
  out << "{\"deck\": " << jsonString(deck) << ", \"program\": " << jsonString(program)
      << ", \"failing\": " << countFailing(findings) << ", \"findings\": [";
  bool first = true;
  for (const Finding& f : byLine(findings)) {
    if (quiet && f.severity == Severity::Note) continue;
    out << (first ? "\n  " : ",\n  ") << "{\"line\": " << f.line
        << ", \"severity\": " << jsonString(severityName(f.severity))
        << ", \"rule\": " << jsonString(f.rule) << ", \"message\": " << jsonString(f.message)
        << ", \"fix\": " << jsonString(f.fix) << "}";
    // Set only after a finding is written, so a skipped note leaves no stray comma.
    first = false;
  }
  out << (first ? "]}\n" : "\n]}\n");
}

void collapseGenerated(Findings& findings, size_t from) {
  Finding* head = nullptr;
  std::vector<std::pair<int, int>> ranges;
  // A from past the end keeps the whole list and merges nothing.
  Findings kept(findings.begin(), findings.begin() + static_cast<long>(std::min(from, findings.size())));
  kept.reserve(findings.size());
  for (size_t k = from; k < findings.size(); ++k) {
    const Finding& f = findings[k];
    if (f.rule == "generated") ranges.push_back({f.first, f.last});
    // The range is already recorded above, so dropping the note loses no numbers. Other findings
    // in between keep their places.
    if (f.rule == "generated" && head != nullptr) continue;
    kept.push_back(f);
    if (f.rule == "generated") head = &kept.back();  // reserved above: no reallocation moves it
  }
  // A lone note keeps its own message.
  if (head != nullptr && ranges.size() > 1) {
    std::string kind = head->message.substr(0, head->message.find(' '));
    // rangeList wants the singular, as plural adds the "s" itself. Notes for 2-4 and 6, the first
    // starting "nodes", give "nodes 2-4 and 6 will be generated".
    if (kind.back() == 's') kind.pop_back();
    head->message = kind + "s " + rangeList(ranges, kind) + " will be generated";
    // The merged note spans from the first range to the last, here 2 to 6, including numbers
    // between the ranges that are not generated.
    head->first = ranges.front().first;
    head->last = ranges.back().second;
  }
  findings = std::move(kept);
}

}  // namespace femtool
