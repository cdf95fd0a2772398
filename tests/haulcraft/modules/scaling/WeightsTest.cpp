/*
 * Checks the weights from the bare lever calculation up to the formatted text on the screen. The
 * first test runs the calculator alone on a made-up trailer; the others open the simulator with
 * stored values and read the gauges and labels. Values that a test leaves out come from the
 * defaults in openWith.
 */
#include "haulcraft/modules/scaling/ScalingTest.hpp"

#include <fmt/core.h>

namespace haulcraft::scaling {
namespace {

using testing::ElementsAre;
using Weights = ScalingTest;

TEST(WeightCalculator, SharesTheLoadAmongTheAxlesByTheLawOfTheLever) {
    struct Trailer : ILoadedTrailer {
        TrailerProperties properties{{.trailerAxleSeparation = 4, .noseToKingpin = 2, .kcraMax = 34}};

        double cargoPosition() const override { return 10; }
        const TrailerProperties& trailerProperties() const override { return properties; }
    } trailer;
    // The expected weights hold no trace of this scale: they must not depend on how large the
    // truck is drawn.
    trailer.properties.unitScale = 12.7;
    // The tractor's centre of mass lies 8 - 4 = 4 behind the steer axle on a wheelbase of 16, so
    // the drives bear 8192 x 4 / 16 = 2048 and the steers 6144. Powers of two keep the divisions
    // exact, which the comparison by equality needs.
    WeightCalculator calculator(trailer, {.tractorWeight = 8192,
                                          .trailerWeight = 8192,
                                          .tractorCenterOfMass = 8,
                                          .noseToSteer = 4,
                                          .wheelbase = 16,
                                          .steersToFifthWheel = 16,
                                          .trailerCenterOfMass = 26});
    calculator.cargoWeight = 8192;

    // The trailer's 16,384 lb lie midway between its supports, and the kingpin stands over the drive axles.
    EXPECT_EQ(calculator.getFinalWeightDistribution(), (WeightDistribution{6144, 2048 + 8192, 8192}));
}

TEST_F(Weights, KnownLoadsShowOnTheGauges) {
    // The gross is the sum of the three rounded readings, so it can differ by a pound between
    // notches: 11,621 + 38,369 + 29,689 = 79,679. Emptying the tank takes 495 lb off the steers
    // and 554 off the drives, and leaves the trailer axles alone.
    const struct {
        Stored load;
        Texts axles;
        const char* gross;
    } cases[] = {
        {{}, {"11,811", "34,315", "33,552"}, "79,678 lbs"},
        {{{"trailerwheel", 0}, {"fifthwheel", 0}}, {"11,992", "32,437", "35,249"}, "79,678 lbs"},
        {{{"trailerwheel", 15}, {"fifthwheel", 2}}, {"11,621", "38,369", "29,689"}, "79,679 lbs"},
        {{{"cargoPosition", 22.5}}, {"11,841", "36,022", "31,815"}, "79,678 lbs"},
        {{{"cargoPosition", 25.83}}, {"11,775", "32,232", "35,671"}, "79,678 lbs"},
        {{{"cargo", 0}, {"fuellevel", 0}}, {"10,980", "14,412", "9,236"}, "34,628 lbs"},
        {{{"fuellevel", 0}}, {"11,316", "33,761", "33,552"}, "78,629 lbs"},
    };
    onEveryScreen([&] {
        for (const auto& [load, axles, gross] : cases) {
            openWith(load);
            EXPECT_EQ(axleWeights(), axles);
            EXPECT_TRUE(shows(gross)) << gross;
            EXPECT_THAT(illFittingTexts(), testing::IsEmpty());
        }
    });
}

TEST_F(Weights, AGaugeIsGreenUpToItsLimitAndRedAbove) {
    constexpr scene::Color GREEN = 0x9BDB6C, RED = 0xCC0000;
    // The cast to a reference throws if the fill is no Quad, so a wrong type can't pass as a wrong
    // colour.
    const auto colorOf = [](BarGauge* gauge) { return dynamic_cast<scene::Quad&>(*gauge->fill()).color(); };
    startWith();
    const auto gauges = findAll<BarGauge>();
    // The default load puts 11,811, 34,315 and 33,552 lb on the axles, and the drives alone are
    // over their limit.
    EXPECT_THAT((std::array{colorOf(gauges[0]), colorOf(gauges[1]), colorOf(gauges[2])}),
                ElementsAre(GREEN, RED, GREEN));

    gauges[0]->setValue(12001);
    step();
    EXPECT_EQ(colorOf(gauges[0]), RED);
    EXPECT_TRUE(get<toolkit::Label>("12,001").hasStyleName("large-light-bold-label"));

    // The limit itself still counts as legal, and there the fill spans the whole gauge.
    gauges[0]->setValue(12000);
    step();
    EXPECT_EQ(colorOf(gauges[0]), GREEN);
    EXPECT_TRUE(get<toolkit::Label>("12,000").hasStyleName("large-bold-label"));
    EXPECT_DOUBLE_EQ(gauges[0]->fill()->width(), gauges[0]->width());
}

TEST_F(Weights, KcraFollowsTheTandemsNotchOnEveryScreen) {
    onEveryScreen([&] {
        for (const int fifthWheelNotch : {0, 1, 2}) {
            openWith({{"fifthwheel", fifthWheelNotch}, {"trailerwheel", 0}});
            // Checked at tandem notch 0, before the first key press.
            EXPECT_FALSE(get<toolkit::Label>("KCRA: 38.0").bounds().intersects(truck().trailer().bounds()));
            // The readings run from 38.0 to 45.5. The sixteenth press comes at the last notch, and
            // the next openWith sets the tandem back.
            for (int notch = 0; notch < 16; ++notch) {
                EXPECT_TRUE(shows(fmt::format("KCRA: {:.1f}", 38 + 0.5 * notch))) << notch;
                press(Key::Right);
            }
        }
    });
}

TEST_F(Weights, NumbersFollowTheLocale) {
    start({.screen = driver::PHONE, .locale = "de_DE"});
    openWith();
    // The separators change places while words and units stay. 150 gallons at 7 lb each make the
    // 1.050 lbs.
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"11.811", "79.678 lbs", "KCRA: 40,0", "Cargo: 44.000 lbs",
                                                       "Fuel: 150 gal, 1.050 lbs"}));
}

} // namespace
} // namespace haulcraft::scaling
