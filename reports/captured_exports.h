#pragma once
// For tests: while it lives, workbooks are written into a folder of the test's own and showing one
// in the spreadsheet program only records its path.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "reports/spreadsheet.h"

class CapturedExports {
public:
    // The workbooks go into `subfolder` of the test's folder (the folder itself when empty).
    explicit CapturedExports(const QString& subfolder = QString()) {
        SpreadsheetWriter::setFolder(subfolder.isEmpty() ? dir.path() : dir.filePath(subfolder));
        SpreadsheetWriter::opener() = [this](const QString& path) {
            opened << path;
            return true;
        };
    }
    ~CapturedExports() {
        SpreadsheetWriter::setFolder(QString());
        SpreadsheetWriter::opener() = nullptr;
    }
    CapturedExports(const CapturedExports&) = delete;
    CapturedExports& operator=(const CapturedExports&) = delete;

    QTemporaryDir dir;
    QStringList opened;  // the workbooks shown, in order
};
