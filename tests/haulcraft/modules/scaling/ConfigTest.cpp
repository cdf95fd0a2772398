/*
 * Tests how the scaling configuration is read, converted, refused and kept. Each start gets its
 * own copy of the file, so a test can alter or omit it without touching the shipped one. Reading
 * takes until a later frame, which is why some tests close or reopen the module while it is still
 * under way.
 */
#include "haulcraft/modules/scaling/ConfigFile.hpp"
#include "haulcraft/modules/scaling/ScalingConfigLoader.hpp"
#include "haulcraft/modules/scaling/ScalingModule.hpp"
#include "haulcraft/modules/scaling/ScalingTest.hpp"
#include "platform/Errors.hpp"

#include <fstream>

namespace haulcraft::scaling {
namespace {

class Configuration : public ScalingTest {
protected:
    /// Only for a start with files of its own.
    static void rewriteConfig(const std::string& xml) {
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the module reads it.
        std::ofstream(platform::Host::instance().applicationDirectory() / CONFIG_FILE) << xml;
    }

    static std::string shippedWithout(const std::string& key) {
        std::string xml = shippedConfig();
        // The quotes around the key keep the search from matching part of a longer name. The key
        // must occur in the shipped file.
        return xml.replace(xml.find('"' + key + '"') + 1, key.size(), "OTHER");
    }

    // Returns before a frame has passed, while the configuration is still being read.
    void openWithoutAFrame() {
        root().openModule([&] { return scene::makeOwned<ScalingModule>(root()); });
    }
};

TEST_F(Configuration, ValuesAreConvertedByTheirKind) {
    start(withConfig({{"MAX_STEER_WEIGHT", "12500.9"},
                      {"TRACTOR_LENGTH", "long"},
                      {"MAX_GROSS_WEIGHT", "heavy"},
                      {"NOTE", "a\\nb\\nc"}}));
    openWith();
    // Whole numbers lose their fraction and turn into 0 when they are not numeric, while a
    // fractional kind turns into NaN. Neither keeps the module from opening here.
    EXPECT_EQ(Config::MAX_STEER_WEIGHT(), 12500);
    EXPECT_EQ(Config::STARTING_FUEL_PERCENTAGE(), 0.75);
    EXPECT_EQ(Config::MAX_GROSS_WEIGHT(), 0);
    EXPECT_TRUE(std::isnan(Config::TRACTOR_LENGTH()));
    EXPECT_EQ(Config::instance()->text("NOTE"), "a\nb\nc");
    EXPECT_TRUE(shows("11,811"));
}

TEST_F(Configuration, IsReadOnceInARun) {
    start(withConfig({}));
    openWith();
    rewriteConfig("gone");
    press({Key::H, Key::S});
    EXPECT_TRUE(shows("11,811"));
    EXPECT_THAT([] { Config::create({}); },
                testing::ThrowsMessage<platform::IllegalOperationError>("Error: ConfigLoader is a singleton"));
}

// Each pass opens the module on the file left by the pass before, starting with none at all. The
// last file lacks only TRACTOR_LENGTH and is accepted, so that value is not required, unlike the
// others damaged here.
TEST_F(Configuration, AnUnusableFileIsReportedAndReadAgainAtTheNextOpening) {
    start({.screen = driver::PHONE, .files = {{CONFIG_FILE, std::nullopt}}});
    const auto faulty = [](const char* key, const char* text) { return *withConfig({{key, text}}).files[CONFIG_FILE]; };
    for (const std::string& next :
         {std::string("<config>"), shippedWithout("MAX_DRIVE_WEIGHT"), faulty("TRACTOR_WHEELBASE", "long"),
          faulty("MAX_STEER_WEIGHT", ""), shippedWithout("TRACTOR_LENGTH")}) {
        press(Key::S);
        EXPECT_TRUE(shows("Error"));
        EXPECT_TRUE(showsPart(CONFIG_FILE));
        EXPECT_FALSE(find<ScalingSession>());
        tap("Ok");
        ASSERT_FALSE(root().activeModule());
        rewriteConfig(next);
    }
    press(Key::S);
    EXPECT_TRUE(shows(GREETING));
}

TEST_F(Configuration, ClosingTheErrorLeadsToTheSelectScreenInTheScalingEditionToo) {
    for (const Key key : {Key::Enter, Key::Escape}) {
        start({.screen = driver::PHONE, .edition = SCALING_EDITION, .files = {{CONFIG_FILE, std::nullopt}}});
        ASSERT_TRUE(shows("Error"));
        press(key);
        EXPECT_TRUE(shows("Hours of Service"));
    }
}

TEST_F(Configuration, AModuleClosedDuringTheReadBuildsNothing) {
    start({.screen = driver::PHONE});
    openWithoutAFrame();
    root().closeActiveModule();
    // Gives the read time to finish after its module has gone; it must neither build a session nor
    // write to the store.
    step(2);
    EXPECT_FALSE(find<ScalingSession>());
    EXPECT_TRUE(store().empty());
}

TEST_F(Configuration, AModuleReopenedDuringTheReadWaitsForIt) {
    start({.screen = driver::PHONE});
    openWithoutAFrame();
    root().closeActiveModule();
    openWithoutAFrame();
    EXPECT_FALSE(find<ScalingSession>());
    step(2);
    // Both openings wait for one read, and only the module still open may build its session.
    EXPECT_EQ(findAll<ScalingSession>().size(), 1);
}

} // namespace
} // namespace haulcraft::scaling
