/*
 * Builds the object tree of a template in two passes. Build walks the JSON: Place makes or clones
 * an object, Apply hands its keys to ApplyKey one after another, and children and overrides lead
 * back into Place and Apply. Component fields are not read on that walk; ApplyComponent finds or
 * attaches the component and queues it in _unread. ReadFields then works through the queue and
 * verifies the tree under _root, so it must come after Build, and the JSON must stay alive in
 * between because the queue points into it.
 */
#include "engine/assets/internal/TemplateReader.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/assets/ContentContext.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/assets/internal/Cloner.h"
#include "engine/assets/internal/ContentStore.h"
#include "engine/core/Error.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

// A slip of the pen in a repeat must not eat the machine's memory.
constexpr size_t MostObjects = 100'000;

// The count includes the authored object itself: copy i, counted from 0, is moved by i times the
// step and turned by i times the turn.
struct Repeat {
    int count = 1;
    Vec3 step;
    Vec3 turn;

    void Describe(Fields& f) { f.required("count", count)("step", step)("turn", turn); }
};

// How one copy of a repeated object is moved from where it is authored.
struct Shift {
    // Applied before the offset and about the parent's origin, so it carries the copy round as
    // well as turning it.
    Quat turn;
    Vec3 offset;
};

template <class T>
T Read(const FieldSource& source) {
    T value{};
    FieldCodec<T>::Read(value, source);
    return value;
}

std::optional<FieldSource> Member(const FieldSource& source, std::string_view key) {
    const Json* value = source.json().Find(key);
    if (!value) return std::nullopt;
    // The index comes from the value's position in items(), so that the result is made by the
    // source itself and knows its place for error messages.
    return source[value - source.json().items().data()];
}

// On a canvas two numbers are enough.
Vec3 ReadPosition(const FieldSource& source) {
    return source.json().size() == 2 ? Vec3(Read<Vec2>(source), 0) : Read<Vec3>(source);
}

// Each repeat in a list multiplies the layout of those before it. A count of 3 with step (2,0,0),
// then a count of 2 with step (0,0,5), gives 6 shifts: x = 0, 2, 4 at z = 0, then the same three
// at z = 5.
std::vector<Shift> ReadShifts(const FieldSource& source) {
    std::vector<Shift> shifts(1);
    const auto repeats =
        source.json().isArray() ? Read<std::vector<Repeat>>(source) : std::vector{Read<Repeat>(source)};
    for (const Repeat& repeat : repeats) {
        // Checked on the running product before anything is allocated: 400 times 300 is refused,
        // though each count alone would pass.
        if (repeat.count < 1 || shifts.size() * repeat.count > MostObjects) source.Fail("the count is out of range");
        std::vector<Shift> repeated;
        for (int i = 0; i < repeat.count; ++i) {
            const Quat turn = Math::Euler(repeat.turn * static_cast<float>(i));
            for (const Shift& shift : shifts) {
                // The turn swings what the earlier repeats laid out, but the step is not turned,
                // so copies advance in a straight line along the parent's axes.
                repeated.push_back({turn * shift.turn, turn * shift.offset + repeat.step * static_cast<float>(i)});
            }
        }
        shifts = std::move(repeated);
    }
    return shifts;
}

}  // namespace

SceneObject& TemplateReader::Build(const FieldSource& file, const std::string& name) {
    if (const auto repeat = Member(file, "repeat")) repeat->Fail("only a child can be repeated");
    _root = &Place(file, nullptr);
    // The given name also replaces one that the root got by being cloned from another template;
    // only a name in this file wins over it.
    if (!file.json().Find("name")) _root->setName(name);
    return *_root;
}

SceneObject& TemplateReader::Place(const FieldSource& source, Transform* parent) {
    // ReadShifts limits one list of repeats, but nested ones multiply: 1,000 copies with 1,000
    // repeated children each would pass there and are stopped here.
    if (_scene._objects.size() > MostObjects) source.Fail("the template has too many objects");
    SceneObject* object = nullptr;
    if (const auto nested = Member(source, "template")) {
        const std::string& path = nested->json().string();
        nested->Expect(path.starts_with('@'), "a file such as \"@Items/Wall\"");
        try {
            object = &Cloner::Clone(Service<ContentStore>().LoadNested(path.substr(1)), _scene, parent);
        } catch (const ContentError& error) {
            // Fails again at the "template" key, so that the message also tells where the nested
            // file was asked for.
            nested->Fail(error.what());
        }
    } else {
        object = &_scene.Add("Object");
        object->_transform.Link(parent);
    }
    // Comes after the cloning, so that the keys written beside "template" change the copy and not
    // the loaded template.
    Apply(source, *object);
    return *object;
}

