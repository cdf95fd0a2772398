/*
 * Checks the lots on offer and the geometry they give a parking session: row spacing, walls, stage
 * scale, ruler ticks and the conversion between screen points and feet. The tests open the module
 * through the fixture, pick a lot by name where they need one, and read the live layout. Expected
 * scales and widths depend on the fixture's 1024 by 600 stage.
 */
#include "ParkingTest.hpp"
#include "platform/Errors.hpp"
#include "toolkit/Check.hpp"

namespace haulcraft::parking {
namespace {

using LotTest = ParkingTest;

TEST_F(LotTest, EachLotHasItsRowWallsAndOpenSpace) {
    const struct {
        const char* name;
        int depth, trailers, open;
        double firstX, pitch;
        bool leftWall;
    } lots[] = {
        {"90° Back-In", 135, 22, 7, 40, 60, true},         {"60° Back-In", 120, 22, 7, 0, 69.28, false},
        {"45° Back-In", 100, 22, 6, 0, 84.85, false},      {"90° Pull-Through", 215, 22, 10, 40, 60, true},
        {"60° Pull-Through", 160, 22, 6, 0, 69.28, false}, {"45° Pull-Through", 120, 22, 4, 0, 84.85, false},
        {"30° Pull-Through", 90, 22, 2, 0, 120, false},    {"Parallel Parking", 35, 4, 1, 20, 375, false},
    };
    openParking();
    press(Key::H);
    enterParking();
    ASSERT_EQ(Scenarios::getAllScenarios().size(), std::size(lots));
    for (const auto& lot : lots) {
        SCOPED_TRACE(lot.name);
        chooseLot(lot.name);
        std::vector<bool> present(lot.trailers, true);
        present[lot.open] = false;
        EXPECT_EQ(session().obstacleTrailerBooleanArray(), present);
        EXPECT_EQ(session().farWallDistance(), lot.depth);
        EXPECT_EQ(parked(0).x(), lot.firstX);
        // For the angled lots the pitch is 60 divided by the sine of the angle: 60 / sin 60° =
        // 69.28, 60 / sin 45° = 84.85 and 60 / sin 30° = 120. The tolerance covers the table's
        // rounding to two decimals.
        EXPECT_NEAR(parked(3).x() - parked(2).x(), lot.pitch, 0.005);
        EXPECT_EQ(layout().leftWall().visible(), lot.leftWall);

        const double visibleWidth = 1024 / session().scaleX();
        EXPECT_NEAR(trailer().bounds().right(), visibleWidth - 20, 1e-6);
        EXPECT_NEAR(layout().rightWall().x(), visibleWidth + 150, 1e-6);
    }
}

TEST_F(LotTest, ALotIsFittedToTheStageAndItsRowAlignedWithTheWalls) {
    openParking();
    EXPECT_EQ(layout().bottomWall().bounds().y, 675);
    EXPECT_EQ(layout().bottomWall().bounds().bottom(), 710);
    EXPECT_NEAR(session().scaleX(), 600 / 710.0, 1e-3);
    EXPECT_EQ(parked(0).trailerBottomY(), 675);
    EXPECT_NEAR(tractor().bounds().bottom(), 675 - 265 - 25, 1e-6);
    EXPECT_NEAR(parked(0).bounds().x, 40 - 8.75 - 1.5, 1e-6);

    chooseLot("90° Pull-Through");
    EXPECT_EQ(parked(0).trailerCenterY(), 532);
    EXPECT_NEAR(session().scaleX(), 600 / 1110.0, 1e-3);
    EXPECT_NEAR(tractor().bounds().bottom(), 1075 - 30, 1e-6);
    ASSERT_EQ(findAll<TickMarks>().size(), 3);
    EXPECT_NEAR(findAll<TickMarks>().back()->tick(1).x, 5.4, 0.02);

    // However far the camera stretches a wall, only the ticks in sight are drawn.
    TickMarks& topTicks = *findAll<TickMarks>().front();
    layout().topWall().setWidth(1e9);
    topTicks.refit();
    EXPECT_GT(topTicks.numTicks(), 10'000'000);
    // The range is half open: `first` is the first tick to draw and `last` is one past the final
    // one, hence `last - 1` below.
    const auto [first, last] = topTicks.visibleTicks({200, 0, 1000, 10});
    EXPECT_LE(topTicks.tick(first).right(), 200);
    EXPECT_GE(topTicks.tick(last - 1).x, 1000);
    EXPECT_LT(last - first, 1000);

    chooseLot("Parallel Parking");
    EXPECT_DOUBLE_EQ(session().scaleX(), 0.7);
    EXPECT_EQ(session().y(), 227);
    EXPECT_EQ(parked(0).trailerBottomY(), 165);
    EXPECT_EQ(findAll<TickMarks>().size(), 1);
}

TEST_F(LotTest, ARowOpensTheSpaceItCanAndTakesPresenceListsOfAnyLength) {
    openParking();
    const auto rowOf = [&](int count, int open) {
        auto row = std::make_unique<ObstacleTrailerCollection>(
            session(), ObstacleTrailerCollection::Options{.numTrailers = count, .defaultOpenSpace = open});
        row->makeTrailers(5);
        return row;
    };
    EXPECT_EQ(rowOf(4, 4)->booleanArray(), std::vector<bool>(4, true));
    const auto row = rowOf(5, 9);
    // A gap asked for at index 9 cannot exist in five spaces, and the second space is opened
    // instead; the row of four above gets no gap.
    EXPECT_EQ(row->booleanArray(), (std::vector{true, false, true, true, true}));
    EXPECT_THROW(row->makeTrailers(5), platform::IllegalOperationError);
    // A shorter list changes only the entries it has, so the gap at index 1 stays; a longer one
    // has its surplus ignored.
    row->setBooleanArray({false});
    EXPECT_EQ(row->booleanArray(), (std::vector{false, false, true, true, true}));
    row->setBooleanArray(std::vector<bool>(9, true));
    EXPECT_EQ(row->booleanArray(), std::vector<bool>(5, true));
}

TEST_F(LotTest, WorldPositionsAreFeetFromTheTopWallsLowerEdge) {
    openParking();
    chooseLot("Parallel Parking");
    // Five units make a foot and the wall's edge lies 10 units down, so (10, 20) feet is (50, 110)
    // in the session. At scale 0.7, with the session at y 227, that lands on (35, 304).
    const scene::Point onScreen = session().getScreenPositionFromWorldPosition({10, 20});
    EXPECT_NEAR((onScreen - scene::Point{50 * 0.7, 227 + 110 * 0.7}).length(), 0, 1e-9);
    EXPECT_NEAR((session().getWorldPositionFromScreenPosition(onScreen) - scene::Point{10, 20}).length(), 0, 1e-9);
}

} // namespace

} // namespace haulcraft::parking
