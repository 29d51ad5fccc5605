// recordio/descriptors.h - the one table of the data edit descriptors: for each letter the kind of
// value it edits, the parts its text may or must have, the editor that writes its field, and
// whether read and write statements take it. The format parser, the plan of the quick path, both
// write routes and the read route ask this table and nothing else; a letter it does not hold is
// no descriptor, and the parser refuses it.
#pragma once
#include <cstdint>  // uint8_t

#include "recordio/value.h"

namespace recordio {

// FieldEditor - the editor of edit.h (and its quick form) that writes a descriptor's field.
enum class FieldEditor : uint8_t { Integer, Exponent, Fixed, Text };

struct DescriptorRule {
  char letter;          // upper case; the parser takes either case
  ValueKind value;      // the kind of value or target it takes
  FieldEditor editor;   // the editor of its field
  bool widthOptional;   // without a width, the width of the value (A)
  bool digits;          // a .d part: the digits after the point, or the minimum digits (I)
  bool digitsRequired;  // the .d part must follow the width (E, F)
  int defaultDigits;    // d when the text has none
  bool exponent;        // an Ee part may follow Ew.d
  bool reads;           // a read statement takes it
  bool writes;          // a write statement takes it
};

// kExponentDigits - e of an E descriptor without an Ee part.
constexpr int kExponentDigits = 2;

inline constexpr DescriptorRule kDescriptorRules[] = {
    // letter value             editor                width  digits required d  Ee     read   write
    {'I', ValueKind::Integer, FieldEditor::Integer, false, true, false, 1, false, true, true},
    {'E', ValueKind::Real, FieldEditor::Exponent, false, true, true, 0, true, false, true},
    {'F', ValueKind::Real, FieldEditor::Fixed, false, true, true, 0, false, false, true},
    {'A', ValueKind::Text, FieldEditor::Text, true, false, false, 0, false, true, true},
};

// findDescriptor - the rule of an upper-case letter, or nullptr when it is no descriptor.
constexpr const DescriptorRule* findDescriptor(char letter) {
  for (const DescriptorRule& rule : kDescriptorRules)
    if (rule.letter == letter) return &rule;
  return nullptr;
}

}  // namespace recordio
