#include "engine/render/shown_frame.h"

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

float Area(Rect rect) { return rect.Width() * rect.Height(); }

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
    const auto nearest =
        std::ranges::min_element(parts_, {}, [part](Rect other) { return Waste(other, part); });
    if (nearest != parts_.end() &&
        (Waste(*nearest, part) <= kPartPixels || parts_.size() == kMaxParts)) {
      *nearest = nearest->Joined(part);
    } else {
      parts_.push_back(part);
    }
  }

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

}  // namespace

std::vector<Rect> ShownFrame::Changes(const DrawList& next) const {
  const Rect screen{{}, next.ScreenSize()};
  if (!known_ || next.ScreenSize() != list_.ScreenSize()) return {screen};
  const std::vector<std::uint64_t> versions = VersionsOf(next);
  if (SameList(list_, versions_, next, versions)) return {};

  // The frames share a beginning and an end. Between them, a pixel that no differing triangle
  // touches gets the same triangles from both, in the same order.
  const Triangles before(list_, versions_), after(next, versions);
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
  if (old_count == new_count) {
    // Triangles that moved in place, as a hand on a clock does.
    for (size_t i = head; i < old_count - tail; ++i) {
      if (before.Same(i, after, i)) continue;
      parts.Add(before.Reach(i));
      parts.Add(after.Reach(i));
    }
  } else {
    for (size_t i = head; i < old_count - tail; ++i) parts.Add(before.Reach(i));
    for (size_t i = head; i < new_count - tail; ++i) parts.Add(after.Reach(i));
  }
  return parts.Finish();
}

void ShownFrame::Remember(DrawList& list) {
  versions_ = VersionsOf(list);
  std::swap(list_, list);
  known_ = true;
}

}  // namespace merivalo
