// companion/export/csv.cpp - the CSV tables of a model's results.
#include "companion/export/csv.h"

#include <iomanip>  // std::setprecision
#include <string>   // std::string

#include "companion/model/result_fields.h"

namespace femtool {

namespace {

// Writes a model's results as comma-separated tables of nodes, elements, reactions and summary
// quantities. Each writer sets the stream to 17 significant digits, puts out a header row and
// hands its row loop to forEachSet, which runs it once per result set. Header and rows both ask
// this function whether there is a leading time column, so the two stay in step. The field columns
// are named from the first result set but filled from each set's own fields, so all sets need the
// same fields in the same order.
bool timed(const Model& m) { return m.results.size() > 1; }

void fieldHeader(const Model& m, const std::vector<Field>& fields, std::ostream& out) {
  for (const Field& f : fields) {
    if (f.components == 1) out << ',' << f.name;
    else for (int c = 0; c < f.components; ++c) out << ',' << f.name << componentSuffix(m, c);
  }
  out << '\n';
}

// centroid - the mean of the element's four corner entries (a repeated corner twice), as the
// report prints it; an umbrik element's midpoint.
Point centroid(const Model& m, const Element& e) {
  int count = cornersListed(m.program);
  Point c;
  // Corners hold node numbers counted from 1, hence the - 1. A triangle listed as 1, 2, 3, 3 gives
  // (x1 + x2 + 2 x3) / 4.
  for (int k = 0; k < count; ++k) {
    c.x += m.nodes[e.corners[k] - 1].x / count;
    c.y += m.nodes[e.corners[k] - 1].y / count;
  }
  return c;
}

// Values are stored item by item, with k counted from 0: for a field of 3 components, item 2 takes
// entries 6, 7 and 8.
void fieldRow(const std::vector<Field>& fields, size_t k, std::ostream& out) {
  for (const Field& f : fields)
    for (int c = 0; c < f.components; ++c) out << ',' << f.values[k * f.components + c];
  out << '\n';
}

// lossName - "loss_" and the kind in lower_snake: "loss_centroid_stresses", "loss_line_flow_totals".
std::string lossName(const std::string& kind) {
  std::string name = "loss_" + kind;
  for (char& c : name)
    if (c == ' ' || c == '-') c = '_';
  return name;
}

// forEachSet - the result sets, or one empty set for a model without results.
template <class F>
void forEachSet(const Model& m, F f) {
  // With this set the node and element tables still list the mesh, without field columns, since
  // their headers also use an empty field list then.
  static const ResultSet none;
  if (m.results.empty()) f(none);
  for (const ResultSet& r : m.results) f(r);
}

}  // namespace

void writeNodeCsv(const Model& m, std::ostream& out) {
  out << std::setprecision(17) << (timed(m) ? "time," : "") << "node," << coordinateName(m, 0) << ','
      << coordinateName(m, 1);
  fieldHeader(m, m.results.empty() ? std::vector<Field>{} : m.results.front().nodeFields, out);
  forEachSet(m, [&](const ResultSet& r) {
    for (size_t n = 0; n < m.nodes.size(); ++n) {
      if (timed(m)) out << r.time << ',';
      out << n + 1 << ',' << m.nodes[n].x << ',' << m.nodes[n].y;
      fieldRow(r.nodeFields, n, out);
    }
  });
}

void writeElementCsv(const Model& m, std::ostream& out) {
  out << std::setprecision(17) << (timed(m) ? "time," : "") << "element,node_1,node_2,node_3,node_4,material,centroid_"
      << coordinateName(m, 0) << ",centroid_" << coordinateName(m, 1);
  fieldHeader(m, m.results.empty() ? std::vector<Field>{} : m.results.front().elementFields, out);
  forEachSet(m, [&](const ResultSet& r) {
    for (size_t e = 0; e < m.elements.size(); ++e) {
      const Element& el = m.elements[e];
      if (timed(m)) out << r.time << ',';
      out << e + 1;
      // The header has a fixed set of corner columns, so those beyond the corners the program
      // lists are filled with 0, which is no node number.
      for (int c = 0; c < kMostCorners; ++c) out << ',' << (c < cornersListed(m.program) ? el.corners[c] : 0);
      Point c = centroid(m, el);
      out << ',' << el.material << ',' << c.x << ',' << c.y;
      fieldRow(r.elementFields, e, out);
    }
  });
}

void writeReactionCsv(const Model& m, std::ostream& out) {
  out << std::setprecision(17) << (timed(m) ? "time," : "") << "node,component,reaction\n";
  forEachSet(m, [&](const ResultSet& r) {
    for (const Reaction& x : r.reactions) {
      if (timed(m)) out << r.time << ',';
      out << x.node << ',' << (m.components == 1 ? "value" : coordinateName(m, x.component)) << ',' << x.value << '\n';
    }
  });
}

void writeSummaryCsv(const Model& m, std::ostream& out) {
  out << std::setprecision(17) << (timed(m) ? "time," : "") << "quantity,value,at,number\n";
  forEachSet(m, [&](const ResultSet& r) {
    for (const auto& [name, value] : r.scalars) {
      if (timed(m)) out << r.time << ',';
      // A scalar belongs to no node or element; the two trailing commas leave "at" and "number"
      // empty and keep the row at the header's width.
      out << name << ',' << value << ",,\n";
    }
    for (const Extreme& x : r.maxima) {
      if (timed(m)) out << r.time << ',';
      out << "max_abs_" << x.field << ',' << x.value << ',' << (x.atNode ? "node" : "element") << ',' << x.number << '\n';
    }
    for (const Loss& l : r.shadow.losses) {
      if (timed(m)) out << r.time << ',';
      out << lossName(l.kind) << ',' << l.value << ',' << l.place << ',' << l.at << '\n';
    }
  });
}

}  // namespace femtool
