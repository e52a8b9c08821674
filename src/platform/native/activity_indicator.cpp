/*
 * Puts a turning wheel of spokes over a scrim on a layer of `NativeViews`, and clears it again.
 * The layer's children are the only record of whether it shows, so showing it twice adds nothing.
 */
#include "platform/native/activity_indicator.hpp"

#include "platform/native/native_views.hpp"
#include "platform/widgets/theme.hpp"

namespace platform::native {
namespace {

// Each step turns the wheel by 30 degrees, which puts every spoke where its neighbour was.
constexpr int spokes = 12;
constexpr double stepTime = 80;

void addSpinner(GroupObject& group) {
    theme::addPlate(group, {56, 56}, 10, theme::panel, theme::line);
    const auto wheel = group.add<GroupObject>();
    for (int i = 1; i <= spokes; ++i) {
        // The square makes the tail fade quickly: spoke 6 gets an alpha of 0.12 + 0.88 * 0.25 =
        // 0.34, spoke 12 gets 1.
        const double share = static_cast<double>(i) / spokes;
        const auto spoke = theme::addPlate(*wheel, {2.4, 7}, 1.2, theme::accent.withAlpha(0.12 + 0.88 * share * share));
        spoke->rotation = 360 * share;
        spoke->setPosition(Transform::placement({}, spoke->rotation, 1, 1).apply(Point{0, -11.5}));
    }
    // In steps, so that most frames need no drawing.
    wheel->own(timer::performWithDelay(
        stepTime, [wheel] { wheel->rotation += 360.0 / spokes; }, timer::forever));
}

} // namespace

void setActivityIndicator(bool shown) {
    const GroupHandle& layer = NativeViews::get().activityIndicator;
    if (!shown) {
        layer->removeChildren();
    } else if (layer->children().empty()) {
        const auto view = layer->add<GroupObject>();
        theme::addScrim(*view);
        const auto spinner = view->add<GroupObject>();
        spinner->setPosition(display::contentCentre());
        addSpinner(*spinner);
    }
}

} // namespace platform::native
