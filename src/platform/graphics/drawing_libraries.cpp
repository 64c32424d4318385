// The cairo and libpng functions the report pictures call, each a
// forwarder into its library, opened at the first picture drawn
// (platform/library_on_demand.h).
#include <cairo-pdf.h>
#include <cairo.h>
#include <png.h>

#include "platform/library_on_demand.h"

namespace {

tg::LibraryOnDemand& cairo() {
  static tg::LibraryOnDemand library(TG_CAIRO_SONAME, "picture not drawn");
  return library;
}

tg::LibraryOnDemand& png() {
  static tg::LibraryOnDemand library(TG_PNG_SONAME, "picture not drawn");
  return library;
}

}  // namespace

extern "C" void cairo_close_path(cairo_t* cr) {
  static const auto f = cairo().function(cairo_close_path, "cairo_close_path");
  f(cr);
}

extern "C" cairo_t* cairo_create(cairo_surface_t* target) {
  static const auto f = cairo().function(cairo_create, "cairo_create");
  return f(target);
}

extern "C" void cairo_destroy(cairo_t* cr) {
  static const auto f = cairo().function(cairo_destroy, "cairo_destroy");
  f(cr);
}

extern "C" void cairo_fill(cairo_t* cr) {
  static const auto f = cairo().function(cairo_fill, "cairo_fill");
  f(cr);
}

extern "C" void cairo_fill_preserve(cairo_t* cr) {
  static const auto f = cairo().function(cairo_fill_preserve, "cairo_fill_preserve");
  f(cr);
}

extern "C" cairo_surface_t* cairo_image_surface_create(cairo_format_t format, int width, int height) {
  static const auto f = cairo().function(cairo_image_surface_create, "cairo_image_surface_create");
  return f(format, width, height);
}

extern "C" unsigned char* cairo_image_surface_get_data(cairo_surface_t* surface) {
  static const auto f = cairo().function(cairo_image_surface_get_data, "cairo_image_surface_get_data");
  return f(surface);
}

extern "C" int cairo_image_surface_get_height(cairo_surface_t* surface) {
  static const auto f = cairo().function(cairo_image_surface_get_height, "cairo_image_surface_get_height");
  return f(surface);
}

extern "C" int cairo_image_surface_get_stride(cairo_surface_t* surface) {
  static const auto f = cairo().function(cairo_image_surface_get_stride, "cairo_image_surface_get_stride");
  return f(surface);
}

extern "C" int cairo_image_surface_get_width(cairo_surface_t* surface) {
  static const auto f = cairo().function(cairo_image_surface_get_width, "cairo_image_surface_get_width");
  return f(surface);
}

extern "C" void cairo_line_to(cairo_t* cr, double x, double y) {
  static const auto f = cairo().function(cairo_line_to, "cairo_line_to");
  f(cr, x, y);
}

extern "C" void cairo_move_to(cairo_t* cr, double x, double y) {
  static const auto f = cairo().function(cairo_move_to, "cairo_move_to");
  f(cr, x, y);
}

extern "C" void cairo_new_path(cairo_t* cr) {
  static const auto f = cairo().function(cairo_new_path, "cairo_new_path");
  f(cr);
}

extern "C" void cairo_paint(cairo_t* cr) {
  static const auto f = cairo().function(cairo_paint, "cairo_paint");
  f(cr);
}

extern "C" cairo_surface_t* cairo_pdf_surface_create_for_stream(cairo_write_func_t write_func, void* closure, double width_in_points, double height_in_points) {
  static const auto f = cairo().function(cairo_pdf_surface_create_for_stream, "cairo_pdf_surface_create_for_stream");
  return f(write_func, closure, width_in_points, height_in_points);
}

extern "C" void cairo_pdf_surface_set_metadata(cairo_surface_t* surface, cairo_pdf_metadata_t metadata, const char* utf8) {
  static const auto f = cairo().function(cairo_pdf_surface_set_metadata, "cairo_pdf_surface_set_metadata");
  f(surface, metadata, utf8);
}

extern "C" void cairo_restore(cairo_t* cr) {
  static const auto f = cairo().function(cairo_restore, "cairo_restore");
  f(cr);
}

extern "C" void cairo_rotate(cairo_t* cr, double angle) {
  static const auto f = cairo().function(cairo_rotate, "cairo_rotate");
  f(cr, angle);
}

