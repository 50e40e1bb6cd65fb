/*
 * Starts its own executable again as a child process, limited by a filter to two small cases, and
 * checks that each of them ran in a separate process and was reported correctly. The cases write
 * their process ids into a temporary folder named by an environment variable, and the parent reads
 * them back once the child has finished.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "support/program.h"

namespace {

// Cases for the one below, which runs them through this program. Run plainly, they pass and do nothing.
class ProcessNote : public testing::TestWithParam<int> {};

TEST_P(ProcessNote, WritesDownItsProcess) {
  const char* folder = std::getenv("TEST_PROGRAM_NOTES");
  if (!folder) return;
  // The parameter names the file, so the cases do not overwrite each other. It is written before
  // the failure below, so failing runs leave their notes too.
  std::ofstream(std::string(folder) + "/" + std::to_string(GetParam())) << getpid();
  if (std::getenv("TEST_PROGRAM_FAILS")) FAIL() << "asked to fail";
}

INSTANTIATE_TEST_SUITE_P(Twice, ProcessNote, testing::Values(1, 2));

TEST(TestProgram, RunsEachOfSeveralCasesInAProcessOfItsOwnAndTellsWhichFailed) {
  // On Linux this link leads to the running executable, wherever it was started from.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  for (const bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "failing" : "passing");
    const test::TempFolder notes;
    std::vector<std::string> environment;
    environment.push_back("TEST_PROGRAM_NOTES=" + notes.Path());
    if (failing) environment.emplace_back("TEST_PROGRAM_FAILS=1");
    test::Program program(self, {"--gtest_filter=Twice/ProcessNote.*"}, environment);
    std::string output;
    while (const auto line = program.ReadLine()) output += *line + "\n";
    EXPECT_EQ(program.Finish(), failing ? 1 : 0) << output;

    // A set folds equal entries: one shared process id would leave a single element, and a case
    // without a note shows up as an empty string.
    const std::set<std::string> processes{notes.Read("1"), notes.Read("2")};
    EXPECT_EQ(processes.size(), 2u) << "both cases ran in one process";
    EXPECT_FALSE(processes.contains("")) << "a case did not run";
    EXPECT_FALSE(processes.contains(std::to_string(getpid())));
    EXPECT_NE(output.find(failing ? "0 passed, 2 failed" : "2 passed, 0 failed"), std::string::npos) << output;
    if (failing) {
      EXPECT_NE(output.find("FAILED Twice/ProcessNote.WritesDownItsProcess/1"), std::string::npos) << output;
    }
  }
}

}  // namespace
