/*
 * Draws particles without storing them. An emitter keeps a recipe, a clock of its own that stands
 * still during a pause, and a list of bursts in which births take place. On each draw it works out
 * from these which particle numbers may be alive, and the recipe computes every such particle
 * afresh from its number and age. Starting, stopping and pausing therefore change just the bursts
 * and the clock.
 */
#include "platform/display/emitter.hpp"

#include "platform/base/random.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/pictures.hpp"

#include <cmath>
#include <random>

namespace platform {
namespace {

constexpr double forever = std::numeric_limits<double>::infinity();
constexpr double mostAlive = 2000;

struct Range {
    double low = 0;
    double high = 0;
};

// A single number becomes a range with equal ends, so 5 gives 5 to 5. A list counts if it has
// exactly two members; otherwise the fallback is used.
Range readRange(const Json& params, std::string_view key, Range fallback = {}) {
    if (const auto number = json::get<double>(params, key))
        return {*number, *number};
    const auto ends = json::list<double>(json::at(params, key));
    return ends.size() == 2 ? Range{ends[0], ends[1]} : fallback;
}

// A single number serves for both coordinates: an area of 40 means 40 by 40.
Point readPoint(const Json& params, std::string_view key) {
    const Range pair = readRange(params, key);
    return {pair.low, pair.high};
}

std::vector<Colour> readColours(const Json& list) {
    std::vector<Colour> found;
    // A colour that can't be read becomes white rather than being dropped, so the others keep
    // their places in the particle's life.
    for (const Json& member : json::elements(list))
        found.push_back(Colour::fromJson(member).value_or(colours::white));
    const Colour unseen = colours::white.withAlpha(0);
    // The result is never empty, which colourAt relies on when it subtracts one from the size.
    return found.empty() ? std::vector{unseen, colours::white, colours::white, unseen} : found;
}

Bitmap softDot() {
    constexpr int side = 32;
    Bitmap dot(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measures from the pixel's centre to the middle of the dot, in half widths. The
            // corners lie further out than 1 and are cut to zero.
            const double light = std::max(0.0, 1 - std::hypot(2 * x + 1 - side, 2 * y + 1 - side) / side);
            dot.blend(x, y, colours::white.withAlpha(light * light * (3 - 2 * light)));
        }
    }
    return dot;
}

PictureRef readPicture(const Json& params) {
    const auto name = json::get<std::string>(params, "textureFileName");
    return name ? Pictures::get().open(Pictures::variantOf({*name}).file) : Picture::of(softDot());
}

} // namespace

/// A particle is a function of its number and its age, so an emitter costs nothing while it is not drawn.
struct EmitterObject::Recipe {
    // The interval is the larger of what the rate asks for and what keeps about 2000 particles
    // alive. With a life of 1000 ms, a rate of 10 gives 100 ms, while a rate of 5000 would give
    // 0.2 and is held at 0.5. The floor under the rate prevents a division by zero.
    explicit Recipe(const Json& params)
        : picture(readPicture(params)), lifetime(readRange(params, "lifetime", {1000, 1000})),
          longestLife(std::clamp(std::max(lifetime.low, lifetime.high), 1.0, 3.6e6)),
          interval(std::max(1000 / std::max(json::get(params, "rate", 10.0), 1e-6), longestLife / mostAlive)),
          duration(json::get(params, "duration", forever)), area(readPoint(params, "area")),
          gravity(readPoint(params, "gravity")), angle(readRange(params, "angle", {0, 360})),
          speed(readRange(params, "speed")), sway(readRange(params, "sway")), size(readRange(params, "size", {8, 8})),
          rotation(readRange(params, "rotation")), spin(readRange(params, "spin")),
          growth(json::get(params, "growth", 1.0)), colours(readColours(json::at(params, "colours"))),
          isAdditive(json::get(params, "additive", false)) {}

