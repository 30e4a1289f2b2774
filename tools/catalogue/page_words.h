// The browser page's own words in a catalogue: the entries whose context names the page, kept
// as UTF-8 (the page shows them as HTML text, so any letter will do) and written as the page's
// table of one language.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bivak::catalogue {

// The page's words of one language: context, then Czech, then the translation.
using PageWords = std::map<std::string, std::map<std::string, std::string>>;

// Whether an entry of `context` is the page's rather than the programs': "page", or a context
// that begins with "page ".
bool IsPageContext(std::string_view context);

// The table as JSON: {"context": {"Czech": "translation", ...}, ...}, with "<" written as an
// escape, so that it may also stand inside the page's <script> elements.
std::string PageWordsJson(const PageWords& words);

}  // namespace bivak::catalogue
