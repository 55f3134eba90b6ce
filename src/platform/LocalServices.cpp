#include "platform/LocalServices.h"

#include <sys/stat.h>

#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/PlainFile.h"
#include "engine/tween/Tweens.h"

namespace platform {
namespace {

using engine::Json;

constexpr off_t LargestEventFile = off_t{256} * 1024;
constexpr float FetchSeconds = 0.1f;
constexpr float BuzzSeconds = 0.1f;

// Nothing depends on the record, so a file that cannot be written is no failure: it is said once, and the lines go
// nowhere. Whatever stands in the file's place that is not a plain file (a link, a pipe) is replaced by one.
class EventFile {
public:
    EventFile() { Open(engine::AppendToPlainFile(_path, _out)); }

    void Append(std::string line) {
        // The size is tested before writing, so a file of exactly 262144 bytes still takes one
        // whole line and is moved aside at the next Append.
        if (_written > LargestEventFile) {
            std::error_code ignored;
            std::filesystem::rename(_path, std::filesystem::path(_path) += ".old", ignored);
            _out = {};
            Open(engine::CreatePlainFile(_path, _out));
        }
        if (_out.get() < 0) return;
        line += '\n';
        for (std::string_view rest = line; !rest.empty();) {
            // One write may take only a part: if 60 of 100 bytes go out, the last 40 go round
            // again. An interrupted call is repeated, and another error drops the rest of the
            // line.
            const ssize_t written = ::write(_out.get(), rest.data(), rest.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return;
            rest.remove_prefix(static_cast<size_t>(written));
            _written += written;
        }
    }

private:
    void Open(int error) {
        struct stat about {};
        // Taken from the file itself, so lines from earlier runs count towards the limit. After a
        // failed open it is 0, which keeps Append from trying to change files again for each line.
        _written = error == 0 && ::fstat(_out.get(), &about) == 0 ? about.st_size : 0;
        if (error == 0 || std::exchange(_told, true)) return;
        engine::Log::Warning("{} cannot be written ({}): what the stand-ins are told goes unrecorded.", _path.string(),
                             engine::Reason(error));
    }

    std::filesystem::path _path = engine::Application::dataDir() / "events.jsonl";
    engine::Descriptor _out;
    off_t _written = 0;
    bool _told = false;
};

void RecordLevel(const char* event, int level) {
    Record("publisher", event, Json::Object({{"level", level}}));
}

// The pages that are up, newest last. Like a system's own pages, the newest answers the back key, and the game never
// sees that press.
class ShownPages {
public:
    ShownPages() {
        // Made now, so that the input's frame has begun by the time the pages first look at its keys.
        engine::Service<engine::Input>();
        engine::Engine::Current().On(engine::Step::BackKey, [this] { CloseNewestOnBack(); });
    }

    void Add(engine::SceneObject& page, std::function<void()> close) {
        // A page that is shown again moves to the newest place and keeps a single entry, with the
        // new close.
        std::erase_if(_pages, [&page](const Page& shown) { return shown.object.get() == &page; });
        _pages.push_back({&page, std::move(close)});
    }

private:
    struct Page {
        engine::Ref<engine::SceneObject> object;
        std::function<void()> close;
    };

    void CloseNewestOnBack() {
        // Those closed by their own buttons.
        std::erase_if(_pages, [](const Page& page) { return !page.object || !page.object->activeSelf(); });
        // The press is taken only when a page can use it; with none up, it is left for the game.
        if (_pages.empty() || !engine::Service<engine::Input>().TakeKeyPress(engine::Key::Back)) return;
        // Moved out and removed before the call, since close may show another page and so change
        // _pages while it runs.
        const std::function<void()> close = std::move(_pages.back().close);
        _pages.pop_back();
        close();
    }

    std::vector<Page> _pages;
};

}  // namespace

void LocalSettings::Describe(engine::Fields& f) {
    f("channel", channel)("deviceId", deviceId)("ads", ads)("remote", remote);
}

Json LocalSettings::RemoteValue(const std::string& key) const {
    const auto found = remote.find(key);
    // A null Json marks an unknown key.
    return found == remote.end() ? Json() : found->second;
}

void Record(const char* party, const char* event, const Json& details) {
    Json line = Json::Object({{"to", party}, {"event", event}});
    // The details go in after "to" and "event", on the same level.
    for (const std::string& key : details.keys()) line.Set(key, details[key]);
    engine::Service<EventFile>().Append(line.Dump());
}

void ShowPage(const std::string& name, std::function<void()> onClosed) {
    Record("host", "pageOpened", Json::Object({{"page", name}}));
    const engine::Scenes::Within scope(engine::Scenes::app());
    engine::SceneObject* page = Instantiate(engine::Content::Load<engine::SceneObject>("Host/Pages/" + name));
    // The button and the back key both run this. Being inactive is enough for ShownPages to forget
    // a page that its button closed. onClosed comes last, when this page is out of the way, so it
    // may show another.
    const auto close = [page, onClosed = std::move(onClosed)] {
        page->SetActive(false);
        Destroy(page);
        if (onClosed) onClosed();
    };
    page->GetComponentInChildren<engine::Button>()->onClick.AddListener(close);
    ClosesOnBack(*page, close);
}

void ClosesOnBack(engine::SceneObject& page, std::function<void()> close) {
    engine::Service<ShownPages>().Add(page, std::move(close));
}

void LocalPublisher::LevelStarted(int level) {
    RecordLevel("levelStarted", level);
}

void LocalPublisher::LevelCompleted(int level) {
    RecordLevel("levelCompleted", level);
}

void LocalPublisher::LevelFailed(int level) {
    RecordLevel("levelFailed", level);
}

void LocalRemoteConfig::Fetch(std::function<void(Origin)> onCompleted) {
    const auto complete = [this, onCompleted = std::move(onCompleted)] {
        // Set before the callback, which may read Value at once and would get null otherwise.
        // onCompleted must hold a function, as it is called without a test.
        _fetched = true;
        onCompleted(Origin::Remote);
    };
    engine::Tweens::DelayedCall(FetchSeconds, complete).LinkTo(engine::Scope::App());
}

void LocalHaptics::Play(Type type) {
    Record("haptics", "played", Json::Object({{"type", static_cast<int>(type)}}));
    // A new pattern replaces the pending stop: plays at 0 and 0.06 seconds lead to one onStopped,
    // at about 0.16.
    engine::Tweens::Kill(this);
    const auto stop = [this] {
        if (onStopped) onStopped();
    };
    engine::Tweens::DelayedCall(BuzzSeconds, stop).WithId(this).LinkTo(engine::Scope::App());
}

}  // namespace platform
