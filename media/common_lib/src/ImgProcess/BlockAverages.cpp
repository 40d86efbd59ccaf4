#include "media/common_lib/src/ImgProcess/BlockAverages.h"
#include "media/common_lib/src/VideoPic.h"
#include <algorithm>
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace {
// Adds rows (at least one) byte by byte into one sum per byte of a row: plain loops over
// contiguous bytes, which the compiler vectorises. Four rows go into the sums per pass, so
// that the sums are loaded and stored once per four rows instead of once per row; the
// first pass of a fresh block row stores its sums instead of clearing them first. Sum must
// hold 255 x the block height.
template <typename Sum>
inline __attribute__((always_inline)) void AddRowsBody(const uint8_t* first, ptrdiff_t stride, int rows, int bytes,
                                                       bool fresh, Sum* __restrict sums)
{
    int by = 0;
    if (fresh && rows >= 4) {
        const uint8_t* __restrict a = first;
        const uint8_t* __restrict b = a + stride;
        const uint8_t* __restrict c = b + stride;
        const uint8_t* __restrict d = c + stride;
        for (int i = 0; i < bytes; ++i)
            sums[i] = static_cast<Sum>(a[i] + b[i] + c[i] + d[i]);
        by = 4;
    } else if (fresh) {
        for (int i = 0; i < bytes; ++i)
            sums[i] = first[i];
        by = 1;
    }
    for (; by + 4 <= rows; by += 4) {
        const uint8_t* __restrict a = first + by * stride;
        const uint8_t* __restrict b = a + stride;
        const uint8_t* __restrict c = b + stride;
        const uint8_t* __restrict d = c + stride;
        for (int i = 0; i < bytes; ++i)
            sums[i] = static_cast<Sum>(sums[i] + a[i] + b[i] + c[i] + d[i]);
    }
    for (; by < rows; ++by) {
        const uint8_t* p = first + by * stride;
        for (int i = 0; i < bytes; ++i)
            sums[i] = static_cast<Sum>(sums[i] + p[i]);
    }
}

template <typename Sum>
void AddRowsPlain(const uint8_t* first, ptrdiff_t stride, int rows, int bytes, bool fresh, Sum* __restrict sums)
{
    AddRowsBody(first, stride, rows, bytes, fresh, sums);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The adds are bound by the processor, not by the memory, once the rows are in the cache:
// twice the lanes where the processor has them. The same integer sums either way.
template <typename Sum>
__attribute__((target("avx2"))) void AddRowsWide(const uint8_t* first, ptrdiff_t stride, int rows, int bytes,
                                                 bool fresh, Sum* __restrict sums)
{
    AddRowsBody(first, stride, rows, bytes, fresh, sums);
}

bool HasWideLanes()
{
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}

// Adds rows of 4-byte pixels into one sum per channel of each pair of neighbouring pixels:
// the pair is added by the multiply-add of bytes, so a row costs half the widening adds
// and the sums half the loads and stores of one sum per byte. The sums are laid out as a
// row of half as many pixels, which the block averages read as blocks half as wide.
// Bytes must be a multiple of 8; a pair sum holds 2 x 255 x the rows added.
__attribute__((target("avx2"), always_inline)) inline __m256i PairSums(const uint8_t* p, __m256i order, __m256i ones)
{
    const __m256i bytes32 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    return _mm256_maddubs_epi16(_mm256_shuffle_epi8(bytes32, order), ones);
}

__attribute__((target("avx2"))) void AddPixelPairsWide(const uint8_t* first, ptrdiff_t stride, int rows, int bytes,
                                                       bool fresh, uint16_t* __restrict sums)
{
    // Within each 16 bytes, the two pixels of a pair next to each other channel by channel.
    const __m256i order = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5, 2, 6, 3, 7,
                                           8, 12, 9, 13, 10, 14, 11, 15);
    const __m256i ones = _mm256_set1_epi8(1);
    const int wide = bytes & ~31;
    bool store = fresh;
    int by = 0;
    while (by < rows) {
        const int take = rows - by >= 4 ? 4 : 1;
        const uint8_t* row = first + by * stride;
        for (int i = 0; i < wide; i += 32) {
            __m256i* at = reinterpret_cast<__m256i*>(sums + i / 2);
            __m256i acc = store ? _mm256_setzero_si256() : _mm256_loadu_si256(at);
            for (int r = 0; r < take; ++r)
                acc = _mm256_add_epi16(acc, PairSums(row + r * stride + i, order, ones));
            _mm256_storeu_si256(at, acc);
        }
        for (int i = wide; i < bytes; i += 8) {
            for (int c = 0; c < 4; ++c) {
                int sum = store ? 0 : sums[i / 2 + c];
                for (int r = 0; r < take; ++r)
                    sum += row[r * stride + i + c] + row[r * stride + i + 4 + c];
                sums[i / 2 + c] = static_cast<uint16_t>(sum);
            }
        }
        store = false;
        by += take;
    }
}
#endif

template <typename Sum>
void AddRowsInto(const uint8_t* first, ptrdiff_t stride, int rows, int bytes, bool fresh, Sum* __restrict sums)
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (HasWideLanes()) {
        AddRowsWide(first, stride, rows, bytes, fresh, sums);
        return;
    }
#endif
    AddRowsPlain(first, stride, rows, bytes, fresh, sums);
}

