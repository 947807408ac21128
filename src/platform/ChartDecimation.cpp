#include "platform/ChartDecimation.h"

#include <algorithm>
#include <cstdint>

namespace chart {

int decimateMinMax(std::span<const float> points, int positions, std::span<ColumnRange> columns)
{
    const auto count = static_cast<std::int64_t>(points.size());
    const auto width = static_cast<std::int64_t>(columns.size());
    if (count == 0 || width == 0 || positions < count || positions < width)
        return 0;

    // Column c holds the positions i with c * positions <= i * width < (c + 1) * positions, that is
    // from ceil(c * positions / width) up to, not including, ceil((c + 1) * positions / width).
    const auto firstOf = [&](std::int64_t column) { return (column * positions + width - 1) / width; };

    int filled = 0;
    for (std::int64_t column = 0; column < width; ++column) {
        const std::int64_t begin = firstOf(column);
        if (begin >= count)
            break;
        const std::int64_t end = std::min(firstOf(column + 1), count);
        float low = points[static_cast<std::size_t>(begin)];
        float high = low;
        for (std::int64_t i = begin + 1; i < end; ++i) {
            const float value = points[static_cast<std::size_t>(i)];
            low = std::min(low, value);
            high = std::max(high, value);
        }
        columns[static_cast<std::size_t>(column)] = {low, high};
        ++filled;
    }
    return filled;
}

}  // namespace chart
