/*
 * Drives the parking module through its settings: the lot and truck panels, the Info screen and
 * the check boxes on parked trailers. A test opens the module, works the controls by tap or key,
 * then reads the result from the live session, the layout or ParkingSave. Leaving the module or
 * restarting sits between change and check where persistence is the point. The panels, the Info
 * screen and the sliders share the same screen, so several tests watch what disappears when
 * something else opens.
 */
#include "ParkingTest.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/ui/controls/CustomSlider.hpp"
#include "haulcraft/modules/parking/ui/panels/TruckSettingsPanel.hpp"
#include "haulcraft/modules/parking/ui/screens/InfoScreen.hpp"
#include "platform/Store.hpp"
#include "toolkit/Check.hpp"

namespace haulcraft::parking {
namespace {

using testing::IsEmpty;

struct SettingsTest : ParkingTest {
    LotSettingsPanel& lotPanel() const { return get<LotSettingsPanel>(); }
    TruckSettingsPanel& truckPanel() const { return get<TruckSettingsPanel>(); }
    bool isSelected(std::string_view toggle) const { return get<toolkit::ToggleButton>(toggle).isSelected(); }

    // The first tap opens the picker and the second finds the item by its visible text, so the
    // panel that holds the picker must already be open.
    void pick(const toolkit::PickerList& picker, std::string_view item) {
        tap(picker);
        tap(item);
    }
};

TEST_F(SettingsTest, EverySettingIsAppliedAtOnceAndSurvivesClosingTheWindow) {
    // Runs once on the live module and once after the restart. It looks up session, trailer and
    // pictures afresh on each call, because the objects of the first run are gone by the second.
    const auto expectTheChanges = [&] {
        EXPECT_TRUE(shows("45° Back-In\nKenworth T680 76\""));
        EXPECT_EQ(layout().bottomWall().y(), 101 * 5);
        EXPECT_EQ(session().parkingSpaceWidth(), 11.5);
        EXPECT_EQ(trailer().properties().currentKCRA, 40.5);
        // One plus tap raises the speed by one level of 0.22: 6 * 0.22 = 1.32.
        EXPECT_DOUBLE_EQ(session().vehicleProperties().maxSpeed(), 1.32);
        EXPECT_NEAR(session().vehicleProperties().maxSteeringAngle(), std::atan(19 / (42 * 0.52)), 1e-9);
        const auto parts = findAll<TopViewImage>();
        EXPECT_EQ(std::ranges::count(parts, 0x800000, &TopViewImage::color), 3) << "the cab and its fairings";
    };
    openParking();
    tap("Lot");
    pick(lotPanel().picker(), "45° Back-In");
    tap(lotPanel().maneuveringStepper().plusButton());
    tap(lotPanel().spacingStepper().minusButton());
    tap("Truck");
    tap(truckPanel().kcraStepper().plusButton());
    tap(truckPanel().topSpeedStepper().plusButton());
    // The list marks this entry with a leading asterisk, which the subtitle checked above leaves
    // out.
    pick(truckPanel().picker(), "*Kenworth T680 76\"");
    expectTheChanges();

    restart();
    enterParking();
    expectTheChanges();
}

TEST_F(SettingsTest, ClosingTheModuleWritesTheStoreOut) {
    openParking();
    press(Key::T);
    tap(truckPanel().kcraStepper().plusButton());
    press(Key::H);
    // Closing the stores makes the next read depend on what leaving the module by H wrote, not on
    // values still held in memory.
    platform::Store::closeAll();
    EXPECT_EQ(ParkingSave::KCRA(), 40.5);
}

// The values go into the save before the module opens, so entering has to bring them into range:
// spacing 20 becomes 15 and KCRA 60 becomes 46.5, while a far wall at 90 is allowed and stays.
// Visiting another lot must not disturb them. O and R then restore 12 and 135 and put the tractor
// back at its start.
TEST_F(SettingsTest, EachLotKeepsItsOwnDistancesWithinItsRangeUntilTheyAreReset) {
    start(designScreen());
    ParkingSave::setSpaceBetweenTrucks("90° Back-In", 20);
    ParkingSave::setFarWallDistance("90° Back-In", 90);
    ParkingSave::setKCRA(60);
    enterParking();
    EXPECT_EQ(ParkingSave::KCRA(), 46.5);
    EXPECT_EQ(ParkingSave::getSpaceBetweenTrucks("90° Back-In"), 15);

    chooseLot("Parallel Parking");
    EXPECT_EQ(session().parkingSpaceWidth(), 22);
    chooseLot("90° Back-In");
    EXPECT_EQ(std::pair(session().parkingSpaceWidth(), session().farWallDistance()), std::pair(15.0, 90.0));
    press({Key::O, Key::R});
    EXPECT_EQ(std::pair(session().parkingSpaceWidth(), session().farWallDistance()), std::pair(12.0, 135.0));
    EXPECT_EQ(tractor().position(), layout().tractorStart());
}

TEST_F(SettingsTest, APanelIsWorkedByKeysWithoutStartingADrive) {
    openParking();
    // Down and Tab move between the controls, while the arrows and the sign keys change the
    // focused one. Right and Equal take the far wall from 135 to 137; Left and Minus take the
    // spacing from 12 to 11 in half steps.
    press({Key::O, Key::Down, Key::Down, Key::Right, Key::Equal, Key::Tab, Key::Left, Key::Minus});
    EXPECT_EQ(std::pair(session().farWallDistance(), session().parkingSpaceWidth()), std::pair(137.0, 11.0));
    press({Key::Down, Key::Down, Key::Enter, Key::Down});
    EXPECT_EQ(session().scenario()->name(), "60° Back-In");

    // Escape peels off one layer at a time: the open list, then the panel, then the module itself.
    press(Key::Escape);
    EXPECT_FALSE(lotPanel().picker().isOpen());
    press(Key::Escape);
    EXPECT_EQ(find<LotSettingsPanel>(), nullptr);
    EXPECT_TRUE(session().isBeingSetUp() && !isSelected("Lot"));
    press(Key::Escape);
    EXPECT_TRUE(shows("Parking"));
}

TEST_F(SettingsTest, LeftAndRightWalkFromPanelToPanelAndOnToTheInformation) {
    openParking();
    // The walk runs from Truck to Lot to Info, and the sliders stay hidden while one of these is
    // open.
    press({Key::T, Key::Right});
    EXPECT_TRUE(find<LotSettingsPanel>() && !find<TruckSettingsPanel>() && isSelected("Lot") && !isSelected("Truck"));
    EXPECT_THAT(findAll<CustomSlider>(), IsEmpty());
    press(Key::Left);
    EXPECT_TRUE(find<TruckSettingsPanel>() && !find<LotSettingsPanel>() && isSelected("Truck"));
    press({Key::Right, Key::Right});
    EXPECT_TRUE(find<InfoScreen>() && !find<LotSettingsPanel>());
    EXPECT_THAT(findAll<CustomSlider>(), IsEmpty());

    press({Key::I, Key::I});
    EXPECT_EQ(find<InfoScreen>(), nullptr) << "Info does nothing right after the return";
    EXPECT_EQ(findAll<CustomSlider>().size(), 2);
    wait(0.1);
    tap("Info");
    tap(get<InfoScreen>());
    wait(0.1);
    EXPECT_TRUE(!find<InfoScreen>() && !isSelected("Info"));

    // Left steers and so starts the drive. From then on H no longer leaves the module either.
    press({Key::Left, Key::I, Key::T, Key::O, Key::H});
    EXPECT_TRUE(shows("Reset") && !find<InfoScreen>() && !find<SettingsPanelBase>()) << "a drive ignores these keys";
}

TEST_F(SettingsTest, ACheckBoxTakesItsTrailerOutOfTheLotButLeavesTheLines) {
    openParking();
    const auto pictures = findAll<TopViewImage>().size();
    tap(parked(3).cbToggle());
    EXPECT_FALSE(parked(3).isEnabled() || parked(3).collisionBounds().enabled());
    EXPECT_EQ(findAll<TopViewImage>().size(), pictures - 1);
    startDrive();
    EXPECT_THAT(findAll<toolkit::Check>(), IsEmpty());
    // Space ends the drive and brings the check boxes back, including the one of the trailer taken
    // out, so that it can be put back.
    press(Key::Space);
    EXPECT_FALSE(parked(3).isEnabled());
    EXPECT_EQ(findAll<toolkit::Check>().size(), 22);
}

TEST_F(SettingsTest, BothPanelsAndTheEditorFitEveryScreen) {
    onEveryScreen([&] {
        ParkingSave::setSelectedTractorIndex(4);
        enterParking();
        // Measured before a button is tapped, since the subtitle is what an opened panel must not
        // cover. The null check below covers a button that leaves no settings panel open.
        const scene::Rect subtitle = getText("90° Back-In\nPeterbilt 579 w/ 72\" Sleeper").getBounds(stage());
        for (const char* button : {"Lot", "Truck", "Edit"}) {
            tap(button);
            EXPECT_THAT(illFittingTexts(), IsEmpty()) << button;
            const auto* panel = find<SettingsPanelBase>();
            EXPECT_FALSE(panel && panel->bounds().intersects(subtitle)) << button;
        }
    });
}

} // namespace

} // namespace haulcraft::parking
