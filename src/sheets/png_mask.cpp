// PNG masks: the picture decoded by cairo from the opened file, laid on white, each
// pixel judged dark or light by its luminance, the light margins round the dark part
// cut off, and each cell given the dark share of the pixels (and parts of pixels)
// under it.
#include "sheets/png_mask.h"

#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/mask_picture.h"
#include "terminal/text.h"

namespace sheets {
namespace {

// Hands cairo the file's bytes; a short read is an error, as cairo asks.
cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
  const int fd = *static_cast<int*>(closure);
  while (length > 0) {
    const ssize_t n = read(fd, data, length);
    if (n <= 0) return CAIRO_STATUS_READ_ERROR;
    data += n;
    length -= static_cast<unsigned int>(n);
  }
  return CAIRO_STATUS_SUCCESS;
}

// The picture's pixels judged dark or light, and the box that holds its dark ones.
struct DarkPixels {
  std::vector<bool> dark;  // row by row, true where dark once the picture lies on white
  int width = 0;           // of the picture, in pixels
  int left = 0;            // the dark box: its first column, in pixels
  int top = 0;             // its first row
  int right = 0;           // one past its last column; 0 when no pixel is dark
  int bottom = 0;          // one past its last row
};

// The dark pixels of the picture laid on white.
DarkPixels Judged(cairo_surface_t* picture) {
  const int width = cairo_image_surface_get_width(picture);
  const int height = cairo_image_surface_get_height(picture);
  cairo_surface_t* flat = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(flat);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(flat);
  const unsigned char* data = cairo_image_surface_get_data(flat);
  const int stride = cairo_image_surface_get_stride(flat);
  DarkPixels pixels{
      std::vector<bool>(static_cast<std::size_t>(width) * height), width, width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = row[x];
      const float luminance = 0.2126f * static_cast<float>((pixel >> 16) & 0xFF) +
                              0.7152f * static_cast<float>((pixel >> 8) & 0xFF) +
                              0.0722f * static_cast<float>(pixel & 0xFF);
      if (luminance >= 127.5f) continue;
      pixels.dark[static_cast<std::size_t>(y) * width + x] = true;
      pixels.left = std::min(pixels.left, x);
      pixels.top = std::min(pixels.top, y);
      pixels.right = std::max(pixels.right, x + 1);
      pixels.bottom = std::max(pixels.bottom, y + 1);
    }
  }
  cairo_surface_destroy(flat);
  return pixels;
}

// How much of pixel p (from p to p + 1) lies between low and high.
float Overlap(int p, float low, float high) {
  return std::max(0.0f,
                  std::min(high, static_cast<float>(p + 1)) - std::max(low, static_cast<float>(p)));
}

// The mask at width x height cells of the dark box: each cell covers its share of
// the box, and belongs when at least half of that share is dark.
model::CellMask CellsOf(const DarkPixels& pixels, int width, int height) {
  model::CellMask mask(width, height);
  const float across = static_cast<float>(pixels.right - pixels.left) / static_cast<float>(width);
  const float down = static_cast<float>(pixels.bottom - pixels.top) / static_cast<float>(height);
  for (int r = 0; r < height; ++r) {
    const float top = static_cast<float>(pixels.top) + static_cast<float>(r) * down;
    const float bottom = top + down;
    for (int c = 0; c < width; ++c) {
      const float left = static_cast<float>(pixels.left) + static_cast<float>(c) * across;
      const float right = left + across;
      float dark_area = 0;
      for (int y = static_cast<int>(top); y < pixels.bottom && static_cast<float>(y) < bottom;
           ++y) {
        for (int x = static_cast<int>(left); x < pixels.right && static_cast<float>(x) < right;
             ++x) {
          if (pixels.dark[static_cast<std::size_t>(y) * pixels.width + x]) {
            dark_area += Overlap(y, top, bottom) * Overlap(x, left, right);
          }
        }
      }
      mask.Set(r, c, 2 * dark_area >= across * down);
    }
  }
  return mask;
}

}  // namespace

void ScaledSize(int pixel_width, int pixel_height, int side, PngScale scale, int& width,
                int& height) {
  width = side;
  height = side;
  if (scale == PngScale::kSquare || pixel_width == pixel_height) return;
  const float ratio = static_cast<float>(std::min(pixel_width, pixel_height)) /
                      static_cast<float>(std::max(pixel_width, pixel_height));
  const int shorter = std::max(1, static_cast<int>(std::lrint(ratio * static_cast<float>(side))));
  (pixel_width > pixel_height ? height : width) = shorter;
}

std::string ReadPngMask(const std::string& path, int side, PngScale scale, model::CellMask& mask) {
  int fd = -1;
  long size = 0;
  std::string why = model::OpenPicture(path, fd, size);
  if (!why.empty()) return why;
  cairo_surface_t* picture = cairo_image_surface_create_from_png_stream(ReadBytes, &fd);
  close(fd);
  const cairo_status_t status = cairo_surface_status(picture);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(picture);
    return terminal::Printable(path) + ": no PNG picture (" + cairo_status_to_string(status) + ")";
  }
  const DarkPixels pixels = Judged(picture);
  cairo_surface_destroy(picture);
  if (pixels.right == 0) return terminal::Printable(path) + ": no dark pixel in the picture";
  int width = 0;
  int height = 0;
  ScaledSize(pixels.right - pixels.left, pixels.bottom - pixels.top, side, scale, width, height);
  const model::CellMask cells = CellsOf(pixels, width, height);
  if (cells.CellCount() == 0) {
    return terminal::Printable(path) + ": no dark part makes a cell at " + std::to_string(width) +
           " x " + std::to_string(height);
  }
  mask = cells;
  return "";
}

}  // namespace sheets
