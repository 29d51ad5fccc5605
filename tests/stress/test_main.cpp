// tests/stress/test_main.cpp - main of the korvel unit tests: the stages write their report and
// trace records, so units 6 and 7 are connected to scratch files in a temporary folder first.
#include <gtest/gtest.h>

#include <cstdlib>  // mkdtemp, std::system
#include <string>   // std::string

#include "recordio/recordio.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  char folder[] = "/tmp/korvel-tests-XXXXXX";
  if (mkdtemp(folder) == nullptr) return 2;
  recordio::openUnit(6, std::string(folder) + "/report.out", "REPLACE");
  recordio::openUnit(7, std::string(folder) + "/trace.mtx", "REPLACE");
  const int status = RUN_ALL_TESTS();
  std::system((std::string("rm -rf ") + folder).c_str());
  return status;
}
