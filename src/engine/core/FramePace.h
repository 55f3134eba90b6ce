#pragma once

namespace engine {

// When the window's loop shows its next frame, on times that are handed in (seconds on any steady clock). Frames come
// at the display's rate. Once the player has left the screen alone for a while and the view stands still, as on the
// start screen or behind a window, they come at the resting rate: enough for an idle stick-man or a hint's hand, and
// far cheaper where the drawing is done by the processor. Anything the player does ends the rest, and its frame is due
// at once.
class FramePace {
public:
    struct Rates {
        int display = 60;
        int resting = 10;
        float restAfter = 2.5f;  // seconds without input and with the view standing still
    };

    FramePace(double now, Rates rates);

    // Something reached the window: a press, a key, a move, a change of size.
    void Heard(double now);
    // Something the player follows moved in the frame just shown: the view, as in a run, or an arrow to stop.
    void Moved(double now);
    // A frame is begun now; the next one is due a frame's length later.
    void Began(double now);

    // When the next frame is due: never later than a frame's length after the last one began.
    double due() const;
    bool resting() const { return _resting; }

private:
    Rates _rates;
    double _lastStir;  // the later of the last input and the last movement of the view
    double _due;
    bool _resting = false;
};

}  // namespace engine
