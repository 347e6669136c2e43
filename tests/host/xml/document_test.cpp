// The document: its lazily made root, clearing, and loading and saving through files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include "host/xml/document.h"
#include "platform/runtime_error.h"
#include "temp_files.h"
#include "tests/support/wait_until.h"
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

// Opens the pipe for writing once someone opens it for reading; -1 if nobody does in time.
int OpenOnceRead(const std::string& path) {
    int pipeEnd = -1;
    testing_support::WaitUntil([&] { return (pipeEnd = open(path.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; });
    if (pipeEnd >= 0) fcntl(pipeEnd, F_SETFL, 0);
    return pipeEnd;
}

// Waits until whoever reads the pipe has taken everything written to it.
bool Drained(int pipeEnd) {
    return testing_support::WaitUntil([pipeEnd] {
        int pending = 0;
        return ioctl(pipeEnd, FIONREAD, &pending) != 0 || pending == 0;
    });
}

sigset_t BrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    return signals;
}

// Writes the bytes for the next reader of the pipe: if the last reader has just closed it, for the one
// that opens it next. The caller blocks SIGPIPE, which such a write raises.
void WriteForNextReader(int& pipeEnd, const std::string& path, const std::string& bytes) {
    if (write(pipeEnd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())) return;
    ASSERT_EQ(errno, EPIPE) << std::strerror(errno);
    const sigset_t brokenPipe = BrokenPipeSignal();
    const timespec now{};
    sigtimedwait(&brokenPipe, nullptr, &now);
    close(pipeEnd);
    pipeEnd = OpenOnceRead(path);
    ASSERT_GE(pipeEnd, 0) << "the file was not opened a second time";
    ASSERT_EQ(write(pipeEnd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())) << std::strerror(errno);
}

// The file is read twice; a pipe lets the test hand out a signature the first time and text the second.
// The first read stops after the signature, so whatever is written once it has been taken goes to the second.
TEST(Document, FileThatLosesItsSignatureBetweenReadsIsRefused) {
    const std::string path = TempPath("changing.xml");
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::thread writer([&path] {
        // A write between the loader's two opens finds no reader; the signal it raises would end the process.
        const sigset_t brokenPipe = BrokenPipeSignal();
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
        int pipeEnd = OpenOnceRead(path);
        ASSERT_GE(pipeEnd, 0) << "the file was never opened";
        ASSERT_EQ(write(pipeEnd, "\xD8\xF1\xBC", 3), 3);
        EXPECT_TRUE(Drained(pipeEnd)) << "the signature was not read";
        WriteForNextReader(pipeEnd, path, "<a/>");
        // Closed before it is read, the pipe would lose the text if no reader had it open.
        EXPECT_TRUE(Drained(pipeEnd)) << "the text was not read";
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
