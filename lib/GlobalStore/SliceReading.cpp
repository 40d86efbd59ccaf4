#include "lib/GlobalStore/SliceReading.h"

#include <algorithm>
#include <exception>
#include <future>
#include <vector>

void ReadInSlices(std::size_t count, const std::function<void(std::size_t from, std::size_t to)>& read,
                  std::size_t perSlice, std::size_t mostSlices)
{
    const std::size_t slices =
        std::max<std::size_t>(1, std::min(mostSlices, perSlice > 0 ? count / perSlice : mostSlices));
    std::vector<std::future<void>> others;
    others.reserve(slices - 1);
    std::exception_ptr failure;
    try {
        for (std::size_t slice = 1; slice < slices; ++slice)
            others.push_back(
                std::async(std::launch::async, read, count * slice / slices, count * (slice + 1) / slices));
        read(0, count / slices);
    } catch (...) {
        failure = std::current_exception();
    }
    // The slices read places the caller owns: none may outlive this call, failed or not.
    for (std::future<void>& other : others) {
        try {
            other.get();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}
