// companion/mesh/renumber.cpp - node numbers for a narrow band, by reverse Cuthill-McKee.
// The graph joins every two nodes of one cell (diagonals of a quadrilateral included, since
// they couple in the element matrix). Boost.Graph finds a pseudo-peripheral node from any
// vertex; the distinct nodes so found are the starts tried, part by part, and the best
// ordering of each part is kept. Parts are numbered one after another.
#include "companion/mesh/renumber.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/connected_components.hpp>
#include <boost/graph/cuthill_mckee_ordering.hpp>
#include <boost/graph/properties.hpp>

#include <algorithm>  // std::max, std::min, std::reverse
#include <cstdlib>    // std::abs
#include <deque>      // std::deque
#include <set>        // std::set
#include <utility>    // std::pair

namespace femtool::mesh {
namespace {

using Graph = boost::adjacency_list<boost::setS, boost::vecS, boost::undirectedS,
                                    boost::property<boost::vertex_color_t, boost::default_color_type,
                                                    boost::property<boost::vertex_degree_t, int>>>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

struct Cost {
  int band;        // largest difference within a cell
  long profile;    // sum over the nodes of the distance to the lowest-numbered neighbour
  bool operator<(const Cost& o) const { return band != o.band ? band < o.band : profile < o.profile; }
};

// Band and profile of the nodes of one part under `position` (their numbers within the part).
Cost costOf(const Graph& g, const std::vector<Vertex>& part, const std::vector<int>& position) {
  Cost cost{0, 0};
  for (Vertex v : part) {
    int lowest = position[v];
    for (auto [e, end] = boost::adjacent_vertices(v, g); e != end; ++e) {
      cost.band = std::max(cost.band, std::abs(position[*e] - position[v]));
      lowest = std::min(lowest, position[*e]);
    }
    cost.profile += position[v] - lowest;
  }
  return cost;
}

// Reverse Cuthill-McKee order of the part that holds `start`.
std::vector<Vertex> orderFrom(Graph& g, Vertex start) {
  std::vector<Vertex> order;
  std::deque<Vertex> starts{start};
  boost::cuthill_mckee_ordering(g, starts, std::back_inserter(order),
                                boost::get(boost::vertex_color, g), boost::get(boost::vertex_degree, g));
  std::reverse(order.begin(), order.end());
  return order;
}

// The best reverse Cuthill-McKee order of one part; `tried` counts the distinct starts.
std::vector<Vertex> bestOrder(Graph& g, const std::vector<Vertex>& part, int& tried) {
  std::set<Vertex> starts;
  auto color = boost::get(boost::vertex_color, g);
  auto degree = boost::get(boost::vertex_degree, g);
  for (Vertex v : part) starts.insert(boost::find_starting_node(g, v, color, degree));
  tried += static_cast<int>(starts.size());
  std::vector<Vertex> best;
  Cost bestCost{0, 0};
  std::vector<int> position(boost::num_vertices(g), 0);
  for (Vertex s : starts) {
    std::vector<Vertex> order = orderFrom(g, s);
    for (std::size_t k = 0; k < order.size(); ++k) position[order[k]] = static_cast<int>(k);
    const Cost cost = costOf(g, part, position);
    if (best.empty() || cost < bestCost) {
      best = order;
      bestCost = cost;
    }
  }
  return best;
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

Numbering renumberNodes(int count, const std::vector<std::vector<int>>& cells) {
  Graph g(count);
  for (const std::vector<int>& cell : cells)
    for (std::size_t a = 0; a < cell.size(); ++a)
      for (std::size_t b = a + 1; b < cell.size(); ++b)
        if (cell[a] != cell[b]) boost::add_edge(cell[a], cell[b], g);
  for (auto [v, end] = boost::vertices(g); v != end; ++v)
    boost::put(boost::vertex_degree, g, *v, static_cast<int>(boost::degree(*v, g)));

  std::vector<int> component(count, 0);
  const int parts = count > 0 ? boost::connected_components(g, component.data()) : 0;
  std::vector<std::vector<Vertex>> members(parts);
  for (int v = 0; v < count; ++v) members[component[v]].push_back(v);  // parts by lowest node

  Numbering result;
  result.number.assign(count, 0);
  int next = 1;
  for (const std::vector<Vertex>& part : members)
    for (Vertex v : bestOrder(g, part, result.startsTried)) result.number[v] = next++;

  std::vector<int> input(count);
  for (int v = 0; v < count; ++v) input[v] = v + 1;
  result.differenceBefore = largestDifference(cells, input);
  result.differenceAfter = largestDifference(cells, result.number);
  if (result.differenceBefore <= result.differenceAfter) {
    result.number = input;
    result.differenceAfter = result.differenceBefore;
    result.keptInput = true;
  }
  return result;
}

}  // namespace femtool::mesh
