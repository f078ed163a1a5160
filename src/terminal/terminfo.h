// The reading of the terminal's terminfo entry, which the key decoding, the backend
// and the terminal type check share.
#pragma once

namespace terminal {

// A string capability of the terminal's terminfo entry; nullptr when it has none.
const char* Capability(const char* name);

}  // namespace terminal
