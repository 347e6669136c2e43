// Splits the text form into tags, tag punctuation, quoted values and plain text, one token per call.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace xml {

enum class TokenKind {
    End = -1,         // input exhausted
    Skip = 0,         // blank run or <?...> / <-...> declaration: the parser ignores it
    OpenTag = 1,      // "<name"
    TagEnd = 2,       // ">"
    CloseTag = 3,     // "</name"
    EmptyTagEnd = 4,  // "/>"
    Equals = 5,       // "="
    Text = 6,         // plain text, entities decoded
    Quoted = 7,       // "..." without its quotes, entities decoded
    Slash = 8,        // a "/" not followed by ">"
};

struct Token {
    TokenKind kind;
    // Tag name or text; valid until the next call of Next.
    std::string_view text;
};

// Each parse owns its tokenizer, so documents can be read independently of each other.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view input) : input_(input) {}

    Token Next();

private:
    Token SkipBlankRun();
    Token SkipDeclaration();
    Token ReadTagName(TokenKind kind, std::size_t start);
    Token ReadQuoted();
    Token ReadText();
    std::string_view Decoded(std::string_view raw);

    std::string_view input_;
    std::size_t cursor_ = 0;
    std::string decoded_;
};

}  // namespace xml
