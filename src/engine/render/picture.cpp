#include "engine/render/picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/core/log.h"

namespace merivalo {
namespace {

// A picture from outside is kept no larger than any screen of the app shows it.
constexpr float kMaxKeptSide = 1024;
// A file of a few kilobytes can claim gigabytes of pixels, so a larger one is never decoded: no
// side may be longer than this, and the pixels may take no more than a square of it at 8 bits a
// channel.
constexpr std::uint32_t kMaxDecodedSide = 4096;
constexpr std::uint32_t kBitmapBytesPerPixel = 4;
constexpr std::uint64_t kMaxDecodedBytes =
    std::uint64_t{kMaxDecodedSide} * kMaxDecodedSide * kBitmapBytesPerPixel;

// The numbers in the attribute `name` of `tag`, up to the first thing that is none.
std::vector<float> Numbers(std::string_view tag, std::string_view name) {
  const std::string opening = fmt::format("{}=", name);
  size_t at = tag.find(opening);
  while (at != tag.npos && !SDL_isspace(tag[at - 1])) at = tag.find(opening, at + 1);
  std::vector<float> numbers;
  if (at == tag.npos) return numbers;
  at += opening.size() + 1;
  while ((at = tag.find_first_not_of(" ,\t\r\n", at)) != tag.npos) {
    float number = 0;
    const auto [end, error] = std::from_chars(&tag[at], tag.data() + tag.size(), number);
    if (error != std::errc()) break;
    numbers.push_back(number);
    at = end - tag.data();
  }
  return numbers;
}

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Bytes beyond the end read as 0.
std::uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  std::uint32_t value = 0;
  for (size_t i = at; i < at + count; ++i) {
    value = value << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
  }
  return value;
}

// What a file's header says that its pixels take once decoded.
struct Claim {
  std::uint32_t width = 0, height = 0;
  // As the decoder holds them: 16 bits a channel take two bytes.
  std::uint32_t bytes_per_pixel = 0;

  std::uint32_t Side() const { return std::max(width, height); }
  std::uint64_t Bytes() const { return std::uint64_t{width} * height * bytes_per_pixel; }
};

// Channels by colour type: grey, -, colour, palette, grey and alpha, -, colour and alpha.
Claim PngClaim(std::string_view bytes) {
  constexpr std::uint32_t kHeaderChunk = 0x49484452;  // "IHDR"
  constexpr std::uint32_t kChannels[] = {1, 0, 3, 1, 2, 0, 4};
  if (BigEndian(bytes, 12, 4) != kHeaderChunk) return {};
  const std::uint32_t depth = BigEndian(bytes, 24, 1), type = BigEndian(bytes, 25, 1);
  const std::uint32_t channels = type < std::size(kChannels) ? kChannels[type] : 0;
  return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4), channels * (depth > 8 ? 2 : 1)};
}

// Only segments that are known to carry a length are stepped over, so that the decoder cannot be
// led to another frame header than the one found here.
Claim JpegClaim(std::string_view bytes) {
  constexpr std::uint32_t kFirstFrame = 0xFFC0, kLastFrame = 0xFFCF, kHuffmanTables = 0xFFC4,
                          kArithmeticTables = 0xFFCC, kStartOfScan = 0xFFDA, kPadding = 0xFFFF;
  for (size_t at = 2;;) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    if (marker == kPadding) {
      ++at;
    } else if (marker > kStartOfScan || marker == kHuffmanTables || marker == kArithmeticTables) {
      at += 2 + BigEndian(bytes, at + 2, 2);
    } else if (marker >= kFirstFrame && marker <= kLastFrame) {
      const std::uint32_t precision = BigEndian(bytes, at + 4, 1);
      const std::uint32_t components = BigEndian(bytes, at + 9, 1);
      return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2),
              components * (precision > 8 ? 2 : 1)};
    } else {
      return {};
    }
  }
}

}  // namespace

