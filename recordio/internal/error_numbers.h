// recordio/internal/error_numbers.h - the numbers of the record layer's run-time error reports.
// run_end.cpp holds the message text of each; the F report prints the number with four digits.
#pragma once

namespace recordio {

// Reading a value.
constexpr int errIntegerRange = 6100;    // integer beyond the 32-bit range
constexpr int errIntegerChar = 6101;     // invalid character in an integer (a point included)
constexpr int errRealRange64 = 6102;     // real beyond the 64-bit range
constexpr int errRealForm = 6103;        // real with characters outside the number form
constexpr int errRealRange32 = 6104;     // real beyond the 32-bit range
// Formats (format-directed reading and writing).
constexpr int errFormat = 6201;          // malformed format text
constexpr int errValueKind = 6202;       // value of the wrong kind for its descriptor
// Console and files.
constexpr int errConsoleLine = 6407;     // console input line longer than 130 characters
constexpr int errSameFile = 6413;        // file already connected to another unit
constexpr int errAccess = 6414;          // access to the file denied
constexpr int errNoFile = 6416;          // file or its folder does not exist
constexpr int errOpenFiles = 6417;       // the system allows no more open files
constexpr int errUnitCount = 6418;       // more than 61 units would be connected
constexpr int errWriteFailed = 6420;     // the system refused to take the records
constexpr int errNotConnected = 6421;    // unit is neither connected nor a console unit
constexpr int errStatusWord = 6422;      // status other than OLD, REPLACE, UNKNOWN
// List-directed reading.
constexpr int errEndOfFile = 6501;       // end of file while the statement needs a record
constexpr int errRepeatZero = 6502;      // repeat count of zero
constexpr int errRepeatTwice = 6503;     // a second repeat count within one value
constexpr int errQuotedNumber = 6504;    // quoted value for an integer or real target

constexpr int consoleLineLimit = 130;    // characters of one console input line

}  // namespace recordio
