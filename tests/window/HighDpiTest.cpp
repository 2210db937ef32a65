// What the programs switch on as they make their application (window/QuizApplication),
// seen in the window: the screen's own scale, fractions kept, and icons drawn at its
// density. Qt 6 does both of itself; Qt 5 only when told.
#include "tests/QtTestCompat.h"
#include "tests/window/WindowDriver.h"

#include <QTest>

namespace {

class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void scaleIsTheScreensOwn();
    void resetCrossIsDrawnAtTheScreensDensity();
};

// The window's own scale, as the screen's 1.5 reaches it, whole: not rounded to 2.
void HighDpiTest::scaleIsTheScreensOwn()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    QCOMPARE(form->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
}

void HighDpiTest::resetCrossIsDrawnAtTheScreensDensity()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    const qreal ratio = form->devicePixelRatioF();
    const QSize size = form->BitBtn1->iconSize();
    const QPixmap cross = form->BitBtn1->icon().pixmap(size);
    // At least a device pixel for each of the screen's (Qt 6.4 draws more, then shrinks).
    QVERIFY(cross.width() >= qRound(size.width() * ratio) && cross.height() >= qRound(size.height() * ratio));
    QCOMPARE(LogicalSize(cross.toImage()).toSize(), size);
}

}  // namespace

std::unique_ptr<QObject> CreateHighDpiTest() { return std::make_unique<HighDpiTest>(); }

#include "HighDpiTest.moc"
