// SPDX-License-Identifier: GPL-3.0-or-later
// Window sizes under a Wayland compositor.
#pragma once

namespace tavik::ui {

// Under a Wayland compositor Qt draws the windows' title bars itself, with a
// maximise button even for a window of fixed size, and the compositor then
// requires the window to take the size it gives: a window that keeps its
// own size is a protocol error that ends the game. There every window of the
// game keeps its smallest size but may grow to the size the compositor
// gives (the controls move together to the middle of the room). Elsewhere
// this does nothing. Once for the whole program; call it once the
// application object exists.
void AcceptCompositorSizes();

}  // namespace tavik::ui
