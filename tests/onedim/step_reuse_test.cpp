// tests/onedim/step_reuse_test.cpp - time steps that keep the factors of the first step give the
// same bits as steps that form, impose and factor their matrix anew, in the report's precision
// and in the double shadow's. The decks prescribe
// neighbouring nodes (whose couplings the second imposition finds zeroed), a negative zero and
// negative values, carry loads on free nodes, and use two and three band columns.
#include <gtest/gtest.h>

#include <bit>      // std::bit_cast
#include <cstdint>  // uint32_t, uint64_t

#include "onedim/assembly.h"
#include "onedim/tables.h"
#include "onedim/timestep.h"
#include "run_state.h"

namespace onedim {
namespace {

struct StepCase {
  int line;
  int ntype;
  int mband;
  int numnp;
};

// layer - a column of NUMNP nodes with uneven spacing, two materials, prescribed values at both
// ends and at nodes 2 and 3, loads on some free nodes.
void layer(Deck& d, const StepCase& c) {
  d.NTYPE = c.ntype;
  d.MBAND = c.mband;
  d.NUMNP = c.numnp;
  d.NUMMAT = 2;
  d.K[1] = 1.0e-3f;
  d.C_MV[1] = 1.0e-4f;
  d.RO_DEN[1] = 10.0f;
  d.K[2] = 3.0e-3f;
  d.C_MV[2] = 2.5e-4f;
  d.RO_DEN[2] = 9.81f;
  for (int n = 1; n <= d.NUMNP; ++n) {
    d.Y[n] = 0.02f * static_cast<float>(n - 1) + 0.001f * static_cast<float>(n % 3);
    d.VINIT[n] = 100.0f - 0.7f * static_cast<float>(n);
    if (n % 4 == 0) d.DISP_FORCE[n] = 0.125f * static_cast<float>(n);
  }
  for (int e = 1; e <= d.NUMNP - 1; ++e) {
    d.NODE_I[e] = e;
    d.NODE_J[e] = e + 1;
    d.MTYPE[e] = e % 2 + 1;
    d.AREA[e] = 1.0f + 0.01f * static_cast<float>(e);
    d.ELEN[e] = d.Y[e + 1] - d.Y[e];
  }
  const int prescribed[] = {1, 2, 3, d.NUMNP};
  const float values[] = {-0.0f, -2.5f, 1.0f, 0.0f};
  for (int i = 0; i < 4; ++i) {
    d.KODE[prescribed[i]] = 1;
    d.DISP_FORCE[prescribed[i]] = values[i];
  }
  d.DT = 1.0e-3f;
  d.TTOTAL = 1.0f;
}

void start(RunState& r) {
  setUpTime(r.deck, r.time);
  setUpSystem(r.deck, r.system);
  if (r.deck.NTYPE == 4) consolidationConstants(r.deck, r.time);
  assembleSystem(r.deck, r.system);
}

TEST(TimeStep, KeptFactorsGiveTheBitsOfFactorsFormedEveryStep) {
  const StepCase kCases[] = {
      {__LINE__, 4, 2, 101},
      {__LINE__, 3, 2, 37},
      {__LINE__, 4, 3, 64},
      {__LINE__, 3, 3, 101},
  };
  for (const StepCase& c : kCases) {
    SCOPED_TRACE(c.line);
    RunState kept, fresh;
    layer(kept.deck, c);
    layer(fresh.deck, c);
    start(kept);
    start(fresh);
    for (int step = 1; step <= 200; ++step) {
      beginStep(kept.deck, kept.time);
      solveTimeStep(kept.deck, kept.system);
      beginStep(fresh.deck, fresh.time);
      fresh.system.FACTORED = false;  // forms, imposes and factors as the first step does
      solveTimeStep(fresh.deck, fresh.system);
      for (int n = 1; n <= c.numnp; ++n) {
        ASSERT_EQ(std::bit_cast<uint32_t>(kept.system.RHS[n]),
                  std::bit_cast<uint32_t>(fresh.system.RHS[n]))
            << "step " << step << " node " << n;
        ASSERT_EQ(std::bit_cast<uint64_t>(kept.system.shadow.RHS[n]),  // the shadow's alike
                  std::bit_cast<uint64_t>(fresh.system.shadow.RHS[n]))
            << "step " << step << " node " << n;
      }
    }
  }
}

}  // namespace
}  // namespace onedim
