#pragma once

#include <QString>

// Why a file operation failed. System carries errno; the others are
// Kinetara's own refusals. Their words are in res (FailureReason), in the
// user's language; tests compare these codes, never the texts.
enum class FileError {
    None,
    System,
    InUseByAnotherProgram,
    InUseByAnotherWindow,
    NotARegularFile,
    EmptyList,
    NoDelay,
    SameFileAsScratchFile,
    TooManyImages,
    SameFileAsInput,
    // Web copies of pictures.
    NotAPicture,
    NotAFolder,
    NotACopiesFolder,
    HoldsAPicture,
    Cancelled,
};

// The outcome of a file operation: success, or the file that failed and the
// code of the failure.
struct [[nodiscard]] FileResult {
    QString path;
    FileError error = FileError::None;
    int systemError = 0; // errno when error is System

    static FileResult Success() { return {}; }
    static FileResult Failure(const QString& path, FileError error);
    // The failure of a system call.
    static FileResult FromErrno(const QString& path, int systemError);

    bool ok() const { return error == FileError::None; }
};
