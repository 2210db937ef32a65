/*
 * Checks the program's icon without opening a window. One test holds the 32 x 32 picture to 16
 * colours; the other takes each size in ProgramIconSizes, requires a picture of its own for it and
 * compares its outline with that of the 32 x 32 one. Silhouette() brings both pictures to the same
 * grid first, so that sizes can be compared cell by cell.
 */
#include "tests/QtTestCompat.h"
#include "tests/window/WindowDriver.h"

#include "window/ProgramIcon.h"
#include "window/QtCompat.h"

#include <QBitmap>
#include <QImage>
#include <QSet>
#include <QTest>

namespace {

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void iconIs32PixelsIn16Colours();
    void iconOffersEachSizeAsTheSameFlask_data();
    void iconOffersEachSizeAsTheSameFlask();
};

// Where the flask is opaque, seen on the design's 32 x 32 grid.
QImage Silhouette(const QImage& image)
{
    // The conversion gives the image an alpha channel for the smooth scaling to average. For a 64
    // x 64 picture a cell covers four pixels: three opaque ones give an alpha of about 191 and
    // count, a single one gives about 64 and doesn't.
    const QImage grid = image.convertToFormat(QImage::Format_ARGB32)
                            .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The mask holds just black and white, so colour differences between renditions drop out and
    // != compares shape alone.
    QImage mask(32, 32, QImage::Format_Grayscale8);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            mask.setPixel(x, y, qAlpha(grid.pixel(x, y)) >= 128 ? 0xFFFFFFFF : 0xFF000000);
    }
    return mask;
}

void ProgramTest::iconIs32PixelsIn16Colours()
{
    // At device pixel ratio 1 whatever the screen: this is the designed picture.
    const QImage image = UnscaledPixmap(ProgramIcon(), QSize(32, 32)).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    // QRgb includes alpha, so a transparent pixel takes up one of the 16 places too.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY(colours.size() <= 16);
}

void ProgramTest::iconOffersEachSizeAsTheSameFlask_data()
{
    QTest::addColumn<int>("size");
    for (const int size : ProgramIconSizes)
        QTest::addRow("%dx%d", size, size) << size;
}

void ProgramTest::iconOffersEachSizeAsTheSameFlask()
{
    QFETCH(int, size);
    const QIcon icon = ProgramIcon();
    // QIcon scales a larger picture down when a size is missing, so the size check below could
    // pass without a picture drawn for it.
    QVERIFY2(icon.availableSizes().contains(QSize(size, size)), "no picture drawn for this size, only one scaled");

    const QImage image = UnscaledPixmap(icon, QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    const QImage design = Silhouette(UnscaledPixmap(icon, QSize(32, 32)).toImage());
    const QImage rendition = Silhouette(image);
    // Cells count whichever of the two silhouettes they are missing from, so both a flask too
    // large and one too small add up.
    int differing = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            differing += design.pixel(x, y) != rendition.pixel(x, y) ? 1 : 0;
    }
    // The flask covers some 300 of the grid's 1024 cells; a few along its slanted sides may differ.
    QVERIFY2(differing <= 24, qPrintable(QStringLiteral("%1 of 1024 cells differ from the design").arg(differing)));
}

}  // namespace

std::unique_ptr<QObject> CreateProgramTest() { return std::make_unique<ProgramTest>(); }

#include "ProgramTest.moc"
