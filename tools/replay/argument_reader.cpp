#include "tools/replay/replay_table.h"

namespace replay {

const char* ArgumentReader::Text() {
    std::string text;
    if (!reader_.Text("a text argument", text)) return nullptr;
    return kept_.emplace_back(std::move(text)).c_str();
}

const void* ArgumentReader::Block() {
    std::string block;
    if (!reader_.Bytes("an array argument", block)) return nullptr;
    return kept_.emplace_back(std::move(block)).data();
}

}  // namespace replay
