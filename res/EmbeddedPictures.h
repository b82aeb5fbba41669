#pragma once
// The pictures of res/pictures, built into the program: the hidden source pictures of the main
// window and the fixed pictures of the other windows. Names are file names without extension
// ("imgWide", "imgBattery_50", "Background"); the bytes are the PNG or JPEG file as it is.
#include <optional>
#include <string_view>
#include <vector>

std::optional<std::string_view> EmbeddedPicture(std::string_view name);

// Every embedded name, in file-name order.
std::vector<std::string_view> EmbeddedPictureNames();
