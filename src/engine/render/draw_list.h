#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace merivalo {

struct ClipRegion;

// The triangles of one frame, clipped, and gathered into as few drawing calls as their order
// allows.
class DrawList {
 public:
  struct Batch {
    // Null for plain colours.
    const Texture* texture = nullptr;
    Rect scissor;
    // Holds all of its triangles, before the scissor cuts them.
    Rect bounds;
    // It replaces what lies below, and so needs no blending.
    bool opaque = false;
    // The indices count from the first vertex.
    int first_vertex = 0;
    int vertex_count = 0;
    int first_index = 0;
    int index_count = 0;
  };

  // Empties the list, and lets the whole screen through.
  void Reset(Vec2 screen_size);
  // For what is added from now on.
  void SetClip(const ClipRegion& region, const Transform& world_to_pixels);
  // Whether anything within `bounds` could be seen.
  bool Shows(Rect bounds) const { return open_ && bounds.Overlaps(scissor_); }

  // An empty mesh, to be filled and then added.
  Mesh& Begin();
  // `texture` must live until the list has been drawn.
  void Add(const Texture* texture = nullptr);

  // The batches in the order they are drawn; a shape goes into the latest one that can take it and
  // that nothing drawn after overlaps.
  const std::vector<Batch>& Batches() const {
    Seal();
    return batches_;
  }
  // All triangles, each batch's together.
  const Mesh& Triangles() const {
    Seal();
    return triangles_;
  }
  Vec2 ScreenSize() const { return screen_size_; }
  // The room that its meshes keep, in use or not.
  size_t KeptBytes() const;

 private:
  void AddEdges(const ClipRegion& region, const Transform& to_pixels);
  // Moves the solid triangles of the pending mesh into a batch of their own, and drops what they
  // hide for certain.
  void AddOpaquePart();
  void Append(size_t batch, const std::vector<int>& indices, Rect bounds);
  size_t BatchFor(const Texture* texture, Rect bounds, bool opaque);
  size_t NewBatch(const Texture* texture, bool opaque);
  // Gathers the batches' triangles into one mesh.
  void Seal() const;

  // Upright sides of masks are left to the scissor, and all others are cut along these edges.
  Rect scissor_;
  Vec2 screen_size_;
  std::vector<HalfPlane> edges_;
  bool open_ = true;
  Mesh pending_;
  // Each batch's own, until sealed.
  std::vector<Mesh> parts_;
  std::vector<Mesh> spare_parts_;
  mutable Mesh triangles_;
  mutable std::vector<Batch> batches_;
  mutable bool sealed_ = true;
};

}  // namespace merivalo
