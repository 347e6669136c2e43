// The render window's X messages: a host process on Linux has no message loop of its own.
#pragma once

namespace Ogre {
class RenderWindow;
}

namespace core {

// Asks the window manager to send a close request instead of ending the process when the user
// closes the window.
void AcceptCloseRequests(Ogre::RenderWindow& window);

// Dispatches pending resizes, moves and close requests; a close request destroys the window.
void DispatchWindowMessages(Ogre::RenderWindow& window);

}  // namespace core
