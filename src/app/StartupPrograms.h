#pragma once
// Which entries of the start-up list the system can be asked to run at all.
#include <cstddef>
#include <optional>
#include <string_view>

namespace app {

// The longest entry handed to the shell, in UTF-16 units. A command line can hold 32 767, but
// the shell's own paths and arguments stay far below; nothing a person keeps in the list is
// longer, while a longer one can end the process in the system's own code.
inline constexpr std::size_t kMaxStartupEntryUnits = 2048;

// Why `entry` cannot be run (empty, too long, a device name such as "CON" or "\\.\COM1"), or
// nothing when it may be handed to the shell.
std::optional<std::string_view> UnrunnableReason(std::string_view entry);

}  // namespace app
