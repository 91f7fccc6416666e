// Renders the program's SVG icon into the PNG sizes of the desktop's icon theme:
// render_icon ICON.svg FOLDER SIZE... writes FOLDER/SIZExSIZE/apps/NAME.png.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Exits with 2 for too few arguments or for a size that is not a positive whole number, with 1 for
// an unreadable SVG or a failed write, and with 0 otherwise. Sizes are handled in order, and the
// first failure stops the run while keeping the PNGs already written.
int main(int argc, char* argv[])
{
    // A build machine has no display: the icon needs none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: render_icon ICON.svg FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: %s is not a valid SVG picture\n", qPrintable(args.at(1)));
        return 1;
    }
    // completeBaseName drops only the last suffix, so "app.icon.svg" gives "app.icon".
    const QString name = QFileInfo(args.at(1)).completeBaseName();
    for (int i = 3; i < args.size(); ++i) {
        // toInt gives 0 for text that is not a whole number, so "48px" fails the check below just
        // as "0" and "-16" do.
        const int size = args.at(i).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "render_icon: %s is not a size\n", qPrintable(args.at(i)));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A transparent fill keeps whatever the SVG leaves undrawn see-through, because a fresh
        // QImage holds undefined pixels.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        // Both %2 take the size, so FOLDER "icons" with size 48 gives "icons/48x48/apps".
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(size);
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !image.save(file)) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
