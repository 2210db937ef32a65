#include "WindowDriver.h"

#include "ProgramIcon.h"

#include <QImage>
#include <QSet>
#include <QTest>

namespace {

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void iconIs32PixelsIn16Colours();
};

void ProgramTest::iconIs32PixelsIn16Colours()
{
    const QImage image = ProgramIcon().pixmap(32, 32).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY(colours.size() <= 16);
}

}  // namespace

std::unique_ptr<QObject> CreateProgramTest()
{
    return std::make_unique<ProgramTest>();
}

#include "ProgramTest.moc"
