/*
 * Exercises menus and buttons on a test stage: how showing and hiding switches their events, when
 * resizes reach them, how a controller moves between them, and which pointer sequences trigger a
 * button. Screen only records what the menu code calls on it, and Overlay supplies a back button
 * that the pointer can hit. A controller can be sent back directly, by that button or by the back
 * key.
 */
#include "quillon/ui/Button.hpp"
#include "quillon/ui/MenuController.hpp"
#include "quillon/util/ResizeHandler.hpp"
#include "support/StageTest.hpp"

namespace quillon {
namespace {

using enum platform::PointerAction;
using scene::make;
using testing::ElementsAre;

// Keeps every height it is told, in order, so that a test can tell missing calls from repeated
// ones.
struct Screen : Menu {
    explicit Screen(bool showOverlay = true) : Menu(nullptr, showOverlay) {}

    void updateSize(int /*width*/, int height) override { heights.push_back(height); }
    void enableEvents() override { eventsOn = true; }
    void disableEvents() override { eventsOn = false; }

    std::vector<int> heights;
    bool eventsOn = false;
};

struct Overlay : MenuOverlay {
    Overlay() {
        // The quad is left near the origin, where the overlay test presses at (5, 5).
        const auto button = addNew<Button>(make<scene::Quad>(40, 40));
        setBackButton(button);
        showBackButton();
    }
};

using Screens = support::StageTest;

TEST_F(Screens, DestructionReachesTheChildrenAndRunsOnce) {
    // The instance counter is shared by all sprites alive, so the test compares with its value at
    // the start.
    const int before = EventSprite::instances();
    const auto screen = stage.addNew<Screen>();
    const auto inner = screen->addNew<Screen>();
    inner->show();
    EXPECT_EQ(EventSprite::instances(), before + 2);

    screen->destroy();
    screen->destroy();
    EXPECT_FALSE(inner->eventsOn);
    EXPECT_EQ(stage.numChildren(), 0);
    // The second destroy() adds no lines: two sprites give two falling counts.
    EXPECT_THAT(traces, ElementsAre("[EventSprite] Instances: " + std::to_string(before + 1),
                                    "[EventSprite] Instances: " + std::to_string(before)));
}

TEST_F(Screens, FollowResizesOnlyWhileShown) {
    const auto screen = stage.addNew<Screen>();
    ResizeHandler::doResize(1024, 1);
    screen->show();
    screen->show();
    ResizeHandler::doResize(1024, 2);
    screen->hide();
    ResizeHandler::doResize(1024, 3);
    screen->show();
    screen->destroy();
    ResizeHandler::doResize(1024, 4);
    // Each resize has its own height. The 2 appears once although show() ran twice, so showing
    // again does not subscribe twice. The 3 comes from the show() after the resize, and the 4
    // never arrives because the screen is destroyed.
    EXPECT_THAT(screen->heights, ElementsAre(0, 1, 1, 2, 3));
}

TEST_F(Screens, AControllerShowsOneAtATimeAndFindsItsWayBack) {
    const auto controller = scene::makeOwned<MenuController>(stage);
    const auto first = make<Screen>();
    const auto second = make<Screen>();
    for (const auto& screen : {first, second, first})
        controller->addMenu(screen);
    // Adding a menu again leaves it in its place; first would otherwise have moved behind second.
    EXPECT_EQ(stage.childIndex(*first), 0);

    controller->setCurrentMenu(*first);
    EXPECT_EQ(first->previousMenu(), nullptr);
    controller->setCurrentMenu(*second);
    EXPECT_FALSE(first->visible() || first->eventsOn);
    controller->goBack();
    EXPECT_TRUE(first->visible() && first->eventsOn && !second->visible());

    // The result tells whether the menu was there. A removed menu no longer goes down with the
    // controller, whereas one still held is disposed with it.
    EXPECT_TRUE(controller->removeMenu(*first));
    EXPECT_FALSE(controller->removeMenu(*first));
    controller->destroy();
    EXPECT_FALSE(first->isDisposed());
    EXPECT_TRUE(second->isDisposed());
}

TEST_F(Screens, TheOverlayLeadsBackByItsButtonAndByTheBackKey) {
    const auto controller = scene::makeOwned<MenuController>(stage);
    // Opts out of the overlay, so returning here has to hide it again.
    const auto home = stage.addNew<Screen>(false);
    const auto details = stage.addNew<Screen>();
    const auto overlay = stage.addNew<Overlay>();
    controller->setOverlay(overlay);
    controller->enableEvents();
    controller->setCurrentMenu(*home);

    const std::function<void()> waysBack[] = {
        [&] { engine.handle(platform::KeyInput{platform::Key::Back}); },
        [&] {
            pointer(Press, 5, 5);
            pointer(Release, 5, 5);
        },
    };
    for (const auto& goBack : waysBack) {
        MenuEvent request;
        // The request carries a plain pointer; details keeps the menu alive meanwhile.
        request.targetMenu = details.get();
        home->dispatchEvent(MenuEvent::GOTO_MENU, request);
        EXPECT_TRUE(overlay->visible());
        goBack();
        EXPECT_EQ(controller->currentMenu(), home.get());
        EXPECT_FALSE(overlay->visible());
    }
}

TEST_F(Screens, AButtonTriggersOnlyWhenReleasedOverIt) {
    const auto button = stage.addNew<Button>(make<scene::Quad>(40, 40));
    button->setPosition(50, 50);
    button->enableEvents();
    int triggers = 0;
    // The listener sits on the stage, so the event must bubble up from the button.
    stage.addEventListener(scene::Event::TRIGGERED, &listener, [&] { ++triggers; });

    pointer(Press, 50, 50);
    pointer(Move, 51, 50);
    // A held button shrinks while the pointer is over it and regains its size when the pointer
    // leaves.
    EXPECT_EQ(button->scaleX(), 0.9);
    pointer(Move, 150, 50);
    EXPECT_EQ(button->scaleX(), 1);
    pointer(Release, 150, 50);
    EXPECT_EQ(triggers, 0);

    pointer(Press, 50, 50);
    pointer(Move, 150, 50);
    // Leaving in between does no harm; what counts is that press and release are both over the
    // button.
    pointer(Release, 55, 50);
    EXPECT_EQ(triggers, 1);
}

} // namespace
} // namespace quillon
