#pragma once
// The icon view's scrolling arithmetic: the thumb's place in the track gives the view's offset.
// Whole pixels, division rounding toward zero.
namespace screen {

struct ScrollTrack {
  int top = 0;
  int height = 0;
  int thumbHeight = 0;
};

// The thumb's top kept inside the track.
int ClampThumbTop(const ScrollTrack& track, int thumbTop);
// p: the thumb's distance below the track's top in percent of the track, negated
// (0 at the top, negative further down).
int ThumbPercent(const ScrollTrack& track, int thumbTop);
// u: pixels of view per percent.
int ScrollUnit(const ScrollTrack& track, int scrollExtent);
// p · u: how far the view moves for this thumb place.
int ViewOffset(const ScrollTrack& track, int thumbTop, int scrollExtent);

// The scroll extent to use for a view whose extent as built is `builtExtent`. When the thumb at
// the bottom of the track would not bring the last `overflow` pixels of the view into the
// window, the extent grows, in whole track heights, until it does; otherwise it stays as built.
int ReachableScrollExtent(const ScrollTrack& track, int builtExtent, int overflow);

}  // namespace screen
