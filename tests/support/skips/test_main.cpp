// The main of every GoogleTest program of ours: GoogleTest's own, and when CI=true a skipped test fails,
// since a CI run that skips a test has not shown that it passes. Elsewhere a skip stays a skip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace {

// GoogleTest tells its listeners of a test's end in reverse order, so this one, added after the printer,
// adds its failure before the printer reports the test; ctest then sees a failure rather than "SKIPPED".
class SkipsFail : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override {
        if (test.result()->Skipped()) {
            ADD_FAILURE() << "skipped, and with CI=true a skip fails: a CI run must run every test, so give it "
                             "what the skip asks for";
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const char* ci = std::getenv("CI");
    if (ci != nullptr && std::string_view(ci) == "true") {
        testing::UnitTest::GetInstance()->listeners().Append(new SkipsFail);  // GoogleTest owns it
    }
    return RUN_ALL_TESTS();
}
