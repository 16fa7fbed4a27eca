// Starts the window platform and the program thread.
#include "platform/qt/qt_app.h"

int main(int argc, char** argv) { return platform::qt_main(argc, argv); }
