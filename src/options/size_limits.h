// The resize dialog and the two-digit number entry it and the selection share.
#pragma once

#include <string_view>

namespace options {

// The resize dialog of the options menu: a side from min_side to 21 into grid_span
// and grid_side.
void ResizeDialog();

// The value of a one- or two-digit entry ("07" is 7); -1 when it holds anything but
// digits, which the two-character field also lets through ("/" and ":").
int EntryNumber(std::string_view text);

// The two-digit entry of a dialog: item written over its menu item in white on red,
// the field at (23, field_col), asked again with a 600 Hz tone until the number lies
// in low..high. The number, or -1 when the entry was abandoned (abort_flag 1).
int AskNumber(int item_col, std::string_view item, int field_col, int low, int high);

}  // namespace options
