/*
 * Turns the alpha of a mask into a smaller image whose pixels tell how far they lie inside or
 * outside the shape. Two grids at the mask's resolution hold the squared distances to the inside
 * and to the outside. Each is seeded from the alpha and then spread, and the difference of their
 * roots is the signed depth. Blocks of cells are averaged into texels, and the depth is stored at
 * two reaches, in red and green.
 */
#include "map/render/DistanceField.h"

namespace Dravik::VelantoConnect {

namespace {

// Marks a cell without a seed; real squared distances must stay below it.
constexpr float Far = 1e10f;

/// A grid of squared distances, by the linear-time transform of Felzenszwalb and Huttenlocher.
class DistanceGrid
{
public:
    DistanceGrid(QSize size, float initial)
        : m_size(size)
        , m_cells(std::size_t(size.width()) * size.height(), initial)
    {}

    float& At(int x, int y) { return m_cells[std::size_t(y) * m_size.width() + x]; }

    /// Turns the seeds into every cell's squared distance to the nearest of them.
    void Spread()
    {
        // Columns first, then rows: the second pass adds the horizontal part to the vertical
        // squares that the first has left in each cell.
        for (int x = 0; x < m_size.width(); ++x)
            SpreadAlong(&At(x, 0), m_size.width(), m_size.height());
        for (int y = 0; y < m_size.height(); ++y)
            SpreadAlong(&At(0, y), 1, m_size.width());
    }

private:
    /// A stretch of the lower envelope of the parabolas that stand on the cells of one line.
    struct Parabola
    {
        float Apex;
        float Height;
        float LowestFrom;
    };

    void SpreadAlong(float* line, int stride, int length)
    {
        m_envelope.clear();
        for (int i = 0; i < length; ++i) {
            if (line[i * stride] < Far)
                AddToEnvelope({float(i), line[i * stride], -Far});
        }
        // A line without seeds stays Far; a column like this gets its distances from the row pass.
        if (m_envelope.empty())
            return;

        auto lowest = m_envelope.begin();
        for (int i = 0; i < length; ++i) {
            while (lowest + 1 != m_envelope.end() && lowest[1].LowestFrom < i)
                ++lowest;
            // Overwriting the line is fine here, as the envelope holds copies of all its seeds.
            line[i * stride] = lowest->Height + (i - lowest->Apex) * (i - lowest->Apex);
        }
    }

    void AddToEnvelope(Parabola next)
    {
        for (; !m_envelope.empty(); m_envelope.pop_back()) {
            const Parabola& last = m_envelope.back();
            // Where the two parabolas cross. Apexes 2 and 6 of height 0 cross at 4; with height 8
            // at apex 6 they cross at 5, where both are 9.
            next.LowestFrom =
                ((next.Height - last.Height) / (next.Apex - last.Apex) + next.Apex + last.Apex) / 2;
            // Otherwise the new parabola is lower wherever the last one was lowest, so the last is
            // dropped and the one before it is tried.
            if (next.LowestFrom > last.LowestFrom)
                break;
        }
        m_envelope.push_back(next);
    }

    QSize m_size;
    std::vector<float> m_cells;
    std::vector<Parabola> m_envelope;
};

int Encode(float depth, int reach)
{
    // Depth 0 gives 128, a depth of reach gives 255 and of -reach gives 0; anything beyond is
    // clamped.
    return std::clamp(qRound((0.5f + depth / (2 * reach)) * 255), 0, 255);
}

/// The squared distance to an edge that runs through a pixel, of which this share lies on the wrong side.
float Seed(float wrongShare)
{
    // A share of 0.8 puts the edge 0.3 pixels from the centre and gives 0.09; up to 0.5 the
    // distance is 0.
    const float beyondCenter = std::max(wrongShare - 0.5f, 0.0f);
    return wrongShare >= 1 ? Far : beyondCenter * beyondCenter;
}

} // namespace

QImage DistanceField::Of(const QImage& mask)
{
    const QImage alpha = mask.convertToFormat(QImage::Format_Alpha8);
    const auto texelsFor = [](int pixels) {
        return (pixels + Oversampling - 1) / Oversampling + 2 * ReachTexels;
    };
    QImage field(texelsFor(alpha.width()), texelsFor(alpha.height()), QImage::Format_RGB32);

    constexpr int Border = ReachTexels * Oversampling;
    // The initial values make the border around the mask count as outside.
    DistanceGrid toInside(field.size() * Oversampling, Far);
    DistanceGrid toOutside(field.size() * Oversampling, 0);
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
        for (int x = 0; x < alpha.width(); ++x) {
            toInside.At(x + Border, y + Border) = Seed(1 - row[x] / 255.0f);
            toOutside.At(x + Border, y + Border) = Seed(row[x] / 255.0f);
        }
    }
    toInside.Spread();
    toOutside.Spread();

    for (int y = 0; y < field.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(field.scanLine(y));
        for (int x = 0; x < field.width(); ++x) {
            float sum = 0;
            for (int i = 0; i < Oversampling * Oversampling; ++i) {
                const int column = x * Oversampling + i % Oversampling;
                const int line = y * Oversampling + i / Oversampling;
                sum += std::sqrt(toOutside.At(column, line)) - std::sqrt(toInside.At(column, line));
            }
            // Two of the factors average the block, the third turns mask pixels into texels.
            const float depth = sum / (Oversampling * Oversampling * Oversampling);
            row[x] = qRgb(Encode(depth, FineReachTexels), Encode(depth, ReachTexels), 0);
        }
    }
    return field;
}

} // namespace Dravik::VelantoConnect
