#pragma once

namespace rollcall {

// How windows share the host's ad slots. Call each with true as a window comes up, and with false as it goes.
namespace AdSlots {

// The message ad takes the banner's place.
void ShowMessage(bool show);
// The same for a dialog over the start screen, whose own native ad makes way as well.
void ShowMessageOverStartScreen(bool show);

}  // namespace AdSlots

}  // namespace rollcall
