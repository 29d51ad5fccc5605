// companion/mesh/write_tessan.cpp - tessan's deck from fieldsolve::FieldProblem, in tessan's card
// layout: the header (I5,A104: NPROB and the title), NUMNP NUMEL NUMMAT NTYPE NBC NQYES, a card
// per material (3 properties), per node (N X Y) and per element (M I J K L MAT), the
// prescribed-value list as node-value pairs five to a card, with NQYES the number of lines, their
// element counts and the elements of each line ten to a card; then the closing header (NPROB 0).
#include <cstdio>  // std::snprintf

#include "companion/mesh/card_text.h"
#include "companion/mesh/write_decks.h"

namespace femtool::mesh {
namespace {

std::string header(int NPROB) {
  char text[16];
  std::snprintf(text, sizeof text, "%5d", NPROB);
  return text;
}

// The lines of flow: NLINE, the counts NELINE, then the elements of each line.
std::string linesOfFlow(const fieldsolve::FieldProblem& p) {
  std::string t = card({integerText(p.NLINE)});
  std::vector<std::string> counts, elements;
  for (int l = 1; l <= p.NLINE; ++l) counts.push_back(integerText(p.NELINE[l]));
  t += spread(counts, 10);
  for (int l = 1; l <= p.NLINE; ++l) {
    elements.clear();
    for (int k = 1; k <= p.NELINE[l]; ++k) elements.push_back(integerText(p.LINEEL[l][k]));
    t += spread(elements, 10);
  }
  return t;
}

}  // namespace

int tessanMaterialLine(const fieldsolve::FieldProblem&, int m) { return 2 + m; }
int tessanNodeLine(const fieldsolve::FieldProblem& p, int n) { return 2 + p.NUMMAT + n; }
int tessanValueLine(const fieldsolve::FieldProblem& p, int k) {
  return 2 + p.NUMMAT + p.NUMNP + p.NUMEL + spreadLines(k, 5);
}

std::string tessanText(const fieldsolve::FieldProblem& p) {
  std::string t = card({header(p.NPROB) + titleText(p.TITLE, sizeof p.TITLE)});
  t += card({integerText(p.NUMNP), integerText(p.NUMEL), integerText(p.NUMMAT), integerText(p.NTYPE),
             integerText(p.NBC), integerText(p.NQYES)});
  for (int m = 1; m <= p.NUMMAT; ++m)
    t += card({realText(p.PROP[m][1]), realText(p.PROP[m][2]), realText(p.PROP[m][3])});
  for (int n = 1; n <= p.NUMNP; ++n) t += card({integerText(n), realText(p.X[n]), realText(p.Y[n])});
  for (int m = 1; m <= p.NUMEL; ++m) {
    std::vector<std::string> fields{integerText(m)};
    for (int k = 1; k <= kTessanCorners; ++k) fields.push_back(integerText(p.NODES[m][k]));
    fields.push_back(integerText(p.MAT[m]));
    t += card(fields);
  }
  std::vector<std::string> pairs;
  for (int k = 1; k <= p.NBC; ++k)
    pairs.push_back(integerText(p.BCNODE[k]) + " " + realText(p.BCVAL[p.BCNODE[k]]));
  t += spread(pairs, 5);
  if (p.NQYES != 0) t += linesOfFlow(p);
  return t + card({header(0)});
}

}  // namespace femtool::mesh
