#pragma once

#include "engine/animation/internal/BoneTable.h"
#include "engine/animation/internal/Posture.h"
#include "engine/assets/Asset.h"

namespace engine {

// A posture, written as changes to the body at rest, which stands on the origin and faces +Z. Every field is optional,
// and they apply in this order whatever the order in the file. Bones are named as BoneTable.h says; a value for a pair
// is the right one's, and is mirrored for the left.
//
//   "base": "@Poses/Straight"          start from another pose
//   "stretch": {"Legs": 1.3}           lengthen bones; what hangs on them goes along
//   "thickness": {"Arms": 1.5}         thicken joints; "Head" scales the head
//   "turn": {"UpperArm": [0, 0, 80]}   Euler angles about the joint. +X bends the spine forward and swings a hanging
//                                      limb back; +Z lifts a right limb sideways
//   "length": 2                        make it that long along Y, with the origin in its middle
//   "curl": {"radius": 0.4, "degrees": 360}      bend it, belly inwards, round the X axis; its middle is then on top
//   "scale": 1, "rotation": [90, 0, 0], "position": [0, 0.5, 0]      of the whole, about the origin
//   "reach": {"Foot": [0.2, 0, 0.3]}   put hands and feet there; elbows and knees bend, and a short limb stretches
//   "place": {"LowerArm": [0.5, 1, 0]} put any joint there; those below it go along unless they are placed too
//   "roundness": 1                     see Posture
//   "mirror": true                     swap left and right
class Pose final : public Asset {
public:
    void Describe(Fields& f) override;

    Posture Apply(const Posture& rest) const;

private:
    struct Curl {
        // A constructor of its own, since clang does not count a nested type with member initialisers as
        // default-constructible while the type around it is still open, as std::optional asks.
        Curl() : radius(0), degrees(360) {}

        float radius;
        float degrees;

        void Describe(Fields& f) { f.required("radius", radius)("degrees", degrees); }
    };

    void Verify() override;
    void Resize(Posture& posture) const;
    void Turn(Posture& posture) const;
    void Move(Posture& posture) const;

    const Pose* _base = nullptr;
    BoneTable<float> _stretch;
    BoneTable<float> _thickness;
    BoneTable<Vec3> _turn;
    std::optional<float> _length;
    std::optional<Curl> _curl;
    float _scale = 1;
    Vec3 _rotation;
    Vec3 _position;
    BoneTable<Vec3> _reach;
    BoneTable<Vec3> _place;
    std::optional<float> _roundness;
    bool _mirror = false;
};

}  // namespace engine
