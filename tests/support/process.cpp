/*
 * Runs child programs for tests, and finds the ports, paths and memory figures that tests need. A
 * Process forks in its constructor, after which lines go in and out through two pipes. Wait
 * collects the exit code and keeps it, so that the child is reaped once and later calls just
 * return the code. Stop signals and then waits, and the destructor does so with SIGKILL before it
 * closes the pipes.
 */
#include "support/process.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>
#include <thread>

namespace support {
namespace {

using Time = std::chrono::steady_clock;

// Binds to all addresses, so a port in use on one of them counts as taken. The probe is closed
// again to leave the port to the caller.
bool CanBind(int type, int port) {
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_ANY)}, {}};
  const int probe = socket(AF_INET, type | SOCK_CLOEXEC, 0);
  const bool bound = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return bound;
}

// The claim is an abstract socket named after the port, which the kernel frees when we end.
bool Claim(int port) {
  // The zero byte at the front of sun_path makes the name abstract: it has no file, and the whole
  // array counts as the name.
  sockaddr_un name{AF_UNIX, {}};
  std::snprintf(name.sun_path + 1, sizeof name.sun_path - 1, "dunmere-test-port-%d", port);
  const int claim = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // On success the socket stays open on purpose, for closing it would give up the claim. Being
  // close-on-exec, it does not pass to the programs we start.
  if (bind(claim, reinterpret_cast<const sockaddr*>(&name), sizeof name) == 0) return true;
  close(claim);
  return false;
}

// The pointers lead into `words`, which must outlive them unchanged. The spare place is for the
// null that ends the list.
std::vector<char*> Pointers(const std::vector<std::string>& words) {
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (const auto& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
  return pointers;
}

}  // namespace

std::chrono::seconds Patience() {
  const char* seconds = std::getenv("DUNMERE_PATIENCE");
  // Text that is not a number counts as 0 seconds.
  return seconds ? std::chrono::seconds(std::atoi(seconds)) : kPatience;
}

std::filesystem::path Program(const std::string& name) {
  // Taken from the running executable, so the working directory does not matter.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

int ReservePort() {
  std::random_device random;
  while (true) {
    // Below the range from which the kernel picks the ports of outgoing connections.
    const int port = 12000 + static_cast<int>(random() % 20000);
    // The claim comes first, so two tests cannot probe the same port at once. A port that is
    // claimed but in use keeps its claim, and later draws pass over it.
    if (Claim(port) && CanBind(SOCK_STREAM, port) && CanBind(SOCK_DGRAM, port)) return port;
  }
}

double Megabytes(pid_t process, const std::string& figure) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel gives the figure in kB: "VmRSS: 20480 kB" becomes 20. Without such a process or
    // line the result is 0.
    if (line.starts_with(figure + ":")) return std::stod(line.substr(figure.size() + 1)) / 1024;
  }
  return 0;
}

Process::Process(const std::vector<std::string>& command, const ProcessOptions& options) {
  // Else writing to a child that has ended would kill the test; now write fails and WriteLine
  // returns false.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2], out[2];
  // Close-on-exec keeps these ends out of other children, which would otherwise hold the pipes
  // open. dup2 clears the flag on the child's own copies.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe");
  }
  // Both lists are built before the fork, so that the child need not allocate, which is unsafe
  // there if other threads were running.
  auto arguments = Pointers(command);
  arguments.push_back(nullptr);
  auto environment = Pointers(options.environment);
  // Ours come after the given ones, since getenv finds the first entry of a name.
  for (char** entry = environ; *entry; ++entry) environment.push_back(*entry);
  environment.push_back(nullptr);

  id_ = fork();
  if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (id_ == 0) {
    // The signal comes when the thread that forked ends, so a Process must not be made on a thread
    // that ends before it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    if (!options.errorFile.empty()) {
      dup2(open(options.errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600), STDERR_FILENO);
    }
    execvpe(arguments[0], arguments.data(), environment.data());
    // Reached only if the program could not be started. _exit skips the exit handlers and buffers
    // copied from the test.
    _exit(127);
  }
  close(in[0]);
  // While we held this end, ReadLine would never see the end of the output.
  close(out[1]);
  input_ = in[1];
  output_ = out[0];
}

Process::~Process() {
  Stop(SIGKILL);
  CloseInput();
  close(output_);
}

bool Process::WriteLine(const std::string& line) {
  const std::string text = line + '\n';
  return write(input_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// Bytes beyond the first newline stay in unread_ for the next call: of "a\nb", "a" is returned and
// "b" kept.
std::optional<std::string> Process::ReadLine(std::chrono::milliseconds patience) {
  const auto deadline = Time::now() + patience;
  while (unread_.find('\n') == std::string::npos) {
    // Rounded up, so that the last part of a millisecond is waited for and not spun through. Past
    // the deadline, poll still takes what is already there.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Time::now()).count();
    pollfd readable{output_, POLLIN, 0};
    if (poll(&readable, 1, left > 0 ? static_cast<int>(left) : 0) <= 0) return std::nullopt;
    char chunk[16384];
    const ssize_t size = read(output_, chunk, sizeof chunk);
    if (size <= 0) return std::nullopt;
    unread_.append(chunk, size);
  }
  std::string line = unread_.substr(0, unread_.find('\n'));
  unread_.erase(0, line.size() + 1);
  return line;
}

void Process::CloseInput() {
  if (input_ >= 0) close(input_);
  // Marks it closed, so that a second call, such as the destructor's, does not close a descriptor
  // reused since.
  input_ = -1;
}

int Process::Wait() {
  const auto deadline = Time::now() + kPatience;
  while (!exitCode_) {
    int status = 0;
    if (waitpid(id_, &status, WNOHANG) != 0) {
      // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else {
      if (Time::now() > deadline) kill(id_, SIGKILL);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  return *exitCode_;
}

int Process::Stop(int signal) {
  // Once the child is reaped its id may belong to another process, so nothing is signalled then.
  if (!exitCode_) kill(id_, signal);
  return Wait();
}

}  // namespace support
