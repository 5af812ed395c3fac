/*
 * Supplies numbers, colours and pictures from a style's container. Integers and decimals are
 * limited as they are read, and pictures are decoded once per id and then copied out. Both the
 * decoding and each copy count towards one pixel total for the reader's lifetime, and passing the
 * limit throws.
 */
#include "gui/styles/YStyleReader.h"

#include "base/YException.h"
#include "base/module/YResourceContainer.h"
#include "base/text/YFormatter.h"
#include "base/xml/YXMLItem.h"
#include "gui/styles/YAreaResampling.h"

#include <cmath>

namespace {

constexpr int kMaximalInteger = 4096;
/// 256 MB. A small file can name one large picture any number of times.
constexpr int64_t kMaximalPixels = 64 << 20;

} // namespace

// GetRoot uses resources_, so that member must stay declared ahead of the two that are read
// through it.
YStyleReader::YStyleReader(YResourceContainer& resources)
    : resources_(resources), settings_(YStyleSettings::Read(GetRoot())), density_(ReadInteger(GetRoot(), "density")) {}

YXMLItem& YStyleReader::GetRoot() const {
    return resources_.GetIndex();
}

int YStyleReader::ReadInteger(const YXMLItem& element, const YString& name, int fallback) {
    return std::clamp(element.GetAttributeInt(name, fallback), -kMaximalInteger, kMaximalInteger);
}

// Wraps instead of limiting: 256 becomes 0 and -1 becomes 255. ReadContentRendering relies on the
// latter.
uint8_t YStyleReader::ReadByte(const YXMLItem& element, const YString& name, int fallback) {
    return uint8_t(element.GetAttributeInt(name, fallback));
}

YColor YStyleReader::ReadColor(const YXMLItem& element, const YString& name, YColor fallback) {
    const YString text = element.GetAttribute(name);
    return text.IsEmpty() ? fallback : YColor::FromHexString(text);
}

double YStyleReader::ReadDecimal(const YXMLItem& element, const YString& name, double fallback) {
    const double value = element.GetAttributeDouble(name, fallback);
    return std::isfinite(value) ? std::clamp<double>(value, -kMaximalInteger, kMaximalInteger) : fallback;
}

int YStyleReader::ReadLength(const YXMLItem& element, const YString& name, int fallback) const {
    return element.FindAttribute(name) ? Zoom(ReadInteger(element, name)) : fallback;
}

int YStyleReader::Zoom(int units) const {
    return int(std::lround(units * GetZoom()));
}

YBitmap YStyleReader::LoadBitmap(const YString& id, bool scale) {
    YBitmap bitmap = Decode(id);
    const auto [least, most] = std::minmax(settings_.resizeX, settings_.resizeY);
    if (scale && !IsScalable() && (least < 1 || most >= 1.5)) {
        const YSize size{ScaleX(bitmap.GetWidth()), ScaleY(bitmap.GetHeight())};
        bitmap.Resize(size);
    }
    // Charged at the final size for each call, even if the picture was decoded before, because
    // every caller gets a copy.
    Spend(bitmap.GetSize());
    return bitmap;
}

const YBitmap& YStyleReader::Decode(const YString& id) {
    // The entry starts as one pixel and stays so for an unknown id, which is then not looked up
    // again. References into a std::map survive later insertions, so the returned one stays valid.
    const auto [place, isNew] = decoded_.try_emplace(id, YSize{1, 1});
    YBitmap& bitmap = place->second;
    if (const YResourceEntry* entry = isNew ? resources_.FindResource(id) : nullptr) {
        bitmap.LoadFromResourceEntry(*entry);
        Spend(bitmap.GetSize());
        if (IsScalable() && !bitmap.IsEmpty()) {
            const auto reduce = [&](int pixels) {
                // With a density of 4 and a zoom of 1.5, 64 pixels become 24. The floor of 1 keeps
                // a thin picture from vanishing.
                return std::max(1, int(std::lround(pixels * GetZoom() / density_)));
            };
            bitmap = ResampleByArea(bitmap, {reduce(bitmap.GetWidth()), reduce(bitmap.GetHeight())});
        }
    }
    return bitmap;
}

void YStyleReader::Spend(YSize size) {
    // Widened before multiplying, as the product of two large sides could overflow an int.
    pixelsSpent_ += int64_t{size.width} * size.height;
    if (pixelsSpent_ > kMaximalPixels)
        throw YException(TranslateString("Invalid image size."));
}
