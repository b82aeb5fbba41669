/*
 * Maps the scroll thumb's place to a view offset as percent times pixels per percent, and widens
 * the extent when that integer arithmetic cannot reach the view's end.
 */
#include "screen/ScrollModel.h"

#include <algorithm>

namespace screen {

int ClampThumbTop(const ScrollTrack& track, int thumbTop) {
  return std::max(track.top, std::min(thumbTop, track.top + track.height - track.thumbHeight));
}

int ThumbPercent(const ScrollTrack& track, int thumbTop) {
  if (track.height <= 0) return 0;
  // Example: top 50, height 200 and the thumb at 150 give (50 − 150)·100/200 = −50.
  return (track.top - thumbTop) * 100 / track.height;
}

int ScrollUnit(const ScrollTrack& track, int scrollExtent) {
  if (track.height <= 0) return 0;
  return scrollExtent / track.height;
}

int ViewOffset(const ScrollTrack& track, int thumbTop, int scrollExtent) {
  return ThumbPercent(track, thumbTop) * ScrollUnit(track, scrollExtent);
}

int ReachableScrollExtent(const ScrollTrack& track, int builtExtent, int overflow) {
  if (overflow <= 0 || track.height <= 0) return builtExtent;
  const int bottomPercent = -ThumbPercent(track, track.top + track.height - track.thumbHeight);
  if (bottomPercent <= 0) return builtExtent;  // the thumb cannot move: nothing helps
  // Rounds up. Example: a track 200 high with a 40-pixel thumb gives −80 at the bottom, so
  // bottomPercent is 80; an overflow of 500 needs a unit of 7, which makes an extent of 1400.
  const int unitNeeded = (overflow + bottomPercent - 1) / bottomPercent;
  return std::max(builtExtent, unitNeeded * track.height);
}

}  // namespace screen
