// tests/stress/family/family_table.cpp - family_table KORVEL WORKDIR: runs korvel on every member
// of the cantilever family and prints one line per run and the table: runs, refused (singular),
// warned, silent, unusable (status 2), and how the printed loss compares with the true one.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "family.h"

using namespace korvel::family;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: family_table KORVEL WORKDIR\n");
    return 2;
  }
  int runs = 0, refused = 0, warned = 0, silent = 0, status2 = 0, faults = 0;
  double worstRatio = 1, bestRatio = 1, smallestRegular = 1, largestSingular = 0;
  std::string smallestAt, largestAt;
  int freeRuns = 0, freeRefused = 0;
  std::printf("%-52s %6s %10s %10s %9s %9s\n", "member", "status", "printed%", "true%", "tip",
              "true tip");
  for (const Cantilever& c : theFamily()) {
    const KorvelRun r = runKorvel(argv[1], argv[2], cantileverModel(c));
    ++runs;
    refused += r.singular;
    warned += r.warned;
    silent += !r.warned;
    status2 += r.status == 2;
    // The rules: no refusal; a warning from 0.1% (a tenth of slack at the edge), the printed
    // figure within a tenth of the truth, status 2 exactly above 10%.
    bool ok = !r.singular && (r.status == 0 || r.status == 2);
    if (r.trueLoss > 1.1e-3 && !r.warned) ok = false;
    if (r.trueLoss < 0.9e-3 && r.warned) ok = false;
    if (r.warned) {
      const double ratio = r.printed / r.trueLoss;
      worstRatio = std::max(worstRatio, ratio), bestRatio = std::min(bestRatio, ratio);
      if (std::fabs(ratio - 1) > 0.1 && std::fabs(r.printed - r.trueLoss) > 5e-5) ok = false;
    }
    if ((r.status == 2) != (r.printed > 0.1)) ok = false;
    faults += !ok;
    if (c.E == 200000.0 && !c.traction) {  // the pivots do not depend on E or the load
      const double p = smallestPivotRatio(cantileverModel(c));
      if (p < smallestRegular) smallestRegular = p, smallestAt = describe(c);
      Model free = cantileverModel(c);  // the same mesh with nothing held: singular
      for (Node& n : free.nodes) n.kode = 0;
      const double q = smallestPivotRatio(free);
      if (q > largestSingular) largestSingular = q, largestAt = describe(c);
      const KorvelRun f = runKorvel(argv[1], argv[2], free);  // and korvel refuses it
      ++freeRuns;
      freeRefused += f.singular && f.status == 2;
    }
    std::printf("%-52s %6d %10.4f %10.4f %9.4g %9.4g%s\n", describe(c).c_str(), r.status,
                100 * r.printed, 100 * r.trueLoss, r.tip, r.trueTip, ok ? "" : "  <-- FAULT");
  }
  std::printf(
      "\nruns %d, refused %d, warned %d, silent %d, status 2 %d; printed/true %.3f..%.3f; "
      "faults %d\n",
      runs, refused, warned, silent, status2, bestRatio, worstRatio, faults);
  std::printf(
      "double pivots |p|/|d|: smallest of the regular members %.3g (%s); largest "
      "smallest of the same meshes with nothing held %.3g (%s)\n",
      smallestRegular, smallestAt.c_str(), largestSingular, largestAt.c_str());
  std::printf("the same meshes with nothing held: %d runs, %d refused as singular\n", freeRuns,
              freeRefused);
  return faults == 0 && freeRefused == freeRuns ? 0 : 1;
}
