// Writes the game's icon into an icon theme folder, at the sizes desktops
// look for, from the same painting as the window's own icon.
#include "ui/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: tovrel_export_icons THEME_FOLDER\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app{argc, argv};
    const QDir theme{QString::fromLocal8Bit(argv[1])};
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = theme.filePath(folder + QStringLiteral("/org.tovrel.Tovrel.png"));
        if (!theme.mkpath(folder) || !ui::artwork::render_icon(size).save(file)) {
            std::fprintf(stderr, "tovrel_export_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
