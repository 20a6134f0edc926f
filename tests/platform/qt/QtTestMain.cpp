#include "qt/windows/QtApplication.hpp"

#include <gtest/gtest.h>

namespace {

// The application is made only when tests run, not when they are listed.
class Application : public ::testing::Environment {
public:
    void SetUp() override { ensureQtApplication(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new Application);
    return RUN_ALL_TESTS();
}
