#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class VideoPic;

// How a frame maps onto the detectors' working picture: each working pixel is the box
// average of scaleX x scaleY frame pixels, blocks from the top left corner; frame rows
// and columns past the last whole block are left out.
struct BlockGrid
{
    int frameWidth = 0;
    int frameHeight = 0;
    int workWidth = 0;
    int workHeight = 0;
    int scaleX = 0;
    int scaleY = 0;

    // Positive sizes with every block inside the frame.
    bool IsValid() const;
    // Frame rows the working picture is made of.
    int RowsUsed() const { return workHeight * scaleY; }
    bool operator==(const BlockGrid& other) const;
    bool operator!=(const BlockGrid& other) const { return !(*this == other); }
};

// Builds the working picture (4 bytes per pixel, blue, green, red averaged, the fourth
// byte 0) from a frame's rows handed over from the top in runs of any length, so that a
// producer can add the rows it has just written while they are still in the cache. The
// result does not depend on how the rows are split into runs.
class BlockAverager
{
public:
    BlockAverager(const BlockGrid& grid, int bytesPerPixel);
    ~BlockAverager();
    BlockAverager(const BlockAverager&) = delete;
    BlockAverager& operator=(const BlockAverager&) = delete;

    // Adds `count` frame rows starting at frame row `firstRow`, row i at rows + i x stride.
    // A run must start where the last one ended (row 0 first); one out of order, or a grid
    // or depth that cannot be averaged, leaves the averager incomplete for good. Rows past
    // the last block are skipped. False when the run was not taken.
    bool AddRows(const uint8_t* rows, ptrdiff_t stride, int firstRow, int count);
    // Every row of the working picture is made.
    bool IsComplete() const;
    const BlockGrid& Grid() const { return m_Grid; }
    int BytesPerPixel() const { return m_nBytesPerPixel; }
    int RowsAdded() const { return m_nNextRow; }
    // The working picture once complete, null before.
    const VideoPic* Picture() const;
    // Hands the complete working picture over (the caller deletes it); null before.
    VideoPic* TakePicture();

private:
    // Adds a run into sums of `bytes` a row with add, averaging each block row once complete;
    // a block is blockColumns sums wide per channel.
    template <typename Sum, typename Add>
    void AddRunTo(std::vector<Sum>& sums, int bytes, int blockColumns, Add add, const uint8_t* rows, ptrdiff_t stride,
                  int firstRow, int count);

    BlockGrid m_Grid;
    int m_nBytesPerPixel = 0;
    int m_nNextRow = 0;
    bool m_bBroken = false;
    bool m_bPixelPairs = false;
    // One sum per byte of the used part of a frame row, for the block row being added;
    // 16-bit while they can hold scaleY rows of 8-bit samples; one sum per channel of
    // each pixel pair for 4-byte pixels in blocks of an even width.
    std::vector<uint16_t> m_Sums16;
    std::vector<uint32_t> m_Sums32;
    std::unique_ptr<VideoPic> m_pWork;
};
