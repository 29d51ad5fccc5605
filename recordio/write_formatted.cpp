// recordio/write_formatted.cpp - one format-directed write statement.
// formatRecords walks the parsed format against the values (one switch on the item kind) and
// builds the statement's records; writeFormatted hands them to the unit. Error numbers:
// 6201 for a malformed format text or a run-time count it cannot take, 6202 for a value that
// meets a descriptor of the wrong kind (an integer at E, a text at I, ...). The limits of
// format_items.h hold here: a column past maxRecordLength, more than maxStatementItems items
// performed or more than maxStatementChars characters of records end the statement with 6201.
#include "recordio/write_formatted.h"

#include "recordio/internal/edit.h"
#include "recordio/internal/error_numbers.h"
#include "recordio/internal/quick_write.h"
#include "recordio/internal/statement_scratch.h"
#include "recordio/run_end.h"
#include "recordio/units.h"

namespace recordio {
namespace {

// Go: walk on; End: no value is left for a descriptor or a colon; Fail: status says why.
enum class Flow { Go, End, Fail };

const char* kindName(ValueKind kind) {
  return kind == ValueKind::Integer ? "an integer" : kind == ValueKind::Real ? "a real" : "a text";
}

struct Walker {
  std::span<const Value> values;
  std::span<const int> counts;
  RecordList& records;
  size_t next = 0;  // index of the next value
  Record& record;   // the record being built
  int k = 0;        // the scale factor, 0 at the start of every statement
  WriteStatus status;
  long long items = 0;  // items performed so far, each repetition counted

  Flow fail(int number, std::string message) {
    status = {number, std::move(message)};
    return Flow::Fail;
  }

  // endRecord - hands the record to the list; false (status set) past maxStatementChars.
  bool endRecord() {
    if (records.text.size() + record.text().size() > maxStatementChars) {
      fail(errFormat, "records of the statement longer than " +
                          std::to_string(maxStatementChars) + " characters");
      return false;
    }
    records.add(record.text());
    record.clear();
    return true;
  }

  // spend - counts one item performed; false (status set) past maxStatementItems.
  bool spend() {
    if (++items <= maxStatementItems) return true;
    fail(errFormat, "statement performs more than " + std::to_string(maxStatementItems) + " items");
    return false;
  }

  // reaches - whether column (1-based) lies within maxRecordLength; status set when not.
  bool reaches(long long column) {
    if (column <= maxRecordLength) return true;
    fail(errFormat, "record longer than " + std::to_string(maxRecordLength) + " characters");
    return false;
  }

  // count - the value of a number of the format, or of the run-time count its caret takes.
  bool count(const Count& c, int minimum, int& value) {
    if (c.runtime) {
      if (static_cast<size_t>(c.value) >= counts.size()) {
        fail(errFormat, "run-time count " + std::to_string(c.value + 1) + " not given");
        return false;
      }
      value = counts[static_cast<size_t>(c.value)];
    } else {
      value = c.value;
    }
    if (value >= minimum) return true;
    fail(errFormat, "count " + std::to_string(value) + " below " + std::to_string(minimum));
    return false;
  }

