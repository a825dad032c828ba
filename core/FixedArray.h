// core/FixedArray.h - fixed-size array indexed from a chosen low bound.
//
// The chart arrays keep the index bases of the data model (slots from 0,
// bodies, houses and list entries from 1, points from 11). Debug builds
// check every index and stop the program on the first one out of bounds;
// Release builds index directly.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace caelivo {

[[noreturn]] inline void indexOutOfBounds(long index, long low, long high)
{
    std::fprintf(stderr, "array index %ld out of bounds [%ld..%ld]\n", index, low, high);
    std::abort();
}

template <class T, int Low, int High>
struct FixedArray {
    static_assert(High >= Low);
    static constexpr int low = Low;
    static constexpr int high = High;
    static constexpr int size = High - Low + 1;

    // Like std::array: elements of scalar type start zeroed only in static
    // storage or when the array is value-initialised.
    T items[size];

    constexpr T& operator[](int i)
    {
        check(i);
        return items[i - Low];
    }
    constexpr const T& operator[](int i) const
    {
        check(i);
        return items[i - Low];
    }

    constexpr T* begin() { return items; }
    constexpr T* end() { return items + size; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + size; }

    void fill(const T& value)
    {
        for (T& item : items) item = value;
    }

private:
    static constexpr void check([[maybe_unused]] int i)
    {
#ifdef CAELIVO_CHECK_BOUNDS
        if (i < Low || i > High) indexOutOfBounds(i, Low, High);
#endif
    }
};

}  // namespace caelivo
