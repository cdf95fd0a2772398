/*
 * Starts the app with one file missing, emptied or cut in half and checks how it copes. Rows of
 * DATA_FILES tie a data file to the key that opens its screen and to the alert expected there;
 * after such damage the user must still get home. Damaged start-up artwork must instead stop the
 * start with a fatal error that names the file. A further test holds the table against the
 * driver's list, so that a data file without a row is noticed.
 */
#include "driver/DataFiles.hpp"
#include "haulcraft/shared/screens/InfoScreenBase.hpp"
#include "platform/Errors.hpp"
#include "stress/Errands.hpp"
#include "support/AppTest.hpp"
#include "toolkit/Alert.hpp"

namespace stress {
namespace {

using platform::Key;
using testing::HasSubstr;

struct DataFile {
    /// The name of a file, or the ending of the names of several.
    std::string name;
    /// Leads to where the file is used.
    Key key;
    /// Part of the alert; the About files have none.
    std::string alert;
    haulcraft::Edition edition = haulcraft::FULL_EDITION;
};

void PrintTo(const DataFile& file, std::ostream* stream) {
    *stream << file.name;
}

// A file that several screens or editions use needs the key and edition that really lead to it, or
// the damage would go unseen.
const DataFile DATA_FILES[] = {
    {"About.xml", Key::A, ""},
    {"ScalingAbout.xml", Key::I, "", haulcraft::SCALING_EDITION},
    {"ParkingScenarios.xml", PARKING.key, "Error loading parking scenarios."},
    {"ParkingPresets.xml", PARKING.key, "Error loading vehicle presets."},
    {"ParkingLessons.xml", PARKING.key, "Unable to load Lessons"},
    {".hcr", PARKING.key, "Unable to load recording "},
    {"ScalingConfig.xml", SCALING.key, "ScalingConfig.xml"},
    {"HOSPresets.xml", HOURS.key, "HOSPresets.xml"},
};

/// Missing, empty and cut short.
std::array<std::optional<std::string>, 3> remainsOf(const std::string& content) {
    // The first is no file at all, the second a file of no bytes. The half is rounded down: 101
    // bytes leave 50.
    return {std::nullopt, "", content.substr(0, content.size() / 2)};
}

bool describes(const DataFile& row, const std::string& name) {
    // Only a name that starts with a dot is taken as an ending. Otherwise About.xml would also
    // match ScalingAbout.xml, which needs another edition and key.
    return row.name.starts_with('.') ? name.ends_with(row.name) : name == row.name;
}

struct DamagedDataFile : support::AppTest, testing::WithParamInterface<DataFile> {
    void check(const std::string& name, const std::optional<std::string>& remains) {
        SCOPED_TRACE(name + (remains ? " of " + std::to_string(remains->size()) + " bytes" : " missing"));
        start({.screen = driver::PHONE, .edition = GetParam().edition, .files = {{name, remains}}});
        // A greeting left open would be mistaken for the alert under test, or break the check that
        // there is none.
        if (auto* greeting = find<toolkit::Alert>())
            greeting->close();
        press(GetParam().key);
        // Gives the screen and its alert some frames to appear.
        step(10);
        if (GetParam().alert.empty()) {
            EXPECT_TRUE(find<haulcraft::InfoScreenBase>() && !find<toolkit::Alert>());
            // Long texts would be the prose of the damaged file, so none may reach 100 characters.
            EXPECT_THAT(visibleTexts(), testing::Each(testing::SizeIs(testing::Lt(100)))) << "There is no prose";
        } else {
            EXPECT_THAT(get<toolkit::Alert>().message(), HasSubstr(GetParam().alert));
        }
        escapeHome(*this);
    }
};

TEST_P(DamagedDataFile, GivesItsAlertAndTheUserCanLeave) {
    for (const auto& [name, content] : driver::dataFiles()) {
        if (!describes(GetParam(), name))
            continue;
        for (const auto& remains : remainsOf(content))
            check(name, remains);
    }
    // Only check() starts the app, so it is not running if no file matched the row. This catches a
    // misspelt name, for which the loop would pass without testing anything.
    EXPECT_TRUE(isRunning()) << "There is no such file";
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedDataFile, testing::ValuesIn(DATA_FILES));

TEST(DamagedDataFiles, AreAllInTheTable) {
    for (const auto& file : driver::dataFiles())
        EXPECT_TRUE(std::ranges::any_of(DATA_FILES, [&](auto& row) { return describes(row, file.first); }))
            << file.first;
}

struct DamagedArtwork : support::AppTest, testing::WithParamInterface<std::string> {};

TEST_P(DamagedArtwork, StopsTheStartWithAMessageThatNamesIt) {
    const std::string& name = GetParam();
    // Picks a screen for which the start needs this very picture; damage to one that is not loaded
    // would stop nothing.
    const platform::Screen screen = name.starts_with("AtlasHalf") ? platform::Screen::withDiagonal(800, 480, 4)
                                    : name == "Splash_iPad.jpg"   ? driver::TABLET
                                    : name == "Splash_Ultra_Widescreen.jpg" ? driver::WIDE_PHONE
                                                                            : driver::PHONE;
    // value() throws if the file cannot be read, so a wrong name in the list fails the test.
    const platform::Bytes bytes = platform::readFile(std::filesystem::path(HAULCRAFT_APP_DIR) / name).value();
    for (const auto& remains : remainsOf({bytes.begin(), bytes.end()})) {
        // Wrapped in a function because the matcher has to make the call itself to catch the
        // error.
        const auto startUp = [&] { start({.screen = screen, .files = {{name, remains}}}); };
        EXPECT_THAT(startUp, testing::ThrowsMessage<platform::FatalError>(HasSubstr(name)));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedArtwork,
                         testing::Values("Scale9Atlas.xml", "Scale9Atlas.png", "AtlasFull.xml", "AtlasFull.png",
                                         "AtlasHalf.xml", "AtlasHalf.png", "Splash.jpg", "Splash_iPad.jpg",
                                         "Splash_Ultra_Widescreen.jpg"));

} // namespace
} // namespace stress
