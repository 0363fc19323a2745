#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>

// The moment each file of paths was taken, to put pictures in the order they
// were taken: the date its metadata gives (PictureMetadata::TakenAt), else
// the file's last modification; invalid where a path names no file (an empty
// one too). The files are read on every core.
QList<QDateTime> DatesTaken(const QStringList& paths);
