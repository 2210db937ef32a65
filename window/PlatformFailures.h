#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Gathers what Qt says while it tries the platforms it was asked for, so that a
// start without a window can be told in one line: each platform that was tried
// with why it failed, and the platforms this Qt has.
class PlatformFailures {
public:
    // One message of Qt's, or one line that a library beneath it wrote to standard error.
    void Note(QtMsgType type, const QString& message);

    // "<why> (платформа <name>); …; доступные платформы: <names>", or empty when
    // no platform was seen to fail. Qt's fatal message lists the available ones.
    QString Describe(const QString& fatalMessage) const;

private:
    struct Failure {
        QString platform;
        QStringList reasons;  // empty when no module for the platform is installed
        bool installed = true;
    };
    std::vector<Failure> failures_;
    QStringList pending_;  // said since the last platform gave up
};
