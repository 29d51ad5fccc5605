// companion/mesh/write_decks.cpp - the text of the three decks.
// Reals carry 8 significant digits, more than the programs' 32-bit reals hold, in a form the
// free-form reader accepts (1.5, -2e-05).
#include "companion/mesh/write_decks.h"

#include <unistd.h>  // getpid

#include <cfloat>      // FLT_MAX
#include <charconv>    // std::from_chars
#include <cmath>       // std::isfinite, std::fabs
#include <cstdio>      // std::snprintf, std::rename, std::remove
#include <fstream>     // std::ofstream
#include <sstream>     // std::istringstream

namespace femtool::mesh {
namespace {

constexpr const char* kEnd = "\r\n";

std::string real(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.8g", v == 0.0 ? 0.0 : v);
  return text;
}

std::string cards(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& f : fields) line += (line.empty() ? "" : " ") + f;
  return line + kEnd;
}

std::string integer(long v) { return std::to_string(v); }

// Values of one free-form read, `perLine` to a line (an empty line when there are none).
std::string spread(const std::vector<std::string>& values, std::size_t perLine) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i)
    text += values[i] + ((i + 1) % perLine == 0 || i + 1 == values.size() ? kEnd : " ");
  return values.empty() ? kEnd : text;
}

}  // namespace

std::string korvelText(const KorvelDeck& d) {
  std::string t = d.TITLE + kEnd;
  t += cards({integer(d.nodes.size()), integer(d.elements.size()), integer(d.materials.size()),
              integer(d.loads.size()), integer(d.NTYPE), integer(d.NBODY)});
  for (const auto& m : d.materials) t += cards({real(m[0]), real(m[1]), real(m[2]), real(m[3])});
  for (std::size_t i = 0; i < d.nodes.size(); ++i) {
    const KorvelNode& n = d.nodes[i];
    t += cards({integer(i + 1), integer(n.KODE), real(n.X), real(n.Y), real(n.UX), real(n.UY)});
  }
  for (std::size_t m = 0; m < d.elements.size(); ++m) {
    const KorvelElement& e = d.elements[m];
    t += cards({integer(m + 1), integer(e.N[0]), integer(e.N[1]), integer(e.N[2]),
                integer(e.N[3]), integer(e.MAT)});
  }
  for (const KorvelLoad& l : d.loads)
    t += cards({integer(l.I), integer(l.J), real(l.XI), real(l.XJ), real(l.YI), real(l.YJ)});
  return t;
}

std::string tessanText(const TessanDeck& d) {
  char header[8];
  std::snprintf(header, sizeof header, "%5d", 1);
  std::string t = header + (" " + d.TITLE) + kEnd;  // columns 1-5 the number, then the title
  t += cards({integer(d.nodes.size()), integer(d.elements.size()), integer(d.materials.size()),
              integer(d.NTYPE), integer(d.values.size()), integer(d.NQYES)});
  for (const auto& m : d.materials) t += cards({real(m[0]), real(m[1]), real(m[2])});
  for (std::size_t i = 0; i < d.nodes.size(); ++i)
    t += cards({integer(i + 1), real(d.nodes[i][0]), real(d.nodes[i][1])});
  for (std::size_t m = 0; m < d.elements.size(); ++m) {
    const TessanElement& e = d.elements[m];
    t += cards({integer(m + 1), integer(e.N[0]), integer(e.N[1]), integer(e.N[2]),
                integer(e.N[3]), integer(e.MAT)});
  }
  std::vector<std::string> pairs;
  for (const TessanValue& v : d.values) pairs.push_back(integer(v.node) + " " + real(v.value));
  t += spread(pairs, 5);
  if (d.NQYES != 0) {
    t += integer(d.lines.size()) + kEnd;
    std::vector<std::string> counts, elements;
    for (const auto& line : d.lines) counts.push_back(integer(line.size()));
    t += spread(counts, 10);
    for (const auto& line : d.lines) {
      elements.clear();
      for (int e : line) elements.push_back(integer(e));
      t += spread(elements, 10);
    }
  }
  std::snprintf(header, sizeof header, "%5d", 0);
  return t + header + kEnd;
}

std::string umbrikText(const UmbrikDeck& d) {
  std::string t = d.TITLE + kEnd;
  const bool timed = d.NTYPE >= 3;
  t += cards({integer(d.nodes.size()), integer(d.materials.size()), integer(d.tractions.size()),
              integer(d.NBODY), integer(d.NTYPE), integer(d.MBAND),
              integer(timed ? static_cast<long>(d.TOUT.size()) : 0)});
  for (const auto& m : d.materials) t += cards({real(m[0]), real(m[1]), real(m[2]), real(m[3])});
  for (std::size_t i = 0; i < d.nodes.size(); ++i) {
    const UmbrikNode& n = d.nodes[i];
    t += cards({integer(i + 1), integer(n.KODE), real(n.Y), real(n.DISP_FORCE)});
  }
  bool uniform = true;
  std::vector<std::string> areas;
  for (std::size_t e = 0; e < d.elements.size(); ++e) {
    const UmbrikElement& el = d.elements[e];
    t += cards({integer(e + 1), integer(el.NODE_I), integer(el.NODE_J), integer(el.MTYPE)});
    uniform = uniform && el.AREA == d.elements.front().AREA;
    areas.push_back(real(el.AREA));
  }
  t += integer(uniform ? 1 : 3) + kEnd;  // IAREA: one area for all, or one per element
  t += uniform ? areas.front() + kEnd : spread(areas, 8);
  for (const UmbrikTraction& c : d.tractions) t += cards({integer(c.TRELEM), real(c.TRAC)});
  if (timed) {
    t += cards({real(d.DT), real(d.TTOTAL), integer(1)});  // INIOPT 1: one value for all nodes
    std::vector<std::string> times;
    for (double time : d.TOUT) times.push_back(real(time));
    t += spread(times, 8);
    t += real(d.initial) + kEnd;
  }
  return t;
}

bool realsFit(const std::string& text, std::vector<std::string>& errors) {
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);  // the title
  for (int number = 2; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      double v = 0.0;
      const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
      if (end == word.data() || (error == std::errc() && std::isfinite(v) && std::fabs(v) <= FLT_MAX))
        continue;
      errors.push_back("line " + std::to_string(number) + " of the deck would hold " + word +
                       ", beyond the programs' 32-bit reals (at most 3.4e38 in size)");
      return false;
    }
  }
  return true;
}

bool writeText(const std::string& path, const std::string& text) {
  const std::string part = path + ".part" + std::to_string(::getpid());
  bool ok = false;
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file << text;
    ok = static_cast<bool>(file.flush());
  }
  ok = ok && std::rename(part.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(part.c_str());
  return ok;
}

}  // namespace femtool::mesh
