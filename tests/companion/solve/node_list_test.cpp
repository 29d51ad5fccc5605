// tests/companion/solve/node_list_test.cpp - the nodes of an imported mesh by tag
// (companion/mesh/node_list.h), which every stage of femtool solve's read looks nodes up in: tags
// that come in any order with one given twice end ascending with the library's last node kept,
// and a tag is found, or not, alike when the tags run without a gap and when they have gaps.
#include <gtest/gtest.h>

#include <stdexcept>

#include "companion/mesh/node_list.h"

namespace femtool::mesh {
namespace {

TEST(NodeList, TagsInAnyOrderEndAscendingWithTheLastOfATwiceGivenTag) {
  NodeList list;
  // tag 4 twice: the library overwrites a node it reads again, so the second (x = 9) is kept
  list.assign({7, 4, 2, 4}, {7, 0, 0, 4, 0, 0, 2, 0, 0, 9, 0, 0});
  ASSERT_EQ(list.tags(), (std::vector<std::size_t>{2, 4, 7}));
  EXPECT_EQ(list.at(2).x, 2.0);
  EXPECT_EQ(list.at(4).x, 9.0);
  EXPECT_EQ(list.at(7).x, 7.0);
  std::vector<std::size_t> walked;
  for (const auto& [tag, node] : list) {
    walked.push_back(tag);
    EXPECT_EQ(node.x, tag == 4 ? 9.0 : static_cast<double>(tag));
  }
  EXPECT_EQ(walked, list.tags());
}

TEST(NodeList, ATagIsFoundOnlyWhenANodeHasItWithOrWithoutGaps) {
  struct Case {
    std::vector<std::size_t> tags, absent;
  };
  const Case cases[] = {
      {{3, 4, 5, 6}, {0, 1, 2, 7, 100}},      // no gap: found by its place
      {{1, 2, 7, 9}, {0, 3, 6, 8, 10, 100}},  // gaps: found by a search
      {{}, {0, 1}},
  };
  for (const Case& c : cases) {
    NodeList list;
    list.assign(c.tags, std::vector<double>(3 * c.tags.size(), 0.5));
    for (std::size_t k = 0; k < c.tags.size(); ++k) EXPECT_EQ(list.place(c.tags[k]), k);
    for (std::size_t tag : c.absent) {
      EXPECT_EQ(list.place(tag), NodeList::npos) << tag;
      EXPECT_THROW(list.at(tag), std::out_of_range) << tag;
    }
  }
}

}  // namespace
}  // namespace femtool::mesh
