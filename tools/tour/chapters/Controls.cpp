// A specimen page of the controls in the theme's looks, and the pop-ups over it.

#include "haulcraft/Haulcraft.hpp"
#include "haulcraft/shared/controls/ArrowButtonPair.hpp"
#include "haulcraft/shared/controls/BarSlider.hpp"
#include "haulcraft/shared/controls/CheckboxAlert.hpp"
#include "haulcraft/shared/controls/ListWithKeyboardSupport.hpp"
#include "haulcraft/shared/controls/TextInputAlert.hpp"
#include "haulcraft/shared/controls/UnderlinedLabel.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "toolkit/Callout.hpp"
#include "toolkit/PickerList.hpp"
#include "toolkit/PopUpManager.hpp"
#include "toolkit/ProgressBar.hpp"
#include "toolkit/Slider.hpp"
#include "toolkit/TextInput.hpp"
#include "tour/Tour.hpp"

namespace tour {
namespace {

using namespace haulcraft;
using namespace haulcraft::StyleNames;
using namespace toolkit;

constexpr double GAP = 14;
constexpr double FIELD_WIDTH = 280;
constexpr double SLIDER_HEIGHT = 200;
constexpr int UNDERLINE_WIDTH = 60;

// Fills both the picker and the pop-up list. The chapter taps "90° back-in" and "45° back-in" by
// their text, so renaming either has to be done there too.
std::vector<ListItem> lots() {
    std::vector<ListItem> items;
    for (const char* name : {"90° back-in", "60° back-in", "45° back-in", "90° pull-through", "60° pull-through",
                             "45° pull-through", "30° pull-through", "Parallel"})
        items.push_back({name});
    return items;
}

void addHeader(LayoutGroup& page) {
    const auto header = page.addNew<Header>("Controls");
    // Made apart from the others because its state has to be set before it goes into the header.
    // The page thus shows a toggle both off and on.
    const auto selected = scene::make<ToggleButton>("Selected", HEADER_BUTTON);
    selected->setSelected(true);
    header->setLeftItems({scene::make<ToggleButton>("Toggle", HEADER_BUTTON), selected});
    header->setRightItems({scene::make<Button>("Info", HEADER_BUTTON), scene::make<Button>("", HOME_BUTTON)});
    header->setLayoutData({.percentWidth = 100});
}

void addButtons(LayoutGroup& row) {
    row.addNew<Button>("Button");
    row.addNew<Button>("Disabled")->setEnabled(false);
    row.addNew<ToggleButton>("Toggled")->setSelected(true);
    // The chapter finds this button by its text to point the callout at it, so the text has to
    // stay unique among the buttons.
    row.addNew<Button>("Padded", PADDED_BUTTON);
    row.addNew<ToggleButton>("Reset", ROUND_BUTTON);
    row.addNew<ToggleButton>("", PAUSE_PLAY_BUTTON);
    row.addNew<Button>("", STOP_BUTTON);
    row.addNew<Button>("", REWIND_BUTTON);
}

void addLabels(LayoutGroup& row) {
    row.addNew<Label>("Label");
    row.addNew<Label>("Heading", Label::HEADING_STYLE_NAME);
    row.addNew<Label>("Bold", BOLD_LABEL);
    row.addNew<Label>("Italic", ITALIC_LABEL);
    row.addNew<Label>("34,000", NUMERIC_LABEL);
    row.addNew<Label>("<b>Rich</b> <u>text</u>", HTML_LABEL);
    row.addNew<UnderlinedLabel>("Underlined")->setUnderlineWidth(UNDERLINE_WIDTH);
    row.addNew<Check>("Check", DARK_TEXT_CHECK)->setSelected(true);
}

void addFields(LayoutGroup& row) {
    const auto picker = row.addNew<PickerList>();
    picker->setItems(lots());
    picker->setWidth(FIELD_WIDTH);
    const auto input = row.addNew<TextInput>();
    input->setText("Text input");
    input->setWidth(FIELD_WIDTH);
    const auto gauge = row.addNew<ProgressBar>();
    gauge->setStyleName(BAR_GAUGE);
    gauge->setValue(0.6);
    gauge->setWidth(FIELD_WIDTH);
}

void addValueControls(LayoutGroup& row) {
    const auto slider = row.addNew<Slider>(Direction::Vertical);
    slider->setThumbStyleName(STEERING_SLIDER_NUB);
    slider->setRange(0, 10);
    // With a range of 0 to 10 this puts the thumb two fifths of the way along.
    slider->setValue(4);
    slider->setHeight(SLIDER_HEIGHT);
    row.addNew<ArrowButtonPair>();
    const auto fuel = row.addNew<BarSlider>("E", "F", "Fuel: ", " gal");
    fuel->setWidth(FIELD_WIDTH);
    // Set before the value, so that 150 meets a range that already reaches 200.
    fuel->setMax(200);
    fuel->setValue(150);
}

// Throws out what the application has put under its root and builds the page there instead. The
// application keeps running, but none of its own screens is left to return to, so the chapter's
// later steps work on this page alone.
void addSpecimen(Tour& tour) {
    tour.root().disposeChildren();
    const auto page = tour.root().addNew<LayoutGroup>(VerticalLayout{.gap = GAP, .horizontalAlign = Alignment::Center});
    page->setWidth(tour.stage().stageWidth());
    addHeader(*page);
    // One row for each function, from top to bottom in this order. A further row needs just a
    // function with the same signature and an entry here.
    for (const auto fill : {addButtons, addLabels, addFields, addValueControls})
        fill(*page->addNew<LayoutGroup>(HorizontalLayout{.gap = GAP, .verticalAlign = Alignment::Center}));
}

void showList(Tour& tour) {
    const auto list = scene::make<ListWithKeyboardSupport>();
    list->setItems(lots());
    // Counted from zero, so "60° back-in" is the chosen row.
    list->setSelectedIndex(1);
    list->setWidth(2 * FIELD_WIDTH);
    PopUpManager::instance().addPopUp(list);
    tour.shoot("list");
    // Takes the list off the stage again, or it would cover the pictures that follow.
    list->dispose();
}

// The order matters: a pop-up is dismissed before the next one opens, so that it has its picture
// to itself. The prompt comes last and is left open.
const Chapter chapter("controls", [](Tour& tour) {
    addSpecimen(tour);
    tour.shoot("specimen");

    // The picker shows its current lot, at first the top one, so a tap on that text opens it.
    tour.tap("90° back-in");
    tour.shoot("picker");
    // Choosing a lot closes the picker, which clears the page for the callout.
    tour.tap("45° back-in");

    const auto callout = Callout::show(scene::make<Label>("A callout points at a control"), tour.get<Button>("Padded"));
    tour.shoot("callout");
    callout->close();

    showList(tour);

    CheckboxAlert::show("Delete this replay? It cannot be brought back.", "Alert", {{"Yes"}, {"No"}},
                        "Do not ask again");
    tour.shoot("alert");
    tour.press(Key::Escape);

    TextInputAlert::show({{"Save"}, {"Cancel"}});
    // Gives the prompt a frame to come up before the keys are typed into it.
    tour.step();
    tour.type("Tight dock");
    tour.shoot("prompt");
});

} // namespace
} // namespace tour
