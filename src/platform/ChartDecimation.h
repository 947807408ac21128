#pragma once

#include <span>

// Reduction of a trace to what a plot can show: per pixel column, the lowest and highest of the
// points that fall in it. Drawing then costs as much as the plot is wide, however many hours
// the trace holds.
namespace chart {

struct ColumnRange {
    float min = 0;
    float max = 0;
};

// The points take the first points.size() of `positions` equally spaced places across
// columns.size() pixel columns; point i falls in column i * columns.size() / positions, rounded
// down. Fills the columns that hold at least one point, from column 0, and returns how many
// there are; returns 0 unless positions >= points.size() and positions >= columns.size(), so
// that no column between two points is left empty.
int decimateMinMax(std::span<const float> points, int positions, std::span<ColumnRange> columns);

}  // namespace chart
