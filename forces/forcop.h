#pragma once
// What an applied-action type (1..28) refers to and how many tables it reads.

// Reference class: 1 force on one node (field 2), 2 force between two nodes (fields
// 2 and 3), 3 couple on one link (field 2), 4 couple between two links (fields 2 and
// 3); 0 for any other value.
int GETFORCOP(int TYPE);
// Tables read: 1 (field 4), 2 (fields 4 and 5) or 0.
int NUMERO_TABELLE(int TYPE);
