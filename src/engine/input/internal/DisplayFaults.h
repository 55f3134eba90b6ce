#pragma once

#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

// Left to itself, the display's library prints a refused request or a lost connection over several lines and ends the
// process there and then, with a save perhaps under way. Watched, a refused request is kept for the app to end on, and
// a lost connection ends the app at once, in one line, after the call given, which sees to the saves under way.
void WatchDisplayFaults(void (*beforeLoss)());
// Once the window stands, EndIfDisplayLost looks at the connection of its display.
void WatchConnectionOf(SDL_Window* window);
// Ends the app as WatchDisplayFaults says if the connection has broken. Call it before a picture goes to the display,
// since the driver, sending it, would wait for good on a connection that is gone.
void EndIfDisplayLost();
// The first request refused since the last call, in words.
std::optional<std::string> TakeDisplayFault();

// While it lives, what the drivers print as the window opens is held back: a driver that is tried and given up says
// nothing, and one that fails is named in the app's one line. Should a driver end the process meanwhile, the first line
// held is said as it ends.
class DriverLines {
public:
    DriverLines();
    ~DriverLines();
    DriverLines(const DriverLines&) = delete;
    DriverLines& operator=(const DriverLines&) = delete;

    // Ends the holding, and gives what was held, line by line.
    std::vector<std::string> Take();
};

}  // namespace engine
