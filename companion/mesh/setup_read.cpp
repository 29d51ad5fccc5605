// companion/mesh/setup_read.cpp - reads the setup file of femtool mesh with toml++.
// Each table is checked against the keys its program knows, so a misspelt key is an error with
// its line rather than a value silently left out. Tables of materials and boundaries are taken
// in the order of their lines in the file.
#include "companion/mesh/setup.h"

#include <toml++/toml.h>

#include <algorithm>    // std::sort, std::find
#include <cfloat>       // FLT_MAX
#include <cmath>        // std::isfinite, std::fabs
#include <cstdio>       // std::snprintf
#include <filesystem>   // std::filesystem::is_regular_file
#include <string>       // std::string, std::to_string
#include <string_view>  // std::string_view
#include <utility>      // std::pair

#include "fieldsolve/tables.h"  // the title fields of the programs' decks
#include "onedim/tables.h"
#include "stress/tables.h"

namespace femtool::mesh {

namespace {

// The characters of the title a program reads: its deck's title field, for tessan after the blank
// that parts it from the problem number on the header card.
std::size_t titleWidth(Program program) {
  // sizeof counts bytes, and checkTitle compares it with title.size(), also bytes: a letter that
  // takes two bytes in UTF-8 uses two places of the title. Taking the width from the deck structs
  // keeps the check in step with the fields.
  switch (program) {
    case Program::Korvel: return sizeof korvel::Deck::TITLE;
    case Program::Tessan: return sizeof fieldsolve::FieldProblem::TITLE - 1;
    case Program::Umbrik: return sizeof onedim::Deck::TITLE;
  }
  // Reached only for a value outside the three cases; a width of 0 then makes checkTitle refuse
  // every title that is not empty.
  return 0;
}

// A value the programs' 32-bit reals hold: finite and at most FLT_MAX in size.
bool realOfTheDecks(double v) { return std::isfinite(v) && std::fabs(v) <= FLT_MAX; }

// %g keeps six significant digits and switches to an exponent, so 1e39 reads "1e+39" in a message
// rather than as forty digits. Infinity and not-a-number print as words, and all of these fit the
// 32 characters.
std::string shown(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// Whether a setup key must be given or may be left out (its fallback then stands).
enum class Presence { Required, Optional };

// Carries what the reading functions share: the file name for messages, the error list and the
// target program. It holds references, so the setup and the list must outlive it. Its methods
// report an error and then return a usable value instead of stopping, so one run collects as many
// messages as it can.
struct Reader {
  const Setup& setup;
  std::vector<std::string>& errors;

  // Puts file and line before the text, as in "beam.toml:12: ...". For a key that is absent there
  // is no node to point at, so callers pass the table that should have held it. setup.file must be
  // set before the first call.
  void fail(const toml::node& node, const std::string& text) {
    errors.push_back(setup.file + ":" + std::to_string(node.source().begin.line) + ": " + text);
  }

  // Keys of `table` outside `allowed` are errors naming the key and what is allowed.
  void checkKeys(const toml::table& table, std::initializer_list<std::string_view> allowed,
                 const std::string& context) {
    // Walks the whole table, so each unknown key gets its own message. The comparison is exact,
    // capitals included: "thick" is unknown where THICK is allowed.
    for (const auto& [key, node] : table) {
      if (std::find(allowed.begin(), allowed.end(), key.str()) != allowed.end()) continue;
      std::string list;
      for (std::string_view name : allowed) list += (list.empty() ? "" : ", ") + std::string(name);
      fail(node, "unknown key '" + std::string(key.str()) + "' in " + context + " (" +
                     std::string(programName(program)) + " knows " + list + ")");
    }
  }

  // A real number (an integer is taken as real); absent: `fallback`, or an error when required.
  double number(const toml::table& table, std::string_view key, const std::string& context,
                const toml::node& owner, Presence presence, double fallback = 0.0) {
    // A null node means that the key is absent. Only then does Presence matter; a key that is
    // there with a wrong value is an error even when it is optional.
    const toml::node* node = table.get(key);
    if (node == nullptr) {
      if (presence == Presence::Required) fail(owner, context + " needs " + std::string(key));
      return fallback;
    }
    // The is_boolean test turns away true and false, whatever the library's conversion to a number
    // would make of them.
    if (std::optional<double> value = node->value<double>(); value && !node->is_boolean()) {
      // 1e39 is a finite double but lies above FLT_MAX, so it fails here, before it could be
      // narrowed to a deck's 32-bit real.
      if (realOfTheDecks(*value)) return *value;
      fail(*node, std::string(key) + " in " + context + " is " + shown(*value) +
                      "; it must be a finite number of at most 3.4e38 in size (the programs' reals)");
      return fallback;
    }
    fail(*node, std::string(key) + " in " + context + " must be a number");
    return fallback;
  }

  // A list of exactly `count` numbers.
  std::vector<double> numbers(const toml::node& node, std::string_view key,
                              const std::string& context, std::size_t count) {
    // A count of 0 stands for a list of any length, as readTime uses it for the output times; an
    // empty list is then accepted too.
    std::vector<double> values;
    const toml::array* array = node.as_array();
    if (array != nullptr) {
      for (const toml::node& item : *array) {
        std::optional<double> value = item.value<double>();
        // Clearing the values is how a bad item is signalled to the test below. [1.0, "a"] leaves
        // 0 values, which differs both from a count of 2 and, for a free length, from the array's
        // size of 2.
        if (!value || item.is_boolean() || !realOfTheDecks(*value)) { values.clear(); break; }
        values.push_back(*value);
      }
    }
    if (array == nullptr || (count != 0 && values.size() != count) ||
        (count == 0 && array->size() != values.size())) {
      fail(node, std::string(key) + " in " + context + " must be a list of " +
                     (count != 0 ? std::to_string(count) + " numbers" : std::string("numbers")) +
                     " (finite, at most 3.4e38 in size)");
      // Filled up with zeros after an error, so that callers asking for two numbers can read v[0]
      // and v[1] without a check of their own. With a count of 0 the result is empty.
      values.assign(count, 0.0);
    }
    return values;
  }

  // An absent key gives an empty text and no message, so the caller can't tell it from a key set
  // to "". A caller that cares has to ask the table itself, as readSetup does for axis.
  std::string text(const toml::table& table, std::string_view key, const std::string& context) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return "";
    if (std::optional<std::string> value = node->value<std::string>()) return *value;
    fail(*node, std::string(key) + " in " + context + " must be a text in quotes");
    return "";
  }

  // Takes a real TOML boolean only: 1 or "true" in quotes is an error. Absent means false.
  bool flag(const toml::table& table, std::string_view key, const std::string& context) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return false;
    if (const toml::value<bool>* value = node->as_boolean()) return value->get();
    fail(*node, std::string(key) + " in " + context + " must be true or false");
    return false;
  }

