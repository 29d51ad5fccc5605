// recordio/quick_write.cpp - a write statement on a disk file in one pass over the flat plan.
// The records are built in place, in the room after the unit's kept records (RecordBlock of
// unit_table.h), each followed by CR LF, with the rules of write_formatted.cpp and record.cpp:
// blanks owed by X, T and TR become characters only when a character follows in the same record,
// "/" and the final ) end a record, the final ) with values left goes on at the reversion point,
// the scale factor starts at 0. They join the unit's kept records (keepBuilt, the hand-over of
// every record) only when the whole statement is built, so a refusal leaves nothing behind. Whatever could meet a limit of format_items.h is
// refused and left to the walker, which reports it: a column past maxRecordLength, and more than
// maxStatementItems counted here, where every step taken, every value edited and every record
// ended counts one (never fewer than the walker counts); the room is far smaller than
// maxStatementChars.
#include "recordio/internal/quick_write.h"

#include <algorithm>  // std::min
#include <cstring>    // std::memcpy, std::memset

#include "recordio/internal/edit.h"
#include "recordio/internal/quick_edit.h"
#include "recordio/internal/unit_table.h"

namespace recordio {
namespace {

constexpr int maxOpen = 18;  // open groups: the outermost level and 16 inside

struct QuickWalk {
  const FormatPlan& plan;
  std::span<const Value> values;
  std::span<const int> counts;
  char* record;               // the first character of the record being built
  char* const end;            // the end of the room the statement is built in
  EditedFields& edited;       // the fields of E runs the file kept
  size_t next = 0;            // index of the next value
  int k = 0;                  // the scale factor
  size_t length = 0;          // characters written in the record
  size_t column = 0;          // 0-based column of the next character
  long long items = 0;        // steps, values and records so far
  size_t room = static_cast<size_t>(maxRecordLength);  // columns a field may reach (see startRecord)

  // spend - counts one more; false past maxStatementItems.
  bool spend() { return ++items <= maxStatementItems; }

  // reaches - whether the columns up to column + n (0-based, exclusive) lie in maxRecordLength.
  bool reaches(size_t n) const { return column + n <= static_cast<size_t>(maxRecordLength); }

  // count - a number of the format; false for a run-time count that the walker is to judge.
  bool count(const Count& c, int minimum, int& value) const {
    if (!c.runtime) return value = c.value, true;
    if (static_cast<size_t>(c.value) >= counts.size()) return false;
    value = counts[static_cast<size_t>(c.value)];
    return value >= minimum;
  }

  // startRecord - the columns of the record that begins at record: maxRecordLength, or fewer
  // where the room would not hold them with CR LF.
  void startRecord() {
    const size_t left = static_cast<size_t>(end - record);
    room = left < 2 ? 0 : std::min(static_cast<size_t>(maxRecordLength), left - 2);
  }

  // field - the pending blanks, then room for w characters (w >= 1); false past the room.
  bool field(size_t w, char*& at) {
    if (column + w > room) return false;
    if (column > length) blanks(column - length);
    if (column + w > length) length = column + w;
    at = record + column;
    column += w;
    return true;
  }

  // blanks - n pending blanks after the characters written; a short run as one 16-byte store
  // (what it writes past them lies beyond the record's characters, where the field goes next).
  void blanks(size_t n) {
    static constexpr char sixteen[] = "                ";
    if (n <= 16 && static_cast<size_t>(end - record) - length >= 16) std::memcpy(record + length, sixteen, 16);
    else std::memset(record + length, ' ', n);
  }

  bool endRecord() {
    if (length + 2 > static_cast<size_t>(end - record)) return false;
    record[length] = '\r', record[length + 1] = '\n';
    record += length + 2;
    length = column = 0;
    startRecord();
    return true;
  }

