/*
 * Runs the WAV reader on the inputs that libFuzzer generates.
 */
#include "dsp/audiofiles/tests/fuzz/FuzzReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzReader(YAudioFileReaders::ReadWAV, {data, size});
}
