// Loading and saving text and bytes (declared in files.h).
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

#include "platform/files.h"
#include "platform/incbin.h"
#include "platform/strings.h"

namespace sorvanta {
namespace {

// Decodes 16-bit units from pos in the given byte order and joins surrogate pairs: D83D DE00 gives
// 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
void AppendUtf16(std::u32string& out, const std::string& bytes, std::size_t pos, bool big_endian) {
  auto unit = [&](std::size_t at) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[at]);
    const auto b = static_cast<unsigned char>(bytes[at + 1]);
    return big_endian ? (a << 8 | b) : (b << 8 | a);
  };
  while (pos + 1 < bytes.size()) {
    char32_t u = unit(pos);
    pos += 2;
    // A high surrogate not followed by a low one is replaced alone; the unit after it is decoded
    // by itself on the next pass.
    if (u >= 0xD800 && u <= 0xDBFF && pos + 1 < bytes.size()) {
      const char32_t lowSurrogate = unit(pos);
      if (lowSurrogate >= 0xDC00 && lowSurrogate <= 0xDFFF) {
        pos += 2;
        out += 0x10000 + ((u - 0xD800) << 10) + (lowSurrogate - 0xDC00);
        continue;
      }
    }
    // A lone surrogate is not a character.
    out += (u >= 0xD800 && u <= 0xDFFF) ? char32_t{0xFFFD} : u;
  }
  if (pos < bytes.size()) out += 0xFFFD;  // odd byte at the end
}

// The bytes of a text file, refused before reading when too large.
std::string LoadTextBytes(const std::string& path) {
  struct stat st {};
  // The size check before reading only applies to regular files; pipes and other files without a
  // size are checked after reading.
  const bool sized = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  if (sized && static_cast<std::uintmax_t>(st.st_size) > kMaxTextFileBytes)
    throw FileTooLargeError("File too large: " + path);
  std::string bytes = LoadBytes(path);
  if (bytes.size() > kMaxTextFileBytes) throw FileTooLargeError("File too large: " + path);
  return bytes;
}

}  // namespace

std::string LoadBytes(const std::string& path) {
  std::string name;
  if (IsIncbinPath(path, &name)) {
    const std::string_view data = IncbinGet(name);
    // An embedded file with no bytes is treated as missing.
    if (data.empty()) throw FileError("No embedded file: " + path);
    return std::string(data);
  }
  if (FileStepFails("read")) throw FileError("Cannot read file: " + path + " (" + std::strerror(errno) + ")");
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    throw FileError("Cannot read a folder as a file: " + path);
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError("Cannot open file: " + path + " (" + std::strerror(errno) + ")");
  // Whole blocks at once: the size when the file tells it, then whatever
  // else arrives (a file that grows, or one with no size such as a pipe).
  std::string bytes;
  std::size_t got = 0;
  // One byte more than the stat size makes the first read come up short, which ends the loop
  // without a second round. Later rounds grow the buffer by at least 64 KiB.
  std::size_t want = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 64 * 1024;
  for (;;) {
    bytes.resize(got + want);
    in.read(bytes.data() + got, static_cast<std::streamsize>(want));
    got += static_cast<std::size_t>(in.gcount());
    if (!in) break;
    want = std::max<std::size_t>(want, 64 * 1024);
  }
  // A short read sets eof and fail, which is the normal end; only bad means a read error.
  if (in.bad()) throw FileError("Cannot read file: " + path);
  bytes.resize(got);
  return bytes;
}

std::string LoadText(const std::string& path) {
  const std::string bytes = LoadTextBytes(path);
  auto starts = [&](const char* mark, std::size_t n) {
    return bytes.size() >= n && std::memcmp(bytes.data(), mark, n) == 0;
  };
  // The UTF-8 mark is dropped, and the round trip turns invalid bytes into U+FFFD.
  if (starts("\xEF\xBB\xBF", 3)) return U32ToUtf8(Utf8ToU32(bytes.substr(3)));
  std::u32string chars;
  if (starts("\xFE\xFF", 2)) {
    AppendUtf16(chars, bytes, 2, true);
  } else if (starts("\xFF\xFE", 2)) {
    AppendUtf16(chars, bytes, 2, false);
  } else {
    // With no byte-order mark, each byte is taken as its own code point (Latin-1): 0xE9 becomes C3
    // A9.
    chars.reserve(bytes.size());
    for (char c : bytes) chars += static_cast<unsigned char>(c);
  }
  return U32ToUtf8(chars);
}

std::string LoadString(const std::string& path) {
  const std::string bytes = LoadTextBytes(path);
  std::string text;
  text.reserve(bytes.size());
  // This gives the same byte-to-code-point mapping as LoadText's unmarked case, but a byte-order
  // mark is not recognised and is kept as characters.
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      text += c;
    } else {
      text += static_cast<char>(0xC0 | (b >> 6));
      text += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return text;
}

bool SaveText(const std::string& text, const std::string& path) {
  const std::u32string chars = Utf8ToU32(text);
  bool narrow = true;
  // Text made only of code points below 256 is written one byte each, which LoadText reads back
  // unchanged. Anything wider is written as UTF-16LE with a mark that LoadText recognises.
  for (char32_t c : chars) narrow = narrow && c < 256;
  std::string bytes;
  if (narrow) {
    bytes.reserve(chars.size());
    for (char32_t c : chars) bytes += static_cast<char>(c);
  } else {
    bytes.reserve(2 + chars.size() * 2);
    bytes += "\xFF\xFE";
    auto put = [&](char32_t u) {
      bytes += static_cast<char>(u & 0xFF);
      bytes += static_cast<char>(u >> 8);
    };
    for (char32_t c : chars) {
      if (c >= 0x10000) {
        // U+1F600 becomes the pair D83D DE00, each unit written low byte first.
        put(0xD800 + ((c - 0x10000) >> 10));
        put(0xDC00 + ((c - 0x10000) & 0x3FF));
      } else {
        put(c);
      }
    }
  }
  return AtomicWriteFile(path, bytes);
}

}  // namespace sorvanta
