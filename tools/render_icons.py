#!/usr/bin/env python3
"""Renders packaging/aircalc.svg to the PNG sizes that the program builds in
(packaging/icons/). Needs librsvg and cairo (Debian: librsvg2-2); run it again
after changing the SVG."""
import ctypes
import ctypes.util
import pathlib
import sys

SIZES = (16, 24, 32, 48, 64, 128, 256)


class RsvgRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_double), ("y", ctypes.c_double),
                ("width", ctypes.c_double), ("height", ctypes.c_double)]


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent
    svg = root / "packaging" / "aircalc.svg"
    out = root / "packaging" / "icons"
    out.mkdir(exist_ok=True)
    rsvg = ctypes.CDLL(ctypes.util.find_library("rsvg-2") or "librsvg-2.so.2")
    cairo = ctypes.CDLL(ctypes.util.find_library("cairo") or "libcairo.so.2")
    for f in ("rsvg_handle_new_from_file", "cairo_image_surface_create", "cairo_create"):
        getattr(rsvg if f.startswith("rsvg") else cairo, f).restype = ctypes.c_void_p
    rsvg.rsvg_handle_new_from_file.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
    rsvg.rsvg_handle_render_document.argtypes = [
        ctypes.c_void_p, ctypes.c_void_p, ctypes.POINTER(RsvgRectangle), ctypes.c_void_p]
    cairo.cairo_create.argtypes = [ctypes.c_void_p]
    cairo.cairo_destroy.argtypes = [ctypes.c_void_p]
    cairo.cairo_surface_write_to_png.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    cairo.cairo_surface_destroy.argtypes = [ctypes.c_void_p]

    handle = rsvg.rsvg_handle_new_from_file(str(svg).encode(), None)
    if not handle:
        print(f"cannot read {svg}", file=sys.stderr)
        return 1
    for size in SIZES:
        surface = cairo.cairo_image_surface_create(0, size, size)  # CAIRO_FORMAT_ARGB32
        cr = cairo.cairo_create(surface)
        viewport = RsvgRectangle(0, 0, size, size)
        if not rsvg.rsvg_handle_render_document(handle, cr, ctypes.byref(viewport), None):
            print(f"cannot render {size} px", file=sys.stderr)
            return 1
        cairo.cairo_destroy(cr)
        target = out / f"aircalc-{size}.png"
        cairo.cairo_surface_write_to_png(surface, str(target).encode())
        cairo.cairo_surface_destroy(surface)
        print(target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
