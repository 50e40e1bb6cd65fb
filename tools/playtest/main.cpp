/*
 * Reads the options, starts a Driver with them and feeds it a script from a file or standard
 * input, with answers going to standard output. Errors end up on the console and give exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "desktop/command_line.h"
#include "engine/support/console.h"
#include "playtest/script.h"

int main(int argc, char** argv) try {
  playtest::Options options;
  std::string scriptPath;
  const auto addOwn = [&](CLI::App& app) {
    app.add_option("--seed", options.seed, "Seed of the random numbers")->type_name("N");
    app.add_option("--now", options.now, "Wall time at the start")->type_name("UNIX_SECONDS");
    app.add_option("--fps", options.fps, "Simulated frames a second")->check(CLI::Range(1, 1000));
    app.add_option("script", scriptPath, "The script's file, or - for standard input")->required();
  };
  // A status means that the program should end here with that code.
  if (const auto status = desktop::ParseCommandLine(argc, argv, "Plays Hangtime from a script.", options, addOwn)) {
    return *status;
  }

  std::ifstream file(scriptPath);
  // Checked before the driver exists, so a wrong path fails without starting the game.
  if (scriptPath != "-" && !file) throw std::runtime_error("Cannot read " + scriptPath);
  playtest::Driver driver(options);
  playtest::RunScript(driver, scriptPath == "-" ? std::cin : file, std::cout);
  return 0;
} catch (const std::exception& error) {
  engine::Console::Error(error.what());
  return 1;
}
