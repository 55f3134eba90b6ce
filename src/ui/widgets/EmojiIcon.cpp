/*
 * Rocks an image about its z axis along a sine of the engine's time, and can give it a random
 * sprite at start.
 */
#include "ui/widgets/EmojiIcon.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"

namespace rollcall {

void EmojiIcon::Describe(engine::Fields& f) {
    f.required("_image", _image)("sprites", sprites)("_randomSpriteAtStart", _randomSpriteAtStart)("playing", playing);
    f("_rotateSpeed", _rotateSpeed)("_rotateAmplitude", _rotateAmplitude);
}

void EmojiIcon::RandomSprite() {
    if (!sprites.empty()) setSprite(sprites[engine::Random::Range(0, static_cast<int>(sprites.size()))]);
}

void EmojiIcon::OnStart() {
    if (_randomSpriteAtStart) RandomSprite();
}

void EmojiIcon::OnFrame() {
    if (!playing) return;
    engine::Vec3 angles = transform().localEulerAngles();
    // With the defaults of 3 and 15 the angle runs between -15 and 15 degrees, and a full swing
    // takes 2π / 3, about 2.1 seconds. The x and y angles are kept.
    angles.z = std::sin(engine::Time::time() * _rotateSpeed) * _rotateAmplitude;
    transform().setLocalEulerAngles(angles);
}

}  // namespace rollcall
