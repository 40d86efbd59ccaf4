#include "media/common_lib/src/ImgProcess/BlockAverages.h"
#include "media/common_lib/src/VideoPic.h"
#include <algorithm>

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

// 16-bit sums hold 257 rows of 8-bit samples.
constexpr int kMaxRows16 = 65535 / 255;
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
    if (grid.scaleY <= kMaxRows16)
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
    if (m_Grid.scaleY <= kMaxRows16)
        AddRunTo(m_Sums16, rows, stride, firstRow, count);
    else
        AddRunTo(m_Sums32, rows, stride, firstRow, count);
    return true;
}

template <typename Sum>
void BlockAverager::AddRunTo(std::vector<Sum>& sums, const uint8_t* rows, ptrdiff_t stride, int firstRow, int count)
{
    const int scaleY = m_Grid.scaleY;
    const int bytes = static_cast<int>(sums.size());
    const BlockDivider divide(m_Grid.scaleX * scaleY);
    int row = firstRow;
    const int end = std::min(firstRow + count, m_Grid.RowsUsed());
    while (row < end) {
        const int blockRow = row / scaleY;
        const int inBlock = row - blockRow * scaleY;
        const int take = std::min(end - row, scaleY - inBlock);
        AddRowsInto(rows, stride, take, bytes, inBlock == 0, sums.data());
        if (inBlock + take == scaleY) {
            uint8_t* out = m_pWork->m_pBuffer + static_cast<ptrdiff_t>(blockRow) * m_pWork->m_Stride;
            if (m_nBytesPerPixel == 4)
                AverageBlocks<4>(sums.data(), m_Grid.workWidth, m_Grid.scaleX, divide, out);
            else
                AverageBlocks<3>(sums.data(), m_Grid.workWidth, m_Grid.scaleX, divide, out);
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
