/*
 * Turns a recorded call's parameter list and argument bytes into readable text for a report.
 * ArgumentsText splits the declaration into type and name pairs, then reads one value per
 * parameter from a single ByteReader in declaration order. Each value has to be read in full
 * before the next one starts. ValueText picks the encoding from the type's spelling. A
 * RecordingError stops the reading and ends up in the returned text rather than leaving the
 * function.
 */
#include "tools/replay/value_text.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "recording/byte_stream.h"
#include "recording/digest.h"
#include "recording/recording_error.h"

namespace replay {

namespace {

std::string Hex(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
    return text;
}

std::string FloatText(float value) {
    char text[32];
    // Nine significant digits are enough to tell any two floats apart.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// One value of `type`, read from `reader`.
std::string ValueText(const std::string& type, recording::ByteReader& reader) {
    if (type == "int32_t") return std::to_string(reader.I32("an integer"));
    if (type == "float") return FloatText(reader.Float("a float"));
    if (type == "EngineHandle" || type == "OdeHandle") return Hex(reader.U64("a handle"));
    std::string bytes;
    // When Text reports no text, the value prints as null.
    if (type == "const char*") return reader.Text("a text", bytes) ? "\"" + Escaped(bytes) + "\"" : "null";
    if (type == "const uint8_t*") {
        // The presence flag and the digest are both read whatever the flag holds, so the next
        // value starts after them.
        bool present = reader.U8("whether there is a frame") != 0;
        std::uint64_t digest = reader.U64("the frame's digest");
        return present ? "a frame of digest " + recording::DigestText(digest) : "null";
    }
    if (!reader.Bytes("an array", bytes)) return "null";
    // Any array whose type names float or QuaternionRecord is printed as 4-byte floats; 12 bytes
    // give three floats, and any tail shorter than 4 bytes is dropped.
    if (type.find("float") != std::string::npos || type.find("QuaternionRecord") != std::string::npos) {
        recording::ByteReader floats(bytes);
        std::string text = "{";
        while (floats.Left() >= 4) text += (text.size() > 1 ? ", " : "") + FloatText(floats.Float("a float"));
        return text + "}";
    }
    // Any other array is summarised by its length and digest instead of its contents.
    return std::to_string(bytes.size()) + " bytes of digest " +
           recording::DigestText(recording::Digest().Add(bytes.data(), bytes.size()).Value());
}

struct Parameter {
    std::string type;
    std::string name;
};

std::vector<Parameter> ParametersOf(const std::string& declaration) {
    std::vector<Parameter> parameters;
    // A declaration of exactly "void" means there are no parameters.
    if (declaration == "void") return parameters;
    std::stringstream parts(declaration);
    std::string part;
    while (std::getline(parts, part, ',')) {
        std::size_t start = part.find_first_not_of(' ');
        // The split falls at the last space or star. " float x" gives start 1 and split 6, so the
        // type is "float " (trimmed to "float") and the name is "x". "const char* s" keeps the
        // star in the type.
        std::size_t split = part.find_last_of(" *");
        parameters.push_back({part.substr(start, split + 1 - start), part.substr(split + 1)});
        while (!parameters.back().type.empty() && parameters.back().type.back() == ' ') parameters.back().type.pop_back();
    }
    return parameters;
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // The cast makes bytes at 0x80 and above compare as 128 to 255 instead of as negative
        // numbers.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            escaped += '\\';
            escaped += c;
        } else if (byte >= 0x20 && byte < 0x7f) {
            escaped += c;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            escaped += code;
        }
    }
    return escaped;
}

std::string ArgumentsText(const std::string& parameters, const std::string& bytes) {
    recording::ByteReader reader(bytes);
    std::string text;
    try {
        for (const Parameter& parameter : ParametersOf(parameters)) {
            if (!text.empty()) text += ", ";
            text += parameter.name + " = " + ValueText(parameter.type, reader);
        }
    } catch (const recording::RecordingError& error) {
        // Values already read stay in the text, and the error follows them, as in "node =
        // 0x2200000e (unreadable: ...)".
        text += " (unreadable: " + std::string(error.what()) + ")";
    }
    return text;
}

std::string ResultText(const std::string& resultType, const std::string& bytes) {
    // A void result reads no bytes at all.
    if (resultType == "void") return "(nothing)";
    recording::ByteReader reader(bytes);
    try {
        return ValueText(resultType, reader);
    } catch (const recording::RecordingError& error) {
        return "(unreadable: " + std::string(error.what()) + ")";
    }
}

}  // namespace replay
