// The libxlsxwriter functions xlsx_writer.cpp calls, each a forwarder into
// the library, opened at the first workbook written
// (platform/library_on_demand.h).
#include <xlsxwriter.h>

#include "platform/library_on_demand.h"

namespace {

tg::LibraryOnDemand& xlsxwriter() {
  static tg::LibraryOnDemand library(TG_XLSXWRITER_SONAME, "XLSX workbook");
  return library;
}

}  // namespace

extern "C" void format_set_align(lxw_format* format, uint8_t alignment) {
  static const auto f = xlsxwriter().function(format_set_align, "format_set_align");
  f(format, alignment);
}

extern "C" void format_set_bg_color(lxw_format* format, lxw_color_t color) {
  static const auto f = xlsxwriter().function(format_set_bg_color, "format_set_bg_color");
  f(format, color);
}

extern "C" void format_set_font_color(lxw_format* format, lxw_color_t color) {
  static const auto f = xlsxwriter().function(format_set_font_color, "format_set_font_color");
  f(format, color);
}

extern "C" void format_set_num_format(lxw_format* format, const char* num_format) {
  static const auto f = xlsxwriter().function(format_set_num_format, "format_set_num_format");
  f(format, num_format);
}

extern "C" void format_set_pattern(lxw_format* format, uint8_t index) {
  static const auto f = xlsxwriter().function(format_set_pattern, "format_set_pattern");
  f(format, index);
}

extern "C" char* lxw_strerror(lxw_error error_num) {
  static const auto f = xlsxwriter().function(lxw_strerror, "lxw_strerror");
  return f(error_num);
}

extern "C" lxw_format* workbook_add_format(lxw_workbook* workbook) {
  static const auto f = xlsxwriter().function(workbook_add_format, "workbook_add_format");
  return f(workbook);
}

extern "C" lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* sheetname) {
  static const auto f = xlsxwriter().function(workbook_add_worksheet, "workbook_add_worksheet");
  return f(workbook, sheetname);
}

extern "C" lxw_error workbook_close(lxw_workbook* workbook) {
  static const auto f = xlsxwriter().function(workbook_close, "workbook_close");
  return f(workbook);
}

extern "C" lxw_workbook* workbook_new_opt(const char* filename, lxw_workbook_options* options) {
  static const auto f = xlsxwriter().function(workbook_new_opt, "workbook_new_opt");
  return f(filename, options);
}

extern "C" lxw_error worksheet_set_column(lxw_worksheet* worksheet, lxw_col_t first_col, lxw_col_t last_col, double width, lxw_format* format) {
  static const auto f = xlsxwriter().function(worksheet_set_column, "worksheet_set_column");
  return f(worksheet, first_col, last_col, width, format);
}

extern "C" void worksheet_set_comments_author(lxw_worksheet* worksheet, const char* author) {
  static const auto f = xlsxwriter().function(worksheet_set_comments_author, "worksheet_set_comments_author");
  f(worksheet, author);
}

extern "C" lxw_error worksheet_write_blank(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, lxw_format* format) {
  static const auto f = xlsxwriter().function(worksheet_write_blank, "worksheet_write_blank");
  return f(worksheet, row, col, format);
}

extern "C" lxw_error worksheet_write_comment(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, const char* string) {
  static const auto f = xlsxwriter().function(worksheet_write_comment, "worksheet_write_comment");
  return f(worksheet, row, col, string);
}

extern "C" lxw_error worksheet_write_formula_num(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, const char* formula, lxw_format* format, double result) {
  static const auto f = xlsxwriter().function(worksheet_write_formula_num, "worksheet_write_formula_num");
  return f(worksheet, row, col, formula, format, result);
}

extern "C" lxw_error worksheet_write_number(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, double number, lxw_format* format) {
  static const auto f = xlsxwriter().function(worksheet_write_number, "worksheet_write_number");
  return f(worksheet, row, col, number, format);
}

extern "C" lxw_error worksheet_write_string(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, const char* string, lxw_format* format) {
  static const auto f = xlsxwriter().function(worksheet_write_string, "worksheet_write_string");
  return f(worksheet, row, col, string, format);
}
