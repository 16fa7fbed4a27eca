#pragma once
// Binary mechanism image. First, minimal form: the work copy of the current mechanism
// (NOMETRAS in the working directory) that the animation writes when it keeps a shown
// position. The full image replaces this file.

// Writes the work copy; 0 on success. This form writes nothing and returns 0.
int WRITCO();
