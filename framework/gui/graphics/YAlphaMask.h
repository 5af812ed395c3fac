#pragma once

#include "gui/graphics/YColor.h"
#include "gui/graphics/YGeometry.h"

#include <optional>
#include <span>
#include <vector>

class YBitmap;
class YStream;

/// An image of coverages 0..255, such as a glyph or a window's shape. It is kept in sectors of 16 x 16 pixels, and a
/// sector that holds one value throughout takes no storage.
class YAlphaMask {
public:
    /// A run of non-zero values; both ends are inclusive.
    struct Span {
        int row, first, last;

        friend bool operator==(const Span&, const Span&) = default;
    };

    /// Makes every value 0, or the mask empty for a size without area.
    void SetSize(YSize size);
    void Clear() { *this = {}; }

    /// Reads a MASK file. Throws `YException` for a damaged one, and then leaves the mask empty.
    void LoadFromStream(YStream& stream);
    void LoadFromMemory(std::span<const uint8_t> data);

    int GetWidth() const { return size_.width; }
    int GetHeight() const { return size_.height; }
    YSize GetSize() const { return size_; }
    bool IsEmpty() const { return size_.IsEmpty(); }

    /// Outside the mask, values read as 0 and are not stored.
    uint8_t GetValue(int x, int y) const;
    void SetValue(int x, int y, uint8_t value);
    /// The values from (x, y) rightwards, which must all lie inside.
    void ReadRow(int x, int y, std::span<uint8_t> values) const;

    /// Lists the runs of non-zero values as they are now. From then on, blits visit only those.
    void BuildSpanList() { spans_ = FindRuns(1); }
    const std::optional<std::vector<Span>>& GetSpanList() const { return spans_; }

    /// The pixels whose value is at least `threshold`, as rectangles one row high, from the top left.
    std::vector<YRect> CreateRegion(uint8_t threshold) const;
    /// The colour everywhere, its alpha scaled by the mask.
    void ToBitmap(YBitmap& bitmap, YColor color) const;

private:
    static constexpr int kSectorSide = 16;
    static constexpr int kSectorArea = kSectorSide * kSectorSide;

    struct Sector {
        uint8_t uniform = 0;
        std::vector<uint8_t> values; ///< Empty while the sector is uniform.
    };

    static int SectorsFor(int pixels) { return (pixels + kSectorSide - 1) / kSectorSide; }
    static size_t PlaceInSector(int x, int y) { return size_t(y % kSectorSide * kSectorSide + x % kSectorSide); }
    size_t SectorAt(int x, int y) const { return size_t(y / kSectorSide * SectorsFor(size_.width) + x / kSectorSide); }
    std::vector<Span> FindRuns(uint8_t threshold) const;

    YSize size_;
    std::vector<Sector> sectors_;
    std::optional<std::vector<Span>> spans_;
};
