#include "window_support/scratch_dir.h"

#include <QDir>
#include <QFile>

#ifndef _WIN32
#include <sys/stat.h>
#endif

ScratchDir::ScratchDir() : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
}

// Only a directory still in use is left: a ScratchDir replaced by a newer one
// (the newer is built before the older goes) must not take its place away.
ScratchDir::~ScratchDir() {
    if (QDir::currentPath() == QDir(dir_.path()).canonicalPath() || QDir::currentPath() == dir_.path())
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

void ScratchDir::put(const QString& fileName, Impostor impostor) const {
    const QString path = dir_.filePath(fileName);
    QFile::remove(path);
    switch (impostor) {
        case Impostor::Folder:
            QDir().mkdir(path);
            break;
        case Impostor::NamedPipe:
#ifndef _WIN32
            ::mkfifo(QFile::encodeName(path).constData(), 0600);
#endif
            break;
        case Impostor::LinkToEndlessZeros:
            QFile::link(QStringLiteral("/dev/zero"), path);
            break;
        case Impostor::SparseGiB: {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.resize(qint64{1} << 30);
            break;
        }
    }
}
