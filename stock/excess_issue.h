#pragma once
// An excess issue (the reserve window in mode 11, the issue window in mode 48) hands its extra
// request line E and its quantity X back to the window that asked for it: the shop floor's work
// record, which offers this through the registry (data/subsystems.h), as the shop floor uses the
// stores and not the other way round.
#include <QtGlobal>

struct ExcessIssue {
    qint64 extraLineId = 0;     // E
    double excessQuantity = 0;  // X

protected:
    ~ExcessIssue() = default;
};
