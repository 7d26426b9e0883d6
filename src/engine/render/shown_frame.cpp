#include "engine/render/shown_frame.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <span>

namespace merivalo {
namespace {

// Changes far apart are drawn apart, as long as that leaves out more than this many pixels; past
// so many parts, or so much of the screen, they are drawn together.
constexpr float kPartPixels = 32 * 32;
constexpr size_t kMaxParts = 8;
constexpr float kMostOfTheScreen = 0.6f;
// Past one in so many triangles changed in place, the others are more likely to have moved along.
constexpr size_t kMostMovedInPlace = 4;

float Area(Rect rect) { return rect.Width() * rect.Height(); }

std::uint64_t Mix(std::uint64_t hash, std::uint32_t word) {
  return (std::rotl(hash, 5) ^ word) * 0x100000001B3ull;
}

// What joining two parts would draw in vain.
float Waste(Rect one, Rect other) { return Area(one.Joined(other)) - Area(one) - Area(other); }

// Where the triangles that differ reach, in a few rectangles.
class Parts {
 public:
  explicit Parts(Rect screen) : screen_(screen) {}

  void Add(Rect reach) {
    if (whole_ || reach.min.x > reach.max.x || reach.min.y > reach.max.y) return;
    // A change all over, as a scroll is, is soon known as one.
    if (++added_ % kAddsPerLook == 0) whole_ = MostOfTheScreen();
    // Whole pixels, and one more on every side for the smooth edges.
    const Rect part = Rect{{std::floor(reach.min.x) - 1, std::floor(reach.min.y) - 1},
                           {std::ceil(reach.max.x) + 1, std::ceil(reach.max.y) + 1}}
                          .Clipped(screen_);
    // So also a triangle that lies nowhere, as one of a flattened object does.
    if (!(part.Width() > 0 && part.Height() > 0)) return;
    // Most triangles lie within a part that is known already.
    if (std::ranges::any_of(parts_, [part](Rect known) {
          return known.Contains(part.min) && known.Contains(part.max);
        })) {
      return;
    }
    const auto nearest =
        std::ranges::min_element(parts_, {}, [part](Rect other) { return Waste(other, part); });
    if (nearest != parts_.end() &&
        (Waste(*nearest, part) <= kPartPixels || parts_.size() == kMaxParts)) {
      *nearest = nearest->Joined(part);
    } else {
      parts_.push_back(part);
    }
  }

  // Known to be all of the screen.
  bool Whole() const { return whole_; }

  std::vector<Rect> Finish() {
    // Joining may have brought parts together.
    for (bool joined = true; joined;) {
      joined = false;
      for (size_t i = 0; i < parts_.size() && !joined; ++i) {
        for (size_t j = i + 1; j < parts_.size() && !joined; ++j) {
          if (Waste(parts_[i], parts_[j]) > kPartPixels) continue;
          parts_[i] = parts_[i].Joined(parts_[j]);
          parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        }
      }
    }
    if (whole_ || MostOfTheScreen()) return {screen_};
    return std::move(parts_);
  }

 private:
  static constexpr int kAddsPerLook = 256;

  bool MostOfTheScreen() const {
    float area = 0;
    for (const Rect part : parts_) area += Area(part);
    return area > kMostOfTheScreen * Area(screen_);
  }

