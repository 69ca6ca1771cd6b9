// SPDX-License-Identifier: MIT
#include "bank/html_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zq {

namespace {

// A named character as the lookup compares it: the name stands without '&' and ';', and its case
// counts, since "Alpha" is 913 and "alpha" 945.
struct Entity {
  std::string_view name;
  char32_t character;
};

// One order for both the sorting and the binary search in namedReference, which finds nothing
// reliably if the two differ. It compares bytes, so capitals come before small letters.
constexpr bool byName(const Entity& a, const Entity& b) {
  return a.name < b.name;
}

// Works on its own copy at compile time, so the table can be written in the order of its codes and
// still be searched by name.
template <std::size_t N>
constexpr std::array<Entity, N> sortedByName(std::array<Entity, N> entities) {
  std::sort(entities.begin(), entities.end(), byName);
  return entities;
}

// HTML 4's named characters: all of Latin-1, the typographic ones, Greek and the common symbols.
constexpr auto ENTITIES = sortedByName(std::to_array<Entity>({
    {"quot", 34},     {"amp", 38},      {"apos", 39},     {"lt", 60},       {"gt", 62},
    {"nbsp", 160},    {"iexcl", 161},   {"cent", 162},    {"pound", 163},   {"curren", 164},
    {"yen", 165},     {"brvbar", 166},  {"sect", 167},    {"uml", 168},     {"copy", 169},
    {"ordf", 170},    {"laquo", 171},   {"not", 172},     {"shy", 173},     {"reg", 174},
    {"macr", 175},    {"deg", 176},     {"plusmn", 177},  {"sup2", 178},    {"sup3", 179},
    {"acute", 180},   {"micro", 181},   {"para", 182},    {"middot", 183},  {"cedil", 184},
    {"sup1", 185},    {"ordm", 186},    {"raquo", 187},   {"frac14", 188},  {"frac12", 189},
    {"frac34", 190},  {"iquest", 191},  {"Agrave", 192},  {"Aacute", 193},  {"Acirc", 194},
    {"Atilde", 195},  {"Auml", 196},    {"Aring", 197},   {"AElig", 198},   {"Ccedil", 199},
    {"Egrave", 200},  {"Eacute", 201},  {"Ecirc", 202},   {"Euml", 203},    {"Igrave", 204},
    {"Iacute", 205},  {"Icirc", 206},   {"Iuml", 207},    {"ETH", 208},     {"Ntilde", 209},
    {"Ograve", 210},  {"Oacute", 211},  {"Ocirc", 212},   {"Otilde", 213},  {"Ouml", 214},
    {"times", 215},   {"Oslash", 216},  {"Ugrave", 217},  {"Uacute", 218},  {"Ucirc", 219},
    {"Uuml", 220},    {"Yacute", 221},  {"THORN", 222},   {"szlig", 223},   {"agrave", 224},
    {"aacute", 225},  {"acirc", 226},   {"atilde", 227},  {"auml", 228},    {"aring", 229},
    {"aelig", 230},   {"ccedil", 231},  {"egrave", 232},  {"eacute", 233},  {"ecirc", 234},
    {"euml", 235},    {"igrave", 236},  {"iacute", 237},  {"icirc", 238},   {"iuml", 239},
    {"eth", 240},     {"ntilde", 241},  {"ograve", 242},  {"oacute", 243},  {"ocirc", 244},
    {"otilde", 245},  {"ouml", 246},    {"divide", 247},  {"oslash", 248},  {"ugrave", 249},
    {"uacute", 250},  {"ucirc", 251},   {"uuml", 252},    {"yacute", 253},  {"thorn", 254},
    {"yuml", 255},    {"OElig", 338},   {"oelig", 339},   {"Scaron", 352},  {"scaron", 353},
    {"Yuml", 376},    {"fnof", 402},    {"circ", 710},    {"tilde", 732},   {"Alpha", 913},
    {"Beta", 914},    {"Gamma", 915},   {"Delta", 916},   {"Epsilon", 917}, {"Zeta", 918},
    {"Eta", 919},     {"Theta", 920},   {"Iota", 921},    {"Kappa", 922},   {"Lambda", 923},
    {"Mu", 924},      {"Nu", 925},      {"Xi", 926},      {"Omicron", 927}, {"Pi", 928},
    {"Rho", 929},     {"Sigma", 931},   {"Tau", 932},     {"Upsilon", 933}, {"Phi", 934},
    {"Chi", 935},     {"Psi", 936},     {"Omega", 937},   {"alpha", 945},   {"beta", 946},
    {"gamma", 947},   {"delta", 948},   {"epsilon", 949}, {"zeta", 950},    {"eta", 951},
    {"theta", 952},   {"iota", 953},    {"kappa", 954},   {"lambda", 955},  {"mu", 956},
    {"nu", 957},      {"xi", 958},      {"omicron", 959}, {"pi", 960},      {"rho", 961},
    {"sigmaf", 962},  {"sigma", 963},   {"tau", 964},     {"upsilon", 965}, {"phi", 966},
    {"chi", 967},     {"psi", 968},     {"omega", 969},   {"ensp", 8194},   {"emsp", 8195},
    {"thinsp", 8201}, {"ndash", 8211},  {"mdash", 8212},  {"lsquo", 8216},  {"rsquo", 8217},
    {"sbquo", 8218},  {"ldquo", 8220},  {"rdquo", 8221},  {"bdquo", 8222},  {"dagger", 8224},
    {"Dagger", 8225}, {"bull", 8226},   {"hellip", 8230}, {"permil", 8240}, {"prime", 8242},
    {"Prime", 8243},  {"lsaquo", 8249}, {"rsaquo", 8250}, {"euro", 8364},   {"trade", 8482},
    {"larr", 8592},   {"uarr", 8593},   {"rarr", 8594},   {"darr", 8595},   {"harr", 8596},
    {"part", 8706},   {"prod", 8719},   {"sum", 8721},    {"minus", 8722},  {"radic", 8730},
    {"infin", 8734},  {"int", 8747},    {"asymp", 8776},  {"ne", 8800},     {"equiv", 8801},
    {"le", 8804},     {"ge", 8805},
}));

// Sorting puts equal names side by side, so comparing neighbours is enough to stop the build on a
// name entered twice; the search would only ever reach one of the two.
static_assert(std::adjacent_find(ENTITIES.begin(), ENTITIES.end(), [](auto& a, auto& b) {
                return a.name == b.name;
              }) == ENTITIES.end());

// Tags that end a line or a block: what they separate stays separate words.
constexpr std::array<std::string_view, 18> BREAKING_TAGS = {
    "br",    "p",  "div", "li", "ul", "ol", "tr", "td", "th",
    "table", "hr", "h1",  "h2", "h3", "h4", "h5", "h6", "blockquote"};

constexpr std::size_t LONGEST_REFERENCE = 12;  // "&#x10FFFF;" and the longest names fit

// Bytes of a multi-byte UTF-8 character fall outside both ranges, so they never count as part of a
// tag's name.
bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

char lowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return lowerCase(x) == lowerCase(y);
         });
}

