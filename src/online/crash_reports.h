#pragma once

#include <string>

namespace online {

// No provider is connected: a crash leaves crash-report.txt, with a backtrace, in the data directory.
struct CrashReports {
  struct Details {
    std::string project, version, user;
  };

  // Calling it again only changes the details.
  static void Start(const Details& details);
};

}  // namespace online
