#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty working directory for the program's files during one test;
// the previous working directory comes back when it goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();

    // Copies a file of the shipped data folder into the directory.
    void copyData(const QString& fileName) const;
    void write(const QString& fileName, const QByteArray& bytes) const;

    // What stands under a file's name in place of the file: no regular file,
    // or one of 1 GiB that takes no room on disk. Windows keeps its named
    // pipes and devices out of the file system, so only a folder or a large
    // file can stand there.
    enum class Impostor { Folder, NamedPipe, LinkToEndlessZeros, SparseGiB };
#ifdef _WIN32
    static constexpr bool kPipesAndDevices = false;
#else
    static constexpr bool kPipesAndDevices = true;
#endif
    // Puts it under the name, in place of any file there.
    void put(const QString& fileName, Impostor impostor) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};
