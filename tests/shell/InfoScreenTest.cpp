/*
 * Checks the sheets that show longer texts: whether the texts fit, which touches and keys ask for
 * closing, and how links are cut out of the prose. Sheet puts a given text on the shared base and
 * counts the requests to close instead of acting on them, so one sheet can answer several inputs
 * in a row. The remaining tests go through the running application and its About screen.
 */
#include "haulcraft/Haulcraft.hpp"
#include "haulcraft/screens/GeneralInfoScreen.hpp"
#include "haulcraft/shared/AboutLoader.hpp"
#include "haulcraft/shared/screens/LinkedText.hpp"
#include "quillon/events/MenuEvent.hpp"
#include "support/AppTest.hpp"
#include "toolkit/Button.hpp"
#include "toolkit/ScrollContainer.hpp"

namespace haulcraft {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Sheet : InfoScreenBase {
    Sheet(std::string body, InfoScreenOptions options) : InfoScreenBase("Title", options), text(std::move(body)) {
        addEventListener(quillon::MenuEvent::PRESSED_BACK, this, [this] { ++closeRequests; });
    }

    // Reads a member that is set after the base has been constructed, so it must not run before
    // the constructor is through.
    void initMobileText() override { displayText(text); }

    std::string text;
    int closeRequests = 0;
};

class InfoScreens : public support::AppTest {
protected:
    Sheet& showSheet(std::string text, InfoScreenOptions options = {}) {
        // Clears the root first, so that searches by type or text find this sheet and nothing of
        // an earlier one. The root then owns the sheet, and the returned reference is good until
        // the next clearing.
        root().disposeChildren();
        const auto sheet = root().addNew<Sheet>(std::move(text), options);
        sheet->show();
        step();
        return *sheet;
    }

    void expectToFit(const std::string& text, InfoScreenOptions options = {}) {
        constexpr double ROUNDING = 1e-6;
        SCOPED_TRACE(text.substr(0, 30));
        // An empty text would fit anywhere, so a file that failed to load must not pass as a
        // success.
        EXPECT_GT(text.size(), 500);
        showSheet(text, options);
        EXPECT_EQ(get<toolkit::ScrollContainer>().maxScrollPosition(), scene::Point{});
        EXPECT_THAT(illFittingTexts(), IsEmpty());
        EXPECT_THAT(clippedTexts(), IsEmpty());
        for (const toolkit::Button* button : findAll<toolkit::Button>()) {
            const scene::Rect extent = driver::extentOf(*button);
            // Widened by a hair, so that a button flush with the edge does not fail through
            // rounding.
            const scene::Rect screen = stage().area().inflated(ROUNDING, ROUNDING);
            EXPECT_TRUE(extent.x >= screen.x && extent.right() <= screen.right() && extent.y >= screen.y &&
                        extent.bottom() <= screen.bottom())
                << button->label();
        }
    }
};

TEST(LinkTokens, BecomeLinksOrVanishAndLeaveTheTextAroundThem) {
    const LinkedText text =
        LinkedText::parse("a {{BUTTON| One |x}} {{picture|b|c}} {{button|short}}{}} {{button|Two|y|z}}\n"
                          "{{button|split\n|over lines}}");
    // The four spaces are those that stood around the tokens. A token of another kind or with too
    // few parts vanishes without a link, and one that runs over a line break stays as text. Labels
    // keep their spaces, and a part beyond the second is dropped.
    EXPECT_EQ(text.prose, "a    \n{{button|split\n|over lines}}");
    EXPECT_THAT(text.links, ElementsAre(LinkedText::Link{" One ", "x"}, LinkedText::Link{"Two", "y"}));
}

TEST_F(InfoScreens, EveryTextFitsEveryScreenWithoutScrolling) {
    onEveryScreen([&] {
        expectToFit(AboutLoader::instance().generalMobile());
        expectToFit(AboutLoader::instance().parkingMobile());
        expectToFit(AboutLoader::instance().scalingMobile(), {.showOkButton = true});
        expectToFit(AboutLoader::instance().hosMobile());
    });
    onEveryScreen([&] { expectToFit(AboutLoader::instance().scalingMobile(), {.showOkButton = true}); },
                  {.edition = SCALING_EDITION});
}

TEST_F(InfoScreens, ALinkOpensAndLeavesAboutUpWhileAnyOtherTouchClosesIt) {
    start();
    tap("About HCX");
    tap("Web Site");
    tap("E-mail");
    EXPECT_THAT(surroundings.openedLinks, ElementsAre("https://roadmere.example", "mailto:support@roadmere.example"));
    ASSERT_TRUE(find<GeneralInfoScreen>());

    // Aims at the place of the button below, not at the button. The touch has to close About
    // without also going through and opening the module.
    tap(centerOf(getText("Parking")));
    EXPECT_FALSE(find<GeneralInfoScreen>());
    EXPECT_EQ(root().activeModule(), nullptr);
}

TEST_F(InfoScreens, ASheetWithButtonsAnswersThemAndKeysButNoOtherTouch) {
    start();
    Sheet& sheet = showSheet("Text\n", {.showBackButton = true, .showOkButton = true, .closeOnTouchAnything = false});
    tap(scene::Point{500, 500});
    EXPECT_EQ(sheet.closeRequests, 0);
    tap("Ok");
    tap("Back");
    press(Key::X);
    // Ok, Back and the key make one request each, while the touch on the open area made none. Once
    // hidden, the sheet must be deaf to keys.
    EXPECT_EQ(sheet.closeRequests, 3);
    sheet.hide();
    press(Key::X);
    EXPECT_EQ(sheet.closeRequests, 3);
}

TEST_F(InfoScreens, ALongTextScrollsByWheel) {
    start();
    // Sixty line breaks make a text taller than the screen without relying on any wording.
    const Sheet& sheet = showSheet(std::string(60, '\n'));
    wheel({500, 300}, -2);
    wait(1);
    EXPECT_GT(get<toolkit::ScrollContainer>().scrollPosition().y, 0);
    EXPECT_EQ(sheet.closeRequests, 0);
}

TEST_F(InfoScreens, AboutIsEmptyWhenItsFileIsDamaged) {
    start({.files = {{"About.xml", "<about><generalmobile>Cut"}}});
    // Taken before About opens. The same list afterwards means that About is up but adds no text
    // of its own.
    const std::vector<std::string> selectScreen = visibleTexts();
    press(Key::A);
    EXPECT_TRUE(find<GeneralInfoScreen>());
    EXPECT_EQ(visibleTexts(), selectScreen);
}

} // namespace
} // namespace haulcraft
