/*
 * Turns names into small ids and finds the picture behind each id. Constructing a sprite only
 * registers its name in a table shared by the whole process; the picture is loaded when Source is
 * first asked for it, unless code has defined one before. Copies of a sprite, and sprites of equal
 * name, share one entry, so redefining a name changes them all.
 */
#include "engine/render/sprite.h"

#include <deque>
#include <unordered_map>

#include "engine/render/fonts.h"
#include "engine/render/picture.h"
#include "engine/resources/resources.h"

namespace merivalo {
namespace {

constexpr std::string_view kEmojiPrefix = "emoji:";

struct Entry {
  std::string name;
  bool looked_up = false;
  std::shared_ptr<const Picture> picture;
};

// Sprites may be constants, so their names belong to the process and not to an engine.
struct Names {
  // By id. The first is the empty sprite.
  std::deque<Entry> entries{{.looked_up = true}};
  // The keys view the names held in `entries`. A deque leaves its elements in place as it grows at
  // the end, so they stay valid; a vector would move them.
  std::unordered_map<std::string_view, int> ids{{"", 0}};
};

// Built on the first call, so sprites that are constants in other files can register during static
// initialisation.
Names& AllNames() {
  static Names names;
  return names;
}

std::shared_ptr<const Picture> Load(const std::string& name) {
  if (name.starts_with(kEmojiPrefix)) {
    return Picture::FromBitmap(Engine::Get<Fonts>().RenderEmoji(name.substr(kEmojiPrefix.size())));
  }
  return Picture::FromSvg(Resources::Read("art/" + name + ".svg").value_or(""));
}

void Define(int id, std::shared_ptr<const Picture> picture) {
  // The empty name has id 0, and its sprite stays without a picture whatever is defined for it.
  if (id == 0) return;
  Entry& entry = AllNames().entries[id];
  // Set for a null picture too, so a failed load is not tried again at each use.
  entry.looked_up = true;
  entry.picture = std::move(picture);
}

}  // namespace

Sprite::Sprite(std::string_view name) {
  Names& names = AllNames();
  if (const auto known = names.ids.find(name); known != names.ids.end()) {
    id_ = known->second;
    return;
  }
  // The index that the new entry is about to take: the first name after the empty one gets 1.
  id_ = static_cast<int>(names.entries.size());
  names.entries.push_back({.name = std::string(name)});
  names.ids.emplace(names.entries.back().name, id_);
}

Sprite Sprite::Emoji(std::string_view glyph) { return std::string(kEmojiPrefix).append(glyph); }

Sprite Sprite::FromSvg(std::string_view name, std::string svg) {
  const Sprite sprite(name);
  // Composing the same picture again keeps what has been rasterised of it.
  const auto& known = AllNames().entries[sprite.id_].picture;
  if (!known || known->Svg() != svg) Define(sprite.id_, Picture::FromSvg(std::move(svg)));
  return sprite;
}

Sprite Sprite::FromBytes(std::string_view name, std::string_view bytes) {
  return FromPicture(name, Picture::FromPngOrJpeg(bytes));
}

Sprite Sprite::FromPicture(std::string_view name, std::shared_ptr<const Picture> picture) {
  // Checked before the name is registered, so unreadable bytes leave a picture already known by it
  // in place.
  if (!picture) return {};
  const Sprite sprite(name);
  Define(sprite.id_, std::move(picture));
  return sprite;
}

const std::string& Sprite::Name() const { return AllNames().entries[id_].name; }
bool Sprite::Exists() const { return Source() != nullptr; }
Vec2 Sprite::NaturalSize() const { return Exists() ? Source()->NaturalSize() : Vec2{}; }

const std::shared_ptr<const Picture>& Sprite::Source() const {
  const Entry& entry = AllNames().entries[id_];
  if (!entry.looked_up) Define(id_, Load(entry.name));
  return entry.picture;
}

}  // namespace merivalo
