#include "gui/windowing/YInvalidator.h"

YInvalidator::YInvalidator(std::function<void()> invalidate)
    : sweep_([this, invalidate = std::move(invalidate)] {
          // Cleared first: a request that comes during the repaint must cause another one.
          if (pending_.exchange(false, std::memory_order_acquire) && invalidate)
              invalidate();
      }) {
    sweep_.StartInStep(SweepMilliseconds);
}