  Rect screen_;
  std::vector<Rect> parts_;
  int added_ = 0;
  bool whole_ = false;
};

// Plain colours, and textures that hold nothing yet and so are left out, have versions of their
// own.
constexpr std::uint64_t kPlain = 0;
constexpr std::uint64_t kUnwritten = std::numeric_limits<std::uint64_t>::max();

std::vector<std::uint64_t> VersionsOf(const DrawList& list) {
  std::vector<std::uint64_t> versions;
  versions.reserve(list.Batches().size());
  for (const DrawList::Batch& batch : list.Batches()) {
    const Texture* texture = batch.texture;
    versions.push_back(!texture ? kPlain : texture->Handle() ? texture->Version() : kUnwritten);
  }
  return versions;
}

bool SameState(const DrawList::Batch& one, const DrawList::Batch& other) {
  return one.scissor == other.scissor && one.opaque == other.opaque;
}

template <class T>
bool SameBytes(const std::vector<T>& one, const std::vector<T>& other) {
  return one.size() == other.size() &&
         (one.empty() || std::memcmp(one.data(), other.data(), one.size() * sizeof(T)) == 0);
}

// Whole frames are mostly alike to the byte, and this tells so without looking at a triangle.
bool SameList(const DrawList& one, std::span<const std::uint64_t> one_versions,
              const DrawList& other, std::span<const std::uint64_t> other_versions) {
  const auto& batches = one.Batches();
  const auto& other_batches = other.Batches();
  if (batches.size() != other_batches.size() || !std::ranges::equal(one_versions, other_versions))
    return false;
  for (size_t i = 0; i < batches.size(); ++i) {
    const DrawList::Batch &batch = batches[i], &their = other_batches[i];
    if (!SameState(batch, their) || batch.first_vertex != their.first_vertex ||
        batch.vertex_count != their.vertex_count || batch.first_index != their.first_index ||
        batch.index_count != their.index_count) {
      return false;
    }
  }
  static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + sizeof(Rgba), "vertices have no padding");
  return SameBytes(one.Triangles().vertices, other.Triangles().vertices) &&
         SameBytes(one.Triangles().indices, other.Triangles().indices);
}

// A list's triangles in the order in which they are drawn.
class Triangles {
 public:
  Triangles(const DrawList& list, std::span<const std::uint64_t> versions)
      : list_(list), versions_(versions) {
    for (const DrawList::Batch& batch : list.Batches()) {
      starts_.push_back(count_);
      count_ += batch.index_count / 3;
    }
  }

  size_t Count() const { return count_; }
  size_t Batches() const { return starts_.size(); }
  size_t TrianglesIn(size_t batch) const { return list_.Batches()[batch].index_count / 3; }

  // Alike as a whole, which saves looking at each triangle.
  bool SameBatch(size_t batch, const Triangles& other, size_t their_batch) const {
    const DrawList::Batch &one = list_.Batches()[batch],
                          &their = other.list_.Batches()[their_batch];
    if (versions_[batch] != other.versions_[their_batch] || !SameState(one, their) ||
        one.vertex_count != their.vertex_count || one.index_count != their.index_count) {
      return false;
    }
    const Mesh &mesh = list_.Triangles(), &their_mesh = other.list_.Triangles();
    return std::memcmp(&mesh.vertices[one.first_vertex], &their_mesh.vertices[their.first_vertex],
                       sizeof(Vertex) * one.vertex_count) == 0 &&
           std::memcmp(&mesh.indices[one.first_index], &their_mesh.indices[their.first_index],
                       sizeof(int) * one.index_count) == 0;
  }

  // Drawn alike, so that each pixel gets the same from both.
  bool Same(size_t i, const Triangles& other, size_t j) const {
    const auto [batch, corner] = Locate(i);
    const auto [their_batch, their_corner] = other.Locate(j);
    if (versions_[batch] != other.versions_[their_batch] ||
        !SameState(list_.Batches()[batch], other.list_.Batches()[their_batch])) {
      return false;
    }
    for (int k = 0; k < 3; ++k) {
      if (std::memcmp(&Corner(batch, corner + k), &other.Corner(their_batch, their_corner + k),
                      sizeof(Vertex)) != 0) {
        return false;
      }
    }
    return true;
  }

