#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lf {

// A sound: a name, a length in seconds and, when it came from a WAV or OGG file, the file's bytes (for
// the mixer) and its format. A clip without a file is silent with a nominal length, so timing that waits
// for a sound to end works the same with and without sound files.
class AudioClip {
  public:
    static constexpr float kNominalLength = 1.0f;

    // A silent clip of `length` seconds.
    static std::shared_ptr<AudioClip> Silent(std::string name, float length = kNominalLength);
    // A WAV or OGG (Vorbis) file; none (with a log line) when it cannot be read or is neither. The clip is
    // named after the file without its folder and extension.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path);
    // The same from bytes in memory.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<uint8_t> bytes);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool HasSamples() const { return !bytes_.empty(); }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    const std::vector<uint8_t>& FileBytes() const { return bytes_; }

  private:
    std::string name_;
    float length_ = kNominalLength;
    int frequency_ = 0;
    int channels_ = 0;
    std::vector<uint8_t> bytes_;
};

}  // namespace lf
