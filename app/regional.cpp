#include "app/regional.h"

#include <QLineEdit>
#include <QLocale>

namespace regional {

const ferrovane::Separators& separators() {
    static const ferrovane::Separators cached = [] {
        const QLocale locale = QLocale::system();
        ferrovane::Separators result;
        if (const QString decimal = locale.decimalPoint(); !decimal.isEmpty())
            result.decimal = decimal.toStdString();
        if (const QString thousands = locale.groupSeparator(); !thousands.isEmpty())
            result.thousands = thousands.toStdString();
        return result;
    }();
    return cached;
}

double decimalIn(const QLineEdit* box) {
    return ferrovane::readDecimal(box->text().toStdString(), separators());
}

int wholeIn(const QLineEdit* box) {
    return ferrovane::readWhole(box->text().toStdString());
}

QString fixed3(double value) {
    return QString::fromStdString(ferrovane::writeFixed3(value, separators()));
}

QString exponent4(double value) {
    return QString::fromStdString(ferrovane::writeExponent4(value, separators()));
}

QString general(double value) {
    return QString::fromStdString(ferrovane::writeGeneral(value, separators()));
}

}  // namespace regional
