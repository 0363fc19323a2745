/*
 * Builds failures: Failure leaves systemError at zero, while FromErrno marks the System code and
 * keeps errno.
 */
#include "FileResult.h"

FileResult FileResult::Failure(const QString& path, FileError error) {
    return {path, error, 0};
}

FileResult FileResult::FromErrno(const QString& path, int systemError) {
    return {path, FileError::System, systemError};
}
