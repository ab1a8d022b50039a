// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velkaro-cli's commands, each over its Invocation: the text commands write
// their lines to `out`, the picture commands run the picture module.
#pragma once

#include <ostream>

#include "cli/inputs.hpp"
#include "cli/options.hpp"
#include "cli/pictures.hpp"
#include "cli/streams.hpp"

namespace velkaro::cli {

void Spell(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids);
void Read(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids);
void Numerals(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids);
void Date(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids);
// Where each word stands in the lexicon.
void Word(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids);
// draw and chart, by `pictures` or the module beside the program; a long
// chart's progress goes to `err` where it is a terminal. Returns the exit status.
int Pictures(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids,
             std::ostream& err, bool errIsTerminal, PictureRunner pictures);

}  // namespace velkaro::cli
