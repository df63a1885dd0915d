#include "windows/scratch_dir.h"

#include <QDir>
#include <QFile>

ScratchDir::ScratchDir() : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
}

ScratchDir::~ScratchDir() {
    QDir::setCurrent(previous_);
}

void ScratchDir::copyData(const QString& fileName) const {
    QFile::copy(QStringLiteral(FERROVANE_DATA_DIR "/") + fileName, dir_.filePath(fileName));
}

void ScratchDir::write(const QString& fileName, const QByteArray& bytes) const {
    QFile file(dir_.filePath(fileName));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
