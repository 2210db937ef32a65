/*
 * Sorts startup messages into one record per failed platform and later joins the records into one
 * line. Warnings collect in pending_ until a message says a platform could not be loaded; that
 * platform takes them as its reasons and the list starts empty again. Note must therefore be fed
 * in the order the messages were written, or a reason lands on the wrong platform.
 */
#include "window/PlatformFailures.h"

#include "form/Words.h"
#include "window/QtCompat.h"

#include <QRegularExpression>

#include <string_view>
#include <utility>

namespace {

// Qt's own wording when it gives up on one platform; these texts are not translated.
const QRegularExpression NotInstalled(QStringLiteral(R"re(Could not find the Qt platform plugin "([^"]*)")re"));
const QRegularExpression NotStarted(QStringLiteral(R"re(Could not load the Qt platform plugin "([^"]*)")re"));
// From "Available platform plugins are: wayland, xcb." the lazy group captures "wayland, xcb",
// leaving the closing full stop outside.
const QRegularExpression Available(QStringLiteral(R"re(Available platform plugins are: ([^\n]*?)\.?\s*(\n|$))re"));

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<TQtSize>(utf8.size())); }

QString Reason(const QString& message)
{
    QString line = message.section(QLatin1Char('\n'), 0, 0).trimmed();
    // Describe joins reasons with semicolons, so "no display.." is cut to "no display" here.
    while (line.endsWith(QLatin1Char('.')))
        line.chop(1);
    return line;
}

}  // namespace

void PlatformFailures::Note(QtMsgType type, const QString& message)
{
    if (const auto missing = NotInstalled.match(message); missing.hasMatch()) {
        failures_.push_back({missing.captured(1), {}, false});
        // Warnings gathered before a platform without a plugin are dropped, so that the next
        // platform does not inherit them.
        pending_.clear();
    } else if (const auto failed = NotStarted.match(message); failed.hasMatch()) {
        failures_.push_back({failed.captured(1), std::exchange(pending_, {}), true});
    } else if (type == QtWarningMsg || type == QtCriticalMsg) {
        if (const QString reason = Reason(message); !reason.isEmpty())
            pending_ << reason;
    }
}

QString PlatformFailures::Describe(const QString& fatalMessage) const
{
    if (failures_.empty())
        return {};
    QStringList parts;
    for (const Failure& failure : failures_) {
        QString why = !failure.installed ? Text(Words::NoPlatformPlugin)
            : failure.reasons.isEmpty()  ? Text(Words::PlatformDidNotStart)
                                         : failure.reasons.join(QStringLiteral("; "));
        // One arg() call fills all three places in a single pass, so a "%2" inside a reason stays
        // plain text.
        parts << QStringLiteral("%1 (%2 %3)").arg(why, Text(Words::PlatformNamed), failure.platform);
    }
    QStringList available;
    if (const auto list = Available.match(fatalMessage); list.hasMatch())
        available = list.captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    available.sort();
    parts << (available.isEmpty()
                  ? Text(Words::NoAvailablePlatforms)
                  : Text(Words::AvailablePlatforms) + QStringLiteral(": ") + available.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("; "));
}
