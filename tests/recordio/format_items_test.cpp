// tests/recordio/format_items_test.cpp - the notation of format texts: what each text parses to
// (through its canonical description), the reversion point, the carets, and malformed texts.
#include "recordio/format_items.h"

#include <gtest/gtest.h>

#include <string>

namespace recordio {
namespace {

struct DescribeCase {
  // Filled from __LINE__, so a failure in the shared loop is traced to its table row.
  int line;
  const char* text;
  const char* description;
};

// The description is a normal form, so texts spelled differently can give the same result. A
// repeated descriptor turns into 2*[E20.8] and a repeated group into 24*(2X,I3); TR2 becomes 2X, a
// bare X becomes 1X, I5.1 drops its .1, +3P loses the sign, and a literal comes back in single
// quotes with inner ones doubled. A scale factor is an item of its own: 1PE12.4 gives 1P,E12.4.
TEST(FormatSpecTest, DescribesParsedTexts) {
  const DescribeCase cases[] = {
      {__LINE__, "(2E20.8,'X',/)", "(2*[E20.8],'X',/)"},
      {__LINE__, "(^(2X,E10.4))", "(^*(2X,E10.4))"},
      {__LINE__, "(1P,6E12.4,/,2X,'ANGLE',/,E12.4)", "(1P,6*[E12.4],/,2X,'ANGLE',/,E12.4)"},
      {__LINE__, "(3X,I5,24(2X,I3))", "(3X,I5,24*(2X,I3))"},
      {__LINE__, "(T10,I2,T15,E13.6,TL3,TR2,X,3/)", "(T10,I2,T15,E13.6,TL3,2X,1X,3*[/])"},
      // Letters in either case, blanks and tabs between items, commas left out.
      {__LINE__, "( i5 ,\te13.6e3 , f10.2 , a , a14 , -2p , : )", "(I5,E13.6E3,F10.2,A,A14,-2P,:)"},
      {__LINE__, "(1PE12.4/I5'A'2X:A)", "(1P,E12.4,/,I5,'A',2X,:,A)"},
      {__LINE__, "(I5.3,I5.1,+3P,0P)", "(I5.3,I5,3P,0P)"},
      // Literals: doubled delimiters; the other quote and the caret stand for themselves.
      {__LINE__, "('POISSON^S')", "('POISSON^S')"},
      {__LINE__, "('IT''S',\"SAY \"\"HI\"\" 'N'\")", "('IT''S','SAY \"HI\" ''N''')"},
      {__LINE__, "(' (,) ')", "(' (,) ')"},
      // Carets wherever a number stands.
      {__LINE__, "(E^.^,^I3,^X,T^)", "(E^.^,^*[I3],^X,T^)"},
      // Text after the closing parenthesis is ignored.
      {__LINE__, "(I5)(A4) and more", "(I5)"},
      {__LINE__, "((((I5))))", "((((I5))))"},
  };
  for (const DescribeCase& c : cases) {
    SCOPED_TRACE(c.line);
    FormatSpec spec;
    const FormatStatus status = parseFormat(c.text, spec);
    // Ends the whole test at the first text that fails to parse, since a description of a failed
    // parse would mean nothing; the rows after it are then not checked.
    ASSERT_TRUE(status.ok) << status.message;
    EXPECT_EQ(describeFormat(spec), c.description);
  }
}

TEST(FormatSpecTest, ReversionPointAndCarets) {
  struct ReversionCase {
    int line;
    const char* text;
    // Index, from 0, of the last outermost group, or -1 without one. In (I5,3(I2),2(I3),I4) the
    // outermost items are I5 at 0, 3(I2) at 1 and 2(I3) at 2, so 2 is expected although I4
    // follows.
    int reversion;
    // Carets that stand for numbers; one inside a literal is text, so (E^.^,'^') counts 2.
    int carets;
  };
  const ReversionCase cases[] = {
      {__LINE__, "(/,' T',/,/,13X,'NODE',/,(5X,I12,2E20.8))", 7, 0},
      {__LINE__, "(I5,3(I2),2(I3),I4)", 2, 0},
      {__LINE__, "(I5,(I2,(I3)))", 1, 0},  // inner groups do not count
      {__LINE__, "(I5,I3)", -1, 0},
      {__LINE__, "(^(2X,E10.4))", 0, 1},
      {__LINE__, "(E^.^,'^')", -1, 2},
  };
  for (const ReversionCase& c : cases) {
    SCOPED_TRACE(c.line);
    FormatSpec spec;
    ASSERT_TRUE(parseFormat(c.text, spec).ok);
    EXPECT_EQ(spec.reversion, c.reversion);
    EXPECT_EQ(spec.carets, c.carets);
  }
  // For a caret, value holds its number in the text, starting at 0, and not a width or digit
  // count.
  FormatSpec spec;
  ASSERT_TRUE(parseFormat("(E^.^)", spec).ok);
  EXPECT_EQ(spec.items[0].w.value, 0);  // carets numbered from the left
  EXPECT_EQ(spec.items[0].d.value, 1);
}

TEST(FormatSpecTest, NestingLimit) {
  // The limit counts groups inside the outer parentheses, so this text opens 17 in all and still
  // parses.
  const std::string sixteen = "(" + std::string(16, '(') + "I5" + std::string(16, ')') + ")";
  const std::string seventeen = "(" + std::string(17, '(') + "I5" + std::string(17, ')') + ")";
  FormatSpec spec;
  EXPECT_TRUE(parseFormat(sixteen, spec).ok);
  const FormatStatus status = parseFormat(seventeen, spec);
  EXPECT_FALSE(status.ok);
  // The outer parenthesis is at offset 0 and the inner ones at 1 to 17, so the error points at the
  // first one too deep.
  EXPECT_EQ(status.position, 17u);
}

TEST(FormatSpecTest, RejectsMalformedTexts) {
  struct MalformedCase {
    int line;
    const char* text;
    // Offset from 0 where parsing stopped. A missing end gives the text length, as 3 for (I5. A
    // number too large gives the digit that passes the int range: in (2147483648X) the digits fill
    // 1 to 10, and the last one overflows.
    size_t position;
    const char* message;
  };
  const MalformedCase cases[] = {
      {__LINE__, "I5", 0, "format must begin with ("},
      {__LINE__, "", 0, "format must begin with ("},
      {__LINE__, "(I5", 3, "closing parenthesis missing"},
      {__LINE__, "(I5,(A4)", 8, "closing parenthesis missing"},
      {__LINE__, "('ABC)", 6, "literal not closed"},
      {__LINE__, "(I0)", 2, "width must be at least 1"},
      {__LINE__, "(Q5)", 1, "unknown descriptor"},
      {__LINE__, "(E10)", 4, "point and digit count expected"},
      {__LINE__, "(F10.)", 5, "number expected"},
      {__LINE__, "(E10.4E0)", 7, "exponent digits must be at least 1"},
      {__LINE__, "(,I5)", 1, "comma without an item before it"},
      {__LINE__, "(I5,,I3)", 4, "comma without an item before it"},
      {__LINE__, "(0I5)", 1, "repeat count must be at least 1"},
      {__LINE__, "(0X)", 1, "column count must be at least 1"},
      {__LINE__, "(T0)", 2, "column count must be at least 1"},
      {__LINE__, "(T)", 2, "number expected"},
      {__LINE__, "(3)", 2, "descriptor expected after the count"},
      {__LINE__, "(-X)", 2, "number expected"},
      {__LINE__, "(-2X)", 3, "P expected after the sign"},
      {__LINE__, "(^P)", 1, "scale factor must be a number"},
      {__LINE__, "(2147483647X)", 13, ""},  // the largest count; position after ")"
      {__LINE__, "(2147483648X)", 10, "number too large"},
      {__LINE__, "(I99999999999)", 11, "number too large"},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.line);
    FormatSpec spec;
    const FormatStatus status = parseFormat(c.text, spec);
    // An empty message marks a row that must parse, so ok is expected exactly there.
    EXPECT_EQ(status.ok, *c.message == '\0');
    EXPECT_EQ(status.position, c.position);
    EXPECT_EQ(status.message, c.message);
  }
}

// The data descriptors are the letters of the descriptor table and no others: each of them, in
// either case, parses to a data item with its rule; every other letter that is not a position
// or scale (X, T, P) is refused where it stands, alone or after a count.
TEST(FormatSpecTest, DataDescriptorsAreTheLettersOfTheTable) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (letter == 'X' || letter == 'T' || letter == 'P') continue;
    for (char c : {letter, static_cast<char>(letter - 'A' + 'a')}) {
      SCOPED_TRACE(std::string(1, c));
      const DescriptorRule* rule = findDescriptor(letter);
      const std::string digits = rule != nullptr && rule->digitsRequired ? "5.1" : "5";
      FormatSpec alone, counted;
      const FormatStatus a = parseFormat("(" + std::string(1, c) + digits + ")", alone);
      const FormatStatus b = parseFormat("(2" + std::string(1, c) + digits + ")", counted);
      if (rule == nullptr) {
        EXPECT_EQ(a.message, "unknown descriptor");
        EXPECT_EQ(a.position, 1u);
        EXPECT_EQ(b.message, "descriptor expected after the count");
        EXPECT_EQ(b.position, 2u);
        continue;
      }
      ASSERT_TRUE(a.ok && b.ok);
      EXPECT_EQ(alone.items[0].rule, rule);
      EXPECT_EQ(alone.items[0].descriptor, letter);
      EXPECT_EQ(counted.items[0].rule, rule);
    }
  }
}

TEST(FormatSpecTest, FindFormatParsesOnce) {
  FormatStatus status;
  const std::string text = "(I5,A104)";
  const FormatSpec* first = findFormat(text, status);
  // Must hold before the next comparison: two failed lookups would both give null and compare
  // equal.
  ASSERT_NE(first, nullptr);
  const std::string copy = text;  // the same characters in other storage: the same entry
  EXPECT_EQ(findFormat(copy, status), first);
  EXPECT_NE(findFormat("(I5,A14)", status), first);
  EXPECT_EQ(findFormat("(I5", status), nullptr);
  // The same status served the successful lookups above, so the failing call has to fill it anew.
  EXPECT_EQ(status.message, "closing parenthesis missing");
}

}  // namespace
}  // namespace recordio
