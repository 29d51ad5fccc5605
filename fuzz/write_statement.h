// fuzz/write_statement.h - one write statement taken from the bytes of a fuzz input, as the two
// write targets (format_write_fuzz, quick_write_fuzz) both read it: 4 control bytes (how many
// values, which value kinds, how many run-time counts, whether wrong kinds are mixed in), then the
// format text on the first line and the bytes of the values after it. The values follow the
// format's descriptors in kind, so the walk reaches every editor.
#pragma once
#include <cstdint>  // uint8_t
#include <string>   // std::string
#include <vector>   // std::vector

#include "fuzz/fuzz_input.h"
#include "recordio/format_items.h"
#include "recordio/value.h"

namespace fuzz {

struct WriteStatement {
  std::string text;                      // the format text, in storage of its own
  recordio::FormatSpec spec;             // its parsed form
  std::vector<std::string> texts;        // the storage of the text values
  std::vector<recordio::Value> values;   // the values, text values viewing texts
  std::vector<int> counts;               // the run-time counts of the carets
};

// makeValue - a value of the kind the descriptor letter takes, from the bytes.
inline recordio::Value makeValue(char letter, Bytes& bytes, std::string& storage) {
  switch (letter) {
    case 'I': return recordio::Value(bytes.integer());
    case 'E':
    case 'F': return recordio::Value(bytes.real());
    default: {
      storage.assign(bytes.byte() % 40, 'T');
      return recordio::Value(std::string_view(storage));
    }
  }
}

// decodeWriteStatement - the statement of the input into s; false when its format text is
// malformed (the parser's refusal is all such an input tries).
inline bool decodeWriteStatement(const uint8_t* data, size_t size, WriteStatement& s) {
  Bytes control{data, size < 4 ? size : 4};
  const int valueCount = control.byte() % 64;
  const uint8_t kinds = control.byte();
  const int countCount = control.byte() % 8;
  const bool mixKinds = (control.byte() & 1) != 0;
  Bytes rest{data + control.next, size - control.next};
  std::string_view valueText;
  s.text = std::string(firstLine(rest.rest(), valueText));
  s.spec = recordio::FormatSpec{};
  if (!recordio::parseFormat(s.text, s.spec).ok) return false;
  std::string letters;
  descriptorLetters(s.spec.items, letters);
  if (letters.empty()) letters = "I";
  Bytes valueBytes{reinterpret_cast<const uint8_t*>(valueText.data()), valueText.size()};
  s.texts.assign(static_cast<size_t>(valueCount), std::string());  // sized first: no moves later
  s.values.clear();
  for (int i = 0; i < valueCount; ++i) {
    char letter = letters[static_cast<size_t>(i) % letters.size()];
    if (mixKinds && ((kinds >> (i % 8)) & 1) != 0) letter = "IEA"[i % 3];
    s.values.push_back(makeValue(letter, valueBytes, s.texts[static_cast<size_t>(i)]));
  }
  s.counts.clear();
  for (int i = 0; i < countCount; ++i) s.counts.push_back(valueBytes.integer());
  return true;
}

}  // namespace fuzz
