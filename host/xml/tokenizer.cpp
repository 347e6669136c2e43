// The tokenizer of the text form. Only space and CR start a skipped blank run: a line feed starts text, so
// files with bare LF line ends keep their line breaks and indentation in the values they hold.
#include "host/xml/tokenizer.h"

#include "host/xml/entities.h"

namespace xml {

namespace {

bool EndsTagName(char c) { return c == ' ' || c == '>' || c == '/'; }
bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\n'; }
bool EndsText(char c) { return c == '<' || c == '/' || c == '=' || c == '>' || c == '\r'; }

}  // namespace

Token Tokenizer::Next() {
    if (cursor_ >= input_.size()) return {TokenKind::End, {}};
    const char c = input_[cursor_];
    const bool hasNext = cursor_ + 1 < input_.size();
    const char next = hasNext ? input_[cursor_ + 1] : '\0';
    switch (c) {
        case ' ':
        case '\r':
            return SkipBlankRun();
        case '<':
            if (hasNext && next == '/') return ReadTagName(TokenKind::CloseTag, cursor_ + 2);
            if (hasNext && (next == '-' || next == '?')) return SkipDeclaration();
            return ReadTagName(TokenKind::OpenTag, cursor_ + 1);
        case '/':
            if (hasNext && next == '>') {
                cursor_ += 2;
                return {TokenKind::EmptyTagEnd, {}};
            }
            ++cursor_;
            return {TokenKind::Slash, {}};
        case '=':
            ++cursor_;
            return {TokenKind::Equals, {}};
        case '>':
            ++cursor_;
            return {TokenKind::TagEnd, {}};
        case '"':
            return ReadQuoted();
        default:
            return ReadText();
    }
}

Token Tokenizer::SkipBlankRun() {
    while (cursor_ < input_.size() && IsBlank(input_[cursor_])) ++cursor_;
    return {TokenKind::Skip, {}};
}

Token Tokenizer::SkipDeclaration() {
    const std::size_t close = input_.find('>', cursor_);
    cursor_ = close == std::string_view::npos ? input_.size() : close + 1;
    return {TokenKind::Skip, {}};
}

Token Tokenizer::ReadTagName(TokenKind kind, std::size_t start) {
    std::size_t end = start;
    while (end < input_.size() && !EndsTagName(input_[end])) ++end;
    const std::string_view name = input_.substr(start, end - start);
    // A space that ends the name belongs to the tag; ">" and "/" are tokens of their own.
    cursor_ = (end < input_.size() && input_[end] == ' ') ? end + 1 : end;
    return {kind, name};
}

Token Tokenizer::ReadQuoted() {
    const std::size_t start = cursor_ + 1;
    const std::size_t close = input_.find('"', start);
    const std::size_t end = close == std::string_view::npos ? input_.size() : close;
    cursor_ = close == std::string_view::npos ? input_.size() : close + 1;
    return {TokenKind::Quoted, Decoded(input_.substr(start, end - start))};
}

Token Tokenizer::ReadText() {
    const std::size_t start = cursor_;
    while (cursor_ < input_.size() && !EndsText(input_[cursor_])) ++cursor_;
    return {TokenKind::Text, Decoded(input_.substr(start, cursor_ - start))};
}

std::string_view Tokenizer::Decoded(std::string_view raw) {
    if (raw.find('&') == std::string_view::npos) return raw;
    DecodeEntities(raw, decoded_);
    return decoded_;
}

}  // namespace xml