std::shared_ptr<const Picture> Picture::FromSvg(std::string svg) {
  const size_t start = svg.find("<svg");
  const size_t end = svg.find('>', start);
  if (end == svg.npos) return nullptr;
  const std::string_view root = std::string_view(svg).substr(start, end - start);

  auto picture = std::make_shared<Picture>();
  const std::vector<float> box = Numbers(root, "viewBox");
  const std::vector<float> width = Numbers(root, "width"), height = Numbers(root, "height");
  picture->has_view_box_ = box.size() == 4;
  if (picture->has_view_box_) {
    picture->natural_size_ = {box[2], box[3]};
  } else if (!width.empty() && !height.empty()) {
    picture->natural_size_ = {width[0], height[0]};
  }
  if (!(picture->natural_size_.x > 0 && picture->natural_size_.y > 0)) return nullptr;
  picture->root_end_ = root.ends_with('/') ? end - 1 : end;
  picture->svg_ = std::move(svg);
  return picture;
}

std::shared_ptr<const Picture> Picture::FromBitmap(Bitmap bitmap) {
  if (!bitmap) return nullptr;
  auto picture = std::make_shared<Picture>();
  const Vec2 size = picture->natural_size_ = bitmap.Size().AsVec2();
  const Vec2 kept = size * (kMaxKeptSide / std::max(size.x, size.y));
  picture->bitmap_ =
      kept.x < size.x
          ? bitmap.Resized({std::max(RoundToEven(kept.x), 1), std::max(RoundToEven(kept.y), 1)})
          : std::move(bitmap);
  return picture;
}

namespace {

// Empty for what is no PNG or JPEG, or one too large to decode.
Bitmap DecodePngOrJpeg(std::string_view bytes) {
  const Stream stream = Open(bytes);
  if (!stream) return {};
  const bool png = IMG_isPNG(stream.get());
  if (!png && !IMG_isJPG(stream.get())) return {};
  Claim claim = png ? PngClaim(bytes) : JpegClaim(bytes);
  if (claim.Side() == 0 || claim.bytes_per_pixel == 0) return {};
  // Whatever it holds, it ends as four bytes a pixel.
  claim.bytes_per_pixel = std::max(claim.bytes_per_pixel, kBitmapBytesPerPixel);
  if (claim.Side() > kMaxDecodedSide || claim.Bytes() > kMaxDecodedBytes) {
    LogWarning("A picture of {}x{} pixels would take {} MB, which is too large to decode",
               claim.width, claim.height, claim.Bytes() >> 20);
    return {};
  }
  return Bitmap::Take((png ? IMG_LoadPNG_RW : IMG_LoadJPG_RW)(stream.get()));
}

}  // namespace

std::shared_ptr<const Picture> Picture::FromPngOrJpeg(std::string_view bytes) {
  return FromBitmap(DecodePngOrJpeg(bytes));
}

std::shared_ptr<const Picture> Picture::FromPngOrJpeg(std::string_view bytes, PixelSize room) {
  Bitmap bitmap = DecodePngOrJpeg(bytes);
  if (!bitmap || room.width <= 0 || room.height <= 0) return FromBitmap(std::move(bitmap));
  const float width = static_cast<float>(bitmap.Width());
  const float height = static_cast<float>(bitmap.Height());
  const float scale =
      std::max(static_cast<float>(room.width) / width, static_cast<float>(room.height) / height);
  if (scale >= 1) return FromBitmap(std::move(bitmap));
  return FromBitmap(bitmap.Resized({std::max(1, static_cast<int>(std::ceil(scale * width))),
                                    std::max(1, static_cast<int>(std::ceil(scale * height)))}));
}

Bitmap Picture::Rasterise(PixelSize size) const {
  if (bitmap_) return bitmap_.Resized(size);
  // The reader's own scaling keeps the aspect. Of two like attributes it heeds the later.
  std::string sizing =
      fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.width, size.height);
  if (!has_view_box_) {
    sizing += fmt::format(R"( viewBox="0 0 {} {}")", natural_size_.x, natural_size_.y);
  }
  const std::string sized = std::string(svg_).insert(root_end_, sizing);
  return Bitmap::Take(IMG_LoadSVG_RW(Open(sized).get()));
}

}  // namespace merivalo