  // For each triangle from `first` up to `end`, a number that is alike for triangles drawn alike
  // and most likely apart for all others.
  std::vector<std::uint64_t> Keys(size_t first, size_t end) const {
    std::vector<std::uint64_t> keys;
    keys.reserve(end - first);
    const Mesh& mesh = list_.Triangles();
    for (size_t batch = Locate(first).first; keys.size() < end - first; ++batch) {
      const DrawList::Batch& state = list_.Batches()[batch];
      std::uint64_t base = versions_[batch] * 31 + state.opaque;
      for (const float edge :
           {state.scissor.min.x, state.scissor.min.y, state.scissor.max.x, state.scissor.max.y}) {
        base = Mix(base, std::bit_cast<std::uint32_t>(edge));
      }
      const size_t from = std::max(first, starts_[batch]) - starts_[batch];
      for (size_t t = from; t < TrianglesIn(batch) && keys.size() < end - first; ++t) {
        std::uint64_t key = base;
        for (int k = 0; k < 3; ++k) {
          const Vertex& corner =
              mesh.vertices[state.first_vertex + mesh.indices[state.first_index + 3 * t + k]];
          std::uint32_t words[sizeof(Vertex) / 4];
          std::memcpy(words, &corner, sizeof words);
          for (const std::uint32_t word : words) key = Mix(key, word);
        }
        keys.push_back(key);
      }
    }
    return keys;
  }

  // What the triangles from `first` up to `end` may touch, whole batches at a time.
  void AddReaches(size_t first, size_t end, Parts& parts) const {
    for (size_t batch = 0; batch < starts_.size() && !parts.Whole(); ++batch) {
      const size_t from = std::max(first, starts_[batch]),
                   to = std::min(end, starts_[batch] + TrianglesIn(batch));
      if (from >= to) continue;
      if (to - from == TrianglesIn(batch)) {
        const DrawList::Batch& whole = list_.Batches()[batch];
        parts.Add(whole.bounds.Clipped(whole.scissor));
      } else {
        for (size_t i = from; i < to; ++i) parts.Add(Reach(i));
      }
    }
  }

  // What it may touch, within its scissor.
  Rect Reach(size_t i) const {
    const auto [batch, corner] = Locate(i);
    const Vec2 first = Corner(batch, corner).position;
    Rect bounds{first, first};
    for (int k = 1; k < 3; ++k) {
      const Vec2 point = Corner(batch, corner + k).position;
      bounds = bounds.Joined({point, point});
    }
    return bounds.Clipped(list_.Batches()[batch].scissor);
  }

 private:
  // The batch, and the first index of the triangle's corners.
  std::pair<size_t, int> Locate(size_t i) const {
    const size_t batch = std::ranges::upper_bound(starts_, i) - starts_.begin() - 1;
    return {batch, list_.Batches()[batch].first_index + 3 * static_cast<int>(i - starts_[batch])};
  }
  const Vertex& Corner(size_t batch, int index) const {
    const Mesh& mesh = list_.Triangles();
    return mesh.vertices[list_.Batches()[batch].first_vertex + mesh.indices[index]];
  }

  const DrawList& list_;
  std::span<const std::uint64_t> versions_;
  std::vector<size_t> starts_;
  size_t count_ = 0;
};

// Pairs the triangles that two runs of frames draw alike, in the same order: first those found
// once in each run, as far as their order agrees, and then their like neighbours. Whatever no pair
// holds was taken away or put in, and a pixel that none of those touch gets the same from both.
class Pairing {
 public:
  Pairing(const Triangles& before, size_t before_end, const Triangles& after, size_t after_end,
          size_t start)
      : before_(before),
        after_(after),
        start_(start),
        before_keys_(before.Keys(start, before_end)),
        after_keys_(after.Keys(start, after_end)),
        paired_before_(before_keys_.size()),
        paired_after_(after_keys_.size()) {
    std::vector<std::pair<size_t, size_t>> anchors = Anchors();
    // Keys alike say little more than that the triangles most likely are.
    std::erase_if(anchors, [&](auto pair) {
      return !before_.Same(start_ + pair.first, after_, start_ + pair.second);
    });
    for (const auto [i, j] : anchors) Pair(i, j);
    for (const auto [i, j] : anchors) Extend(i, j);
  }

  void AddUnpaired(Parts& parts) const {
    for (size_t i = 0; i < paired_before_.size() && !parts.Whole(); ++i)
      if (!paired_before_[i]) parts.Add(before_.Reach(start_ + i));
    for (size_t j = 0; j < paired_after_.size() && !parts.Whole(); ++j)
      if (!paired_after_[j]) parts.Add(after_.Reach(start_ + j));
  }

