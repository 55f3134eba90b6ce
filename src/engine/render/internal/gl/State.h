#pragma once

namespace engine::gl {

enum class Depth { Ignore, Test, TestAndWrite };
enum class Cull { None, Back, Front };

// The fixed-function state of a draw. Shaders put out premultiplied alpha, so one blend mode serves for all:
// a colour with no alpha adds light.
struct State {
    bool blend = true;
    Depth depth = Depth::Ignore;
    // Front faces wind clockwise.
    Cull cull = Cull::None;
};

// Also ends any clipping and any marking.
void Apply(const State& state);

// Until the next `Apply`, draws write no colour or depth, only a mark in the stencil, on lines two pixels wide that
// take in the pixels on either side of an edge, where nothing drawn so far stands in front of them.
void MarkEdges();
// Until the next `Apply`, draws only over marked pixels, or only over the others.
void OnlyWhereMarked(bool marked = true);

// Confines drawing to a rectangle of pixels, counted from the bottom left, until the next `Apply`.
void Clip(int x, int y, int width, int height);

}  // namespace engine::gl
