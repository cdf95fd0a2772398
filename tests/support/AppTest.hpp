#pragma once

#include "driver/Driver.hpp"

#include <gmock/gmock.h>

namespace support {

/// A test that plays the user of the real application, beginning with `start()`. Any logged error fails it, unless
/// the test has taken it with `takeErrors`.
class AppTest : public testing::Test, public driver::Driver {
protected:
    using Key = platform::Key;

    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }

    /// Starts on each reference screen in turn and runs the check there.
    void onEveryScreen(const std::function<void()>& check, driver::Options options = {}) {
        for (const auto& [name, screen] : driver::REFERENCE_SCREENS) {
            SCOPED_TRACE(name);
            options.screen = screen;
            start(options);
            check();
        }
    }

    void TearDown() override {
        quit();
        EXPECT_THAT(errors, testing::IsEmpty());
    }
};

} // namespace support
