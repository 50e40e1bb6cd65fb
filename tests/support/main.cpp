#include <fnmatch.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

// The game keeps process-wide state: its scenes, physics worlds and drawing device. Each case therefore runs in a
// process of its own. CTest starts one per case; a program asked for more than one case runs each in a child of its
// own, so that it can be started by hand too.
namespace {

bool MatchesAny(const std::string& name, std::string_view patterns) {
  while (!patterns.empty()) {
    const std::size_t end = std::min(patterns.find(':'), patterns.size());
    const std::string pattern(patterns.substr(0, end));
    if (!pattern.empty() && fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
    patterns.remove_prefix(std::min(end + 1, patterns.size()));
  }
  return false;
}

/// Whether the case is chosen by a filter of the form POSITIVE[-NEGATIVE], each a list of patterns separated by ":".
bool IsChosen(const std::string& name, std::string_view filter) {
  const std::size_t dash = filter.find('-');
  const std::string_view positive = filter.substr(0, dash);
  const std::string_view negative = dash == std::string_view::npos ? "" : filter.substr(dash + 1);
  return MatchesAny(name, positive.empty() ? "*" : positive) && !MatchesAny(name, negative);
}

std::vector<std::string> ChosenCases() {
  const std::string filter = GTEST_FLAG_GET(filter);
  const bool alsoDisabled = GTEST_FLAG_GET(also_run_disabled_tests);
  std::vector<std::string> chosen;
  const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
  for (int i = 0; i < tests.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *tests.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const testing::TestInfo& test = *suite.GetTestInfo(j);
      const std::string name = std::string(suite.name()) + "." + test.name();
      const bool disabled = name.starts_with("DISABLED_") || std::string_view(test.name()).starts_with("DISABLED_");
      if ((alsoDisabled || !disabled) && IsChosen(name, filter)) chosen.push_back(name);
    }
  }
  return chosen;
}

/// Runs the case in a child started with the same arguments, and returns whether it passed.
bool PassesAlone(const std::string& name, const std::vector<std::string>& arguments) {
  std::vector<std::string> own = arguments;
  own.push_back("--gtest_filter=" + name);
  std::vector<char*> pointers;
  for (std::string& argument : own) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    execv("/proc/self/exe", pointers.data());
    std::perror("could not start the case");
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// `arguments` are the program's, but for its filter.
int RunEachAlone(const std::vector<std::string>& arguments) {
  const std::vector<std::string> cases = ChosenCases();
  std::vector<std::string> failed;
  for (const std::string& name : cases) {
    if (!PassesAlone(name, arguments)) failed.push_back(name);
  }
  std::printf("\n%zu cases, each in a process of its own: %zu passed, %zu failed\n", cases.size(),
              cases.size() - failed.size(), failed.size());
  for (const std::string& name : failed) std::printf("  FAILED %s\n", name.c_str());
  return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) {
    if (!std::string_view(argv[i]).starts_with("--gtest_filter=")) arguments.emplace_back(argv[i]);
  }
  testing::InitGoogleTest(&argc, argv);
  if (!GTEST_FLAG_GET(list_tests) && ChosenCases().size() > 1) return RunEachAlone(arguments);
  const int status = RUN_ALL_TESTS();
  engine::Engine::Shutdown();
  return status;
}
