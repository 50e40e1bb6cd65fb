/*
 * Starts a child through env, with pipes for its standard input and output and a scratch file for
 * its errors. Write and ReadLine use the pipes. Finish closes the input, reaps the child once and
 * keeps the status, which Signal checks so as not to signal a reaped id.
 */
#include "support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/data/resources.h"

namespace test {

Program::Program(const std::string& name, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment) {
  // Otherwise a write to a child that has ended would kill the test process instead of just
  // failing.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> words{"env"};
  words.insert(words.end(), environment.begin(), environment.end());
  words.push_back(name.starts_with("hangtime") ? engine::Resources::ProgramFolder() + "/" + name : name);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int toChild[2], fromChild[2];
  // The dup2 copies lose the close-on-exec flag, the originals keep it. A child that inherited the
  // write end of its own input would never see it end.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
  const std::string errors = scratch / "errors";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, 0644);
  const int error = posix_spawnp(&process, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // While this process held the child's output end open, ReadLine could not reach end of file.
  close(toChild[0]);
  close(fromChild[1]);
  input = toChild[1];
  output = fromChild[0];
  if (error) throw std::runtime_error("Cannot start " + name);
}

Program::~Program() {
  // Killing comes first, since Finish would wait forever for a child that ignores the end of its
  // input.
  Signal(SIGKILL);
  Finish();
  close(output);
}

void Program::Write(const std::string& text) {
  // A program that has ended shows in its status, so a failed write needs no report of its own.
  [[maybe_unused]] const ssize_t written = write(input, text.data(), text.size());
}

std::optional<std::string> Program::ReadLine() {
  std::string line;
  // Reading single bytes leaves what follows the newline in the pipe for the next call. A last
  // line without a newline is dropped.
  for (char c; read(output, &c, 1) == 1; line += c) {
    if (c == '\n') return line;
  }
  return std::nullopt;
}

int Program::Finish() {
  if (status) return *status;
  close(std::exchange(input, -1));
  int raw = 0;
  waitpid(process, &raw, 0);
  // A child ended by SIGKILL, signal 9, gives 137.
  return *(status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw));
}

void Program::Signal(int number) {
  if (!status) kill(process, number);
}

}  // namespace test
