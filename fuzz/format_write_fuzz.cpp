// fuzz/format_write_fuzz.cpp - the format parser and the editing of every descriptor.
// Input: 4 control bytes (how many values, which value kinds, run-time counts), then the format
// text on the first line and the bytes of the values after it. The values follow the format's
// descriptors in kind, so the walk reaches every editor; one control bit mixes in a wrong kind.
#include <cstdint>  // uint8_t
#include <string>   // std::string
#include <vector>   // std::vector

#include "fuzz/fuzz_input.h"
#include "recordio/format_items.h"
#include "recordio/write_formatted.h"

namespace {

// makeValue - a value of the kind the descriptor letter takes, from the bytes.
recordio::Value makeValue(char letter, fuzz::Bytes& bytes, std::string& storage) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Bytes control{data, size < 4 ? size : 4};
  const int valueCount = control.byte() % 64;
  const uint8_t kinds = control.byte();
  const int countCount = control.byte() % 8;
  const bool mixKinds = (control.byte() & 1) != 0;
  fuzz::Bytes rest{data + control.next, size - control.next};
  std::string_view valueText;
  const std::string_view format = fuzz::firstLine(rest.rest(), valueText);

  recordio::FormatSpec spec;
  if (!recordio::parseFormat(format, spec).ok) return 0;
  (void)recordio::describeFormat(spec);
  std::string letters;
  fuzz::descriptorLetters(spec.items, letters);
  if (letters.empty()) letters = "I";
  fuzz::Bytes valueBytes{reinterpret_cast<const uint8_t*>(valueText.data()), valueText.size()};
  std::vector<std::string> texts(static_cast<size_t>(valueCount));
  std::vector<recordio::Value> values;
  for (int i = 0; i < valueCount; ++i) {
    char letter = letters[static_cast<size_t>(i) % letters.size()];
    if (mixKinds && ((kinds >> (i % 8)) & 1) != 0) letter = "IEA"[i % 3];
    values.push_back(makeValue(letter, valueBytes, texts[static_cast<size_t>(i)]));
  }
  std::vector<int> counts;
  for (int i = 0; i < countCount; ++i) counts.push_back(valueBytes.integer());
  recordio::RecordList records;
  (void)recordio::formatRecords(spec, values, counts, records);
  return 0;
}
