/*
 * Points descriptor 2 at an in-memory file and keeps a duplicate of the original to put back.
 * Reading is done with pread at explicit offsets, so it does not move the position at which the
 * next write lands.
 */
#include "window/StderrCapture.h"
#include "window/QtCompat.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

StderrCapture::StderrCapture()
{
    std::fflush(stderr);
    held_ = memfd_create("stderr-at-start", MFD_CLOEXEC);  // memory only: the program writes no files
    saved_ = held_ >= 0 ? dup(STDERR_FILENO) : -1;
    // On failure both descriptors end as -1, standard error stays as it was, and the reading
    // methods return empty text.
    if (saved_ < 0 || dup2(held_, STDERR_FILENO) < 0) {
        if (saved_ >= 0)
            close(saved_);
        if (held_ >= 0)
            close(held_);
        saved_ = held_ = -1;
    }
}

// Harmless after an explicit Release, which returns early once held_ is -1.
StderrCapture::~StderrCapture() { Release(); }

QByteArray StderrCapture::TakeNew()
{
    QByteArray text = ReadFrom(taken_);
    taken_ += text.size();
    return text;
}

QByteArray StderrCapture::Release()
{
    if (held_ < 0)
        return {};
    // Text still buffered in stderr must reach the held file before descriptor 2 is switched back.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    QByteArray all = ReadFrom(0);
    close(held_);
    saved_ = held_ = -1;
    return all;
}

QByteArray StderrCapture::ReadFrom(long offset) const
{
    QByteArray text;
    if (held_ < 0)
        return text;
    char chunk[4096];
    for (ssize_t got; (got = pread(held_, chunk, sizeof chunk, offset + text.size())) > 0;)
        text.append(chunk, static_cast<TQtSize>(got));
    return text;
}
