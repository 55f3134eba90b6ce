#include "engine/core/Log.h"

#include <charconv>
#include <cstdio>
#include <utility>
#include <vector>

#include <unistd.h>

namespace engine::Log {
namespace {

struct Audience {
    std::vector<Listener*> listeners;
    bool hearing = false;
};

Audience& TheAudience() {
    static Audience audience;
    return audience;
}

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
        const std::string_view tag = line[0] == '<' ? line.substr(0, line.find('>') + 1) : "";
        std::string escape;
        if (tag == "<b>") {
            escape = "\033[1m";
        } else if (tag == "</b>") {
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
    if (std::exchange(audience.hearing, true)) return;
    for (size_t i = 0; i < audience.listeners.size(); ++i) {
        try {
            audience.listeners[i]->_hear(level, line);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "error: a log listener failed: %s\n", error.what());
        }
    }
    audience.hearing = false;
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : _hear(std::move(hear)) {
    TheAudience().listeners.push_back(this);
}

Listener::~Listener() {
    std::erase(TheAudience().listeners, this);
}

Listener Printer(Level from) {
    return Listener([from, terminal = isatty(STDERR_FILENO) != 0](Level level, std::string_view line) {
        if (level < from) return;
        const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", prefix, ReplaceMarkup(line, terminal).c_str());
    });
}

std::string StripMarkup(std::string_view line) {
    return ReplaceMarkup(line, false);
}

std::string MarkupToTerminal(std::string_view line) {
    return ReplaceMarkup(line, true);
}

}  // namespace engine::Log
