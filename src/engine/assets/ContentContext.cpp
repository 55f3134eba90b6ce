/*
 * Turns a reference in a content file into objects of the wanted kind. Resolve takes one of three
 * routes, an object written in place, an "@" file or a path from _origin, and then narrows every
 * result with Pick. Follow walks such a path step by step, and TakeStep widens or narrows the set
 * reached, so one path may lead to several objects.
 */
#include "engine/assets/ContentContext.h"

#include <charconv>
#include <utility>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/assets/internal/ContentStore.h"
#include "engine/core/Error.h"

namespace engine {
namespace {

void TakeStep(SceneObject& from, std::string_view step, std::vector<SceneObject*>& reached) {
    // An empty step stays put, which lets the leading slash of "/Camera" pass once Follow has
    // climbed to the root.
    if (step == "." || step.empty()) return reached.push_back(&from);
    if (step == "..") {
        if (const Transform* parent = from.transform().parent()) reached.push_back(&parent->object());
        return;
    }
    std::optional<int> wanted;
    if (const size_t bracket = step.find('['); bracket != std::string_view::npos && step.ends_with(']')) {
        // Starts at -1, which matches no child, and stays so if no number can be read.
        std::from_chars(step.data() + bracket + 1, step.data() + step.size(), wanted.emplace(-1));
        step = step.substr(0, bracket);
    }
    int index = 0;
    for (const Transform* child : from.transform().children()) {
        if (step != "*" && child->name() != step) continue;
        // Counts only children that match the name: among Door, Wall, Wall, "Wall[1]" is the third
        // child, and plain "Wall" takes both.
        if (!wanted || *wanted == index) reached.push_back(&child->object());
        ++index;
    }
}

}  // namespace

std::vector<SceneObject*> ContentContext::Follow(SceneObject& origin, std::string_view path,
                                                 const FieldSource& source) {
    std::vector<SceneObject*> reached{&origin};
    while (path.starts_with('/') && reached[0]->transform().parent()) {
        reached[0] = &reached[0]->transform().parent()->object();
    }
    for (size_t start = 0; start < path.size();) {
        // On the last step find gives npos, and the oversized count is cut off at the end of the
        // path.
        const std::string_view step = path.substr(start, path.find('/', start) - start);
        std::vector<SceneObject*> next;
        for (SceneObject* from : reached) TakeStep(*from, step, next);
        if (next.empty())
            source.Fail(fmt::format("\"{}\" leads nowhere: {} has no {}", path, reached[0]->path(), step));
        reached = std::move(next);
        start += step.size() + 1;
    }
    return reached;
}

std::vector<Object*> ContentContext::Resolve(const FieldSource& source, ObjectKind kind) {
    ContentStore& store = Service<ContentStore>();
    const std::string& path = source.json().string();
    std::vector<Object*> found;
    if (source.json().isObject()) {
        // Shared by every copy of its holder, so it cannot point into one of them.
        SceneObject* const origin = std::exchange(_origin, nullptr);
        found.push_back(&store.LoadInline(source, kind));
        _origin = origin;
    } else if (path.starts_with('@')) {
        try {
            found.push_back(&store.Load(path.substr(1), ContentStore::Use::Keep));
        } catch (const ContentError& error) {
            source.Fail(error.what());
        }
    } else {
        // Without an origin there is nothing to start a path from, so only "@" files and objects
        // in place are accepted.
        source.Expect(_origin && !path.empty(), _origin ? "a reference" : "a file such as \"@Meshes/Cube\"");
        for (SceneObject* object : Follow(*_origin, path, source)) found.push_back(object);
    }
    for (Object*& object : found) {
        object = ContentStore::Pick(*object, kind);
        if (!object) source.Fail(fmt::format("\"{}\" holds no {}", path, TypeRegistry::NameOf(*kind.type)));
    }
    return found;
}

}  // namespace engine
