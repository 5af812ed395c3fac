/*
 * Stores coverage values in square sectors, each either one uniform value or a full array, and
 * turns them into runs, rectangles or a bitmap. Reading goes through ReadRow, which finds the
 * sector for each pixel. Writing expands a sector when a differing value arrives. The span list is
 * a snapshot, which later writes do not update.
 */
#include "gui/graphics/YAlphaMask.h"

#include "base/streams/YMemoryStream.h"
#include "gui/graphics/YBitmap.h"
#include "gui/graphics/YFileContents.h"

void YAlphaMask::SetSize(YSize size) {
    Clear();
    if (size.IsEmpty())
        return;
    sectors_.resize(size_t(SectorsFor(size.width)) * size_t(SectorsFor(size.height)));
    size_ = size;
}

// The file: width, height, 12 unused bytes, a record for each sector row by row, and "MASK". Words are 32-bit.
void YAlphaMask::LoadFromStream(YStream& stream) {
    enum SectorState : uint32_t { Uniform, WithValues };
    constexpr uint32_t kTerminator = 0x4B53414D;

    Clear();
    const YSize size{int(stream.ReadUInt32()), int(stream.ReadUInt32())};
    uint8_t unused[12];
    stream.ReadRequired(unused, sizeof unused);
    // Has to come before the sector count, which is computed from these sizes.
    YFileContents::CheckImageSize(size);

    std::vector<Sector> sectors; // Grows only as records arrive.
    // Partial sectors at the edges count as whole ones: 20 x 33 pixels make 2 x 3 = 6 records.
    for (int left = SectorsFor(size.width) * SectorsFor(size.height); left > 0; --left) {
        Sector& sector = sectors.emplace_back();
        switch (stream.ReadUInt32()) {
        case Uniform: sector.uniform = uint8_t(stream.ReadUInt32()); break;
        case WithValues: sector.values = stream.ReadBytes(kSectorArea); break;
        default: YFileContents::ThrowInvalid("Invalid sector state.");
        }
    }
    if (stream.ReadUInt32() != kTerminator)
        YFileContents::ThrowInvalid("No alpha mask terminator found.");
    // The members are set after the terminator has been checked, so an exception on the way leaves
    // the cleared mask.
    size_ = size.IsEmpty() ? YSize() : size;
    sectors_ = std::move(sectors);
}

void YAlphaMask::LoadFromMemory(std::span<const uint8_t> data) {
    YMemoryStream stream(data);
    LoadFromStream(stream);
}

uint8_t YAlphaMask::GetValue(int x, int y) const {
    uint8_t value = 0;
    if (YRect::FromSize(size_).Contains(YPoint{x, y}))
        ReadRow(x, y, {&value, 1});
    return value;
}

void YAlphaMask::SetValue(int x, int y, uint8_t value) {
    if (!YRect::FromSize(size_).Contains(YPoint{x, y}))
        return;
    // In a mask 40 wide, which is 3 sectors, pixel (20, 5) lies in sector 1 at place 5 * 16 + 4 =
    // 84.
    Sector& sector = sectors_[SectorAt(x, y)];
    // Writing the value a uniform sector already has costs no storage. The first different value
    // fills out all 256 places, and later writes do not fold the sector back.
    if (sector.values.empty() && value == sector.uniform)
        return;
    sector.values.resize(kSectorArea, sector.uniform);
    sector.values[PlaceInSector(x, y)] = value;
}

void YAlphaMask::ReadRow(int x, int y, std::span<uint8_t> values) const {
    for (uint8_t& value : values) {
        const Sector& sector = sectors_[SectorAt(x, y)];
        value = sector.values.empty() ? sector.uniform : sector.values[PlaceInSector(x, y)];
        ++x;
    }
}

std::vector<YAlphaMask::Span> YAlphaMask::FindRuns(uint8_t threshold) const {
    std::vector<Span> runs;
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            if (GetValue(x, y) < threshold)
                continue;
            // Extends the last run if this pixel adjoins it in the same row. With threshold 1, a
            // row 0 of 0 9 9 0 5 gives {0, 1, 2} and {0, 4, 4}.
            if (!runs.empty() && runs.back().row == y && runs.back().last == x - 1)
                runs.back().last = x;
            else
                runs.push_back({y, x, x});
        }
    }
    return runs;
}

std::vector<YRect> YAlphaMask::CreateRegion(uint8_t threshold) const {
    std::vector<YRect> region;
    for (const Span& run : FindRuns(threshold))
        region.push_back({run.first, run.row, run.last, run.row});
    return region;
}

void YAlphaMask::ToBitmap(YBitmap& bitmap, YColor color) const {
    // Create may leave old pixels in a bitmap that already has this size, but the loops overwrite
    // all of them.
    bitmap.Create(size_);
    for (int y = 0; y < size_.height; ++y)
        for (int x = 0; x < size_.width; ++x)
            bitmap.EditRow(y)[x] = color.WithOpacity(GetValue(x, y));
}
