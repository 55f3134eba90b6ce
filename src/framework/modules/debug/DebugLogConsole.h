#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/debug/Console.h"

namespace rollcall {

// Adds the game's commands to the debug console. Only testers have one, so inject it as optional.
class IDebugLogConsole {
public:
    virtual ~IDebugLogConsole() = default;
    // The method is any callable; see Console::Method.
    virtual void AddCommand(std::string command, const std::string& description, engine::Console::Method method) = 0;
    virtual void RemoveCommand(const std::string& command) = 0;
};

// Colours the descriptions, so that the game's own commands stand out in the console's list.
class DebugLogConsoleMediator final : public engine::Injectable, public IDebugLogConsole {
public:
    void AddCommand(std::string command, const std::string& description, engine::Console::Method method) override;
    void RemoveCommand(const std::string& command) override;

    static std::string WrapToColorTag(const std::string& text);
};

}  // namespace rollcall
