// companion/draw/canvas.cpp - surfaces by extension, the white page, the title band.
#include "companion/draw/canvas.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <unistd.h>  // getpid

#include <cstdio>  // std::rename, std::remove

#include "companion/draw/text.h"

namespace femtool {

bool openCanvas(const std::string& path, Canvas& canvas) {
  canvas = Canvas{};
  canvas.path = path;
  // The process id keeps two runs drawing the same picture apart, and staying in the same
  // directory lets closeCanvas rename without crossing file systems. Process 123 writes a.svg as
  // a.svg.part123, so the extension is tested on path.
  canvas.temporary = path + ".part" + std::to_string(::getpid());
  const char* file = canvas.temporary.c_str();
  if (path.ends_with(".svg")) {
    canvas.surface = cairo_svg_surface_create(file, kPageWidth, kPageHeight);
  } else if (path.ends_with(".pdf")) {
    canvas.surface = cairo_pdf_surface_create(file, kPageWidth, kPageHeight);
  } else if (path.ends_with(".png")) {
    // An image surface lives in memory; its file appears only when closeCanvas writes the PNG.
    canvas.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kPageWidth), int(kPageHeight));
    canvas.png = true;
  } else {
    return false;
  }
  // cairo reports failure through the surface's status, not a null pointer, and even a failed
  // surface has to be destroyed.
  if (cairo_surface_status(canvas.surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(canvas.surface);
    canvas.surface = nullptr;
    std::remove(file);
    return false;
  }
  canvas.cr = cairo_create(canvas.surface);
  cairo_set_source_rgb(canvas.cr, 1, 1, 1);
  cairo_paint(canvas.cr);
  cairo_select_font_face(canvas.cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  return true;
}

bool closeCanvas(Canvas& canvas) {
  // Drawing errors stick to the context, so one check covers the whole page, but it must come
  // before the context is destroyed.
  bool ok = cairo_status(canvas.cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(canvas.cr);
  cairo_surface_flush(canvas.surface);
  if (canvas.png) ok = ok && cairo_surface_write_to_png(canvas.surface, canvas.temporary.c_str()) == CAIRO_STATUS_SUCCESS;
  // Finishing writes out the rest of an SVG or PDF, so a write error such as a full disk may show
  // only in the status read after it.
  cairo_surface_finish(canvas.surface);
  ok = ok && cairo_surface_status(canvas.surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(canvas.surface);
  canvas.cr = nullptr;
  canvas.surface = nullptr;
  // The rename comes last and only on success, so a failed run leaves an earlier picture at path
  // untouched.
  ok = ok && std::rename(canvas.temporary.c_str(), canvas.path.c_str()) == 0;
  if (!ok) std::remove(canvas.temporary.c_str());
  return ok;
}

void drawTitle(Canvas& canvas, const std::string& title, const std::string& subtitle) {
  cairo_t* cr = canvas.cr;
  cairo_set_source_rgb(cr, 0, 0, 0);
  const double width = kPageWidth - 2 * kMargin;
  cairo_set_font_size(cr, 17);
  // The y given is the text's baseline; 26 here and 46 for the subtitle both fall inside the
  // 56-point title band.
  cairo_move_to(cr, kMargin, 26);
  cairo_show_text(cr, fitted(cr, trimmed(showable(title)), width).c_str());
  cairo_set_font_size(cr, 12.5);
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  cairo_move_to(cr, kMargin, 46);
  cairo_show_text(cr, fitted(cr, subtitle, width).c_str());
}

}  // namespace femtool
