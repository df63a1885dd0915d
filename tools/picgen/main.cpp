// picgen draws the program's schematic pictures: the eight picture files the
// program loads by name from its working directory, the three pictures
// built into the window designs, and the program's icon for the desktop's
// icon theme. Its output is committed; run it through the "pictures" build
// target after changing a drawing.

#include "icon.h"
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QTextStream>

namespace {

enum class Folder { Data, Designed };

struct Picture {
    Folder folder;
    const char* fileName;
    QSize size;
    void (*draw)(QPainter&);
};

// The designed pictures repeat the drawing their window loads first, so the
// picture box does not change when the window replaces the designed picture.
const Picture pictures[] = {
    {Folder::Data, "plates.jpg", {244, 195}, picgen::drawPlates},
    {Folder::Data, "interleaved.jpg", {244, 195}, picgen::drawInterleaved},
    {Folder::Data, "sphere.jpg", {244, 195}, picgen::drawSphere},
    {Folder::Data, "cylinder.jpg", {244, 195}, picgen::drawCylinder},
    {Folder::Data, "parallel.jpg", {244, 143}, picgen::drawParallel},
    {Folder::Data, "series.jpg", {244, 143}, picgen::drawSeries},
    {Folder::Data, "charge.jpg", {244, 195}, picgen::drawCharge},
    {Folder::Data, "discharge.jpg", {244, 195}, picgen::drawDischarge},
    {Folder::Designed, "calc.jpg", {244, 195}, picgen::drawPlates},
    {Folder::Designed, "circuits.jpg", {244, 143}, picgen::drawParallel},
    {Folder::Designed, "dc.jpg", {244, 195}, picgen::drawCharge},
};

constexpr int jpegQuality = 92;

// The sizes desktops look up in the hicolor theme before they scale the SVG.
constexpr int iconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage render(const Picture& picture) {
    // RGB32 because JPEG has no alpha channel: nothing may rely on
    // transparency showing the white through.
    QImage image(picture.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    picture.draw(p);
    p.end();
    return image;
}

// The part of a picture that a 96-dpi screen shows. A drawing that strays
// outside it loses that part on such a screen without anyone noticing on a
// 120-dpi one, so the tool refuses to write it.
QSize visibleSize(QSize size) {
    return QSize(size.width() * 4 / 5, size.height() * 4 / 5);
}

bool staysVisible(const QImage& image) {
    const QSize visible = visibleSize(image.size());
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x >= visible.width() || y >= visible.height()) && image.pixel(x, y) != white)
                return false;
    return true;
}

// Another font would change every label's width and could push a label
// over a line or out of the visible part.
bool haveFont() {
    const QString family = QStringLiteral("DejaVu Sans");
    return QFontInfo(QFont(family)).family() == family;
}

// Writes the icon into the theme folder's NxN/apps and scalable/apps, under
// the name the desktop entry gives as its Icon.
int writeIcons(const QDir& theme, const QString& name, QTextStream& err) {
    int failures = 0;
    const auto writable = [&](const QString& folder) {
        if (theme.mkpath(folder))
            return true;
        err << "picgen: cannot create " << theme.filePath(folder) << "\n";
        ++failures;
        return false;
    };
    for (int size : iconSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = theme.filePath(folder + "/" + name + ".png");
        if (writable(folder) && !picgen::renderIcon(size).save(path, "PNG")) {
            err << "picgen: cannot write " << path << "\n";
            ++failures;
        }
    }
    const QString folder = QStringLiteral("scalable/apps");
    if (writable(folder)) {
        QFile svg(theme.filePath(folder + "/" + name + ".svg"));
        if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(picgen::iconSvg()) < 0) {
            err << "picgen: cannot write " << svg.fileName() << "\n";
            ++failures;
        }
    }
    return failures;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The tool only paints into images and needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    if (args.size() != 5) {
        err << "usage: picgen DATA_FOLDER DESIGNED_FOLDER ICON_THEME_FOLDER ICON_NAME\n";
        return 2;
    }
    if (!haveFont()) {
        err << "picgen: the font \"DejaVu Sans\" is not installed\n";
        return 1;
    }
    const QDir dataDir(args.at(1));
    const QDir designedDir(args.at(2));

    int failures = 0;
    for (const Picture& picture : pictures) {
        const QDir& dir = picture.folder == Folder::Data ? dataDir : designedDir;
        const QString path = dir.filePath(QString::fromLatin1(picture.fileName));
        const QImage image = render(picture);
        if (!staysVisible(image)) {
            const QSize visible = visibleSize(picture.size);
            err << "picgen: " << picture.fileName << " draws outside its top-left " << visible.width() << " x "
                << visible.height() << " pixels\n";
            ++failures;
        } else if (!image.save(path, "JPG", jpegQuality)) {
            err << "picgen: cannot write " << path << "\n";
            ++failures;
        }
    }
    failures += writeIcons(QDir(args.at(3)), args.at(4), err);
    return failures == 0 ? 0 : 1;
}
