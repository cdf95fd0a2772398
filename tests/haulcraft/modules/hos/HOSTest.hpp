/*
 * Fixture that plays the user of the module and reads the screen back as short strings. SetUp()
 * starts the application and opens the module; openWith() reopens it on a chosen log. The helpers
 * then turn hours into points to tap, and visible bars and labels into text that a test can
 * compare at once.
 */
#pragma once

#include "haulcraft/Haulcraft.hpp"
#include "haulcraft/modules/hos/HOSSave.hpp"
#include "haulcraft/modules/hos/HOSSession.hpp"
#include "haulcraft/modules/hos/Logs.hpp"
#include "haulcraft/modules/hos/ui/DutyLogGraph.hpp"
#include "haulcraft/modules/hos/ui/controls/DayTabBar.hpp"
#include "haulcraft/modules/hos/ui/controls/LabelledProgressBar.hpp"
#include "haulcraft/modules/hos/ui/panels/ExplorePanel.hpp"
#include "support/AppTest.hpp"

namespace haulcraft::hos {

/// A user of the hours-of-service module, which is open on a new log when the test begins.
class HOSTest : public support::AppTest {
protected:
    static constexpr driver::Modifiers SHIFT{.shift = true};

    void SetUp() override {
        start();
        open();
    }

    void open() {
        press(Key::H);
        // The session appears some steps after the key press, not at once. A failed ASSERT leaves
        // just this helper, so the test itself runs on.
        ASSERT_TRUE(stepUntil([this] { return find<HOSSession>() != nullptr; }));
        step();
    }
    void close() {
        root().closeActiveModule();
        step();
    }
    bool isOpen() const { return root().activeModule() != nullptr; }

    /// Opens the module afresh on an auto-saved log.
    void openWith(const DutyLogModel& log, double explorePosition = HOSSave::NO_EXPLORE_TIME) {
        // Closing comes first because H also closes an open module, so open() would otherwise shut
        // it. The log and position must be stored before open() reads them.
        close();
        ASSERT_TRUE(HOSSave::autoSave({.log = log}));
        HOSSave::setLastExploreTime(explorePosition);
        open();
        wait(0.5);
    }

    void pressTimes(Key key, int times, driver::Modifiers modifiers = {}) {
        for (int i = 0; i < times; ++i)
            press(key, modifiers);
    }
    void tapArrow(scene::Align side, int times = 1) {
        const scene::Rect arrows = driver::extentOf(*findAll<TimeArrows>().back());
        for (int i = 0; i < times; ++i)
            tap({side == scene::Align::Start ? arrows.x + 20 : arrows.right() - 20, arrows.center().y});
    }
    scene::Point onGraph(double hours) const {
        const scene::Rect canvas = graph().canvasArea();
        // One grid unit is an hour, counted from midnight of the displayed day. Hours past the end
        // of the log are allowed and give a point on the empty part of the graph.
        return graph().localToGlobal({canvas.x + hours * graph().pixelsPerGridUnit(), canvas.center().y});
    }

    HOSSession& session() const { return get<HOSSession>(); }
    DutyLogGraph& graph() const { return session().graph(); }
    DayTabBar& dayTabs() const { return get<DayTabBar>(); }
    std::string log() const { return textOf(session().logController().log()); }
    bool isEnabled(std::string_view label) const { return get<toolkit::Button>(label).isEnabled(); }

    /// The four bars of the panel that lies on top.
    std::vector<LabelledProgressBar*> bars() const {
        const auto all = findAll<LabelledProgressBar>();
        // Several panels can hold bars at the same time, and the last ones found belong to the top
        // panel. At least four must exist.
        return {all.end() - CLOCKS.size(), all.end()};
    }
    /// What they read.
    std::string remaining() const {
        std::string text;
        for (const LabelledProgressBar* bar : bars())
            text += (text.empty() ? "" : " ") + bar->text();
        return text;
    }

    /// "Day 2 07:15" as the explore panel reads, or nothing outside Explore.
    std::string explored() const {
        std::string text;
        if (const auto* panel = find<ExplorePanel>()) {
            for (const auto* label : findAll<toolkit::Label>()) {
                // Takes just the labels two levels below the panel. A visible warning is one of
                // them, so the result can also read "Day 2 02:30 Violation".
                if (label->parent()->parent() == panel)
                    text += (text.empty() ? "" : " ") + label->text();
            }
        }
        return text;
    }
};

} // namespace haulcraft::hos
