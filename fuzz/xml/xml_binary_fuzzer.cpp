// libFuzzer target: arbitrary bytes read as the node records of the XML binary form.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/xml/xml_fuzz_checks.h"
#include "host/xml/binary_format.h"
#include "platform/runtime_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const xml::NodePtr root = xml::xmlNode::Create("root");
    try {
        xml::ReadBinary(std::string_view(reinterpret_cast<const char*>(data), size), *root);
    } catch (const platform::RuntimeError&) {
        // Damaged data keeps the records read so far, which must be as sound as a complete tree.
    }
    xml_fuzz::CheckWritersAndBinaryRoundTrip(*root);
    return 0;
}
