#pragma once

// Xlib's own internals, kept out of the files that include JUCE.
struct _XDisplay;

namespace orvanta::platform
{

/** Writes to the file (an eventfd) each time the display's Xlib turns an event that it has read into its queue, for
    every core event and those of the extensions that are set up by now.
*/
void signalEveryEventRead (_XDisplay* display, int file);

} // namespace orvanta::platform
