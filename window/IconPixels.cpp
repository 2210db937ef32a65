// Build tool: writes the icon's PNG renditions as a header of ready pixels, so that
// the programs decode no image while they start.
//
// Usage: icon_pixels <header> <size>=<png> ...

#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels <header> <size>=<png> ...\n");
        return 2;
    }
    // Written whole at the end, so that a failed run leaves no half header behind.
    std::ostringstream header;
    header << "// Written by icon_pixels from packaging/icons: premultiplied ARGB32, row by row.\n"
              "#pragma once\n\n#include <array>\n\nstruct TIconPixels {\n    int Size;\n"
              "    const unsigned int* Pixels;\n};\n\n";
    QString table;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const int size = argument.section(QLatin1Char('='), 0, 0).toInt();
        QImageReader reader(argument.section(QLatin1Char('='), 1), "png");
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || image.width() != size || image.height() != size) {
            std::fprintf(stderr, "icon_pixels: %s is not a %dx%d PNG\n", argv[i], size, size);
            return 1;
        }
        header << "inline constexpr unsigned int ProgramIcon" << size << "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x)
                header << ((x % 8) ? " " : "\n    ") << "0x" << std::hex << row[x] << std::dec << "u,";
        }
        header << "\n};\n\n";
        table += QStringLiteral("    TIconPixels{%1, ProgramIcon%1},\n").arg(size);
    }
    header << "inline constexpr std::array ProgramIconRenditions = {\n" << table.toStdString() << "};\n";
    std::ofstream file(argv[1]);
    file << header.str();
    return file.good() ? 0 : 1;
}
