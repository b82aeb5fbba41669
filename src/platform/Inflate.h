#pragma once
// Our own reader of zlib streams (deflate data in a zlib wrapper), for the PNG decoder. The
// caller knows how many bytes the stream must give and passes a buffer of exactly that size, so
// the inflated size is bounded by what the picture needs: a stream that would write more is
// refused at the first byte too many, and no buffer ever grows.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace platform {

// True when `stream` is a well-formed zlib stream (no preset dictionary) whose data fill `out`
// exactly and whose Adler-32 check value matches. Bytes after the check value are ignored.
// Truncated or malformed input, output too long or too short: false, and `out` holds garbage.
bool InflateZlib(std::string_view stream, std::span<std::uint8_t> out);

// The same check of a stream too large to hold inflated: the bytes are handed to `sink` in
// pieces as they come (through a window of 128 KiB, however long the stream), and the stream may
// be given in parts, read in order as one (a PNG's IDAT chunks, not joined). `sink` returns false
// to stop, which makes the result false; counting the bytes is the sink's part. True when the
// stream is well-formed and whole and its check value matches.
using InflateSink = std::function<bool(std::span<const std::uint8_t> bytes)>;
bool InflateZlibStream(std::span<const std::string_view> parts, const InflateSink& sink);

}  // namespace platform
