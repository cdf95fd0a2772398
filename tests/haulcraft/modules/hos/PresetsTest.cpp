/*
 * Checks the presets that come with the application and how the loader treats faulty ones. read()
 * starts the application, with a replacement file if given, creates the loader without opening the
 * module and returns what it has read. The logs are then compared as text, or run through a
 * controller to get their clocks.
 */
#include "haulcraft/modules/hos/Logs.hpp"
#include "haulcraft/modules/hos/PresetLoader.hpp"
#include "support/AppTest.hpp"

namespace haulcraft::hos {

namespace {

class Presets : public support::AppTest {
protected:
    // The step() lets the loader finish before its list is read. The list belongs to the loader,
    // so the reference is good as long as that instance lives.
    const std::vector<HOSSaveData>& read(driver::Options options = {}) {
        start(std::move(options));
        PresetLoader::create({});
        step();
        return PresetLoader::instance()->presets();
    }
};

TEST_F(Presets, AreLegalAndTeachWhatTheirNamesSay) {
    // The clocks are elapsed times, not remaining ones, in the order 8, 11, 14 and 70 hours.
    const struct {
        const char* name;
        int entries;
        const char* length;
        const char* clocks;
    } expected[] = {{"Perfect Day", 7, "23:45", "00:00 11:00 18:45 12:00"},
                    {"8+2 Split Break", 11, "23:45", "01:15 03:00 05:15 12:15"},
                    {"2+8 Split Break", 9, "23:45", "04:45 05:15 05:45 12:45"},
                    {"8+2+8+2 Split Break", 18, "50:00", "05:00 08:30 13:00 26:30"},
                    {"Recap of Hours", 100, "383:45", "00:00 00:00 00:00 46:30"}};
    const auto& presets = read();
    ASSERT_EQ(presets.size(), std::size(expected));

    // Declared outside the loop because the checks after it use the last preset, which the
    // controller still holds.
    DutyLogController controller;
    for (std::size_t i = 0; i < presets.size(); ++i) {
        SCOPED_TRACE(presets[i].name);
        controller.setLog(presets[i].log.value());
        EXPECT_EQ(presets[i].name, expected[i].name);
        EXPECT_EQ(controller.numEntries(), expected[i].entries);
        EXPECT_EQ(controller.totalDuration().toString(), expected[i].length);
        EXPECT_EQ(textOf(controller.getClockTimes()), expected[i].clocks);
        // Walks the log in quarter hours, both ends included. A clock may run past its limit while
        // the driver is not driving, and driving with exactly zero left still passes.
        for (Time moment; moment <= controller.totalDuration(); moment.add(Time(0, 15))) {
            const ElapsedTimeData clocks = controller.getClockTimes(moment.totalHours());
            EXPECT_FALSE(clocks.status == DutyStatusType::DRIVING && clocks.lowestRemaining() < Time())
                << moment.toString();
        }
    }

    // The restart of the last one, from 235:30 to 269:30.
    EXPECT_EQ(controller.getClockTimes(235.5).status, DutyStatusType::NOT_DRIVING);
    // The restart lasts 34 hours. The clock holds its 55:45 up to the last quarter before the end
    // and drops to zero when the 34 hours are complete.
    EXPECT_EQ(controller.getClockTimes(264.25).time70HourClock, Time(55, 45));
    EXPECT_EQ(controller.getClockTimes(269.25).time70HourClock, Time(55, 45));
    EXPECT_EQ(controller.getClockTimes(269.5).time70HourClock, Time());
}

TEST_F(Presets, FaultyOnesAreLeftOut) {
    const auto session = [](const std::string& name, const std::string& entries) {
        return "<session><name>" + name + "</name><entries>" + entries + "</entries></session>";
    };
    // Durations are in minutes. A zero entry is skipped and the rest of its preset kept, whereas a
    // negative, unreadable or huge one costs the whole preset, even after a good entry. The entry
    // without a type comes out as SB, the status of the last entry kept before it.
    const std::string file = session("No status", "<entry type='?'>30</entry>") +
                             session("Zero", "<entry type='SB'>60</entry><entry type='D'>0</entry>") +
                             session("Takes over", "<entry>15</entry><entry type='ON'>30</entry>") +
                             session("Negative", "<entry type='D'>60</entry><entry type='D'>-5</entry>") +
                             session("Words", "<entry type='D'>long</entry>") +
                             session("Endless", "<entry type='D'>1e30</entry>") + session("Empty", "");
    const auto& presets = read({.files = {{"HOSPresets.xml", "<presets>" + file + "</presets>"}}});
    ASSERT_EQ(presets.size(), 2);
    EXPECT_EQ(textOf(*presets[0].log), "SB 01:00");
    EXPECT_EQ(textOf(*presets[1].log), "SB 00:15 ON 00:30");
}

} // namespace

} // namespace haulcraft::hos
