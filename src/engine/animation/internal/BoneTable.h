#pragma once

#include "engine/animation/HumanBone.h"
#include "engine/assets/Fields.h"

namespace engine {

struct NamedBone {
    HumanBone bone;
    // It is a left bone that was named together with its right one, whose value it must mirror.
    bool mirrored = false;
};

// A bone's own name, a name without a side ("Hand") for both, or a group: "Arms", "Legs", "Torso". Empty for any other.
std::vector<NamedBone> BonesNamed(std::string_view name);

// Values authored by bone name, such as {"Legs": 1.2, "LeftHand": 2}. A later entry replaces an earlier one.
template <class T>
class BoneTable {
public:
    struct Entry {
        T value;
        bool mirrored;
    };

    const std::optional<Entry>& operator[](HumanBone bone) const { return _entries[IndexOf(bone)]; }
    std::optional<Entry>& operator[](HumanBone bone) { return _entries[IndexOf(bone)]; }

private:
    std::array<std::optional<Entry>, HumanBoneCount> _entries;
};

// The entry read as a point.
inline Vec3 PointOf(const BoneTable<Vec3>::Entry& entry) {
    return entry.value * Vec3(entry.mirrored ? -1 : 1, 1, 1);
}

template <class T>
struct FieldCodec<BoneTable<T>> {
    static void Read(BoneTable<T>& table, const FieldSource& source) {
        source.Expect(source.json().isObject(), "an object");
        for (size_t i = 0; i < source.json().size(); ++i) {
            const std::vector<NamedBone> bones = BonesNamed(source.json().keys()[i]);
            if (bones.empty()) source[i].Fail("no bone or group of bones has this name");
            T value{};
            FieldCodec<T>::Read(value, source[i]);
            for (const auto& [bone, mirrored] : bones) table[bone] = {value, mirrored};
        }
    }
};

}  // namespace engine
