/*
 * Checks the theme's sizes, label formats and skins. The metrics are computed directly from a size
 * class and a shape, while the other tests create controls in the running application and read
 * what the theme gave them.
 */
#include "haulcraft/shared/theme/BaseRoadmereTheme.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "scene/Quad.hpp"
#include "support/AppTest.hpp"
#include "toolkit/Header.hpp"
#include "toolkit/Label.hpp"
#include "toolkit/ProgressBar.hpp"
#include "toolkit/Slider.hpp"

namespace haulcraft {
namespace {

using ThemeTest = support::AppTest;

TEST(ThemeMetrics, FollowTheSizeClassAndTheShapeWithHalvesRoundedUp) {
    using enum ScreenSize;
    using enum ScreenShape;
    struct Case {
        ScreenSize size;
        ScreenShape shape;
        ScreenSize reported;
        // Grid, small gutter, gutter, control and wide control, then the small, regular and extra
        // large fonts. The wide control spans three grid sizes and two gutters: 3 x 33 + 2 x 21 =
        // 141.
        std::array<int, 8> gridGuttersControlWideAndFonts;
    };
    for (const auto& [size, shape, reported, expected] : {
             Case{SMALL, Ordinary, SMALL, {33, 9, 21, 42, 141, 17, 20, 30}},
             Case{MEDIUM, TabletLike, MEDIUM, {22, 6, 14, 28, 94, 15, 18, 28}},
             Case{LARGE, Ordinary, LARGE, {17, 5, 11, 21, 73, 12, 15, 23}},
             Case{MEDIUM, UltraWide, SMALL, {19, 5, 12, 24, 81, 11, 12, 19}},
             Case{LARGE, UltraWide, SMALL, {14, 4, 9, 18, 60, 9, 11, 17}},
         }) {
        const ThemeMetrics m(size, shape);
        EXPECT_EQ((std::array{m.gridSize, m.smallGutterSize, m.gutterSize, m.controlSize, m.wideControlSize,
                              m.smallFontSize, m.regularFontSize, m.extraLargeFontSize}),
                  expected);
        // An ultra-wide screen reports SMALL even when it was given as MEDIUM or LARGE.
        EXPECT_EQ(m.screenSize(), reported);
    }
}

TEST_F(ThemeTest, HeadersAndSliderNubsAreSizedForEachScreen) {
    std::vector<double> sizes;
    onEveryScreen([&] {
        const auto slider = stage().addNew<toolkit::Slider>(toolkit::Direction::Vertical);
        slider->setThumbStyleName(StyleNames::STEERING_SLIDER_NUB);
        sizes.push_back(stage().addNew<toolkit::Header>()->height());
        sizes.push_back(slider->thumb().width());
    });
    // Two numbers for each of four screens, the header's height before the nub's width, in the
    // order they were pushed.
    EXPECT_THAT(sizes, testing::Pointwise(testing::DoubleEq(), {60.0, 99.0, 49.2, 72.0, 48.0, 68.0, 48.0, 68.0}));
}

TEST_F(ThemeTest, ALabelTakesEachNewLookWhole) {
    start();
    const ThemeFormats& formats = BaseRoadmereTheme::instance().formats();
    const auto label = stage().addNew<toolkit::Label>("Day 1");
    label->setEnabled(false);
    EXPECT_EQ(label->textFormat().color, formats.disabledElementFormat.color);

    // The label is still disabled, yet the style's white wins over the disabled colour.
    label->addStyleName(StyleNames::LIGHT_BOLD_LABEL);
    EXPECT_EQ(label->textFormat().color, scene::WHITE);
    EXPECT_TRUE(label->textFormat().bold);

    // setStyleName replaces the names added before, so no bold may linger from the earlier look.
    label->setStyleName(StyleNames::LITE_LABEL);
    label->setEnabled(true);
    EXPECT_EQ(label->textFormat().color, formats.darkElementFormat.color);
    EXPECT_FALSE(label->textFormat().bold);
}

TEST_F(ThemeTest, SkinsOfTheCompiledInAtlasComeBackAfterALostContext) {
    start({.screen = driver::PHONE});
    const auto before = screenshot().pixels;
    stage().addNew<toolkit::ProgressBar>()->setEnabled(false);
    step();
    const auto withBar = screenshot().pixels;
    loseContext();
    // Without this check the next one would also pass if the bar had never been drawn.
    EXPECT_TRUE(withBar != before);
    // Wrapped in EXPECT_TRUE so that a failure doesn't print both pixel buffers.
    EXPECT_TRUE(screenshot().pixels == withBar);
}

} // namespace
} // namespace haulcraft
