// companion/model/renumber.cpp - node numbers for a narrow band, by reverse Cuthill-McKee.
// The graph joins every two nodes of one cell (the diagonals of a quadrilateral too, since they
// couple in the element matrix). Boost.Graph finds a pseudo-peripheral node from any vertex;
// the distinct nodes so found are tried as starts, part by part. A start set is tried through
// one extra vertex joined to all its nodes, removed from the ordering afterwards, so that the
// whole set, in its given order, forms the first level. The best ordering of each part is kept; parts are numbered
// one after another.
#include "companion/model/renumber.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/connected_components.hpp>
#include <boost/graph/cuthill_mckee_ordering.hpp>
#include <boost/graph/properties.hpp>

#include <algorithm>  // std::max, std::min, std::reverse, std::remove
#include <cstdlib>    // std::abs
#include <deque>      // std::deque
#include <iterator>   // std::back_inserter
#include <set>        // std::set

namespace femtool {
namespace {

using Graph = boost::adjacency_list<boost::setS, boost::vecS, boost::undirectedS,
                                    boost::property<boost::vertex_color_t, boost::default_color_type,
                                                    boost::property<boost::vertex_degree_t, int>>>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

struct Cost {
  int band;        // largest difference between two coupled nodes
  long profile;    // sum over the nodes of the distance to the lowest-numbered neighbour
  bool operator<(const Cost& o) const { return band != o.band ? band < o.band : profile < o.profile; }
};

// Band and profile of the nodes of one part under `position` (their numbers within the part).
Cost costOf(const Graph& g, const std::vector<Vertex>& part, const std::vector<int>& position,
            Vertex extra) {
  Cost cost{0, 0};
  for (Vertex v : part) {
    int lowest = position[v];
    for (auto [e, end] = boost::adjacent_vertices(v, g); e != end; ++e) {
      if (*e == extra) continue;
      cost.band = std::max(cost.band, std::abs(position[*e] - position[v]));
      lowest = std::min(lowest, position[*e]);
    }
    cost.profile += position[v] - lowest;
  }
  return cost;
}

// Reverse Cuthill-McKee order of the part reached from `start`, without the extra vertex.
std::vector<Vertex> orderFrom(Graph& g, Vertex start, Vertex extra) {
  std::vector<Vertex> order;
  std::deque<Vertex> starts{start};
  boost::cuthill_mckee_ordering(g, starts, std::back_inserter(order),
                                boost::get(boost::vertex_color, g), boost::get(boost::vertex_degree, g));
  order.erase(std::remove(order.begin(), order.end(), extra), order.end());
  std::reverse(order.begin(), order.end());
  return order;
}

struct Search {
  Graph& g;
  Vertex extra;                 // the vertex that joins a start set
  std::vector<int> position;    // scratch: number within the part
  std::vector<Vertex> best;
  Cost bestCost{0, 0};

  void consider(const std::vector<Vertex>& part, const std::vector<Vertex>& order) {
    if (order.size() != part.size()) return;  // the start did not reach the whole part
    for (std::size_t k = 0; k < order.size(); ++k) position[order[k]] = static_cast<int>(k);
    const Cost cost = costOf(g, part, position, extra);
    if (best.empty() || cost < bestCost) {
      best = order;
      bestCost = cost;
    }
  }
};

// The best reverse Cuthill-McKee order of one part.
std::vector<Vertex> bestOrder(Graph& g, Vertex extra, const std::vector<Vertex>& part,
                              const std::vector<int>& component, int index,
                              const std::vector<std::vector<int>>& startSets, Numbering& result) {
  Search search{g, extra, std::vector<int>(boost::num_vertices(g), 0), {}, {0, 0}};
  std::set<Vertex> starts;
  auto color = boost::get(boost::vertex_color, g);
  auto degree = boost::get(boost::vertex_degree, g);
  for (Vertex v : part) starts.insert(boost::find_starting_node(g, v, color, degree));
  result.startNodes += static_cast<int>(starts.size());
  for (Vertex s : starts) search.consider(part, orderFrom(g, s, extra));
  for (const std::vector<int>& set : startSets) {
    // The first level comes out sorted by the degree map: give the set's nodes their place
    // along the curve as degree while it is tried, so the level keeps the curve's order.
    int place = 0;
    for (int v : set) {
      if (component[v] != index) continue;
      boost::add_edge(extra, static_cast<Vertex>(v), g);
      boost::put(degree, static_cast<Vertex>(v), place++);
    }
    if (place == 0) continue;
    ++result.startSides;
    search.consider(part, orderFrom(g, extra, extra));
    boost::clear_vertex(extra, g);
    for (int v : set) boost::put(degree, static_cast<Vertex>(v), static_cast<int>(boost::degree(v, g)));
  }
  return search.best;
}

}  // namespace

int largestDifference(const std::vector<std::vector<int>>& cells, const std::vector<int>& number) {
  int largest = 0;
  for (const std::vector<int>& cell : cells) {
    int low = number[cell.front()], high = low;
    for (int n : cell) {
      low = std::min(low, number[n]);
      high = std::max(high, number[n]);
    }
    largest = std::max(largest, high - low);
  }
  return largest;
}

Numbering renumberNodes(int count, const std::vector<std::vector<int>>& cells,
                        const std::vector<std::vector<int>>& startSets) {
  Numbering result;
  std::vector<int> input(count);
  for (int v = 0; v < count; ++v) input[v] = v + 1;
  result.differenceBefore = largestDifference(cells, input);
  result.number = input;
  result.differenceAfter = result.differenceBefore;
  result.keptInput = true;
  if (count == 0) return result;

  Graph g(count + 1);  // vertex `count` joins the nodes of a start set while that set is tried
  const Vertex extra = static_cast<Vertex>(count);
  for (const std::vector<int>& cell : cells)
    for (std::size_t a = 0; a < cell.size(); ++a)
      for (std::size_t b = a + 1; b < cell.size(); ++b)
        if (cell[a] != cell[b]) boost::add_edge(cell[a], cell[b], g);
  for (auto [v, end] = boost::vertices(g); v != end; ++v)  // degrees without the extra vertex
    boost::put(boost::vertex_degree, g, *v, static_cast<int>(boost::degree(*v, g)));

  std::vector<int> component(count + 1, 0);
  const int parts = boost::connected_components(g, component.data()) - 1;  // the extra is alone
  std::vector<std::vector<Vertex>> members(parts + 1);
  for (int v = 0; v < count; ++v) members[component[v]].push_back(v);  // parts by lowest node

  std::vector<int> number(count, 0);
  int next = 1;
  for (int p = 0; p <= parts; ++p) {
    if (members[p].empty()) continue;
    for (Vertex v : bestOrder(g, extra, members[p], component, p, startSets, result))
      number[v] = next++;
  }
  const int after = largestDifference(cells, number);
  if (after < result.differenceBefore) {
    result.number = number;
    result.differenceAfter = after;
    result.keptInput = false;
  }
  return result;
}

Numbering renumberModel(const Model& m) {
  const int count = static_cast<int>(m.nodes.size());
  std::vector<std::vector<int>> cells;
  for (const Element& e : m.elements) {
    std::vector<int> cell;
    for (int k = 0; k < cornersListed(m.program); ++k)
      if (e.corners[k] >= 1 && e.corners[k] <= count) cell.push_back(e.corners[k] - 1);
    if (!cell.empty()) cells.push_back(cell);
  }
  return renumberNodes(count, cells, {});
}

}  // namespace femtool
