"""Under wine, the installer as a player uses it: a quiet install puts the
game, its licences, a Start-menu entry and an entry among the programs to
remove, with the version and the publisher; the game starts from where it was
put and shows its window; a newer version replaces an older one; a quiet
removal leaves no file and no registry key of the game behind."""

import getpass
import glob
import os
import re
import shutil
import subprocess
import unittest
import uuid

from wine_desktop import BUILD, PATIENCE, RUN_UNDER_WINE, WineDesktop, require  # first: it finds the Linux harness

# The entry among the programs to remove, and the product's own, where the icon is named.
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\%s"
PRODUCT = r"HKCU\Software\Microsoft\Installer\Products\%s"
# The key the installer keeps its own components' places in, as an exported hive writes it.
GAMES_KEY = "\\software\\tovrel]"
PLACED = ["tovrel.exe", "LICENSE", "fonts/ARPHICPL.TXT", "fonts/FONT-NOTICE.txt", "licences/mingw-w64.txt",
          "licences/RUNTIME-NOTICE.txt"]
WINDOW_SIZE = (299, 218)


def installer():
    found = glob.glob(os.path.join(BUILD, "tovrel-*-windows-x86_64.msi"))
    if len(found) != 1:
        raise RuntimeError("not one installer in %s: %s" % (BUILD, found))
    return found[0]


def table(msi, name):
    """One table of the installer's database, as rows of its columns by name."""
    lines = subprocess.run(["msiinfo", "export", msi, name], check=True, capture_output=True, text=True,
                           timeout=PATIENCE).stdout.splitlines()
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:]]


def packed(code):
    """A code as Windows Installer writes it in the registry's key names."""
    digits = code.strip("{}").replace("-", "")
    swapped = "".join(digits[i + 1] + digits[i] for i in range(16, 32, 2))
    return (digits[7::-1] + digits[11:7:-1] + digits[15:11:-1] + swapped).upper()


def older_installer(msi, work):
    """The same installer as an older version, with its own product code, as the release before made it."""
    properties = {row["Property"]: row["Value"] for row in table(msi, "Property")}
    staged = os.path.join(work, "older")
    shutil.copytree(os.path.join(BUILD, "win32", "installer"), staged)
    description = os.path.join(staged, "tovrel.wxs")
    with open(description, encoding="utf-8") as described:
        older = described.read()
    older = older.replace('Version="%s"' % properties["ProductVersion"], 'Version="0.9.0"')
    older = older.replace(properties["ProductCode"].strip("{}"), str(uuid.uuid4()).upper())
    with open(description, "w", encoding="utf-8") as out:
        out.write(older)
    path = os.path.join(work, "older.msi")
    subprocess.run(["wixl", "--arch", "x64", "--output", path, "tovrel.wxs"], cwd=staged, check=True,
                   capture_output=True, timeout=PATIENCE)
    return path


