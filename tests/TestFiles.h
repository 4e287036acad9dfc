#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

// Small file helpers for tests that prepare or read back files in a QTemporaryDir.

// Writes bytes as the whole file; fails the running test when it cannot.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// The whole file, or nothing when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
