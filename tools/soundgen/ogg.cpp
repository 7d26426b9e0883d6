/*
 * Encodes interleaved float samples into an Ogg Vorbis file. Samples enter the encoder in blocks
 * and come out as packets, the stream gathers the packets into pages, and the pages go to a draft
 * file. The draft takes the final name only once it is completely written, so a failed write
 * leaves an earlier file as it was.
 */
#include "soundgen/ogg.h"

#include <fmt/format.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace merivalo::soundgen {
namespace {

constexpr int kFramesPerBlock = 4096;
// Always the same, so that the same sound always gives the same file.
constexpr int kSerialNumber = 1;

// The encoder's state, released whatever happens.
struct Encoder {
  Encoder(int channels, int rate, float quality) {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
      // The destructor does not run when the constructor throws, so this is released by hand.
      vorbis_info_clear(&info);
      throw std::runtime_error(
          fmt::format("Vorbis cannot encode {} channels at {} Hz", channels, rate));
    }
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, kSerialNumber);
  }
  // In the reverse order of the set-up, since the block refers to the dsp state and that to the
  // info.
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // A copy would release the same state twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
};

// The page points into the stream's own memory, so it must be written before the stream is used
// again.
void WritePage(std::ofstream& file, const ogg_page& page) {
  file.write(reinterpret_cast<const char*>(page.header), page.header_len);
  file.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

void WriteOgg(const std::filesystem::path& path, int channels, int rate,
              std::span<const float> samples, float quality) {
  Encoder encoder(channels, rate, quality);
  const std::filesystem::path draft = path.string() + ".tmp";
  std::ofstream file(draft, std::ios::binary | std::ios::trunc);
  ogg_page page;

  ogg_packet headers[3];
  vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) ogg_stream_packetin(&encoder.stream, &header);
  // The audio begins on a page of its own.
  while (ogg_stream_flush(&encoder.stream, &page) != 0) WritePage(file, page);

  // Samples that do not fill a last frame are dropped: 5 in stereo make 2 frames.
  const size_t frames = samples.size() / channels;
  for (size_t done = 0;;) {
    // 10000 frames go in as 4096, 4096, 1808 and then 0.
    const auto count = static_cast<int>(std::min<size_t>(kFramesPerBlock, frames - done));
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&encoder.dsp, count);
      for (int i = 0; i < count; ++i) {
        for (int side = 0; side < channels; ++side) {
          // In stereo, with 4096 frames done, i = 1 and side = 1 read sample 8195.
          buffer[side][i] = samples[(done + i) * channels + side];
        }
      }
    }
    // A count of 0 ends the stream.
    vorbis_analysis_wrote(&encoder.dsp, count);
    done += count;
    while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
      vorbis_analysis(&encoder.block, nullptr);
      vorbis_bitrate_addblock(&encoder.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet) == 1) {
        ogg_stream_packetin(&encoder.stream, &packet);
        while (ogg_stream_pageout(&encoder.stream, &page) != 0) WritePage(file, page);
      }
    }
    // Only now, as the final 0 makes the encoder hand out its last packets.
    if (count == 0) break;
  }
  while (ogg_stream_flush(&encoder.stream, &page) != 0) WritePage(file, page);

  file.close();
  // Errors stick to the stream, so this one check also covers the opening and each write.
  if (!file) throw std::runtime_error(fmt::format("cannot write {}", draft.string()));
  std::filesystem::rename(draft, path);
}

}  // namespace merivalo::soundgen
