#include "app/picture.h"

#include "app/first_show.h"
#include "app/handlers.h"
#include "app/texts.h"
#include "app/widget_state.h"
#include "core/failure.h"
#include "core/jpeg.h"
#include "core/quote.h"
#include "core/regular_file.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace picture {
namespace {

// What the picture shows, as the box's design describes it. A picture the
// design does not list is a fault of the design, refused before the box
// changes, so that no picture is ever heard as a bare file name.
QString descriptionOf(const QLabel* box, const QString& name) {
    const std::span<const Described> pictures = stateOf(box).pictures;
    if (pictures.empty())
        return QFileInfo(name).fileName();
    for (const Described& picture : pictures)
        if (name == QString::fromUtf8(picture.name))
            return QString::fromUtf8(picture.description);
    throw ferrovane::Failure("No description of the picture " + ferrovane::quote(texts::toCore(name)));
}

// The program's pictures are under 8 KB; even uncompressed, what a box can
// show on a 288-dpi screen (586 x 468 pixels) is 0.8 MiB, and a JPEG is
// smaller than that. A larger file is no picture of the program and is
// refused before it is read.
constexpr ferrovane::SizeLimit kMaxFileSize{1, "a picture"};

std::vector<std::uint8_t> readFile(const QString& fileName) {
    const std::string name = texts::toCore(fileName);
    ferrovane::RegularFile file(
        name, [&name](int) { return "Unable to open file " + ferrovane::quote(name); }, kMaxFileSize);
    // The size is only what the file had when it was opened: it may grow, or
    // be a file of the system that says 0 and gives more, until the limit.
    std::vector<std::uint8_t> bytes(file.size() + 1);
    std::size_t filled = 0;
    while (std::size_t count = file.read(reinterpret_cast<char*>(bytes.data()) + filled, bytes.size() - filled)) {
        filled += count;
        // One byte beyond the limit is enough to read past it.
        if (filled == bytes.size())
            bytes.resize(std::min<std::size_t>(bytes.size() * 2, (kMaxFileSize.mebibytes << 20) + 1));
    }
    bytes.resize(filled);
    return bytes;
}

QByteArray readBuiltIn(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw ferrovane::Failure("Unable to open file " + ferrovane::quote(texts::toCore(resource)));
    return file.readAll();
}

// How much of a picture the box can show, in device pixels: its size on the
// screen it is on, or on any screen of another dpi that the window may move
// to, where the design scales the box by that dpi (give or take a pixel of
// rounding at its edges).
ferrovane::PixelSize visibleIn(const QLabel* box) {
    const QScreen* here = box->screen();
    if (!here)
        return {box->width(), box->height()};
    double factor = box->devicePixelRatioF();
    int slack = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const double there = screen->logicalDotsPerInchY() / here->logicalDotsPerInchY() * screen->devicePixelRatio();
        if (screen != here && there > factor) {
            factor = there;
            slack = 1;
        }
    }
    return {static_cast<int>(std::ceil(box->width() * factor)) + slack,
            static_cast<int>(std::ceil(box->height() * factor)) + slack};
}

// The kind of picture follows the file name's extension; the program's
// pictures are all JPEG.
void checkExtension(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension != u"jpg" && extension != u"jpeg" && extension != u"jpe" && extension != u"jfif")
        throw ferrovane::Failure("Unknown picture extension (." + texts::toCore(extension) + ")");
}

QImage decode(std::span<const std::uint8_t> bytes, ferrovane::PixelSize visible) {
    const ferrovane::RgbImage rgb = ferrovane::decodeJpeg(bytes, visible);
    QImage image(rgb.width, rgb.height, QImage::Format_RGB888);
    const std::size_t stride = std::size_t(rgb.width) * 3;
    for (int row = 0; row < rgb.height; ++row)
        std::copy_n(rgb.rgb.data() + stride * row, stride, image.scanLine(row));
    return image;
}

void show(QLabel* box, const QImage& image, const QString& name) {
    const QString description = descriptionOf(box, name);
    stateOf(box).builtInPicture.reset();
    box->setPixmap(QPixmap::fromImage(image));
    followScreen(box);
    box->setAccessibleDescription(description);
}

}  // namespace

void describe(QLabel* box, std::span<const Described> pictures) {
    stateOf(box).pictures = pictures;
}

// A picture's own size is its size in the screen's pixels: on a dense screen
// Qt would otherwise enlarge it by the device-pixel ratio, pixel by pixel.
void followScreen(QLabel* box) {
    QPixmap pixmap = box->pixmap();
    const qreal ratio = box->devicePixelRatioF();
    if (pixmap.isNull() || pixmap.devicePixelRatio() == ratio)
        return;
    pixmap.setDevicePixelRatio(ratio);
    box->setPixmap(pixmap);
}

QImage shown(const QLabel* box) {
    return box->pixmap().toImage();
}

// A file is refused before it is read when it is no regular file or too
// large, and only the part the box can show is decoded: a picture file never
// costs more than the box it is shown in.
void load(QLabel* box, const QString& fileName) {
    const std::vector<std::uint8_t> bytes = readFile(fileName);
    checkExtension(fileName);
    show(box, decode(bytes, visibleIn(box)), fileName);
}

namespace {

// Built-in pictures are shown whole: they are the program's own, and a
// design shows them before its boxes have their size.
void showBuiltInNow(QLabel* box, const QString& resource) {
    const QByteArray bytes = readBuiltIn(resource);
    checkExtension(resource);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    show(box, decode({data, static_cast<std::size_t>(bytes.size())}, {}), resource);
}

}  // namespace

// A picture of a window that starts hidden, or one that a picture file
// replaces at once (the main window's), is never decoded at start-up.
void showBuiltIn(QLabel* box, const QString& resource) {
    if (box->isVisible()) {
        showBuiltInNow(box, resource);
        return;
    }
    // Kept on the box until then; a picture file shown before takes its place.
    std::optional<QString>& kept = stateOf(box).builtInPicture;
    if (!kept)
        first_show::onFirstShow(box, [box] {
            if (const std::optional<QString> resource = stateOf(box).builtInPicture)
                handlers::runHandler([box, &resource] { showBuiltInNow(box, *resource); });
        });
    kept = resource;
}

}  // namespace picture
