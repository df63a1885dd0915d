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

private:
    QTemporaryDir dir_;
    QString previous_;
};
