#pragma once
// First, minimal form of the extension by re-digitizing, which its own issue
// replaces (remove it here when that lands). It says that the
// command is not available yet and changes nothing.

// Extension of the mechanism of the current level by digitizing again.
void AMPLIA();
