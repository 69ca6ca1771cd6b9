// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace zq {

// The text that a piece of HTML shows, as UTF-8: tags dropped, those that break the line (<br>,
// <p>, <li>, ...) as a space, comments and the contents of <script> and <style> dropped, and
// character references (&amp;, &eacute;, &#233;, &#xE9;) decoded. A '<' that starts no tag and
// a reference that names no character are kept as written, as a browser shows them. White space
// is left as it is: the caller joins it.
std::string htmlToText(std::string_view html);

// The UTF-8 bytes of any Unicode character.
void appendCharacter(std::string& out, char32_t character);

}  // namespace zq
