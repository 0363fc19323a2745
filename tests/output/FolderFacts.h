#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <sys/stat.h>

// Everything a folder holds, hidden files and leftovers of a write included.
inline QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A file's permission bits.
inline mode_t ModeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 07777;
}
