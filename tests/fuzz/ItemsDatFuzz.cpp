// The items.dat reader on arbitrary bytes. Beyond not crashing, whatever it keeps must be a
// catalogue that writes and reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "catalogue/ItemsDat.h"
#include "platform/Unicode.h"

namespace {

// Each byte stands for the character of the same number, enough to reach the conversion path.
class ByteCodePage final : public platform::AnsiCodePage {
 public:
  std::string ToUtf8(std::string_view ansi) override {
    std::string out;
    for (char c : ansi) platform::AppendUtf8(out, static_cast<unsigned char>(c));
    return out;
  }
  std::optional<std::string> FromUtf8(std::string_view) override { return std::nullopt; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteCodePage ansi;
  catalogue::ItemTree tree;
  catalogue::ReadItemsDat(std::string_view(reinterpret_cast<const char*>(data), size), tree, ansi);

  const std::string written = catalogue::WriteItemsDat(tree);
  catalogue::ItemTree back;
  if (catalogue::ReadItemsDat(written, back, ansi) != catalogue::ReadStatus::Complete) std::abort();
  if (back.TotalCount() != tree.TotalCount()) std::abort();
  if (catalogue::WriteItemsDat(back) != written) std::abort();
  return 0;
}
