// recordio/internal/format_plan.h - a parsed format laid out flat for the quick write path.
// compilePlan turns the nested items of a FormatSpec into one array of steps, each group an Open
// step and a Close step that know each other, so one loop with a small stack walks the format.
// A plan holds no output state; findCachedFormat keeps the parsed FormatSpec and its plan of
// every text.
#pragma once
#include <cstdint>      // uint8_t, uint32_t
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "recordio/format_items.h"
#include "recordio/value.h"

namespace recordio {

enum class StepKind : uint8_t {
  Literal,    // literal text: offset and length in FormatPlan::literals
  SkipRight,  // nX, TRn
  SkipLeft,   // TLn
  Column,     // Tn
  Slash,      // r/
  Scale,      // kP
  Colon,      // :
  Data,       // rIw.m, rEw.dEe, rFw.d, rAw, rA
  Open,       // r( : link is the index of its Close step
  Close,      // ) of a group: link is the index of its Open step
  End,        // the final ) of the format
};

struct PlanStep {
  StepKind kind = StepKind::End;
  char descriptor = 0;    // Data: the letter of its rule ('I', 'E', 'F' or 'A')
  const DescriptorRule* rule = nullptr;  // Data: what the letter takes
  bool hasWidth = true;   // Data: false for A without a width
  bool constant = false;  // Data: w, d and e are numbers of the text that pass their checks
  bool shortExponent = false;  // Data: a constant Ew.d that quickShortExponent edits
  ValueKind wanted = ValueKind::Real;  // Data: the kind of value the descriptor edits
  Count repeat;           // Data, Slash, Open
  Count n;                // SkipRight, SkipLeft, Column; Data: the width w
  Count d;                // Data: digits after the point, or the minimum digits of I
  Count e;                // Data: exponent digits of E
  int scale = 0;          // Scale: k
  uint32_t offset = 0;    // Literal
  uint32_t length = 0;    // Literal
  uint32_t link = 0;      // Open, Close
  bool oneField = false;  // Open: the group holds one data descriptor of repeat 1, after skip
  uint32_t skip = 0;      //       blanks (a constant nX or TRn before it), and nothing else
};

struct FormatPlan {
  std::vector<PlanStep> steps;  // the items in order, the End step last
  std::string literals;         // the characters of every literal, one after another
  uint32_t reversion = 0;       // the step the walk goes on at after the final ) (an Open or 0)
  int carets = 0;               // run-time counts the format takes
  bool oneValue = false;        // the format is one data descriptor of repeat 1 whose w, d and e
                                // are numbers of the text ("(I5)"), the End step after it
  int rowFields = 0;            // the format is one group of this constant repeat holding one
                                // field of quickShortExponent, after up to 8 blanks or alone, as
                                // "(8(2X,E10.4))": rows of that many fields; 0 for any other
};

// compilePlan - the flat plan of spec.
FormatPlan compilePlan(const FormatSpec& spec);

// A format text as the cache keeps it: the parsed items and their plan.
struct CachedFormat {
  FormatSpec spec;
  FormatPlan plan;
};

// findCachedFormat - as findFormat, with the plan; nullptr with status set for a malformed text.
const CachedFormat* findCachedFormat(std::string_view text, FormatStatus& status);

// findPlacedFormat - the kept format of text when it was last found where text lies (its address
// and length) and the characters there are still those of the kept text; nullptr otherwise.
const CachedFormat* findPlacedFormat(std::string_view text);

}  // namespace recordio
