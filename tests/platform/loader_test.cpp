// The Windows-style loader: file name mapping and look-up by decorated name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/decorated_exports.h"
#include "platform/windows_loader.h"

namespace {

struct NameCase {
    const char* windows;
    const char* linuxName;
};

class LibraryName : public ::testing::TestWithParam<NameCase> {};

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

void TwoArguments(int, float) {}
void SevenArguments(int, float, float, float, float, float, float) {}
void NoArguments() {}

TEST(DecoratedName, CountsFourBytesPerArgumentWhateverTheirSize) {
    EXPECT_STREQ(platform::Decorate("InitOgre", platform::ArgumentBytes(&NoArguments)).text, "_InitOgre@0");
    EXPECT_STREQ(platform::Decorate("NodeYaw", platform::ArgumentBytes(&TwoArguments)).text, "_NodeYaw@8");
    EXPECT_STREQ(platform::Decorate("AddImpulse", platform::ArgumentBytes(&SevenArguments)).text, "_AddImpulse@28");
    EXPECT_STREQ(platform::Decorate("Big", 120).text, "_Big@120");
}

TEST(Loader, NullModuleAndNullNameFindNothing) {
    EXPECT_EQ(GetProcAddress(nullptr, "_InitOgre@0"), nullptr);
    HMODULE quillon = LoadLibraryA("Quillon.dll");
    ASSERT_NE(quillon, nullptr) << "libQuillon.so must be built beside the tests";
    EXPECT_EQ(GetProcAddress(quillon, nullptr), nullptr);
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
}

TEST(Loader, LoadingTheEngineLibraryRunsNoEngineCode) {
    auto folder = std::filesystem::temp_directory_path() / ("quillon-loader-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    HMODULE quillon = LoadLibraryA("Quillon.dll");
    std::filesystem::current_path(previous);
    ASSERT_NE(quillon, nullptr);
    EXPECT_NE(GetProcAddress(quillon, "_InitOgre@0"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder / "Ogre.log"));
    std::filesystem::remove_all(folder);
}

}  // namespace
