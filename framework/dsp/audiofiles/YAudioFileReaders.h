#pragma once

#include "dsp/audiofiles/YAudioData.h"

class YStream;

/// Each reader decodes a seekable stream from its position on, and throws YException for what it cannot read.
/// None allocates for a length that the stream only claims.
namespace YAudioFileReaders {

/// Our own format: a 60-byte header, then 32-bit integers, channel after channel.
YAudioData ReadYAF(YStream& stream);
/// Integer PCM of 8 to 32 bits and 32-bit floats, with the plain format tags.
YAudioData ReadWAV(YStream& stream);
YAudioData ReadAIFF(YStream& stream);
YAudioData ReadFLAC(YStream& stream);
/// MPEG audio of layers I to III: bare, behind tags, or inside a RIFF file or a program stream.
YAudioData ReadMP3(YStream& stream);

} // namespace YAudioFileReaders
