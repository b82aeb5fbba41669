#pragma once
// Writes JPEG files with libjpeg: grey, colour with any sampling factors, CMYK, progressive or
// arithmetic-coded, with restart intervals, in one scan or one scan per component. Kinds our
// own encoder never produces, for the tests of our reader.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <array>
#include <string>
#include <vector>

namespace testjpeg {

struct Options {
  int quality = 100;
  // Colour only: horizontal and vertical sampling factors of Y, Cb and Cr.
  std::array<std::array<int, 2>, 3> sampling = {{{1, 1}, {1, 1}, {1, 1}}};
  bool progressive = false;
  bool arithmetic = false;
  bool scanPerComponent = false;  // sequential, each component in a scan of its own
  bool storeRgb = false;          // colour kept as RGB (libjpeg then writes an Adobe marker)
  int restartInterval = 0;        // MCUs
};

namespace detail {

struct Errors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] inline void Fail(j_common_ptr info) {
  std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
}

inline J_COLOR_SPACE SpaceOf(int components) {
  return components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
}

// Holds no C++ objects of its own: libjpeg leaves by longjmp on error.
inline bool Write(int width, int height, int components, const Options& o,
                  const unsigned char* samples, jpeg_scan_info* scans, unsigned char** out,
                  unsigned long* size) {
  jpeg_compress_struct info;
  Errors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = Fail;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, out, size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = components;
  info.in_color_space = SpaceOf(components);
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, o.quality, TRUE);
  if (components == 3) {
    if (o.storeRgb) jpeg_set_colorspace(&info, JCS_RGB);
    for (int i = 0; i < 3; ++i) {
      info.comp_info[i].h_samp_factor = o.sampling[i][0];
      info.comp_info[i].v_samp_factor = o.sampling[i][1];
    }
  }
  if (o.progressive) jpeg_simple_progression(&info);
  if (o.scanPerComponent) {
    for (int i = 0; i < components; ++i) {
      scans[i] = jpeg_scan_info{1, {i, 0, 0, 0}, 0, 63, 0, 0};
    }
    info.scan_info = scans;
    info.num_scans = components;
  }
  info.arith_code = o.arithmetic;
  info.restart_interval = o.restartInterval;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(samples + info.next_scanline * width * components);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace detail

// `samples` holds width × height pixels of 1 (grey), 3 (red, green, blue; stored as YCbCr
// unless told otherwise) or 4 (CMYK, with libjpeg's Adobe marker: values as Adobe programs
// store them, 255 meaning no ink) components.
inline std::string Write(int width, int height, const std::vector<unsigned char>& samples,
                         const Options& options = {}) {
  const int components = static_cast<int>(samples.size()) / (width * height);
  std::array<jpeg_scan_info, 4> scans{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  std::string out;
  if (detail::Write(width, height, components, options, samples.data(), scans.data(), &buffer, &size)) {
    out.assign(reinterpret_cast<char*>(buffer), size);
  }
  std::free(buffer);
  return out;
}

}  // namespace testjpeg
