#pragma once
// The last stage of our JPEG reader: decoded component samples to picture rows. Subsampled
// chroma is brought to full size with the triangle ("fancy") filter when it is halved across,
// down, or both, and by repeating samples otherwise, as libjpeg does by default (so pictures
// look the same with either); YCbCr becomes RGB by the JFIF formulas in 16-bit fixed point.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/PictureReduction.h"
#include "ui/Bitmap.h"

namespace platform::jpeg {

enum class ColourModel { Grey, YCbCr, Rgb };

// Two ways to one result, a row of YCbCr samples as pixels: by look-up tables, quicker without a
// vector unit (the 32-bit program), and by plain arithmetic, which compilers vectorise.
void YCbCrRowByLookup(const std::uint8_t* y, const std::uint8_t* cb, const std::uint8_t* cr, ui::Argb* out,
                      int width);
void YCbCrRowByArithmetic(const std::uint8_t* y, const std::uint8_t* cb, const std::uint8_t* cr,
                          ui::Argb* out, int width);

// A component's decoded samples as the writer reads them: its latest rows, in a ring.
struct ComponentSamples {
  const std::uint8_t* ring = nullptr;
  std::ptrdiff_t stride = 0;
  int ringRows = 0;
  int width = 0;   // samples in a row of the picture, without the padding to whole blocks
  int height = 0;  // rows of the picture
  int h = 1;       // sampling factors
  int v = 1;
  int rowsPerMcuRow = 8;

  // Row `r`, where rows above and below the picture repeat its first and last row.
  const std::uint8_t* Row(int r) const {
    r = r < 0 ? 0 : r >= height ? height - 1 : r;
    return ring + static_cast<std::ptrdiff_t>(r % ringRows) * stride;
  }
};

class PictureWriter {
 public:
  // One or three components; hMax and vMax are the largest sampling factors among them.
  PictureWriter(ui::Bitmap& picture, ColourModel model, const std::vector<ComponentSamples>& components,
                int hMax, int vMax);
  // The same rows handed one by one to `reducer` instead, for a width × height picture.
  PictureWriter(BoxReducer& reducer, int width, int height, ColourModel model,
                const std::vector<ComponentSamples>& components, int hMax, int vMax);

  // Every component now holds its first `mcuRows` rows of MCUs: writes each picture row that no
  // longer waits for more. Rows a later call still needs must stay in the rings.
  void Advance(int mcuRows);

 private:
  enum class Upsampling { None, Across, Down, Both, Repeat };

  struct Plane {
    ComponentSamples samples;
    Upsampling upsampling = Upsampling::None;
    std::vector<std::uint8_t> row;       // the full-size row handed to the colour conversion
    std::vector<std::uint16_t> columns;  // Both: three parts nearer row, one part farther row
    std::vector<int> sourceColumn;       // Repeat: the sample each pixel takes
  };

  PictureWriter(int width, int height, ColourModel model, const std::vector<ComponentSamples>& components,
                int hMax, int vMax);

  const std::uint8_t* FullSizeRow(Plane& plane, int y);
  int LastRowNeeded(const Plane& plane, int y) const;

  ui::Bitmap* picture_ = nullptr;  // one of these two
  BoxReducer* reducer_ = nullptr;
  std::vector<ui::Argb> reducedRow_;  // a row on its way to the reducer
  int width_;
  int height_;
  ColourModel model_;
  int vMax_;
  std::vector<Plane> planes_;
  int written_ = 0;  // picture rows written so far
};

}  // namespace platform::jpeg
