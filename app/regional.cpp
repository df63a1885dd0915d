#include "app/regional.h"

#include "app/texts.h"

#include <QLineEdit>
#include <QLocale>

namespace regional {

const ferrovane::Separators& separators() {
    static const ferrovane::Separators cached = [] {
        const QLocale locale = QLocale::system();
        ferrovane::Separators result;
        if (const QString decimal = locale.decimalPoint(); !decimal.isEmpty())
            result.decimal = texts::toCore(decimal);
        if (const QString thousands = locale.groupSeparator(); !thousands.isEmpty())
            result.thousands = texts::toCore(thousands);
        return result;
    }();
    return cached;
}

double decimalIn(const QLineEdit* box) {
    return ferrovane::readDecimal(texts::toCore(box->text()), separators());
}

int wholeIn(const QLineEdit* box) {
    return ferrovane::readWhole(texts::toCore(box->text()));
}

QString fixed3(double value) {
    return texts::fromCore(ferrovane::writeFixed3(value, separators()));
}

QString exponent4(double value) {
    return texts::fromCore(ferrovane::writeExponent4(value, separators()));
}

QString general(double value) {
    return texts::fromCore(ferrovane::writeGeneral(value, separators()));
}

}  // namespace regional
