#pragma once

#include "engine/render/bitmap.h"

struct SDL_Texture;

namespace merivalo {

// Pixels that the display can draw from. Its bottom left pixel is opaque white, which lets plain
// shapes share a drawing call with it.
class Texture {
 public:
  // How many rows at the bottom are set aside for that.
  static constexpr int kReservedRows = 2;

  explicit Texture(PixelSize usable) : size_{usable.width, usable.height + kReservedRows} {}
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Null until the first Write.
  SDL_Texture* Handle() const { return handle_; }
  // Changes with every Write, and is never the same for two textures, so that a frame can tell
  // whether it would look as the last one did.
  std::uint64_t Version() const { return version_; }
  size_t Bytes() const { return sizeof(Rgba) * size_.width * size_.height; }
  Vec2 Uv(Vec2 pixel) const { return {pixel.x / size_.width, pixel.y / size_.height}; }
  Vec2 WhiteUv() const { return Uv({0.5f, size_.height - 0.5f}); }

  void Write(const Bitmap& bitmap, int left = 0, int top = 0);
  // Into pixels that nothing has been drawn from yet: what was drawn before looks the same, and so
  // the version stays.
  void WriteFresh(const Bitmap& bitmap, int left, int top);

 private:
  void Create();

  PixelSize size_;
  SDL_Texture* handle_ = nullptr;
  std::uint64_t version_ = 0;
};

}  // namespace merivalo
