/*
 * Lets the program call three C libraries without linking to them: a table of null function
 * pointers per library, typed from that library's own headers, is filled by its bindAll at run
 * time. The caller hands bindAll a binder, which receives each pointer by reference with the
 * symbol name to look up. No pointer in a table may be called before bindAll has filled it. The
 * tables keep no link to one another, so each library can be loaded separately.
 */
#pragma once
// The functions of cairo, fontconfig and libpaper that the printed copy's PDF
// calls, resolved when a PDF is first made (os/shared_library.h). Each member
// is named like the C function it holds. Only render/pdf.cpp includes this
// header: it is the only code that includes their headers.

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <paper.h>

#include "os/shared_library.h"

namespace brambleton::render {

// The file name carries the ABI number (.so.2), since the pointer types below come from headers
// compiled in and fit only a library with that same ABI.
inline constexpr os::LibraryInfo CairoLibrary{"libcairo.so.2", "the cairo library", "libcairo2", "PDF output"};
inline constexpr os::LibraryInfo FontconfigLibrary{"libfontconfig.so.1", "the fontconfig library", "libfontconfig1",
                                                   "PDF output"};
inline constexpr os::LibraryInfo PaperLibrary{"libpaper.so.1", "the paper size library", "libpaper1", "PDF output"};

// decltype takes only the type of the C function, so no reference to the symbol reaches the
// linker. The leading :: names the global function, not the member declared with the same name.
struct CairoFunctions {
    decltype(&::cairo_create) cairo_create = nullptr;
    decltype(&::cairo_destroy) cairo_destroy = nullptr;
    decltype(&::cairo_font_face_destroy) cairo_font_face_destroy = nullptr;
    decltype(&::cairo_font_face_status) cairo_font_face_status = nullptr;
    decltype(&::cairo_ft_font_face_create_for_pattern) cairo_ft_font_face_create_for_pattern = nullptr;
    decltype(&::cairo_line_to) cairo_line_to = nullptr;
    decltype(&::cairo_move_to) cairo_move_to = nullptr;
    // Hands the PDF bytes to a write callback, so the callback's target has to outlive the
    // surface's last write.
    decltype(&::cairo_pdf_surface_create_for_stream) cairo_pdf_surface_create_for_stream = nullptr;
    decltype(&::cairo_pdf_surface_set_metadata) cairo_pdf_surface_set_metadata = nullptr;
    decltype(&::cairo_set_font_face) cairo_set_font_face = nullptr;
    decltype(&::cairo_set_font_size) cairo_set_font_size = nullptr;
    decltype(&::cairo_set_line_width) cairo_set_line_width = nullptr;
    decltype(&::cairo_set_source_rgb) cairo_set_source_rgb = nullptr;
    decltype(&::cairo_show_page) cairo_show_page = nullptr;
    decltype(&::cairo_show_text) cairo_show_text = nullptr;
    // Errors stick to a cairo context and later drawing calls on it do nothing, so one check after
    // a run of calls finds an earlier failure.
    decltype(&::cairo_status) cairo_status = nullptr;
    decltype(&::cairo_stroke) cairo_stroke = nullptr;
    decltype(&::cairo_status_to_string) cairo_status_to_string = nullptr;
    decltype(&::cairo_surface_destroy) cairo_surface_destroy = nullptr;
    // Writes out what is still pending, the end of the PDF included; the bytes are complete only
    // after it.
    decltype(&::cairo_surface_finish) cairo_surface_finish = nullptr;
    decltype(&::cairo_surface_status) cairo_surface_status = nullptr;
    decltype(&::cairo_text_extents) cairo_text_extents = nullptr;

    // A new function needs both a member and a line here, or its pointer stays null. The compiler
    // doesn't compare the string with the member: swapping the names of cairo_line_to and
    // cairo_move_to, which share a signature, would still compile.
    template <class Bind>
    void bindAll(Bind& bind) {
        bind(cairo_create, "cairo_create");
        bind(cairo_destroy, "cairo_destroy");
        bind(cairo_font_face_destroy, "cairo_font_face_destroy");
        bind(cairo_font_face_status, "cairo_font_face_status");
        bind(cairo_ft_font_face_create_for_pattern, "cairo_ft_font_face_create_for_pattern");
        bind(cairo_line_to, "cairo_line_to");
        bind(cairo_move_to, "cairo_move_to");
        bind(cairo_pdf_surface_create_for_stream, "cairo_pdf_surface_create_for_stream");
        bind(cairo_pdf_surface_set_metadata, "cairo_pdf_surface_set_metadata");
        bind(cairo_set_font_face, "cairo_set_font_face");
        bind(cairo_set_font_size, "cairo_set_font_size");
        bind(cairo_set_line_width, "cairo_set_line_width");
        bind(cairo_set_source_rgb, "cairo_set_source_rgb");
        bind(cairo_show_page, "cairo_show_page");
        bind(cairo_show_text, "cairo_show_text");
        bind(cairo_status, "cairo_status");
        bind(cairo_stroke, "cairo_stroke");
        bind(cairo_status_to_string, "cairo_status_to_string");
        bind(cairo_surface_destroy, "cairo_surface_destroy");
        bind(cairo_surface_finish, "cairo_surface_finish");
        bind(cairo_surface_status, "cairo_surface_status");
        bind(cairo_text_extents, "cairo_text_extents");
    }
};

struct FontconfigFunctions {
    decltype(&::FcConfigSubstitute) FcConfigSubstitute = nullptr;
    decltype(&::FcDefaultSubstitute) FcDefaultSubstitute = nullptr;
    // Expects a pattern that has already been through FcConfigSubstitute and FcDefaultSubstitute.
    decltype(&::FcFontMatch) FcFontMatch = nullptr;
    decltype(&::FcPatternAddString) FcPatternAddString = nullptr;
    decltype(&::FcPatternCreate) FcPatternCreate = nullptr;
    decltype(&::FcPatternDestroy) FcPatternDestroy = nullptr;

    template <class Bind>
    void bindAll(Bind& bind) {
        bind(FcConfigSubstitute, "FcConfigSubstitute");
        bind(FcDefaultSubstitute, "FcDefaultSubstitute");
        bind(FcFontMatch, "FcFontMatch");
        bind(FcPatternAddString, "FcPatternAddString");
        bind(FcPatternCreate, "FcPatternCreate");
        bind(FcPatternDestroy, "FcPatternDestroy");
    }
};

// paperinit comes before the lookups and paperdone after them.
struct PaperFunctions {
    decltype(&::paperdone) paperdone = nullptr;
    // Gives null for a paper name it doesn't know, so test the result before asking for its width
    // or height.
    decltype(&::paperinfo) paperinfo = nullptr;
    decltype(&::paperinit) paperinit = nullptr;
    decltype(&::paperpsheight) paperpsheight = nullptr;
    decltype(&::paperpswidth) paperpswidth = nullptr;
    decltype(&::systempapername) systempapername = nullptr;

    template <class Bind>
    void bindAll(Bind& bind) {
        bind(paperdone, "paperdone");
        bind(paperinfo, "paperinfo");
        bind(paperinit, "paperinit");
        bind(paperpsheight, "paperpsheight");
        bind(paperpswidth, "paperpswidth");
        bind(systempapername, "systempapername");
    }
};

}  // namespace brambleton::render
