/*
 * Passes each log line to the registered listeners and turns its mark-up into terminal escapes or
 * removes it. A Listener adds its own address to the shared Audience when constructed and takes it
 * out when destroyed. Write calls the listeners in order of registration, holding the same mutex
 * that guards the list. Printer builds a listener that filters by level and prints.
 */
#include "engine/core/Log.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace engine::Log {
namespace {

// Lines come from more than one thread: the window may open on one of its own, and saves are written on another.
struct Audience {
    std::mutex mutex;
    std::vector<Listener*> listeners;
};

// A listener that logs is not told its own line again.
thread_local bool hearing = false;

// Built on first use. A listener with static lifetime calls this in its constructor, so it is
// destroyed before the audience is.
Audience& TheAudience() {
    static Audience audience;
    return audience;
}

// Reads six hex digits after the '#' and ignores what follows, such as the tag's '>'. "#ff8000"
// gives 255;128;0. A name that is too short or has no '#' gives no escape.
std::string TerminalColor(std::string_view name) {
    unsigned rgb = 0;
    if (name.size() < 7 || name[0] != '#') return "";
    std::from_chars(name.data() + 1, name.data() + 7, rgb, 16);
    return fmt::format("\033[38;2;{};{};{}m", rgb >> 16, rgb >> 8 & 255, rgb & 255);
}

std::string ReplaceMarkup(std::string_view line, bool withEscapes) {
    constexpr std::string_view ColorTag = "<color=";
    std::string result;
    while (!line.empty()) {
        // Without a '>' find returns npos, and npos + 1 is 0, so the tag is empty and the '<' is
        // copied as plain text.
        const std::string_view tag = line[0] == '<' ? line.substr(0, line.find('>') + 1) : "";
        std::string escape;
        if (tag == "<b>") {
            escape = "\033[1m";
        } else if (tag == "</b>") {
            // Ends bold only, as 39 below resets only the text colour, so either tag can close
            // while the other is still open.
            escape = "\033[22m";
        } else if (tag == "</color>") {
            escape = "\033[39m";
        } else if (tag.starts_with(ColorTag)) {
            escape = TerminalColor(tag.substr(ColorTag.size()));
        } else {
            result += line[0];
            line.remove_prefix(1);
            continue;
        }
        if (withEscapes) result += escape;
        line.remove_prefix(tag.size());
    }
    return result;
}

}  // namespace

void Write(Level level, std::string_view line) {
    Audience& audience = TheAudience();
    // Tested before locking: a listener that logs is already inside this thread's lock, and the
    // mutex is not recursive. The early return leaves the flag set for the outer call to clear.
    if (std::exchange(hearing, true)) return;
    const std::lock_guard lock(audience.mutex);
    for (size_t i = 0; i < audience.listeners.size(); ++i) {
        try {
            audience.listeners[i]->_hear(level, line);
        } catch (const std::exception& error) {
            // Goes straight to stderr, as Write would drop the line while hearing is set.
            std::fprintf(stderr, "error: a log listener failed: %s\n", error.what());
        }
    }
    hearing = false;
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : _hear(std::move(hear)) {
    const std::lock_guard lock(TheAudience().mutex);
    TheAudience().listeners.push_back(this);
}

// Waits for a line that another thread is delivering, so no Write still uses this listener once
// the lock is taken.
Listener::~Listener() {
    const std::lock_guard lock(TheAudience().mutex);
    std::erase(TheAudience().listeners, this);
}

Listener Printer(Level from) {
    // Printed where stderr is now, even while the drivers' own lines are held back from it as the window opens.
    struct Stream {
        int file = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        ~Stream() {
            if (file >= 0) close(file);
        }
    };
    // The stream is shared because std::function copies its callable, and a copied Stream would
    // close the descriptor twice. The Listener is returned without a move, so the address it
    // registered stays right.
    return Listener([from, out = std::make_shared<const Stream>(), terminal = isatty(STDERR_FILENO) != 0](
                        Level level, std::string_view line) {
        if (level < from) return;
        const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
        const std::string text = fmt::format("{}{}\n", prefix, ReplaceMarkup(line, terminal));
        if (out->file >= 0 && write(out->file, text.data(), text.size()) >= 0) return;
        std::fputs(text.c_str(), stderr);
    });
}

// The ellipsis comes on top of the limit. With a limit of 4, "abcéd" has the second byte of é at
// index 4, so the cut steps back to 3 and gives "abc…".
std::string Excerpt(std::string_view text, size_t longest) {
    if (text.size() <= longest) return std::string(text);
    size_t cut = longest;
    // Not inside a character of several bytes.
    constexpr unsigned char Continuing = 0xC0, Continued = 0x80;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & Continuing) == Continued) --cut;
    return std::string(text.substr(0, cut)) + "…";
}

std::string StripMarkup(std::string_view line) {
    return ReplaceMarkup(line, false);
}

std::string MarkupToTerminal(std::string_view line) {
    return ReplaceMarkup(line, true);
}

}  // namespace engine::Log
