// The document: its lazily made root, clearing, and loading and saving through files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "host/xml/document.h"
#include "platform/runtime_error.h"
#include "temp_files.h"
#include "tree_helpers.h"

namespace {

using namespace xml;
using xml_test::Describe;
using xml_test::TempPath;
using xml_test::WriteFile;

TEST(Document, RootIsMadeOnFirstRequest) {
    xmlDocument document;
    const NodePtr root = document.Root();
    EXPECT_EQ(Describe(*root), "[0 root=]");
    EXPECT_TRUE(root->IsRoot());
    EXPECT_EQ(document.Root(), root);
}

TEST(Document, NodeCountIncludesTheRoot) {
    xmlDocument document;
    EXPECT_EQ(document.NodeCount(), 1);
    const NodePtr a = document.Root()->AddNode("a", AS_CHILD);
    a->AddNode("a1", AS_CHILD);
    a->AddNode("a2", AS_SIBLING);
    EXPECT_EQ(document.NodeCount(), 4);
}

TEST(Document, ClearKeepsTheRootsNameAndValue) {
    xmlDocument document;
    const NodePtr root = document.Root();
    root->name = "scene";
    root->value = "v";
    root->Attribute("k");
    root->AddNode("a", AS_CHILD);
    document.Clear();
    EXPECT_EQ(Describe(*document.Root()), "[0 scene=v]");
}

TEST(Document, LoadReplacesTheWholeTree) {
    const std::string path = TempPath("scene.xml");
    WriteFile(path, "<scene k=\"1\">\r\n  <a/>\r\n  fresh\r\n</scene>\r\n");
    xmlDocument document;
    const NodePtr root = document.Root();
    root->value = "stale";
    root->Attribute("old");
    root->AddNode("old", AS_CHILD);
    document.Load(path);
    EXPECT_EQ(Describe(*document.Root()), "[0 scene=fresh @k=1[1 a=]]");
}

TEST(Document, TextSaveAndLoadRoundTrip) {
    xmlDocument saved;
    const NodePtr root = saved.Root();
    root->name = "scene";
    root->Attribute("version")->value = "2";
    const NodePtr group = root->AddNode("group", AS_CHILD);
    group->value = "inner text";
    group->AddNode("item", AS_CHILD)->Attribute("id")->value = "7";
    group->AddNode("item", AS_CHILD)->value = "last";
    root->AddNode("empty", AS_CHILD);
    const std::string path = TempPath("roundtrip.xml");
    saved.Save(path, FORMAT_TEXT);
    xmlDocument loaded = xmlDocument::Create(path);
    EXPECT_EQ(Describe(*loaded.Root()), Describe(*saved.Root()));
}

TEST(Document, FailedWriteIsReported) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    xmlDocument document;
    document.Root();
    try {
        document.Save("/dev/full", FORMAT_TEXT);
        FAIL() << "write to a full device succeeded";
    } catch (const platform::RuntimeError& error) {
        EXPECT_STREQ(error.what(), "Error writing to stream");
    }
}

// Blocks until whoever reads the pipe has taken everything written to it, or ten seconds have passed.
void WaitUntilDrained(int pipeEnd) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int pending = 0;
    while (ioctl(pipeEnd, FIONREAD, &pending) == 0 && pending > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The file is read twice; a pipe lets the test hand out a signature the first time and text the second.
// The first read stops after the signature, so whatever is written once it has been taken goes to the second.
TEST(Document, FileThatLosesItsSignatureBetweenReadsIsRefused) {
    const std::string path = TempPath("changing.xml");
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::thread writer([&path] {
        const int pipeEnd = open(path.c_str(), O_WRONLY);
        if (pipeEnd < 0) return;
        (void)!write(pipeEnd, "\xD8\xF1\xBC", 3);
        WaitUntilDrained(pipeEnd);
        (void)!write(pipeEnd, "<a/>", 4);
        WaitUntilDrained(pipeEnd);
        close(pipeEnd);
    });
    xmlDocument document;
    std::string message = "no error";
    try {
        document.Load(path);
    } catch (const platform::RuntimeError& error) {
        message = error.what();
    }
    writer.join();
    EXPECT_EQ(message, "xmlDocument.Load(\"" + path + "\"): Tried to load a non-binary file as a binary file.");
}

}  // namespace
