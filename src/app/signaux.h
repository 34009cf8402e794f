// SIGTERM and SIGINT end the event loop, so that the program quits as when it is told to
// (the polling thread stopped, the single-instance lock released). Call once the application
// object exists.
#pragma once

namespace app {

void quitte_sur_signaux();

}  // namespace app
