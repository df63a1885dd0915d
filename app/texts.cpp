#include "app/texts.h"

namespace texts {

QString fromCore(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toCore(const QString& text) {
    return text.toStdString();
}

QString replacedFirst(QString caption, const QString& from, const QString& to) {
    if (const qsizetype at = caption.indexOf(from); at >= 0)
        caption.replace(at, from.size(), to);
    return caption;
}

}  // namespace texts