  Flow edit(const FormatItem& item, const Value& v);
  Flow walkItem(const FormatItem& item);
  Flow walkItems(const std::vector<FormatItem>& items, size_t first);
};

// edit - one value into the field of its descriptor.
Flow Walker::edit(const FormatItem& item, const Value& v) {
  const DescriptorRule& rule = *item.rule;
  if (!rule.writes) return fail(errFormat, std::string("descriptor ") + item.descriptor +
                                               " in a write statement");
  if (v.kind != rule.value) {
    return fail(errValueKind, std::string(kindName(v.kind)) + " value meets the descriptor " +
                                  item.descriptor);
  }
  int w = 0, d = 0, e = 0;
  if (rule.widthOptional && !item.hasWidth) {
    w = static_cast<int>(v.text.size());
  } else if (!count(item.w, 1, w)) {
    return Flow::Fail;
  }
  if (rule.digits && !count(item.d, 0, d)) return Flow::Fail;
  if (rule.exponent && !count(item.e, 1, e)) return Flow::Fail;
  if (!reaches(static_cast<long long>(record.column()) + w)) return Flow::Fail;
  const std::span<char> field = record.field(static_cast<size_t>(w));
  switch (rule.editor) {
    case FieldEditor::Integer: editInteger(v.integer, d, field); break;
    case FieldEditor::Exponent: editExponent(v.real, d, e, k, field); break;
    case FieldEditor::Fixed: editFixed(v.real, d, k, field); break;
    case FieldEditor::Text: editText(v.text, field); break;
  }
  return Flow::Go;
}

// walkItem - performs one item of the format (a group with all its repetitions).
Flow Walker::walkItem(const FormatItem& item) {
  int n = 1;
  const long long column = static_cast<long long>(record.column());
  if (!spend()) return Flow::Fail;
  switch (item.kind) {
    case ItemKind::Literal:
      if (!reaches(column + static_cast<long long>(item.literal.size()))) return Flow::Fail;
      record.put(item.literal);
      return Flow::Go;
    case ItemKind::SkipRight:
      if (!count(item.n, 1, n) || !reaches(column + n)) return Flow::Fail;
      record.moveRight(n);
      return Flow::Go;
    case ItemKind::SkipLeft:
      if (!count(item.n, 1, n)) return Flow::Fail;
      record.moveLeft(n);
      return Flow::Go;
    case ItemKind::Column:
      if (!count(item.n, 1, n) || !reaches(n)) return Flow::Fail;
      record.moveTo(n);
      return Flow::Go;
    case ItemKind::Scale: k = item.scale; return Flow::Go;
    case ItemKind::Colon: return next < values.size() ? Flow::Go : Flow::End;
    case ItemKind::Slash:
      if (!count(item.repeat, 1, n)) return Flow::Fail;
      for (int i = 0; i < n; ++i) {
        if ((i > 0 && !spend()) || !endRecord()) return Flow::Fail;
      }
      return Flow::Go;
    case ItemKind::Data:
      if (!count(item.repeat, 1, n)) return Flow::Fail;
      for (int i = 0; i < n; ++i) {
        if (next == values.size()) return Flow::End;
        if ((i > 0 && !spend()) || edit(item, values[next++]) == Flow::Fail) return Flow::Fail;
      }
      return Flow::Go;
    case ItemKind::Group:
      if (!count(item.repeat, 1, n)) return Flow::Fail;
      for (int i = 0; i < n; ++i) {
        if (i > 0 && !spend()) return Flow::Fail;
        if (const Flow flow = walkItems(item.items, 0); flow != Flow::Go) return flow;
      }
      return Flow::Go;
  }
  return Flow::Go;
}

Flow Walker::walkItems(const std::vector<FormatItem>& items, size_t first) {
  for (size_t i = first; i < items.size(); ++i) {
    if (const Flow flow = walkItem(items[i]); flow != Flow::Go) return flow;
  }
  return Flow::Go;
}

}  // namespace

WriteStatus formatRecords(const FormatSpec& spec, std::span<const Value> values,
                          std::span<const int> counts, RecordList& records) {
  Record& record = statementScratch().record;
  record.clear();
  Walker walker{values, counts, records, 0, record, 0, {}};
  if (counts.size() < static_cast<size_t>(spec.carets)) {
    return {errFormat, "the format takes " + std::to_string(spec.carets) + " run-time counts"};
  }
  const size_t reversion = spec.reversion < 0 ? 0 : static_cast<size_t>(spec.reversion);
  Flow flow = walker.walkItems(spec.items, 0);
  // The final ")" with values left: a new record, on from the reversion point.
  while (flow == Flow::Go && walker.next < values.size()) {
    const size_t before = walker.next;
    if (!walker.endRecord()) break;
    flow = walker.walkItems(spec.items, reversion);
    if (flow == Flow::Go && walker.next == before) {
      walker.fail(errFormat, "no data descriptor for the values left");
      flow = Flow::Fail;
    }
  }
  // The last record is written even when it is empty.
  if (walker.status.error == 0) walker.endRecord();
  return walker.status;
}

void writeFormatted(int unit, const FormatSpec& spec, std::span<const Value> values,
                    std::span<const int> counts) {
  RecordList& records = statementScratch().records;
  records.clear();
  const WriteStatus status = formatRecords(spec, values, counts, records);
  for (size_t i = 0; i < records.size(); ++i) putRecord(unit, records[i]);
  if (status.error != 0)
    reportRuntimeError(status.error, StatementKind::Write, unitName(unit), status.message);
}

namespace {

// parsedFormat - the kept format of a text not found where it lies: parsed at its first use; a
// malformed text ends the run with the run-time error report.
const CachedFormat* parsedFormat(int unit, std::string_view format) {
  FormatStatus status;
  const CachedFormat* cached = findCachedFormat(format, status);
  if (cached == nullptr) {
    reportRuntimeError(errFormat, StatementKind::Write, unitName(unit),
                       describeFailure(status, format));
  }
  return cached;
}

}  // namespace

void writeFormatted(int unit, std::string_view format, std::span<const Value> values,
                    std::span<const int> counts) {
  const CachedFormat* cached = findPlacedFormat(format);
  if (cached == nullptr) cached = parsedFormat(unit, format);
  if (writeQuickly(unit, cached->plan, values, counts)) return;  // a disk file, built at once
  writeFormatted(unit, cached->spec, values, counts);
}

void writeFormatted(int unit, std::string_view format, std::initializer_list<Value> values,
                    std::initializer_list<int> counts) {
  writeFormatted(unit, format, std::span<const Value>(values.begin(), values.size()),
                 std::span<const int>(counts.begin(), counts.size()));
}

}  // namespace recordio
