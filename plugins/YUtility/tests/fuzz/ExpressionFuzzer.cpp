#include "base/YException.h"
#include "plugins/YUtility/YExpression.h"

#include <cmath>
#include <cstdlib>

/// A text is either refused, or gives samples within full scale.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        YExpression expression(std::string_view(reinterpret_cast<const char*>(data), size));
        YExpressionVariables variables;
        float samples[] = {0, 0.5, -1, 1e30f, NAN, 0.25};
        expression.Process(variables, samples);
        for (const float sample : samples)
            if (!(std::abs(sample) <= 1))
                std::abort();
    } catch (const YException&) {
        // A syntax error.
    }
    return 0;
}
