/*
 * Loads small XML files through a reader that notes its own outcome, and checks when a load
 * finishes and what makes it fail. Files are given to start() as text, so a damaged one is simply
 * a broken string; no value at all stands for a missing file.
 */
#include "haulcraft/shared/AboutLoader.hpp"
#include "quillon/files/XMLValues.hpp"
#include "support/AppTest.hpp"

namespace haulcraft {
namespace {

using DataFiles = support::AppTest;

struct AxleReader : quillon::XMLLoader {
    explicit AxleReader(std::string file) : XMLLoader(std::move(file)) {
        // Appends instead of assigning, so that a second report would show up as a longer string.
        addEventListener(scene::Event::COMPLETE, this, [this] { outcome += "complete"; });
        addEventListener(scene::Event::IO_ERROR, this, [this] { outcome += "ioError"; });
    }

    void parseXML() override {
        EXPECT_TRUE(isLoaded());
        pounds = quillon::numberOf(xml().child("limit")) * quillon::numberOf(xml().attribute("count"), 1);
    }

    std::string outcome;
    double pounds = 0;
};

TEST_F(DataFiles, AreReadInALaterFrameAndReportedOnce) {
    start({.files = {{"Axle.xml", "<axle count='2'><limit> 17000 </limit></axle>"}}});
    AxleReader reader("Axle.xml");
    reader.load();
    EXPECT_FALSE(reader.isLoaded());
    // The first frames finish the load; the rest give a repeated report the chance to appear.
    step(3);
    EXPECT_EQ(reader.outcome, "complete");
    EXPECT_EQ(reader.pounds, 34000);
}

TEST_F(DataFiles, ThatAreMissingDamagedOrSenselessGiveAnIoError) {
    start({.files = {{"Missing.xml", std::nullopt},
                     {"Empty.xml", ""},
                     {"CutShort.xml", "<axle><limit>1</limit>"},
                     {"NoLimit.xml", "<axle/>"},
                     {"Infinite.xml", "<axle><limit>1e999</limit></axle>"},
                     {"Words.xml", "<axle count='two'><limit>1</limit></axle>"}}});
    // The last three files are well-formed XML and fail on their values, after parseXML has
    // already seen isLoaded() as true. It must be false again afterwards.
    for (const auto& [file, content] : options().files) {
        AxleReader reader(file);
        reader.load();
        step();
        EXPECT_EQ(reader.outcome, "ioError") << file;
        EXPECT_FALSE(reader.isLoaded()) << file;
    }
}

TEST_F(DataFiles, OnlySquareBracketsMakeTagsInTheAboutTexts) {
    start({.files = {{"About.xml", "<about><hosmobile>\t[b]8[/b] &lt;b&gt;\r\n\t\thours</hosmobile></about>"}}});
    // XML decoding turns the entities into real signs, so they have to be escaped again or they
    // would make a tag. Tabs and the carriage return are dropped, the line break stays.
    EXPECT_EQ(AboutLoader::instance().hosMobile(), "<b>8</b> &lt;b&gt;\nhours");
    EXPECT_EQ(AboutLoader::instance().generalMobile(), "");
}

} // namespace
} // namespace haulcraft
