// Renders the scalable icon at build time into a header of raw pixels, so that the game's window
// icon needs neither SVG support nor image decoding when the game starts.
//
//   render_icon ICON.svg OUT.h SIZE...
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

// Renders one SVG file into a C++ header of raw pixel arrays, one per requested size. Each size
// argument is rendered at that square size, converted to premultiplied ARGB and written out row by
// row as a constexpr array. A final table pairs each size with its array, in argument order. Exit
// code 2 means bad usage and 1 means a file or render failure.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream errors(stderr);
    // At least one size must follow the program name, the SVG path and the output path.
    if (arguments.size() < 4) {
        errors << "usage: render_icon ICON.svg OUT.h SIZE...\n";
        return 2;
    }
    QFile header(arguments.at(2));
    if (!header.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        errors << "render_icon: cannot write " << arguments.at(2) << "\n";
        return 1;
    }
    QTextStream out(&header);
    out << "// Generated at build time by render_icon from the scalable icon: premultiplied ARGB,\n"
           "// row by row, one array per size.\n#pragma once\n\n";
    QStringList sizes;
    for (const QString &size : arguments.mid(3)) {
        // A new reader is created for each size so the scaled size is set before that reader's
        // single read.
        QImageReader reader(arguments.at(1));
        reader.setScaledSize(QSize(size.toInt(), size.toInt()));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            errors << "render_icon: cannot render " << arguments.at(1) << " at " << size << ": "
                   << reader.errorString() << " (is libqt6svg6 installed?)\n";
            return 1;
        }
        // The size text is used unchanged in the array name, so "48" gives kIcon48.
        out << "inline constexpr unsigned int kIcon" << size << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            out << "\n   ";
            for (int x = 0; x < image.width(); ++x)
                out << " 0x" << QString::number(row[x], 16).rightJustified(8, u'0') << ',';
        }
        out << "\n};\n\n";
        // For size 48 this table entry reads {48, kIcon48}.
        sizes << QStringLiteral("{%1, kIcon%1}").arg(size);
    }
    out << "struct IconPixels\n{\n    int size;\n    const unsigned int *pixels;\n};\n\n"
        << "inline constexpr IconPixels kIconPixels[] = {" << sizes.join(QStringLiteral(", "))
        << "};\n";
    return 0;
}
