// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli.hpp"

#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.hpp"
#include "cli/inputs.hpp"
#include "cli/options.hpp"
#include "cli/streams.hpp"

namespace velkaro {
namespace cli {
namespace {

// Runs one velkaro-cli invocation: RunCli wraps Run, which parses the arguments, answers help and
// version before anything else, then reads input lines and hands them to the chosen command.
// Problems thrown as exceptions become a message on err and an exit status: 2 for usage and
// invalid-input errors, 1 for work and stream errors. Output goes through an OutputStream that is
// flushed explicitly once Run returns normally.
int Run(const std::vector<std::string>& arguments, int inFd, OutputStream& out, std::ostream& err,
        PictureRunner pictures, bool errIsTerminal) {
  const Invocation invocation = Parse(arguments);
  // --help comes before anything else, even with a command given; then only that command's usage
  // is shown.
  if (invocation.IsSet("help")) {
    out.Append(invocation.command ? CommandUsage(*invocation.command) : UsageText());
    return 0;
  }
  if (invocation.IsSet("version")) {
    out.Append("velkaro-cli " VELKARO_VERSION "\n");
    return 0;
  }
  // The help command takes at most one input, a command's name; with none it prints the general
  // usage.
  if (invocation.command && invocation.command->bit == kHelp) {
    if (invocation.inputs.size() > 1) throw UsageError{"help takes one COMMAND"};
    if (invocation.inputs.empty()) {
      out.Append(UsageText());
    } else if (const CommandRow* command = CommandNamed(invocation.inputs.front())) {
      out.Append(CommandUsage(*command));
    } else {
      throw UsageError{"unknown command '" + invocation.inputs.front() + "'"};
    }
    return 0;
  }
  if (!invocation.command) throw UsageError{"missing command: " + CommandList()};
  // With --zero-terminated, output lines end with, and input lines are split at, a NUL instead of
  // a newline.
  const char terminator = invocation.IsSet("zero-terminated") ? '\0' : '\n';
  out.EndLinesWith(terminator);
  LineReader lines(inFd, out, terminator, LineReader::kBlock, kLongestInput);
  InvalidInputs invalids(invocation, out, lines, err);
  switch (invocation.command->bit) {
    case kSpell:
      Spell(invocation, lines, out, invalids);
      break;
    case kRead:
      Read(invocation, lines, out, invalids);
      break;
    case kNumerals:
      Numerals(invocation, lines, out, invalids);
      break;
    case kDate:
      Date(invocation, lines, out, invalids);
      break;
    case kWord:
      Word(invocation, lines, out, invalids);
      break;
    case kDraw:
    case kChart:
    case kCalendar:
      // Picture commands return their own status instead of the one InvalidInputs keeps.
      return Pictures(invocation, lines, out, invalids, err, errIsTerminal, pictures);
    case kHelp:
      break;
  }
  return invalids.Status();
}

}  // namespace
}  // namespace cli

int RunCli(const std::vector<std::string>& arguments, int inFd, int outFd, std::ostream& err, PictureRunner pictures,
           bool errIsTerminal) {
  try {
    OutputStream out(outFd);
    const int status = cli::Run(arguments, inFd, out, err, pictures, errIsTerminal);
    // A StreamError thrown while flushing is caught below and gives status 1.
    out.Flush();
    return status;
  } catch (const cli::UsageError& error) {
    err << "velkaro-cli: " << error.message << "\nTry 'velkaro-cli --help' for more information.\n";
    return 2;
  } catch (const cli::InvalidInputError& error) {
    err << "velkaro-cli: " << error.message << '\n';
    return 2;
  } catch (const cli::WorkError& error) {
    err << "velkaro-cli: " << error.message << '\n';
  } catch (const StreamError& error) {
    err << "velkaro-cli: " << error.what() << '\n';
  }
  return 1;
}

}  // namespace velkaro
