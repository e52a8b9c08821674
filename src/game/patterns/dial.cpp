/*
 * Maps positions counted from 1 to the angles of a list, with set keeping the position, its flag
 * and the picture in step; nearest turns a finger's bearing into such a position.
 */
#include "game/patterns/dial.hpp"

namespace game {

Dial::Dial(Element& element, Setup setup) : element_(&element), setup_(std::move(setup)) {
    position_ = wholeNumberIn(Scene_GetFlag(setup_.flag, setup_.alias), 1, positions()).value_or(setup_.initial);
    turnPicture();
}

// Four steps from 45 give 45, 135, 225 and 315; the angles are not wrapped at 360.
std::vector<double> Dial::evenSteps(int count, double first) {
    std::vector<double> rotations;
    for (int step = 0; step < count; ++step)
        rotations.push_back(first + 360.0 * step / count);
    return rotations;
}

int Dial::nearest(double degrees) const {
    // A finger on the very centre has no bearing.
    if (std::isnan(degrees))
        return position_;
    return Utils::findNearestValue(degrees, setup_.rotations).value_or(position_);
}

double Dial::bearingOf(const TouchEvent& touch) const {
    const Visual& visual = element_->getVisual();
    return Utils::getAngleBetween(visual->parent()->localToContent(visual->position()), touch.position());
}

void Dial::set(int position) {
    position_ = position;
    Scene_SetFlag(setup_.flag, position_, setup_.alias);
    turnPicture();
}

bool Dial::turnTo(int position) {
    if (position == position_)
        return false;
    Audio_PlaySound(setup_.click);
    set(position);
    return true;
}

void Dial::turnPicture() const {
    // A default Dial has no angles, and an initial position may lie outside the list; the picture
    // then keeps its rotation.
    if (position_ >= 1 && position_ <= positions())
        element_->getVisual()->rotation = setup_.rotations[position_ - 1];
}

} // namespace game
