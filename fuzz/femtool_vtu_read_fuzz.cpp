// fuzz/femtool_vtu_read_fuzz.cpp - the reader of femtool solve's binary VTU (what femtool plot
// RESULTS.vtu reads) on any bytes, in memory: it accepts or refuses with a reason, and what it
// accepts is a model that the pictures can index (every corner a node, every field the size of
// its nodes or elements), whose program the names then tell or not. Any crash, sanitizer report,
// hang or broken model is a finding.
#include <cstdint>  // uint8_t
#include <cstdlib>  // std::abort
#include <string>   // std::string

#include "companion/export/vtu_read.h"
#include "companion/model/results_program.h"

namespace {

bool sound(const femtool::Model& m) {
  for (const femtool::Element& e : m.elements)
    for (int c = 0; c < e.cornerCount; ++c)
      if (e.corners[static_cast<size_t>(c)] < 1 || e.corners[static_cast<size_t>(c)] > static_cast<int>(m.nodes.size()))
        return false;
  for (const femtool::ResultSet& r : m.results) {
    for (const femtool::Field& f : r.nodeFields)
      if (f.values.size() != m.nodes.size() * static_cast<size_t>(f.components)) return false;
    for (const femtool::Field& f : r.elementFields)
      if (f.values.size() != m.elements.size() * static_cast<size_t>(f.components)) return false;
  }
  return m.results.size() == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 200000) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  femtool::Model m;
  std::string why;
  if (!femtool::readVtuBytes(bytes, m, why)) {
    if (why.empty() || why.find('\n') != std::string::npos) std::abort();  // a refusal says why, in one line
    return 0;
  }
  if (!sound(m)) std::abort();
  femtool::tellResultsProgram(m, "", why);
  return 0;
}
