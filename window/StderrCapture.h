#pragma once

#include <QByteArray>

// Holds back what is written to standard error (file descriptor 2), by Qt or by
// the libraries beneath it, from construction until Release: a platform that
// cannot start may have its library print its own lines before Qt gives up.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // What was written since the last call.
    QByteArray TakeNew();
    // Standard error is the caller's again; returns everything held since construction.
    QByteArray Release();

private:
    QByteArray ReadFrom(long offset) const;

    int saved_ = -1;
    int held_ = -1;
    long taken_ = 0;
};
