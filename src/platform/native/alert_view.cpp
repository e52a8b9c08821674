/*
 * Builds the card of an alert and turns touches, the pointer and keys into an answer for
 * `onAnswer_`. The constructor makes the buttons first, because their height decides how much room
 * the texts may take; the height of both then fixes the card, and its face goes in last, behind
 * them. `select` moves one ring from button to button, and `pressKey` presses the button that it
 * marks. The view does not remove itself: `AlertQueue` does so once it has the answer.
 */
#include "platform/native/alert_view.hpp"

#include "platform/time/transition.hpp"
#include "platform/widgets/theme.hpp"

namespace platform {
namespace {

constexpr double cardWidth = 280;
constexpr double cardRadius = 6;
constexpr double screenMargin = 16;
constexpr double padding = 18;
constexpr double gap = 8;
constexpr double titleSize = 17;
constexpr double messageSize = 10.5;
constexpr double buttonTextSize = 10.5;
constexpr double buttonHeight = 26;
constexpr double keyScrollStep = 30;

void addCardFace(GroupObject& card, Size size) {
    const auto face = card.add<GroupObject>();
    // Six faint plates, each 2 units further out than the last, overlap into a soft shadow: about
    // 0.31 of black at the card's edge, where all six lie, and 0.06 at the rim.
    for (double spread = 2; spread <= 12; spread += 2) {
        const Size shadow{size.width + 2 * spread, size.height + 2 * spread};
        theme::addPlate(*face, shadow, cardRadius + spread, colours::black.withAlpha(0.06))->y = 3;
    }
    theme::addPlate(*face, size, cardRadius, Gradient{theme::rgb(0x213033), theme::panel}, theme::line);
    // The accent starts one padding in from the left edge. On a card 280 wide its centre is at 18
    // + 16 - 140 = -106, so it spans -122 to -90.
    theme::addPlate(*face, {32, 2.5}, 1.25, theme::accent)
        ->setPosition({padding + 16 - size.width / 2, -size.height / 2});
    face->toBack();
}

bool isOneOf(const std::string& name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

AlertView::AlertView(const Alert& alert, AlertListener onAnswer) : onAnswer_(std::move(onAnswer)) {
    theme::addScrim(*this);
    const auto card = add<GroupObject>();
    const double innerWidth = cardWidth - 2 * padding;
    const GroupHandle buttons = makeButtons(alert.buttons, innerWidth);
    // One row of buttons gives 36 + 16 + 26 = 78, so content 320 high leaves the texts 320 - 32 -
    // 78 = 210. On a very low screen the room stops at zero.
    const double frame = 2 * padding + 2 * gap + buttons->height();
    addTexts(*card, alert, {innerWidth, std::max(display::contentSize().height - 2 * screenMargin - frame, 0.0)});

    const double cardHeight = frame + texts_->height();
    // Measured from the card's centre. Texts 60 high over one row make a card of 138: the texts
    // sit at 18 - 39 = -21, spanning -51 to 9, and the buttons start at 69 - 18 - 26 = 25, two
    // gaps below.
    texts_->y = padding + (texts_->height() - cardHeight) / 2;
    buttons->y = cardHeight / 2 - padding - buttons->height();
    // `makeButtons` put the group straight into the view to measure it; this moves it into the
    // card.
    card->insert(buttons);
    addCardFace(*card, {cardWidth, cardHeight});
    // The buttons are all of one size, so a ring made for the first fits the others.
    ring_ = theme::addPlate(*buttons, buttons_.front()->localBounds().size(), theme::cornerRadius,
                            theme::accent.withAlpha(0.12), theme::accent);
    ring_->isVisible = false;
    if (buttons_.size() == 1)
        select(1);

    card->setPosition(display::contentCentre());
    transition::from(card, {.time = theme::motionTime, .y = card->y + 5, .alpha = 0.2, .easing = easing::outQuad});
    own(runtime::signal<MouseEvent>().add([this](const MouseEvent& mouse) {
        for (int i = 0; i < std::ssize(buttons_); ++i) {
            if (buttons_[i]->contentBounds().contains({mouse.x, mouse.y}))
                select(i + 1);
        }
    }));
}

// Side by side when the labels fit, else one below the other. The group's origin is the middle of its top.
GroupHandle AlertView::makeButtons(const std::vector<std::string>& labels, double width) {
    const auto count = static_cast<double>(labels.size());
    // Two buttons in a width of 244 get 118 each, so they share a row while the widest label is at
    // most 102. Their centres are then at -63 and 63.
    const double share = (width - gap * (count - 1)) / count;
    const Font font(theme::labelFont, buttonTextSize);
    // There must be at least one label, as an empty range has no maximum. `AlertQueue::add` puts
    // in "OK" when there is none.
    const double widest =
        std::ranges::max(labels | std::views::transform([&](auto& text) { return font.width(text); }));
    const bool isRow = widest + 2 * gap <= share;

    auto group = add<GroupObject>();
    for (int i = 0; i < count; ++i) {
        const auto answer = [this, i](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::Ended)
                onAnswer_({.index = i + 1});
        };
        // A label too wide even for a full-width button shrinks the text of all of them alike: 456
        // where 228 is free halves it. In a row the factor is always 1. The lower limit on
        // `widest` keeps empty labels from dividing by zero.
        const auto button = group->add<ButtonObject>(
            ButtonOptions{.width = isRow ? share : width,
                          .height = buttonHeight,
                          .label = labels[i],
                          .fontSize = buttonTextSize * std::min(1.0, (width - 2 * gap) / std::max(widest, 1.0)),
                          .onEvent = answer});
        button->x = isRow ? (share - width) / 2 + i * (share + gap) : 0;
        button->y = buttonHeight / 2 + (isRow ? 0 : i * (buttonHeight + gap * 0.75));
        buttons_.push_back(button);
    }
    return group;
}

// What is too long for the screen scrolls.
void AlertView::addTexts(GroupObject& card, const Alert& alert, Size room) {
    const auto column = card.add<GroupObject>();
    // Zero also means that nothing has been placed, so a message without a title starts at the top
    // with no gap above it.
    double bottom = 0;
    const auto addParagraph = [&](const std::string& text, const char* font, double size, Colour colour) {
        if (text.empty())
            return;
        const auto paragraph =
            theme::addText(*column, {.text = text, .width = room.width, .font = font, .fontSize = size}, colour);
        const double top = bottom > 0 ? bottom + gap : 0;
        paragraph->setPosition({cardWidth / 2, top + paragraph->height() / 2});
        bottom = top + paragraph->height();
    };
    addParagraph(alert.title, theme::titleFont, titleSize, theme::cream);
    addParagraph(alert.message, theme::textFont, messageSize, theme::cream.withAlpha(0.8));

    // The view is as high as the room allows while its content keeps the full height; the
    // difference is what can be scrolled.
    texts_ = card.add<ScrollView>(Size{cardWidth, std::min(bottom, room.height)});
    texts_->content()->insert(column);
    texts_->setContentHeight(bottom);
}

void AlertView::select(int button) {
    selected_ = button;
    ring_->isVisible = true;
    // As part of the button, the ring passes its touches on to it.
    buttons_[button - 1]->insert(ring_);
}

void AlertView::pressKey(const KeyEvent& key) {
    const std::string& name = key.keyName;
    const auto count = static_cast<int>(buttons_.size());
    // Up and down scroll when the texts can, and otherwise fall through to moving the selection.
    // This is why their test comes before the arrows' below.
    const bool scrolls = isOneOf(name, {"up", "down"}) && ScrollView::around(*texts_->content());
    // With a single button, leaving counts as pressing it. The queue drops this view on an answer,
    // so no branch touches a member after calling `onAnswer_`.
    if (isOneOf(name, {"escape", "back", "buttonB"}))
        onAnswer_(count == 1 ? AlertEvent{.index = 1} : AlertEvent{.action = AlertEvent::Action::Cancelled});
    else if (isOneOf(name, {"enter", "space", "buttonA"}))
        selected_ > 0 ? onAnswer_({.index = selected_}) : select(1);
    else if (scrolls)
        texts_->scrollTo(texts_->scrollPosition() + (name == "up" ? -keyScrollStep : keyScrollStep));
    else if (name == "tab")
        select(key.isShiftDown ? (selected_ > 1 ? selected_ - 1 : count) : selected_ % count + 1);
    else if (isOneOf(name, {"left", "up"}))
        select(std::max(selected_ - 1, 1));
    else if (isOneOf(name, {"right", "down"}))
        select(std::min(selected_ + 1, count));
}

} // namespace platform
