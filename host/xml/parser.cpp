// The reader of the text form. Elements are parsed with an explicit stack rather than by recursion, so
// that deeply nested input cannot exhaust the call stack.
#include "host/xml/parser.h"

#include <string>
#include <vector>

#include "host/xml/attribute.h"
#include "host/xml/tokenizer.h"
#include "platform/runtime_error.h"

namespace xml {

namespace {

[[noreturn]] void Fail(const char* message) { throw platform::RuntimeError(message); }

class Parser {
public:
    Parser(std::string_view text, xmlNode& root) : tokens_(text), root_(root) {}

    void Run() {
        for (;;) {
            const Token token = NextToken();
            switch (token.kind) {
                case TokenKind::OpenTag:
                    OpenElement(token.text);
                    break;
                case TokenKind::TagEnd:
                case TokenKind::EmptyTagEnd:
                    Fail("XML Parse Error: Misplaced tag end (expecting tag or tag data).");
                case TokenKind::Text:
                    if (!open_.empty()) AppendText(*open_.back(), token.text);
                    break;
                case TokenKind::Equals:
                    separator_ += '=';
                    break;
                case TokenKind::Slash:
                    separator_ += '/';
                    break;
                case TokenKind::Quoted:
                case TokenKind::Skip:
                    break;
                case TokenKind::CloseTag:
                    CloseElement(token.text);
                    break;
                case TokenKind::End:
                    if (open_.empty()) return;
                    Fail("XML Parse Error: Unclosed node tag (reached end of file)");
            }
        }
    }

private:
    Token NextToken() {
        Token token = tokens_.Next();
        while (token.kind == TokenKind::Skip) token = tokens_.Next();
        return token;
    }

    void OpenElement(std::string_view name) {
        xmlNode* element = &root_;
        if (open_.empty()) {
            // Every top-level element lands in the one root.
            root_.name = name;
        } else {
            element = open_.back()->AddNode(std::string(name), AS_CHILD).get();
        }
        Token token = NextToken();
        while (token.kind == TokenKind::Text) {
            const AttributePtr attribute = element->AppendAttribute(std::string(token.text), "");
            if (NextToken().kind != TokenKind::Equals) {
                Fail("XML Parse Error: Expecting equals (=) after attribute name.");
            }
            const Token quoted = NextToken();
            if (quoted.kind != TokenKind::Quoted) Fail("XML Parse Error: Expecting attribute value.");
            attribute->value = quoted.text;
            token = NextToken();
        }
        if (token.kind == TokenKind::TagEnd) {
            open_.push_back(element);
        } else if (token.kind != TokenKind::EmptyTagEnd) {
            Fail("XML Parse Error: Unclosed tag (expecting \"/>\" or \">\")");
        }
    }

    void CloseElement(std::string_view name) {
        if (open_.empty()) Fail("XML Parse Error: Misplaced closing tag (no tag has been opened)");
        if (name != open_.back()->name) Fail("XML Parse Error: Closing tag does not match opening tag.");
        if (NextToken().kind != TokenKind::TagEnd) Fail("XML Parse Error: Unclosed tag (expecting \">\")");
        open_.pop_back();
    }

    // Text split by "=" or "/" comes back joined by exactly those characters; other pieces of text (split by
    // child elements or line ends) are joined by one space.
    void AppendText(xmlNode& element, std::string_view text) {
        if (element.value.empty()) {
            element.value = text;
        } else {
            element.value += separator_.empty() ? std::string_view(" ") : std::string_view(separator_);
            element.value += text;
        }
        separator_.clear();
    }

    Tokenizer tokens_;
    xmlNode& root_;
    std::vector<xmlNode*> open_;  // elements whose content is being read, innermost last
    std::string separator_;       // "=" and "/" tokens met since the last text
};

}  // namespace

void ParseText(std::string_view text, xmlNode& root) { Parser(text, root).Run(); }

}  // namespace xml