// The bound is written as a sum so that nothing wraps below zero when `wanted` is longer than the
// text; a `from` near the end simply finds nothing.
std::size_t findIgnoringCase(std::string_view text, std::string_view wanted, std::size_t from) {
  for (std::size_t at = from; at + wanted.size() <= text.size(); ++at) {
    if (equalsIgnoringCase(text.substr(at, wanted.size()), wanted)) {
      return at;
    }
  }
  return std::string_view::npos;
}

// Leaves out zero, the surrogates 0xD800 to 0xDFFF, which UTF-8 cannot carry, and what lies beyond
// Unicode's last code point.
bool isCharacter(std::uint32_t value) {
  return value > 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// Reads what stands between "&#" and ';', with a leading x for hexadecimal: "x41" gives 4, then 4
// * 16 + 1 = 65, the letter A. One digit that doesn't fit the base rejects the whole reference.
std::optional<char32_t> numericReference(std::string_view digits) {
  const bool hex = !digits.empty() && (digits.front() == 'x' || digits.front() == 'X');
  if (hex) {
    digits.remove_prefix(1);
  }
  // Seven digits, leading zeros included, reach at most 0xFFFFFFF, so the sum below cannot
  // overflow 32 bits before isCharacter checks it.
  if (digits.empty() || digits.size() > 7) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  for (const char c : digits) {
    const char lower = lowerCase(c);
    std::uint32_t digit = 0;
    if (isAsciiDigit(c)) {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (hex && lower >= 'a' && lower <= 'f') {
      digit = static_cast<std::uint32_t>(lower - 'a' + 10);
    } else {
      return std::nullopt;
    }
    value = value * (hex ? 16U : 10U) + digit;
  }
  if (!isCharacter(value)) {
    return std::nullopt;
  }
  return static_cast<char32_t>(value);
}

std::optional<char32_t> namedReference(std::string_view name) {
  const auto found = std::lower_bound(ENTITIES.begin(), ENTITIES.end(), Entity{name, 0}, byName);
  // lower_bound gives the first name not before the wanted one, which may be another: "foo" lands
  // on "frac12". Only an equal name counts.
  if (found == ENTITIES.end() || found->name != name) {
    return std::nullopt;
  }
  return found->character;
}

// The character that a reference starting with '&' at `at` names, and its length.
struct Reference {
  char32_t character;
  std::size_t length;
};

// For "&amp;" the ';' is at 4, so the body is the 3 characters "amp" and the length 5, with both
// marks counted. Nothing is returned when the name or number is unknown, and the caller keeps the
// '&' as text.
std::optional<Reference> referenceAt(std::string_view html, std::size_t at) {
  // Looking only a few bytes ahead keeps a text full of lone '&' from being searched to its end
  // for each of them.
  const std::size_t end = html.substr(at, LONGEST_REFERENCE).find(';');
  // An `end` of 1 is "&;", whose empty body would have no front() to look at below.
  if (end == std::string_view::npos || end < 2) {
    return std::nullopt;
  }
  const std::string_view body = html.substr(at + 1, end - 1);
  const std::optional<char32_t> character =
      body.front() == '#' ? numericReference(body.substr(1)) : namedReference(body);
  if (!character) {
    return std::nullopt;
  }
  return Reference{*character, end + 1};
}

// Stops at the first byte that is neither letter nor digit, so "br/" gives "br" and "p class=x"
// gives "p"; digits are needed for "h1". A "!DOCTYPE" gives an empty name, which matches no tag.
std::string_view tagName(std::string_view tag) {
  std::size_t end = 0;
  while (end < tag.size() && (isAsciiLetter(tag[end]) || isAsciiDigit(tag[end]))) {
    ++end;
  }
  return tag.substr(0, end);
}

bool isBreakingTag(std::string_view name) {
  return std::any_of(BREAKING_TAGS.begin(), BREAKING_TAGS.end(),
                     [name](std::string_view tag) { return equalsIgnoringCase(name, tag); });
}

// Tells markup from a plain less-than sign: in "a < b" or "<3" the next byte cannot begin a tag,
// so the '<' stays in the text.
bool startsTag(std::string_view html, std::size_t at) {
  if (at + 1 >= html.size()) {
    return false;
  }
  const char next = html[at + 1];
  return isAsciiLetter(next) || next == '/' || next == '!' || next == '?';
}

// Walks the HTML once from front to back. read copies plain stretches whole and hands each '<' to
// readTag and each '&' to readReference; these write to out_ and must move at_ forward, or the
// loop would never end.
class HtmlReader {
 public:
  explicit HtmlReader(std::string_view html) : html_(html) {}

  std::string read() {
    // Enough for the whole result, as no tag or reference writes more bytes than it takes up:
    // "&ne;" is 4 bytes and its character 3.
    out_.reserve(html_.size());
    while (at_ < html_.size()) {
      std::size_t end = at_;
      while (end < html_.size() && html_[end] != '<' && html_[end] != '&') {
        ++end;
      }
      out_.append(html_.substr(at_, end - at_));
      at_ = end;
      if (at_ == html_.size()) {
        break;
      }
      if (html_[at_] == '<') {
        readTag();
      } else {
        readReference();
      }
    }
    // Moves the result out of the reader, so a reader serves for one call.
    return std::move(out_);
  }

 private:
  void readTag() {
    // Comments come before the search for '>', because they may hold one themselves: "<!-- a > b
    // -->" ends at "-->".
    if (html_.substr(at_).starts_with("<!--")) {
      skipPast("-->", at_ + 4);
      return;
    }
    const std::size_t close =
        startsTag(html_, at_) && at_ < noCloseFrom_ ? html_.find('>', at_) : std::string_view::npos;
    if (close == std::string_view::npos) {
      noCloseFrom_ = std::min(noCloseFrom_, at_);
      out_.push_back('<');
      ++at_;
      return;
    }
    const std::string_view inside = html_.substr(at_ + 1, close - at_ - 1);
    const bool closing = inside.starts_with('/');
    const std::string_view name = tagName(closing ? inside.substr(1) : inside);
    // Moved past the tag first, since the search for the end of a script or style starts from its
    // content.
    at_ = close + 1;
    // Opening and closing tags both give a space, so "one<br>two" becomes "one two"; the surplus
    // ones are joined later by cleanText. Other tags leave nothing, which keeps a word with a bold
    // letter in one piece.
    if (isBreakingTag(name)) {
      out_.push_back(' ');
    } else if (!closing &&
               (equalsIgnoringCase(name, "script") || equalsIgnoringCase(name, "style"))) {
      // The content of a script or style is not shown text. at_ stops on the '<' of the closing
      // tag, which the next round of read takes; without a closing tag the rest of the text is
      // dropped.
      const std::size_t end = findIgnoringCase(html_, "</" + std::string(name), at_);
      at_ = end == std::string_view::npos ? html_.size() : end;
    }
  }

  // Without the end mark, the rest of the text counts as skipped.
  void skipPast(std::string_view end, std::size_t from) {
    const std::size_t found = html_.find(end, from);
    at_ = found == std::string_view::npos ? html_.size() : found + end.size();
  }

  // The character goes straight to out_ and is not read again, so "&lt;b&gt;" shows as "<b>" and
  // "&amp;lt;" as "&lt;". In "R&D" the '&' is kept and reading goes on right after it.
  void readReference() {
    if (const std::optional<Reference> reference = referenceAt(html_, at_)) {
      appendCharacter(out_, reference->character);
      at_ += reference->length;
    } else {
      out_.push_back('&');
      ++at_;
    }
  }

  // A view only: the caller's text must outlive the reader.
  std::string_view html_;
  std::size_t at_ = 0;
  // No '>' comes after here: a '<' after it starts no tag, found without looking again.
  std::size_t noCloseFrom_ = std::string_view::npos;
  std::string out_;
};

}  // namespace

std::string htmlToText(std::string_view html) {
  return HtmlReader(html).read();
}

// Writes UTF-8 without checking the code, so callers must pass a valid one. The limits are what 7,
// 11 and 16 bits can hold.
void appendCharacter(std::string& out, char32_t character) {
  const auto c = static_cast<std::uint32_t>(character);
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // The first byte carries the top bits and the second the low six: 0xE9 gives 0xC3 0xA9.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    // Four bits, then six and six: the euro sign, 0x20AC, gives 0xE2 0x82 0xAC.
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace zq
