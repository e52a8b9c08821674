/*
 * Runs two kinds of picture animation on one-shot timers, where each step shows a frame and
 * schedules the next. Animation swaps a single picture for a newly loaded one, while FrameAnim
 * creates pictures on first use and then only switches their visibility.
 */
#include "adventure/elements/animations.hpp"

#include "adventure/elements/look.hpp"
#include "adventure/utils.hpp"
#include "platform/display/image.hpp"

#include <fmt/format.h>

namespace adventure {
namespace {

// Frames count from 1 and wrap: with a frameCount of 3 the order is 1, 2, 3, 1. Without a
// frameCount it stays at 1.
int frameAfter(int frame, const Json& look) {
    return frame >= json::get(look, "frameCount", 1) ? 1 : frame + 1;
}

} // namespace

Animation::Animation(const ElementSource& source) : Element(Type::Animation, source), size_(sizeOf(look())) {
    postInit(display::newGroup());
    loadFrame(1);
}

void Animation::loadFrame(int frame) {
    const auto group = getVisual().as<GroupObject>();
    if (!group)
        return;
    picture_->removeSelf();
    // Without this, a call from outside would leave the earlier timer running beside the new one.
    timer_.cancel();
    const FilePath file{
        fmt::format("{}{}{}.{}", folder(), json::get(look(), "name", ""), frame, json::get(look(), "extension", ""))};
    // With no configured size, the first frame measured sets the size of all later ones.
    if (!size_)
        size_ = display::imageContentSize(file);
    picture_ = display::newImageRect(file, size_.value_or(Size{}));
    group->insert(picture_);
    // The timer reads next_ when it fires, so a setFrame call made in between redirects the
    // animation.
    next_ = frameAfter(frame, look());
    timer_ = group->own(timer::performWithDelay(json::get(look(), "frameTime", 0.0), [this] { loadFrame(next_); }));
}

FrameAnim::FrameAnim(const ElementSource& source)
    : Element(Type::FrameAnim, source), frameTime_(json::get(look(), "frameTime", 0.0)) {
    postInit(display::newGroup());
    start();
}

// Serves as both entry point and timer step. It advances before it shows, so four frames run 2, 3,
// 4, 1, and a call after stop goes on with the following frame.
void FrameAnim::start() {
    const auto group = getVisual().as<GroupObject>();
    if (!group)
        return;
    timer_.cancel();
    pictures_[current_]->isVisible = false;
    current_ = frameAfter(current_, look());
    Visual& picture = pictures_[current_];
    if (!picture) {
        const std::string base = json::get(look(), "baseFrame", "");
        const FilePath file{fmt::format("{}{}{}.{}", folder(), Utils::getFileFromFilename(base), current_,
                                        Utils::getExtensionFromFilename(base).value_or(""))};
        picture = display::newImageRect(file, sizeOf(look()).value_or(Size{}));
        group->insert(picture);
    }
    picture->isVisible = true;
    timer_ = group->own(timer::performWithDelay(frameTime_, [this] { start(); }));
}

void FrameAnim::pause() {
    paused_ = true;
    timer_.pause();
}

void FrameAnim::resume() {
    paused_ = false;
    timer_.resume();
}

} // namespace adventure
