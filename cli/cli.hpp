// velkaro-cli: spelling and reading Quenya numbers from the command line.
#pragma once

#include <QStringList>
#include <iosfwd>

namespace velkaro {

// Runs one command line (arguments[0] is the program) and returns the exit
// status: 0 on success, 1 when the work failed, 2 on bad usage.
int RunCli(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace velkaro
