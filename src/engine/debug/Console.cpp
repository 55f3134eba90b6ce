/*
 * Finds a command by name in a typed line, checks the number of arguments and runs it. Execute
 * does this in order and logs a warning when a step fails. The Parse overloads report a word that
 * does not fit by throwing BadArgument, which Execute catches and answers with the command's
 * usage.
 */
#include "engine/debug/Console.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct BadArgument {
    std::string word;
};

// The whole word must be used up, so "12abc" is refused, and so is "3.5" for an int. from_chars
// accepts "inf" and "nan" for a float, which the isfinite test turns away.
template <class Number>
void ParseNumber(const std::string& word, Number& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) throw BadArgument{word};
}

std::vector<std::string> WordsOf(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // std::quoted keeps a quoted phrase together: say "hello there" gives two words, the second
    // without its quotes.
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    return words;
}

std::string Usage(const std::string& name, const Console::Method& method) {
    // A name with spaces is shown in quotes, as it has to be typed when arguments follow.
    std::string usage = name.find(' ') == std::string::npos ? name : '"' + name + '"';
    for (const std::string_view type : method.argumentTypes) usage += fmt::format(" [{}]", type);
    return usage;
}

}  // namespace

Console::Console() {
    // Walks the commands when it runs, so those added later are listed, and help itself too.
    AddCommand("help", "List the commands", [this] {
        for (const auto& [name, command] : _commands)
            Log::Info("{}: {}", Usage(name, command.method), command.description);
    });
}

// A command of the same name is replaced, help included.
void Console::AddCommand(std::string name, std::string description, Method method) {
    _commands.insert_or_assign(std::move(name), Command{std::move(description), std::move(method)});
}

void Console::RemoveCommand(std::string_view name) {
    _commands.erase(std::string(name));
}

// The pointer leads into the stored command, so it must not be kept beyond that command's removal
// or replacement.
const std::string* Console::DescriptionOf(std::string_view name) const {
    const auto found = _commands.find(name);
    return found == _commands.end() ? nullptr : &found->second.description;
}

bool Console::Execute(std::string_view line) {
    // The whole line is tried as a name first, so a command with spaces in its name and no
    // arguments needs no quotes.
    const std::vector<std::string> words = _commands.contains(line) ? std::vector{std::string(line)} : WordsOf(line);
    // A blank line fails without a warning.
    if (words.empty()) return false;
    const auto found = _commands.find(words.front());
    if (found == _commands.end()) {
        Log::Warning(R"(There is no command "{}". Type "help" for a list.)", words.front());
        return false;
    }
    // A copy, since the command may remove itself.
    const Method method = found->second.method;
    const auto arguments = std::span(words).subspan(1);
    if (arguments.size() != method.argumentTypes.size()) {
        Log::Warning("Wrong number of arguments. Usage: {}", Usage(words.front(), method));
        return false;
    }
    try {
        return Guarded([&] { method.run(arguments); });
    } catch (const BadArgument& bad) {
        Log::Warning(R"("{}" does not fit. Usage: {})", bad.word, Usage(words.front(), method));
        return false;
    }
}

void Console::Parse(const std::string& word, int& value) {
    ParseNumber(word, value);
}

void Console::Parse(const std::string& word, float& value) {
    ParseNumber(word, value);
}

void Console::Parse(const std::string& word, bool& value) {
    value = word == "true" || word == "1";
    // Only these four spellings count; "True" or "yes" is refused.
    if (!value && word != "false" && word != "0") throw BadArgument{word};
}

void Console::Reply(std::string_view text) {
    // A lone argument is no format, so braces in the text are printed as they stand.
    Log::Info(text);
}

}  // namespace engine
