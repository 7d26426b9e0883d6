#include "engine/render/draw_list.h"

#include <ranges>

#include "engine/render/draw_order.h"
#include "engine/render/tessellate.h"

namespace merivalo {
namespace {

// In pixels. Up to this area, filling a plain shape from a texture costs less than another call.
constexpr float kMaxSharedArea = 448 * 448;
// From this area on, drawing without blending saves more than another call costs.
constexpr float kMinOpaqueArea = 320 * 320;
// How far back a shape may look for a batch to join.
constexpr size_t kLookBack = 48;

// The depth of the corner of `bounds` that lies farthest out of `plane`.
float LeastDepth(const HalfPlane& plane, Rect bounds) {
  return plane.Depth({plane.inward.x > 0 ? bounds.min.x : bounds.max.x,
                      plane.inward.y > 0 ? bounds.min.y : bounds.max.y});
}

bool Encloses(Rect outer, Rect inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// The mesh is one upright rectangle over all of `area`, as the backdrop of a whole screen is.
bool Covers(const Mesh& mesh, Rect area) {
  const Rect bounds = mesh.Bounds();
  const auto on_a_corner = [bounds](const Vertex& vertex) {
    const auto [x, y] = vertex.position;
    return (x == bounds.min.x || x == bounds.max.x) && (y == bounds.min.y || y == bounds.max.y);
  };
  return mesh.Count() == 4 && Encloses(bounds, area) &&
         std::ranges::all_of(mesh.vertices, on_a_corner);
}

// How much larger than what it held a mesh may stay, so that a frame which is much smaller than
// the one before gives back the room that it no longer needs, without each frame that is a little
// smaller giving up what the next one takes again.
constexpr size_t kKeptGrowth = 4;
constexpr size_t kKeptSpareItems = 1024;

template <class Item>
void Recycle(std::vector<Item>& items) {
  if (items.capacity() > kKeptGrowth * items.size() + kKeptSpareItems) {
    std::vector<Item> fitting;
    fitting.reserve(items.size());
    items.swap(fitting);
  } else {
    items.clear();
  }
}

void Recycle(Mesh& mesh) {
  Recycle(mesh.vertices);
  Recycle(mesh.indices);
}

}  // namespace

void DrawList::Reset(Vec2 screen_size) {
  scissor_ = {{}, screen_size};
  screen_size_ = screen_size;
  edges_.clear();
  open_ = true;
  Recycle(triangles_);
  batches_.clear();
  // Each batch gets the part that the batch in its place had in the last frame, which is most
  // likely of its size, and a part that no batch took is let go: were the parts handed round, each
  // would in time grow to the largest batch of all, and frames would keep as many of those as they
  // ever had batches.
  spare_parts_.clear();
  for (Mesh& part : parts_ | std::views::reverse) {
    Recycle(part);
    spare_parts_.push_back(std::move(part));
  }
  parts_.clear();
  sealed_ = true;
}

size_t DrawList::KeptBytes() const {
  const auto bytes = [](const Mesh& mesh) {
    return mesh.vertices.capacity() * sizeof(Vertex) + mesh.indices.capacity() * sizeof(int);
  };
  size_t kept = bytes(pending_) + bytes(triangles_);
  for (const std::vector<Mesh>* parts : {&parts_, &spare_parts_}) {
    for (const Mesh& part : *parts) kept += bytes(part);
  }
  return kept;
}

void DrawList::SetClip(const ClipRegion& region, const Transform& world_to_pixels) {
  const Rect bounds = world_to_pixels.Bounds(region.bounds);
  scissor_ = {Snapped(bounds.min), Snapped(bounds.max)};
  open_ = region.bounds.Width() > 0 && region.bounds.Height() > 0 && scissor_.Width() > 0 &&
          scissor_.Height() > 0;
  edges_.clear();
  for (const ClipRegion* mask = &region; open_ && mask; mask = mask->outer) {
    AddEdges(*mask, world_to_pixels * mask->to_world);
  }
}

void DrawList::AddEdges(const ClipRegion& region, const Transform& to_pixels) {
  const bool upright = IsUpright(to_pixels);
  const int segments = std::max(QuarterSegments(region.radius * to_pixels.Scale().x), 1);
  const Rect core = region.rect.Inset(region.radius);
  for (int i = 0; i < 4 * segments; ++i) {
    if (upright && i % segments == 0) continue;
    const Vec2 outward = Vec2::FromAngle(90.f * i / segments);
    const Vec2 center{outward.x > 0 ? core.max.x : core.min.x,
                      outward.y > 0 ? core.max.y : core.min.y};
    edges_.push_back(HalfPlane{center + outward * region.radius, -outward}.Mapped(to_pixels));
  }
}

Mesh& DrawList::Begin() {
  pending_.Clear();
  return pending_;
}

void DrawList::Add(const Texture* texture) {
  const Rect bounds = pending_.Bounds();
  if (!Shows(bounds)) return;
  for (const HalfPlane& edge : edges_) {
    if (LeastDepth(edge, bounds) < 0.5f) pending_.CutSmoothly(edge);
  }
  if (pending_.indices.empty()) return;

  if (!texture && bounds.Width() * bounds.Height() >= kMinOpaqueArea) AddOpaquePart();
  if (pending_.indices.empty()) return;
  const size_t batch = BatchFor(texture, bounds, false);
  if (batches_[batch].texture != texture) {
    const Vec2 white = batches_[batch].texture->WhiteUv();
    for (Vertex& vertex : pending_.vertices) vertex.uv = white;
  }
  Append(batch, pending_.indices, bounds);
}

void DrawList::AddOpaquePart() {
  std::vector<int> opaque, rest;
  for (auto corner = pending_.indices.begin(); corner != pending_.indices.end(); corner += 3) {
    const bool solid = std::all_of(
        corner, corner + 3, [this](int index) { return pending_.vertices[index].color.a == 255; });
    std::vector<int>& part = solid ? opaque : rest;
    part.insert(part.end(), corner, corner + 3);
  }
  if (opaque.empty()) return;
  if (rest.empty() && Covers(pending_, scissor_)) {
    for (size_t i = batches_.size(); i-- > 0;) {
      if (!Encloses(scissor_, batches_[i].scissor)) continue;
      batches_.erase(batches_.begin() + static_cast<std::ptrdiff_t>(i));
      parts_[i].Clear();
      spare_parts_.push_back(std::move(parts_[i]));
      parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  Append(BatchFor(nullptr, pending_.Bounds(), true), opaque, pending_.Bounds());
  pending_.indices = std::move(rest);
}

void DrawList::Append(size_t batch, const std::vector<int>& indices, Rect bounds) {
  Batch& into = batches_[batch];
  Mesh& part = parts_[batch];
  into.bounds = into.index_count == 0 ? bounds : into.bounds.Joined(bounds);
  for (const int index : indices) part.indices.push_back(into.vertex_count + index);
  part.vertices.insert(part.vertices.end(), pending_.vertices.begin(), pending_.vertices.end());
  into.vertex_count += pending_.Count();
  into.index_count += static_cast<int>(indices.size());
  sealed_ = false;
}

size_t DrawList::BatchFor(const Texture* texture, Rect bounds, bool opaque) {
  const bool small = bounds.Width() * bounds.Height() <= kMaxSharedArea;
  for (size_t i = batches_.size(); i-- > 0 && i + kLookBack >= batches_.size();) {
    const Batch& batch = batches_[i];
    if (batch.scissor == scissor_ && batch.opaque == opaque) {
      if (batch.texture == texture) return i;
      if (!texture && !opaque && small && batch.texture->Handle()) return i;
    }
    // What is drawn later must stay over it.
    if (batch.bounds.Overlaps(bounds)) break;
  }
  return NewBatch(texture, opaque);
}

size_t DrawList::NewBatch(const Texture* texture, bool opaque) {
  batches_.push_back({.texture = texture, .scissor = scissor_, .opaque = opaque});
  if (spare_parts_.empty()) {
    parts_.emplace_back();
  } else {
    parts_.push_back(std::move(spare_parts_.back()));
    spare_parts_.pop_back();
  }
  return batches_.size() - 1;
}

void DrawList::Seal() const {
  if (sealed_) return;
  triangles_.Clear();
  for (size_t i = 0; i < batches_.size(); ++i) {
    Batch& batch = batches_[i];
    batch.first_vertex = triangles_.Count();
    batch.first_index = static_cast<int>(triangles_.indices.size());
    triangles_.vertices.insert(triangles_.vertices.end(), parts_[i].vertices.begin(),
                               parts_[i].vertices.end());
    triangles_.indices.insert(triangles_.indices.end(), parts_[i].indices.begin(),
                              parts_[i].indices.end());
  }
  sealed_ = true;
}

}  // namespace merivalo