  // Stands third because readSetup fills Reader by position with setup, errors and program; moving
  // it means changing that line as well.
  Program program;
};

// The title is one line of the deck: no line break or other control character, and no longer
// than the program reads.
void checkTitle(const std::string& title, const toml::table& root, Reader& r) {
  // The bytes are read as unsigned char. With a signed char the bytes of accented letters in UTF-8
  // would be negative, fall below 0x20 and be refused as control characters.
  for (unsigned char ch : title) {
    if (ch >= 0x20 && ch != 0x7f) continue;
    // The key surely exists here, since an absent title is empty and never enters the loop. The
    // character is shown by its code, so a tab reads as 9.
    r.fail(*root.get("title"), ch == '\n' || ch == '\r'
                                   ? "title holds a line break; the deck's title is one line"
                                   : "title holds the control character " + std::to_string(ch) +
                                         "; the deck's title is one line of text");
    // One message is enough for a title; the check of its length is skipped as well.
    return;
  }
  // A title that fills the field exactly is accepted; the message appears from one byte more.
  if (title.size() > titleWidth(r.program))
    r.fail(*root.get("title"), "title has " + std::to_string(title.size()) + " characters; " +
                                   std::string(programName(r.program)) + " keeps " +
                                   std::to_string(titleWidth(r.program)));
}

// The sub-tables of `key` ([material.NAME], [boundary.NAME]) in the order of their lines.
std::vector<std::pair<std::string, const toml::table*>> namedTables(const toml::table& root,
                                                                    std::string_view key,
                                                                    Reader& reader) {
  // The pairs point into root and copy no table, so root must stay alive and unchanged while the
  // caller works through them.
  std::vector<std::pair<std::string, const toml::table*>> tables;
  const toml::node* node = root.get(key);
  if (node == nullptr) return tables;
  const toml::table* parent = node->as_table();
  if (parent == nullptr) {
    reader.fail(*node, std::string(key) + " must be tables [" + std::string(key) + ".NAME]");
    return tables;
  }
  // A child that is no table, such as material.steel = 3, is reported and left out, while its
  // neighbours are still read.
  for (const auto& [name, child] : *parent) {
    if (const toml::table* table = child.as_table())
      tables.emplace_back(std::string(name.str()), table);
    else
      reader.fail(child, std::string(key) + "." + std::string(name.str()) +
                             " must be a table [" + std::string(key) + "." +
                             std::string(name.str()) + "]");
  }
  std::sort(tables.begin(), tables.end(), [](const auto& a, const auto& b) {
    return a.second->source().begin.line < b.second->source().begin.line;
  });
  return tables;
}

// Idealization of korvel or problem type of tessan and umbrik, by name.
int problemType(const toml::table& root, Program program, Reader& reader) {
  // The numbers are those stored in NTYPE, and later steps rely on them: readMaterials takes 1 as
  // torsion for tessan, and readTime takes 3 and above as the umbrik problems that need [time].
  static const std::pair<const char*, int> kKorvel[] = {
      {"plane strain", 1}, {"plane stress", 2}, {"axisymmetric", 3}};
  static const std::pair<const char*, int> kTessan[] = {
      {"torsion", 1}, {"potential", 2}, {"stream function", 3}, {"seepage", 4}, {"heat", 5}};
  static const std::pair<const char*, int> kUmbrik[] = {
      {"stress", 1}, {"flow", 2}, {"temperature", 3}, {"consolidation", 4}};
  const bool korvel = program == Program::Korvel;
  const std::string_view key = korvel ? "idealization" : "problem";
  // The chosen array decays to a pointer and loses its length, so count has to be picked by the
  // same conditions. A name added to one of the arrays also needs its number there raised.
  const std::pair<const char*, int>* first = korvel ? kKorvel : program == Program::Tessan ? kTessan : kUmbrik;
  const std::size_t count = korvel ? 3 : program == Program::Tessan ? 5 : 4;
  std::string names;
  // Builds the quoted choices for both messages below, for example "plane strain", "plane stress",
  // "axisymmetric".
  for (std::size_t i = 0; i < count; ++i) names += (i ? ", \"" : "\"") + std::string(first[i].first) + "\"";
  const toml::node* node = root.get(key);
  if (node == nullptr) {
    // Written without fail, since a key missing from the top level has no line to name.
    reader.errors.push_back(reader.setup.file + ": " + std::string(key) + " is missing (one of " + names + ")");
    return 0;
  }
  // A value that is not text becomes an empty string, matches none of the names and so ends in the
  // same message as an unknown name.
  const std::string value = node->value<std::string>().value_or("");
  for (std::size_t i = 0; i < count; ++i)
    if (value == first[i].first) return first[i].second;
  reader.fail(*node, std::string(key) + " must be one of " + names);
  // 0 is no valid type. Reading goes on with it all the same, and the message just left makes
  // readSetup return false.
  return 0;
}

// Needs setup.NTYPE, since the properties of a tessan material depend on the problem. The values
// are stored by position, without their names, so their order here is what the rest of the program
// has to go by.
void readMaterials(const toml::table& root, Setup& setup, Reader& r) {
  for (const auto& [name, table] : namedTables(root, "material", r)) {
    const std::string context = "[material." + name + "]";
    // The area starts at 1.0 and is read for umbrik alone; the other programs keep that value.
    SetupMaterial m{name, static_cast<int>(table->source().begin.line), {}, 1.0};
    const toml::table& t = *table;
    switch (r.program) {
      case Program::Korvel:
        r.checkKeys(t, {"E", "PR", "RHO", "THICK"}, context);
        // The items of a braced list are evaluated from left to right, so messages about missing
        // keys come in the order of the values. RHO left out counts as 0 and THICK as 1.
        m.values = {r.number(t, "E", context, t, Presence::Required), r.number(t, "PR", context, t, Presence::Required),
                    r.number(t, "RHO", context, t, Presence::Optional, 0.0),
                    r.number(t, "THICK", context, t, Presence::Optional, 1.0)};
        break;
      case Program::Tessan:
        // Torsion has its own property names. Any other type, including the 0 of an unknown
        // problem, is checked against KX, KY and THICKNESS.
        if (setup.NTYPE == 1) {
          r.checkKeys(t, {"G", "THETA", "LENGTH"}, context);
          m.values = {r.number(t, "G", context, t, Presence::Required), r.number(t, "THETA", context, t, Presence::Required),
                      r.number(t, "LENGTH", context, t, Presence::Optional, 1.0)};
        } else {
          r.checkKeys(t, {"KX", "KY", "THICKNESS"}, context);
          m.values = {r.number(t, "KX", context, t, Presence::Required), r.number(t, "KY", context, t, Presence::Required),
                      r.number(t, "THICKNESS", context, t, Presence::Optional, 1.0)};
        }
        break;
      case Program::Umbrik:
        r.checkKeys(t, {"K", "C_MV", "RO_DEN", "MATDENS", "AREA"}, context);
        // Only K must be given here; the other three fall back to 0.
        m.values = {r.number(t, "K", context, t, Presence::Required), r.number(t, "C_MV", context, t, Presence::Optional),
                    r.number(t, "RO_DEN", context, t, Presence::Optional),
                    r.number(t, "MATDENS", context, t, Presence::Optional)};
        m.area = r.number(t, "AREA", context, t, Presence::Optional, 1.0);
        break;
    }
    // Added even when some of its values were refused, so a setup with errors still holds an entry
    // for each table. The contents count only when readSetup returns true.
    setup.materials.push_back(m);
  }
  // Also reached when material exists but yields no table; this message then follows the one from
  // namedTables.
  if (setup.materials.empty())
    r.errors.push_back(setup.file + ": no [material.NAME] table; name each physical " +
                       (r.program == Program::Umbrik ? "curve" : "surface") + " of the mesh");
}

// Each kind of condition is independent of the others, so one boundary may be held, loaded and
// under pressure at once. The has flags tell a load given as zero from one not given.
void readKorvelBoundary(const toml::table& t, const std::string& context, SetupBoundary& b, Reader& r) {
  r.checkKeys(t, {"fix", "displacement", "load", "traction", "pressure"}, context);
  if (const toml::node* fix = t.get("fix")) {
    const std::string value = fix->value<std::string>().value_or("");
    // "xy" sets both flags, "x" or "y" one of them. Anything else, a value that is not text
    // included, leaves both false, and that is what the next test reports.
    b.fixX = value == "x" || value == "xy";
    b.fixY = value == "y" || value == "xy";
    if (!b.fixX && !b.fixY) r.fail(*fix, "fix in " + context + " must be \"x\", \"y\" or \"xy\"");
  }
  if (const toml::node* d = t.get("displacement")) {
    const std::vector<double> v = r.numbers(*d, "displacement", context, 2);
    b.dispX = v[0];
    b.dispY = v[1];
    // Asks only whether fix is present. A fix with a wrong value was reported above and gives no
    // second message here.
    if (!t.contains("fix")) r.fail(*d, "displacement in " + context + " needs fix");
  }
  if (const toml::node* l = t.get("load")) {
    const std::vector<double> v = r.numbers(*l, "load", context, 2);
    b.hasLoad = true;
    b.loadX = v[0];
    b.loadY = v[1];
  }
  if (const toml::node* s = t.get("traction")) {
    const std::vector<double> v = r.numbers(*s, "traction", context, 2);
    b.hasTraction = true;
    b.tracX = v[0];
    b.tracY = v[1];
  }
  if (t.contains("pressure")) {
    b.hasPressure = true;
    // The key is known to be present, so Required cannot fail here; what remains to be caught is a
    // value that is no number or too large.
    b.pressure = r.number(t, "pressure", context, t, Presence::Required);
  }
}

void readBoundaries(const toml::table& root, Setup& setup, Reader& r) {
  for (const auto& [name, table] : namedTables(root, "boundary", r)) {
    const std::string context = "[boundary." + name + "]";
    const toml::table& t = *table;
    SetupBoundary b;
    b.name = name;
    b.line = static_cast<int>(t.source().begin.line);
    // A table without keys passes the key checks, so it is caught here.
    if (t.empty()) r.fail(t, context + " sets nothing");
    if (r.program == Program::Korvel) {
      readKorvelBoundary(t, context, b, r);
    } else if (r.program == Program::Tessan) {
      r.checkKeys(t, {"value", "line_of_flow"}, context);
      // The flag comes from the key's presence because number returns 0 for an absent key, and a
      // prescribed value of 0 is a real condition.
      b.hasValue = t.contains("value");
      b.value = r.number(t, "value", context, t, Presence::Optional);
      b.lineOfFlow = r.flag(t, "line_of_flow", context);
      // The two exclude each other within one table, but each may be used on a boundary of its
      // own.
      if (b.hasValue && b.lineOfFlow)
        r.fail(t, context + " gives both value and line_of_flow; a line of flow crosses the mesh and "
                            "holds no node of it: give the value on a curve of its own");
    } else {
      r.checkKeys(t, {"value", "load", "traction"}, context);
      b.hasValue = t.contains("value");
      b.value = r.number(t, "value", context, t, Presence::Optional);
      b.hasLoad = t.contains("load");
      // The umbrik body is one-dimensional, so load and traction are single numbers here, kept in
      // the x members; korvel takes lists of two.
      b.loadX = r.number(t, "load", context, t, Presence::Optional);
      b.hasTraction = t.contains("traction");
      b.tracX = r.number(t, "traction", context, t, Presence::Optional);
      if (b.hasValue && b.hasLoad) r.fail(t, context + " gives both value and load; a node is either held or loaded");
    }
    setup.boundaries.push_back(b);
  }
}

void readTime(const toml::table& root, Setup& setup, Reader& r) {
  const toml::node* node = root.get("time");
  // Of the umbrik types, 3 is temperature and 4 is consolidation. NTYPE must therefore be set
  // before this call.
  const bool needed = setup.NTYPE >= 3;
  if (node == nullptr) {
    // There is no table to point at, so the message carries the file name without a line.
    if (needed) r.errors.push_back(setup.file + ": [time] is missing: temperature and consolidation need step, total, output and initial");
    return;
  }
  const toml::table* t = node->as_table();
  // Covers two cases, a time that is no table and a [time] given for a problem that has no use for
  // it. Either way setup.time keeps its defaults and present stays false.
  if (t == nullptr || !needed) {
    r.fail(*node, needed ? "time must be a table [time]" : "[time] is only for the temperature and consolidation problems");
    return;
  }
  r.checkKeys(*t, {"step", "total", "output", "initial"}, "[time]");
  setup.time.present = true;
  setup.time.line = static_cast<int>(t->source().begin.line);
  setup.time.step = r.number(*t, "step", "[time]", *t, Presence::Required);
  setup.time.total = r.number(*t, "total", "[time]", *t, Presence::Required);
  // The initial value has to be written out even when it is 0.
  setup.time.initial = r.number(*t, "initial", "[time]", *t, Presence::Required);
  if (const toml::node* out = t->get("output"))
    setup.time.output = r.numbers(*out, "output", "[time]", 0);
  else
    r.fail(*t, "[time] needs output, the list of output times");
  // A step of exactly 0 is refused along with negative ones.
  if (setup.time.step <= 0.0) r.fail(*t, "step in [time] must be above 0");
}

}  // namespace

