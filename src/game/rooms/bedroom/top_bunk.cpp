/*
 * Runs the top bunk and the box locked by letter rings. A ring's rotation is turned into the
 * number of the nearest letter, which is stored in a flag of that ring; the test of the answer
 * reads these flags and not the rotations. Dragging and tapping share this path: store the letter,
 * light it, then fade it and test. The flag boxUnlocked decides which box the bunk leads to.
 */
#include "game/rooms/bedroom/top_bunk.hpp"

#include "game/patterns/touches.hpp"
#include "quimble/systems/maths.hpp"

namespace game {
namespace {

constexpr const char* lockedBox = "bedroomTopBunkLetterPuzzle";
constexpr const char* openBox = "bedroomTopBunkLetterPuzzleOpen";

int numberOf(const Element& ring) {
    return ring.field("index").valueOr(0);
}

std::string letterFlag(int ring) {
    return numbered("ring", ring, "RotationIndex");
}

/// Clockwise from straight up, above -90 and up to 270.
double rotationTowards(const Element& ring, Point target) {
    // Finger and letters go through the same formula, so their angles share one range and can be
    // compared.
    return quimble::Maths::angleBetweenVectors(ring.getPosition(), target) + 180;
}

} // namespace

void TopBunk::onActivate() {
    showIf("boxOpen", flag("boxUnlocked", lockedBox));
    if (cameFrom({openBox}))
        Audio_PlaySound("woodenBoxOpen");
}

void TopBunk::onElementPress(Element& pressed) {
    if (pressed.is("letterPuzzle"))
        Game_ChangeScene(flag("boxUnlocked", lockedBox) ? openBox : lockedBox);
}

void LetterRings::onActivate() {
    for (Element* ring : elements("ring")) {
        const auto rotations = rotationsOf(*ring);
        const int letters = static_cast<int>(rotations.size());
        // A stored letter is kept if it lies from 1 to the number of letters; otherwise, as on a
        // first visit, one is drawn at random and stored.
        const auto stored = wholeNumberIn(flag(letterFlag(numberOf(*ring))), 1, letters);
        const int letter = stored ? *stored : rng::integer(1, letters);
        store(*ring, letter);
        // Letters count from 1 and the vector from 0, so letter 3 has rotations[2].
        ring->getVisual()->rotation = rotations[letter - 1];
    }
    darkenLetters();
    // Until then takesInput() turns down touches and taps alike.
    after(50, [this] { ready_ = true; });
}

bool LetterRings::takesInput(const Element& element) const {
    return ready_ && element.is("ring");
}

void LetterRings::onElementTouch(Element& touched, const TouchEvent& touch) {
    if (!takesInput(touched))
        return;
    const Grip now = grip(touched, touch);
    if (now == Grip::Moved) {
        drag(touched, touch.position());
    } else if (now == Grip::Released) {
        fadeLetters();
        testAnswer();
    }
}

void LetterRings::drag(Element& ring, Point finger) {
    // The finger is brought into the coordinates of the ring's parent, in which ring and letters
    // have their positions.
    ring.getVisual()->rotation = rotationTowards(ring, ring.getVisual()->parent()->contentToLocal(finger));
    const int letter = nearestLetter(ring);
    // The letter with the ring's own number is passed over in the dark: ring 2, dragged from
    // letter 1 to letter 2, keeps 1 in its flag.
    if (letter == numberOf(ring)) {
        darkenLetters();
        return;
    }
    // One click for each change of letter, not for each move of the finger.
    if (letter != highlighted_) {
        Audio_PlaySound("safeClick");
        store(ring, letter);
    }
    light(letter);
}

void LetterRings::onElementTap(Element& tapped, const TapEvent&) {
    if (!takesInput(tapped))
        return;
    const auto rotations = rotationsOf(tapped);
    // Steps to the next letter and wraps round: of five letters, 4 gives 4 % 5 + 1 = 5, and 5
    // gives 0 + 1 = 1.
    const int letter = nearestLetter(tapped) % static_cast<int>(rotations.size()) + 1;
    tapped.getVisual()->rotation = rotations[letter - 1];
    Audio_PlaySound("safeClick");
    store(tapped, letter);
    if (letter == numberOf(tapped))
        return;
    light(letter);
    fadeLetters();
    testAnswer();
}

std::vector<double> LetterRings::rotationsOf(const Element& ring) const {
    std::vector<double> rotations;
    // Keeps the order of the letters, on which the numbers in the flags depend.
    for (const Element* letter : elements("letter"))
        rotations.push_back(rotationTowards(ring, letter->getPosition()));
    return rotations;
}

int LetterRings::nearestLetter(const Element& ring) const {
    return Utils::findNearestValue(ring.getVisual()->rotation, rotationsOf(ring)).value_or(1);
}

void LetterRings::store(const Element& ring, int letter) const {
    setFlag(letterFlag(numberOf(ring)), letter);
}

void LetterRings::light(int letter) {
    highlighted_ = letter;
    darkenLetters();
    showTouchable(nth(elements("letter"), letter), true);
}

void LetterRings::darkenLetters() const {
    for (Element* letter : elements("letter")) {
        // A fade that went on would put out the letter that is lit next.
        transition::cancel(letter->getVisual());
        showTouchable(*letter, false);
    }
}

void LetterRings::fadeLetters() {
    if (highlighted_) {
        animate(nth(elements("letter"), *highlighted_).getVisual(),
                {.time = data("fadeTime").valueOr(0.0), .alpha = invisibleAlpha});
    }
    // Forgotten, so that the next drag clicks and stores again even at the same letter.
    highlighted_.reset();
}

void LetterRings::testAnswer() const {
    const Value word = data("requiredSequence");
    const ElementList letters = elements("letter");
    // Ring 1 is checked against the first entry of the word, and the first mismatch ends the test.
    for (int ring = 1; ring <= std::ssize(word.json()); ++ring) {
        if (nth(letters, flag(letterFlag(ring)).valueOr(0)).field("value") != word[ring - 1])
            return;
    }
    // Set ahead of the delayed sounds and the change of scene, so the box counts as open at once.
    setFlag("boxUnlocked");
    playAfter(250, "globeUnlock");
    playAfter(750, "globeOpen");
    leaveAfter(750, openBox);
}

} // namespace game