class Installer(unittest.TestCase):
    def setUp(self):
        require(["msiinfo", "wixl"])
        self.msi = installer()
        self.properties = {row["Property"]: row["Value"] for row in table(self.msi, "Property")}
        components = [row["ComponentId"] for row in table(self.msi, "Component")]
        codes = [self.properties["ProductCode"], self.properties["UpgradeCode"]] + components
        # What names the game wherever Windows Installer or the installer's own key keeps it.
        self.codes = [code.strip("{}").lower() for code in codes] + [packed(code).lower() for code in codes]

    def wine(self, desktop, *command):
        return subprocess.run([RUN_UNDER_WINE, desktop.prefix] + list(command), env=desktop.env(),
                              capture_output=True, text=True, timeout=120)

    def msiexec(self, desktop, *arguments):
        done = self.wine(desktop, "msiexec", *arguments, "/qn")
        self.assertEqual(done.returncode, 0, "msiexec %s: %s" % (" ".join(arguments), done.stderr))

    def values(self, desktop, key):
        """A registry key's values, by name; empty when there is no such key."""
        done = self.wine(desktop, "reg", "query", key)
        entry = {}
        for line in done.stdout.splitlines():
            fields = re.split(r"\s{4}", line.strip())
            if len(fields) == 3:
                entry[fields[0]] = fields[2]
        return entry

    def registry(self, desktop):
        """Both registry hives, as one text in lower case."""
        text = ""
        for hive in ("HKCU", "HKLM"):
            path = os.path.join(desktop.temp_dir, hive + ".reg")
            done = self.wine(desktop, "reg", "export", hive, "Z:" + path, "/y")
            self.assertEqual(done.returncode, 0, done.stderr)
            with open(path, encoding="utf-16") as exported:
                text += exported.read().lower()
        return text

    def files(self, desktop):
        """Every path in the prefix's drive C:, and which of them are folders."""
        paths, folders = set(), set()
        root = os.path.join(desktop.prefix, "drive_c")
        for where, dirs, names in os.walk(root):
            for name in dirs + names:
                path = os.path.relpath(os.path.join(where, name), root)
                paths.add(path)
                if name in dirs:
                    folders.add(path)
        return paths, folders

    def naming_the_game(self, registry):
        return [name for name in [GAMES_KEY] + self.codes if name in registry]

    def test_installs_starts_upgrades_and_removes_cleanly(self):
        with WineDesktop() as desktop:
            files_before, _ = self.files(desktop)
            self.assertEqual(self.naming_the_game(self.registry(desktop)), [], "the prefix knows the game already")

            # An older version first, then this one over it.
            older = older_installer(self.msi, desktop.temp_dir)
            older_code = {row["Property"]: row["Value"] for row in table(older, "Property")}["ProductCode"]
            self.msiexec(desktop, "/i", "Z:" + older)
            self.assertEqual(self.values(desktop, UNINSTALL % older_code).get("DisplayVersion"), "0.9.0")
            self.msiexec(desktop, "/i", "Z:" + self.msi)
            self.assertEqual(self.values(desktop, UNINSTALL % older_code), {}, "the older version is replaced")

            code = self.properties["ProductCode"]
            entry = self.values(desktop, UNINSTALL % code)
            self.assertEqual(entry.get("DisplayName"), "Tovrel")
            self.assertEqual(entry.get("DisplayVersion"), self.properties["ProductVersion"])
            self.assertEqual(entry.get("Publisher"), "The Tovrel developers")
            icon = self.values(desktop, PRODUCT % packed(code)).get("ProductIcon", "")
            self.assertTrue(icon.endswith("tovrel.ico"), "the product's icon: %r" % icon)
            self.assertTrue(os.path.isfile(os.path.join(desktop.prefix, "drive_c", icon[3:].replace("\\", "/"))),
                            icon)
            self.assertIn(os.path.basename(self.msi).split("-")[1], self.properties["ProductVersion"])

            users = os.path.join(desktop.prefix, "drive_c", "users", os.environ.get("USER", "root"))
            folder = os.path.join(users, "AppData", "Local", "Programs", "Tovrel")
            for name in PLACED:
                self.assertTrue(os.path.isfile(os.path.join(folder, name)), name)
            shortcut = os.path.join(users, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                                    "Tovrel.lnk")
            self.assertTrue(os.path.isfile(shortcut), "the Start-menu entry")

            installed = self.registry(desktop)
            self.assertIn(packed(code).lower(), installed, "the product known to Windows Installer")
            self.assertIn(GAMES_KEY, installed, "the installer's own key")

            desktop.binary = os.path.join(folder, "tovrel.exe")
            game = desktop.start().wait_for_window()
            try:
                self.assertEqual(game.geometry()[2:], WINDOW_SIZE)
            finally:
                game.stop()

            self.msiexec(desktop, "/x", code)
            self.assertEqual(self.naming_the_game(self.registry(desktop)), [], "registry keys left behind")
            files_after, folders_after = self.files(desktop)
            left = files_after - files_before
            self.assertEqual(left - folders_after, set(), "files left behind")
            # Named for the game, that is, beyond wine's folder of the user, whose name may hold the game's.
            profile = "users/%s/" % getpass.getuser()
            named = [path for path in left if "tovrel" in path.removeprefix(profile).lower()]
            self.assertEqual(named, [], "folders left behind")


if __name__ == "__main__":
    unittest.main()