// Divides block sums by the block area exactly, as the integer division does: with
// the multiplier floor(2^32 / area) + 1 the product's top 32 bits are the quotient
// while sum x area < 2^32, which sums of 8-bit samples meet for areas up to 4096
// (255 x 4096 x 4096 < 2^32). Larger areas divide.
class BlockDivider
{
public:
    explicit BlockDivider(int area)
        : m_nArea(static_cast<uint32_t>(area)), m_bMultiply(area <= kMultiplyLimit),
          m_nMultiplier((uint64_t(1) << 32) / static_cast<uint32_t>(area) + 1)
    {
    }
    uint8_t operator()(uint32_t sum) const
    {
        return static_cast<uint8_t>(m_bMultiply ? (sum * m_nMultiplier) >> 32 : sum / m_nArea);
    }

private:
    static constexpr int kMultiplyLimit = 4096;
    uint32_t m_nArea;
    bool m_bMultiply;
    uint64_t m_nMultiplier;
};

// Adds blocks of scale column sums per channel and writes their averages as one
// working row of 4-byte pixels; the depth is fixed so the block unrolls.
template <int Bpp, typename Sum>
void AverageBlocks(const Sum* sums, int columns, int scale, const BlockDivider& divide, uint8_t* out)
{
    for (int x = 0; x < columns; ++x, out += 4) {
        uint32_t b = 0, g = 0, r = 0;
        for (int bx = 0; bx < scale; ++bx, sums += Bpp) {
            b += sums[0];
            g += sums[1];
            r += sums[2];
        }
        out[0] = divide(b);
        out[1] = divide(g);
        out[2] = divide(r);
    }
}

// 16-bit sums hold 257 rows of 8-bit samples, or 128 rows of pixel pairs.
constexpr int kMaxRows16 = 65535 / 255;
constexpr int kMaxPairRows16 = 65535 / 510;
} // namespace

bool BlockGrid::IsValid() const
{
    return frameWidth > 0 && frameHeight > 0 && workWidth > 0 && workHeight > 0 && scaleX > 0 && scaleY > 0 &&
           static_cast<long long>(workWidth) * scaleX <= frameWidth &&
           static_cast<long long>(workHeight) * scaleY <= frameHeight;
}

bool BlockGrid::operator==(const BlockGrid& other) const
{
    return frameWidth == other.frameWidth && frameHeight == other.frameHeight && workWidth == other.workWidth &&
           workHeight == other.workHeight && scaleX == other.scaleX && scaleY == other.scaleY;
}

