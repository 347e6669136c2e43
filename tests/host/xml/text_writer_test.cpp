// The text form as saved: header, indentation by level, escapes and CR LF line ends.
#include <gtest/gtest.h>

#include "host/xml/document.h"
#include "host/xml/text_writer.h"
#include "temp_files.h"

namespace {

using namespace xml;
using xml_test::ReadFile;
using xml_test::TempPath;

// Reads in binary mode, so the CR LF line ends are compared exactly as written. TempPath keeps
// each test's file in a folder of its own.
std::string SavedText(xmlDocument& document) {
    const std::string path = TempPath("saved.xml");
    document.Save(path, FORMAT_TEXT);
    return ReadFile(path);
}

TEST(TextWriter, SavesChildOnOneLineWithEscapedAttribute) {
    xmlDocument document;
    const NodePtr a = document.Root()->AddNode("a", AS_CHILD);
    a->Attribute("x")->value = "1<2";
    a->value = "hi";
    EXPECT_EQ(SavedText(document),
              "<?xml version=\"1.0\"?>\r\n"
              "<root>\r\n"
              "  <a x=\"1&lt;2\">hi</a>\r\n"
              "</root>\r\n");
}

// Having neither a value nor children is what makes the short <leaf/> form.
TEST(TextWriter, ChildlessNodeWithoutValueIsSelfClosing) {
    xmlDocument document;
    document.Root()->AddNode("leaf", AS_CHILD);
    EXPECT_EQ(SavedText(document), "<?xml version=\"1.0\"?>\r\n<root>\r\n  <leaf/>\r\n</root>\r\n");
}

// When a node has both a value and children, the value goes on its own line, indented one level
// deeper and before the children. An attribute that was only created is written as empty="".
TEST(TextWriter, ParentValueGoesOnItsOwnLineBeforeTheChildren) {
    xmlDocument document;
    const NodePtr root = document.Root();
    root->value = "top";
    const NodePtr group = root->AddNode("group", AS_CHILD);
    group->value = "inner";
    group->Attribute("k")->value = "v";
    group->Attribute("empty");
    group->AddNode("item", AS_CHILD)->value = "x";
    EXPECT_EQ(SavedText(document),
              "<?xml version=\"1.0\"?>\r\n"
              "<root>\r\n"
              "  top\r\n"
              "  <group k=\"v\" empty=\"\">\r\n"
              "    inner\r\n"
              "    <item>x</item>\r\n"
              "  </group>\r\n"
              "</root>\r\n");
}

// WriteText on a lone node writes no header line. Markup characters become named entities, while
// tab, DEL and 0xff become decimal codes; the space stays as it is.
TEST(TextWriter, EscapesEveryMarkupAndControlCharacter) {
    const NodePtr node = xmlNode::Create("n");
    node->value = "\"&'<>\t\x7f\xff ok";
    std::string out;
    WriteText(*node, out);
    EXPECT_EQ(out, "<n>&quot;&amp;&apos;&lt;&gt;&#9;&#127;&#255; ok</n>\r\n");
}

// Root() is never called on this document, and it saves just the header line.
TEST(TextWriter, DocumentWithoutRootSavesHeaderOnly) {
    xmlDocument document;
    EXPECT_EQ(SavedText(document), "<?xml version=\"1.0\"?>\r\n");
}

// A format other than FORMAT_TEXT still opens and truncates the file, so the old contents are gone
// and nothing is written.
TEST(TextWriter, UnknownFormatLeavesAnEmptyFile) {
    xmlDocument document;
    document.Root()->AddNode("a", AS_CHILD);
    const std::string path = TempPath("other.xml");
    xml_test::WriteFile(path, "old contents");
    document.Save(path, 3);
    EXPECT_EQ(ReadFile(path), "");
}

}  // namespace
