/*
 * Passes spectra through a ring of 256 rows. OnFrame fills a row before it advances written_, and
 * TakePending advances taken_ after a row has been used, so a pending row is not overwritten. The
 * counters may wrap, since 256 divides the range of unsigned.
 */
#include "dsp/spectrum/YSonogramCapture.h"

void YSonogramCapture::SetCapturing(bool capturing) {
    if (capturing != rows_.empty())
        return;
    // Allocated before the lock is taken; after the swap, the old rows are freed once it is
    // released.
    std::vector<float> rows(capturing ? kMostPending * engine_.GetPointCount() : 0);
    const YMutexLocker locker(engine_.GetLock());
    rows_.swap(rows);
    taken_ = written_.load();
}

void YSonogramCapture::TakePending(const std::function<void(std::span<const float>)>& take) {
    for (const unsigned written = written_; taken_ != written; ++taken_)
        take(GetRow(taken_));
}

void YSonogramCapture::OnFrame(YSpectralInput& input) {
    if (rows_.empty() || written_ - taken_ == kMostPending)
        return;
    input.GetSpectrum(GetRow(written_), YSpectralInput::Kind::Average, deharmonize_);
    ++written_;
}

std::span<float> YSonogramCapture::GetRow(unsigned number) {
    const std::size_t points = engine_.GetPointCount();
    return std::span(rows_).subspan(number % kMostPending * points, points);
}
