// libFuzzer target: arbitrary bytes read as the XML text form.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/xml/xml_fuzz_checks.h"
#include "host/xml/parser.h"
#include "platform/runtime_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const xml::NodePtr root = xml::xmlNode::Create("root");
    try {
        xml::ParseText(std::string_view(reinterpret_cast<const char*>(data), size), *root);
    } catch (const platform::RuntimeError&) {
        // A parse error keeps the tree built so far, which must be as sound as a complete one.
    }
    xml_fuzz::CheckWritersAndBinaryRoundTrip(*root);
    return 0;
}
