#include "editors/frame/tests/support/FrameFixture.h"

namespace YTest {

float FrameFixture::Render() {
    constexpr int kLength = 64;
    std::vector<float> left(kLength, 1.0f), right(kLength, 1.0f), outLeft(kLength), outRight(kLength);
    std::array<const float*, kMaxChannels> inputs{left.data(), right.data()};
    std::array<float*, kMaxChannels> outputs{outLeft.data(), outRight.data()};
    // The parameters glide within a few blocks.
    for (int block = 0; block < 16; ++block)
        plugin->ProcessAudio(inputs.data(), outputs.data(), kLength);
    return outLeft.back();
}

} // namespace YTest
