// stress/shadow.cpp - the double shadow: the same assembly, elimination and centroid stresses as
// the report's, on the same templates instantiated for double, and the loss per kind of printed
// result. The traps are held while it runs, so that nothing in it can end a run that the 32-bit
// arithmetic completes.
#include "stress/shadow.h"

#include <span>       // std::span

#include "bandsolve/band.h"
#include "recordio/recordio.h"
#include "stress/assembly.h"
#include "stress/results.h"

namespace korvel {

namespace {

// The hint of the warning line: the cause (the condition of the mesh: the family of slender
// cantilevers loses more with more elements, not less), and where to get the double results.
constexpr const char* kHint =
    "a slender part or long thin elements leave the 32-bit solution too few digits; femtool "
    "export --refine --csv gives the results of the double-precision solution";

using recordio::HeldTraps;

// gatherStresses - the printed stresses of every element side by side, 32-bit and double.
void gatherStresses(const Deck& deck, const ElementWork& work, Shadow& H) {
  for (int e = 1; e <= deck.NUMEL; ++e)
    for (int c = 0; c < kPrintedStresses; ++c) {
      H.STRESS32[(e - 1) * kPrintedStresses + c] = work.SIG[e][c + 1];
      H.STRESS64[(e - 1) * kPrintedStresses + c] = H.SIG[e][c + 1];
    }
}

}  // namespace

int solveShadow(const Deck& deck, const System& S, Shadow& H) {
  const HeldTraps held;
  assembleShadow(deck, S, H);
  bandsolve::Band<double> K = H.matrix();
  const int failed = bandsolve::factorBand(K, S.NEQ, S.IBAND, H.DIAG);
  if (failed == 0) bandsolve::substituteBand(K, H.R, S.NEQ, S.IBAND);
  H.FAILED = held.failed();
  return H.FAILED ? 0 : failed;
}

RunLoss measureRunLoss(const Deck& deck, const System& S, const ElementWork& work, Shadow& H) {
  double terms = 0.0;
  {
    const HeldTraps held;
    terms = shadowStresses(deck, H.R, H.WORK, H.SIG);
    H.FAILED = H.FAILED || held.failed();
  }
  if (H.FAILED)  // nothing is measured: no comparison may meet a NaN with the traps armed
    return RunLoss{{"displacements", "node", 0.0, 0}, {"centroid stresses", "element", 0.0, 0}};
  gatherStresses(deck, work, H);
  const std::span<const float> s32(H.STRESS32, deck.NUMEL * kPrintedStresses);
  const std::span<const double> s64(H.STRESS64, deck.NUMEL * kPrintedStresses);
  const double scale =
      bandsolve::roundingScale(bandsolve::largestMagnitude(s64), terms, kStressRoundingLevel);
  return RunLoss{
      bandsolve::measureLoss("displacements", "node", std::span<const float>(S.R + 1, S.NEQ),
                             std::span<const double>(H.R + 1, S.NEQ), 2, 1),
      bandsolve::measureLoss("centroid stresses", "element", s32, s64, kPrintedStresses, 1,
                             scale)};
}

bool reportRunLoss(const RunLoss& loss, const Shadow& H) {
  if (H.FAILED) {
    recordio::writeWarning("korvel",
                           "the double-precision solution that measures the 32-bit results "
                           "divided by zero or overflowed: the 32-bit results are not usable; "
                           "look for an element whose corners lie on one line");
    return true;
  }
  const bool displacements = bandsolve::reportLoss("korvel", loss.displacements, kHint);
  const bool stresses = bandsolve::reportLoss("korvel", loss.stresses, kHint);
  return displacements || stresses;
}

}  // namespace korvel
