// Character escapes of the text form: what the writer turns into entities and the reader turns back.
#pragma once

#include <string>
#include <string_view>

namespace xml {

// Appends text with quotes, ampersands, apostrophes, angle brackets and every byte below 32 or from 127
// up written as entities.
void AppendEscaped(std::string& out, std::string_view text);

// Replaces out with text in which &lt; &gt; &apos; &quot; &amp; and &#digits; are decoded; any other
// ampersand stays as it is.
void DecodeEntities(std::string_view text, std::string& out);

}  // namespace xml
