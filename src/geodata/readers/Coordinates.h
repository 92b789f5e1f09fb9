#pragma once

#include "platform/math/Vector.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Dravik::VelantoConnect {

/// Geodata whose content makes no sense.
class GeodataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The first two numbers of a position, in the order in which they are written.
struct Position
{
    double First = 0;
    double Second = 0;
};

struct PositionList
{
    std::vector<Position> Positions;
    /// Reading stopped at a value that is no number.
    bool HasBadNumber = false;
    /// A number at the end of a tuple or of the text had no partner.
    bool HasLoneNumber = false;
};

/// Reads a coordinate text. White space separates tuples, commas the numbers within one, and an altitude is
/// dropped. In a text without commas every `dimension` numbers make a position.
PositionList ReadPositions(std::string_view text, int dimension = 2);

/// A finite decimal number with "." as its point; white space around it and a sign are allowed.
std::optional<double> ReadNumber(std::string_view text);

Vector2 ToMapPoint(double longitude, double latitude);

/// The points of a service's coordinate text, longitude first. Throws `GeodataError` for a value that is no
/// number, an incomplete position or one that is not on the map.
std::vector<Vector2> ReadServicePoints(std::string_view text);

namespace DImporter {

/// Nothing when there is no position, or one lies off the map or exactly on the equator or the prime
/// meridian: that is how files write a position that is unknown.
std::optional<std::vector<Vector2>> ToGeometryPoints(const std::vector<Position>& positions, bool swapCoords);
std::optional<std::vector<Vector2>> ParseGeometryPoints(std::string_view text, bool swapCoords,
                                                        int dimension = 2);

/// Nothing unless both texts are numbers that give a finite point.
std::optional<Vector2> ParseMapCoordinates(const QString& longitude, const QString& latitude);

} // namespace DImporter

} // namespace Dravik::VelantoConnect
