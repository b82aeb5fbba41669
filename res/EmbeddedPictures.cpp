/*
 * Declares and tabulates the pictures compiled into the program by expanding the generated list
 * twice: once to declare each byte array and its size, once to fill kEntries with name, data and
 * size pointer. A name lookup walks that table in order, and the name list copies it.
 */
#include "EmbeddedPictures.h"

#include <cstddef>
#include <iterator>

// EmbeddedPictureList.inc is written by CMake: one TESSARO_PICTURE(name, symbol) per file.
#define TESSARO_PICTURE(name, symbol) \
  extern const unsigned char symbol[];  \
  extern const std::size_t symbol##_size;
#include "EmbeddedPictureList.inc"
#undef TESSARO_PICTURE

namespace {

struct Entry {
  std::string_view name;
  const unsigned char* data;
  const std::size_t* size;
};

const Entry kEntries[] = {
#define TESSARO_PICTURE(name, symbol) {name, symbol, &symbol##_size},
#include "EmbeddedPictureList.inc"
#undef TESSARO_PICTURE
};

}  // namespace

std::optional<std::string_view> EmbeddedPicture(std::string_view name) {
  for (const Entry& entry : kEntries) {
    if (entry.name == name) {
      // The view points into the static array itself, so it stays valid for the whole run.
      return std::string_view(reinterpret_cast<const char*>(entry.data), *entry.size);
    }
  }
  return std::nullopt;
}

std::vector<std::string_view> EmbeddedPictureNames() {
  std::vector<std::string_view> names;
  names.reserve(std::size(kEntries));
  for (const Entry& entry : kEntries) names.push_back(entry.name);
  return names;
}
