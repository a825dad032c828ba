// platform/richtext/Pictures.h - pictures held by a QTextDocument.
//
// A picture is kept as its encoded bytes (PNG or JPEG) under a resource name
// made for it alone, so the RTF writer can store the bytes as they are and a
// second picture never replaces the first.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace caelivo::richtext {

enum class PictureKind { None, Png, Jpeg };

// The size of a picture in RTF is kept in twips (1/20 point); a pixel is 15
// twips at 96 pixels per inch.
inline constexpr int kTwipsPerPixel = 15;

PictureKind PictureKindOf(const QByteArray& encoded);

// Adds PNG or JPEG bytes as a new image resource; returns its name, or an
// empty text when the bytes are no such picture.
QString AddPictureResource(QTextDocument& document, const QByteArray& encoded);

// Inserts a picture at the cursor, shown at `size` (pixels; empty = its own
// size). Returns false when the bytes are no PNG or JPEG picture.
bool InsertPicture(QTextCursor& cursor, const QByteArray& encoded, QSizeF size = {});
// The image encoded as PNG first.
bool InsertPicture(QTextCursor& cursor, const QImage& image, QSizeF size = {});

// The encoded bytes of the picture under `name` (a resource added above, or
// any image resource, then encoded as PNG); empty when there is none.
QByteArray PictureBytes(const QTextDocument& document, const QString& name);

}  // namespace caelivo::richtext
