#pragma once

namespace engine {

class Component;

/// Logs and counts the exception being handled.
void ReportCaughtException(const Component* culprit);

/// How many exceptions the engine has caught in this process.
int CaughtExceptionCount();

/// Runs game code on the engine's behalf: an exception is logged and the frame goes on.
void Guard(const auto& call, const Component* culprit = nullptr) {
  try {
    call();
  } catch (...) {
    ReportCaughtException(culprit);
  }
}

}  // namespace engine
