#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// The authored fields of a Mesh. Shapes are centred and one unit across, and round ones turn about Y.
struct MeshRecipe {
    enum class Shape {
        Box,      // "radius" rounds its edges, by that share of its shortest side however it is scaled
        Sphere,   //
        Dome,     // the upper half of a sphere, twice as high, on a flat base
        Capsule,  // two units tall; its ends stay round however it is scaled
        Torus,    // "radius" is that of its tube
        Lathe,    // "points" are [radius, y], going up the outside
        Prism,    // "points" are an [x, y] outline, "depth" deep along Z; with no depth, one face that looks to -Z
    };
    friend constexpr std::string_view EnumNames(Shape) { return "Box Sphere Dome Capsule Torus Lathe Prism"; }

    void Describe(Fields& f);
    // Throws a ContentError for a recipe that makes no shape.
    std::vector<Mesh::Level> Build() const;
    Vec3 stretchAxes() const;

    Shape shape = Shape::Box;
    float radius = 0;
    float depth = 1;
    std::vector<Vec2> points;
    // Of a round shape: the steps around it at each level of detail, finest first.
    std::vector<int> segments{24, 12, 6};
    // Every triangle is lit as a flat face.
    bool faceted = false;
    // Euler angles, applied to the finished shape.
    Vec3 rotation;
};

}  // namespace engine
