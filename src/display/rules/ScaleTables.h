#pragma once

#include <array>
#include <span>

// The tops of the chart's axes by unit and scale position (1 to 7 for pressure, 1 to 6 for
// temperature and flow).
namespace scaletables {

inline constexpr std::array<int, 7> kPsi = {500, 1000, 2000, 5000, 6000, 7500, 10000};
inline constexpr std::array<int, 7> kKpa = {5000, 10000, 20000, 30000, 40000, 60000, 70000};
inline constexpr std::array<int, 7> kBar = {50, 100, 200, 300, 400, 600, 700};
inline constexpr std::array<int, 7> kMpa = {5, 10, 20, 30, 40, 60, 70};
inline constexpr std::array<int, 7> kKgCm2 = {36, 70, 150, 300, 400, 500, 700};
inline constexpr std::array<int, 6> kFahrenheit = {50, 100, 150, 200, 250, 300};
inline constexpr std::array<int, 6> kCelsius = {50, 60, 80, 100, 110, 150};
inline constexpr std::array<int, 6> kGpm = {50, 80, 100, 120, 150, 200};
inline constexpr std::array<int, 6> kLpm = {50, 100, 200, 400, 600, 800};

// The top at a position; a position outside the table takes the nearest end.
inline int topAt(std::span<const int> table, int position)
{
    const auto last = static_cast<int>(table.size());
    const int index = position < 1 ? 0 : (position > last ? last - 1 : position - 1);
    return table[static_cast<std::size_t>(index)];
}

}  // namespace scaletables
