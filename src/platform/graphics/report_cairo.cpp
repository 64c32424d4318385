#include "platform/graphics/report_cairo.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <png.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/failure.h"
#include "platform/graphics/report_layout.h"

namespace tg {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw Failure(kFileDiskError, std::string("picture not drawn: ") + cairo_status_to_string(status));
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void setColour(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void drawPath(cairo_t* cr, const ScenePath& path) {
  if (path.points.empty()) return;
  cairo_new_path(cr);
  cairo_move_to(cr, path.points.front().x, path.points.front().y);
  for (std::size_t i = 1; i < path.points.size(); ++i) cairo_line_to(cr, path.points[i].x, path.points[i].y);
  if (path.closed) cairo_close_path(cr);
  if (path.fill) {
    setColour(cr, *path.fill);
    if (path.stroke) cairo_fill_preserve(cr);
    else cairo_fill(cr);
  }
  if (path.stroke) {
    setColour(cr, path.stroke->colour);
    cairo_set_line_width(cr, path.stroke->width);
    cairo_set_dash(cr, path.stroke->dashes.data(), static_cast<int>(path.stroke->dashes.size()), 0);
    cairo_stroke(cr);
  }
}

void drawText(cairo_t* cr, const SceneText& text) {
  cairo_select_font_face(cr, kReportFont, CAIRO_FONT_SLANT_NORMAL,
                         text.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, text.size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.utf8.c_str(), &extents);
  const double shift = text.anchor == TextAnchor::Start ? 0
                       : text.anchor == TextAnchor::Middle ? extents.x_advance / 2
                                                            : extents.x_advance;
  cairo_save(cr);
  cairo_translate(cr, text.at.x, text.at.y);
  if (text.upward) cairo_rotate(cr, -M_PI / 2);
  cairo_move_to(cr, -shift, 0);
  setColour(cr, text.colour);
  cairo_show_text(cr, text.utf8.c_str());
  cairo_restore(cr);
}

void drawScene(cairo_t* cr, const ReportScene& scene) {
  setColour(cr, scene.background);
  cairo_paint(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const SceneItem& item : scene.items) {
    if (const auto* path = std::get_if<ScenePath>(&item)) drawPath(cr, *path);
    else drawText(cr, std::get<SceneText>(item));
  }
  check(cairo_status(cr));
}

// Cairo's pixels (32 bits each, x R G B in the machine's order) as RGB rows,
// written by libpng's simplified interface, which reports through its
// return value (no longjmp crosses this code) and, asked for speed, filters
// and compresses lightly: a tenth of the time of its default for a file a
// few percent larger.
std::string pngOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<png_byte> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  std::size_t at = 0;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = row[x];
      rgb[at++] = static_cast<png_byte>(pixel >> 16);
      rgb[at++] = static_cast<png_byte>(pixel >> 8);
      rgb[at++] = static_cast<png_byte>(pixel);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // Room for the largest file these pixels can make, so that one pass
  // writes it.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr))
    throw Failure(kFileDiskError, std::string("PNG encoding failed: ") + image.message);
  bytes.resize(size);
  return bytes;
}

}  // namespace

std::string cairoPng(const ReportScene& scene) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(scene.width),
                                             static_cast<int>(scene.height)),
                  cairo_surface_destroy);
  check(cairo_surface_status(surface.get()));
  {
    Context cr(cairo_create(surface.get()), cairo_destroy);
    drawScene(cr.get(), scene);
  }
  return pngOf(surface.get());
}

std::string cairoPdf(const ReportScene& scene, double scale) {
  std::string bytes;
  {
    Surface surface(cairo_pdf_surface_create_for_stream(appendBytes, &bytes, scene.width * scale, scene.height * scale),
                    cairo_surface_destroy);
    check(cairo_surface_status(surface.get()));
    if (!scene.title.empty()) cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, scene.title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "THERMOGRID");
    Context cr(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(cr.get(), scale, scale);
    drawScene(cr.get(), scene);
    cairo_show_page(cr.get());
    cr.reset();
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
  }
  return bytes;
}

}  // namespace tg
