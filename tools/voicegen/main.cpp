// Renders the caller's voice for bingo: one clip for each number from 0 to 75, spoken by the
// speech synthesiser in one voice, compressed like every sound, in one channel and at the
// synthesiser's own rate, which is all that speech needs.
//
//   merivalo-voicegen SYNTHESISER VOICE FOLDER
//
// writes FOLDER/0.ogg to FOLDER/75.ogg. The synthesiser is run directly, never through a shell.

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "soundgen/ogg.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kLastNumber = 75;
// The loudest sample, against full scale, so that the voice sits with the other sounds.
constexpr float kPeak = 0.7f;
// A voice has less to lose than music.
constexpr float kSpeechQuality = 0.3f;
constexpr float kFadeSeconds = 0.01f;
// The synthesiser pads its speech with silence; what is quieter than this, against the peak, is cut
// from both ends, all but a short margin.
constexpr float kSilence = 0.02f;
constexpr float kMarginSeconds = 0.03f;

struct Speech {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;  // the first channel
};

std::uint32_t Le32(const char* bytes) {
  std::uint32_t value;
  std::memcpy(&value, bytes, 4);
  return value;
}
std::uint16_t Le16(const char* bytes) {
  std::uint16_t value;
  std::memcpy(&value, bytes, 2);
  return value;
}

void Trim(Speech& speech) {
  std::vector<float>& samples = speech.samples;
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  const auto loud = [&](float sample) { return std::abs(sample) > kSilence * peak; };
  const auto first = std::ranges::find_if(samples, loud);
  if (first == samples.end()) return;
  const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), loud).base();
  const auto margin = static_cast<std::ptrdiff_t>(kMarginSeconds * speech.rate);
  const auto from = std::max(first - samples.begin() - margin, std::ptrdiff_t{0});
  const auto to =
      std::min(last - samples.begin() + margin, static_cast<std::ptrdiff_t>(samples.size()));
  samples = std::vector<float>(samples.begin() + from, samples.begin() + to);
}

// Reads a 16-bit PCM WAV file chunk by chunk.
Speech ReadWav(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    throw std::runtime_error(fmt::format("{} is not a WAV file", path.string()));
  }
  Speech speech;
  int bits = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size =
        std::min<std::size_t>(Le32(bytes.data() + at + 4), bytes.size() - at - 8);
    const char* body = bytes.data() + at + 8;
    if (id == "fmt " && size >= 16) {
      speech.channels = Le16(body + 2);
      speech.rate = static_cast<int>(Le32(body + 4));
      bits = Le16(body + 14);
    } else if (id == "data") {
      if (bits != 16 || speech.channels < 1) {
        throw std::runtime_error(fmt::format("{}: not 16-bit PCM", path.string()));
      }
      const std::size_t stride = 2 * static_cast<std::size_t>(speech.channels);
      for (std::size_t i = 0; i + stride <= size; i += stride) {
        speech.samples.push_back(static_cast<std::int16_t>(Le16(body + i)) / 32768.f);
      }
    }
    at += 8 + size + (size & 1);
  }
  if (speech.rate <= 0 || speech.samples.empty()) {
    throw std::runtime_error(fmt::format("{} holds no sound", path.string()));
  }
  Trim(speech);
  return speech;
}

// Brought to one peak, with soft ends.
void WriteClip(const Speech& speech, const fs::path& path) {
  std::vector<float> samples = speech.samples;
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  const float gain = peak > 0 ? kPeak / peak : 0;
  const auto fade = static_cast<std::size_t>(kFadeSeconds * speech.rate);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const std::size_t edge = std::min(i, samples.size() - 1 - i);
    samples[i] *= edge < fade ? gain * static_cast<float>(edge) / fade : gain;
  }
  merivalo::soundgen::WriteOgg(path, 1, speech.rate, samples, kSpeechQuality);
}

void Speak(const std::string& synthesiser, const std::string& voice, int number,
           const fs::path& wav) {
  const std::string text = std::to_string(number);
  const std::string out = wav.string();
  std::vector<std::string> args{synthesiser, "-v", voice, "-w", out, text};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, synthesiser.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error(fmt::format("cannot run {}", synthesiser));
  }
  int status = 0;
  if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(
        fmt::format("{} failed on voice {}, number {}", synthesiser, voice, number));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: {} SYNTHESISER VOICE FOLDER\n", argv[0]);
    return 2;
  }
  try {
    const fs::path folder = argv[3];
    fs::create_directories(folder);
    // Clips of the uncompressed kind that came before.
    for (const fs::path& old : fs::directory_iterator(folder)) {
      if (old.extension() == ".wav") fs::remove(old);
    }
    const fs::path spoken = folder / "spoken.tmp.wav";
    for (int number = 0; number <= kLastNumber; ++number) {
      Speak(argv[1], argv[2], number, spoken);
      WriteClip(ReadWav(spoken), folder / fmt::format("{}.ogg", number));
    }
    fs::remove(spoken);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: error: {}\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
