// Character escapes of the text form, so that any byte string survives a save and a load.
#include "host/xml/entities.h"

#include <array>
#include <cstdint>

namespace xml {

namespace {

struct NamedEntity {
    std::string_view text;
    char character;
};

// The five entities AppendEscaped writes by name; at each ampersand DecodeEntities tries them in
// this order as prefixes of the remaining text.
constexpr std::array<NamedEntity, 5> kNamedEntities{{
    {"&lt;", '<'},
    {"&gt;", '>'},
    {"&apos;", '\''},
    {"&quot;", '"'},
    {"&amp;", '&'},
}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "&quot;"; break;
            case '&': out += "&amp;"; break;
            case '\'': out += "&apos;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default:
                // Control bytes and every byte from 127 up become decimal references of the
                // unsigned value, e.g. tab gives "&#9;" and byte 0xE9 gives "&#233;".
                if (code < 32 || code >= 127) {
                    out += "&#";
                    out += std::to_string(code);
                    out += ';';
                } else {
                    out += c;
                }
        }
    }
}

void DecodeEntities(std::string_view text, std::string& out) {
    // Cleared first, so out holds only the decoding of text.
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '&') {
            out += text[i++];
            continue;
        }
        const std::string_view rest = text.substr(i);
        bool decoded = false;
        for (const NamedEntity& entity : kNamedEntities) {
            if (rest.starts_with(entity.text)) {
                out += entity.character;
                i += entity.text.size();
                decoded = true;
                break;
            }
        }
        if (decoded) continue;
        if (rest.starts_with("&#")) {
            std::size_t end = i + 2;
            // Characters are bytes: only the code's low 8 bits are kept, so wrapping on long digit runs
            // gives the same byte.
            std::uint32_t code = 0;
            while (end < text.size() && IsDigit(text[end])) {
                code = code * 10 + static_cast<std::uint32_t>(text[end] - '0');
                ++end;
            }
            // A reference needs at least one digit and a closing semicolon: "&#65;" gives 'A',
            // "&#321;" gives 321 & 0xFF = 65, also 'A'.
            if (end > i + 2 && end < text.size() && text[end] == ';') {
                out += static_cast<char>(code & 0xFF);
                i = end + 1;
                continue;
            }
        }
        // A lone or malformed ampersand ("&#;", "&#12" at the end) is copied as is, and scanning
        // resumes right after it, so the digits that follow are copied as plain text.
        out += text[i++];
    }
}

}  // namespace xml
