#include "app/texts.h"

#include "core/subscripts.h"

namespace texts {

QString fromCore(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toCore(const QString& text) {
    return text.toStdString();
}

QString withSubscript(const QString& caption, const QString& symbol, int digit) {
    const QString plain = symbol + QString::number(digit);
    QString result = caption;
    if (const qsizetype at = result.indexOf(plain); at >= 0)
        result.replace(at, plain.size(), symbol + fromCore(ferrovane::Subscripts.at(digit)));
    return result;
}

}  // namespace texts
