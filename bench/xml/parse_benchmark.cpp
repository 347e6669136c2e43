// Parsing a generated 10 MB scene-like document with the host's XML library and with TinyXML.
#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <string>

#include "bench/support/run_with_ratios.h"
#include "host/xml/document.h"
#include "host/xml/parser.h"

namespace {

// The loop below stops only once the text has reached this size, and it always finishes the group
// it is writing first. So the document ends a little past 10 MiB, by at most one group's text.
constexpr std::size_t kDocumentBytes = 10 * 1024 * 1024;

// Nested groups of entities with attributes and text, with CR LF line ends as the library saves them.
const std::string& GeneratedDocument() {
    // A function-local static builds the text once, on first use. Both benchmarks then parse the
    // identical string, and building it stays outside every timed loop.
    static const std::string text = [] {
        std::string out = "<?xml version=\"1.0\"?>\r\n<scene name=\"benchmark\">\r\n";
        for (int group = 0; out.size() < kDocumentBytes; ++group) {
            out += "  <group id=\"" + std::to_string(group) + "\" visible=\"true\">\r\n";
            out += "    group &amp; its members\r\n";
            for (int item = 0; item < 16; ++item) {
                // n counts entities across the whole document, so every name is unique. For
                // example, group 2 item 3 gives n = 2 * 16 + 3 = 35, which yields "entity35" and x
                // "35.5".
                const std::string n = std::to_string(group * 16 + item);
                out += "    <entity name=\"entity" + n + "\" mesh=\"crate.mesh\" x=\"" + n + ".5\" y=\"-2.25\" z=\"" +
                       n + "\">\r\n";
                // The escaped angle brackets here, and the &amp; in the group text, make both
                // parsers decode entity references as well as plain text.
                out += "      <material>Examples/Crate&lt;" + n + "&gt;</material>\r\n";
                out += "      <body mass=\"10\" shape=\"box\"/>\r\n";
                out += "    </entity>\r\n";
            }
            out += "  </group>\r\n";
        }
        out += "</scene>\r\n";
        return out;
    }();
    return text;
}

void BM_XmlParse(benchmark::State& state) {
    const std::string& text = GeneratedDocument();
    for (auto _ : state) {
        // A fresh document in each iteration means every parse starts empty. Destroying the
        // previous document is counted inside the timed loop too.
        xml::xmlDocument document;
        xml::ParseText(text, *document.Root());
        // Touching the last child keeps the parse result in use, so the work cannot be dropped.
        benchmark::DoNotOptimize(document.Root()->LastChild());
    }
    // Iterations times document bytes lets the report show throughput in bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_XmlParse)->Unit(benchmark::kMillisecond);

void BM_TinyXmlParse(benchmark::State& state) {
    const std::string& text = GeneratedDocument();
    for (auto _ : state) {
        TiXmlDocument document;
        document.Parse(text.c_str());
        if (document.Error()) state.SkipWithError(document.ErrorDesc());
        benchmark::DoNotOptimize(document.RootElement()->LastChild());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TinyXmlParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The one pair prints the time of BM_XmlParse divided by that of BM_TinyXmlParse. For example,
    // 30 ms against 20 ms prints 1.5 (+10 ms per call).
    return bench_support::RunWithRatios(argc, argv, {{"BM_XmlParse", "BM_TinyXmlParse"}});
}
