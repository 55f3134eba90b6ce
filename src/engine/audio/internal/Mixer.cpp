#include "engine/audio/internal/Mixer.h"

#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include "engine/audio/internal/synth/Recipe.h"

namespace engine {
namespace {

constexpr int SourceCount = 48;
constexpr float LowestPitch = 0.01f;
// A sound in the middle is shared between two speakers; this brings each back up to the level of the clip.
constexpr float MasterGain = 1.67f;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA is only loaded if OpenAL wants it, so its one function is looked up rather than linked.
void QuietenAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NODELETE);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaError);
    dlclose(alsa);
}

}  // namespace

struct Mixer::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

void Mixer::QuietenDrivers() {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
}

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    QuietenAlsa();
    return Open(false, true);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(bool limited) {
    return Open(true, limited);
}

Mixer::Mixer() : _al(std::make_unique<Handles>()) {}

std::unique_ptr<Mixer> Mixer::Open(bool loopback, bool limited) {
    std::unique_ptr<Mixer> mixer(new Mixer);
    Handles& al = *mixer->_al;
    al.device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!al.device) return nullptr;

    // Only as many voices as there are sources, all of them mono, and none sends to an effect: the mixer keeps state
    // for every voice it may be asked for.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, limited ? ALC_TRUE : ALC_FALSE,
                                   ALC_HRTF_SOFT,           ALC_FALSE,
                                   ALC_MONO_SOURCES,        SourceCount,
                                   ALC_STEREO_SOURCES,      0,
                                   ALC_MAX_AUXILIARY_SENDS, 0};
    if (loopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, Recipe::SampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    al.context = alcCreateContext(al.device, attributes.data());
    if (!al.context || !alcMakeContextCurrent(al.context)) return nullptr;

    std::vector<unsigned> sources(SourceCount);
    alGenSources(SourceCount, sources.data());
    if (alGetError() != AL_NO_ERROR) return nullptr;
    mixer->_sources = mixer->_free = sources;
    return mixer;
}

Mixer::~Mixer() {
    if (!_sources.empty()) {
        alDeleteSources(static_cast<ALsizei>(_sources.size()), _sources.data());
        alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    }
    if (_al->context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_al->context);
    }
    if (_al->device) alcCloseDevice(_al->device);
}

unsigned Mixer::Upload(std::span<const std::int16_t> samples) {
    unsigned& buffer = _buffers.emplace_back();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 Recipe::SampleRate);
    return buffer;
}

unsigned Mixer::Play(unsigned buffer, Settings settings) {
    if (_free.empty()) return 0;
    const unsigned source = _free.back();
    _free.pop_back();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    Set(source, settings);
    alSourcePlay(source);
    return source;
}

void Mixer::Set(unsigned source, Settings settings) {
    alSourcef(source, AL_GAIN, std::clamp(settings.gain, 0.f, 1.f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, LowestPitch));
    alSourcei(source, AL_LOOPING, settings.loop);
}

bool Mixer::IsPlaying(unsigned source) const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Mixer::Free(unsigned source) {
    alSourceStop(source);
    _free.push_back(source);
}

void Mixer::setMuted(bool muted) {
    alListenerf(AL_GAIN, muted ? 0 : MasterGain);
}

// Mixed in stereo as for speakers; every sound stands in the middle, so the left channel tells all.
std::vector<float> Mixer::Render(int samples) {
    std::vector<float> stereo(2 * static_cast<size_t>(samples));
    alcRenderSamplesSOFT(_al->device, stereo.data(), samples);
    std::vector<float> left(static_cast<size_t>(samples));
    for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
    return left;
}

}  // namespace engine
