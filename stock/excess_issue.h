#pragma once
// An excess issue (the reserve window in mode 11, the issue window in mode 48) hands its extra
// request line E and its quantity X back to the window that asked for it: the shop floor's work
// record hands its own to TForm48::reserveExcess, which fills it once the excess is issued.
#include <QtGlobal>

struct ExcessIssue {
    qint64 extraLineId = 0;     // E
    double excessQuantity = 0;  // X

protected:
    ~ExcessIssue() = default;
};
