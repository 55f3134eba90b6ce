/*
 * Renders the clips of every sound in the content and saves each as a WAV file. WriteSounds finds
 * the sounds and names the files; WriteWav writes the header and the samples, number by number
 * through Put, which fixes the byte order.
 */
#include "view/Sounds.h"

#include <fstream>

#include "engine/assets/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace rollcall::view {
namespace {

// Writes the lowest byte first: 0x1234 goes out as 34, then 12. The type sets how many bytes are
// written, so the header's calls name it; a bare 1 would be an int and take up too much room.
template <class Number>
void Put(std::ostream& out, Number number) {
    for (size_t byte = 0; byte < sizeof(Number); ++byte) out.put(static_cast<char>(number >> (8 * byte) & 0xFF));
}

// The plainest WAV: one channel of 16-bit samples, little-endian as the format wants whatever the machine.
void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
    constexpr std::uint32_t HeaderAfterSize = 36;
    constexpr std::uint16_t BytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * BytesPerSample);
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // This size counts all that follows it: 1000 samples make 2000 bytes of data, and 2036 here.
    Put<std::uint32_t>(out, HeaderAfterSize + dataSize);
    out << "WAVEfmt ";
    Put<std::uint32_t>(out, 16);  // the size of the format block
    Put<std::uint16_t>(out, 1);   // integer samples
    Put<std::uint16_t>(out, 1);   // channels
    Put<std::uint32_t>(out, engine::Recipe::SampleRate);
    // Bytes per second, then bytes per sample, then bits per sample; with one channel, no further
    // factor is needed.
    Put<std::uint32_t>(out, engine::Recipe::SampleRate * BytesPerSample);
    Put<std::uint16_t>(out, BytesPerSample);
    Put<std::uint16_t>(out, 8 * BytesPerSample);
    out << "data";
    Put<std::uint32_t>(out, dataSize);
    for (const std::int16_t sample : samples) Put(out, static_cast<std::uint16_t>(sample));
    // A stream that has failed stays failed, so this check also catches a file that could not be
    // opened.
    if (!out) throw engine::ContentError(fmt::format("cannot write {}", file.string()));
}

}  // namespace

void WriteSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const std::string& path : engine::Content::List("Sounds")) {
        const auto& event = engine::Content::Load<engine::AudioEvent>(path);
        // The top folder is dropped and the others are folded into the name, as only the one
        // output folder is created: "Sounds/ui/click" becomes "ui-click".
        std::string name = path.substr(path.find('/') + 1);
        std::ranges::replace(name, '/', '-');
        const std::vector<const engine::AudioClip*> clips = event.clips();
        for (size_t i = 0; i < clips.size(); ++i) {
            const std::string suffix = clips.size() > 1 ? fmt::format("-{}", i + 1) : "";
            WriteWav(folder / (name + suffix + ".wav"), clips[i]->recipe().Render());
        }
        engine::Log::Info(fmt::format("{}: {} clip(s)", path, clips.size()));
    }
}

}  // namespace rollcall::view
