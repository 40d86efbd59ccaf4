#pragma once
#include <cstddef>
#include <functional>

// A long list whose rows are read each on its own (a site's thousands of cameras, devices or
// modules) is read in slices side by side: read(from, to) runs on this thread for the first
// slice and on a few others for the rest, each slice writing only its own places. Below
// perSlice rows per slice fewer slices are made, down to one on this thread alone. Every slice
// has ended when this returns; the first failure of a slice is thrown again then.
void ReadInSlices(std::size_t count, const std::function<void(std::size_t from, std::size_t to)>& read,
                  std::size_t perSlice = 256, std::size_t mostSlices = 4);
