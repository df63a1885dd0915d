#include "app/picture.h"

#include "core/failure.h"
#include "core/jpeg.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace picture {
namespace {

QByteArray readFile(const QString& path, const QString& fileName) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ferrovane::Failure("Unable to open file \"" + fileName.toStdString() + "\"");
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ferrovane::Failure(file.errorString().toStdString());
    return bytes;
}

// The kind of picture follows the file name's extension; the program's
// pictures are all JPEG.
QPixmap decode(const QString& fileName, const QByteArray& bytes) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension != u"jpg" && extension != u"jpeg" && extension != u"jpe" && extension != u"jfif")
        throw ferrovane::Failure("Unknown picture extension (." + extension.toStdString() + ")");

    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const ferrovane::RgbImage rgb = ferrovane::decodeJpeg({data, static_cast<std::size_t>(bytes.size())});
    QImage image(rgb.width, rgb.height, QImage::Format_RGB888);
    const std::size_t stride = std::size_t(rgb.width) * 3;
    for (int row = 0; row < rgb.height; ++row)
        std::copy_n(rgb.rgb.data() + stride * row, stride, image.scanLine(row));
    return QPixmap::fromImage(std::move(image));
}

void show(QLabel* box, const QString& path, const QString& fileName) {
    const QPixmap pixmap = decode(fileName, readFile(path, fileName));
    box->setPixmap(pixmap);
}

}  // namespace

void load(QLabel* box, const QString& fileName) {
    show(box, fileName, fileName);
}

void showBuiltIn(QLabel* box, const QString& resource) {
    show(box, resource, resource);
}

}  // namespace picture
