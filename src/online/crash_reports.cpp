/*
 * Leaves a report when a fatal signal strikes, then lets the signal take its earlier course. Start
 * prepares the path and the heading and installs the handler once. The handler only adds the
 * signal's name and the backtrace to what was prepared.
 */
#include "online/crash_reports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/app/app.h"

namespace online {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Made beforehand, since the handler may not allocate.
std::string reportPath, heading;
struct sigaction earlierActions[NSIG];

void Write(int file, std::string_view text) { std::ignore = write(file, text.data(), text.size()); }

void OnFatalSignal(int signal) {
  const int file = open(reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file >= 0) {
    Write(file, heading);
    Write(file, sigabbrev_np(signal));
    Write(file, "\n\n");
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), file);
    close(file);
  }
  // The earlier action is put back first, or raise would lead here again. The signal stays blocked
  // while its handler runs, so the raised one is delivered on return.
  sigaction(signal, &earlierActions[signal], nullptr);
  raise(signal);
}

void InstallHandler() {
  // The first backtrace loads the unwinder, which allocates.
  void* frame = nullptr;
  backtrace(&frame, 1);

  // A stack that has overflowed has no room for the handler.
  static char handlerStack[64 << 10];
  stack_t stack{};
  sigaltstack(nullptr, &stack);
  // An alternate stack that this thread already has is kept.
  if (stack.ss_flags & SS_DISABLE) {
    stack = {.ss_sp = handlerStack, .ss_size = sizeof handlerStack};
    sigaltstack(&stack, nullptr);
  }

  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  action.sa_flags = SA_ONSTACK;
  for (const int signal : kFatalSignals) sigaction(signal, &action, &earlierActions[signal]);
}

}  // namespace

void CrashReports::Start(const Details& details) {
  if (engine::App::dataDirectory.empty()) return;
  // A path that is set means the handler is in place. Installing it twice would save OnFatalSignal
  // as its own earlier action.
  const bool installed = !reportPath.empty();
  reportPath = engine::App::dataDirectory / "crash-report.txt";
  // The heading stops at "SIG" because the handler appends the abbreviation: "SEGV" completes
  // "SIGSEGV".
  heading = fmt::format("project: {}\nversion: {}\nuser: {}\nsignal: SIG", details.project, details.version,
                        details.user);
  if (!installed) InstallHandler();
}

}  // namespace online
