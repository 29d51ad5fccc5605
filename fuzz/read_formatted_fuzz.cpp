// fuzz/read_formatted_fuzz.cpp - format-directed reading with I and A.
// Input: 2 control bytes (how many targets, the length of the text targets), then the format text
// on the first line and the input records on the lines after it. The targets follow the format's
// descriptors in kind; a descriptor the reader does not take gets an integer target.
#include <cstdint>  // uint8_t, int32_t
#include <string>   // std::string
#include <vector>   // std::vector

#include "fuzz/fuzz_input.h"
#include "recordio/format_items.h"
#include "recordio/read_formatted.h"

namespace {

struct Lines {
  std::string_view text;  // the records not yet handed out, separated by line feeds
  bool ended = false;
};

bool nextLine(void* context, std::string& record) {
  Lines& lines = *static_cast<Lines*>(context);
  if (lines.ended) return false;
  std::string_view after;
  record.assign(fuzz::firstLine(lines.text, after));
  lines.ended = after.data() == nullptr;
  lines.text = after;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Bytes control{data, size < 2 ? size : 2};
  const size_t targetCount = control.byte() % 32 + 1;
  const size_t textLength = control.byte() % 200;
  fuzz::Bytes rest{data + control.next, size - control.next};
  std::string_view recordText;
  const std::string_view format = fuzz::firstLine(rest.rest(), recordText);
  recordio::FormatSpec spec;
  if (!recordio::parseFormat(format, spec).ok) return 0;
  std::string letters;
  fuzz::descriptorLetters(spec.items, letters);
  if (letters.empty()) letters = "I";

  std::vector<int32_t> integers(targetCount, 0);
  std::vector<std::string> texts(targetCount, std::string(textLength, ' '));
  std::vector<recordio::Target> targets;
  for (size_t i = 0; i < targetCount; ++i) {
    if (letters[i % letters.size()] == 'A') targets.emplace_back(std::span<char>(texts[i]));
    else targets.emplace_back(&integers[i]);
  }
  Lines lines{recordText, recordText.data() == nullptr};
  (void)recordio::scanFormatted(spec, targets, nextLine, &lines);
  return 0;
}
