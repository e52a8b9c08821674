#pragma once

#include "adventure/prelude.hpp"
#include "platform/base/random.hpp"
#include "platform/display/display_object.hpp"

#include <span>

/// Small helpers without state. None of them fails: what cannot be done gives nothing or false.
namespace adventure::Utils {

/// Null for a missing or malformed file.
Json readInJson(const std::string& path, BaseDir base = BaseDir::Resources);
bool fileExists(const std::string& name, BaseDir base = BaseDir::Documents);
OptionalText readFile(const std::string& name, BaseDir base = BaseDir::Documents);
void writeFile(const std::string& name, std::string_view text, BaseDir base = BaseDir::Documents);
void removeFile(const std::string& name, BaseDir base = BaseDir::Documents);

/// In the separator "." matches any character and "%" takes the next one as it stands. Pieces beyond a `maximum`
/// above 0 are dropped.
std::vector<std::string> splitString(std::string_view text, std::string_view separator, int maximum = 0);
std::string trimString(std::string_view text);
/// Every word's.
std::string capitaliseFirstLetterOfString(std::string text);
std::string encodeUrl(std::string_view text);
bool isEmail(std::string_view text);
std::string getFilenameFromPath(std::string_view path);
/// The part before the first dot, without "@2x" and "@4x".
std::string getFileFromFilename(std::string_view fileName);
OptionalText getExtensionFromFilename(std::string_view fileName);
/// Gives the number for a text such as "contentWidth" or "random|1~6", also as a record's "x" or "y".
Json getNumberFromString(Json value);

template <class List, class T>
bool tableContains(const List& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T>
std::vector<T> reverseTable(const std::vector<T>& list) {
    return {list.rbegin(), list.rend()};
}

template <class T>
std::vector<T>& shuffleTable(std::vector<T>& list) {
    return rng::shuffle(list);
}

/// The position, from 1, of the entry closest to the number; the first of equals.
std::optional<int> findNearestValue(double number, std::span<const double> values);

/// Halves go up.
double round(double value, int places = 0);
bool isNan(double value);
bool isNumberEven(double number);
double normaliseValue(double value, double minimum, double maximum, std::optional<int> places = {});
double normaliseAcrossRanges(double value, double fromMin, double fromMax, double toMin, double toMax);
inline constexpr auto& normaliseValueAcrossRanges = normaliseAcrossRanges;
double milesToKilometers(double miles);
double kilometersToMiles(double kilometers);
double fahrenheitToCelcius(double degrees);
double celciusToFahrenheit(double degrees);

double getDistanceBetween(Point a, Point b);
double getDistanceBetweenSquared(Point a, Point b);
bool pointInRectangle(const Bounds& bounds, Point point);
bool pointInCircle(Point centre, double radius, Point point);
Point getRandomPointInRectangle(const Bounds& bounds);
Point constrainPosition(Point point, const Bounds& bounds);
Point rotateAroundPoint(Point point, Point centre, double degrees);
/// The bearing from `a` to `b`, clockwise from straight up, from 0 up to 360. Not a number for equal points.
double getAngleBetween(Point a, Point b, bool inRadians = false);
/// The bearing from `a` to `b`, clockwise from straight down, above 0 and up to 360.
double getAngleBetweenEx(Point a, Point b);

/// Stretches the object to the size and centres it on the screen.
Visual scaleImageToFit(const Visual& object, std::optional<Size> size = {});
/// A filter is a record of "name" and "params".
void applyFilterToObject(const Visual& object, const Json& filter);
/// One of the configuration's `game.filters`.
void applyNamedFilter(const Visual& object, std::string_view name);
void applyGlobalFilter(const Visual& object);
void clearFilterFromObject(const Visual& object);
/// For a touch listener: makes the object follow the finger, and takes the touch.
bool dragObject(const Visual& object, const TouchEvent& touch);
/// The colour of the screen at a point arrives in the next frame.
void getPixelColour(Point point, std::function<void(Colour)> onSampled);

} // namespace adventure::Utils
