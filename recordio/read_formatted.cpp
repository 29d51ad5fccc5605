// recordio/read_formatted.cpp - one format-directed read statement (descriptors I and A).
// Fields are taken from consecutive columns of the record, which counts as extended with blanks;
// when the format ends with targets left, reading goes on in the next record at the reversion
// point. When the statement is done the rest of its last record is skipped. A field or column
// past maxRecordLength, or more than maxStatementItems items performed, is the format error 6201.
#include "recordio/read_formatted.h"

#include <algorithm>  // std::fill

#include "recordio/internal/error_numbers.h"
#include "recordio/internal/statement_scratch.h"
#include "recordio/read_number.h"
#include "recordio/run_end.h"
#include "recordio/units.h"

namespace recordio {
namespace {

enum class Flow { Go, End, Fail };

struct Scanner {
  std::span<const Target> targets;
  RecordSource source;
  void* context;
  std::string& record;  // the current record, extended with blanks as fields need
  size_t column = 0;    // 0-based column of the next field
  size_t next = 0;      // index of the next target
  int error = 0;
  long long items = 0;  // items performed so far, each repetition counted

  Flow fail(int number) {
    error = number;
    return Flow::Fail;
  }

  bool nextRecord() {
    column = 0;
    if (source(context, record)) return true;
    error = errEndOfFile;
    return false;
  }

  // spend - counts one item performed; false (error set) past maxStatementItems.
  bool spend() {
    if (++items <= maxStatementItems) return true;
    error = errFormat;
    return false;
  }

  // within - whether the columns up to end (0-based, exclusive) lie in maxRecordLength.
  bool within(size_t end) {
    if (end <= static_cast<size_t>(maxRecordLength)) return true;
    error = errFormat;
    return false;
  }

  // field - the next w characters of the record, blanks past its end (within checked).
  std::string_view field(size_t w) {
    if (column + w > record.size()) record.resize(column + w, ' ');
    const std::string_view chars = std::string_view(record).substr(column, w);
    column += w;
    return chars;
  }

  // count - a number of the format; a caret has no run-time count in a read statement.
  bool count(const Count& c, int& value) {
    if (c.runtime) return false;
    value = c.value;
    return true;
  }

