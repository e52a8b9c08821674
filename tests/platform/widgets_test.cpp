/*
 * Works buttons, sliders, switches and a table with simulated touches and wheel turns, then checks
 * the reported changes and the colours drawn. Widgets are placed by their centres, so the touch
 * and probe points follow from position, size and scale. The table tests share a fixture whose
 * controls write to one list, which shows whether a gesture went to the table or to a control.
 */
#include "platform/input/events.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/slider.hpp"
#include "platform/widgets/switch.hpp"
#include "platform/widgets/table_view.hpp"
#include "platform/widgets/theme.hpp"
#include "support/pixels.hpp"
#include "support/platform_test.hpp"

namespace platform::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum TouchPhase;

constexpr Colour red{1, 0, 0};
constexpr Colour blue{0, 0, 1};

using Widgets = PlatformTest;

TEST_F(Widgets, AButtonShowsItsOverPictureWhileHeldAndEndsOnlyWhenLetGoOnIt) {
    const FilePath up{"up.png", BaseDir::Documents};
    const FilePath over{"over.png", BaseDir::Documents};
    Bitmap(80, 40, red).save(up);
    Bitmap(80, 40, blue).save(over);
    std::vector<TouchPhase> phases;
    const auto button =
        widget::newButton({.defaultFile = up, .overFile = over, .onEvent = [&](const TouchEvent& touch) {
                               phases.push_back(touch.phase);
                           }});
    button->setPosition({100, 100});
    // The button is pressed, dragged onto and tapped at this point, and none of those touches may
    // get past it to a global listener, not even the one that began elsewhere.
    scope.listen<TouchEvent>([](const TouchEvent& touch) { EXPECT_NE(touch.position(), (Point{100, 100})); });
    EXPECT_EQ(button->contentBounds(), (Bounds{60, 80, 140, 120}));

    pilot->down({100, 100});
    EXPECT_THAT(pixelAt({70, 100}), IsColour(blue));
    // Sliding off brings back the normal picture while the touch still belongs to the button, so
    // letting go out there is reported as Cancelled.
    pilot->move({200, 100});
    EXPECT_THAT(pixelAt({70, 100}), IsColour(red));
    pilot->up({200, 100});
    // A touch that begins outside and slides on is no press, so it adds nothing to the phases.
    pilot->drag({200, 100}, {100, 100}, 1);
    pilot->tap({100, 100});
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled, Began, Ended));
}

TEST_F(Widgets, ASliderReportsEachNewValueAndStopsAtItsEnds) {
    std::vector<double> values;
    const auto slider =
        widget::newSlider({.width = 114, .value = 20, .onChange = [&](double value) { values.push_back(value); }});
    slider->setPosition({200, 100});
    slider->setScale(2);
    // At twice the size, value 20 sits at x 200 + 2 * (20 - 50) = 140, so 115 is on the filled
    // side and 250 on the empty one.
    EXPECT_THAT(pixelAt({115, 100}), IsColour(theme::accent));
    EXPECT_THAT(pixelAt({250, 100}), IsColour(theme::line));

    // x 174 is (174 - 200) / 2 = -13 from the middle, which stands for 50, hence 37. The touch and
    // the first move share that x, and the value is reported once. The later points lie far off
    // the slider, which keeps the touch and stops at 100 and 0.
    pilot->down({174, 100});
    for (const Point to : {Point{174, 105}, {500, 250}, {20, 20}})
        pilot->move(to);
    pilot->up({20, 20});
    EXPECT_THAT(values, ElementsAre(37, 100, 0));
}

TEST_F(Widgets, RadioSwitchesExcludeEachOtherWithinTheirGroupOnly) {
    std::vector<bool> presses;
    const auto make = [&](SwitchStyle style, bool isOn, double x) {
        auto made =
            widget::newSwitch({.style = style, .isOn = isOn, .onPress = [&](bool on) { presses.push_back(on); }});
        made->setPosition({x, 100});
        return made;
    };
    const auto first = make(SwitchStyle::Radio, true, 50);
    const auto second = make(SwitchStyle::Radio, false, 100);
    const auto toggle = make(SwitchStyle::OnOff, true, 150);
    const auto elsewhere = make(SwitchStyle::Radio, true, 200);
    // Radio switches exclude each other by parent, so moving this one to another group keeps it on
    // when the second is tapped.
    display::newGroup()->insert(elsewhere);

    pilot->tap({100, 100});
    // Tapping a radio switch that is already on leaves it on but still reports a press, which
    // accounts for the second true.
    pilot->tap({100, 100});
    pilot->wait(200);
    EXPECT_THAT((std::array{first->isOn(), second->isOn(), toggle->isOn(), elsewhere->isOn()}),
                ElementsAre(false, true, true, true));
    EXPECT_THAT(pixelAt({50, 100}), IsColour(theme::ink));
    EXPECT_THAT(pixelAt({100, 100}), IsColour(theme::accent));

    // Letting go outside the switch is no press; only the tap after it turns the switch off.
    pilot->drag({150, 100}, {150, 200});
    pilot->tap({150, 100});
    EXPECT_THAT(presses, ElementsAre(true, true, false));
}

