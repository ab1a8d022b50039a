// Velkaro: Quenya number words and Tengwar numerals.
#include "application.hpp"
#include "main_window.hpp"
#include "signal_saver.hpp"

int main(int argc, char* argv[]) {
  velkaro::VelkaroApplication application(argc, argv);
  velkaro::TForm1 form;
  const velkaro::SignalSaver signalSaver;  // SIGTERM, SIGINT, SIGHUP close the window and so save
  form.show();
  return velkaro::VelkaroApplication::exec();
}
