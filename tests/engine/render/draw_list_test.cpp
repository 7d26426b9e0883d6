#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

namespace merivalo {
namespace {

class DrawListTest : public ::testing::Test {
 protected:
  DrawListTest() { list.Reset({400, 400}); }

  // A square of `side` pixels with its top left at `corner`, from `texture`.
  void Square(Vec2 corner, float side, const Texture* texture) {
    Mesh& mesh = list.Begin();
    for (const Vec2 at :
         {corner, corner + Vec2{side, 0}, corner + Vec2{side, side}, corner + Vec2{0, side}}) {
      mesh.vertices.push_back({at, Rgba{255, 255, 255, 200}, {}});
    }
    mesh.Quad(0, 1, 2, 3);
    list.Add(texture);
  }

  // The texture that each batch draws from, in their order.
  std::vector<const Texture*> Order() const {
    std::vector<const Texture*> order;
    for (const DrawList::Batch& batch : list.Batches()) order.push_back(batch.texture);
    return order;
  }

  DrawList list;
  Texture icons{{8, 8}}, glyphs{{8, 8}};
};

TEST_F(DrawListTest, WhatLiesApartJoinsAnEarlierCallAndWhatOverlapsKeepsItsOrder) {
  // Two buttons, each an icon with a text beside it: two calls, not four.
  Square({10, 10}, 20, &icons);
  Square({40, 10}, 20, &glyphs);
  Square({10, 100}, 20, &icons);
  Square({40, 100}, 20, &glyphs);
  EXPECT_EQ(Order(), (std::vector<const Texture*>{&icons, &glyphs}));
  EXPECT_EQ(list.Batches()[0].index_count, 12);

  // An icon over the second text must come after it.
  Square({45, 105}, 10, &icons);
  EXPECT_EQ(Order(), (std::vector<const Texture*>{&icons, &glyphs, &icons}));

  // The triangles of each batch lie together, in the order they were added.
  const Mesh& triangles = list.Triangles();
  ASSERT_EQ(triangles.indices.size(), 30u);
  const DrawList::Batch& first = list.Batches()[0];
  EXPECT_EQ(triangles.vertices[first.first_vertex + 4].position, (Vec2{10, 100}));
}

TEST_F(DrawListTest, FramesKeepTheRoomOfTheirOwnBatchesAndNotOfTheLargestEver) {
  // Batches of two textures on one spot, one of which is large; which one moves from frame to
  // frame, as the cards of a hand are dealt out.
  constexpr int kBatches = 24;
  constexpr int kLargeSquares = 2000;
  const auto frame = [&](int large) {
    list.Reset({400, 400});
    for (int batch = 0; batch < kBatches; ++batch) {
      const Texture* texture = batch % 2 == 0 ? &icons : &glyphs;
      for (int squares = batch == large ? kLargeSquares : 1; squares-- > 0;) {
        Square({10, 10}, 20, texture);
      }
    }
    ASSERT_EQ(list.Batches().size(), static_cast<size_t>(kBatches));
  };
  frame(0);
  const size_t one_large = list.KeptBytes();
  for (int large = 0; large < 3 * kBatches; ++large) frame(large % kBatches);
  EXPECT_LT(list.KeptBytes(), 2 * one_large);
}

}  // namespace
}  // namespace merivalo
