"""Under wine, the real program lays its window out at the density Windows
reports for it, found while the program runs: the size of the window at each
density wine is set to."""

import subprocess
import unittest

from wine_desktop import PATIENCE, RUN_UNDER_WINE, WineDesktop  # first: it finds the Linux harness

# The window's size in pixels at each density, as the window's own tests lay it out.
SIZES = {96: (299, 218), 120: (374, 272), 144: (448, 327)}


def set_density(desktop, dpi):
    """Wine's one system density, read by each program as it starts."""
    subprocess.run([RUN_UNDER_WINE, desktop.prefix, "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                    "/t", "REG_DWORD", "/d", str(dpi), "/f"], env=desktop.env(), check=True, capture_output=True,
                   timeout=PATIENCE)


class Density(unittest.TestCase):
    def test_the_window_is_laid_out_at_the_density_of_its_screen(self):
        with WineDesktop(window_manager=False) as desktop:
            for dpi, size in SIZES.items():
                with self.subTest(dpi=dpi):
                    set_density(desktop, dpi)
                    game = desktop.start().wait_for_window()
                    try:
                        self.assertEqual(game.geometry()[2:], size)
                    finally:
                        game.stop()


if __name__ == "__main__":
    unittest.main()
