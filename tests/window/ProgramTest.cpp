#include "WindowDriver.h"

#include "ApplicationTitle.h"
#include "ProgramIcon.h"

#include <QImage>
#include <QSet>
#include <QTest>

namespace {

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void applicationTitle_data();
    void applicationTitle();
    void iconIs32PixelsIn16Colours();
};

void ProgramTest::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain name") << "Test1" << "Test1";
    QTest::newRow("directory dropped") << "/usr/local/bin/Test2" << "Test2";
    QTest::newRow("cut at the first full stop") << "build/bin/Test1.exe.old" << "Test1";
    QTest::newRow("lower case after the first letter") << "TEST1.EXE" << "Test1";
    QTest::newRow("first letter kept as it is") << "./test2" << "test2";
    QTest::newRow("Cyrillic name") << "/opt/ТЕСТ.bin" << "Тест";
    QTest::newRow("full stop in a directory only") << "/home/a.b/Test1" << "Test1";
}

void ProgramTest::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
}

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
