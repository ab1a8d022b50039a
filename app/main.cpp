// Velkaro: Quenya number words and Tengwar numerals.
#include "application.hpp"
#include "main_window.hpp"

int main(int argc, char* argv[]) {
  velkaro::VelkaroApplication application(argc, argv);
  velkaro::TForm1 form;
  form.show();
  return velkaro::VelkaroApplication::exec();
}
