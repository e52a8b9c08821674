/*
 * Plays sequences of sheet frames. A ticker feeds time to advance, which works out the frame from
 * the total in `elapsed_` rather than stepping from the last one, so a long delay skips frames
 * instead of slowing the animation. Frames count from 1 within the sequence, and show translates
 * them to frames of the sheet.
 */
#include "platform/display/sprite.hpp"

#include "platform/time/clock.hpp"

#include <cmath>

namespace platform {

SpriteObject::SpriteObject(ImageSheetRef sheet, const Json& sequenceData) : sheet_(std::move(sheet)) {
    sequences_.clear();
    for (const Json& data : json::elements(sequenceData))
        sequences_.push_back(readSequence(data, sheet_->numFrames()));
    // Data without elements is read as a single sequence, so there is one to show in any case.
    if (sequences_.empty())
        sequences_.push_back(readSequence(sequenceData, sheet_->numFrames()));
    show(1);
}

SpriteObject::Sequence SpriteObject::readSequence(const Json& data, int sheetFrames) {
    Sequence sequence{.name = json::get(data, "name", ""),
                      .frames = json::list<int>(json::at(data, "frames")),
                      .loopCount = json::get(data, "loopCount", 0),
                      .bounces = json::get(data, "loopDirection", "") == "bounce"};
    if (sequence.frames.empty()) {
        const int start = std::clamp(json::get(data, "start", 1), 1, sheetFrames);
        // With 10 frames in the sheet, a start of 8 and a count of 5 give 8, 9 and 10.
        const int count = std::clamp(json::get(data, "count", sheetFrames), 1, sheetFrames - start + 1);
        for (int i = 0; i < count; ++i)
            sequence.frames.push_back(start + i);
    }
    if (const double time = json::get(data, "time", 0.0); time >= 1)
        sequence.frameDuration = time / static_cast<double>(sequence.frames.size());
    return sequence;
}

void SpriteObject::play() {
    // A second ticker would add the time twice.
    if (!isPlaying())
        ticker_ = own(Clock::get().addTicker([this](double delta) { return advance(delta); }));
}

void SpriteObject::setSequence(std::string_view name) {
    if (const auto found = std::ranges::find(sequences_, name, &Sequence::name); found != sequences_.end())
        sequence_ = found - sequences_.begin();
    // An unknown name keeps the current sequence, but it too is stopped and rewound.
    pause();
    setFrame(1);
}

void SpriteObject::setFrame(int frame) {
    show(std::clamp(frame, 1, numFrames()));
    // Playing goes on from this frame: at 100 a frame, frame 3 starts at 200.
    elapsed_ = (frame_ - 1) * current().frameDuration;
}

bool SpriteObject::advance(double delta) {
    const Sequence& sequence = current();
    elapsed_ += delta;
    const double steps = std::floor(elapsed_ / sequence.frameDuration + frameRounding);
    // A bounce shows its end frames once a loop: 4 frames take 6 steps, 1 2 3 4 3 2. Step 4 gives
    // 1 + (6 - 4), frame 3. A single frame still needs a length of 1 for fmod.
    const int loopLength = sequence.bounces ? std::max(1, 2 * numFrames() - 2) : numFrames();
    if (sequence.loopCount > 0 && steps >= 1.0 * loopLength * sequence.loopCount) {
        // A bounce ends where it began, other sequences on their last frame. A loopCount of 0
        // never gets here.
        show(sequence.bounces ? 1 : numFrames());
        elapsed_ = 0;
        return false;
    }
    const int step = static_cast<int>(std::fmod(steps, loopLength));
    show(1 + (step < numFrames() ? step : loopLength - step));
    return true;
}

void SpriteObject::show(int frame) {
    if (!sheet_)
        return;
    const int sheetFrame = current().frames[frame - 1];
    frame_ = frame;
    setSheetFrame(*sheet_, sheetFrame);
    // A size that the sprite was given holds for as long as its frames are alike.
    if (const Size size = sheet_->frameSize(sheetFrame); std::exchange(frameSize_, size) != size)
        setSize(size);
}

SpriteHandle display::newSprite(const ImageSheetRef& sheet, const Json& sequenceData) {
    return sheet ? make<SpriteObject>(sheet, sequenceData) : nullptr;
}

} // namespace platform
