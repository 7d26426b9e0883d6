#include "engine/audio/sound_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace merivalo {
namespace {

std::span<char> MapFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {};
  const off_t size = lseek(file, 0, SEEK_END);
  void* start = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
  close(file);
  if (start == MAP_FAILED) return {};
  return {static_cast<char*>(start), static_cast<size_t>(size)};
}

}  // namespace

SoundFile::SoundFile(const std::string& path) : mapping_(MapFile(path)) {
  if (mapping_.size() < sizeof(WavHeader)) return;
  const size_t count = (mapping_.size() - sizeof(WavHeader)) / sizeof(PcmFrame);
  const WavHeader expected(count);
  if (std::memcmp(mapping_.data(), &expected, sizeof expected) != 0) return;
  madvise(mapping_.data(), mapping_.size(), MADV_WILLNEED);
  frames_ = {reinterpret_cast<const PcmFrame*>(mapping_.data() + sizeof(WavHeader)), count};
}

SoundFile::~SoundFile() {
  if (!mapping_.empty()) munmap(mapping_.data(), mapping_.size());
}

}  // namespace merivalo
