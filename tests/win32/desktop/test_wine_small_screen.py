"""Under wine, on a screen too small for the window where the layout puts it,
the window is moved inside the screen, whole, and nowhere else."""

import unittest

from wine_desktop import WineDesktop  # first: it finds the Linux harness


class SmallScreen(unittest.TestCase):
    def test_the_window_is_kept_inside_a_small_screen(self):
        # At 96 dpi the window is 299 by 218 from (185, 145): on 400 by 300
        # its right and bottom would be cut off.
        for window_manager in (True, False):
            with self.subTest(window_manager=window_manager), \
                    WineDesktop(window_manager, width=400, height=300) as desktop:
                left, top, width, height = desktop.start().wait_for_window().geometry()
                self.assertEqual((width, height), (299, 218))
                self.assertEqual((left + width, top + height), (400, 300), "moved in just far enough")


if __name__ == "__main__":
    unittest.main()
