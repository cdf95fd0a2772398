/*
 * Checks how the application starts on different screens, with files missing or damaged, and after
 * an earlier run. Tests on `StartUp` drive the whole application through `start()` and `quit()`,
 * and one test may start it several times. Tests on `StartUpView` put a bare `Preloader` on the
 * native stage of a small offscreen window instead, so they can count textures and read pixels.
 * Device data, assets and resize values are reached through static calls, which is why leftovers
 * between runs matter here.
 */
#include "haulcraft/Haulcraft.hpp"
#include "haulcraft/Preloader.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "platform/Errors.hpp"
#include "quillon/files/AssetLoader.hpp"
#include "quillon/util/ResizeHandler.hpp"
#include "support/AppTest.hpp"
#include "support/StageTest.hpp"

namespace haulcraft {
namespace {

using StartUp = support::AppTest;
using StartUpView = support::StageTest;
using platform::Screen;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The rows fit 1024 * height / width with the fraction cut off: 1334 x 750 gives 575.7 and so 575.
// The last row is the delicate one, because 1024 * 825 / 1920 is exactly 440 and yet 439 is
// expected. The result therefore depends on the rounding of the floating-point steps, and
// reordering the calculation can change it.
TEST(LogicalStage, FollowsTheShapeOfTheScreen) {
    for (const auto& [width, height, logical] : std::initializer_list<std::array<int, 3>>{{1024, 600, 600},
                                                                                          {1920, 1080, 576},
                                                                                          {1334, 750, 575},
                                                                                          {2436, 1125, 472},
                                                                                          {2732, 2048, 767},
                                                                                          {1920, 825, 439}})
        EXPECT_EQ(Preloader::logicalHeight(width, height), logical) << width << " x " << height;
}

TEST_F(StartUp, ClassifiesTheScreenAndLoadsTheSplashPictureOfItsShape) {
    struct Case {
        Screen screen;
        ScreenSize size;
        bool tablet;
        bool ultraWide;
        double splashWidth;
    };
    // The cases sit on both sides of the size limits, reading the third number of a screen as
    // pixels per inch. 1200 x 900 has a diagonal of 1500 pixels, at 250 exactly 6 inches and
    // MEDIUM, while 5.99 is SMALL. 1500 x 800 at 200 gives 8.5 inches, still MEDIUM, while 8.51 is
    // LARGE.
    for (const Case& expected : {Case{Screen::withDiagonal(1000, 700, 5.99), ScreenSize::SMALL, false, false, 1920},
                                 Case{{1200, 900, 250}, ScreenSize::MEDIUM, true, false, 2048},
                                 Case{{1280, 1024, 96}, ScreenSize::LARGE, true, false, 2048},
                                 Case{{1500, 800, 200}, ScreenSize::MEDIUM, false, false, 1920},
                                 Case{Screen::withDiagonal(1200, 600, 8.51), ScreenSize::LARGE, false, true, 2340}}) {
        SCOPED_TRACE(expected.screen.height);
        start({.screen = expected.screen});
        EXPECT_EQ(Device::getScreenSize(), expected.size);
        EXPECT_EQ(Device::isIpadAspectRatio(), expected.tablet);
        EXPECT_EQ(Device::isUltraWidescreenAspectRatio(), expected.ultraWide);
        // Whichever picture was chosen, it is found under the same name, so its width tells which
        // one was loaded.
        const scene::TexturePtr splash = quillon::AssetLoader::assets().getTexture("Splash");
        EXPECT_EQ(splash->width(), expected.splashWidth);
        // Scaled to the width of the stage, the picture must be at least as tall as the stage.
        // Being taller is fine, since the surplus is merely cut off.
        EXPECT_GE(splash->height() / splash->width() * stage().stageWidth(), stage().stageHeight()) << "blank bands";
        EXPECT_EQ(quillon::ResizeHandler::screenHeight(), stage().stageHeight());
        // Once the start is over, nothing with an extent may remain on the native stage.
        EXPECT_THAT(scene::nativeStage().bounds().size(), testing::FieldsAre(0, 0));
    }
}

TEST_F(StartUp, TakesTheHalfScaleAtlasUpTo800Pixels) {
    // The full atlas is taken away here and the half one below, so a start that reached for the
    // wrong atlas would fail.
    start({.screen = {800, 450}, .files = {{"AtlasFull.png", std::nullopt}}});
    const double width = quillon::AssetLoader::assets().getTexture("TrailerTop")->width();
    start({.screen = {801, 450}, .files = {{"AtlasHalf.png", std::nullopt}}});
    // Both atlases must give the picture the same logical width. The tolerance of 1 leaves room
    // for the rounding of halved pixel sizes.
    EXPECT_NEAR(quillon::AssetLoader::assets().getTexture("TrailerTop")->width(), width, 1);
    EXPECT_THAT([] { quillon::AssetLoader::assets().getTexture("Caboose"); },
                ThrowsMessage<platform::ArgumentError>(HasSubstr("Caboose")));
}

// Covers a missing file, XML that breaks off, an empty picture and bytes that are no picture. Each
// failed start is followed by another on the same driver, so a failure must not block the next
// attempt.
TEST_F(StartUp, StopsAndNamesAPictureOrAtlasThatIsMissingOrDamaged) {
    for (const auto& file : decltype(driver::Options::files){{"Scale9Atlas.png", std::nullopt},
                                                             {"AtlasFull.xml", "<atlas><region"},
                                                             {"AtlasFull.png", ""},
                                                             {"Splash.jpg", "no picture"}})
        EXPECT_THAT([&] { start({.files = {file}}); }, ThrowsMessage<platform::FatalError>(HasSubstr(file.first)));
}

TEST_F(StartUp, LeavesNothingBehindForTheNextRun) {
    start({.edition = SCALING_EDITION});
    EXPECT_TRUE(root().scalingOnly());
    quit();
    // These values are static and would outlive the application object if quitting did not reset
    // them.
    EXPECT_EQ(quillon::EventSprite::instances(), 0);
    EXPECT_EQ(quillon::ResizeHandler::screenWidth(), 0);
    start();
    EXPECT_TRUE(root().isStarted());
    EXPECT_FALSE(root().scalingOnly());
}

TEST_F(StartUpView, TheSplashPictureIsDecodedOnceForItselfAndTheSelectScreen) {
    engine.nativeStage().addNew<Preloader>();
    // Counted after the preloader has made its own texture. Two pictures are then queued but only
    // one texture may be added, so the other has to reuse the one already there.
    const int textures = window.gpu().textureCount();
    quillon::AssetLoader::assets().enqueue("Splash_Ultra_Widescreen.jpg");
    quillon::AssetLoader::assets().enqueue("Splash.jpg");
    quillon::AssetLoader::startLoadingAssets();
    step();
    EXPECT_TRUE(quillon::AssetLoader::doneLoadingAssets());
    EXPECT_EQ(window.gpu().textureCount(), textures + 1);
}

TEST_F(StartUpView, TheLoadBarIsARoadWithLaneMarksUnderTheSplashPicture) {
    engine.nativeStage().addNew<Preloader>()->showProgress(0.5);
    // The same point is black once the splash picture is gone, which shows that the picture covers
    // the bar.
    EXPECT_NE(support::colorAt(engine.snapshot(), 30, 50), scene::BLACK);

    Preloader::removeSplash();
    const platform::Bitmap picture = engine.snapshot();
    // Half the progress on a window 200 pixels wide puts the middle at x = 100, so the last sample
    // lies just past it.
    for (const auto& [x, color] : std::initializer_list<std::pair<int, scene::Color>>{
             {10, scene::WHITE}, {30, scene::BLACK}, {50, scene::WHITE}, {90, scene::BLACK}, {110, scene::WHITE}})
        EXPECT_EQ(support::colorAt(picture, x, 50), color) << x;
}

} // namespace
} // namespace haulcraft
