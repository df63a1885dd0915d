// The yardstick for the program's start-up: a Qt main window with the main
// window's menu and controls, created plainly, with no design tables, no
// handlers, no other windows and no files read. Its controls are of the
// same kinds, count, captions, items, fonts and geometry (at 96 dpi, where
// a design unit is 0.8 pixels, as on the benchmark's screen), and its
// picture is the same built-in JPEG decoded by the same libjpeg-turbo call,
// so that what the program costs beyond it is the program's own doing.
#include "bench/bare_controls.h"
#include "core/jpeg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdint>

namespace {

using bare::Kind;
using bare::Plain;

QPixmap decoded(const QString& resource) {
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const ferrovane::RgbImage rgb = ferrovane::decodeJpeg(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    QImage image(rgb.width, rgb.height, QImage::Format_RGB888);
    const std::size_t stride = std::size_t(rgb.width) * 3;
    for (int row = 0; row < rgb.height; ++row)
        std::copy_n(rgb.rgb.data() + stride * row, stride, image.scanLine(row));
    return QPixmap::fromImage(std::move(image));
}

QWidget* create(const Plain& plain, QWidget* parent) {
    const QString text = QString::fromUtf8(plain.text);
    switch (plain.kind) {
        case Kind::Label:
            return new QLabel(text, parent);
        case Kind::Picture: {
            auto* picture = new QLabel(parent);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture->setPixmap(decoded(text));
            return picture;
        }
        case Kind::Edit:
        case Kind::Result: {
            auto* edit = new QLineEdit(parent);
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            edit->setReadOnly(plain.kind == Kind::Result);
            return edit;
        }
        case Kind::List: {
            auto* list = new QComboBox(parent);
            list->addItems(text.split(u'\n'));
            list->setCurrentIndex(plain.current);
            return list;
        }
        case Kind::Radio: {
            auto* radio = new QRadioButton(text, parent);
            radio->setChecked(plain.flags & bare::Checked);
            return radio;
        }
        case Kind::Button:
            return new QPushButton(text, parent);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ferrovane"));
    window.setWindowFlags(Qt::CustomizeWindowHint | Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(bare::kFontPixels);
    window.setFont(font);
    bare::addMenus(window.menuBar());

    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    for (const Plain& plain : bare::kControls) {
        QWidget* control = create(plain, client);
        if (plain.fontPixels > 0) {
            QFont own = control->font();
            own.setPixelSize(plain.fontPixels);
            own.setBold(plain.flags & bare::Bold);
            control->setFont(own);
        }
        control->setGeometry(plain.geometry);
        if (plain.flags & bare::Hidden)
            control->hide();
    }
    window.resize(864, 284 + window.menuBar()->sizeHint().height());
    window.move(111, 74);
    window.show();
    return application.exec();
}
