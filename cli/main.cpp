#include <QCoreApplication>
#include <iostream>

#include "cli.hpp"

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  QCoreApplication application(argc, argv);
  return velkaro::RunCli(QCoreApplication::arguments(), std::cin, std::cout, std::cerr);
}
