// The texts the installer writes in the language of the install (the floppy holds them in
// Czech): each line by its entry in the catalogue, under the text's file name.
#pragma once

#include <string>
#include <string_view>

namespace bivak {

// Whether the listed file `name` (as INSTALL.LST names it, in any case) is one of those texts.
bool IsInstalledText(std::string_view name);

// `czech`, the whole text `name` in UTF-8 as the floppy holds it, in the language of the
// install: each line replaced by its translation (which may hold several lines), a line without
// one kept as it is; blank lines and line ends kept; an underline (a run of '=' or '-' under a
// line) as long as the line it underlines. In Czech, `czech` itself.
std::string InstalledTextInLanguage(std::string_view name, std::string_view czech);

}  // namespace bivak
