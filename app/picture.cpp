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

// What each picture shows, for screen readers; it follows the picture.
struct Description {
    const char16_t* name;
    const char16_t* text;
};

constexpr Description kDescriptions[] = {
    {u"plates.jpg", u"Parallel-plate capacitor: plate area A, plate distance d, dielectric κ between the plates"},
    {u":/designed/calc.jpg",
     u"Parallel-plate capacitor: plate area A, plate distance d, dielectric κ between the plates"},
    {u"interleaved.jpg", u"Interleaved capacitor: n plates of area A, joined alternately, at distance d"},
    {u"sphere.jpg", u"Spherical capacitor: inner radius r₁, outer radius r₂, dielectric κ between the spheres"},
    {u"cylinder.jpg", u"Cylindrical capacitor: inner radius r₁, outer radius r₂, length l, dielectric κ"},
    {u"parallel.jpg", u"Capacitors C₁, C₂ to Cₙ in parallel"},
    {u":/designed/circuits.jpg", u"Capacitors C₁, C₂ to Cₙ in parallel"},
    {u"series.jpg", u"Capacitors C₁, C₂ to Cₙ in series"},
    {u"charge.jpg", u"Charging: source V, switch S in position 1, resistor R, capacitor C"},
    {u":/designed/dc.jpg", u"Charging: source V, switch S in position 1, resistor R, capacitor C"},
    {u"discharge.jpg", u"Discharging: switch S in position 2 closes resistor R and capacitor C without the source"},
};

QString descriptionOf(const QString& name) {
    for (const Description& description : kDescriptions)
        if (name == QStringView(description.name))
            return QString::fromUtf16(description.text);
    return QFileInfo(name).fileName();
}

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
QImage decode(const QString& fileName, const QByteArray& bytes) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension != u"jpg" && extension != u"jpeg" && extension != u"jpe" && extension != u"jfif")
        throw ferrovane::Failure("Unknown picture extension (." + extension.toStdString() + ")");

    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const ferrovane::RgbImage rgb = ferrovane::decodeJpeg({data, static_cast<std::size_t>(bytes.size())});
    QImage image(rgb.width, rgb.height, QImage::Format_RGB888);
    const std::size_t stride = std::size_t(rgb.width) * 3;
    for (int row = 0; row < rgb.height; ++row)
        std::copy_n(rgb.rgb.data() + stride * row, stride, image.scanLine(row));
    return image;
}

void show(QLabel* box, const QString& path, const QString& fileName) {
    QPixmap pixmap = QPixmap::fromImage(decode(fileName, readFile(path, fileName)));
    box->setPixmap(pixmap);
    followScreen(box);
    box->setAccessibleDescription(descriptionOf(fileName));
}

}  // namespace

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

void load(QLabel* box, const QString& fileName) {
    show(box, fileName, fileName);
}

void showBuiltIn(QLabel* box, const QString& resource) {
    show(box, resource, resource);
}

}  // namespace picture
