/*
 * Runs the radiation box: a view of the whole box, and three panels of two dials each, worked by
 * levers or by buttons. All dials are built by makeDial from a PanelNames and the scene's data.
 * After a touch, holdsAnswer compares both positions with the required ones and check stores the
 * result as a flag on stairsRadBox. Those flags are what joins the separate panels: when all three
 * are set, a closed door lock opens.
 */
#include "game/rooms/stairs/rad_box.hpp"

#include "game/patterns/locks.hpp"
#include "game/patterns/touches.hpp"

namespace game {
namespace {

// Values are found by member name where the control has a key and by index where it has none:
// control 1 of o2 reads "blue", control 1 of co2 reads values[1]. A missing value counts as 1, the
// lowest position.
int valueFor(const PanelNames& panel, int control, const Value& values) {
    const char* key = panel.controls[control].key;
    return (key ? values[key] : values[control]).valueOr(1);
}

Dial makeDial(Element& element, const PanelNames& panel, int control, const Value& data) {
    return {element,
            {.rotations = data["rotations"].list<double>(),
             .flag = panel.controls[control].flag,
             .alias = panel.alias,
             .initial = valueFor(panel, control, data["initialValues"])}};
}

} // namespace

void RadBox::onActivate() {
    for (const PanelNames& panel : {panels::co2, panels::o2, panels::rad}) {
        for (const int control : {0, 1})
            makeDial(element(panel.controls[control].miniature), panel, control, data(panel.name));
    }
}

void Panel::onActivate() {
    for (const int control : {0, 1}) {
        dials[control] = makeDial(element(names_.controls[control].element), names_, control, scene.getData());
        dials[control].set(dials[control].position());
    }
}

bool Panel::holdsAnswer(const Dial& first, const Dial& second) const {
    const Value required = data("requiredValues");
    return first.position() == valueFor(names_, 0, required) && second.position() == valueFor(names_, 1, required);
}

void Panel::check(bool isRight) const {
    constexpr std::string_view box = "stairsRadBox";
    // Written for wrong answers too, so a panel moved off its answer no longer counts and all
    // three must be right at the same time. radBoxCompleted is set before the reward and ends
    // later calls early, so the box opens one lock at most.
    setFlag(std::string(names_.name) + "Correct", isRight, box);
    if (!flag("co2Correct", box) || !flag("o2Correct", box) || !flag("radCorrect", box) || flag("radBoxCompleted", box))
        return;
    setFlag("radBoxCompleted", true, box);
    if (isAnyLockClosed()) {
        for (const char* item : {"smallWeight", "largeWeight", "pressureGauge"})
            Inventory_RemoveItem(item);
        unlockNextDoorLock("stairsBottom");
    }
}

void LeverPanel::onActivate() {
    for (const int lever : {0, 1}) {
        const PanelNames::Control& control = names().controls[lever];
        const Visual& picture = element(control.element).getVisual();
        // Read before makeDial, so that the blocked case below can put the picture back as it was
        // laid out.
        const double laidOut = picture->rotation;
        dials[lever] = makeDial(element(control.element), names(), lever, scene.getData());
        // Only data that starts both levers together can bring this about.
        const int otherFlag = lever == 0 ? 1 : 0;
        // The other lever is read from its flag, because dials[1] has not been built yet when
        // lever 0 is set up.
        if (wholeNumberIn(flag(names().controls[otherFlag].flag), 1, dials[lever].positions()) ==
            dials[lever].position()) {
            picture->rotation = laidOut;
            blocked_[lever] = Blocked::Lower;
            dials[lever].element().shake();
        } else {
            dials[lever].set(dials[lever].position());
        }
    }
}

void LeverPanel::onElementTouch(Element& touched, const TouchEvent& touch) {
    for (const int lever : {0, 1}) {
        if (&dials[lever].element() != &touched)
            continue;
        const Grip now = grip(touched, touch);
        if (now == Grip::Moved) {
            drag(lever, touch);
        } else if (now == Grip::Released) {
            blocked_ = {};
            dials[lever].set(dials[lever].position());
            // The answer is tested on release, so sweeping across it during a drag counts for
            // nothing. With 2 and 5 required, levers at 5 and 2 pass on the second comparison.
            check(holdsAnswer(dials[0], dials[1]) || holdsAnswer(dials[1], dials[0]));
        }
    }
}

void LeverPanel::drag(int index, const TouchEvent& touch) {
    Dial& lever = dials[index];
    const Visual& visual = lever.element().getVisual();
    const Point pivot = visual->parent()->localToContent(visual->position());
    const std::vector<double>& rotations = lever.rotations();
    const double angle = Utils::getAngleBetween(touch.position(), pivot);
    // front() and back() must not be called on an empty list, and clamp would not turn an angle
    // that is not a number into a usable one.
    if (std::isnan(angle) || rotations.empty())
        return;
    const double held = std::clamp(angle, rotations.front(), rotations.back());
    const int wanted = lever.nearest(held);
    const int other = otherThan(lever).position();
    if (wanted == other) {
        blocked_[index] = lever.position() < other ? Blocked::Higher : Blocked::Lower;
        lever.element().shake();
        return;
    }
    if ((blocked_[index] == Blocked::Higher && wanted < other) || (blocked_[index] == Blocked::Lower && wanted > other))
        return;
    lever.turnTo(wanted);
}

void ButtonPanel::onElementTouch(Element& touched, const TouchEvent& touch) {
    if (!touched.is("button") || !clickInvisibleButton(touched, touch))
        return;
    const bool isSecond = touched.field("colour") == "Blue" || touched.field("index") == 2;
    rotateDial(dials[isSecond ? 1 : 0], touched.field("direction") == names().lowering);
    check(holdsAnswer(dials[0], dials[1]));
}

void ButtonPanel::rotateDial(Dial& dial, bool lowers) {
    const int wanted = std::clamp(dial.position() + (lowers ? -1 : 1), 1, dial.positions());
    if (wanted == dial.position()) {
        Audio_PlaySound("computerNo");
        dial.element().shake();
    }
    Audio_PlaySound("safeClick");
    // Steps are one position long, so refusing the other needle's place also keeps needles that
    // start apart from passing each other: with one at 4, the other stops at 3 on its way up.
    if (wanted != otherThan(dial).position())
        return dial.set(wanted);
    Audio_PlaySound("computerNo");
    dial.element().shake();
}

} // namespace game
