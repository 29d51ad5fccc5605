// tests/companion/draw_test.cpp - the pieces the pictures are laid out with: round ticks and
// their labels, text made drawable and cut to fit, the --window value, labels that keep clear of
// each other and marks spaced out. The expected ticks are worked by hand from the rule "1, 2,
// 2.5 or 5 times a power of ten, the first at or above (hi - lo) / target".
#include <gtest/gtest.h>
#include <cairo.h>

#include <cmath>  // std::hypot

#include "companion/draw/labels.h"
#include "companion/draw/spread.h"
#include "companion/draw/text.h"
#include "companion/draw/ticks.h"
#include "companion/draw/view.h"

namespace femtool {
namespace {

TEST(RoundTicks, StepsOfOneTwoTwoAndAHalfOrFiveAndZeroWhenSpanned) {
  struct Case {
    double lo, hi;
    int target;
    double step;
    std::vector<double> values;
  } cases[] = {
      {0.3545, 2.34, 6, 0.5, {0.5, 1, 1.5, 2}},         // the plate's von Mises: (2.34 - 0.35) / 6 = 0.33
      {-2, 6, 6, 2, {-2, 0, 2, 4, 6}},                  // 1.33 -> 2, zero among them
      {-0.7, 0.35, 4, 0.5, {-0.5, 0}},                  // 0.2625 -> 0.5
      {0, 12.48, 6, 2.5, {0, 2.5, 5, 7.5, 10}},         // 2.08 -> 2.5; 12.5 is past the end
      {2e-5, 9e-5, 5, 2e-5, {2e-5, 4e-5, 6e-5, 8e-5}},  // 1.4e-5 -> 2e-5
      {1e4, 6e4, 5, 1e4, {1e4, 2e4, 3e4, 4e4, 5e4, 6e4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lo << " to " << c.hi);
    Ticks t = roundTicks(c.lo, c.hi, c.target);
    EXPECT_DOUBLE_EQ(t.step, c.step);
    ASSERT_EQ(t.values.size(), c.values.size());
    for (size_t k = 0; k < c.values.size(); ++k) EXPECT_NEAR(t.values[k], c.values[k], 1e-12 * c.step);
  }
  EXPECT_TRUE(roundTicks(0, std::nan(""), 5).values.empty());  // no endless loop on a bad range
  EXPECT_DOUBLE_EQ(roundValue(4.4e-5), 2.5e-5);  // the arrow scale's round value below the largest
  EXPECT_DOUBLE_EQ(roundValue(1.849), 1);
  EXPECT_DOUBLE_EQ(roundValue(0.0009), 5e-4);
}

TEST(RoundTicks, LabelsShowTheDigitsOfTheStep) {
  struct Case {
    double value, step;
    const char* label;
  } cases[] = {
      {0, 0.5, "0"},          {1e-17, 0.1, "0"},        {2.5, 2.5, "2.5"},       {10, 2.5, "10.0"},
      {0.25, 0.25, "0.25"},   {-0.05, 0.05, "-0.05"},   {4e-5, 2e-5, "4e-05"},   {2.5e-5, 2.5e-5, "2.5e-05"},
      {150000, 50000, "1.5e+05"}, {20000, 10000, "20000"},
  };
  for (const Case& c : cases) EXPECT_EQ(tickLabel(c.value, c.step), c.label) << c.value;
}

TEST(PictureText, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    std::string in, out;
  } cases[] = {
      {"PLANE STRESS \xE9", "PLANE STRESS " + r},  // a Latin-1 title byte
      {"caf\xC3\xA9", "caf\xC3\xA9"},                // well-formed UTF-8 stays
      {"\xC0\xAF", r + r},                           // an overlong slash
      {"\xED\xA0\x80x", r + r + r + "x"},            // a surrogate
      {"a\xE2\x82", "a" + r + r},                    // cut short at the end
      {"\xF4\x90\x80\x80", r + r + r + r},           // above U+10FFFF
      {"TAB\tCR\r", "TAB CR "},                      // control characters as blanks
  };
  for (const Case& c : cases) EXPECT_EQ(showable(c.in), c.out) << c.in;
  EXPECT_EQ(trimmed("   TORSION OF A BAR  "), "TORSION OF A BAR");
  EXPECT_EQ(trimmed("    "), "");
}

TEST(PictureText, TextIsCutAtACharacterToFitTheWidth) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
  cairo_t* cr = cairo_create(s);
  cairo_set_font_size(cr, 17);
  auto width = [&](const std::string& t) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, t.c_str(), &e);
    return e.x_advance;
  };
  EXPECT_EQ(fitted(cr, "SHORT", 500), "SHORT");
  std::string title(200, 'W');
  title += "\xC3\xA9\xC3\xA9";
  std::string cut = fitted(cr, title, 300);
  EXPECT_LE(width(cut), 300);
  EXPECT_GT(width(cut), 250);  // as much as fits, not a stub
  EXPECT_EQ(cut.substr(cut.size() - 3), "\xE2\x80\xA6");
  std::string accents;
  for (int k = 0; k < 100; ++k) accents += "\xC3\xA9";
  std::string cutAccents = fitted(cr, accents, 100);
  EXPECT_EQ(showable(cutAccents), cutAccents);  // never cut inside a character
  EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