  Flow readInteger(const FormatItem& item, const Target& target);
  Flow readText(const FormatItem& item, const Target& target);
  Flow walkItem(const FormatItem& item);
  Flow walkData(const FormatItem& item);
  Flow walkItems(const std::vector<FormatItem>& items, size_t first);
};

// readInteger - Iw: blanks and tabs ignored, all blanks read 0, a comma ends the field early.
Flow Scanner::readInteger(const FormatItem& item, const Target& target) {
  int w = 0;
  if (!count(item.w, w)) return fail(errFormat);
  if (!within(column + static_cast<size_t>(w))) return Flow::Fail;
  const size_t start = column;
  std::string_view chars = field(static_cast<size_t>(w));
  if (const size_t comma = chars.find(','); comma != std::string_view::npos) {
    chars = chars.substr(0, comma);
    column = start + comma + 1;
  }
  std::string& digits = statementScratch().digits;  // the field without its blanks
  digits.clear();
  for (char c : chars) {
    if (c != ' ' && c != '\t') digits += c;
  }
  int32_t value = 0;
  if (!digits.empty()) {
    if (const int number = recordio::readInteger(digits, value); number != 0) return fail(number);
  }
  *target.integer = value;
  return Flow::Go;
}

// readText - Aw into a text of length L: the last L characters when w >= L, else the w
// characters from the left and blanks after them.
Flow Scanner::readText(const FormatItem& item, const Target& target) {
  const size_t L = target.text.size();
  int w = static_cast<int>(L);
  if (item.hasWidth && !count(item.w, w)) return fail(errFormat);
  if (!within(column + static_cast<size_t>(w))) return Flow::Fail;
  const std::string_view chars = field(static_cast<size_t>(w));
  if (chars.size() >= L) {
    chars.substr(chars.size() - L).copy(target.text.data(), L);
  } else {
    chars.copy(target.text.data(), chars.size());
    std::fill(target.text.begin() + static_cast<std::ptrdiff_t>(chars.size()), target.text.end(), ' ');
  }
  return Flow::Go;
}

// walkItem - performs one item of the format against the record.
Flow Scanner::walkItem(const FormatItem& item) {
  int n = 1;
  if (!spend()) return Flow::Fail;
  switch (item.kind) {
    case ItemKind::SkipRight:
      if (!count(item.n, n)) return fail(errFormat);
      if (!within(column + static_cast<size_t>(n))) return Flow::Fail;
      column += static_cast<size_t>(n);
      return Flow::Go;
    case ItemKind::SkipLeft:
      if (!count(item.n, n)) return fail(errFormat);
      column = static_cast<size_t>(n) > column ? 0 : column - static_cast<size_t>(n);
      return Flow::Go;
    case ItemKind::Column:
      if (!count(item.n, n)) return fail(errFormat);
      if (!within(static_cast<size_t>(n))) return Flow::Fail;
      column = static_cast<size_t>(n - 1);
      return Flow::Go;
    case ItemKind::Scale: return Flow::Go;
    case ItemKind::Colon: return next < targets.size() ? Flow::Go : Flow::End;
    case ItemKind::Literal: return fail(errFormat);  // no literal in an input format
    case ItemKind::Slash:
      if (!count(item.repeat, n)) return fail(errFormat);
      for (int i = 0; i < n; ++i) {
        if ((i > 0 && !spend()) || !nextRecord()) return Flow::Fail;
      }
      return Flow::Go;
    case ItemKind::Data: return walkData(item);
    case ItemKind::Group:
      if (!count(item.repeat, n)) return fail(errFormat);
      for (int i = 0; i < n; ++i) {
        if (i > 0 && !spend()) return Flow::Fail;
        if (const Flow flow = walkItems(item.items, 0); flow != Flow::Go) return flow;
      }
      return Flow::Go;
  }
  return Flow::Go;
}

// walkData - a repeated I or A descriptor against the next targets.
Flow Scanner::walkData(const FormatItem& item) {
  int n = 1;
  if (!count(item.repeat, n)) return fail(errFormat);
  for (int i = 0; i < n; ++i) {
    if (next == targets.size()) return Flow::End;
    if (i > 0 && !spend()) return Flow::Fail;
    const Target& target = targets[next++];
    if (!item.rule->reads) return fail(errFormat);
    const bool integer = item.rule->value == ValueKind::Integer;
    if (target.kind != item.rule->value) return fail(errValueKind);
    const Flow flow = integer ? readInteger(item, target) : readText(item, target);
    if (flow != Flow::Go) return flow;
  }
  return Flow::Go;
}

Flow Scanner::walkItems(const std::vector<FormatItem>& items, size_t first) {
  for (size_t i = first; i < items.size(); ++i) {
    if (const Flow flow = walkItem(items[i]); flow != Flow::Go) return flow;
  }
  return Flow::Go;
}

bool unitRecord(void* context, std::string& record) {
  return getRecord(*static_cast<int*>(context), record);
}

}  // namespace

int scanFormatted(const FormatSpec& spec, std::span<const Target> targets, RecordSource source,
                  void* context) {
  Scanner scanner{targets, source, context, statementScratch().readRecord, 0, 0, 0, 0};
  if (!scanner.nextRecord()) return scanner.error;
  const size_t reversion = spec.reversion < 0 ? 0 : static_cast<size_t>(spec.reversion);
  Flow flow = scanner.walkItems(spec.items, 0);
  // The final ")" with targets left: the next record, on from the reversion point.
  while (flow == Flow::Go && scanner.next < targets.size()) {
    const size_t before = scanner.next;
    if (!scanner.nextRecord()) return scanner.error;
    flow = scanner.walkItems(spec.items, reversion);
    if (flow == Flow::Go && scanner.next == before) return errFormat;
  }
  return flow == Flow::Fail ? scanner.error : 0;
}

void readFormatted(int unit, std::string_view format, std::span<const Target> targets) {
  FormatStatus status;
  const FormatSpec* spec = findFormat(format, status);
  if (spec == nullptr) {
    reportRuntimeError(errFormat, StatementKind::Read, unitName(unit),
                       describeFailure(status, format));
  }
  if (const int number = scanFormatted(*spec, targets, unitRecord, &unit); number != 0) {
    reportRuntimeError(number, StatementKind::Read, unitName(unit));
  }
}

void readFormatted(int unit, std::string_view format, std::initializer_list<Target> targets) {
  readFormatted(unit, format, std::span<const Target>(targets.begin(), targets.size()));
}

}  // namespace recordio
