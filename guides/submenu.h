#pragma once
// The guide sub-menu of the digitizing strip ("Guide").
// First form: the sub-menu is not part of the program yet; it says so and changes
// nothing. The guide commands replace it.
void SUB_GUIDA();
