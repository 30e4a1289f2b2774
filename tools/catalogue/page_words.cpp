// The page's words of a catalogue as the page's JSON table.
#include "tools/catalogue/page_words.h"

#include <cstdio>

namespace bivak::catalogue {

namespace {

// `text` as a JSON string: quotes, backslashes, control characters and "<" escaped.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || c == '<') {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

bool IsPageContext(std::string_view context) {
  return context == "page" || context.starts_with("page ");
}

std::string PageWordsJson(const PageWords& words) {
  std::string out = "{";
  const char* context_comma = "";
  for (const auto& [context, entries] : words) {
    out += context_comma + Quoted(context) + ":{";
    context_comma = ",";
    const char* comma = "";
    for (const auto& [czech, text] : entries) {
      out += comma + Quoted(czech) + ":" + Quoted(text);
      comma = ",";
    }
    out += "}";
  }
  return out + "}\n";
}

}  // namespace bivak::catalogue