    Colour colourAt(double progress) const {
        // With four colours, a progress of 0.5 gives place 1.5, an even mix of the second and
        // third. Progress must stay within 0 and 1, or the indices leave the list.
        const double place = progress * static_cast<double>(colours.size() - 1);
        const Colour from = colours[static_cast<std::size_t>(place)];
        const Colour to = colours[static_cast<std::size_t>(std::ceil(place))];
        const double share = place - std::floor(place);
        return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
                std::lerp(from.blue, to.blue, share), std::lerp(from.alpha, to.alpha, share)};
    }

    void drawParticle(Canvas& canvas, std::int64_t number, double age) const {
        // Neighbouring seeds give alike numbers, so the particle's number is scrambled first.
        std::uint64_t scrambled = (static_cast<std::uint64_t>(number) + seed) * 0x9E3779B97F4A7C15;
        scrambled = (scrambled ^ scrambled >> 31) * 0xBF58476D1CE4E5B9;
        // The shift leaves 31 bits, which fit the generator's seed. Equal numbers give equal dice,
        // so a particle looks the same from frame to frame as long as the picks below keep their
        // order.
        std::minstd_rand dice(scrambled >> 33);
        const auto pick = [&](Range range) {
            return std::lerp(range.low, range.high, 1.0 * dice() / std::minstd_rand::max());
        };
        const double progress = age / pick(lifetime);
        // Particles with a shorter life than the longest end here: at age 600 a life of 400 gives
        // 1.5. A life of zero or less is turned away too.
        if (!(progress >= 0 && progress < 1))
            return;
        const double seconds = age / 1000;
        const auto wander = [&] {
            const double phase = pick({0, 2 * std::numbers::pi});
            return std::sin(phase + seconds * pick({0.6, 1.6}));
        };
        // Braces evaluate their members from left to right, so the order of the picks is fixed.
        const Point birthplace{pick({-area.x / 2, area.x / 2}), pick({-area.y / 2, area.y / 2})};
        const double heading = toRadians(pick(angle));
        Point place = birthplace + Point{std::cos(heading), std::sin(heading)} * (pick(speed) * seconds);
        // Half the acceleration times the time squared: a gravity of 100 has moved the particle
        // 200 units after two seconds.
        place = place + gravity * (seconds * seconds / 2);
        const double reach = pick(sway);
        place = place + Point{wander(), wander()} * reach;
        const double width = pick(size) * std::lerp(1.0, growth, progress);
        // Picked in a statement of its own, because the order of two picks within one sum would be
        // unspecified.
        const double turnAtBirth = pick(rotation);
        const Colour colour = colourAt(progress);
        canvas.quad({.box = Bounds::around({}, {width, width * picture->size.height / picture->size.width}),
                     .fill = {colour, colour},
                     .picture = picture,
                     .isAdditive = isAdditive},
                    Transform::placement(place, turnAtBirth + pick(spin) * seconds, 1, 1));
    }

    PictureRef picture;
    // Members are initialised in the order of declaration: lifetime has to stand before
    // longestLife, and that before interval.
    Range lifetime;
    double longestLife;
    double interval;
    double duration;
    Point area, gravity;
    Range angle, speed, sway, size, rotation, spin;
    double growth;
    std::vector<Colour> colours;
    bool isAdditive;
    std::uint64_t seed = rng::integer(0, std::numeric_limits<int>::max());
};

EmitterObject::EmitterObject(const Json& params) : recipe_(std::make_shared<Recipe>(params)), origin_(Clock::now()) {
    start();
    // Moves the first burst's beginning back by one longest life, so the first frame already shows
    // particles of different ages. Their numbers are negative.
    if (json::get(params, "prewarm", false))
        bursts_.back().from -= recipe_->longestLife;
}

void EmitterObject::start() {
    // Shifts the origin so that the emitter's time goes on from where it was frozen. Paused at 500
    // and started at clock time 4500, it gets the origin 4000.
    if (pausedAt_)
        origin_ = Clock::now() - *std::exchange(pausedAt_, std::nullopt);
    // While a burst is still open, a start does no more than resume.
    if (!recipe_ || isEmitting())
        return;
    // Drops bursts whose last particles must have died by now.
    std::erase_if(bursts_, [&](const Burst& burst) { return burst.to + recipe_->longestLife < now(); });
    bursts_.push_back({now(), recipe_->duration > 0 ? now() + recipe_->duration : forever});
}

void EmitterObject::stop() {
    // Frozen particles have to move again in order to die out.
    if (pausedAt_)
        start();
    // A burst that has already ended must keep its end; moving it to now would add particles that
    // were never born.
    if (isEmitting())
        bursts_.back().to = now();
}

void EmitterObject::pause() {
    // A second pause changes nothing, since the time is then the frozen one.
    pausedAt_ = now();
}

EmitterObject::State EmitterObject::state() const {
    return pausedAt_ ? State::Paused : isEmitting() ? State::Playing : State::Stopped;
}

double EmitterObject::now() const {
    return pausedAt_.value_or(Clock::now() - origin_);
}

void EmitterObject::draw(Canvas& canvas) const {
    if (!recipe_ || !recipe_->picture)
        return;
    const double time = now();
    for (const Burst& burst : bursts_) {
        // Births fall on multiples of the interval in the emitter's time, not counted from the
        // burst, so a particle keeps its number. At time 2350, with interval 100 and longest life
        // 1000, numbers 14 to 23 are drawn.
        const double first = std::ceil(std::max(burst.from, time - recipe_->longestLife) / recipe_->interval);
        for (double number = first; number * recipe_->interval < std::min(burst.to, time); ++number)
            recipe_->drawParticle(canvas, static_cast<std::int64_t>(number), time - number * recipe_->interval);
    }
}

EmitterHandle display::newEmitter(const Json& params) {
    return params.is_object() ? make<EmitterObject>(params) : nullptr;
}

} // namespace platform
