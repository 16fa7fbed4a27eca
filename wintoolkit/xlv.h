#pragma once
// List views of the toolkit's dialogs: a row format describes the caller's fixed-size
// record, one column per field; rows are written from a record and read back into
// one; a view with owner data draws its rows from the caller's array through a
// display order; a header click sorts by that column, descending at the first click
// and ascending at the next, with an arrow in the header.
//
// Row format: "(" items separated by "," ")": "+" the row's image (4-byte integer,
// no column), "iW" 4-byte integer, "jW" 2-byte, "kW" 1-byte, "nW" 8-byte, "fW.D" and
// "eW.D" 4-byte real, "gW.D" and "dW.D" 8-byte real (fixed and exponent form), "aN"
// a text of N bytes, "tS" a date-and-time record (XTIME, 16 bytes) shown with style
// S, "xN" N bytes skipped. Each column keeps its field's offset and type code (-1..-4
// integers of 1, 2, 4, 8 bytes, -5 and -6 reals of 4 and 8, -7 date, N a text).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "wintoolkit/xdlg.h"

enum : int32_t { XLV_WRITE = 1, XLV_READ = 2, XLV_DEFINE = 3, XLV_CELL = 4 };

// Gives list view id its data record (empty) and clears its rows.
void XLV_INIT(XDLG& D, int32_t ID);
XLVData* XLV_DATA(XDLG& D, int32_t ID);
// Mode 1 writes row ROW (from 1; outside the rows: appended) from RECORD, 2 reads it
// into RECORD, 3 defines the columns, 4 gives the texts of one record's cells in
// CELLS. 1 when the whole format was processed; COLUMNS receives the column count.
int32_t XLV_TRANSFER(XDLG& D, int32_t ID, int32_t ROW, std::span<char> RECORD, int32_t MODE,
                     int32_t* COLUMNS = nullptr, std::vector<std::string>* CELLS = nullptr);
// The record number shown in row ROW (from 0), 0 when there is no such row.
void XLV_ITEMNUMBER(XDLG& D, int32_t ID, int32_t ROW, int32_t& NUMBER);
// The row (from 0) that shows record NUMBER, -1 none.
void XLV_FINDITEM(XDLG& D, int32_t ID, int32_t& ROW, int32_t NUMBER);
// Redraws the rows of the records given (all rows when none): a view with owner data
// takes their texts from the caller's array again.
bool XLV_REDRAWITEMS(XDLG& D, int32_t ID, const std::vector<int32_t>* NUMBERS = nullptr);
// Sorts by COLUMN (from 1), switching its arrow.
void XLV_SORT(XDLG& D, int32_t ID, int32_t COLUMN);
// An owner-data view: its rows made again from the data and the display order.
void XLV_FILL(XDLG& D, int32_t ID);
