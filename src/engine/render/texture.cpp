/*
 * Makes an SDL texture at the first write, copies bitmaps into it and numbers its versions.
 */
#include "engine/render/texture.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/display.h"

namespace merivalo {
namespace {

// Shared by the textures, so that no two get the same number; 0 stands for one not yet written.
std::uint64_t g_last_version = 0;

}  // namespace

Texture::~Texture() {
  if (handle_) SDL_DestroyTexture(handle_);
}

void Texture::Write(const Bitmap& bitmap, int left, int top) {
  WriteFresh(bitmap, left, top);
  version_ = ++g_last_version;
}

void Texture::WriteFresh(const Bitmap& bitmap, int left, int top) {
  if (!handle_) Create();
  if (!handle_) return;
  const SDL_Rect area{left, top, bitmap.Width(), bitmap.Height()};
  SDL_UpdateTexture(handle_, &area, &bitmap.At(0, 0), area.w * sizeof(Rgba));
}

void Texture::Create() {
  handle_ = SDL_CreateTexture(Engine::Get<Display>().Backend(), SDL_PIXELFORMAT_RGBA32,
                              SDL_TEXTUREACCESS_STATIC, size_.width, size_.height);
  if (!handle_) return LogError("Cannot make a texture: {}", SDL_GetError());
  SDL_SetTextureBlendMode(handle_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
  // The clear row keeps linear filtering from mixing the white pixel into the picture above.
  // handle_ is set by now, so this Write does not come back to Create.
  Bitmap reserved({size_.width, kReservedRows}, kClearWhite);
  reserved.At(0, kReservedRows - 1) = kOpaqueWhite;
  Write(reserved, 0, size_.height - kReservedRows);
}

}  // namespace merivalo