 private:
  // How often a key is found on each side, and where it was found last.
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t before = 0, after = 0;
    std::uint32_t before_at = 0, after_at = 0;
  };

  class Table {
   public:
    explicit Table(size_t keys) : mask_(std::bit_ceil(2 * keys + 1) - 1), slots_(mask_ + 1) {}

    Slot& operator[](std::uint64_t key) {
      // Zero marks a free slot.
      key |= 1;
      for (size_t at = (key * 0x9E3779B97F4A7C15ull) >> 20 & mask_;; at = (at + 1) & mask_) {
        Slot& slot = slots_[at];
        if (slot.key == key) return slot;
        if (slot.key == 0) {
          slot.key = key;
          return slot;
        }
      }
    }

   private:
    size_t mask_;
    std::vector<Slot> slots_;
  };

  // The pairs of keys found once on each side, as many as keep their order.
  std::vector<std::pair<size_t, size_t>> Anchors() const {
    Table table(before_keys_.size() + after_keys_.size());
    for (size_t i = 0; i < before_keys_.size(); ++i) {
      Slot& slot = table[before_keys_[i]];
      ++slot.before;
      slot.before_at = static_cast<std::uint32_t>(i);
    }
    for (size_t j = 0; j < after_keys_.size(); ++j) {
      Slot& slot = table[after_keys_[j]];
      ++slot.after;
      slot.after_at = static_cast<std::uint32_t>(j);
    }
    std::vector<std::pair<size_t, size_t>> unique;
    for (size_t i = 0; i < before_keys_.size(); ++i) {
      const Slot& slot = table[before_keys_[i]];
      if (slot.before == 1 && slot.after == 1) unique.emplace_back(i, slot.after_at);
    }
    // In the order of the shown frame, the longest rising run of places in the next.
    std::vector<size_t> ends, tops, previous(unique.size(), unique.size());
    for (size_t k = 0; k < unique.size(); ++k) {
      const size_t pile =
          static_cast<size_t>(std::ranges::lower_bound(ends, unique[k].second) - ends.begin());
      if (pile > 0) previous[k] = tops[pile - 1];
      if (pile == ends.size()) {
        ends.push_back(unique[k].second);
        tops.push_back(k);
      } else {
        ends[pile] = unique[k].second;
        tops[pile] = k;
      }
    }
    std::vector<std::pair<size_t, size_t>> anchors;
    for (size_t k = tops.empty() ? unique.size() : tops.back(); k < unique.size();
         k = previous[k]) {
      anchors.push_back(unique[k]);
    }
    std::ranges::reverse(anchors);
    return anchors;
  }

  bool Alike(size_t i, size_t j) const {
    return !paired_before_[i] && !paired_after_[j] && before_keys_[i] == after_keys_[j] &&
           before_.Same(start_ + i, after_, start_ + j);
  }
  void Pair(size_t i, size_t j) { paired_before_[i] = paired_after_[j] = true; }

  // Also pairs the like neighbours of a pair, and the like beginnings and ends of both runs.
  void Extend(size_t i, size_t j) {
    for (size_t a = i + 1, b = j + 1;
         a < paired_before_.size() && b < paired_after_.size() && Alike(a, b); ++a, ++b) {
      Pair(a, b);
    }
    for (size_t a = i, b = j; a > 0 && b > 0 && Alike(a - 1, b - 1); --a, --b) Pair(a - 1, b - 1);
  }

  const Triangles &before_, &after_;
  size_t start_;
  std::vector<std::uint64_t> before_keys_, after_keys_;
  std::vector<bool> paired_before_, paired_after_;
};

