// companion/mesh/write_umbrik.cpp - umbrik's deck from onedim::Deck, in umbrik's card layout: the
// title (A104), NUMNP NUMMAT NUMTC NBODY NTYPE MBAND NTIME, a card per material (K C_MV RO_DEN
// MATDENS), per node (N KODE Y DISP_FORCE) and per element (E NODE_I NODE_J MTYPE), IAREA and the
// areas eight to a card, a card per traction (TRELEM TRAC), and for types 3 and 4 DT TTOTAL
// INIOPT, the output times eight to a card and the initial value.
#include "companion/mesh/card_text.h"
#include "companion/mesh/write_decks.h"

namespace femtool::mesh {
namespace {

bool timed(const onedim::Deck& d) { return d.NTYPE >= 3; }
int areaCount(const onedim::Deck& d) { return d.IAREA == 3 ? d.NUMNP - 1 : 1; }
// IAREA's line, and the last line of the areas
int areasStart(const onedim::Deck& d) { return 2 + d.NUMMAT + d.NUMNP + (d.NUMNP - 1) + 1; }
int areasEnd(const onedim::Deck& d) { return areasStart(d) + spreadLines(areaCount(d), 8); }

// The time data of types 3 and 4.
std::string timeData(const onedim::Deck& d) {
  std::string t = card({realText(d.DT), realText(d.TTOTAL), integerText(d.INIOPT)});
  std::vector<std::string> times;
  for (int k = 1; k <= d.NTIME; ++k) times.push_back(realText(d.TOUT[k]));
  t += spread(times, 8);
  return t + card({realText(d.VINIT[1])});
}

}  // namespace

int umbrikMaterialLine(const onedim::Deck&, int m) { return 2 + m; }
int umbrikNodeLine(const onedim::Deck& d, int n) { return 2 + d.NUMMAT + n; }
int umbrikAreaLine(const onedim::Deck& d, int e) {
  return areasStart(d) + spreadLines(d.IAREA == 3 ? e : 1, 8);
}
int umbrikTractionLine(const onedim::Deck& d, int k) { return areasEnd(d) + k; }
int umbrikTimeLine(const onedim::Deck& d) { return areasEnd(d) + d.NUMTC + 1; }
int umbrikOutputLine(const onedim::Deck& d, int k) { return umbrikTimeLine(d) + spreadLines(k, 8); }
int umbrikInitialLine(const onedim::Deck& d) { return umbrikTimeLine(d) + spreadLines(d.NTIME, 8) + 1; }

std::string umbrikText(const onedim::Deck& d) {
  std::string t = card({titleText(d.TITLE, sizeof d.TITLE)});
  t += card({integerText(d.NUMNP), integerText(d.NUMMAT), integerText(d.NUMTC), integerText(d.NBODY),
             integerText(d.NTYPE), integerText(d.MBAND), integerText(d.NTIME)});
  for (int m = 1; m <= d.NUMMAT; ++m)
    t += card({realText(d.K[m]), realText(d.C_MV[m]), realText(d.RO_DEN[m]), realText(d.MATDENS[m])});
  for (int n = 1; n <= d.NUMNP; ++n)
    t += card({integerText(n), integerText(d.KODE[n]), realText(d.Y[n]), realText(d.DISP_FORCE[n])});
  for (int e = 1; e < d.NUMNP; ++e)
    t += card({integerText(e), integerText(d.NODE_I[e]), integerText(d.NODE_J[e]), integerText(d.MTYPE[e])});
  t += card({integerText(d.IAREA)});
  std::vector<std::string> areas;
  for (int e = 1; e <= areaCount(d); ++e) areas.push_back(realText(d.AREA[e]));
  t += spread(areas, 8);
  for (int k = 1; k <= d.NUMTC; ++k) t += card({integerText(d.TRELEM[k]), realText(d.TRAC[k])});
  if (timed(d)) t += timeData(d);
  return t;
}

}  // namespace femtool::mesh
