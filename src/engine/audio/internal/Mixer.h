#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// An open OpenAL device with its buffers and sources, behind a limiter so that the mix cannot clip. One at a time.
class Mixer {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };

    // Keeps the sound libraries from printing a page about each device they fail to find. Main thread only.
    static void QuietenDrivers();
    // Null when there is no such device. They may be called on any thread.
    static std::unique_ptr<Mixer> OpenSpeakers();
    static std::unique_ptr<Mixer> OpenLoopback(bool limited = true);

    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The buffer lasts as long as the mixer.
    unsigned Upload(std::span<const std::int16_t> samples);

    // A source, to be freed when it is done; 0 when all are taken.
    unsigned Play(unsigned buffer, Settings settings);
    void Set(unsigned source, Settings settings);
    bool IsPlaying(unsigned source) const;
    void Free(unsigned source);

    void setMuted(bool muted);
    // Loopback only.
    std::vector<float> Render(int samples);

private:
    struct Handles;

    Mixer();
    static std::unique_ptr<Mixer> Open(bool loopback, bool limited);

    std::unique_ptr<Handles> _al;
    std::vector<unsigned> _buffers;
    std::vector<unsigned> _sources;
    std::vector<unsigned> _free;
};

}  // namespace engine