void TemplateReader::PlaceRepeated(const FieldSource& source, Transform& parent) {
    const auto repeat = Member(source, "repeat");
    // Every copy is placed anew from the same source and gets its own children and components.
    // Without a "repeat" there is one default shift and so one copy.
    for (const Shift& shift : repeat ? ReadShifts(*repeat) : std::vector<Shift>(1)) {
        Transform& copy = Place(source, &parent).transform();
        // The shift goes on top of the authored position, which Place has just set. At (3,0,0),
        // four copies with a quarter turn about y and no step form a ring of radius 3 round the
        // parent's origin.
        copy.setLocalPosition(shift.turn * copy.localPosition() + shift.offset);
        copy.setLocalRotation(shift.turn * copy.localRotation());
    }
}

void TemplateReader::Apply(const FieldSource& source, SceneObject& object) {
    source.Expect(source.json().isObject(), "an object");
    // Order matters: "overrides" can only reach objects that are there already, so "children" it
    // is meant to change must be written before it.
    for (size_t i = 0; i < source.json().size(); ++i) ApplyKey(source.json().keys()[i], source[i], object);
}

void TemplateReader::ApplyKey(std::string_view key, const FieldSource& value, SceneObject& object) {
    const Json& json = value.json();
    Transform& transform = object.transform();
    if (key == "name") {
        object.setName(Read<std::string>(value));
    } else if (key == "position") {
        transform.setLocalPosition(ReadPosition(value));
    } else if (key == "rotation") {
        transform.setLocalEulerAngles(Read<Vec3>(value));
    } else if (key == "scale") {
        const Vec3 scale = json.isNumber() ? Vec3(Read<float>(value)) : Read<Vec3>(value);
        // A length or a size runs from the object's origin the way it faces; turn it to point elsewhere.
        if (glm::any(glm::lessThan(scale, Vec3(0)))) value.Fail("a scale cannot be negative");
        transform.setLocalScale(scale);
    } else if (key == "active") {
        object._activeSelf = Read<bool>(value);
    } else if (key == "layer") {
        const auto name = Read<std::string>(value);
        try {
            object.setLayer(Layers::FromName(name));
        } catch (const ContentError& error) {
            value.Fail(error.what());
        }
    } else if (key == "children") {
        value.Expect(json.isArray(), "a list");
        for (size_t i = 0; i < json.size(); ++i) PlaceRepeated(value[i], transform);
    } else if (key == "overrides") {
        value.Expect(json.isObject(), "an object");
        for (size_t i = 0; i < json.size(); ++i) {
            const FieldSource change = value[i];
            if (Member(change, "template") || Member(change, "repeat")) change.Fail("an override places nothing");
            // One key may lead to several objects, and each gets the whole change, which may hold
            // further overrides.
            for (SceneObject* inner : ContentContext::Follow(object, json.keys()[i], change)) Apply(change, *inner);
        }
    } else if (!key.empty() && key[0] >= 'A' && key[0] <= 'Z') {
        // A list stands for several components of one type; the index tells ApplyComponent which
        // of them an entry is for.
        if (!json.isArray()) return ApplyComponent(key, value, 0, object);
        for (size_t i = 0; i < json.size(); ++i) ApplyComponent(key, value[i], i, object);
    } else if (key != "template" && key != "repeat") {
        value.Fail(
            "unknown key; there are: name position rotation scale active layer template overrides repeat children");
    }
}

void TemplateReader::ApplyComponent(std::string_view type, const FieldSource& fields, size_t nth, SceneObject& object) {
    // Made even if the object already has such a component, since its typeid is what the search
    // below compares; it is then dropped unused.
    std::unique_ptr<Object> made = Service<TypeRegistry>().Make(type);
    auto* fresh = dynamic_cast<Component*>(made.get());
    if (!fresh) fields.Fail("unknown component");

    Component* existing = nullptr;
    for (const auto& owned : object.components()) {
        const Component& component = *owned;
        // Only the exact type counts, and nth goes down at matches alone. With nth = 1 the first
        // match lowers it to 0 and the second is taken; if there is no second, a new component is
        // attached.
        if (typeid(component) == typeid(*fresh) && nth-- == 0) existing = owned.get();
    }
    if (!existing) object.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    _unread.push_back({existing ? existing : fresh, &fields.json(), fields.place(), existing != nullptr});
}

void TemplateReader::ReadFields(const FieldSource& file) {
    for (const Unread& unread : _unread) {
        Component& component = *unread.component;
        ContentContext context(&component.object());
        // The source seen during Build was a temporary, so it is set up again from the saved JSON
        // and place.
        FieldSource source(*unread.fields, context, unread.place);
        source.overriding = unread.overriding;
        // Starts from the present state, so that a missing "enabled" key changes nothing.
        bool enabled = component.enabled();
        Fields fields;
        component.Describe(fields);
        fields("enabled", enabled).Read(source);
        component.setEnabled(enabled);
    }
    // Waits until all fields are read, and covers cloned and inactive components too, not just the
    // queued ones.
    for (Component* component : _root->GetComponentsInChildren<Component>(Inactive::Include)) {
        try {
            component->Verify();
        } catch (const ContentError& error) {
            const std::string type = TypeRegistry::NameOf(typeid(*component));
            file.Fail(fmt::format("{} of {}: {}", type, component->object().path(), error.what()));
        }
    }
}

}  // namespace engine