BlockAverager::BlockAverager(const BlockGrid& grid, int bytesPerPixel) : m_Grid(grid), m_nBytesPerPixel(bytesPerPixel)
{
    m_bBroken = !grid.IsValid() || (bytesPerPixel != 3 && bytesPerPixel != 4);
    if (m_bBroken)
        return;
    m_pWork = std::make_unique<VideoPic>();
    if (m_pWork->SetFormat(grid.workWidth, grid.workHeight, 4, true, true) != 0 || !m_pWork->m_pBuffer) {
        m_pWork.reset();
        m_bBroken = true;
        return;
    }
    const size_t bytes = static_cast<size_t>(grid.workWidth) * grid.scaleX * bytesPerPixel;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    m_bPixelPairs = bytesPerPixel == 4 && grid.scaleX % 2 == 0 && grid.scaleY <= kMaxPairRows16 && HasWideLanes();
#endif
    if (m_bPixelPairs)
        m_Sums16.resize(bytes / 2);
    else if (grid.scaleY <= kMaxRows16)
        m_Sums16.resize(bytes);
    else
        m_Sums32.resize(bytes);
}

BlockAverager::~BlockAverager() = default;

bool BlockAverager::AddRows(const uint8_t* rows, ptrdiff_t stride, int firstRow, int count)
{
    if (m_bBroken || !rows || count < 0 || firstRow != m_nNextRow) {
        m_bBroken = true;
        return false;
    }
    m_nNextRow += count;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (m_bPixelPairs) {
        // Pair sums read as pixels of blocks half as wide.
        AddRunTo(m_Sums16, static_cast<int>(m_Sums16.size()) * 2, m_Grid.scaleX / 2, AddPixelPairsWide, rows, stride,
                 firstRow, count);
        return true;
    }
#endif
    if (m_Grid.scaleY <= kMaxRows16)
        AddRunTo(m_Sums16, static_cast<int>(m_Sums16.size()), m_Grid.scaleX, AddRowsInto<uint16_t>, rows, stride,
                 firstRow, count);
    else
        AddRunTo(m_Sums32, static_cast<int>(m_Sums32.size()), m_Grid.scaleX, AddRowsInto<uint32_t>, rows, stride,
                 firstRow, count);
    return true;
}

template <typename Sum, typename Add>
void BlockAverager::AddRunTo(std::vector<Sum>& sums, int bytes, int blockColumns, Add add, const uint8_t* rows,
                             ptrdiff_t stride, int firstRow, int count)
{
    const int scaleY = m_Grid.scaleY;
    const BlockDivider divide(m_Grid.scaleX * scaleY);
    int row = firstRow;
    const int end = std::min(firstRow + count, m_Grid.RowsUsed());
    while (row < end) {
        const int blockRow = row / scaleY;
        const int inBlock = row - blockRow * scaleY;
        const int take = std::min(end - row, scaleY - inBlock);
        add(rows, stride, take, bytes, inBlock == 0, sums.data());
        if (inBlock + take == scaleY) {
            uint8_t* out = m_pWork->m_pBuffer + static_cast<ptrdiff_t>(blockRow) * m_pWork->m_Stride;
            if (m_nBytesPerPixel == 4)
                AverageBlocks<4>(sums.data(), m_Grid.workWidth, blockColumns, divide, out);
            else
                AverageBlocks<3>(sums.data(), m_Grid.workWidth, blockColumns, divide, out);
        }
        rows += static_cast<ptrdiff_t>(take) * stride;
        row += take;
    }
}

bool BlockAverager::IsComplete() const
{
    return !m_bBroken && m_pWork && m_nNextRow >= m_Grid.RowsUsed();
}

const VideoPic* BlockAverager::Picture() const
{
    return IsComplete() ? m_pWork.get() : nullptr;
}

VideoPic* BlockAverager::TakePicture()
{
    if (!IsComplete())
        return nullptr;
    m_bBroken = true; // nothing left to add to
    return m_pWork.release();
}
