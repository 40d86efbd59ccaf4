#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

// The value below which the fraction p (0 to 1) of the values lie, by the nearest rank;
// 0 for no values.
inline double Percentile(const std::vector<double>& values, double p)
{
    if (values.empty())
        return 0;
    const double rank = std::ceil(p * double(values.size()));
    const size_t index = rank < 1 ? 0 : std::min(values.size() - 1, size_t(rank) - 1);
    std::vector<double> order(values.begin(), values.end());
    std::nth_element(order.begin(), order.begin() + std::ptrdiff_t(index), order.end());
    return order[index];
}

// The middle value by the same rank (the lower one of an even count); 0 for none.
inline double Median(const std::vector<double>& values)
{
    return Percentile(values, 0.5);
}

// The largest value; 0 for none.
inline double MaxOf(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}