TEST(WindowOption, FourFiniteNumbersOfANonEmptyRegion) {
  Window w;
  std::string why;
  ASSERT_TRUE(parseWindow("0,-1.5,4,2e1", w, why)) << why;
  EXPECT_EQ(w.x0, 0);
  EXPECT_EQ(w.y0, -1.5);
  EXPECT_EQ(w.x1, 4);
  EXPECT_EQ(w.y1, 20);
  EXPECT_TRUE(w.set());
  const char* malformed[] = {"", "0,0,1", "0,0,1,1,2", "a,b,c,d", "0,0,1,1x", "0;0;1;1", "0,0,nan,1", "0,0,inf,1",
                             "0,,1,1"};
  for (const char* text : malformed) {
    EXPECT_FALSE(parseWindow(text, w, why)) << text;
    EXPECT_NE(why.find("not four numbers"), std::string::npos) << why;
  }
  for (const char* text : {"1,0,0,1", "0,0,0,1", "0,1,1,1"}) {
    EXPECT_FALSE(parseWindow(text, w, why)) << text;
    EXPECT_NE(why.find("is empty"), std::string::npos) << why;
  }
}

TEST(PictureLabels, ALabelIsLeftOutWhereItWouldOverlapOrLeaveTheArea) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 100);
  cairo_t* cr = cairo_create(s);
  Labels labels = labelsIn({0, 0, 200, 100});
  EXPECT_TRUE(placeLabel(cr, labels, 50, 50, "123", 10));
  EXPECT_FALSE(placeLabel(cr, labels, 55, 52, "45", 10));   // on the first
  EXPECT_TRUE(placeLabel(cr, labels, 50, 70, "67", 10));    // below it, clear
  EXPECT_FALSE(placeLabel(cr, labels, 196, 50, "89", 10));  // sticks out of the area
  EXPECT_FALSE(placeLabel(cr, labels, 300, 50, "1", 10));   // outside: not counted
  reserve(labels, {100, 0, 140, 100});
  EXPECT_FALSE(placeLabel(cr, labels, 110, 20, "2", 10));   // on a mark
  EXPECT_EQ(labels.shown, 2);
  EXPECT_EQ(labels.dropped, 3);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

TEST(PictureMarks, SpacedOutStrongestFirst) {
  // A row of marks 5 apart with spacing 12: the strongest (index 3) kept, then every mark at
  // least 12 from those kept, by strength.
  std::vector<Point> at;
  for (int k = 0; k < 8; ++k) at.push_back({5.0 * k, 0});
  std::vector<double> weight = {1, 2, 3, 9, 3, 2, 1, 8};
  const Box page{-1000, -1000, 1000, 1000};
  std::vector<size_t> kept = spreadOut(at, weight, 12, page);
  // 3 (9) at 15 first, 7 (8) at 35, then 0 at 0, 15 from 3; the others are 5 or 10 from one kept
  EXPECT_EQ(kept, (std::vector<size_t>{0, 3, 7}));
  for (size_t a = 0; a < kept.size(); ++a)
    for (size_t b = a + 1; b < kept.size(); ++b)
      EXPECT_GE(std::hypot(at[kept[a]].x - at[kept[b]].x, at[kept[a]].y - at[kept[b]].y), 12);
  std::vector<Point> far = {{0, 0}, {100, 0}, {0, 100}};
  EXPECT_EQ(spreadOut(far, {1, 1, std::nan("")}, 12, page).size(), 3u);  // apart, all kept, NaN too
  // In a window from x = 12 on, mark 2 (at 10), now the strongest, is outside: it cannot push
  // out 3 (at 15), which stays with 7.
  EXPECT_EQ(spreadOut(at, {1, 2, 30, 9, 3, 2, 1, 8}, 12, Box{12, -1, 100, 1}), (std::vector<size_t>{3, 7}));
}

}  // namespace
}  // namespace femtool
