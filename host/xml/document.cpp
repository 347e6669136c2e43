// The document: its lazily made root, loading either form from a file and saving to one.
#include "host/xml/document.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "host/xml/binary_format.h"
#include "host/xml/parser.h"
#include "host/xml/text_writer.h"
#include "platform/runtime_error.h"

namespace xml {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Up to limit bytes from the start of the file (all of it when limit is npos); false when it cannot be
// opened or read.
bool ReadFileStart(const std::string& path, std::size_t limit, std::string& bytes) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    bytes.clear();
    char chunk[1 << 16];
    while (bytes.size() < limit) {
        const std::size_t wanted = std::min(sizeof chunk, limit - bytes.size());
        const std::size_t count = std::fread(chunk, 1, wanted, file.get());
        if (count == 0) break;
        bytes.append(chunk, count);
    }
    return std::ferror(file.get()) == 0;
}

std::int32_t CountNodes(const xmlNode& top) {
    std::int32_t count = 0;
    std::vector<const xmlNode*> pending{&top};
    while (!pending.empty()) {
        const xmlNode* node = pending.back();
        pending.pop_back();
        ++count;
        for (const NodePtr& child : node->Children()) pending.push_back(child.get());
    }
    return count;
}

}  // namespace

xmlDocument xmlDocument::Create(const std::string& path) {
    xmlDocument document;
    if (!path.empty()) document.Load(path);
    return document;
}

NodePtr xmlDocument::Root() {
    if (!root_) root_ = xmlNode::Create("root");
    return root_;
}

void xmlDocument::Load(const std::string& path) {
    const std::string cannotRead = "xmlDocument.Load(\"" + path + "\"): Cannot read from file.";
    std::string start;
    if (!ReadFileStart(path, kBinarySignature.size(), start)) throw platform::RuntimeError(cannotRead);
    const bool binary = HasBinarySignature(start);
    Clear();
    xmlNode& root = *Root();
    // The file is opened a second time for its contents, and may have changed since its start was read.
    std::string bytes;
    if (!ReadFileStart(path, std::string::npos, bytes)) throw platform::RuntimeError(cannotRead);
    if (!binary) {
        // The parser appends text to the value it finds, so a value left from before would be joined to the
        // file's own.
        root.value.clear();
        ParseText(bytes, root);
        return;
    }
    if (!HasBinarySignature(bytes)) {
        throw platform::RuntimeError("xmlDocument.Load(\"" + path +
                                     "\"): Tried to load a non-binary file as a binary file.");
    }
    ReadBinary(std::string_view(bytes).substr(kBinarySignature.size()), root);
}

void xmlDocument::Save(const std::string& path, std::int32_t format) const {
    const File file(std::fopen(path.c_str(), "wb"));
    if (!file) throw platform::RuntimeError("xmlDocument.Save(\"" + path + "\"): Cannot write to file.");
    std::string bytes;
    if (format == FORMAT_TEXT) {
        bytes = kTextHeader;
        if (root_) WriteText(*root_, bytes);
    } else if (format == FORMAT_BINARY) {
        bytes.assign(kBinarySignature.begin(), kBinarySignature.end());
        if (root_) WriteBinary(*root_, bytes);
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || std::fflush(file.get()) != 0) {
        throw platform::RuntimeError("Error writing to stream");
    }
}

std::int32_t xmlDocument::NodeCount() { return CountNodes(*Root()); }

void xmlDocument::Clear() {
    if (!root_) return;
    root_->RemoveChildren();
    while (const AttributePtr attribute = root_->FirstAttribute()) attribute->Remove();
}

}  // namespace xml
