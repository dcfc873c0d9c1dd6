#pragma once

namespace layout {

// Who makes the edge of an oval button at a density of `device_pixel_ratio`
// device pixels to the toolkit's pixel. Its cut, a mask of whole toolkit
// pixels, steps a toolkit pixel at a time: at one device pixel to the pixel
// the cut alone makes the edge, and the button fills its whole rectangle;
// finer, the button paints its own oval at full density with a soft edge, and
// the cut lies a pixel outside that oval, to leave room for it.
constexpr bool button_paints_its_oval(double device_pixel_ratio) {
    return device_pixel_ratio != 1.0;
}

// How many toolkit pixels outside the inscribed oval a button's cut lies.
constexpr int button_cut_margin(double device_pixel_ratio) {
    return button_paints_its_oval(device_pixel_ratio) ? 1 : 0;
}

// The window paints its own oval with a soft edge at every density, and is
// cut there at full density: on X11 by a shape counted in device pixels, on
// Wayland, where a mask cuts only the input, by its alpha (the window is made
// translucent, and paints clear whatever lies outside its oval).

} // namespace layout
