// companion/solve/solve_command.cpp - femtool solve: read (a mesh with its setup, or a deck), solve
// every model with its program's physics, write the results, then one summary line. The stages
// run in order and the first that fails ends the command with nothing written.
#include "companion/solve/solve_command.h"

#include <CLI/CLI.hpp>
#include <malloc.h>        // malloc_trim
#include <sys/resource.h>  // getrusage

#include <algorithm> // std::max
#include <chrono>    // std::chrono::steady_clock
#include <cstdio>    // std::snprintf
#include <iostream>  // std::cout, std::cerr
#include <memory>    // std::make_shared

#include "companion/deck/load_models.h"
#include "companion/export/result_files.h"
#include "companion/solve/results_out.h"
#include "companion/solve/solve_plot.h"
#include "companion/solve/solve_input.h"
#include "companion/solve/solve_programs.h"

namespace femtool::solve {

namespace {

// kResidualWarning - a Cholesky solution's backward error is a few units of 2^-53 times a small
// multiple of the entries per column; one above this has lost digits (a nearly singular system).
constexpr double kResidualWarning = 1e-12;

bool isMesh(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".msh") == 0;
}

// outputOf - the results' name: -o, or the input's path without its extension.
std::string outputOf(const SolveCommand& c) { return c.output.empty() ? defaultOutput(c.input, "") : c.output; }

// usable - the options that go together; false with the reason on err.
bool usable(const SolveCommand& c, Program& program, SolveOptions& solver, std::ostream& err) {
  if (!parseOrdering(c.ordering, solver.ordering)) {
    err << "femtool solve: --ordering " << c.ordering << " is none of metis, amd, default\n";
    return false;
  }
  solver.threads = c.threads;
  if (!c.program.empty() && !parseProgram(c.program, program)) {
    err << "femtool solve: --program " << c.program << " is none of korvel, tessan, umbrik\n";
    return false;
  }
  if (isMesh(c.input) && (c.program.empty() || c.setup.empty())) {
    err << "femtool solve: a mesh needs --program and --setup\n";
    return false;
  }
  if (const std::string fault = stemFault(outputOf(c)); !fault.empty()) {
    err << "femtool solve: -o " << fault << '\n';
    return false;
  }
  if (!isMesh(c.input) && !c.setup.empty()) {
    err << "femtool solve: --setup goes with a mesh (.msh), not with a deck\n";
    return false;
  }
  return true;
}

// readModels - the models of the input; false with the messages on err.
bool readModels(const SolveCommand& c, Program& program, std::vector<Model>& models, std::ostream& err) {
  if (!isMesh(c.input)) return modelsFromDeck(c.input, c.program, models, program, err);
  std::vector<std::string> errors;
  if (modelsFromMesh(c.input, program, c.setup, models, errors)) return true;
  for (const std::string& e : errors) err << "femtool solve: " << e << '\n';
  return false;
}

int solveModel(Program program, Model& m, SolveContext& context, SolveReport& report, std::ostream& err) {
  switch (program) {
    case Program::Korvel: return solveKorvel(m, context, report, err);
    case Program::Tessan: return solveTessan(m, context, report, err);
    case Program::Umbrik: return solveUmbrik(m, context, report, err);
  }
  return 1;
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

// summary - one line: the size, the factor, the memory, the residual and the time of each phase.
void summary(Program program, const SolveReport& r, const double phase[4], std::ostream& out) {
  char text[512];
  const SolveFigures& f = r.figures;
  const double ordered = phase[1] - f.analyseSeconds - f.factorSeconds - f.solveSeconds;
  std::snprintf(text, sizeof text,
                "femtool solve: %s, %lld unknowns, %lld nonzeros in the factor (%s), peak memory %.0f MB, "
                "residual %.1e; read %.2f s, assemble and stresses %.2f s, order %.2f s, factor %.2f s, "
                "solve %.2f s, write %.2f s, total %.2f s\n",
                std::string(programName(program)).c_str(), static_cast<long long>(r.unknowns),
                static_cast<long long>(f.factorNonzeros), f.ordering.empty() ? "-" : f.ordering.c_str(),
                peakMegabytes(), r.residual, phase[0], ordered, f.analyseSeconds, f.factorSeconds,
                f.solveSeconds, phase[2], phase[3]);
  out << text;
}

double since(std::chrono::steady_clock::time_point& t) {
  const auto now = std::chrono::steady_clock::now();
  const double s = std::chrono::duration<double>(now - t).count();
  t = now;
  return s;
}

}  // namespace

void addFigures(SolveReport& report, int64_t unknowns, const SparseSolution& x) {
  report.unknowns = std::max(report.unknowns, unknowns);
  report.figures.factorNonzeros = std::max(report.figures.factorNonzeros, x.figures.factorNonzeros);
  report.figures.flops += x.figures.flops;
  report.figures.peakBytes = std::max(report.figures.peakBytes, x.figures.peakBytes);
  report.figures.analyseSeconds += x.figures.analyseSeconds;
  report.figures.factorSeconds += x.figures.factorSeconds;
  report.figures.solveSeconds += x.figures.solveSeconds;
  if (!x.figures.ordering.empty()) report.figures.ordering = x.figures.ordering;
  report.residual = std::max(report.residual, x.residual);
  ++report.systems;
}

int runSolve(const SolveCommand& c, std::ostream& out, std::ostream& err) {
  Program program = Program::Korvel;
  SolveContext context;
  if (!usable(c, program, context.solver, err)) return 1;
  context.progress = makeProgress(c.quiet);
  auto t = std::chrono::steady_clock::now();
  double phase[4] = {};  // read, solve, write, total
  progressLine(context.progress, "reading " + c.input);
  std::vector<Model> models;
  if (!readModels(c, program, models, err)) return isMesh(c.input) ? 1 : 2;
  malloc_trim(0);  // what the mesh's reading held goes back before the factor needs the memory
  phase[0] = since(t);
  MeshesAhead ahead;  // the VTU's mesh arrays, compressed while the models are solved
  startMeshesAhead(models, ahead);
  SolveReport report;
  for (Model& m : models)
    if (const int status = solveModel(program, m, context, report, err)) return status;
  phase[1] = since(t);
  if (report.residual > kResidualWarning) {
    char text[160];
    std::snprintf(text, sizeof text, "femtool: warning: the residual of the solution is %.1e (above %.0e): the "
                  "system is nearly singular and its results may have lost digits\n", report.residual, kResidualWarning);
    err << text;
  }
  const std::string output = outputOf(c);
  progressLine(context.progress, "writing " + output);
  if (!writeSolveResults(models, output, err, c.tables, &ahead)) return 1;
  if (!c.plot.empty() && !plotSolveResults(models, c.plot, err)) return 1;
  phase[2] = since(t);
  phase[3] = elapsedSeconds(context.progress);
  if (!c.quiet) summary(program, report, phase, out);
  return 0;
}

void addSolveCommand(CLI::App& app, int& status) {
  auto c = std::make_shared<SolveCommand>();
  CLI::App* cmd = app.add_subcommand(
      "solve", "Solve a mesh (.msh with its setup) or a deck of any size with the program's physics "
               "in double precision, on a sparse direct solver");
  cmd->add_option("input", c->input, "MESH.msh, or a deck")->required();
  cmd->add_option("--program", c->program, "korvel, tessan or umbrik (a mesh needs it; a deck: from its shape)");
  cmd->add_option("--setup", c->setup, "the setup file (TOML) of a mesh, as femtool mesh reads it");
  cmd->add_option("-o,--output", c->output, "the results' name, without extension (default: the input's)");
  cmd->add_option("--ordering", c->ordering, "fill-reducing ordering: metis (nested dissection), amd, default");
  cmd->add_option("--threads", c->threads, "BLAS threads (default: the measured fastest)")
      ->check(CLI::Range(0, 64));
  cmd->add_flag("--quiet", c->quiet, "no progress and no summary line");
  cmd->add_flag("--csv", c->tables, "also OUTPUT_nodes.csv, OUTPUT_elements.csv, OUTPUT_reactions.csv");
  cmd->add_option("--plot", c->plot, "the picture of the results: .png (best for large meshes), .svg or .pdf");
  cmd->callback([c, &status]() { status = runSolve(*c, std::cout, std::cerr); });
}

}  // namespace femtool::solve
