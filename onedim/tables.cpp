// onedim/tables.cpp - the storage of the fixed tables declared in tables.h.
// All start at zero, as a run expects; clearTables puts them back there (for tests that run
// several decks in one process).
#include "onedim/tables.h"

#include <algorithm>  // std::fill_n

namespace onedim {

int32_t NUMNP, NUMMAT, NUMTC, NBODY, NTYPE, MBAND, NTIME, IAREA;
char TITLE[104];
float K[MAXMAT + 1], C_MV[MAXMAT + 1], RO_DEN[MAXMAT + 1], MATDENS[MAXMAT + 1];
int32_t KODE[MAXNP + 1];
float Y[MAXNP + 1], DISP_FORCE[MAXNP + 1], ELEN[MAXEL + 1];
int32_t NODE_I[MAXEL + 1], NODE_J[MAXEL + 1], MTYPE[MAXEL + 1];
float AREA[MAXEL + 1];
int32_t TRELEM[MAXTC + 1];
float TRAC[MAXTC + 1];
float DT, TTOTAL;
int32_t INIOPT;
float TOUT[MAXOUT + 1], VINIT[MAXNP + 1];
float SKBAND[MAXNP * MAXBW], CPBAND[MAXNP * MAXBW], WKBAND[MAXNP * MAXBW];
float RHS[MAXNP + 1], UPREV[MAXNP + 1];
float STEPS;
int32_t ISTEP;
float TELAPS, CVAVG, HALFH, TFCOEF, TFACT, USUM0, DEGCON;

namespace {

template <typename T, size_t N>
void clear(T (&table)[N]) { std::fill_n(table, N, T{}); }

}  // namespace

void clearTables() {
  NUMNP = NUMMAT = NUMTC = NBODY = NTYPE = MBAND = NTIME = IAREA = INIOPT = ISTEP = 0;
  DT = TTOTAL = STEPS = TELAPS = CVAVG = HALFH = TFCOEF = TFACT = USUM0 = DEGCON = 0.0f;
  clear(TITLE);
  clear(K), clear(C_MV), clear(RO_DEN), clear(MATDENS);
  clear(KODE), clear(Y), clear(DISP_FORCE), clear(ELEN);
  clear(NODE_I), clear(NODE_J), clear(MTYPE), clear(AREA);
  clear(TRELEM), clear(TRAC), clear(TOUT), clear(VINIT);
  clear(SKBAND), clear(CPBAND), clear(WKBAND), clear(RHS), clear(UPREV);
}

}  // namespace onedim
