// The main of every test program. A failed ASSERT stops its test wherever it stands: in a fixture's
// helper as much as in the test's body, so that a set-up that failed never runs on into what it left
// undone.

#include <gmock/gmock.h>

namespace {

class StopOnFatalFailure : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.fatally_failed())
            throw testing::AssertionException(result); // the framework has reported it; it ends the test
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Last, so that the printers have reported the failure before it is thrown.
    testing::UnitTest::GetInstance()->listeners().Append(new StopOnFatalFailure);
    return RUN_ALL_TESTS();
}
