// The three standard descriptors: a program started with one closed gets it
// reopened on /dev/null at once, so no file it opens later takes that number (and
// pages or messages meant for the stream land in it), and remembers which were
// closed.
#pragma once

namespace devices {

// Reopens each of descriptors 0, 1 and 2 that is closed on /dev/null. Call first
// thing in main.
void OpenClosedStandardStreams();

// Whether descriptor fd (0..2) was closed when the program started.
bool StandardStreamWasClosed(int fd);

}  // namespace devices