  [[gnu::always_inline]] inline bool edit(const PlanStep& s, const Value& v);
  [[gnu::always_inline]] inline void put(const PlanStep& s, const Value& v, char* at, int w, int d,
                                        int e);
  size_t plainRepeats(const PlanStep& open, const PlanStep& data, int n) const;
  bool exponentRun(const PlanStep& data, size_t skip, size_t count);
  bool repeatField(const PlanStep& open, uint32_t at, int n, bool& ended);
  bool step(const PlanStep& s, bool& ended);
  bool run();
};

// edit - one value into the field of its descriptor.
inline bool QuickWalk::edit(const PlanStep& s, const Value& v) {
  if (v.kind != s.wanted || !s.rule->writes) return false;
  int w = s.n.value, d = s.d.value, e = s.e.value;
  if (s.rule->widthOptional && !s.hasWidth) {
    w = static_cast<int>(v.text.size());
  } else if (!s.constant) {
    if (!count(s.n, 1, w)) return false;
    if (s.rule->digits && !count(s.d, 0, d)) return false;
    if (s.rule->exponent && !count(s.e, 1, e)) return false;
  }
  if (w == 0) return true;  // an empty text without a width: nothing, the blanks stay pending
  char* at = nullptr;
  if (!field(static_cast<size_t>(w), at)) return false;
  put(s, v, at, w, d, e);
  return true;
}

// putField - v (of the kind of s) edited into the w characters at `at` under scale factor k.
[[gnu::always_inline]] inline void putField(const PlanStep& s, const Value& v, char* at, int w, int d,
                                           int e, int k) {
  const std::span<char> span(at, static_cast<size_t>(w));
  switch (s.rule->editor) {
    case FieldEditor::Integer:
      if (!quickInteger(v.integer, d, at, w)) editInteger(v.integer, d, span);
      break;
    case FieldEditor::Exponent:
      if (s.shortExponent && k == 0 ? !quickShortExponent(v.real, d, at, w)
                                    : !quickExponent(v.real, d, e, k, at, w))
        editExponent(v.real, d, e, k, span);
      break;
    case FieldEditor::Fixed:
      if (!quickFixed(v.real, d, k, at, w)) editFixed(v.real, d, k, span);
      break;
    case FieldEditor::Text: editText(v.text, span); break;
  }
}

inline void QuickWalk::put(const PlanStep& s, const Value& v, char* at, int w, int d, int e) {
  putField(s, v, at, w, d, e, k);
}

// plainRepeats - of n repetitions of a one-field group whose descriptor has a width and numbers
// of the text, how many from here meet none of the checks of each: a value is left for every one,
// their items stay within maxStatementItems and their columns within the room.
size_t QuickWalk::plainRepeats(const PlanStep& open, const PlanStep& data, int n) const {
  if (!data.constant || !data.hasWidth || n <= 0) return 0;
  const size_t m = std::min(static_cast<size_t>(n), values.size() - next);
  const size_t width = open.skip + static_cast<size_t>(data.n.value);
  if (m > room || column + m * width > room) return 0;  // (m > room: no overflow of m * width)
  if (items + 3 * static_cast<long long>(m) > maxStatementItems) return 0;
  return m;
}

// exponentRun - count values, each after skip <= 8 blanks, in fields of the quickShortExponent
// kind of data, at the record's end (column >= length) and within the room, as plainRepeats
// found; the blanks owed before the first (count >= 1) are written first.
bool QuickWalk::exponentRun(const PlanStep& data, size_t skip, size_t count) {
  if (column > length) blanks(column - length);
  char* const after = quickExponentRun(edited, values.subspan(next, count), skip, data.d.value,
                                       data.n.value, record + column);
  if (after == nullptr) return false;
  next += count;
  column = length = static_cast<size_t>(after - record);
  return true;
}

// repeatField - the group of one field that opens at step `at` (nX then a data descriptor, or the
// descriptor alone), n times; each time counts three, as the walker counts the repetition, the X
// and the descriptor. ended when no value is left for the descriptor.
bool QuickWalk::repeatField(const PlanStep& open, uint32_t at, int n, bool& ended) {
  const PlanStep& data = plan.steps[at + (open.skip > 0 ? 2 : 1)];
  const size_t plain = plainRepeats(open, data, n);
  const int w = data.n.value;
  if (plain > 0 && data.shortExponent && k == 0 && open.skip <= 8 && column >= length) {
    if (!exponentRun(data, open.skip, plain)) return false;
  } else {
    for (size_t r = 0; r < plain; ++r) {  // the checks of each met at once for all of them
      const Value& v = values[next++];
      if (v.kind != data.wanted) return false;
      column += open.skip;
      char* field = nullptr;
      (void)this->field(static_cast<size_t>(w), field);
      put(data, v, field, w, data.d.value, data.e.value);
    }
  }
  items += 3 * static_cast<long long>(plain);
  for (int r = static_cast<int>(plain); r < n; ++r) {
    items += 3;
    if (items > maxStatementItems) return false;
    if (open.skip > 0) {
      if (!reaches(open.skip)) return false;
      column += open.skip;
    }
    if (next == values.size()) return ended = true, true;
    if (!edit(data, values[next++])) return false;
  }
  return true;
}

// step - performs a step that is neither a group bracket nor the end; ended when no value is
// left for a descriptor or a colon.
bool QuickWalk::step(const PlanStep& s, bool& ended) {
  int n = 1;
  char* at = nullptr;
  switch (s.kind) {
    case StepKind::Literal:
      if (s.length == 0) return true;
      if (!field(s.length, at)) return false;
      std::memcpy(at, plan.literals.data() + s.offset, s.length);
      return true;
    case StepKind::SkipRight:
      if (!count(s.n, 1, n) || !reaches(static_cast<size_t>(n))) return false;
      column += static_cast<size_t>(n);
      return true;
    case StepKind::SkipLeft:
      if (!count(s.n, 1, n)) return false;
      column = static_cast<size_t>(n) > column ? 0 : column - static_cast<size_t>(n);
      return true;
    case StepKind::Column:
      if (!count(s.n, 1, n) || n > maxRecordLength) return false;
      column = static_cast<size_t>(n - 1);
      return true;
    case StepKind::Scale: k = s.scale; return true;
    case StepKind::Colon: ended = next == values.size(); return true;
    case StepKind::Slash:
      if (!count(s.repeat, 1, n)) return false;
      for (int i = 0; i < n; ++i)
        if (!spend() || !endRecord()) return false;
      return true;
    case StepKind::Data:
      if (!count(s.repeat, 1, n)) return false;
      for (int i = 0; i < n; ++i) {
        if (next == values.size()) return ended = true, true;
        if (!spend() || !edit(s, values[next++])) return false;
      }
      return true;
    default: return false;
  }
}

// run - the whole statement; false when the walker of write_formatted.cpp is to perform it.
bool QuickWalk::run() {
  struct Open { uint32_t at; int left; } open[maxOpen];  // the groups being repeated
  int depth = 0;
  uint32_t i = 0;
  size_t before = 0;     // the next value when the walk last went back to the reversion point
  bool reverted = false;
  bool ended = false;
  while (spend()) {
    const PlanStep& s = plan.steps[i];
    if (s.kind == StepKind::Open) {
      int n = 1;
      if (depth == maxOpen || !count(s.repeat, 1, n)) return false;
      if (s.oneField) {
        if (!repeatField(s, i, n, ended)) return false;
        if (ended) return endRecord();
        i = s.link + 1;
        continue;
      }
      open[depth++] = {i, n};
    } else if (s.kind == StepKind::Close) {
      if (--open[depth - 1].left > 0) {
        i = open[depth - 1].at + 1;
        continue;
      }
      --depth;
    } else if (s.kind == StepKind::End) {
      if (next == values.size()) return endRecord();  // the last record, even when empty
      if (reverted && next == before) return false;   // no data descriptor for the values left
      reverted = true, before = next;
      if (!endRecord()) return false;
      i = plan.reversion;
      continue;
    } else if (!step(s, ended)) {
      return false;
    } else if (ended) {
      return endRecord();
    }
    ++i;
  }
  return false;
}

// oneField - "(Iw)", "(Ew.d)" and the like with its one value: the field and the record end at
// `at`; the count of characters written, or 0 when the walker is to perform the statement.
size_t oneField(const PlanStep& s, const Value& v, char* at) {
  if (v.kind != s.wanted || !s.rule->writes) return 0;
  const size_t w = s.rule->widthOptional && !s.hasWidth ? v.text.size()
                                                        : static_cast<size_t>(s.n.value);
  if (w > static_cast<size_t>(maxRecordLength)) return 0;
  if (w > 0) putField(s, v, at, static_cast<int>(w), s.d.value, s.e.value, 0);
  at[w] = '\r', at[w + 1] = '\n';
  return w + 2;
}

// exponentRows - a format of rowFields (see FormatPlan) with at least one value: records of
// rowFields fields and a last one of the fields left, each field after its blanks, each record
// ended, from `at`; the count of characters written, or 0 when the walker is to perform the
// statement. The walk does the same: the final ) with values left ends the record and goes back
// to the group, the only item and so the reversion point, and the blanks owed after the last
// field of a record print nowhere. Within the room the items stay far below maxStatementItems.
size_t exponentRows(EditedFields& edited, const FormatPlan& plan, std::span<const Value> values,
                    char* at) {
  const PlanStep& open = plan.steps[0];
  const PlanStep& data = plan.steps[open.link - 1];
  const size_t row = static_cast<size_t>(plan.rowFields);
  const size_t width = open.skip + static_cast<size_t>(data.n.value);
  const size_t records = (values.size() + row - 1) / row;
  if (std::min(row, values.size()) * width > static_cast<size_t>(maxRecordLength) ||
      values.size() * width + 2 * records > quickRoom)
    return 0;
  char* p = at;
  for (size_t first = 0; first < values.size(); first += row) {
    const std::span<const Value> fields = values.subspan(first, std::min(row, values.size() - first));
    p = quickExponentRun(edited, fields, open.skip, data.d.value, data.n.value, p);
    if (p == nullptr) return 0;
    p[0] = '\r', p[1] = '\n';
    p += 2;
  }
  return static_cast<size_t>(p - at);
}

}  // namespace

bool writeQuickly(int unit, const FormatPlan& plan, std::span<const Value> values,
                  std::span<const int> counts) {
  Connection* c = findConnection(unit);
  if (c == nullptr || !c->written) return false;
  char* const start = c->output.end();  // quickRoom bytes past the kept records
  size_t written = 0;
  if (plan.oneValue && values.size() == 1) {
    written = oneField(plan.steps[0], values[0], start);
  } else if (plan.rowFields > 0 && !values.empty()) {
    written = exponentRows(*c->edited, plan, values, start);
  } else if (counts.size() >= static_cast<size_t>(plan.carets)) {
    QuickWalk walk{plan, values, counts, start, start + quickRoom, *c->edited};
    if (walk.run()) written = static_cast<size_t>(walk.record - start);
  }
  if (written == 0) return false;  // (every record ends with CR LF)
  keepBuilt(*c, written);
  return true;
}

}  // namespace recordio
