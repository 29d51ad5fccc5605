// companion/model/program.h - the three programs femtool reads decks for.
// programName gives the lower-case name used on the command line and in reports;
// parseProgram is its inverse and returns false for any other text.
#pragma once
#include <string_view>  // std::string_view

namespace femtool {

enum class Program { Korvel, Tessan, Umbrik };

constexpr std::string_view programName(Program program) {
  switch (program) {
    case Program::Korvel: return "korvel";
    case Program::Tessan: return "tessan";
    case Program::Umbrik: return "umbrik";
  }
  return "";
}

inline bool parseProgram(std::string_view text, Program& program) {
  for (Program p : {Program::Korvel, Program::Tessan, Program::Umbrik}) {
    if (text == programName(p)) {
      program = p;
      return true;
    }
  }
  return false;
}

}  // namespace femtool
