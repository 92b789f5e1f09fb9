#include "geodata/readers/Coordinates.h"

#include "model/geometry/GPSCalculator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Dravik::VelantoConnect {

namespace {

constexpr float FarthestCoordinate = 99999.9f;

bool IsSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Reads the form that coordinates are nearly always written in, digits with a point and more digits between
/// them, as `std::from_chars` would: when the digits without the point make an integer that a double holds
/// exactly, and the point lies at most 22 digits from the end, both it and the power of ten are exact, and
/// the one division rounds as a correct reading does. Gives false, and moves nothing, for any other form.
bool TakePlainDecimal(const char*& cursor, const char* end, double& number)
{
    constexpr std::uint64_t ExactIntegers = std::uint64_t(1) << 53;
    constexpr int MostDigits = 19;
    static constexpr std::array<double, 23> PowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

    const char* at = cursor;
    const bool isNegative = at != end && *at == '-';
    at += isNegative;
    std::uint64_t digits = 0;
    int count = 0;
    const auto takeDigits = [&] {
        const char* first = at;
        for (; at != end && IsDigit(*at) && count < MostDigits; ++at, ++count)
            digits = digits * 10 + std::uint64_t(*at - '0');
        return int(at - first);
    };
    if (takeDigits() == 0 || at == end || *at != '.')
        return false;
    ++at;
    const int decimals = takeDigits();
    // Anything that could continue the number, such as more digits or an exponent, is left to the full
    // reading.
    if (decimals == 0 || decimals >= int(PowersOfTen.size()) || digits > ExactIntegers
        || (at != end && (IsDigit(*at) || *at == 'e' || *at == 'E' || *at == '.')))
        return false;
    const double magnitude = double(digits) / PowersOfTen[std::size_t(decimals)];
    number = isNegative ? -magnitude : magnitude;
    cursor = at;
    return true;
}

/// Reads the number that starts at `cursor` and moves behind it. It has one sign at most.
bool TakeNumber(const char*& cursor, const char* end, double& number)
{
    if (cursor != end && *cursor == '+' && ++cursor != end && *cursor == '-')
        return false;
    if (TakePlainDecimal(cursor, end, number))
        return true;
    const auto [rest, error] = std::from_chars(cursor, end, number);
    cursor = rest;
    return error == std::errc() && std::isfinite(number);
}

void AppendPositions(const std::vector<double>& numbers, std::size_t stride, PositionList& list)
{
    for (std::size_t i = 0; i < numbers.size(); i += stride) {
        if (i + 1 < numbers.size())
            list.Positions.push_back({numbers[i], numbers[i + 1]});
        else
            list.HasLoneNumber = true;
    }
}

/// A long run of numbers joined by commas alone is a list of pairs, not one tuple.
void AppendTuple(const std::vector<double>& numbers, PositionList& list)
{
    AppendPositions(numbers, numbers.size() == 3 ? 3 : 2, list);
}

bool IsFinite(Vector2 point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool IsKnownCoordinate(float value)
{
    return std::abs(value) >= 8 * std::numeric_limits<float>::denorm_min()
           && std::abs(value) <= FarthestCoordinate;
}

} // namespace

PositionList ReadPositions(std::string_view text, int dimension)
{
    const bool hasTuples = text.find(',') != std::string_view::npos;
    PositionList list;
    std::vector<double> numbers;
    const char* cursor = text.data();
    const char* const end = cursor + text.size();
    while (true) {
        bool sawComma = false;
        for (; cursor != end && (IsSpace(*cursor) || *cursor == ','); ++cursor)
            sawComma |= *cursor == ',';
        if (hasTuples && (!sawComma || cursor == end)) {
            AppendTuple(numbers, list);
            numbers.clear();
        }
        if (cursor == end)
            break;

        if (!TakeNumber(cursor, end, numbers.emplace_back())
            || (cursor != end && !IsSpace(*cursor) && *cursor != ',')) {
            list.HasBadNumber = true;
            return list;
        }
    }
    AppendPositions(numbers, static_cast<std::size_t>(std::max(dimension, 2)), list);
    return list;
}

std::optional<double> ReadNumber(std::string_view text)
{
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* cursor = std::find_if_not(begin, end, IsSpace);
    double number = 0;
    if (TakeNumber(cursor, end, number) && std::all_of(cursor, end, IsSpace))
        return number;
    return std::nullopt;
}

Vector2 ToMapPoint(double longitude, double latitude)
{
    return GPSCalculator::Find_Meters({.latitude = latitude, .longitude = longitude});
}

std::vector<Vector2> ReadServicePoints(std::string_view text)
{
    const PositionList list = ReadPositions(text);
    if (list.HasBadNumber || list.HasLoneNumber)
        throw GeodataError("A coordinate list is malformed.");

    std::vector<Vector2> points;
    for (const Position& position : list.Positions) {
        if (!IsFinite(points.emplace_back(ToMapPoint(position.First, position.Second))))
            throw GeodataError("A coordinate lies off the map.");
    }
    return points;
}

std::optional<std::vector<Vector2>> DImporter::ToGeometryPoints(const std::vector<Position>& positions,
                                                                bool swapCoords)
{
    if (positions.empty())
        return std::nullopt;

    std::vector<Vector2> points;
    points.reserve(positions.size());
    for (const auto [first, second] : positions) {
        const Vector2 point = swapCoords ? ToMapPoint(second, first) : ToMapPoint(first, second);
        if (!IsKnownCoordinate(point.x) || !IsKnownCoordinate(point.y))
            return std::nullopt;
        points.push_back(point);
    }
    return points;
}

std::optional<std::vector<Vector2>> DImporter::ParseGeometryPoints(std::string_view text, bool swapCoords,
                                                                   int dimension)
{
    const PositionList list = ReadPositions(text, dimension);
    return list.HasBadNumber ? std::nullopt : ToGeometryPoints(list.Positions, swapCoords);
}

std::optional<Vector2> DImporter::ParseMapCoordinates(const QString& longitude, const QString& latitude)
{
    const auto east = ReadNumber(longitude.toStdString());
    const auto north = ReadNumber(latitude.toStdString());
    if (!east || !north)
        return std::nullopt;
    const Vector2 point = ToMapPoint(*east, *north);
    return IsFinite(point) ? std::optional(point) : std::nullopt;
}

} // namespace Dravik::VelantoConnect
