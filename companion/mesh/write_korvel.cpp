// companion/mesh/write_korvel.cpp - korvel's deck from korvel::Deck, in korvel's card layout:
// the title (A104), NUMNP NUMEL NUMMAT NUMSL NTYPE NBODY, a card per material (E PR RHO THICK),
// per node (N KODE X Y UX UY), per element (M, the corners, MAT) and per surface load (I J XI XJ YI YJ).
#include "companion/mesh/card_text.h"
#include "companion/mesh/write_decks.h"

namespace femtool::mesh {

int korvelMaterialLine(const korvel::Deck&, int m) { return 2 + m; }
int korvelNodeLine(const korvel::Deck& d, int n) { return 2 + d.NUMMAT + n; }
int korvelLoadLine(const korvel::Deck& d, int k) { return 2 + d.NUMMAT + d.NUMNP + d.NUMEL + k; }

std::string korvelText(const korvel::Deck& d) {
  std::string t = card({titleText(d.TITLE, sizeof d.TITLE)});
  t += card({integerText(d.NUMNP), integerText(d.NUMEL), integerText(d.NUMMAT), integerText(d.NUMSL),
             integerText(d.NTYPE), integerText(d.NBODY)});
  for (int m = 1; m <= d.NUMMAT; ++m)
    t += card({realText(d.E[m]), realText(d.PR[m]), realText(d.RHO[m]), realText(d.THICK[m])});
  for (int n = 1; n <= d.NUMNP; ++n)
    t += card({integerText(n), integerText(d.KODE[n]), realText(d.X[n]), realText(d.Y[n]),
               realText(d.UX[n]), realText(d.UY[n])});
  for (int m = 1; m <= d.NUMEL; ++m) {
    std::vector<std::string> fields{integerText(m)};
    for (int k = 1; k <= korvel::kElementMaterial; ++k) fields.push_back(integerText(d.NOD[m][k]));
    t += card(fields);
  }
  for (int k = 1; k <= d.NUMSL; ++k)
    t += card({integerText(d.NODI[k]), integerText(d.NODJ[k]), realText(d.XI[k]), realText(d.XJ[k]),
               realText(d.YI[k]), realText(d.YJ[k])});
  return t;
}

}  // namespace femtool::mesh