extern "C" void cairo_save(cairo_t* cr) {
  static const auto f = cairo().function(cairo_save, "cairo_save");
  f(cr);
}

extern "C" void cairo_scale(cairo_t* cr, double sx, double sy) {
  static const auto f = cairo().function(cairo_scale, "cairo_scale");
  f(cr, sx, sy);
}

extern "C" void cairo_select_font_face(cairo_t* cr, const char* family, cairo_font_slant_t slant, cairo_font_weight_t weight) {
  static const auto f = cairo().function(cairo_select_font_face, "cairo_select_font_face");
  f(cr, family, slant, weight);
}

extern "C" void cairo_set_dash(cairo_t* cr, const double* dashes, int num_dashes, double offset) {
  static const auto f = cairo().function(cairo_set_dash, "cairo_set_dash");
  f(cr, dashes, num_dashes, offset);
}

extern "C" void cairo_set_font_size(cairo_t* cr, double size) {
  static const auto f = cairo().function(cairo_set_font_size, "cairo_set_font_size");
  f(cr, size);
}

extern "C" void cairo_set_line_join(cairo_t* cr, cairo_line_join_t line_join) {
  static const auto f = cairo().function(cairo_set_line_join, "cairo_set_line_join");
  f(cr, line_join);
}

extern "C" void cairo_set_line_width(cairo_t* cr, double width) {
  static const auto f = cairo().function(cairo_set_line_width, "cairo_set_line_width");
  f(cr, width);
}

extern "C" void cairo_set_source_rgb(cairo_t* cr, double red, double green, double blue) {
  static const auto f = cairo().function(cairo_set_source_rgb, "cairo_set_source_rgb");
  f(cr, red, green, blue);
}

extern "C" void cairo_show_page(cairo_t* cr) {
  static const auto f = cairo().function(cairo_show_page, "cairo_show_page");
  f(cr);
}

extern "C" void cairo_show_text(cairo_t* cr, const char* utf8) {
  static const auto f = cairo().function(cairo_show_text, "cairo_show_text");
  f(cr, utf8);
}

extern "C" cairo_status_t cairo_status(cairo_t* cr) {
  static const auto f = cairo().function(cairo_status, "cairo_status");
  return f(cr);
}

extern "C" const char* cairo_status_to_string(cairo_status_t status) {
  static const auto f = cairo().function(cairo_status_to_string, "cairo_status_to_string");
  return f(status);
}

extern "C" void cairo_stroke(cairo_t* cr) {
  static const auto f = cairo().function(cairo_stroke, "cairo_stroke");
  f(cr);
}

extern "C" void cairo_surface_destroy(cairo_surface_t* surface) {
  static const auto f = cairo().function(cairo_surface_destroy, "cairo_surface_destroy");
  f(surface);
}

extern "C" void cairo_surface_finish(cairo_surface_t* surface) {
  static const auto f = cairo().function(cairo_surface_finish, "cairo_surface_finish");
  f(surface);
}

extern "C" void cairo_surface_flush(cairo_surface_t* surface) {
  static const auto f = cairo().function(cairo_surface_flush, "cairo_surface_flush");
  f(surface);
}

extern "C" cairo_status_t cairo_surface_status(cairo_surface_t* surface) {
  static const auto f = cairo().function(cairo_surface_status, "cairo_surface_status");
  return f(surface);
}

extern "C" void cairo_text_extents(cairo_t* cr, const char* utf8, cairo_text_extents_t* extents) {
  static const auto f = cairo().function(cairo_text_extents, "cairo_text_extents");
  f(cr, utf8, extents);
}

extern "C" void cairo_translate(cairo_t* cr, double tx, double ty) {
  static const auto f = cairo().function(cairo_translate, "cairo_translate");
  f(cr, tx, ty);
}

extern "C" int png_image_write_to_memory(png_imagep image, void* memory, png_alloc_size_t* PNG_RESTRICT memory_bytes,
                                         int convert_to_8_bit, const void* buffer, png_int_32 row_stride,
                                         const void* colormap) {
  static const auto f = png().function(png_image_write_to_memory, "png_image_write_to_memory");
  return f(image, memory, memory_bytes, convert_to_8_bit, buffer, row_stride, colormap);
}
