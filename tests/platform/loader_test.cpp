// The Windows-style loader: file name mapping and look-up by decorated name.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/decorated_exports.h"
#include "platform/windows_loader.h"

namespace {

// A Windows file name and the Linux file name it must map to.
struct NameCase {
    const char* windows;
    const char* linuxName;
};

class LibraryName : public ::testing::TestWithParam<NameCase> {};

// The cases show the rules: a .dll suffix in any case is dropped, lib goes before the file name
// but after its folder, and .so is added. Inner dots stay, and a name already in Linux form is
// kept.
TEST_P(LibraryName, MapsTheWindowsNameToTheLinuxOne) {
    EXPECT_EQ(platform::LinuxLibraryName(GetParam().windows), GetParam().linuxName);
}

INSTANTIATE_TEST_SUITE_P(Names, LibraryName,
                         ::testing::Values(NameCase{"Quillon.dll", "libQuillon.so"},
                                           NameCase{"Quillon2.DLL", "libQuillon2.so"},
                                           NameCase{"OdeWrap", "libOdeWrap.so"},
                                           NameCase{"plugins/Fennick.dll", "plugins/libFennick.so"},
                                           NameCase{"libz.so", "libz.so"},
                                           NameCase{"my.video.dll", "libmy.video.so"}));

// A Windows name and each Linux file name tried for it, in the order they are tried.
struct CandidatesCase {
    const char* windows;
    std::vector<std::string> linuxNames;
};

class LibraryCandidates : public ::testing::TestWithParam<CandidatesCase> {};

// A runtime package installs the toolkit's libraries under their SONAME alone; a library of the same
// name without it (a stand-in beside a test, a copy beside a host) is still found.
TEST_P(LibraryCandidates, TriesTheToolkitsLibrariesByTheirSonameFirst) {
    // Only Quillon, Quillon2 and OdeWrap get a .so.1 candidate. A folder path, a Linux name or
    // another name such as QuillonFakeEngine gets the plain name alone.
    EXPECT_EQ(platform::LinuxLibraryNames(GetParam().windows), GetParam().linuxNames);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LibraryCandidates,
    ::testing::Values(CandidatesCase{"Quillon.dll", {"libQuillon.so.1", "libQuillon.so"}},
                      CandidatesCase{"Quillon2", {"libQuillon2.so.1", "libQuillon2.so"}},
                      CandidatesCase{"OdeWrap.DLL", {"libOdeWrap.so.1", "libOdeWrap.so"}},
                      CandidatesCase{"libQuillon.so", {"libQuillon.so"}},
                      CandidatesCase{"plugins/Fennick.dll", {"plugins/libFennick.so"}},
                      CandidatesCase{"QuillonFakeEngine.dll", {"libQuillonFakeEngine.so"}}));

TEST(Loader, FindsTheEngineLibraryBesideTheProgramByItsSoname) {
    HMODULE quillon = LoadLibraryA("Quillon.dll");
    ASSERT_NE(quillon, nullptr);
    Dl_info info{};
    // dladdr answers 0 when the address lies in no loaded file; otherwise dli_fname names the file
    // that holds the export, which shows which candidate was loaded.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(GetProcAddress(quillon, "_InitOgre@0")), &info), 0);
    EXPECT_EQ(std::filesystem::path(info.dli_fname).filename(), "libQuillon.so.1") << info.dli_fname;
}

// Defined only so that their addresses give ArgumentBytes parameter lists to count.
void TwoArguments(int, float) {}
void SevenArguments(int, float, float, float, float, float, float) {}
void NoArguments() {}

TEST(DecoratedName, CountsFourBytesPerArgumentWhateverTheirSize) {
    // An int and a float give 8 bytes and seven arguments give 28, four bytes each. A byte count
    // can also be passed directly, as 120 is.
    EXPECT_STREQ(platform::Decorate("InitOgre", platform::ArgumentBytes(&NoArguments)).text, "_InitOgre@0");
    EXPECT_STREQ(platform::Decorate("NodeYaw", platform::ArgumentBytes(&TwoArguments)).text, "_NodeYaw@8");
    EXPECT_STREQ(platform::Decorate("AddImpulse", platform::ArgumentBytes(&SevenArguments)).text, "_AddImpulse@28");
    EXPECT_STREQ(platform::Decorate("Big", 120).text, "_Big@120");
}

TEST(Loader, NullModuleAndNullNameFindNothing) {
    // A null module, a null symbol name and a null library name each give a null result.
    EXPECT_EQ(GetProcAddress(nullptr, "_InitOgre@0"), nullptr);
    HMODULE quillon = LoadLibraryA("Quillon.dll");
    ASSERT_NE(quillon, nullptr) << "libQuillon.so must be built beside the tests";
    EXPECT_EQ(GetProcAddress(quillon, nullptr), nullptr);
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
}

TEST(Loader, LoadingTheEngineLibraryRunsNoEngineCode) {
    // A fresh folder named with the process id is made current while loading, so any Ogre.log that
    // engine code wrote to the working directory would land in it.
    auto folder = std::filesystem::temp_directory_path() / ("quillon-loader-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    HMODULE quillon = LoadLibraryA("Quillon.dll");
    // The old directory is restored before any assertion, so an early return from ASSERT_NE cannot
    // leave later tests running in the temporary folder.
    std::filesystem::current_path(previous);
    ASSERT_NE(quillon, nullptr);
    EXPECT_NE(GetProcAddress(quillon, "_InitOgre@0"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder / "Ogre.log"));
    std::filesystem::remove_all(folder);
}

}  // namespace
