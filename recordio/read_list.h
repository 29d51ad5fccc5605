// recordio/read_list.h - one list-directed read statement.
// readList fills the targets in order from as many records as needed and leaves the unit at the
// start of the next record; null values and every target after a slash keep their contents.
// Where given is not empty (one flag per target), given[k] tells whether target k received a
// value, so a card can be read into temporaries and only its given fields stored in their slot.
// Where positions is not empty (one per target), positions[k] tells where target k's item stood.
// scanList is the same statement on records the caller holds, for a reader that examines a deck
// instead of running it: it never ends the run, it reports what would have ended it.
#pragma once
#include <initializer_list>  // std::initializer_list
#include <span>              // std::span
#include <string_view>       // std::string_view

#include "recordio/value.h"

namespace recordio {

// ValuePosition - where one item of a statement stood: its record, counted from 1 for the first
// record the statement read; the column of its first character (from 1); its length there (a
// quoted value with its delimiters, 0 for a null). A target that took no item keeps record 0.
// The item of r*v is v, where it stands after the count; that of r* (r nulls) is the count.
struct ValuePosition {
  int record = 0;
  int column = 0;
  int length = 0;

  bool operator==(const ValuePosition&) const = default;
};

void readList(int unit, std::span<const Target> targets, std::span<bool> given = {},
              std::span<ValuePosition> positions = {});
void readList(int unit, std::initializer_list<Target> targets, std::span<bool> given = {},
              std::span<ValuePosition> positions = {});

// NextRecord - the next record of the caller's source as a view that lasts until the next call;
// false at the end of the records.
using NextRecord = bool (*)(void* source, std::string_view& record);

// ListReport - what one statement of scanList met.
struct ListReport {
  int error = 0;          // the run-time error that ends readList there (error_numbers.h), or 0
  ValuePosition errorAt;  // the item it failed at (a repeat count: its whole item); at the end of
                          // the records, the last record read and column 0
  int records = 0;        // records the statement read
  bool slash = false;     // a slash ended it before every target had an item
  int dropped = 0;        // items after its end on its last record, which it drops unread (r*v
                          // counts r), counted up to droppedMost; none after an error or a slash
  ValuePosition firstDropped;  // the first of them
};

// scanList - the statement of readList on the records of source: fills the targets, given and
// positions alike, and stops where readList would end the run, with the error in the report.
ListReport scanList(NextRecord next, void* source, std::span<const Target> targets,
                    std::span<bool> given = {}, std::span<ValuePosition> positions = {},
                    int droppedMost = 0);

}  // namespace recordio
