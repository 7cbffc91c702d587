/*
 * Turns a sound file's bytes into a clip that knows its length, sample rate and channel count.
 * LoadFile reads the file and passes the bytes to FromBytes, which picks the format by the leading
 * bytes, not by the extension. The clip keeps the file as it was encoded; decoding serves only to
 * measure it. A failure gives a log line and null.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace lf {
namespace {

// The top byte is widened to unsigned before its shift, because a promoted int shifted by 24 could
// run into the sign bit.
uint32_t Le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}

// Length of an Ogg Vorbis stream: the last page's granule position over the sample rate.
bool OggLength(const std::vector<uint8_t>& b, float& length, int& rate, int& channels) {
    static const uint8_t id[7] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    rate = 0;
    // The bound of 16 keeps the read of the rate, which ends at i + 15, inside the bytes.
    for (size_t i = 0; i + 16 <= b.size() && i < 4096; ++i) {
        if (std::memcmp(&b[i], id, 7) == 0) {
            channels = b[i + 11];
            rate = static_cast<int>(Le32(&b[i + 12]));
            break;
        }
    }
    if (rate <= 0) return false;
    // Going backwards makes the first match the last page; 14 bytes reach from a page's start to
    // the end of its granule position. A granule of 88200 at 44100 Hz gives 2 s.
    for (size_t i = b.size() >= 14 ? b.size() - 14 : 0;; --i) {
        if (std::memcmp(&b[i], "OggS", 4) == 0) {
            uint64_t granule = 0;
            for (int k = 7; k >= 0; --k)
                granule = (granule << 8) | b[i + 6 + k];
            length = static_cast<float>(static_cast<double>(granule) / rate);
            return true;
        }
        // The index is unsigned, so the loop must end at 0 before the decrement wraps.
        if (i == 0) break;
    }
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->length_ = length > 0 ? length : kNominalLength;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Audio file " + path + " cannot be read");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(std::filesystem::path(path).stem().string(), std::move(bytes));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<uint8_t> bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
        std::memcmp(&bytes[8], "WAVE", 4) == 0) {
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 size = 0;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &size)) {
            Debug::LogError("Audio " + clip->name_ + ": not a readable WAV file (" + SDL_GetError() + ")");
            return nullptr;
        }
        // Bytes per sample frame: 16-bit stereo gives 16 / 8 * 2 = 4, so 176400 bytes at 44100 Hz
        // last 1 s.
        int frame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
        clip->frequency_ = spec.freq;
        clip->channels_ = spec.channels;
        clip->length_ = frame > 0 && spec.freq > 0 ? static_cast<float>(size) / frame / spec.freq : 0;
        SDL_FreeWAV(buffer);
    } else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        if (!OggLength(bytes, clip->length_, clip->frequency_, clip->channels_)) {
            Debug::LogError("Audio " + clip->name_ + ": not a readable Ogg Vorbis file");
            return nullptr;
        }
    } else {
        Debug::LogError("Audio " + clip->name_ + ": neither WAV nor OGG");
        return nullptr;
    }
    clip->bytes_ = std::move(bytes);
    return clip;
}

}  // namespace lf
