// The tests run as a Qt program runs the platform: its own QApplication
// made before the first platform call, and destroyed after the last
// platform window.
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Made only when tests run, not when they are listed.
class ProgramsApplication : public testing::Environment {
public:
    ProgramsApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {}
    void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { application_.reset(); }

private:
    int& argc_;
    char** argv_;
    std::unique_ptr<QApplication> application_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new ProgramsApplication(argc, argv));
    return RUN_ALL_TESTS();
}
