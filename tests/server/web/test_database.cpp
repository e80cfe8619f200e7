#include "server/web/test_database.h"

#include <unistd.h>

#include <csignal>
#include <thread>

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr int kNobody = 65534;

// PostgreSQL refuses to run as root.
std::vector<std::string> PostgresCommand(const std::string& program,
                                         const std::vector<std::string>& arguments) {
  std::vector<std::string> command;
  if (geteuid() == 0) {
    const std::string nobody = std::to_string(kNobody);
    command = {"setpriv", "--reuid", nobody, "--regid", nobody, "--clear-groups", "--pdeathsig", "QUIT"};
  }
  command.push_back(fs::directory_iterator("/usr/lib/postgresql")->path() / "bin" / program);
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

}  // namespace

TestDatabase::TestDatabase(DatabaseKind kind) : kind_(kind) {
  if (kind == DatabaseKind::Sqlite) return;
  const fs::path& folder = directory_.Path();
  if (geteuid() == 0 && chown(folder.c_str(), kNobody, kNobody) != 0)
    throw std::runtime_error("chown failed");
  support::Process initdb(PostgresCommand("initdb", {"-D", folder / "data", "-U", "dunmere", "-A", "trust",
                                                     "--no-sync", "--no-locale", "-E", "UTF8"}),
                          {.errorFile = folder / "log"});
  if (initdb.Wait() != 0) throw std::runtime_error("initdb failed");
  StartPostgres();
}

TestDatabase::~TestDatabase() { StopPostgres(); }

std::string TestDatabase::Location() const {
  if (kind_ == DatabaseKind::Sqlite) return directory_.Path() / "test.sqlite";
  return "postgresql://dunmere@/postgres?host=" + directory_.Path().string();
}

std::vector<std::string> TestDatabase::ServerOptions() const {
  if (kind_ == DatabaseKind::Sqlite) return {};
  return {"--database", Location()};
}

void TestDatabase::StartPostgres() {
  const fs::path& folder = directory_.Path();
  const support::ProcessOptions quiet{.errorFile = folder / "log"};
  postgres_.emplace(PostgresCommand("postgres", {"-D", folder / "data", "-k", folder, "-h", ""}), quiet);
  const auto deadline = std::chrono::steady_clock::now() + support::kPatience;
  while (support::Process(PostgresCommand("pg_isready", {"-d", Location()}), quiet).Wait() != 0) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("PostgreSQL did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void TestDatabase::StopPostgres() {
  if (postgres_) postgres_->Stop(SIGQUIT);
  postgres_.reset();
}

}  // namespace server
