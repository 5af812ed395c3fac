/*
 * Resamples a bitmap by exact area in integer arithmetic. For each new pixel, ForEachCovered walks
 * the rows and, within each, the columns that it overlaps; the product of both weights goes into a
 * Sum, which then yields the mean colour.
 */
#include "gui/styles/YAreaResampling.h"

namespace {

/// A weighted sum of premultiplied pixels.
struct Sum {
    int64_t red = 0, green = 0, blue = 0, alpha = 0;

    void Add(YColor pixel, int64_t weight) {
        // Weighting by alpha keeps the colour of transparent pixels from bleeding into the edges.
        weight *= pixel.Alpha();
        red += weight * pixel.Red();
        green += weight * pixel.Green();
        blue += weight * pixel.Blue();
        alpha += weight;
    }
    YColor GetMean(int64_t totalWeight) const {
        // Fully transparent areas have no colour to average, and would divide by zero below.
        if (alpha == 0)
            return {};
        const auto divide = [](int64_t sum, int64_t weight) { return int((sum + weight / 2) / weight); };
        return YColor::FromRGB(divide(red, alpha), divide(green, alpha), divide(blue, alpha),
                               divide(alpha, totalWeight));
    }
};

/// Visits the source pixels under a new one. Their weights add up to `from`.
template <class Visitor>
void ForEachCovered(int pixel, int from, int to, Visitor visit) {
    // Both grids are scaled to a common length of from * to, so no fractions arise. From 3 pixels
    // to 2, new pixel 0 spans 0 to 3 and source pixels span 2 each: source 0 weighs 2 and source 1
    // weighs 1.
    const int64_t begin = int64_t{pixel} * from, end = begin + from;
    for (int64_t source = begin / to; source * to < end; ++source)
        visit(int(source), std::min(end, (source + 1) * to) - std::max(begin, source * to));
}

} // namespace

YBitmap ResampleByArea(const YBitmap& source, YSize size) {
    YBitmap result(size);
    const int64_t totalWeight = int64_t{source.GetWidth()} * source.GetHeight();
    for (int y = 0; y < size.height; ++y) {
        YColor* row = result.EditRow(y);
        for (int x = 0; x < size.width; ++x) {
            Sum sum;
            ForEachCovered(y, source.GetHeight(), size.height, [&](int sourceY, int64_t rowWeight) {
                const YColor* sourceRow = source.GetRow(sourceY);
                ForEachCovered(x, source.GetWidth(), size.width,
                               [&](int sourceX, int64_t weight) { sum.Add(sourceRow[sourceX], rowWeight * weight); });
            });
            row[x] = sum.GetMean(totalWeight);
        }
    }
    return result;
}
