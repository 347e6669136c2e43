// An XML document: one tree under its root, loaded from and saved to text or binary files.
#pragma once

#include <cstdint>
#include <string>

#include "host/xml/attribute.h"
#include "host/xml/node.h"

namespace xml {

// Formats of Save; Load tells them apart by the binary signature.
inline constexpr std::int32_t FORMAT_TEXT = 1;
inline constexpr std::int32_t FORMAT_BINARY = 2;

class xmlDocument {
public:
    xmlDocument() = default;

    // A new document, loaded from path unless path is "".
    static xmlDocument Create(const std::string& path);

    // The root, made (named "root") on first request.
    NodePtr Root();
    void Load(const std::string& path);
    void Save(const std::string& path, std::int32_t format) const;
    // Nodes in the tree, root included.
    std::int32_t NodeCount();
    // Empties the root of children and attributes; its name and value stay.
    void Clear();

private:
    NodePtr root_;
};

}  // namespace xml
