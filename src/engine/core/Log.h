#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

// Lines may carry <b>…</b> and <color=#rrggbb>…</color>. A lone argument is logged as it is, not as a format.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

inline void Info(std::string_view line) {
    Write(Level::Info, line);
}
inline void Warning(std::string_view line) {
    Write(Level::Warning, line);
}
inline void Error(std::string_view line) {
    Write(Level::Error, line);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

// Hears every line, mark-up included, for as long as it lives. It needs no engine. What it logs itself is not heard.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> _hear;
};

// A listener that prints lines from the given level up to stderr, in colour if that is a terminal.
Listener Printer(Level from = Level::Info);

// A value as a line may quote it: whole up to `longest` bytes, otherwise its start and an ellipsis, cut between
// characters. A save may hold a text of megabytes, and a line should still fit on a screen.
std::string Excerpt(std::string_view text, size_t longest = 40);

std::string StripMarkup(std::string_view line);
std::string MarkupToTerminal(std::string_view line);

}  // namespace engine::Log
