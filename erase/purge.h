#pragma once
// Removes the nodes of the current level that belong to no link, renumbering every
// table that refers to them.
void PURGENODI();
