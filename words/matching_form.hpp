// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form by which a typed word is matched against the lexicon's headwords.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

// The reader's normal form and case folding (k as c, kw as qu, any case),
// then without accents ("hume" for "húmë"), homonym numbers ("er¹") and the
// hyphens of a prefix or suffix ("yu-", "-rasta"). Empty for text that is
// not valid UTF-8.
std::string MatchingForm(std::string_view text);

// A headword's spellings, all its optional letters first: "nel(d)esta" is
// "neldesta" and "nelesta"; a prefix or suffix keeps its hyphen.
std::vector<std::string> SpellingsOf(std::string_view headword);

}  // namespace velkaro