// Whether a few triangles spread over the shown frame's run are found farther along or back in
// the next one: a part that grew or shrank has moved the rest, and one that left its place for
// another, as a card that is dealt does, has moved all between; pairing then finds them. A scroll,
// or a change all over, moves nothing along, and pairing would find little.
bool MovedAlong(const Triangles& before, size_t before_end, const Triangles& after,
                size_t after_end, size_t start) {
  constexpr size_t kSamples = 16;
  constexpr size_t kFoundEnough = kSamples / 4;
  constexpr std::ptrdiff_t kNear = 16;
  const size_t run = before_end - start;
  if (run == 0 || after_end == start) return false;
  // Past where the parts that grew or shrank are, the rest has moved by the difference.
  const std::ptrdiff_t shift =
      static_cast<std::ptrdiff_t>(after_end) - static_cast<std::ptrdiff_t>(before_end);
  const auto first = static_cast<std::ptrdiff_t>(start),
             end = static_cast<std::ptrdiff_t>(after_end);
  size_t found = 0;
  for (size_t k = 0; k < kSamples && found < kFoundEnough; ++k) {
    // Too few are left to be found.
    if (found + (kSamples - k) < kFoundEnough) return false;
    const auto i = static_cast<std::ptrdiff_t>(start + run * (2 * k + 1) / (2 * kSamples));
    const auto alike = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
      for (std::ptrdiff_t j = std::max(from, first); j < std::min(to, end); ++j) {
        if (j != i && before.Same(static_cast<size_t>(i), after, static_cast<size_t>(j)))
          return true;
      }
      return false;
    };
    // Near where it was, or where the rest has moved to, and otherwise anywhere.
    found += alike(i - kNear, i + kNear + 1) ||
             (shift != 0 && alike(i + shift - kNear, i + shift + kNear + 1)) || alike(first, end);
  }
  return found >= kFoundEnough;
}

}  // namespace

ShownFrame::Change ShownFrame::Changes(const DrawList& next) const {
  const Rect screen{{}, next.ScreenSize()};
  if (!known_ || next.ScreenSize() != list_.ScreenSize()) return {{screen}, 0};
  const std::vector<std::uint64_t> versions = VersionsOf(next);
  const Triangles before(list_, versions_), after(next, versions);
  if (SameList(list_, versions_, next, versions)) return {{}, after.Count()};

  // The frames share a beginning and an end.
  const size_t old_count = before.Count(), new_count = after.Count();
  size_t head = 0, tail = 0;
  const size_t batches = std::min(before.Batches(), after.Batches());
  for (size_t b = 0; b < batches && before.SameBatch(b, after, b); ++b)
    head += before.TrianglesIn(b);
  for (size_t b = 1;
       b <= batches && before.SameBatch(before.Batches() - b, after, after.Batches() - b) &&
       head + tail + before.TrianglesIn(before.Batches() - b) <= std::min(old_count, new_count);
       ++b) {
    tail += before.TrianglesIn(before.Batches() - b);
  }
  while (head < std::min(old_count, new_count) - tail && before.Same(head, after, head)) ++head;
  while (tail < std::min(old_count, new_count) - head &&
         before.Same(old_count - 1 - tail, after, new_count - 1 - tail)) {
    ++tail;
  }
  Parts parts(screen);
  const size_t old_end = old_count - tail, new_end = new_count - tail;
  std::vector<size_t> moved;
  if (old_count == new_count) {
    for (size_t i = head; i < old_end; ++i) {
      if (!before.Same(i, after, i)) moved.push_back(i);
    }
  }
  if (old_count != new_count || moved.size() * kMostMovedInPlace > old_end - head) {
    if (MovedAlong(before, old_end, after, new_end, head)) {
      // Between them, whatever the next frame took away or put in, also where the rest has moved
      // along the list.
      Pairing(before, old_end, after, new_end, head).AddUnpaired(parts);
      return {parts.Finish(), head};
    }
    if (old_count != new_count) {
      before.AddReaches(head, old_end, parts);
      after.AddReaches(head, new_end, parts);
      return {parts.Finish(), head};
    }
  }
  // Triangles that moved in place, as a hand on a clock does.
  for (const size_t i : moved) {
    if (parts.Whole()) break;
    parts.Add(before.Reach(i));
    parts.Add(after.Reach(i));
  }
  return {parts.Finish(), head};
}

void ShownFrame::Remember(DrawList& list) {
  versions_ = VersionsOf(list);
  std::swap(list_, list);
  known_ = true;
}

}  // namespace merivalo