/// A table from y 50 to 250 of twenty rows: a red heading, then a row with a switch and one with a slider.
class Table : public PlatformTest {
protected:
    void SetUp() override {
        boot();
        table = widget::newTableView({.width = 300, .onRowRender = [this](const TableRow& row) { fill(row); }});
        table->setPosition({200, 150});
        table->insertRow({.isCategory = true, .rowColor = red, .rowOverColor = blue});
        for (int row = 2; row <= 20; ++row)
            table->insertRow({.rowColor = colours::white, .rowOverColor = blue});
    }

    void fill(const TableRow& row) {
        Visual control;
        if (row.index == 2)
            control = widget::newSwitch({.onPress = [this](bool) { changes.emplace_back("switch"); }});
        if (row.index == 3)
            control = widget::newSlider({.onChange = [this](double) { changes.emplace_back("slider"); }});
        row.group->insert(control);
        control->setPosition({row.width / 2, row.height / 2});
    }

    Handle<TableViewObject> table;
    std::vector<std::string> changes;
};

// Rows are 40 high: the heading covers y 50 to 90, and the row touched at 190 is the fourth, from
// 170 to 210. The probes keep to x 60, clear of the controls in the middle of their rows.
TEST_F(Table, IsClippedAndLightsATouchedRowButNoHeading) {
    EXPECT_THAT(pixelAt({60, 260}), IsColour(colours::black));
    pilot->down({60, 70});
    EXPECT_THAT(pixelAt({60, 70}), IsColour(red));
    pilot->up({60, 70});
    pilot->down({60, 190});
    EXPECT_THAT(pixelAt({60, 190}), IsColour(blue));
    pilot->up({60, 190});
    EXPECT_THAT(pixelAt({60, 190}), IsColour(colours::white));
}

TEST_F(Table, FollowsADragGlidesAfterAFlickAndTurnsWithTheWheel) {
    pilot->down({60, 240});
    // The first 10 units only turn the touch into a drag, and scrolling counts from there: 230 -
    // 180 = 50. Holding still before letting go takes away the speed, so no glide follows.
    pilot->move({60, 230});
    pilot->move({60, 180});
    pilot->wait(300);
    pilot->up({60, 180});
    pilot->wait(300);
    EXPECT_EQ(table->scrollPosition(), 50);
    // Scrolled by 50, y 60 shows the content 60 down, which is in the second row, from 40 to 80.
    EXPECT_THAT(pixelAt({60, 60}), IsColour(colours::white));

    pilot->drag({60, 240}, {60, 160});
    const double released = table->scrollPosition();
    pilot->wait(2000);
    EXPECT_GT(table->scrollPosition(), released + 50);

    // Twenty rows of 40 make 800, less the 200 in view, so the wheel stops at 600. The second turn
    // happens at x 400, outside the table's 50 to 350, and must not move it back.
    runtime::dispatch(MouseEvent{.x = 60, .y = 100, .scrollY = 100});
    EXPECT_EQ(table->scrollPosition(), 600);
    runtime::dispatch(MouseEvent{.x = 400, .y = 100, .scrollY = -1});
    EXPECT_EQ(table->scrollPosition(), 600);
}

TEST_F(Table, ScrollsWhenADragStartsOnAControlAndLeavesItsValueAlone) {
    for (const Point control : {Point{200, 110}, {200, 150}}) {
        pilot->drag(control, control - Point{0, 40});
        EXPECT_GT(table->scrollPosition(), 20);
        // Lets the glide run out before scrolling back to the top, so that the next control is
        // under its point again.
        pilot->wait(2000);
        table->scrollTo(0);
    }
    EXPECT_THAT(changes, IsEmpty());

    pilot->tap({200, 110});
    // A drag that runs mostly sideways belongs to the slider, unlike the upward ones above.
    pilot->drag({200, 150}, {260, 155}, 1);
    EXPECT_THAT(changes, ElementsAre("switch", "slider"));
}

} // namespace
} // namespace platform::test
