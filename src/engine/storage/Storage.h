#pragma once

#include <memory>

#include "engine/storage/JsonStore.h"

namespace engine {

class Descriptor;

// The service that owns the data folder: it makes it, keeps other instances of the app out, and holds its two files.
// Throws a FatalError when it cannot. Each frame hears from the files' threads: a copy or a fold that the disk refused
// ends the app with the reason, and the copies set aside are named.
class Storage {
public:
    Storage();
    ~Storage();

private:
    std::unique_ptr<Descriptor> _lock;  // before the files, which are only read once it is held

public:
    JsonStore save;
    JsonStore preferences;
};

// Small switches and counters. A value of the wrong type reads as the default, and setting one stores it at once.
namespace Preferences {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

}  // namespace Preferences
}  // namespace engine
