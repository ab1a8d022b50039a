// velkaro-cli: spelling and reading Quenya numbers from the command line.
#include <unistd.h>

#include <QStringList>
#include <iostream>

#include "cli/cli.hpp"

int main(int argc, char* argv[]) {
  // No QCoreApplication: the text commands need none, and each run is one process of a script.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return velkaro::RunCli(arguments, STDIN_FILENO, STDOUT_FILENO, std::cerr);
}
