#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/core.h>

namespace engine {

// The service that holds the debug console's commands and runs typed lines. It answers through the log; "help" lists
// the commands.
class Console {
public:
    // A callable with its signature erased.
    struct Method {
        // Any callable that takes int, float, bool or std::string arguments. What it returns is logged.
        template <class Callable>
        Method(Callable callable) {
            Wrap(std::function(std::move(callable)));
        }

        std::vector<std::string_view> argumentTypes;
        // Takes one word for each argument.
        std::function<void(std::span<const std::string>)> run;

    private:
        template <class Result, class... Args>
        void Wrap(std::function<Result(Args...)> call) {
            argumentTypes = {NameOf(std::decay_t<Args>{})...};
            run = [call = std::move(call)](std::span<const std::string> words) {
                std::tuple<std::decay_t<Args>...> values;
                std::apply([word = words.begin()](auto&... value) mutable { (Parse(*word++, value), ...); }, values);
                if constexpr (std::is_void_v<Result>)
                    std::apply(call, values);
                else
                    Reply(fmt::format("{}", std::apply(call, values)));
            };
        }
    };

    Console();

    // Replaces a command of the same name. A command may add and remove commands, itself included.
    void AddCommand(std::string name, std::string description, Method method);
    void RemoveCommand(std::string_view name);
    // Null if there is no such command.
    const std::string* DescriptionOf(std::string_view name) const;

    // A command and its arguments, with blanks between them and quotes around any that hold blanks. False if it was
    // refused.
    bool Execute(std::string_view line);

private:
    struct Command {
        std::string description;
        Method method;
    };

    static std::string_view NameOf(int) { return "integer"; }
    static std::string_view NameOf(float) { return "number"; }
    static std::string_view NameOf(bool) { return "true|false"; }
    static std::string_view NameOf(const std::string&) { return "text"; }
    static void Parse(const std::string& word, int& value);
    static void Parse(const std::string& word, float& value);
    static void Parse(const std::string& word, bool& value);
    static void Parse(const std::string& word, std::string& value) { value = word; }
    static void Reply(std::string_view text);

    std::map<std::string, Command, std::less<>> _commands;
};

}  // namespace engine
