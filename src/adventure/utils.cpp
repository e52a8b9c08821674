/*
 * Conversions, geometry, file access and filter handling, largely thin layers over the platform's
 * functions. Filters take one path: the global filter is looked up as a named one, and the named
 * one goes on as a record to the function that sets the effect. The two bearings also build on
 * each other, the one from straight up being the one from straight down turned by half a circle.
 * The colour sampler does its work after the call has returned, from a timer.
 */
#include "adventure/utils.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "adventure/scene_hold.hpp"
#include "platform/base/maths.hpp"
#include "platform/display/capture.hpp"
#include "platform/input/input.hpp"

namespace adventure::Utils {
namespace {

constexpr double kilometersPerMile = 1.609344;

// Rounds the ends inwards so that the result stays inside the range: 1.2 to 4.8 draws from 2 to 4.
// The range must hold a whole number, since 1.2 to 1.8 would give the ends 2 and 1.
double randomWholeNumber(double low, double high) {
    return rng::integer(static_cast<int>(std::ceil(low)), static_cast<int>(std::floor(high)));
}

} // namespace

Json readInJson(const std::string& path, BaseDir base) {
    return files::readJson({path, base}).value_or(Json());
}

// A directory of that name does not count, which also keeps removeFile from removing one.
bool fileExists(const std::string& name, BaseDir base) {
    return files::exists({name, base}) && !files::isDirectory({name, base});
}

OptionalText readFile(const std::string& name, BaseDir base) {
    return files::read({name, base});
}

void writeFile(const std::string& name, std::string_view text, BaseDir base) {
    files::write({name, base}, text);
}

void removeFile(const std::string& name, BaseDir base) {
    if (fileExists(name, base))
        files::remove({name, base});
}

std::optional<int> findNearestValue(double number, std::span<const double> values) {
    if (values.empty())
        return std::nullopt;
    // For 5 among 2, 4 and 6 the distances are 3, 1 and 1; the first smallest is at offset 1, so
    // the answer is 2.
    const auto nearest = std::ranges::min_element(values, {}, [&](double value) { return std::abs(value - number); });
    return static_cast<int>(nearest - values.begin()) + 1;
}

double round(double value, int places) {
    return maths::round(value, places);
}

bool isNan(double value) {
    return std::isnan(value);
}

// A number with a fraction is not even: 2.5 leaves 0.5. Negative even numbers leave a zero as
// well.
bool isNumberEven(double number) {
    return std::fmod(number, 2) == 0;
}

double normaliseValue(double value, double minimum, double maximum, std::optional<int> places) {
    const double share = maths::mapRange(value, minimum, maximum);
    return places ? round(share, *places) : share;
}

double normaliseAcrossRanges(double value, double fromMin, double fromMax, double toMin, double toMax) {
    return maths::mapRange(value, fromMin, fromMax, toMin, toMax);
}

double milesToKilometers(double miles) {
    return miles * kilometersPerMile;
}

double kilometersToMiles(double kilometers) {
    return kilometers / kilometersPerMile;
}

double fahrenheitToCelcius(double degrees) {
    // Multiplying first keeps round values exact: 212 gives 180 * 5 / 9 = 100.
    return (degrees - 32) * 5 / 9;
}

double celciusToFahrenheit(double degrees) {
    return degrees * 9 / 5 + 32;
}

double getDistanceBetween(Point a, Point b) {
    return distance(a, b);
}

double getDistanceBetweenSquared(Point a, Point b) {
    return maths::distanceSquared(a, b);
}

bool pointInRectangle(const Bounds& bounds, Point point) {
    return bounds.contains(point);
}

bool pointInCircle(Point centre, double radius, Point point) {
    return maths::isInCircle(point, centre, radius);
}

Point getRandomPointInRectangle(const Bounds& bounds) {
    return {randomWholeNumber(bounds.xMin, bounds.xMax), randomWholeNumber(bounds.yMin, bounds.yMax)};
}

Point constrainPosition(Point point, const Bounds& bounds) {
    return maths::clampInto(point, bounds);
}

Point rotateAroundPoint(Point point, Point centre, double degrees) {
    // The offset from the centre is turned at scale 1 and then set down at the centre again, so
    // the distance to the centre does not change.
    return Transform::placement(centre, degrees, 1, 1).apply(point - centre);
}

double getAngleBetween(Point a, Point b, bool inRadians) {
    if (a == b)
        return std::numeric_limits<double>::quiet_NaN();
    // Straight down arrives here as 360, and (360 + 180) modulo 360 is 180; straight up arrives as
    // 180 and becomes 0.
    const double degrees = std::fmod(getAngleBetweenEx(a, b) + 180, 360);
    return inRadians ? toRadians(degrees) : degrees;
}

double getAngleBetweenEx(Point a, Point b) {
    const double degrees = maths::angleFromDown(a, b);
    // Zero becomes 360 and -90 becomes 270, which keeps the result above 0.
    return degrees > 0 ? degrees : degrees + 360;
}

Visual scaleImageToFit(const Visual& object, std::optional<Size> size) {
    const Size screen = display::contentSize();
    const double scale = display::contentScale();
    const Size wanted = size.value_or(Size{screen.width * scale, screen.height * scale});
    // An object without width or height keeps its scale, as the division would be by zero, but is
    // still centred. Each axis has its own factor: 100 by 50 stretched to 400 by 300 gets 4 and 6.
    if (const Size shown = object->contentBounds().size(); shown.width > 0 && shown.height > 0) {
        object->xScale = wanted.width / shown.width;
        object->yScale = wanted.height / shown.height;
    }
    object->setPosition(display::contentCentre());
    return object;
}

void applyFilterToObject(const Visual& object, const Json& filter) {
    const auto name = json::get<std::string>(filter, "name");
    // When one of these conditions fails, the object keeps the effect that it had.
    if (name && object.as<PaintedObject>() && System_ShadersSupported())
        object->effect = Effect{*name, json::at(filter, "params")};
}

void applyNamedFilter(const Visual& object, std::string_view name) {
    applyFilterToObject(object, json::at(Config_GetValue("game"), "filters", name));
}

void applyGlobalFilter(const Visual& object) {
    applyNamedFilter(object, "global");
}

void clearFilterFromObject(const Visual& object) {
    object->effect.reset();
}

bool dragObject(const Visual& object, const TouchEvent& touch) {
    input::drag(object, touch);
    return true;
}

void getPixelColour(Point point, std::function<void(Colour)> onSampled) {
    // One unit at one pixel per unit makes a picture of a single pixel, the one read at (0, 0).
    // Where nothing is drawn the answer is black.
    const CaptureOptions spot{
        .region = Bounds::around(point, {1, 1}), .pixelsPerUnit = 1, .background = colours::black};
    timer::performWithDelay(0, [spot, onSampled = holdingScenes(std::move(onSampled))] {
        if (onSampled)
            onSampled(display::render(display::stage(), spot).at(0, 0));
    });
}

} // namespace adventure::Utils
