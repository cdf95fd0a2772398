/*
 * Checks how an exported replay is named and handed to the platform's save dialog. The naming
 * rules are tested as a plain function with a fixed time and zone. The export test scripts the
 * dialog's answer first, runs one export for two frames, and then looks at the recorded files and
 * the alerts on stage.
 */
#include "haulcraft/modules/parking/ui/ReplayExport.hpp"

#include "ParkingTest.hpp"
#include "haulcraft/modules/parking/recording/ReplayFileName.hpp"
#include "platform/ScopedVariable.hpp"

namespace haulcraft::parking {
namespace {

using namespace std::chrono;
using Outcome = platform::SaveResult::Outcome;

TEST(ReplayFileNameTest, IsTheNameMadeSafeOrAStampOnTheTwelveHourClock) {
    const platform::ScopedVariable zone("TZ", "UTC");
    const platform::Time newYearsEve = sys_days{year{2025} / December / 31} + hours(23) + minutes(59) + seconds(58);
    EXPECT_EQ(ReplayFileName::forExport("", newYearsEve), "Road Mere Parking Replay 251231115958.hcr");
    // Two seconds past 23:59:58 is midnight, and 30 minutes more gives 00:30:00 on 1 January,
    // which the twelve-hour clock writes as 123000.
    EXPECT_EQ(ReplayFileName::forExport("", newYearsEve + minutes(30) + seconds(2)),
              "Road Mere Parking Replay 260101123000.hcr");

    // Leading dots, slashes, backslashes and control characters turn into underscores one for one;
    // later dots and non-ASCII letters stay. In `../../.bashrc` the first two dots and both
    // slashes change, giving `___.._.bashrc`.
    const std::pair<const char*, const char*> names[] = {
        {"Alley Dock 1", "Alley Dock 1.hcr"},
        {"../../.bashrc", "___.._.bashrc.hcr"},
        {".hidden", "_hidden.hcr"},
        {"a\\b/c", "a_b_c.hcr"},
        {"tab\there\nnew\x7f", "tab_here_new_.hcr"},
        {"Ünïcode ok", "Ünïcode ok.hcr"},
    };
    for (const auto& [name, file] : names)
        EXPECT_EQ(ReplayFileName::forExport(name, newYearsEve), file) << name;
}

class ReplayExportTest : public ParkingTest {
protected:
    /// Runs one export to its end and tells whether it did end.
    bool exportFile(platform::SaveResult answer) {
        surroundings.saveResult = std::move(answer);
        const auto running = scene::makeOwned<ReplayExport>("drive.hcr", platform::Bytes{1, 2, 3});
        bool completed = false;
        running->addEventListener(scene::Event::COMPLETE, &listener_, [&] { completed = true; });
        step(2);
        return completed && running->isFinished();
    }

private:
    scene::Receiver listener_;
};

TEST_F(ReplayExportTest, HandsTheFileToTheSaveDialogAndTellsOfFailures) {
    openParking();
    ASSERT_TRUE(exportFile({Outcome::Saved}));
    ASSERT_TRUE(exportFile({Outcome::Cancelled}));
    EXPECT_FALSE(shows("IO Error"));
    // A cancelled dialog still counts as one file offered, and it raises no alert.
    ASSERT_EQ(surroundings.savedFiles.size(), 2);
    EXPECT_EQ(surroundings.savedFiles[0], std::pair(std::string("drive.hcr"), platform::Bytes{1, 2, 3}));

    const std::pair<Outcome, const char*> failures[] = {
        {Outcome::Failed, "IO Error"}, {Outcome::Unavailable, "IO Error"}, {Outcome::Refused, "Security Error"}};
    for (const auto& [outcome, title] : failures) {
        ASSERT_TRUE(exportFile({outcome, "Unable to write /drive.hcr: Permission denied"}));
        EXPECT_TRUE(shows(title));
        EXPECT_TRUE(shows("Unable to write /drive.hcr: Permission denied"));
        tap("Ok");
        EXPECT_FALSE(shows(title));
    }
}

} // namespace
} // namespace haulcraft::parking
