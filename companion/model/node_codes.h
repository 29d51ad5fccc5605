// companion/model/node_codes.h - what a node card's code and values put in the model, the same whether
// the node comes from the deck text (the card readers) or from the program's tables (the
// in-process runs).
#pragma once
#include "companion/model/model.h"

namespace femtool {

// addKorvelCode - KODE 1 holds R/X, 2 Z/Y, 3 both at UX, UY; a free component takes its value
// as a nodal load, except under a code outside 0 to 3, which the program leaves unloaded.
inline void addKorvelCode(Model& m, int n, int KODE, double UX, double UY) {
  bool fixX = KODE == 1 || KODE == 3, fixY = KODE == 2 || KODE == 3;
  bool known = KODE >= 0 && KODE <= 3;
  if (fixX) m.supports.push_back({n, 0, UX});
  if (fixY) m.supports.push_back({n, 1, UY});
  double fx = known && !fixX ? UX : 0, fy = known && !fixY ? UY : 0;
  if (fx != 0 || fy != 0) m.loads.push_back({n, fx, fy});
}

// addUmbrikCode - a KODE other than 0 holds the node at DISP_FORCE; else DISP_FORCE is its load.
inline void addUmbrikCode(Model& m, int n, int KODE, double DISP_FORCE) {
  if (KODE != 0) m.supports.push_back({n, 0, DISP_FORCE});
  else if (DISP_FORCE != 0) m.loads.push_back({n, DISP_FORCE, 0});
}

}  // namespace femtool
