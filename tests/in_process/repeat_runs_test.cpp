// tests/in_process/repeat_runs_test.cpp - every example deck run twice inside this process and
// once as a separate process of the built program: the two in-process runs and the process run
// must leave the same files, show the same console bytes, report the same errors and end with the
// same status, so nothing of one run (units, tables, console input) reaches the next.
#include <gtest/gtest.h>

#include <fcntl.h>     // open
#include <sys/wait.h>  // WEXITSTATUS
#include <unistd.h>    // close

#include <cstdlib>     // std::system
#include <filesystem>  // directory_iterator, copy_file, temp_directory_path
#include <fstream>     // std::ifstream, std::ofstream
#include <iterator>    // std::istreambuf_iterator
#include <map>         // std::map
#include <random>      // std::random_device
#include <string>
#include <vector>

#include "fieldsolve/driver.h"
#include "onedim/driver.h"
#include "recordio/in_process.h"
#include "stress/driver.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Outcome - everything a run leaves: each file of its folder by name, and the exit status.
struct Outcome {
  std::map<std::string, std::string> files;
  int status = -1;
};

// Program - a program by its in-process run, its executable and the console answers for a deck.
struct Program {
  const char* name;
  recordio::ProgramRun run;
  const char* executable;
  const char* folder;  // examples/<folder>
  bool prefixOnly;     // korvel answers with the prefix, the others with two file names
};

const Program kPrograms[] = {
    {"korvel", korvel::run, KORVEL_EXECUTABLE, "korvel", true},
    {"tessan", fieldsolve::run, TESSAN_EXECUTABLE, "tessan", false},
    {"umbrik", onedim::run, UMBRIK_EXECUTABLE, "umbrik", false},
};

class RunFolder {
 public:
  RunFolder(const fs::path& deck, const std::string& answers) {
    std::random_device seed;
    path_ = fs::temp_directory_path() / ("repeat_runs_" + std::to_string(seed()));
    fs::create_directories(path_ / "run");
    fs::copy_file(deck, path_ / "run" / deck.filename());
    std::ofstream(path_ / "answers", std::ios::binary) << answers;
  }
  ~RunFolder() { fs::remove_all(path_); }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  const fs::path& path() const { return path_; }

  // collect - the files of the run folder, and the console and error bytes beside it.
  Outcome collect(int status) const {
    Outcome outcome;
    for (const auto& entry : fs::directory_iterator(path_ / "run"))
      outcome.files[entry.path().filename().string()] = readFile(entry.path());
    outcome.files["<stdout>"] = readFile(path_ / "stdout");
    outcome.files["<stderr>"] = readFile(path_ / "stderr");
    outcome.status = status;
    return outcome;
  }

 private:
  fs::path path_;
};

Outcome runAsProcess(const Program& program, const fs::path& deck, const std::string& answers) {
  RunFolder folder(deck, answers);
  const std::string p = folder.path().string();
  const std::string command = "cd '" + p + "/run' && '" + program.executable + "' < '" + p +
                              "/answers' > '" + p + "/stdout' 2> '" + p + "/stderr'";
  const int raw = std::system(command.c_str());
  return folder.collect(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1);
}

Outcome runInThisProcess(const Program& program, const fs::path& deck,
                         const std::string& answers) {
  RunFolder folder(deck, answers);
  const fs::path p = folder.path();
  const int in = ::open((p / "answers").c_str(), O_RDONLY);
  const int out = ::open((p / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = ::open((p / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const fs::path home = fs::current_path();
  fs::current_path(p / "run");
  std::string name = program.name;
  char* argv[] = {name.data(), nullptr};
  const int status = recordio::runInProcess(program.run, 1, argv, {in, out, err});
  fs::current_path(home);
  ::close(in);
  ::close(out);
  ::close(err);
  return folder.collect(status);
}

void expectSame(const Outcome& expected, const Outcome& actual) {
  EXPECT_EQ(expected.status, actual.status);
  ASSERT_EQ(expected.files.size(), actual.files.size());
  for (const auto& [name, bytes] : expected.files) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(actual.files.count(name));
    EXPECT_TRUE(bytes == actual.files.at(name)) << "the bytes differ";
  }
}

TEST(RepeatRunsTest, EveryExampleTwiceInProcessAsInItsOwnProcess) {
  int decks = 0;
  for (const Program& program : kPrograms) {
    std::vector<fs::path> examples;
    for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / program.folder))
      if (entry.path().extension() == ".dat") examples.push_back(entry.path());
    std::sort(examples.begin(), examples.end());
    for (const fs::path& deck : examples) {
      SCOPED_TRACE(deck.string());
      const std::string stem = deck.stem().string();
      const std::string answers =
          program.prefixOnly ? stem + "\n" : stem + ".dat\n" + stem + ".out\n";
      const Outcome alone = runAsProcess(program, deck, answers);
      ASSERT_FALSE(alone.files.empty());
      expectSame(alone, runInThisProcess(program, deck, answers));
      expectSame(alone, runInThisProcess(program, deck, answers));
      ++decks;
    }
  }
  EXPECT_GT(decks, 0) << "no example deck found";
}

}  // namespace
