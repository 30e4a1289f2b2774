// UTF-8, strictly: the one decoder of every front-end, tool and test of the system.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace bivak {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes one character from `source`, which offers `int Next()` (a byte, or -1 at the end)
// and `void PutBack(int byte)` (at most one byte back). Only the well-formed sequences of the
// Unicode standard decode: overlong forms, surrogates (U+D800-DFFF) and code points past
// U+10FFFF do not. A malformed sequence - the longest start of a well-formed one, or else one
// byte - gives one U+FFFD; the byte that broke it is put back, as it may begin the next
// character. Returns -1 only at the end of input, before any byte.
template <typename ByteSource>
constexpr long DecodeUtf8From(ByteSource& source) {
  const int lead = source.Next();
  if (lead < 0) return -1;
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t code = 0;
  int low = 0x80;  // the range of the second byte; later ones are always 80-BF
  int high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // below: overlong
    if (lead == 0xED) high = 0x9F;  // above: surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // below: overlong
    if (lead == 0xF4) high = 0x8F;  // above: past U+10FFFF
  } else {
    return kReplacementCharacter;  // a continuation byte, C0, C1 or F5-FF
  }
  for (int i = 0; i < extra; ++i) {
    const int next = source.Next();
    if (next < 0) return kReplacementCharacter;
    if (next < low || next > high) {
      source.PutBack(next);
      return kReplacementCharacter;
    }
    code = (code << 6) | static_cast<char32_t>(next & 0x3F);
    low = 0x80, high = 0xBF;
  }
  return static_cast<long>(code);
}

namespace detail {

struct Utf8TextSource {
  std::string_view text;
  std::size_t& pos;
  constexpr int Next() { return pos < text.size() ? static_cast<unsigned char>(text[pos++]) : -1; }
  constexpr void PutBack(int) { --pos; }
};

}  // namespace detail

// Decodes one character at text[pos] (pos < text.size()) and advances pos past it; a malformed
// sequence gives one U+FFFD and always moves on by at least one byte.
constexpr char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  detail::Utf8TextSource source{text, pos};
  const long code = DecodeUtf8From(source);
  return code < 0 ? kReplacementCharacter : static_cast<char32_t>(code);
}

// Characters from bytes that arrive in pieces (a terminal's input): a character whose bytes
// have not all come yet waits for the rest, anything else is decoded as DecodeUtf8From does.
class Utf8Assembler {
 public:
  // Adds one byte and calls emit(char32_t) for each character it completes or breaks (a broken
  // one is one U+FFFD, and the byte that broke it starts the next).
  template <typename Emit>
  void Push(unsigned char byte, Emit&& emit) {
    pending_[size_++] = static_cast<char>(byte);
    while (size_ > 0) {
      Source source{*this};
      const long code = DecodeUtf8From(source);
      if (source.ran_out && source.taken == size_) return;  // more bytes to come
      std::copy(pending_ + source.taken, pending_ + size_, pending_);
      size_ -= source.taken;
      emit(static_cast<char32_t>(code));
    }
  }

 private:
  struct Source {
    Utf8Assembler& bytes;
    std::size_t taken = 0;
    bool ran_out = false;
    int Next() {
      if (taken == bytes.size_) {
        ran_out = true;
        return -1;
      }
      return static_cast<unsigned char>(bytes.pending_[taken++]);
    }
    void PutBack(int) { --taken; }
  };

  char pending_[4] = {};  // the start of one character: at most three bytes wait
  std::size_t size_ = 0;
};

// Appends the UTF-8 form of a code point (U+FFFD for one that has none).
void AppendUtf8(std::string& out, char32_t code_point);

}  // namespace bivak