bool readSetup(const std::string& path, Program program, Setup& setup,
               std::vector<std::string>& errors) {
  // Starts from the defaults, so nothing of an earlier setup survives in the caller's object. The
  // file name follows at once because Reader's messages begin with it.
  setup = Setup{};
  setup.file = path;
  // The caller's list may already hold messages. Only growth beyond this size counts as failure,
  // so three old messages and no new one still return true.
  const std::size_t before = errors.size();
  if (!std::filesystem::is_regular_file(path)) {
    errors.push_back(path + ": no such setup file");
    return false;
  }
  // Lives until the function returns, as the table pointers handed out by namedTables need.
  toml::table root;
  try {
    root = toml::parse_file(path);
  } catch (const toml::parse_error& e) {
    if (e.source().begin.line == 0) {  // the parser's way of saying the file was not read
      errors.push_back(path + ": cannot be read");
      return false;
    }
    // The parser stops at its first syntax error, so this is a single message, with the column as
    // well as the line. The checks below, which gather several, need a file that parses.
    errors.push_back(path + ":" + std::to_string(e.source().begin.line) + ":" +
                     std::to_string(e.source().begin.column) + ": " + std::string(e.description()));
    return false;
  }
  Reader r{setup, errors, program};
  // Keys of another program are unknown here: a [time] table in a korvel setup is reported by this
  // check and then not read.
  switch (program) {
    case Program::Korvel:
      r.checkKeys(root, {"title", "idealization", "self_weight", "material", "boundary"}, "the setup");
      break;
    case Program::Tessan:
      r.checkKeys(root, {"title", "problem", "material", "boundary"}, "the setup");
      break;
    case Program::Umbrik:
      r.checkKeys(root, {"title", "problem", "self_weight", "axis", "material", "boundary", "time"},
                  "the setup");
      break;
  }
  setup.title = r.text(root, "title", "the setup");
  checkTitle(setup.title, root, r);
  // Has to come before readMaterials and readTime, which choose the keys they accept by NTYPE.
  setup.NTYPE = problemType(root, program, r);
  // Asked for all three programs, though the root keys of tessan do not include self_weight; there
  // it is already reported as unknown.
  setup.NBODY = r.flag(root, "self_weight", "the setup") ? 1 : 0;
  if (program == Program::Umbrik && root.contains("axis")) {
    const std::string axis = r.text(root, "axis", "the setup");
    // Without a valid axis the member stays 0, which stands for the longest extent.
    if (axis == "x" || axis == "y" || axis == "z") setup.axis = axis[0];
    else r.fail(*root.get("axis"), "axis must be \"x\", \"y\" or \"z\"");
  }
  readMaterials(root, setup, r);
  readBoundaries(root, setup, r);
  if (program == Program::Umbrik) readTime(root, setup, r);
  // True only if none of the steps above added a message. They all run whatever the earlier ones
  // found, so errors in the title, a material and a boundary are listed together.
  return errors.size() == before;
}

}  // namespace femtool::mesh
