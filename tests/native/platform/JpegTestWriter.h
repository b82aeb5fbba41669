#pragma once
// Writes grey and CMYK JPEG files with libjpeg, kinds our own encoder never produces.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <string>
#include <vector>

namespace testjpeg {

namespace detail {

struct Errors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] inline void Fail(j_common_ptr info) {
  std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
}

// Holds no C++ objects of its own: libjpeg leaves by longjmp on error.
inline bool Write(int width, int height, int components, J_COLOR_SPACE space,
                  const unsigned char* samples, unsigned char** out, unsigned long* size) {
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
  info.in_color_space = space;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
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

// `samples` holds width × height pixels of 1 (grey) or 4 (CMYK, with libjpeg's Adobe marker:
// values as Adobe programs store them, 255 meaning no ink) components.
inline std::string Write(int width, int height, const std::vector<unsigned char>& samples) {
  const int components = static_cast<int>(samples.size()) / (width * height);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  std::string out;
  if (detail::Write(width, height, components, components == 1 ? JCS_GRAYSCALE : JCS_CMYK,
                    samples.data(), &buffer, &size)) {
    out.assign(reinterpret_cast<char*>(buffer), size);
  }
  std::free(buffer);
  return out;
}

}  // namespace testjpeg
