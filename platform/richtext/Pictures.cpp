// platform/richtext/Pictures.cpp - pictures held by a QTextDocument.
#include "platform/richtext/Pictures.h"

#include <QBuffer>
#include <QPixmap>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <atomic>

namespace caelivo::richtext {

namespace {

// Stores pictures in a QTextDocument as encoded bytes under generated names and gets them back.
// InsertPicture() decodes the bytes to check and measure them, AddPictureResource() files them,
// and the image format put into the text refers to them by name. PictureBytes() goes the other way
// and encodes as PNG whatever is not already PNG or JPEG.
std::atomic<int> pictureCounter{0};

QByteArray EncodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

// Looks at the leading signature only; whether the rest decodes is for the caller to find out.
PictureKind PictureKindOf(const QByteArray& encoded)
{
    if (encoded.startsWith("\x89PNG\r\n\x1a\n")) return PictureKind::Png;
    if (encoded.startsWith("\xff\xd8\xff")) return PictureKind::Jpeg;
    return PictureKind::None;
}

QString AddPictureResource(QTextDocument& document, const QByteArray& encoded)
{
    if (PictureKindOf(encoded) == PictureKind::None) return {};
    // A process-wide counter: names never repeat, not even across documents
    // whose fragments are copied into one another.
    QString name;
    // The document may already hold such a name from elsewhere, so taken numbers are skipped.
    do {
        name = QStringLiteral("picture:%1").arg(++pictureCounter);
    } while (document.resource(QTextDocument::ImageResource, QUrl(name)).isValid());
    document.addResource(QTextDocument::ImageResource, QUrl(name), encoded);
    return name;
}

bool InsertPicture(QTextCursor& cursor, const QByteArray& encoded, QSizeF size)
{
    QTextDocument* document = cursor.document();
    if (!document) return false;
    QImage image;
    // Decoding comes before filing, so broken data leaves no resource behind. Formats Qt can
    // decode but PictureKindOf() does not know are turned away by the empty name below.
    if (!image.loadFromData(encoded) || image.isNull()) return false;
    const QString name = AddPictureResource(*document, encoded);
    if (name.isEmpty()) return false;
    QTextImageFormat format;
    format.setName(name);
    // A size is empty when either side is zero or less, so 0 by 50 also falls back to the
    // picture's own size.
    if (size.isEmpty()) size = image.size();
    format.setWidth(size.width());
    format.setHeight(size.height());
    cursor.insertImage(format);
    return true;
}

bool InsertPicture(QTextCursor& cursor, const QImage& image, QSizeF size)
{
    if (image.isNull()) return false;
    return InsertPicture(cursor, EncodePng(image), size);
}

QByteArray PictureBytes(const QTextDocument& document, const QString& name)
{
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    switch (resource.typeId()) {
    case QMetaType::QByteArray: {
        QByteArray bytes = resource.toByteArray();
        // Returned untouched, so a JPEG is not encoded a second time.
        if (PictureKindOf(bytes) != PictureKind::None) return bytes;
        QImage image;
        return image.loadFromData(bytes) ? EncodePng(image) : QByteArray();
    }
    case QMetaType::QImage:
        return EncodePng(resource.value<QImage>());
    case QMetaType::QPixmap:
        return EncodePng(resource.value<QPixmap>().toImage());
    default:
        return {};
    }
}

}  // namespace caelivo::richtext
