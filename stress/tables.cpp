// stress/tables.cpp - the storage of the fixed tables declared in tables.h.
// Every table starts at zero, which the stages rely on (for instance row 4 of CB in plane work).
#include "stress/tables.h"

namespace korvel {

char TITLE[104];
int NUMNP, NUMEL, NUMMAT, NUMSL, NTYPE, NBODY;
float E[MAXMAT + 1], PR[MAXMAT + 1], RHO[MAXMAT + 1], THICK[MAXMAT + 1];
float X[MAXNP + 1], Y[MAXNP + 1], UX[MAXNP + 1], UY[MAXNP + 1];
int KODE[MAXNP + 1];
int NOD[MAXEL + 1][6];
int NODI[MAXSL + 1], NODJ[MAXSL + 1];
float XI[MAXSL + 1], XJ[MAXSL + 1], YI[MAXSL + 1], YJ[MAXSL + 1];
int NERR;

int IBAND, NEQ;
float AK[MAXEQ * MAXBW];
float R[MAXEQ + 1];

ElementGeometry GEOM;
float C[5][5], B[5][9], DET, RADIUS, CB[5][9], QK[9][9];
int MAT;

float Q[9];
float SIG[MAXEL + 1][8];

}  // namespace korvel
