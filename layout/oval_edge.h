#pragma once

// Who makes the edge of an oval, the window's or a button's, at a density of
// `device_pixel_ratio` device pixels to the toolkit's pixel. A cut of whole
// toolkit pixels (a mask) steps a toolkit pixel at a time. The window paints
// its own oval with a soft edge at every density, and is cut at full density:
// on X11 by a shape counted in device pixels, on Wayland, where a mask cuts
// only the input, by its alpha (it is made translucent, and paints clear what
// lies outside its oval). A button has no cut but its mask.
namespace layout {

// At one device pixel to the pixel a button's mask alone makes its edge, and
// the button fills its whole rectangle; finer, the button paints its own oval
// at full density with a soft edge, and the mask lies a pixel outside that
// oval, to leave room for it.
constexpr bool button_paints_its_oval(double device_pixel_ratio) {
    return device_pixel_ratio != 1.0;
}

// How many toolkit pixels outside the inscribed oval a button's mask lies.
constexpr int button_cut_margin(double device_pixel_ratio) {
    return button_paints_its_oval(device_pixel_ratio) ? 1 : 0;
}

} // namespace layout
