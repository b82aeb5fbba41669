#pragma once
// Icons of the system as the program's pictures.
#include <windows.h>

#include "ui/Bitmap.h"

namespace platform::win32 {

// The icon drawn at size × size with its transparency as alpha, whatever kind of icon it is
// (alpha channel, mask, or monochrome). Empty for no icon.
ui::Bitmap IconBitmap(HICON icon, int size);

// The system's default program icon at size × size.
ui::Bitmap DefaultProgramIcon(int size);

}  // namespace platform::win32
