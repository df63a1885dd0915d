// The yardstick for the program's start-up: a Qt main window with the main
// window's menu and controls, created plainly, with no design tables, no
// handlers, no other windows and no files read. Its controls are of the
// same kinds, count, captions, items, fonts and geometry (at 96 dpi, where
// a design unit is 0.8 pixels, as on the benchmark's screen), and its
// picture is the same built-in JPEG decoded by the same libjpeg-turbo call,
// so that what the program costs beyond it is the program's own doing.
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

enum class Kind { Label, Picture, Edit, Result, List, Radio, Button };
enum : unsigned { Hidden = 1, Bold = 2, Checked = 4 };

struct Plain {
    Kind kind;
    QRect geometry;
    const char* text;
    unsigned flags = 0;
    int fontPixels = 0;
    int current = 0;
};

constexpr Plain kControls[] = {
    {Kind::Label, {8, 8, 583, 24}, "Capacitance for capacitor with given shape.", Bold, 16},
    {Kind::Radio, {8, 45, 162, 21}, " Parallel plate capacitor", Checked},
    {Kind::Radio, {208, 45, 151, 21}, " Interleaved capacitor"},
    {Kind::Radio, {398, 45, 138, 21}, " Spherical capacitor"},
    {Kind::Radio, {575, 45, 146, 21}, " Cylindrical capacitor"},
    {Kind::Picture, {8, 83, 195, 156}, ":/designed/calc.jpg"},
    {Kind::Label, {224, 86, 129, 19}, "Area of the plates (A)"},
    {Kind::Edit, {365, 83, 80, 25}, ""},
    {Kind::List, {451, 83, 55, 25}, "m²\ndm²\ncm²"},
    {Kind::List, {451, 83, 55, 25}, "m\ndm\ncm", Hidden},
    {Kind::Label, {224, 119, 110, 19}, "Plates distance (d)"},
    {Kind::Edit, {365, 116, 80, 25}, ""},
    {Kind::List, {451, 116, 55, 25}, "mm\nµm"},
    {Kind::List, {451, 116, 55, 25}, "m\ndm\ncm", Hidden},
    {Kind::Label, {224, 152, 126, 18}, "Number of plates (n)"},
    {Kind::Edit, {365, 149, 80, 25}, ""},
    {Kind::List, {451, 149, 55, 25}, "m\ndm\ncm", Hidden},
    {Kind::List,
     {365, 149, 149, 25},
     "Vacuum\nAir\nBakelite\nFused quartz\nNylon\nPaper\nPyrex glass\nSilicon oil\nWater",
     Hidden},
    {Kind::Label, {224, 185, 132, 18}, "Dielectric constant (κ)"},
    {Kind::Edit, {365, 182, 80, 24}, ""},
    {Kind::Label, {224, 218, 95, 18}, "Capacitance (C)"},
    {Kind::Result, {365, 214, 80, 25}, ""},
    {Kind::Label, {451, 218, 15, 18}, "pF"},
    {Kind::Label, {575, 86, 119, 19}, "Charge plate 1 (Q₁)"},
    {Kind::Result, {716, 83, 80, 25}, ""},
    {Kind::List, {802, 83, 56, 25}, "mC\nµC\nnC", 0, 0, 1},
    {Kind::Label, {802, 86, 17, 19}, "µC", Hidden},
    {Kind::Label, {575, 119, 119, 19}, "Charge plate 2 (Q₂)"},
    {Kind::Result, {716, 116, 80, 25}, ""},
    {Kind::Label, {802, 119, 17, 19}, "µC"},
    {Kind::Label, {575, 152, 128, 18}, "Capacitor voltage (V)"},
    {Kind::Edit, {716, 149, 80, 25}, ""},
    {Kind::Label, {802, 152, 9, 18}, "V"},
    {Kind::Label, {575, 185, 129, 18}, "Capacitor energy (W)"},
    {Kind::Result, {716, 182, 80, 24}, ""},
    {Kind::Label, {802, 185, 5, 18}, "J"},
    {Kind::Label, {575, 218, 92, 18}, "Electric field (E)"},
    {Kind::Result, {716, 214, 80, 25}, ""},
    {Kind::Label, {802, 218, 27, 18}, "V/m"},
    {Kind::Button, {782, 256, 76, 25}, "Calculate", Bold, 14},
    {Kind::Radio, {8, 45, 128, 21}, " Natural materials", Hidden},
    {Kind::Radio, {229, 45, 73, 21}, " Ceramic", Hidden},
    {Kind::Radio, {394, 45, 88, 21}, " Plastic film", Hidden},
    {Kind::Radio, {575, 45, 92, 21}, " Electrolytes", Hidden},
};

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
            radio->setChecked(plain.flags & Checked);
            return radio;
        }
        case Kind::Button:
            return new QPushButton(text, parent);
    }
    return nullptr;
}

void addMenus(QMenuBar* bar) {
    QMenu* calculation = bar->addMenu(QStringLiteral("Calculation"));
    for (const char* item : {"Capacitance (given shape)", "Capacitance (given dielectric)",
                             "Capacitors in series/parallel", "Capacitor charge/discharge", "Exit"})
        calculation->addAction(QString::fromUtf8(item));
    QMenu* input = bar->addMenu(QStringLiteral("Options"))->addMenu(QStringLiteral("Capacitance calculation"));
    for (const char* item : {"User input of voltage", "User input of charge"})
        input->addAction(QString::fromUtf8(item))->setCheckable(true);
    input->actions().front()->setChecked(true);
    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"));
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
    font.setPixelSize(14);
    window.setFont(font);
    addMenus(window.menuBar());

    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    for (const Plain& plain : kControls) {
        QWidget* control = create(plain, client);
        if (plain.fontPixels > 0) {
            QFont own = control->font();
            own.setPixelSize(plain.fontPixels);
            own.setBold(plain.flags & Bold);
            control->setFont(own);
        }
        control->setGeometry(plain.geometry);
        if (plain.flags & Hidden)
            control->hide();
    }
    window.resize(864, 284 + window.menuBar()->sizeHint().height());
    window.move(111, 74);
    window.show();
    return application.exec();
}
